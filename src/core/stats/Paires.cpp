// Co-apparitions d'un numéro avec chacun des numéros plus grands.
#include "core/stats/TablesTirages.h"
#include <algorithm>

namespace
{

// Pour chacun des c premiers tirages d de la ligne a et chaque numéro b + 1 > a + 1 de ce
// tirage, dans l'ordre des tirages : action(b, d). Le masque du tirage donne directement les
// numéros plus grands, comme les cases qui suivent celle de a + 1.
template <class Action>
void ParcourirPaires(const TablesTirages &tables, const ListesNumeros &listes, int a, int c, Action action)
{
    const auto &ligne = listes[a];
    const int nb = std::clamp(c, 0, CapaciteTirages);
    for (int i = 0; i < nb; ++i) {
        const int d = ligne[i];
        for (std::uint64_t suivants = tables.MasquesTirages[d] >> (a + 1); suivants != 0;
             suivants &= suivants - 1)
            action(a + 1 + std::countr_zero(suivants), d);
    }
}

} // namespace

void CompterSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes,
                          CompteursNumeros &compteurs, int a, int c)
{
    compteurs.fill(0);
    ParcourirPaires(tables, listes, a, c, [&](int b, int) { ++compteurs[b]; });
}

void ListerSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes, ListesNumeros &sorties,
                         CompteursNumeros &compteurs, int a, int c)
{
    compteurs.fill(0);
    ParcourirPaires(tables, listes, a, c,
                    [&](int b, int d) { sorties[b][compteurs[b]++] = static_cast<std::uint16_t>(d); });
}
