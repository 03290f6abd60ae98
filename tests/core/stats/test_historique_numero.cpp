// Historique d'un numéro : vues « Sorties » et « Tout », écarts, suites, poids, résumé,
// cadrage des exports texte et HTML.
#include "core/stats/HistoriqueNumero.h"

#include "commun/ImpressionQt.h"
#include "core/app/FichiersTexte.h"
#include "core/stats/RecalculTables.h"
#include <QDir>
#include <gtest/gtest.h>

namespace
{

// Base de n tirages datés d'un jour sur deux ; le numéro 9 sort aux tirages donnés (numéros
// de tirage), les autres numéros sont 1 2 3 4 49 et la chance 7.
BaseTirages BaseAvec9(int n, std::initializer_list<int> tiragesDu9)
{
    // Every draw gets the same five numbers 1 2 3 4 49 and chance 7, so only the draws listed in
    // tiragesDu9 contain 9. Each listed draw must lie between 1 and n, because it is used as an
    // index after subtracting one.
    BaseTirages base;
    base.NbTirages = n;
    for (int d = 0; d < n; ++d) {
        TTirage &t = base.Tirages[d];
        const int numeros[5] = {1, 2, 3, 4, 49};
        std::copy(std::begin(numeros), std::end(numeros), t.Numeros);
        t.Chance = 7;
        // Draw d is dated 2 * d days after the start date, so each draw has its own date. Draw 3
        // (d = 2) lands four days later, which is the date expected in CellulesEtPoids.
        t.Date = DateVersEntier(QDate(2023, 1, 1).addDays(2 * d));
        t.TirageDuJour = 1;
    }
    for (const int tirage : tiragesDu9) {
        std::int32_t *numeros = base.Tirages[tirage - 1].Numeros;
        // The 49 in the last slot becomes 9, and the sort restores ascending order, giving 1 2 3 4
        // 9.
        numeros[4] = 9;
        std::sort(numeros, numeros + 5);
    }
    return base;
}

// Members are built in declaration order, so base exists before the constructor body rebuilds
// tables from it. Only then is the history of number 9 computed over premier..dernier.
struct Historique {
    BaseTirages base;
    TablesTirages tables;
    HistoriqueNumero h;
    Historique(int n, std::initializer_list<int> tirages, int premier, int dernier)
        : base(BaseAvec9(n, tirages))
    {
        RecalculerTablesTirages(base, tables, true, 0);
        h = CalculerHistorique(tables.ListesSorties, tables.NbSorties, 9, premier, dernier);
    }
};

// (tirage, écart, suite) de chaque rangée.
std::vector<std::array<int, 3>> EcartsSuites(const std::vector<LigneHistorique> &lignes)
{
    std::vector<std::array<int, 3>> r;
    for (const auto &l : lignes)
        r.push_back({l.Tirage, l.Ecart, l.Suite});
    return r;
}

} // namespace

TEST(HistoriqueNumero, VueSortiesEcartsEtSuites)
{
    struct Cas {
        std::initializer_list<int> tirages;
        int premier, dernier;
        std::vector<std::array<int, 3>> attendu;
    };
    // Trace of the second case: 9 misses draws 1 and 2, so draw 3 has gap 2 and run 1; draws 4 to
    // 6 miss, so draw 7 has gap 3. In the third case the range 4..10 drops draws 2 and 14, and
    // draw 6 counts only the misses at 4 and 5.
    const Cas cas[] = {
        // Sorti au premier tirage de la plage : écart 0, suite 1 ; consécutifs : suite 2.
        {{1, 2, 5}, 1, 12, {{1, 0, 1}, {2, 0, 2}, {5, 2, 1}}},
        {{3, 7}, 1, 12, {{3, 2, 1}, {7, 3, 1}}},
        // Les apparitions hors de la plage sont ignorées ; l'écart part du début de la plage.
        {{2, 6, 9, 10, 14}, 4, 10, {{6, 2, 1}, {9, 2, 1}, {10, 0, 2}}},
        {{2}, 4, 10, {}},
    };
    for (const Cas &c : cas) {
        const Historique h(14, c.tirages, c.premier, c.dernier);
        EXPECT_EQ(EcartsSuites(LignesSorties(h.base, h.h)), c.attendu);
        // The count of appearances matches the number of rows, including zero when 9 never appears
        // in the range.
        EXPECT_EQ(h.h.NbSorties(), int(c.attendu.size()));
    }
}

TEST(HistoriqueNumero, VueToutEcartAvantSuiteApres)
{
    const Historique h(8, {2, 3, 6}, 1, 8);
    // In this view every draw has a row: the gap counts misses before the draw, and the run counts
    // appearances up to and including it. Draw 5 misses after draw 4 also missed, giving gap 1 and
    // run 0. Draw 6 appears after two misses, giving gap 2 and run 1.
    const std::vector<std::array<int, 3>> attendu = {{1, 0, 0}, {2, 1, 1}, {3, 0, 2}, {4, 0, 0},
                                                     {5, 1, 0}, {6, 2, 1}, {7, 0, 0}, {8, 1, 0}};
    EXPECT_EQ(EcartsSuites(LignesTout(h.base, h.h)), attendu);
    // Les deux vues partent du même état : repasser à « Sorties » redonne les mêmes rangées.
    const auto sorties = LignesSorties(h.base, h.h);
    EXPECT_EQ(EcartsSuites(sorties), (std::vector<std::array<int, 3>>{{2, 1, 1}, {3, 0, 2}, {6, 2, 1}}));
}

TEST(HistoriqueNumero, CellulesEtPoids)
{
    const Historique h(4, {3}, 1, 4);
    const auto lignes = LignesSorties(h.base, h.h);
    ASSERT_EQ(lignes.size(), 1u);
    // The weight is the sum of the five numbers plus the chance: 1+2+3+4+9+7 = 26. Below,
    // 3+12+25+31+40+7 = 118, which falls to 111 when the chance is 0.
    EXPECT_EQ(lignes[0].Cellules(),
              QStringList({"3", "05/01/2023", "1", "2", "3", "4", "9", "7", "2", "1", "26"}));

    BaseTirages base = BaseAvec9(1, {});
    const int numeros[5] = {3, 12, 25, 31, 40};
    std::copy(std::begin(numeros), std::end(numeros), base.Tirages[0].Numeros);
    HistoriqueNumero tout;
    // A default history with only its range set is enough for LignesTout to build the single row
    // checked here.
    tout.PremierTirage = tout.DernierTirage = 1;
    EXPECT_EQ(LignesTout(base, tout).at(0).Poids, 118);
    base.Tirages[0].Chance = 0;
    EXPECT_EQ(LignesTout(base, tout).at(0).Poids, 111);
    EXPECT_EQ(LignesTout(base, tout).at(0).Cellules().at(ColHChance), "0");
}

TEST(HistoriqueNumero, ResumeEtLibelles)
{
    const Historique h(12, {3, 7}, 1, 12);
    const ResumeHistorique r = CalculerResume(LignesSorties(h.base, h.h), 2, 5, 5, 0, 1);
    // (2 + 3 + 5) / 3 = 3,33 -> 3 ; une moyenne d'une demie s'arrondit vers le haut.
    EXPECT_EQ(r.EcartMoyen, "3");
    // An empty row list still yields a formatted mean instead of failing.
    EXPECT_EQ(CalculerResume({}, 1, 5, 5, 0, 0).EcartMoyen, "3");
    EXPECT_EQ(LigneResumeHistorique(r),
              "Ecart Actuel=5, Ecart Max=5, Ecart Moyen=3, Suite Actuelle=0, Suite Max=1");
    EXPECT_EQ(TitreHistorique(7),
              "Exemple sur tout l'intervalle des tirages pour le numéro aléatoire suivant: 7");
    EXPECT_EQ(LibelleSorties(12), "Sorties (12)");
    EXPECT_EQ(LibelleTout(100), "Tout (100)");
}

TEST(HistoriqueNumero, NumeroHorsDesBornesOuPlageAuDelaDeLaBase)
{
    const Historique h(5, {1, 5}, 1, 5);
    // Numbers 0 and 50 lie outside 1..49 and give no appearances.
    EXPECT_EQ(CalculerHistorique(h.tables.ListesSorties, h.tables.NbSorties, 0, 1, 5).NbSorties(), 0);
    EXPECT_EQ(CalculerHistorique(h.tables.ListesSorties, h.tables.NbSorties, 50, 1, 5).NbSorties(), 0);
    HistoriqueNumero large = h.h;
    // A last draw past the five in the base still yields only the rows for draws 1 and 5.
    large.DernierTirage = 500;
    EXPECT_EQ(LignesSorties(h.base, large).size(), 2u);
}

namespace
{

EnTeteExportHistorique EnTeteExemple()
{
    // The header holds the title, the instruction text, an empty third field and the summary line,
    // which is built from five values in order.
    return {TitreHistorique(9), InstructionHistorique, QString(),
            LigneResumeHistorique({"5", "5", "3", "0", "1"})};
}

QString Reference(const char *nom)
{
    // Expected files come from the test data directory. On a read failure the error text is
    // reported and an empty string is returned, so the comparison fails without reading an invalid
    // value.
    const auto texte = LireTexte(QDir(BRISAMUND_DONNEES_TESTS).filePath(QString::fromUtf8(nom)));
    EXPECT_TRUE(texte.ok()) << texte.erreur().toStdString();
    return texte.ok() ? texte.valeur() : QString();
}

} // namespace

TEST(HistoriqueNumero, CadrageDeLExportTexte)
{
    const QString grille = QStringLiteral("Tirage  Date        <IMG src=\"C\">  Poids\n"
                                          "7       13/01/2023  7              26\n");
    EXPECT_EQ(CadrerExportTexte(grille, EnTeteExemple()), Reference("historique.txt"));
}

TEST(HistoriqueNumero, CadrageDeLExportHtml)
{
    const QString page = QStringLiteral("<html>\n<head>\n</head>\n<body>\n<table>\n"
                                        "<tr><th>Tirage</th><th><IMG src=\"C\"></th></tr>\n</table>\n"
                                        "</body>\n</html>\n");
    // The header lines are placed inside the page body, and the whole result must equal the
    // reference file exactly.
    EXPECT_EQ(CadrerExportHtml(page, EnTeteExemple()), Reference("historique.html"));
    // Sans corps de page, les lignes vont en tête.
    EXPECT_TRUE(CadrerExportHtml("<table>\n</table>\n", EnTeteExemple()).startsWith("<center><b>Exemple"));
}
