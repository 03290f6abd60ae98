#include "core/search/Combinatoire.h"
#include <algorithm>

std::uint64_t CleCombinaison(std::span<const std::uint16_t> numeros)
{
    std::uint64_t cle = 0;
    for (const std::uint16_t numero : numeros)
        cle = (cle << 6) | numero;
    return cle;
}

void NumerosDeCle(std::uint64_t cle, std::span<std::uint16_t> numeros)
{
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

bool CombinaisonSuivante(std::span<int> choix, int nbValeurs)
{
    const int k = static_cast<int>(choix.size());
    int i = k - 1;
    while (i >= 0 && choix[i] == nbValeurs - k + i)
        --i;
    if (i < 0)
        return false;
    ++choix[i];
    for (int j = i + 1; j < k; ++j)
        choix[j] = choix[j - 1] + 1;
    return true;
}

CombinaisonsSorties::CombinaisonsSorties(const InstantaneTirages &tirages, int k)
{
    // Une entrée (clé, tirage) par sous-ensemble de chaque tirage, puis tri : les tirages
    // d'une même clé restent croissants.
    struct Entree {
        std::uint64_t cle;
        std::uint16_t tirage;
    };
    std::vector<Entree> entrees;
    if (k >= 1 && k <= 5 && tirages.Longueur() > 0) {
        entrees.reserve(static_cast<std::size_t>(tirages.Longueur()) * NbCombinaisons(5, k));
        for (int d = tirages.Debut(); d <= tirages.Fin(); ++d)
            ParcourirSousEnsembles(tirages.Numeros[d], k, [&](std::span<const std::uint16_t> numeros) {
                entrees.push_back({CleCombinaison(numeros), static_cast<std::uint16_t>(d)});
            });
    }
    std::sort(entrees.begin(), entrees.end(), [](const Entree &a, const Entree &b) {
        return a.cle != b.cle ? a.cle < b.cle : a.tirage < b.tirage;
    });
    tirages_.reserve(entrees.size());
    for (const Entree &entree : entrees) {
        if (cles_.empty() || cles_.back() != entree.cle) {
            cles_.push_back(entree.cle);
            debuts_.push_back(static_cast<std::uint32_t>(tirages_.size()));
        }
        tirages_.push_back(entree.tirage);
    }
    debuts_.push_back(static_cast<std::uint32_t>(tirages_.size()));
}

std::size_t CombinaisonsSorties::Chercher(std::uint64_t cle) const
{
    return static_cast<std::size_t>(std::lower_bound(cles_.begin(), cles_.end(), cle) - cles_.begin());
}
