/*
 * Groups the subsets of size `taille` of 0..v-1 into orbits under the generating permutations,
 * using a union-find over colex ranks, and numbers each orbit by its smallest rank.
 * RecouvrementInvariant uses this to shrink the covering problem to one weighted column per block
 * orbit and one row per target orbit. It seeds the search with the orbits of the starting blocks,
 * then expands the chosen orbits back into all their blocks through Ensembles.
 */
#include "Orbites.h"

#include "Couverture.h"

#include <algorithm>
#include <numeric>

namespace
{

// Au-delà, la matrice du problème réduit (colonnes x cibles par bloc) ne tient plus en mémoire.
constexpr std::uint64_t LimiteMatrice = 25'000'000;

// Moves each set bit i to g[i]. For example, {0,2} with g[0]=3 and g[2]=1 gives {1,3}.
Masque Image(const Permutation &g, Masque ensemble)
{
    Masque image = 0;
    for (; ensemble; ensemble &= ensemble - 1)
        image |= Bit(g[std::countr_zero(ensemble)]);
    return image;
}

} // namespace

Orbites::Orbites(int v, int taille, const std::vector<Permutation> &generateurs)
    : v_(v), tailleEnsembles_(taille)
{
    const std::uint64_t n = Binomial(v, taille);
    std::vector<std::uint32_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0u);
    // Path halving keeps the trees shallow across the many lookups.
    auto racine = [&](std::uint32_t x) {
        while (parent[x] != x)
            x = parent[x] = parent[parent[x]];
        return x;
    };
    // Each rank is walked in step with Suivant, so `rang` is the colex rank of `ensemble`, the
    // same value RangMasque returns.
    Masque ensemble = Premiers(taille);
    for (std::uint64_t rang = 0; rang < n; ++rang, ensemble = Suivant(ensemble))
        for (const Permutation &g : generateurs) {
            const std::uint32_t a = racine(static_cast<std::uint32_t>(rang));
            const std::uint32_t b = racine(static_cast<std::uint32_t>(RangMasque(Image(g, ensemble))));
            // Hanging the larger root under the smaller keeps every root equal to the smallest
            // rank of its class.
            parent[std::max(a, b)] = std::min(a, b);
        }
    numero_.resize(n);
    ensemble = Premiers(taille);
    // Each root is its class's smallest rank, so it is visited before the other members.
    // numero_[r] is therefore already set when a non-root copies it, and orbits are numbered in
    // increasing order of representative.
    for (std::uint32_t rang = 0; rang < n; ++rang, ensemble = Suivant(ensemble)) {
        const std::uint32_t r = racine(rang);
        if (r == rang) {
            numero_[rang] = Nombre();
            representant_.push_back(ensemble);
            taille_.push_back(0);
        } else {
            numero_[rang] = numero_[r];
        }
        ++taille_[numero_[rang]];
    }
}

std::vector<Masque> Orbites::Ensembles(const std::vector<std::uint8_t> &marquees) const
{
    std::vector<Masque> ensembles;
    Masque ensemble = Premiers(tailleEnsembles_);
    // `marquees` needs one entry per orbit; the result comes out in increasing colex rank.
    for (std::uint32_t rang = 0; rang < numero_.size(); ++rang, ensemble = Suivant(ensemble))
        if (marquees[numero_[rang]])
            ensembles.push_back(ensemble);
    return ensembles;
}

std::vector<Masque> RecouvrementInvariant(const Probleme &p, const Groupe &groupe,
                                          const std::vector<Masque> &depart, Horloge::time_point fin,
                                          std::uint64_t borne, std::uint64_t graine)
{
    std::uint64_t ciblesParBloc = 0;
    // Counts the m-subsets that meet a k-block in at least t elements. For v=10, k=5, m=3, t=2
    // this is C(5,2)·C(5,1) + C(5,3)·C(5,0) = 50 + 10 = 60.
    for (int j = p.t; j <= p.m && j <= p.k; ++j)
        ciblesParBloc += Binomial(p.k, j) * Binomial(p.v - p.k, p.m - j);
    // An orbit has at most Ordre members, so this quotient is a cheap lower bound on the orbit
    // count, checked before paying for the union-find.
    if (Binomial(p.v, p.k) / static_cast<std::uint64_t>(groupe.Ordre) * ciblesParBloc > LimiteMatrice)
        return {};
    const Orbites blocs(p.v, p.k, groupe.Generateurs);
    if (std::uint64_t{blocs.Nombre()} * ciblesParBloc > LimiteMatrice)
        return {};
    const Orbites cibles(p.v, p.m, groupe.Generateurs);
    MatriceCouverture matrice(cibles.Nombre());
    std::vector<std::uint32_t> lignes;
    for (std::uint32_t o = 0; o < blocs.Nombre(); ++o) {
        lignes.clear();
        // Several targets of one block can share an orbit, so rows are deduplicated.
        CiblesDuBloc(p, blocs.Representant(o), [&](Masque c) { lignes.push_back(cibles.Orbite(c)); });
        std::sort(lignes.begin(), lignes.end());
        lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
        // The weight is the orbit size, because choosing the orbit puts all its blocks in the
        // cover.
        matrice.AjouterColonne(blocs.Taille(o), lignes);
    }
    matrice.Indexer();
    std::vector<std::uint32_t> colonnes;
    for (const Masque b : depart)
        colonnes.push_back(blocs.Orbite(b));
    std::sort(colonnes.begin(), colonnes.end());
    colonnes.erase(std::unique(colonnes.begin(), colonnes.end()), colonnes.end());
    const std::vector<std::uint32_t> choix = CouvertureMinimale(matrice, colonnes, fin, borne, graine);
    std::vector<std::uint8_t> marquees(blocs.Nombre(), 0);
    for (const std::uint32_t c : choix)
        marquees[c] = 1;
    // An empty choice gives an empty result.
    return choix.empty() ? std::vector<Masque>{} : blocs.Ensembles(marquees);
}
