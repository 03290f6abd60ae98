// Co-apparitions d'un numéro avec chacun des numéros plus grands.
#include "core/stats/TablesTirages.h"
#include <algorithm>

namespace {

// Les c premiers tirages de la ligne, en bits.
EnsembleTirages EnsembleLigne(const LigneTirages &ligne, int c)
{
    EnsembleTirages ensemble;
    const int nb = std::clamp(c, 0, CapaciteTirages);
    for (int i = 0; i < nb; ++i)
        ensemble.Ajouter(ligne[i]);
    return ensemble;
}

}  // namespace

void CompterSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes, CompteursNumeros &compteurs,
                          int a, int c)
{
    const EnsembleTirages tiragesA = EnsembleLigne(listes[a], c);
    compteurs.fill(0);
    for (int b = a + 1; b < NbNumeros; ++b)
        compteurs[b] = static_cast<std::uint16_t>((tiragesA & tables.TiragesNumeros[b]).Compter());
}

void ListerSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes, ListesNumeros &sorties,
                         CompteursNumeros &compteurs, int a, int c)
{
    compteurs.fill(0);
    const auto &ligne = listes[a];
    const int nb = std::clamp(c, 0, CapaciteTirages);
    for (int i = 0; i < nb; ++i) {
        const int d = ligne[i];
        // Les numéros du tirage plus grands que a + 1.
        std::uint64_t suivants = tables.MasquesTirages[d] >> (a + 1);
        while (suivants != 0) {
            const int b = a + 1 + std::countr_zero(suivants);
            sorties[b][compteurs[b]++] = static_cast<std::uint16_t>(d);
            suivants &= suivants - 1;
        }
    }
}
