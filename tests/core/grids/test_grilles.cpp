/*
 * Checks the grid model: stakes computed from the shape and the second-draw option, and how that
 * option is recognized. It also checks grid lookup and equality, and how EtatGrilles keeps its
 * working list Grilles in step with the chosen list and the receipt list. The last test covers
 * JOKER+ stakes per option.
 */
#include "core/grids/Grilles.h"
#include "core/grids/TablesGains.h"

#include <gtest/gtest.h>

TEST(Grilles, MisesConstruites)
{
    EXPECT_EQ(ConstruireGrille({3, 12, 25, 33, 41}, {7}, false).Mise, 2.2);
    EXPECT_EQ(ConstruireGrille({3, 12, 25, 33, 41}, {7}, true).Mise, 3.0);
    // 9 numbers give 126 combinations of five: 126 × 2.20 = 277.2, or 126 × 3.00 = 378 with the
    // option.
    EXPECT_DOUBLE_EQ(MiseGrille(9, 1, false), 277.2);
    EXPECT_DOUBLE_EQ(MiseGrille(9, 1, true), 378.0);
    EXPECT_DOUBLE_EQ(MiseGrille(7, 2, true), 109.2);
    // Une forme incomplète garde le prix 1.0 qui la marque.
    EXPECT_EQ(MiseGrille(3, 0, false), 1.0);
    const TGrille g = ConstruireGrille({2, 9, 14, 20, 31, 40, 47}, {3, 8}, true);
    EXPECT_EQ(g.NbNumeros(), 7);
    EXPECT_EQ(g.NbChances(), 2);
    EXPECT_EQ(g.Numeros.front(), 2);
}

TEST(Grilles, SecondTirageReconnuParLaMise)
{
    EXPECT_FALSE(JoueSecondTirage(ConstruireGrille({1, 2, 3, 4, 5}, {1}, false)));
    EXPECT_TRUE(JoueSecondTirage(ConstruireGrille({1, 2, 3, 4, 5}, {1}, true)));
    EXPECT_TRUE(JoueSecondTirage(ConstruireGrille({1, 2, 3, 4, 5, 6, 7, 8, 9}, {1}, true)));
    // Grille copiée d'une liste : dix numéros sans chance, au prix (nul) de sa forme.
    EXPECT_FALSE(JoueSecondTirage(TGrille{0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}}));
}

TEST(Grilles, RechercheEtComparaison)
{
    const TGrille simple = ConstruireGrille({1, 2, 3, 4, 5}, {1}, false);
    const TGrille avecOption = ConstruireGrille({1, 2, 3, 4, 5}, {1}, true);
    const TGrille autre = ConstruireGrille({1, 2, 3, 4, 6}, {1}, false);
    EXPECT_TRUE(MemesNumeros(simple, avecOption));
    EXPECT_FALSE(simple == avecOption);
    EXPECT_EQ(ChercherGrille({}, simple), -1);
    // Lookup ignores the stake: the grid with the option already matches at index 1. Numbers in
    // another order do not match, and an empty or non-matching list gives -1.
    EXPECT_EQ(ChercherGrille({autre, avecOption, simple}, simple), 1);
    EXPECT_EQ(ChercherGrille({autre}, simple), -1);
    // Mêmes numéros en un autre ordre : grilles différentes.
    EXPECT_EQ(ChercherGrille({TGrille{2.2, {5, 4, 3, 2, 1}, {1}}}, simple), -1);
    EXPECT_NE(ListeGrilles({simple}), ListeGrilles({avecOption}));
}

TEST(Grilles, RemplacementDesListes)
{
    EtatGrilles etat;
    etat.GrillesChoix = {ConstruireGrille({1, 2, 3, 4, 5}, {1}, false)};
    ContenuRecu recu{{ConstruireGrille({6, 7, 8, 9, 10}, {2}, true)}, {TJoker{{0, 1, 2, 3, 4, 5, 6}, 3}}};
    // Loading a receipt replaces the receipt list, the working list and the JOKER+ numbers but
    // leaves the chosen list alone. Replacing the chosen list afterwards also empties the working
    // list, while the receipt list stays.
    RemplacerParRecu(etat, recu);
    EXPECT_EQ(etat.GrillesRecu, recu.Grilles);
    EXPECT_EQ(etat.Grilles, recu.Grilles);
    EXPECT_EQ(etat.Jokers, recu.Jokers);
    EXPECT_EQ(etat.GrillesChoix.size(), 1U);

    RemplacerGrillesChoix(etat, {});
    EXPECT_TRUE(etat.GrillesChoix.empty());
    EXPECT_TRUE(etat.Grilles.empty());
    EXPECT_EQ(etat.GrillesRecu, recu.Grilles);
}

TEST(Grilles, AjoutAuxGrillesAuChoixJusquACapacite)
{
    EtatGrilles etat;
    // Filled to one below CapaciteGrilles, one more add succeeds and is mirrored into Grilles. The
    // next add returns false and changes nothing.
    etat.GrillesChoix.assign(CapaciteGrilles - 1, ConstruireGrille({1, 2, 3, 4, 5}, {1}, false));
    const TGrille nc{TarifsGrilles(5, 2), {3, 12, 25, 31, 44}, {2, 7}};
    EXPECT_TRUE(AjouterGrilleChoix(etat, nc));
    EXPECT_EQ(etat.GrillesChoix.size(), std::size_t(CapaciteGrilles));
    EXPECT_EQ(etat.GrillesChoix.back(), nc);
    EXPECT_EQ(etat.Grilles, etat.GrillesChoix);
    EXPECT_FALSE(AjouterGrilleChoix(etat, nc));
    EXPECT_EQ(etat.GrillesChoix.size(), std::size_t(CapaciteGrilles));
}

TEST(Grilles, MisesJoker)
{
    // Options 3 and 4 add the plus-or-minus-one play, and their paid stake is double the unit
    // stake.
    const int unitaires[] = {1, 2, 1, 2};
    const int payees[] = {1, 2, 2, 4};
    for (int option = 1; option <= 4; ++option) {
        const TJoker j{{}, option};
        EXPECT_EQ(j.MiseUnitaire(), unitaires[option - 1]);
        EXPECT_EQ(j.MisePayee(), payees[option - 1]);
        EXPECT_EQ(j.PlusOuMoins1(), option >= 3);
    }
}
