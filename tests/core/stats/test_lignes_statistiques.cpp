// Textes des rangées des grilles « Numéros » et « Chances », titres, indices, double-clic.
#include "core/stats/LignesStatistiques.h"

#include "commun/ImpressionQt.h"
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>

namespace
{

// Members initialise in order, so the compiled base exists before the constructor fills tables
// from it.
struct Compilee {
    BaseTirages base = BaseCompilee();
    TablesTirages tables;
    Compilee() { RecalculerTablesTirages(base, tables, false, 0); }
};
const Compilee &Table()
{
    // Built once on first use, then shared read-only by the tests that call Table().
    static const Compilee compilee;
    return compilee;
}

QStringList Colonnes(const RangeeStats &l)
{
    QStringList c;
    // Collects the visible cells from ColNum up to the last grid column, so index 0 of the result
    // is ColNum.
    for (int colonne = ColNum; colonne < NbColonnesGrilleStats; ++colonne)
        c << l.Cellule(colonne);
    return c;
}

} // namespace

TEST(LignesStatistiques, RangeesDeReference)
{
    const auto &[base, tables] = Table();
    // Chaque cas est vérifié dans les deux modes : seule la colonne « Ratio » change.
    struct Cas {
        struct {
            bool chance;
            int element, premier, dernier; // indices de tirages
        } rangee;
        const char *ratioGraphique;
        QStringList attendu; // colonnes 1 à 9 en mode simple
    };
    // Cell formats, traced on the first case: number 7 appears 12 times in 100 draws. Its ratio is
    // therefore 12,00% in simple mode and 1200, in hundredths of a percent, in graphic mode. A
    // cell such as 21  (01 080) reads the value, then a count and the end draw in parentheses, as
    // TexteMaximumFin builds them below. Chances are shown on two digits; numbers are not.
    const Cas cas[] = {
        {{false, 7, 0, 99},
         "1200",
         {"7", "12", "12,00% ", "mercredi 18 janvier 2023", "7", "6,77", "21  (01 080)", "0",
          "02  (02 083)"}},
        // Jamais sorti dans la plage : la fin de l'écart est le tirage d'avant la plage (0).
        {{false, 1, 0, 4},
         "0",
         {"1", "0", "00,00% ", "Pas encore sorti ", "5", "5,00", "05  (01 0)", "0", "00  (01 0)"}},
        {{true, 1, 0, 99},
         "400",
         {"01", "4", "04,00% ", "mercredi 16 novembre 2022", "61", "19,20", "61  (01 039)", "0",
          "01  (04 039)"}},
        // Un seul tirage (le premier : 7 20 23 31 40, chance 1).
        {{false, 7, 0, 0},
         "10000",
         {"7", "1", "100,00% ", "lundi 3 octobre 2022", "0", "0,00", "00  (01 1)", "1", "01  (01 1)"}},
        {{true, 1, 0, 0},
         "10000",
         {"01", "1", "100,00% ", "lundi 3 octobre 2022", "0", "0,00", "00  (01 1)", "1", "01  (01 1)"}},
        // Le second tirage du même jour n'a pas de chance : aucune ne sort.
        {{true, 1, 1, 1},
         "0",
         {"01", "0", "00,00% ", "Pas encore sorti ", "1", "1,00", "01  (01 1)", "0", "00  (01 0)"}},
    };
    for (const auto &[r, ratioGraphique, attenduSimple] : cas) {
        for (const ModeRatio mode : {ModeRatio::Simple, ModeRatio::Graphique}) {
            const auto lignes = r.chance ? LignesStatsChances(base, tables, r.premier, r.dernier, mode)
                                         : LignesStatsNumeros(base, tables, r.premier, r.dernier, mode);
            // Rows are in natural order, one per number or chance, so element e sits at index e-1.
            ASSERT_EQ(lignes.size(), r.chance ? 10u : 49u);
            const RangeeStats &l = lignes[r.element - 1];
            QStringList attendu = attenduSimple;
            if (mode == ModeRatio::Graphique)
                attendu[ColRatio - ColNum] = QString::fromUtf8(ratioGraphique);
            EXPECT_EQ(l.Element, r.element);
            EXPECT_EQ(Colonnes(l), attendu)
                << (r.chance ? "chance " : "numéro ") << r.element << " sur " << r.premier << ".."
                << r.dernier << " en mode " << (mode == ModeRatio::Simple ? "simple" : "graphique");
        }
    }
}

TEST(LignesStatistiques, LargeurDesFinsEtArrondis)
{
    // The width is the count of decimal digits of the end draw.
    EXPECT_EQ(LargeurFinTirage(9), 1);
    EXPECT_EQ(LargeurFinTirage(10), 2);
    EXPECT_EQ(LargeurFinTirage(99), 2);
    EXPECT_EQ(LargeurFinTirage(100), 3);
    EXPECT_EQ(LargeurFinTirage(1000), 4);
    EXPECT_EQ(TexteMaximumFin(21, 1, 80, 3), "21  (01 080)");
    // The count is padded to two digits and the end draw to the given width, so 80 on width 3
    // gives 080.
    EXPECT_EQ(TexteMaximumFin(105, 12, 1234, 4), "105  (12 1234)");
    // Arrondi au centième, moitié loin de zéro : 1/32 = 3,125 %, 1/3 = 33,33 %, 2/3 = 66,67 %.
    EXPECT_EQ(TexteRatioSimple(1, 32), "03,13% ");
    EXPECT_EQ(TexteRatioSimple(1, 3), "33,33% ");
    EXPECT_EQ(TexteRatioSimple(2, 3), "66,67% ");
    // The graphic value is the ratio in hundredths of a percent, rounded the same way: 1/32 =
    // 3,125 % gives 313.
    EXPECT_EQ(ValeurRatioGraphique(1, 32), 313);
    EXPECT_EQ(ValeurRatioGraphique(2, 3), 6667);
    EXPECT_EQ(TexteBulleRatio("1200"), "12,00% ");
    EXPECT_EQ(TexteBulleRatio("6667"), "66,67% ");
    // Converting back does not pad the whole part, unlike TexteRatioSimple: 5 gives 0,05% rather
    // than a text starting with 00.
    EXPECT_EQ(TexteBulleRatio("5"), "0,05% ");
}

TEST(LignesStatistiques, Titres)
{
    const BaseTirages &base = Table().base;
    // One draw gives the singular with a single date; a range gives the plural with its first and
    // last dates.
    EXPECT_EQ(TitrePlageStats(base, 0, 0), "Statistiques sur 1 tirage\nle lundi 3 octobre 2022");
    EXPECT_EQ(TitrePlageStats(base, 0, 99),
              "Statistiques sur 100 tirages\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023");
}

TEST(LignesStatistiques, Indices)
{
    // The label of column 1 follows the chance flag. Column 0 gives the position text with either
    // second argument shown, and the calls with (3, 5) and (10, 0) give an empty hint.
    EXPECT_EQ(IndiceStats(1, 0, false), "Numéros: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
    EXPECT_EQ(IndiceStats(1, 0, true), "Chances: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
    EXPECT_EQ(IndiceStats(4, 0, true),
              "Date de plus récente apparition: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
    EXPECT_EQ(IndiceStats(6, 0, false), "Écart Moyen: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
    EXPECT_EQ(IndiceStats(9, 0, false), "Suite Max: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
    EXPECT_EQ(IndiceStats(0, 12, false),
              "Position du numéro dans le tri actuel (clic sur l'en-tête des colonnes pour trier)");
    EXPECT_EQ(IndiceStats(0, 0, true),
              "Position de la chance dans le tri actuel (clic sur l'en-tête des colonnes pour trier)");
    EXPECT_EQ(IndiceStats(3, 5, false), "");
    EXPECT_EQ(IndiceStats(10, 0, false), "");
}

TEST(LignesStatistiques, TirageDeFinLuDansLaCellule)
{
    // The end draw is the text after the space inside the parentheses, with leading zeros kept.
    EXPECT_EQ(LireTirageFin("21  (01 080)"), "080");
    EXPECT_EQ(LireTirageFin("05  (01 0)"), "0");
    EXPECT_EQ(LireTirageFin("02  (12 7)"), "7");
    // Textes inattendus : aucune exception, un texte qui n'est pas un numéro.
    EXPECT_EQ(LireTirageFin(""), "");
    EXPECT_EQ(LireTirageFin("(01 080"), "");
    EXPECT_EQ(LireTirageFin("abc"), "");
}

TEST(LignesStatistiques, TirageDesigneParUnDoubleClic)
{
    struct Cas {
        int colonne;
        const char *e, *cellule;
        int premier, dernier;
        std::optional<QString> attendu;
    };
    // Traces: with gap 0 the designated draw is the last of the range, 100. A gap of 10 over
    // 11..20 points at draw 10, before the range, so nothing is returned, as for an end of 0 or
    // one before premier. The end draw is returned as written, zeros included. Columns Num, Ratio
    // and S, and an unreadable cell, designate no draw.
    const Cas cas[] = {
        {ColDate, "7", "mercredi 18 janvier 2023", 1, 100, QStringLiteral("93")},
        {ColE, "0", "0", 1, 100, QStringLiteral("100")},
        {ColDate, "5", "Pas encore sorti ", 1, 5, std::nullopt}, // jamais sorti dans la plage
        {ColE, "10", "10", 11, 20, std::nullopt},
        {ColEcartMax, "7", "21  (01 080)", 1, 100, QStringLiteral("080")},
        {ColSuiteMax, "7", "02  (02 083)", 1, 100, QStringLiteral("083")},
        {ColEcartMax, "5", "05  (01 0)", 1, 5, std::nullopt},     // fin 0
        {ColEcartMax, "10", "10  (01 10)", 11, 20, std::nullopt}, // fin = tirage d'avant la plage
        {ColSuiteMax, "10", "00  (01 00)", 11, 20, std::nullopt},
        {ColEcartMax, "7", "texte", 1, 100, std::nullopt},
        {ColNum, "7", "7", 1, 100, std::nullopt},
        {ColRatio, "7", "12,00% ", 1, 100, std::nullopt},
        {ColS, "0", "0", 1, 100, std::nullopt},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TirageDoubleClic(c.colonne, c.e, c.cellule, c.premier, c.dernier), c.attendu)
            << "colonne " << c.colonne << " : " << c.cellule;
}
