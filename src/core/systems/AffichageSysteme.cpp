/*
 * Turns the system in memory into the strings and numbers the tab shows: grid lines, a one-line
 * summary, gauge steps while the grid list fills, and a typed grid number mapped to an index.
 */
#include "core/systems/AffichageSysteme.h"

#include "core/app/Formats.h"

#include <algorithm>

QString LigneGrilleSysteme(const GrilleSysteme &grille, int nbNumeros)
{
    QString ligne;
    for (int i = 0; i < nbNumeros && i < int(grille.size()); ++i)
        ligne += FormatZeros(grille[std::size_t(i)], 2) + QLatin1Char(' ');
    return ligne;
}

QString ResumeSysteme(const TSysteme &s)
{
    return QStringLiteral("Sélection %1 Garantie %2/%3 Base %4 Grilles %5")
        .arg(FormatZeros(s.TailleSelection, 2))
        .arg(s.GarantieX)
        .arg(s.ConditionY)
        .arg(s.NbBase)
        .arg(FormatZeros(s.NbGrilles, 4));
}

int MaximumJaugeSysteme(int nbGrilles)
{
    return nbGrilles < 100 ? nbGrilles : 100;
}

int PositionJaugeSysteme(int nbGrilles, int g)
{
    if (nbGrilles < 100)
        return g + 1;
    const int pas = nbGrilles / 100;
    // With 250 grids the step is 2, so g = 1 gives position 1 and g = 249 gives 125, past the
    // maximum of 100.
    return (g + 1) % pas == 0 ? (g + 1) / pas : -1;
}

int IndexGrilleTapee(const QString &texte, int nbGrilles)
{
    // Quatre chiffres au plus : la conversion ne déborde pas.
    const int index = texte.isEmpty() ? 0 : texte.toInt() - 1;
    // "12" gives 11; "0" or text that toInt cannot read gives -1, raised to 0; with no grids the
    // upper bound is also 0.
    return std::clamp(index, 0, std::max(nbGrilles - 1, 0));
}
