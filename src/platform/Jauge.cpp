#include "platform/Jauge.h"

#include "platform/Pourcentage.h"

QString Jauge::text() const
{
    if (value() < minimum() || maximum() <= minimum())
        return {};
    return TextePourcentage(PourcentageEntier(value(), minimum(), maximum()));
}

void Jauge::setValue(int valeur)
{
    // Les dessins suspendus le temps de la valeur : son repaint n'a pas lieu, et leur reprise
    // demande un dessin ordinaire (update).
    if (!updatesEnabled()) {
        QProgressBar::setValue(valeur);
        return;
    }
    setUpdatesEnabled(false);
    QProgressBar::setValue(valeur);
    setUpdatesEnabled(true);
}
