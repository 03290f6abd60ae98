/*
 * Converts combinations to keys and back, counts binomial coefficients, and builds the list of
 * combinations that came out in an interval. The constructor packs each k-subset of every draw
 * into a key above the draw index. It then radix-sorts these entries and groups equal keys, so
 * debuts_ marks where each key's draws begin in tirages_.
 */
#include "core/search/Combinatoire.h"
#include <algorithm>
#include <numeric>

void NumerosDeCle(std::uint64_t cle, std::span<std::uint16_t> numeros)
{
    // Fills the array from the last slot, taking the low six bits each time: for {3, 17} the key
    // is 3 << 6 | 17 = 209, so the last slot gets 209 & 63 = 17 and then 209 >> 6 = 3.
    for (std::size_t i = numeros.size(); i-- > 0; cle >>= 6)
        numeros[i] = static_cast<std::uint16_t>(cle & 63);
}

std::uint64_t NbCombinaisons(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t resultat = 1;
    for (int i = 1; i <= k; ++i)
        resultat = resultat * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return resultat;
}

CombinaisonsSorties::CombinaisonsSorties(const InstantaneTirages &tirages, int k)
{
    // Une entrée par sous-ensemble de chaque tirage, sa clé (6 k bits) au-dessus de l'indice du
    // tirage (16 bits), les tirages dans l'ordre.
    std::vector<std::uint64_t> entrees;
    // When k is outside 1 to 5 or the interval is empty, there are no entries, and the object ends
    // with no keys and debuts_ = {0}.
    if (k >= 1 && k <= 5 && tirages.Longueur() > 0) {
        const SousEnsemblesDeCinq &sous = TableSousEnsembles[static_cast<std::size_t>(k)];
        entrees.resize(static_cast<std::size_t>(tirages.Longueur()) * static_cast<std::size_t>(sous.Nombre));
        auto entree = entrees.begin();
        for (int d = tirages.Debut(); d <= tirages.Fin(); ++d) {
            const NumerosTirage &numeros = tirages.Numeros[static_cast<std::size_t>(d)];
            for (int s = 0; s < sous.Nombre; ++s) {
                std::uint64_t cle = 0;
                for (int i = 0; i < k; ++i)
                    cle = cle << 6 |
                          numeros[sous.Positions[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]];
                *entree++ = cle << 16 | static_cast<std::uint16_t>(d);
            }
        }
    }
    // Tri stable par clé, huit bits de clé à la fois (par dénombrement) : les tirages d'une même
    // clé restent croissants.
    std::vector<std::uint64_t> triees(entrees.size());
    // There is one pass per eight key bits: for k = 2 the 12 key bits take passes at 16 and 24,
    // and for k = 5 the 30 key bits take four passes.
    for (int decalage = 16; decalage < 16 + 6 * k; decalage += 8) {
        std::array<std::size_t, 257> places{};
        for (const std::uint64_t entree : entrees)
            ++places[((entree >> decalage) & 255) + 1];
        std::partial_sum(places.begin(), places.end(), places.begin());
        for (const std::uint64_t entree : entrees)
            triees[places[(entree >> decalage) & 255]++] = entree;
        entrees.swap(triees);
    }
    tirages_.reserve(entrees.size());
    cles_.reserve(entrees.size());
    debuts_.reserve(entrees.size() + 1);
    for (const std::uint64_t entree : entrees) {
        const std::uint64_t cle = entree >> 16;
        // After sorting, equal keys are next to each other, so a new key opens a new group.
        if (cles_.empty() || cles_.back() != cle) {
            cles_.push_back(cle);
            debuts_.push_back(static_cast<std::uint32_t>(tirages_.size()));
        }
        tirages_.push_back(static_cast<std::uint16_t>(entree));
    }
    // The closing entry lets NbFois and Tirages of the last group read debuts_[i + 1].
    debuts_.push_back(static_cast<std::uint32_t>(tirages_.size()));
}

std::size_t CombinaisonsSorties::Chercher(std::uint64_t cle) const
{
    return static_cast<std::size_t>(std::lower_bound(cles_.begin(), cles_.end(), cle) - cles_.begin());
}
