/*
 * Checks the pieces of receipt entry: the four joker options, reading and composing seven-digit
 * joker numbers, the remaining-count text, draw days, receipt file names, and merging a new
 * receipt into an existing one under the grid capacity.
 */
#include "core/app/TextesResultats.h"
#include "core/app/Tirages.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/SaisieRecu.h"

#include <gtest/gtest.h>

TEST(SaisieRecu, NumerosJokerEtOptions)
{
    // The expected values follow one pattern: the first argument adds 0 or 1 and the flag adds 2,
    // giving 1, 2, 3 and 4.
    EXPECT_EQ(OptionJoker(0, false), 1);
    EXPECT_EQ(OptionJoker(1, false), 2);
    EXPECT_EQ(OptionJoker(0, true), 3);
    EXPECT_EQ(OptionJoker(1, true), 4); // « 2€ » et « +ou-1 »
    // The seven digits are separated by dots, and each is returned as its own element.
    EXPECT_EQ(LireNumeroJoker("1.2.3.4.5.6.7"), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(LireNumeroJoker("0.0.1.2.3.4.5"), (std::array<int, 7>{0, 0, 1, 2, 3, 4, 5}));
    // A non-digit in any position makes the whole read fail.
    EXPECT_FALSE(LireNumeroJoker("1.2.3._.5.6.7"));
    EXPECT_FALSE(LireNumeroJoker("......"));
    // Sept chiffres de 0 à 9, rien d'autre : ni d'une autre écriture, ni signe, ni exposant.
    for (const char *mauvais :
         {"٣.٣.٣.٣.٣.٣.٣", "-.1.2.3.4.5.6", "1.e.3.4.5.6.7", "1.2.3.4.5.6.7.8", " .1.2.3.4.5.6"})
        EXPECT_FALSE(LireNumeroJoker(QString::fromUtf8(mauvais))) << mauvais;
    // The digits are read in order as one decimal number, 3,5,4,8,5,1,2 giving 3548512; leading
    // zeros vanish, as the next line shows.
    EXPECT_EQ(ComposerNumeroJoker({3, 5, 4, 8, 5, 1, 2}), 3548512);
    EXPECT_EQ(ComposerNumeroJoker({0, 0, 1, 2, 3, 4, 5}), 12345);
    // Only "Numéro" takes the plural, while "restant" stays unchanged.
    EXPECT_EQ(TexteNumerosRestants(1), "1 Numéro restant à saisir");
    EXPECT_EQ(TexteNumerosRestants(2), "2 Numéros restant à saisir");
}

TEST(SaisieRecu, DateEtFichier)
{
    // Monday, Wednesday and Saturday are draw days; Sunday and Thursday are not.
    EXPECT_TRUE(JourDeTirage(QDate(2023, 1, 25)));  // mercredi
    EXPECT_TRUE(JourDeTirage(QDate(2023, 1, 23)));  // lundi
    EXPECT_TRUE(JourDeTirage(QDate(2023, 1, 28)));  // samedi
    EXPECT_FALSE(JourDeTirage(QDate(2023, 1, 29))); // dimanche
    EXPECT_FALSE(JourDeTirage(QDate(2023, 1, 26)));
    // The name is the date as yyyymmdd followed by ".rdj".
    EXPECT_EQ(NomFichierRecu(DateVersEntier(QDate(2023, 1, 25))), "20230125.rdj");
}

TEST(SaisieRecu, FusionAncienDabord)
{
    // Each grid has five consecutive numbers starting at v and chance 1.
    const auto grille = [](int v) { return ConstruireGrille({v, v + 1, v + 2, v + 3, v + 4}, {1}, false); };
    const ContenuRecu existant{{grille(1), grille(2), grille(3)},
                               {TJoker{{1, 1, 1, 1, 1, 1, 1}, 1}, TJoker{{2, 2, 2, 2, 2, 2, 2}, 2}}};
    const ContenuRecu nouveau{{grille(10), grille(20)}, {TJoker{{3, 3, 3, 3, 3, 3, 3}, 4}}};
    // Existing grids and jokers come first, and each list keeps its order.
    const auto fusion = FusionnerRecus(existant, nouveau);
    ASSERT_TRUE(fusion);
    EXPECT_EQ(fusion->Grilles, (ListeGrilles{grille(1), grille(2), grille(3), grille(10), grille(20)}));
    ASSERT_EQ(fusion->Jokers.size(), 3U);
    EXPECT_EQ(fusion->Jokers[0].Chiffres[0], 1);
    EXPECT_EQ(fusion->Jokers[2].Option, 4);

    // Au-delà de 9999 grilles : refusé, avec le message de capacité.
    const ContenuRecu plein{ListeGrilles(CapaciteGrilles - 1, grille(1)), {}};
    // CapaciteGrilles - 1 grids plus the two new ones pass the capacity, so the merge fails.
    const auto refus = FusionnerRecus(plein, nouveau);
    ASSERT_FALSE(refus);
    EXPECT_EQ(refus.erreur(), MessageCapaciteGrilles);
    // One more grid fills the list exactly to capacity and is accepted.
    EXPECT_TRUE(FusionnerRecus(plein, ContenuRecu{{grille(4)}, {}}));
}
