// Reconstruction de toutes les tables tirées de la base.
#include "core/stats/RecalculTables.h"
#include "core/stats/DatesTirages.h"

namespace
{

QString DebutTexteStatistiques(const BaseTirages &base)
{
    return QStringLiteral("Statistiques sur %1 tirages\n").arg(base.NbTirages);
}

} // namespace

QString TexteTiragesBase(const BaseTirages &base)
{
    return DebutTexteStatistiques(base) + PlageDatesLongues(base, 0, base.NbTirages - 1);
}

QString TexteTiragesBaseCourt(const BaseTirages &base)
{
    return DebutTexteStatistiques(base) + QStringLiteral("du ") + DateCourteTirage(base, 0) +
           QStringLiteral(" au ") + DateCourteTirage(base, base.NbTirages - 1);
}

void RecalculerTablesTirages(const BaseTirages &base, TablesTirages &tables, bool baseRecente,
                             int premierTirageChance)
{
    const int n = base.NbTirages;
    ConstruireTablesPositions(base, tables);

    CompterSortiesNumeros(base, tables.NbSorties, n);
    tables.ListesSorties = ListerSortiesNumeros(base, tables.NbSorties, n);
    if (baseRecente) {
        CompterSortiesChances(base, tables.NbSortiesChances, n);
        tables.ListesSortiesChances = ListerSortiesChances(base, tables.NbSortiesChances, n);
    } else {
        CompterSortiesChancesDepuisChance(base, tables.NbSortiesChances, n, premierTirageChance);
        tables.ListesSortiesChances =
            ListerSortiesChancesDepuisChance(base, tables.NbSortiesChances, n, premierTirageChance);
    }
    ChangerIntervalle(base, tables, 1, n);
}
