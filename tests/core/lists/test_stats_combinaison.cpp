// Statistiques d'une combinaison sur un petit jeu de douze tirages, titres, recherche
// d'une combinaison dans la liste en mémoire.

#include "AidesListes.h"
#include "core/grids/TablesGains.h"
#include "core/lists/StatsCombinaison.h"
#include "core/stats/DatesTirages.h"
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>

namespace
{

// Pour la combinaison 1, 2 : sortis 2, 0, 1, 2, 2, 0, 0, 1, 0, 2, 0, 1.
BaseTirages DouzeTirages()
{
    // The matches for 1 and 2 fall at these 1-based draws: no match at 2, 6, 7, 9 and 11; one
    // match at 3, 8 and 12; two matches at 1, 4, 5 and 10. The expected columns below are built
    // from these.
    const int numeros[12][5] = {{1, 2, 10, 11, 12},   {10, 11, 12, 13, 14}, {1, 10, 11, 12, 13},
                                {1, 2, 20, 21, 22},   {1, 2, 30, 31, 32},   {10, 20, 30, 40, 41},
                                {11, 21, 31, 41, 42}, {2, 10, 20, 30, 40},  {12, 22, 32, 42, 43},
                                {1, 2, 3, 4, 5},      {13, 23, 33, 43, 44}, {2, 14, 24, 34, 44}};
    const int chances[12] = {2, 5, 2, 0, 2, 1, 2, 7, 2, 9, 0, 2};
    BaseTirages base;
    base.NbTirages = 12;
    for (int d = 0; d < 12; ++d) {
        TTirage &t = base.Tirages[std::size_t(d)];
        std::copy_n(numeros[d], 5, t.Numeros);
        t.Chance = chances[d];
        // Dates are three days apart, so they increase with the index.
        t.Date = DateVersEntier(QDate(2023, 1, 2).addDays(3 * d));
        t.TirageDuJour = 1;
    }
    return base;
}

const std::vector<std::uint16_t> UnDeux = {1, 2};

} // namespace

TEST(StatsCombinaison, ColonnesSurDouzeTirages)
{
    const BaseTirages base = DouzeTirages();
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    // There is one row per count of matched numbers, from 0 up to the combination size, capped at
    // five.
    const auto rangees = StatsCombinaison(UnDeux, base, tables, ModeRatio::Simple);
    ASSERT_EQ(rangees.size(), 3u); // sortis 0, 1, 2
    using Colonnes = std::array<QString, 8>;
    // After the label, the columns are count, percent, last date, current gap, longest gap,
    // current streak and longest streak. Each maximum reads as value (times reached, 1-based draw
    // ending the last one). Row 0: 5/12 = 41.67%; the current gap is 1 (draw 12); the gap over
    // draws 3-5 is closed by draw 6; and draws 6-7 form the longest streak.
    EXPECT_EQ(rangees[0].Colonnes, (Colonnes{"0", "5", "41,67% ", DateLongueTirage(base, 10), "1",
                                             "03  (01 06)", "0", "02  (01 07)"}));
    // The 4-draw gap over draws 4-7 is closed by draw 8, and the three single-draw streaks give
    // (03 12).
    EXPECT_EQ(rangees[1].Colonnes, (Colonnes{"1", "3", "25,00% ", DateLongueTirage(base, 11), "0",
                                             "04  (01 08)", "1", "01  (03 12)"}));
    // The current gap is draws 11-12, the longest gap ends at draw 10, and draws 4-5 are the
    // longest streak.
    EXPECT_EQ(rangees[2].Colonnes, (Colonnes{"2", "4", "33,33% ", DateLongueTirage(base, 9), "2",
                                             "04  (01 10)", "0", "02  (01 05)"}));
    // The ratio is kept in hundredths of a percent, so 33.33% is 3333, and graphic mode prints
    // that integer in place of the percent text.
    EXPECT_EQ(rangees[2].ValeurRatio, 3333);
    EXPECT_EQ(StatsCombinaison(UnDeux, base, tables, ModeRatio::Graphique)[2].Colonnes[2], "3333");

    // Un numéro jamais sorti : la rangée des trois numéros n'a aucune sortie.
    const auto jamais =
        StatsCombinaison(std::vector<std::uint16_t>{1, 2, 49}, base, tables, ModeRatio::Simple);
    ASSERT_EQ(jamais.size(), 4u);
    // With no occurrence, both gaps span all 12 draws, and the closing draw shows as 00.
    EXPECT_EQ(jamais[3].Colonnes,
              (Colonnes{"3", "0", "00,00% ", "Jamais sorti ", "12", "12  (01 00)", "0", "00  (01 00)"}));
    // Each draw falls in exactly one row, so the counts add up to the 12 draws.
    int somme = 0;
    for (const auto &r : jamais)
        somme += r.Colonnes[1].toInt();
    EXPECT_EQ(somme, 12);
    // Au-delà de cinq numéros, six rangées : un tirage n'en a que cinq.
    EXPECT_EQ(
        StatsCombinaison(std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7}, base, tables, ModeRatio::Simple)
            .size(),
        6u);
}

TEST(StatsCombinaison, IntervalleEtSommeDesSorties)
{
    std::mt19937 alea(13);
    const BaseTirages base = BaseSerree(alea, 100, 15);
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    for (const auto &[inf, sup] :
         {std::pair{1, 100}, std::pair{7, 9}, std::pair{30, 30}, std::pair{12, 99}}) {
        // Interval bounds are 1-based draw numbers, hence the brute-force loop from index inf-1 to
        // sup-1.
        ChangerIntervalle(base, tables, inf, sup);
        const std::vector<std::uint16_t> numeros = {2, 5, 8, 11};
        const auto etats = EtatsCombinaison(numeros, tables);
        std::array<int, 11> attendus{};
        for (int d = inf - 1; d < sup; ++d)
            ++attendus[std::size_t(std::ranges::count_if(
                numeros, [&](int n) { return Contient(base.Tirages[std::size_t(d)], n); }))];
        for (std::size_t c = 0; c < etats.size(); ++c)
            EXPECT_EQ(etats[c].NbFois, attendus[c]) << inf << ".." << sup << " c=" << c;
        // The longest-gap value is padded to the digit count of sup: 7..9 gives 1, 30..30 and
        // 12..99 give 2, and 1..100 gives 3.
        const auto largeur = sup < 10 ? 1 : sup < 100 ? 2 : 3;
        const auto rangees = StatsCombinaison(numeros, base, tables, ModeRatio::Simple);
        EXPECT_EQ(rangees[0].Colonnes[5].indexOf("  ("), largeur) << rangees[0].Colonnes[5].toStdString();
    }
}

TEST(StatsCombinaison, IssuesNCCompareesAuDecompteDirect)
{
    const BaseTirages base = DouzeTirages();
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    // Interval 2 to 12 is indices 1 to 11, which is 11 draws, the sum checked below.
    ChangerIntervalle(base, tables, 2, 12);
    const std::vector<std::uint16_t> chances = {2, 9};
    // When baseRecente is false, a lucky-number match counts only from index premierChance onward.
    for (const auto &[baseRecente, premierChance] : {std::pair{true, 0}, std::pair{false, 4}}) {
        const auto rangees =
            StatsCombinaisonNC(UnDeux, chances, base, tables, baseRecente, premierChance, ModeRatio::Simple);
        ASSERT_EQ(rangees.size(), 12u);
        std::array<int, 12> attendus{};
        for (int d = 1; d < 12; ++d) {
            const TTirage &t = base.Tirages[std::size_t(d)];
            const int m = Contient(t, 1) + Contient(t, 2);
            const bool c = (t.Chance == 2 || t.Chance == 9) && (baseRecente || d >= premierChance);
            // RangsGainNC maps (matched numbers, lucky match) to one of the 12 outcome rows.
            ++attendus[std::size_t(RangsGainNC[m][c])];
        }
        int somme = 0;
        for (std::size_t r = 0; r < 12; ++r) {
            EXPECT_EQ(rangees[r].Colonnes[1].toInt(), attendus[r]) << r;
            EXPECT_EQ(rangees[r].Colonnes[0], EntetesIssuesNC()[r]);
            somme += rangees[r].Colonnes[1].toInt();
        }
        EXPECT_EQ(somme, 11);
    }
    EXPECT_EQ(EntetesIssuesNC()[0], "5 + <IMG src=\"C\">");
    EXPECT_EQ(EntetesIssuesNC()[11], "0");
}

TEST(StatsCombinaison, TitresEtPosition)
{
    const std::vector<std::uint16_t> cinq = {3, 12, 25, 31, 44};
    // The plain title pads single digits with a space, while the NC title zero-pads both counts.
    EXPECT_EQ(TitreStatsCombinaison(cinq), "Combinaison à 5 numéros:  3 12 25 31 44");
    EXPECT_EQ(TitreStatsCombinaisonNC(cinq, std::vector<std::uint16_t>{2, 7}),
              "[05 + 02C] -->  N:  3 12 25 31 44  C:  2 7");
    std::vector<std::uint16_t> vingt;
    for (std::uint16_t n = 1; n <= 20; ++n)
        vingt.push_back(std::uint16_t(2 * n));
    const QString titre = TitreStatsCombinaison(vingt);
    // Twenty numbers wrap after the 17th number, 34.
    EXPECT_TRUE(titre.contains(" 34 \n36 38 40")) << titre.toStdString();

    ListeCombinaisons memoire(Disposition(5, TousRangsStockes), 1, 100);
    memoire.Ajouter(Fiche(memoire.Disposition(), {1, 2, 3, 4, 5}, 0));
    memoire.Ajouter(Fiche(memoire.Disposition(), {3, 12, 25, 31, 44}, 2));
    memoire.Ajouter(Fiche(memoire.Disposition(), {3, 12, 25, 31, 44}, 3));
    // The zero-based index of the first matching record is returned; the duplicate at index 2 is
    // not reported.
    EXPECT_EQ(ChercherCombinaison(memoire, cinq), 1);
    EXPECT_EQ(ChercherCombinaison(memoire, std::vector<std::uint16_t>{3, 12, 25, 31, 45}), -1);
    EXPECT_EQ(ChercherCombinaison(memoire, std::vector<std::uint16_t>{3, 12}), -1); // autre K
    EXPECT_EQ(ChercherCombinaison(ListeCombinaisons(), cinq), -1);
}

TEST(StatsCombinaison, LignesAImprimer)
{
    const BaseTirages base = DouzeTirages();
    const QString grille = "Sortis           Nbfois\n5 + <IMG src=\"C\">  0\n5                0\n";
    const QStringList lignes =
        LignesImpressionStats(base, 1, 12, "[05 + 02C] -->  N:  1 2 3 4 5  C:  2 7", grille);
    // The lines are a dated header, a blank, the title, a blank, then the three grid lines.
    ASSERT_EQ(lignes.size(), 7);
    EXPECT_EQ(lignes[0], "<center><b>Statistiques sur 12 tirages du " + DateLongueTirage(base, 0) + " au " +
                             DateLongueTirage(base, 11) + "<BR><BR> </b></center>");
    EXPECT_EQ(lignes[1], " ");
    EXPECT_EQ(lignes[2], "<center><b>[05 + 02C] -->  N:  1 2 3 4 5  C:  2 7<BR><BR> </b></center>");
    EXPECT_EQ(lignes[3], " ");
    EXPECT_EQ(lignes[5], "5 + Numéro Chance  0"); // même largeur que la balise : colonnes alignées
    // Bounds are 1-based, so 4..4 is the draw at index 3; with no grid, only the four heading
    // lines remain.
    const QStringList un = LignesImpressionStats(base, 4, 4, "titre", {});
    EXPECT_EQ(un.size(), 4);
    EXPECT_TRUE(un[0].contains("Statistiques sur 1 tirages du " + DateLongueTirage(base, 3) + " au " +
                               DateLongueTirage(base, 3)));
}

TEST(StatsCombinaison, TirageDUneCelluleDoubleCliquee)
{
    // Intervalle 1 à 100 : « Date » et « Ecart » donnent le dernier tirage de l'issue, les
    // maxima le tirage qui les finit ; une issue jamais sortie (Ecart 100) ne donne rien.
    EXPECT_EQ(TirageCelluleStats(3, "4", "", 1, 100), 96);
    EXPECT_EQ(TirageCelluleStats(4, "0", "0", 1, 100), 100);
    // For the maxima, the draw number after the count in parentheses is returned.
    EXPECT_EQ(TirageCelluleStats(5, "4", "012  (01 045)", 1, 100), 45);
    EXPECT_EQ(TirageCelluleStats(7, "4", "002  (03 087)", 1, 100), 87);
    EXPECT_EQ(TirageCelluleStats(3, "100", "Jamais sorti ", 1, 100), std::nullopt);
    EXPECT_EQ(TirageCelluleStats(5, "100", "100  (01 000)", 1, 100), std::nullopt);
    EXPECT_EQ(TirageCelluleStats(1, "4", "7", 1, 100), std::nullopt);
    EXPECT_EQ(TirageCelluleStats(5, "4", "012  (01 005)", 11, 20), std::nullopt); // hors de l'intervalle
}
