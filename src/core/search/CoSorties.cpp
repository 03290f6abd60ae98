#include "core/search/CoSorties.h"

namespace
{

// Pour chaque tirage d de la liste, jusqu'au tirage n, et chaque case s > r du tirage n dont
// le numéro est dans d : action(s, d).
template <class Action>
void ParcourirCoSorties(const InstantaneTirages &tirages, std::span<const std::uint16_t> liste, int r, int n,
                        Action action)
{
    const NumerosTirage &ajoute = tirages.Numeros[n - 1];
    for (const int d : liste) {
        if (d > n - 1)
            break;
        const std::uint64_t masque = tirages.Masques[d];
        for (int s = r + 1; s < 5; ++s)
            if ((masque >> (ajoute[s] - 1)) & 1)
                action(s, d);
    }
}

void Vider(ListesCases &listes, CompteursCases &nb)
{
    nb.fill(0);
    for (ListeTirages &liste : listes)
        liste.clear();
}

} // namespace

void CompterCoSorties(std::span<const std::uint16_t> liste, const InstantaneTirages &tirages,
                      CompteursCases &nb, int r, int n)
{
    nb.fill(0);
    ParcourirCoSorties(tirages, liste, r, n, [&](int s, int) { ++nb[s]; });
}

void ListerCoSorties(const InstantaneTirages &tirages, std::span<const std::uint16_t> liste,
                     ListesCases &listes, CompteursCases &nb, int r, int n)
{
    Vider(listes, nb);
    ParcourirCoSorties(tirages, liste, r, n, [&](int s, int d) {
        ++nb[s];
        listes[s].push_back(static_cast<std::uint16_t>(d));
    });
}

void CompterCoSortiesPaires(const std::array<ListeTirages, 49> &apparitions, const InstantaneTirages &tirages,
                            CompteursCases &nb, int x, int i, int n)
{
    CompterCoSorties(apparitions[x], tirages, nb, i, n);
}

void ListerCoSortiesIntervalle(const InstantaneTirages &tirages,
                               const std::array<ListeTirages, 49> &apparitions, ListesCases &listes,
                               CompteursCases &nb, int x, int i, int n)
{
    ListerCoSorties(tirages, apparitions[x], listes, nb, i, n);
}

void ListerCoSortiesSelection(const InstantaneTirages &tirages, std::span<const std::uint16_t> apparitions,
                              std::vector<ListeTirages> &listes, std::vector<std::uint16_t> &nb, int i,
                              std::span<const std::uint16_t> selection)
{
    const int k = static_cast<int>(selection.size());
    nb.assign(k, 0);
    listes.resize(k);
    for (ListeTirages &liste : listes)
        liste.clear();
    for (const int d : apparitions) {
        const std::uint64_t masque = tirages.Masques[d];
        for (int j = i; j < k; ++j) // positions i + 1 à k, base 1
            if ((masque >> (selection[j] - 1)) & 1) {
                ++nb[j];
                listes[j].push_back(static_cast<std::uint16_t>(d));
            }
    }
}
