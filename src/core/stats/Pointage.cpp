/*
 * Builds the text table of draws against numbers 1 to 49: EcrirePointage writes the header and
 * then one LignePointage row per draw, and EcrireFichierPointage collects the whole base in a
 * string before handing it to EcrireTexte.
 */
#include "core/stats/Pointage.h"

#include "core/app/FichiersTexte.h"

#include <algorithm>

QString EnTetePointage()
{
    QString ligne;
    for (int k = 1; k <= 49; ++k)
        ligne += QString::number(k) + '_';
    return ligne;
}

QString LignePointage(const TTirage &tirage)
{
    QString ligne;
    for (int k = 1; k <= 49; ++k) {
        // A linear search over the five numbers, so their order in the draw does not matter.
        if (std::find(std::begin(tirage.Numeros), std::end(tirage.Numeros), k) != std::end(tirage.Numeros))
            ligne += QString::number(k) + '_';
        else
            ligne += k < 10 ? QStringLiteral("__") : QStringLiteral("___");
    }
    return ligne;
}

void EcrirePointage(const TTirage *tirages, QTextStream &flux, int nombre)
{
    flux << EnTetePointage() << "\n\n";
    for (int d = 0; d < nombre; ++d)
        flux << LignePointage(tirages[d]) << '\n';
}

QString EcrireFichierPointage(const QString &chemin, const BaseTirages &base)
{
    QString texte;
    QTextStream flux(&texte);
    EcrirePointage(base.Tirages.data(), flux, base.NbTirages);
    // Flushing makes every buffered write reach texte before it is saved.
    flux.flush();
    return EcrireTexte(chemin, texte);
}
