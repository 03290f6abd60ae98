/*
 * Tests NavigationResultats on the compiled base: opening on the last draw, choosing by date or by
 * draw of the day, typing a number, and what « 2nd » does on days with no second draw. Most tests
 * start from AuDemarrage, which picks the second draw and then a date. TirageAffiche is a 0-based
 * index that is −1 when nothing is shown, while TexteNumero is the 1-based number. In this base
 * draws alternate first and second, so index i is draw of the day i % 2.
 */
#include "core/app/NavigationResultats.h"
#include <gtest/gtest.h>

namespace
{
// Built once and shared by every test.
const BaseTirages Base = BaseCompilee();
const SourceNavigation Source{Base};

// Ouvre l'onglet comme au démarrage : le dernier tirage, « 2nd ».
NavigationResultats AuDemarrage(bool baseRecente = true)
{
    // The draw of the day is chosen before the date, so the date lands on that day's second draw,
    // number 100.
    NavigationResultats nav(baseRecente);
    nav.ChoisirTirageDuJour(Source, 1);
    nav.ChoisirDate(Source, QDate(2023, 1, 25));
    return nav;
}

// Checks the shown index (numero − 1), its text, the draw of the day and the four-rank flag
// together.
void AttendreTirage(const NavigationResultats &nav, int numero, int tirageDuJour, bool quatreRangs)
{
    EXPECT_EQ(nav.TirageAffiche(), numero - 1);
    EXPECT_EQ(nav.TexteNumero(), QString::number(numero));
    EXPECT_EQ(nav.TirageDuJour(), tirageDuJour);
    EXPECT_EQ(nav.RapportsQuatreRangs(), quatreRangs);
}
} // namespace

TEST(NavigationResultats, OuvertureSurLeDernierTirage)
{
    const auto nav = AuDemarrage();
    AttendreTirage(nav, 100, 1, true);
    EXPECT_FALSE(nav.BouleChanceVisible());
}

TEST(NavigationResultats, ParDate)
{
    auto nav = AuDemarrage();
    nav.ChoisirTirageDuJour(Source, 0); // le numéro est montré : passe au premier tirage du jour
    AttendreTirage(nav, 99, 0, false);
    nav.ChoisirDate(Source, QDate(2022, 10, 3));
    AttendreTirage(nav, 1, 0, false);
    EXPECT_TRUE(nav.BouleChanceVisible());
    nav.ChoisirTirageDuJour(Source, 1);
    AttendreTirage(nav, 2, 1, true);
    nav.ChoisirDate(Source, QDate(2022, 10, 3)); // « 2nd » gardé : second tirage du jour
    AttendreTirage(nav, 2, 1, true);
}

TEST(NavigationResultats, DateSansTirageVideLAffichage)
{
    auto nav = AuDemarrage();
    nav.ChoisirTirageDuJour(Source, 0);
    // 4 October 2022 has no draw: the index is −1, the text is empty and DateSansTirage holds.
    nav.ChoisirDate(Source, QDate(2022, 10, 4));
    EXPECT_EQ(nav.TirageAffiche(), -1);
    EXPECT_EQ(nav.TexteNumero(), "");
    EXPECT_TRUE(nav.DateSansTirage());
    nav.EntrerNumero(Source); // le second tirage du 3 octobre
    AttendreTirage(nav, 2, 1, true);
    EXPECT_EQ(nav.Date(), QDate(2022, 10, 3));

    nav.ChoisirDate(Source, QDate(2020, 1, 1)); // avant tout tirage : « 0 » puis le tirage 1
    nav.EntrerNumero(Source);
    AttendreTirage(nav, 1, 0, false);
}

TEST(NavigationResultats, ParNumeroBorne)
{
    struct Cas {
        const char *texte;
        int numero;
    };
    // Out-of-range values are clamped to the base: "0" and "-5" give 1, "150" gives the last, 100.
    // Leading zeros are read: "007" gives 7. For 37, the index is 36 and the draw of the day is 36
    // % 2 = 0.
    const Cas cas[] = {{"0", 1}, {"150", 100}, {"007", 7}, {"-5", 1}, {"37", 37}};
    for (const Cas &c : cas) {
        auto nav = AuDemarrage();
        ASSERT_TRUE(nav.ChangerNumero(Source, c.texte).ok()) << c.texte;
        EXPECT_EQ(nav.TirageAffiche(), c.numero - 1) << c.texte;
        EXPECT_EQ(nav.TexteNumero(), QString::number(c.numero)) << c.texte;
        EXPECT_EQ(nav.TirageDuJour(), (c.numero - 1) % 2) << c.texte;
        EXPECT_EQ(DateVersEntier(nav.Date()), Base.Tirages[c.numero - 1].Date) << c.texte;
    }
}

TEST(NavigationResultats, TexteCollePasUnNombre)
{
    auto nav = AuDemarrage();
    // The refusal quotes the typed text, and the display stays on draw 100.
    const auto refus = nav.ChangerNumero(Source, "12a");
    ASSERT_FALSE(refus.ok());
    EXPECT_TRUE(refus.erreur().contains("12a"));
    AttendreTirage(nav, 100, 1, true);
    ASSERT_TRUE(nav.ChangerNumero(Source, "").ok()); // vidé : l'affichage reste
    EXPECT_EQ(nav.TirageAffiche(), 99);
}

TEST(NavigationResultats, PremierEtSecondTirage)
{
    auto nav = AuDemarrage();
    // 99 is the first draw of the last day; « 2nd » moves to 100, and « 1st » back to 99.
    nav.ChangerNumero(Source, "99");
    nav.ChoisirTirageDuJour(Source, 1);
    AttendreTirage(nav, 100, 1, true);
    nav.ChoisirTirageDuJour(Source, 0);
    AttendreTirage(nav, 99, 0, false);
    // Dernier enregistrement, « 2nd » : ramené au dernier tirage.
    nav.ChangerNumero(Source, "100");
    nav.ChoisirTirageDuJour(Source, 1);
    AttendreTirage(nav, 100, 1, true);
}

TEST(NavigationResultats, SecondTirageSelonLaDate)
{
    struct Cas {
        QDate date;
        bool baseRecente;
        int tirageDuJour;
    };
    // None of these dates has a draw. « 2nd » is kept only for 2005-03-15 with an old base and
    // 2025-01-06 with a recent one; 2015-10-20 falls back to the first draw either way.
    const Cas cas[] = {
        {QDate(2015, 10, 20), false, 0}, {QDate(2015, 10, 20), true, 0}, {QDate(2005, 3, 15), false, 1},
        {QDate(2005, 3, 15), true, 0},   {QDate(2025, 1, 6), true, 1},
    };
    for (const Cas &c : cas) {
        auto nav = AuDemarrage(c.baseRecente); // « 2nd » choisi, second tirage montré
        nav.ChoisirDate(Source, c.date);
        EXPECT_EQ(nav.TirageAffiche(), -1);
        EXPECT_EQ(nav.TirageDuJour(), c.tirageDuJour) << c.date.toString().toStdString();
        EXPECT_EQ(nav.RapportsQuatreRangs(), c.tirageDuJour == 1) << c.date.toString().toStdString();
    }
}

TEST(NavigationResultats, MiseAJourPrepareLeTirageManquant)
{
    // Une base où le 25 janvier 2023 n'a que son premier tirage.
    BaseTirages base = Base;
    // Dropping the last record leaves 25 January 2023 with only its first draw, number 99.
    base.NbTirages = 99;
    NavigationResultats nav(true);
    nav.ChangerNumero({base, true}, "99");
    nav.ChoisirTirageDuJour({base, true}, 1);
    EXPECT_EQ(nav.TirageAffiche(), -1);
    EXPECT_EQ(nav.TexteNumero(), "");
    // Nothing is shown, yet IndexTirageAffiche still gives 98 while « 2nd » stays chosen with four
    // ranks.
    EXPECT_EQ(nav.IndexTirageAffiche(), 98);
    EXPECT_TRUE(nav.DateSansTirage());
    EXPECT_TRUE(nav.RapportsQuatreRangs());
    EXPECT_EQ(nav.TirageDuJour(), 1);

    // Le jour a ses deux tirages : « 2nd » montre simplement le second.
    NavigationResultats complet(true);
    complet.ChangerNumero({Base, true}, "97");
    complet.ChoisirTirageDuJour({Base, true}, 1);
    // Number 97 is index 96; « 2nd » moves to the next record, index 97.
    EXPECT_EQ(complet.TirageAffiche(), 97);
    EXPECT_EQ(complet.TirageDuJour(), 1);
}
