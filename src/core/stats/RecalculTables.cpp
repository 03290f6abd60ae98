// Reconstruction de toutes les tables tirées de la base.
#include "core/stats/RecalculTables.h"
#include "core/stats/DatesTirages.h"

namespace
{

QString DebutTexteStatistiques(int nbTirages)
{
    return QStringLiteral("Statistiques sur %1 tirages\n").arg(nbTirages);
}

} // namespace

QString TexteIntervalleLong(const BaseTirages &base, int tirageInf, int tirageSup)
{
    // Draw numbers start at 1 while the date helpers take indices, hence the - 1; draws 3 to 7
    // give "Statistiques sur 5 tirages" and the dates of indices 2 and 6.
    return DebutTexteStatistiques(tirageSup - tirageInf + 1) +
           PlageDatesLongues(base, tirageInf - 1, tirageSup - 1);
}

QString TexteIntervalleCourt(const BaseTirages &base, int tirageInf, int tirageSup)
{
    return DebutTexteStatistiques(tirageSup - tirageInf + 1) + QStringLiteral("du ") +
           DateCourteTirage(base, tirageInf - 1) + QStringLiteral(" au ") +
           DateCourteTirage(base, tirageSup - 1);
}

void RecalculerTablesTirages(const BaseTirages &base, TablesTirages &tables, bool baseRecente,
                             int premierTirageChance)
{
    const int n = base.NbTirages;
    // Positions, masks and the draw sets are rebuilt before any count.
    ConstruireTablesPositions(base, tables);

    CompterSortiesNumeros(base, tables.NbSorties, n);
    // The lists take the counts just filled, so each list row matches its counter over the same
    // range.
    tables.ListesSorties = ListerSortiesNumeros(base, tables.NbSorties, n);
    if (baseRecente) {
        CompterSortiesChances(base, tables.NbSortiesChances, n);
        tables.ListesSortiesChances = ListerSortiesChances(base, tables.NbSortiesChances, n);
    } else {
        // For an older base, chance numbers are counted only from premierTirageChance on.
        CompterSortiesChancesDepuisChance(base, tables.NbSortiesChances, n, premierTirageChance);
        tables.ListesSortiesChances =
            ListerSortiesChancesDepuisChance(base, tables.NbSortiesChances, n, premierTirageChance);
    }
    // The combination range is reset to draws 1 to n.
    ChangerIntervalle(base, tables, 1, n);
}
