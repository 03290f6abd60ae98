/*
 * Builds read-only tables on first use as function-local statics: prices per grid form, a Pascal
 * triangle, and the first-draw and second-draw multiple-grid tables. Each multiple-grid table is a
 * flat vector of rows, each made of a key followed by one count per rank. The first-draw rows come
 * from enumerating every playable form and result, counting winning simple grids by combinatorics,
 * then sorting by key so Chercher can binary-search them.
 */
#include "core/grids/TablesGains.h"

#include <algorithm>
#include <utility>

namespace
{

// Nombre maximal de chances jouables selon le nombre de numéros (5 à 9).
constexpr int MaxChancesJouables[10] = {0, 0, 0, 0, 0, 10, 10, 8, 3, 1};
// The price of one simple grid in whole cents, so products stay exact before the final division.
constexpr long long CentimesGrilleSimple = 220;

int C(int n, int k)
{
    // Out-of-range arguments give 0, so terms such as C(n - k, 5 - j) with 5 - j > n - k add
    // nothing.
    if (n < 0 || k < 0 || k > n)
        return 0;
    return CoefficientsBinomiaux()[n][k];
}

using Tarifs = std::array<std::array<double, MaxChancesTarif + 1>, MaxNumerosTarif + 1>;

Tarifs ConstruireTarifs()
{
    // Example of a playable form: n = 6, m = 2 gives C(6,5) × 220 × 2 = 2640 cents, which is 26.4.
    // Other cells: fewer than five numbers or no chance gives 1.0, except n = 10 with m = 0, which
    // gives 0.0; a form such as n = 9, m = 2 stays 0.0.
    Tarifs tarifs{};
    for (int n = 0; n <= MaxNumerosTarif; ++n)
        for (int m = 0; m <= MaxChancesTarif; ++m) {
            if (FormeJouable(n, m))
                // Centimes entiers divisés par 100 : le double le plus proche du montant décimal.
                tarifs[n][m] = static_cast<double>(C(n, 5) * CentimesGrilleSimple * m) / 100.0;
            else if (n < 5 || m == 0)
                tarifs[n][m] = n == MaxNumerosTarif ? 0.0 : 1.0;
        }
    return tarifs;
}

// Gagnants par rang (indice 0 = rang 1) d'une grille de n numéros et m chances dont
// k numéros et c chance sont sortis, selon les règles de la période.
std::array<std::int32_t, NbRangsPremierTirage> CompterPremierTirage(int n, int k, int m, int c,
                                                                    bool avant2017)
{
    std::array<std::int32_t, NbRangsPremierTirage> rangs{};
    for (int j = 0; j <= 5; ++j) {
        // The number of 5-number subsets holding exactly j drawn numbers; for example, n = 7, k =
        // 3, j = 2 gives C(3,2) × C(4,3) = 12. Of the m chances played with each subset, c win and
        // m − c lose.
        const int ensembles = C(k, j) * C(n - k, 5 - j);
        const int avecChance = ensembles * c;
        const int sansChance = ensembles * (m - c);
        const auto crediter = [&](int nombre, int chance) {
            const int rang = RangsGain[j][chance];
            // Rank indexes of 9 or more mean no gain and are dropped.
            if (rang < NbRangsPremierTirage)
                rangs[rang] += nombre;
        };
        if (!avant2017 || j == 5) {
            crediter(avecChance, 1);
            crediter(sansChance, 0);
            continue;
        }
        // Avant 2017 : 4, 3 et 2 numéros paient les rangs 4, 6 et 8 avec ou sans chance,
        // et toute grille simple avec la chance gagne en plus le rang 9.
        if (j >= 2)
            rangs[RangsGain[j][0]] += avecChance + sansChance;
        // Index 8 is rank 9, and it is credited for every j below 5, including 0 and 1.
        rangs[8] += avecChance;
    }
    return rangs;
}

TableGrillesMultiples ConstruirePremierTirage(bool avant2017)
{
    std::vector<std::pair<std::int32_t, std::array<std::int32_t, NbRangsPremierTirage>>> lignes;
    for (int n = 5; n <= 9; ++n)
        for (int m = 1; m <= MaxChancesJouables[n]; ++m)
            for (int k = 0; k <= 5; ++k)
                for (int c = m == MaxChancesTarif ? 1 : 0; c <= 1; ++c) {
                    // Les lignes présentes sont les mêmes pour les deux périodes.
                    const auto regles2017 = CompterPremierTirage(n, k, m, c, false);
                    if (std::all_of(regles2017.begin(), regles2017.end(), [](int v) { return v == 0; }))
                        continue;
                    lignes.emplace_back(CleGrillesMultiples(n, k, m, c),
                                        avant2017 ? CompterPremierTirage(n, k, m, c, true) : regles2017);
                }
    // Pairs compare by key first. Enumeration order is not key order: for example, key (5,0,10,1)
    // = 50101 is larger than key (6,0,1,0) = 6010.
    std::sort(lignes.begin(), lignes.end());
    std::vector<std::int32_t> valeurs;
    for (const auto &[cle, rangs] : lignes) {
        // The flattening gives a row stride of nbRangs + 1, which Cle and Gagnants rely on.
        valeurs.push_back(cle);
        valeurs.insert(valeurs.end(), rangs.begin(), rangs.end());
    }
    return TableGrillesMultiples(NbRangsPremierTirage, std::move(valeurs));
}

TableGrillesMultiples ConstruireSecondTirage()
{
    std::vector<std::int32_t> valeurs;
    for (int n = 5; n <= 9; ++n)
        for (int k = 2; k <= 5; ++k) {
            valeurs.push_back(CleGrillesMultiples2nd(n, k));
            for (int j = 5; j >= 2; --j)
                valeurs.push_back(C(k, j) * C(n - k, 5 - j));
        }
    return TableGrillesMultiples(NbRangsSecondTirage, std::move(valeurs));
}

} // namespace

bool FormeJouable(int n, int m)
{
    return n >= 5 && n <= 9 && m >= 1 && m <= MaxChancesJouables[n];
}

double TarifsGrilles(int n, int m)
{
    static const Tarifs tarifs = ConstruireTarifs();
    // The range check comes before indexing the 11 × 11 array.
    if (n < 0 || n > MaxNumerosTarif || m < 0 || m > MaxChancesTarif)
        return 0.0;
    return tarifs[n][m];
}

const TableCoefficients &CoefficientsBinomiaux()
{
    static const TableCoefficients table = [] {
        TableCoefficients t{};
        for (int n = 0; n < static_cast<int>(t.size()); ++n) {
            t[n][0] = 1;
            // Pascal recurrence; cells with k > n stay 0. Example: t[5][2] = t[4][1] + t[4][2] = 4
            // + 6 = 10. The largest entry, C(56,8) = 1420494075, fits in int32.
            for (int k = 1; k < static_cast<int>(t[n].size()) && k <= n; ++k)
                t[n][k] = t[n - 1][k - 1] + (k <= n - 1 ? t[n - 1][k] : 0);
        }
        return t;
    }();
    return table;
}

TableGrillesMultiples::TableGrillesMultiples(int nbRangs, std::vector<std::int32_t> valeurs)
    : nbRangs_(nbRangs), valeurs_(std::move(valeurs))
{
}

int TableGrillesMultiples::Chercher(std::int32_t cle) const
{
    // Needs keys sorted in ascending order; an empty table leaves haut at −1, so the loop never
    // runs and the result is −1.
    int bas = 0;
    int haut = NbLignes() - 1;
    while (haut >= bas) {
        const int milieu = (bas + haut) / 2;
        const std::int32_t cleLigne = Cle(milieu);
        if (cleLigne == cle)
            return milieu;
        if (cleLigne > cle)
            haut = milieu - 1;
        else
            bas = milieu + 1;
    }
    return -1;
}

const TableGrillesMultiples &GrillesMultiples()
{
    static const TableGrillesMultiples table = ConstruirePremierTirage(false);
    return table;
}

const TableGrillesMultiples &GrillesMultiplesAvant2017()
{
    static const TableGrillesMultiples table = ConstruirePremierTirage(true);
    return table;
}

const TableGrillesMultiples &GrillesMultiples2nd()
{
    static const TableGrillesMultiples table = ConstruireSecondTirage();
    return table;
}

const TableGrillesMultiples &TablePremierTirage(int dateCle)
{
    // Dates are yyyymmdd integers, so numeric order is date order: 20170306 uses the current rules
    // and 20170304 the older ones.
    return dateCle >= DateRegles2017 ? GrillesMultiples() : GrillesMultiplesAvant2017();
}

std::int32_t CleGrillesMultiples(int n, int k, int m, int c)
{
    // With ten chances, 10 × m adds 100, which would carry into the k digit; scaling n and k by
    // ten keeps them in their own digits. Example: (5,3,10,1) gives 50000 + 3000 + 100 + 1 =
    // 53101.
    if (m == MaxChancesTarif)
        return 10000 * n + 1000 * k + 10 * m + c;
    return 1000 * n + 100 * k + 10 * m + c;
}

std::int32_t CleGrillesMultiples2nd(int n, int k)
{
    // k stays below 10, so each (n, k) pair gets its own key.
    return 10 * n + k;
}
