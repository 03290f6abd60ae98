/*
 * Checks an X/Y guarantee exhaustively. Selection numbers are mapped to indices 0..v-1. Each grid
 * then marks, in a byte table indexed by colex rank, every t-subset of its selection indices,
 * where t = X - B. Parcours walks the m-subsets in increasing order, where m = Y - B, and prunes
 * any prefix that already holds a marked t-subset. The first m-subset reached without one is the
 * counterexample, and it is reported together with the base numbers.
 */
#include "core/systems/VerificationGarantie.h"

#include <algorithm>
#include <bit>

namespace
{

// Rang colex du sous-ensemble des elements[j] (croissants) dont le bit j est dans masque.
std::uint64_t RangColex(const int *elements, int n, unsigned masque)
{
    // The rank is the sum of C(elements[j], i) for the i-th selected element (i from 1). With
    // elements {0,2,3} and mask 0b101 it is C(0,1) + C(3,2) = 3, the rank of {0,3} after {0,1},
    // {0,2} and {1,2}. The elements must be increasing.
    std::uint64_t rang = 0;
    int i = 0;
    for (int j = 0; j < n; ++j)
        if (masque & (1u << j))
            rang += Binomial(elements[j], ++i);
    return rang;
}

// Parcours des Y-sous-ensembles des numéros hors base, dans l'ordre croissant : un
// préfixe qui contient déjà un T-sous-ensemble couvert (T = X - B) couvre tout son
// sous-arbre, qui est sauté.
class Parcours
{
public:
    // The coverage table is taken by move, so the caller's vector is left empty.
    Parcours(int v, int t, int m, std::vector<std::uint8_t> couverts)
        : v_(v), t_(t), m_(m), couverts_(std::move(couverts))
    {
    }

    // Rend vrai quand tous les m-sous-ensembles sont couverts ; sinon contreExemple.
    bool Explorer(int profondeur, int premier)
    {
        // The bound leaves room for the remaining picks: with v = 6 and m = 3, depth 0 stops at 3,
        // so 4 and 5 can still follow.
        for (int e = premier; e <= v_ - (m_ - profondeur); ++e) {
            choisis_[profondeur] = e;
            // Once a covered t-subset is present, every extension of this prefix contains it, so
            // the whole subtree is skipped.
            if (ContientCouvert(profondeur))
                continue;
            // A full m-subset reached without any covered t-subset is a draw that no grid
            // satisfies.
            if (profondeur + 1 == m_) {
                contreExemple_.assign(choisis_.begin(), choisis_.begin() + m_);
                return false;
            }
            if (!Explorer(profondeur + 1, e + 1))
                return false;
        }
        return true;
    }
    const std::vector<int> &ContreExemple() const { return contreExemple_; }

private:
    // Un T-sous-ensemble formé du dernier choisi et de t - 1 des précédents est-il couvert ?
    bool ContientCouvert(int profondeur) const
    {
        // With profondeur + 1 < t chosen elements, no t-subset exists yet.
        if (profondeur < t_ - 1)
            return false;
        const unsigned dernier = 1u << profondeur;
        // Only subsets containing the new element are tested, because those without it were
        // already tested at earlier depths. Masks over the earlier positions with t - 1 bits are
        // ORed with the last bit.
        for (unsigned masque = 0; masque < dernier; ++masque)
            if (std::popcount(masque) == t_ - 1 &&
                couverts_[RangColex(choisis_.data(), profondeur + 1, masque | dernier)])
                return true;
        return false;
    }

    int v_, t_, m_;
    std::vector<std::uint8_t> couverts_;
    std::array<int, 5> choisis_{};
    std::vector<int> contreExemple_;
};

// Marque les T-sous-ensembles (rang colex) des indices d'une grille.
void MarquerSousEnsembles(const std::vector<int> &indices, int t, std::vector<std::uint8_t> &couverts)
{
    // n is at most 5 here, so at most 32 masks are enumerated.
    const int n = static_cast<int>(indices.size());
    for (unsigned masque = 0; masque < (1u << n); ++masque)
        if (std::popcount(masque) == t)
            couverts[RangColex(indices.data(), n, masque)] = 1;
}

std::string TexteNumeros(const std::vector<int> &numeros)
{
    std::string texte;
    for (const int n : numeros) {
        if (!texte.empty())
            texte += ' ';
        texte += std::to_string(n);
    }
    return texte;
}

} // namespace

// Built once as Pascal's triangle for k up to 5, where c[i][j] stays 0 for j > i: C(4,2) = C(3,1)
// + C(3,2) = 3 + 3 = 6.
std::uint64_t Binomial(int n, int k)
{
    static const auto table = [] {
        std::array<std::array<std::uint64_t, 6>, 65> c{};
        for (int i = 0; i <= 64; ++i) {
            c[i][0] = 1;
            for (int j = 1; j <= 5 && j <= i; ++j)
                c[i][j] = c[i - 1][j - 1] + (j <= i - 1 ? c[i - 1][j] : 0);
        }
        return c;
    }();
    if (k < 0 || k > 5 || n < 0 || n > 64)
        return 0;
    return table[n][k];
}

std::string VerifierGarantie(const GarantieSysteme &garantie, const std::vector<GrilleSysteme> &grilles)
{
    const int b = static_cast<int>(garantie.Base.size());
    const int v = static_cast<int>(garantie.Selection.size());
    const int t = garantie.X - b;
    const int m = garantie.Y - b;
    if (garantie.X < 1 || garantie.X > garantie.Y || garantie.Y > 5 || m > v || v > 49)
        return "garantie incohérente";
    // Maps each number to its position in the selection, with -1 for any number outside it,
    // including base numbers.
    std::array<int, 50> indice;
    indice.fill(-1);
    for (int i = 0; i < v; ++i)
        indice[garantie.Selection[i]] = i;
    // When t <= 0, the base alone supplies the X numbers, so no table is needed once each grid is
    // shown to hold the base.
    std::vector<std::uint8_t> couverts(t > 0 ? Binomial(v, t) : 0, 0);
    for (const GrilleSysteme &grille : grilles) {
        for (const int numero : garantie.Base)
            if (std::find(grille.begin(), grille.end(), numero) == grille.end())
                return "la grille " + TexteNumeros({grille.begin(), grille.end()}) +
                       " n'a pas le numéro de base " + std::to_string(numero);
        std::vector<int> indices;
        // Only selection numbers count toward coverage; base numbers fall out through their -1
        // index.
        for (const int numero : grille)
            if (numero >= 1 && numero <= 49 && indice[numero] >= 0)
                indices.push_back(indice[numero]);
        // RangColex needs strictly increasing indices, hence the sort and the removal of
        // duplicates.
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        if (t > 0)
            MarquerSousEnsembles(indices, t, couverts);
    }
    if (t <= 0)
        return {};
    Parcours parcours(v, t, m, std::move(couverts));
    if (parcours.Explorer(0, 0))
        return {};
    // The counterexample lists the base numbers first, then the m selection numbers of the
    // uncovered draw.
    std::vector<int> tires = garantie.Base;
    for (const int i : parcours.ContreExemple())
        tires.push_back(garantie.Selection[i]);
    return "aucune grille n'a " + std::to_string(garantie.X) + " des numéros " + TexteNumeros(tires);
}
