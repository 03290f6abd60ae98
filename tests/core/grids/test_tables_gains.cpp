/*
 * Checks the prize data of the first and second draws: prices per form of grid, binomial
 * coefficients, rank arrays, and the three multiple-grid tables (before 2017, since 2017, second
 * draw) with their integer keys. An independent reference then splits each multiple grid into
 * every simple grid it contains, using each set of five of its numbers with each of its chances.
 * It rates each simple grid by the rules of the period and counts the ranks. Those counts must
 * equal what EvaluerPremierTirage and EvaluerSecondTirage return.
 */
#include "core/grids/EvaluationGains.h"
#include "core/grids/TablesGains.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Only the first five numbers are used, so the vector must hold at least five.
TTirage Tirage(std::vector<int> numeros, int chance, int date, int tirageDuJour = 1)
{
    TTirage t{};
    for (int i = 0; i < 5; ++i)
        t.Numeros[i] = numeros[i];
    t.Chance = chance;
    t.Date = date;
    t.TirageDuJour = tirageDuJour;
    return t;
}

// Returns the winners for ranks 1 to NbRangs of the row holding the key, or an empty vector when
// Chercher returns a negative index.
std::vector<int> Ligne(const TableGrillesMultiples &table, int cle)
{
    const int ligne = table.Chercher(cle);
    if (ligne < 0)
        return {};
    std::vector<int> gagnants;
    for (int r = 1; r <= table.NbRangs(); ++r)
        gagnants.push_back(table.Gagnants(ligne, r));
    return gagnants;
}

} // namespace

TEST(TablesGains, TarifsDesFormes)
{
    // The expected prices equal C(n,5) × m × 2.20: for example, 7 numbers and 8 chances give 21 ×
    // 8 = 168 simple grids, which cost 369.60.
    EXPECT_EQ(TarifsGrilles(5, 1), 2.20);
    EXPECT_EQ(TarifsGrilles(6, 1), 13.20);
    EXPECT_EQ(TarifsGrilles(6, 5), 66.00);
    EXPECT_EQ(TarifsGrilles(5, 10), 22.00);
    EXPECT_EQ(TarifsGrilles(6, 10), 132.00);
    EXPECT_EQ(TarifsGrilles(7, 8), 369.60);
    EXPECT_EQ(TarifsGrilles(8, 3), 369.60);
    EXPECT_EQ(TarifsGrilles(9, 1), 277.20);
    // Formes injouables.
    const std::vector<std::pair<int, int>> injouables = {{7, 9}, {7, 10}, {8, 4}, {8, 10}, {9, 2}, {9, 10}};
    for (const auto &[n, m] : injouables)
        EXPECT_EQ(TarifsGrilles(n, m), 0.0) << n << " " << m;
    // Formes incomplètes : moins de cinq numéros, ou aucune chance.
    for (int m = 0; m <= 10; ++m)
        for (int n = 0; n <= 4; ++n)
            EXPECT_EQ(TarifsGrilles(n, m), 1.0) << n << " " << m;
    for (int n = 5; n <= 9; ++n)
        EXPECT_EQ(TarifsGrilles(n, 0), 1.0) << n;
    // La ligne de dix numéros est nulle, et tout prix hors table aussi.
    for (int m = 0; m <= 10; ++m)
        EXPECT_EQ(TarifsGrilles(10, m), 0.0) << m;
    // Negative or oversized counts of numbers or chances fall outside the table and cost 0.0.
    const std::vector<std::pair<int, int>> horsTable = {{-1, 1}, {11, 1}, {5, 11}, {5, -1}, {1000, 1000}};
    for (const auto &[n, m] : horsTable)
        EXPECT_EQ(TarifsGrilles(n, m), 0.0) << n << " " << m;
}

TEST(TablesGains, CoefficientsEtRangs)
{
    // c[n][k] is the number of ways to choose k of n, and it is 0 when k > n.
    const auto &c = CoefficientsBinomiaux();
    EXPECT_EQ(c[5][5], 1);
    EXPECT_EQ(c[9][5], 126);
    EXPECT_EQ(c[49][5], 1906884);
    EXPECT_EQ(c[56][8], 1420494075);
    EXPECT_EQ(c[3][5], 0);
    EXPECT_EQ(c[0][0], 1);

    // Expected values of each row for the two chance cases; the two arrays differ only in their
    // first two rows.
    const int rangs[6][2] = {{10, 8}, {9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};
    const int rangsNC[6][2] = {{11, 9}, {10, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};
    for (int k = 0; k < 6; ++k)
        for (int ch = 0; ch < 2; ++ch) {
            EXPECT_EQ(RangsGain[k][ch], rangs[k][ch]);
            EXPECT_EQ(RangsGainNC[k][ch], rangsNC[k][ch]);
        }
}

TEST(TablesGains, TaillesOrdreEtBornes)
{
    const auto &avant = GrillesMultiplesAvant2017();
    const auto &depuis = GrillesMultiples();
    const auto &second = GrillesMultiples2nd();
    // Both first-draw tables have the same 312 keys in the same order, which is checked below.
    ASSERT_EQ(depuis.NbLignes(), 312);
    ASSERT_EQ(avant.NbLignes(), 312);
    ASSERT_EQ(second.NbLignes(), 20);
    EXPECT_EQ(depuis.NbRangs(), 9);
    EXPECT_EQ(second.NbRangs(), 4);
    for (int i = 0; i < 312; ++i) {
        EXPECT_EQ(avant.Cle(i), depuis.Cle(i));
        if (i > 0) {
            // Keys are strictly ascending within each table.
            EXPECT_LT(depuis.Cle(i - 1), depuis.Cle(i));
        }
    }
    for (int i = 1; i < 20; ++i)
        EXPECT_LT(second.Cle(i - 1), second.Cle(i));
    // Les clés à dix chances viennent en dernier : 50101..55101 puis 60101..65101.
    EXPECT_EQ(depuis.Cle(299), 9511);
    // Keys are decimal concatenations, so ten chances add a fifth digit and sort after every
    // four-digit key.
    EXPECT_EQ(depuis.Cle(300), 50101);
    EXPECT_EQ(depuis.Cle(305), 55101);
    EXPECT_EQ(depuis.Cle(306), 60101);
    EXPECT_EQ(depuis.Cle(311), 65101);
    EXPECT_EQ(GrillesMultiples().Chercher(5011), 0);
    EXPECT_EQ(GrillesMultiples().Chercher(65101), 311);
    EXPECT_EQ(GrillesMultiplesAvant2017().Chercher(65101), 311);
    EXPECT_EQ(GrillesMultiples2nd().Chercher(52), 0);
    EXPECT_EQ(GrillesMultiples2nd().Chercher(95), 19);
    // Formes injouables, trop peu de numéros trouvés, dix chances sans la chance.
    for (const int cle : {7091, 8041, 9021, 5010, 5110, 52100, 65100, 0, -1, 99999})
        EXPECT_EQ(GrillesMultiples().Chercher(cle), -1) << cle;
    // The second-draw key is numbers then found: fewer than two found, six found, or ten numbers
    // has no row.
    for (const int cle : {50, 51, 60, 91, 96, 100})
        EXPECT_EQ(GrillesMultiples2nd().Chercher(cle), -1) << cle;
}

TEST(TablesGains, LignesMarquantes)
{
    struct Cas {
        const TableGrillesMultiples &table;
        int cle;
        std::vector<int> gagnants;
    };
    // Worked check for 6211 under the 2017 rules: of the C(6,5)=6 sets of five, C(4,3)=4 hold both
    // found numbers, giving rank 7 with the chance; the other 2 hold one, giving rank 9.
    const std::vector<Cas> cas = {
        {GrillesMultiples(), 5011, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {GrillesMultiples(), 6211, {0, 0, 0, 0, 0, 0, 4, 0, 2}},
        {GrillesMultiples(), 6210, {0, 0, 0, 0, 0, 0, 0, 4, 0}},
        {GrillesMultiples(), 9511, {1, 0, 20, 0, 60, 0, 40, 0, 5}},
        {GrillesMultiples(), 52101, {0, 0, 0, 0, 0, 0, 1, 9, 0}},
        {GrillesMultiples(), 65101, {1, 9, 5, 45, 0, 0, 0, 0, 0}},
        {GrillesMultiplesAvant2017(), 5211, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {GrillesMultiplesAvant2017(), 6511, {1, 0, 0, 5, 0, 0, 0, 0, 5}},
        {GrillesMultiplesAvant2017(), 9511, {1, 0, 0, 20, 0, 60, 0, 40, 125}},
        {GrillesMultiplesAvant2017(), 9211, {0, 0, 0, 0, 0, 0, 0, 35, 126}},
        {GrillesMultiples2nd(), 52, {0, 0, 0, 1}},
        {GrillesMultiples2nd(), 63, {0, 0, 3, 3}},
        {GrillesMultiples2nd(), 95, {1, 20, 60, 40}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Ligne(c.table, c.cle), c.gagnants) << c.cle;
    // Avant 2017 les rangs 3, 5 et 7 restent vides.
    const auto &avant = GrillesMultiplesAvant2017();
    // The old rules give only ranks 1 and 2 for five found, 4, 6 or 8 for four to two found, and 9
    // for the chance, so the odd ranks 3, 5 and 7 never occur.
    for (int i = 0; i < avant.NbLignes(); ++i)
        for (const int rang : {3, 5, 7})
            EXPECT_EQ(avant.Gagnants(i, rang), 0) << avant.Cle(i);
}

TEST(TablesGains, Cles)
{
    // Numbers, found, chances and chance found are written one after another: 6,2,1,1 gives 6211
    // and 6,5,10,1 gives 65101.
    EXPECT_EQ(CleGrillesMultiples(6, 2, 1, 1), 6211);
    EXPECT_EQ(CleGrillesMultiples(6, 5, 10, 1), 65101);
    EXPECT_EQ(CleGrillesMultiples2nd(9, 5), 95);
    // The table is chosen by draw date, and the same object is returned, not a copy: the tables
    // change between 20170305 and 20170306.
    EXPECT_EQ(&TablePremierTirage(20170305), &GrillesMultiplesAvant2017());
    EXPECT_EQ(&TablePremierTirage(20170306), &GrillesMultiples());
}

// Référence indépendante : chaque grille simple (cinq numéros, une chance) contenue
// dans la grille multiple est notée selon les règles de la période, puis les rangs
// sont comptés et comparés à l'évaluation par les tables.
namespace
{

using Rangs = std::vector<int>; // rangs gagnés par une grille simple (1 à 9), 0 ou 2 rangs possibles

// j is the count of numbers found. From two found, the rank is (5-j)*2 plus 1 with the chance or 2
// without, so five with the chance gives 1 and two without gives 8. Below two, only the chance
// gives rank 9.
Rangs Regles2017(int j, bool chance)
{
    if (j >= 2)
        return {(5 - j) * 2 + (chance ? 1 : 2)};
    return chance ? Rangs{9} : Rangs{};
}

// Here four to two found give ranks 4, 6 and 8 whether or not the chance is found. The chance adds
// rank 9 below five found, so one simple grid can win two ranks.
Rangs ReglesAvant2017(int j, bool chance)
{
    Rangs rangs;
    if (j == 5)
        rangs.push_back(chance ? 1 : 2);
    else if (j >= 2)
        rangs.push_back((5 - j) * 2 + 2);
    if (chance && j < 5)
        rangs.push_back(9);
    return rangs;
}

// The chance is ignored: five found gives rank 1 and two found gives rank 4.
Rangs ReglesSecond(int j, bool)
{
    return j >= 2 ? Rangs{6 - j} : Rangs{};
}

// Calls f once for each set of five elements, in increasing index order; with fewer than five
// elements, f is never called.
void PourChaqueCinq(const std::vector<int> &numeros, const std::function<void(const std::vector<int> &)> &f)
{
    const int n = static_cast<int>(numeros.size());
    std::vector<int> choix;
    // Each level tries the elements after debut, so no set of five is produced twice.
    std::function<void(int)> suivant = [&](int debut) {
        if (choix.size() == 5) {
            f(choix);
            return;
        }
        for (int i = debut; i < n; ++i) {
            choix.push_back(numeros[i]);
            suivant(i + 1);
            choix.pop_back();
        }
    };
    suivant(0);
}

// Each chance of the grid is rated separately against every set of five numbers, and each rank won
// is counted in compte[rank - 1].
std::vector<int> ForceBrute(const TGrille &grille, const TTirage &tirage, Rangs (*regles)(int, bool))
{
    std::vector<int> compte(9, 0);
    PourChaqueCinq(grille.Numeros, [&](const std::vector<int> &cinq) {
        int j = 0;
        for (const int numero : cinq)
            for (const int sorti : tirage.Numeros)
                j += numero == sorti;
        for (const int chance : grille.Chances)
            for (const int rang : regles(j, chance == tirage.Chance))
                ++compte[rang - 1];
    });
    return compte;
}

} // namespace

TEST(TablesGains, ForceBruteContreLesTables)
{
    int formesVerifiees = 0;
    for (int n = 5; n <= 9; ++n)
        for (int m = 1; m <= 10; ++m) {
            // Unplayable forms are skipped; incomplete forms cannot appear because m starts at 1.
            if (TarifsGrilles(n, m) == 0.0)
                continue;
            TGrille grille;
            for (int i = 1; i <= n; ++i)
                grille.Numeros.push_back(i * 3); // 3, 6, ..., 27
            for (int i = 1; i <= m; ++i)
                grille.Chances.push_back(i);
            for (int k = 0; k <= 5; ++k)
                for (int c = 0; c <= 1; ++c) {
                    if (m == 10 && c == 0)
                        continue; // les dix chances jouées : la chance est toujours trouvée
                    // Exactly the first k grid numbers are drawn.
                    std::vector<int> sortis(grille.Numeros.begin(), grille.Numeros.begin() + k);
                    for (int autre = 40; static_cast<int>(sortis.size()) < 5; ++autre)
                        sortis.push_back(autre);
                    // Chance 1 is always among the grid's chances 1..m, while m + 1 never is.
                    const int chance = c ? 1 : m + 1;
                    // Dates on each side of the change of table are checked with their matching
                    // rules.
                    for (const auto &[date, regles] :
                         {std::pair{20170305, &ReglesAvant2017}, std::pair{20170306, &Regles2017}}) {
                        const TTirage tirage = Tirage(sortis, chance, date);
                        const std::vector<int> attendu = ForceBrute(grille, tirage, regles);
                        const ResultatGrille r = EvaluerPremierTirage(grille, tirage);
                        EXPECT_EQ(r.NumerosTrouves, k);
                        EXPECT_EQ(r.ChancesTrouvees, c);
                        EXPECT_EQ(std::vector<int>(r.Gagnants.begin(), r.Gagnants.end()), attendu)
                            << "n=" << n << " k=" << k << " m=" << m << " c=" << c << " date=" << date;
                        EXPECT_EQ(r.Gagnante, attendu != std::vector<int>(9, 0));
                    }
                    // The second draw has no chance, so only one-chance grids with c = 0 are
                    // checked, once per k.
                    if (c == 0 && m == 1) {
                        const TTirage second = Tirage(sortis, 0, 20191104, 2);
                        const std::vector<int> attendu = ForceBrute(grille, second, ReglesSecond);
                        const ResultatGrille r = EvaluerSecondTirage(grille, second);
                        EXPECT_EQ(std::vector<int>(r.Gagnants.begin(), r.Gagnants.end()), attendu)
                            << "second tirage n=" << n << " k=" << k;
                        EXPECT_EQ(r.Gagnante, k >= 2);
                    }
                    ++formesVerifiees;
                }
        }
    // 32 playable forms × 6 values of k × 2 values of c give 384 cases, minus the 12 ten-chance
    // cases skipped when c = 0.
    EXPECT_EQ(formesVerifiees, 372); // 312 lignes et 60 clés sans ligne (k ≤ 1 sans chance)
}

TEST(TablesGains, GrilleDeQuatreNumerosSansChance)
{
    // Four numbers and no chance: this is an incomplete form priced 1.0.
    TGrille grille{1.0, {1, 2, 3, 4}, {}};
    const std::vector<std::pair<std::vector<int>, int>> cas = {
        {{1, 2, 3, 4, 40}, 4}, {{1, 2, 3, 40, 41}, 6}, {{1, 2, 40, 41, 42}, 8}, {{1, 40, 41, 42, 43}, 0}};
    for (const auto &[sortis, rang] : cas) {
        // Chance 5 is not in the grid, so under the 2017 rules four, three and two found give
        // ranks 4, 6 and 8, and one found wins nothing.
        const ResultatGrille r = EvaluerPremierTirage(grille, Tirage(sortis, 5, 20230104));
        EXPECT_EQ(r.Gagnante, rang != 0);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(r.Gagnants[i - 1], i == rang ? 1 : 0) << rang;
    }
}

TEST(TablesGains, GrilleAuxNumerosRepetesNeComposePasUneAutreCle)
{
    // Dix numéros dont cinq répétés : dix trouvés composeraient la clé d'une grille de six numéros.
    TGrille grille{0.0, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, {1}};
    // With all five drawn, none of the repeated numbers may produce a winning rank.
    const ResultatGrille r = EvaluerPremierTirage(grille, Tirage({1, 2, 3, 4, 5}, 1, 20230104));
    EXPECT_FALSE(r.Gagnante);
    // The same holds for the second draw.
    EXPECT_FALSE(EvaluerSecondTirage(grille, Tirage({1, 2, 3, 4, 5}, 0, 20230104, 2)).Gagnante);
}
