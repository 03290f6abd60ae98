// Co-apparitions d'un numéro avec chacun des numéros plus grands.
#include "core/stats/ParcoursPaires.h"
#include "core/stats/TablesTirages.h"
#include <algorithm>

namespace
{

// Les c premiers tirages de la ligne a.
std::span<const std::uint16_t> Tirages(const ListesNumeros &listes, int a, int c)
{
    // Clamping keeps the span inside the row: a negative c gives an empty span, and a count above
    // the capacity stops at the end of the row.
    return {listes[a].data(), static_cast<std::size_t>(std::clamp(c, 0, CapaciteTirages))};
}

} // namespace

void CompterSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes,
                          CompteursNumeros &compteurs, int a, int c)
{
    compteurs.fill(0);
    // The action runs once per larger number of each listed draw, so compteurs[b] ends as the
    // number of draws holding both a + 1 and b + 1; entries b <= a stay 0 from the fill.
    ParcourirPaires(tables.MasquesTirages, Tirages(listes, a, c), a, [&](int b, int) { ++compteurs[b]; });
}

void ListerSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes, ListesNumeros &sorties,
                         CompteursNumeros &compteurs, int a, int c)
{
    compteurs.fill(0);
    // The counter is also the write position in row b; draws arrive in list order, so each row
    // comes out increasing.
    ParcourirPaires(tables.MasquesTirages, Tirages(listes, a, c), a,
                    [&](int b, int d) { sorties[b][compteurs[b]++] = static_cast<std::uint16_t>(d); });
}
