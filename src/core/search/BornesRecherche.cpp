#include "core/search/BornesRecherche.h"

#include <QList>

void LireBornes(const QByteArray &contenu, int nbTirages, BornesRecherche &bornes)
{
    const QList<QByteArray> jetons = contenu.simplified().split(' ');
    qsizetype i = 0;
    auto lire = [&](int &valeur) {
        if (i >= jetons.size())
            return false;
        bool ok = false;
        const int lu = jetons[i++].toInt(&ok);
        if (ok)
            valeur = lu;
        return ok;
    };
    for (int k = 0; k < 9; ++k) {
        if (!lire(bornes.TiragesBornes[k]))
            return;
        if (k > 3)
            bornes.TiragesBornes[k] = nbTirages;
        if (!lire(bornes.Bornes[k].Inf) || !lire(bornes.Bornes[k].Sup))
            return;
    }
}

QByteArray TexteBornes(const BornesRecherche &bornes)
{
    QByteArray texte;
    for (int k = 0; k < 9; ++k)
        texte += QByteArray::number(bornes.TiragesBornes[k]) + ' ' +
                 QByteArray::number(bornes.Bornes[k].Inf) + ' ' + QByteArray::number(bornes.Bornes[k].Sup) +
                 '\n';
    return texte;
}
