// Formes de la liste N + C et règles de la sélection de l'onglet « Combinaisons N + C ».

#include "core/grids/FormesNC.h"
#include "core/grids/Grilles.h"
#include <gtest/gtest.h>

// The 32 shapes are ordered by number count, then by chance count. Five and six numbers take 1 to
// 10 chances (indices 0–19), seven take 1 to 8 (20–27), eight take 1 to 3 (28–30), and nine take
// one (31). Counts outside 5–9 give -1.
TEST(FormesNC, LesTrenteDeuxFormesJouables)
{
    const auto &formes = FormesNC();
    ASSERT_EQ(formes.size(), 32u);
    EXPECT_EQ(TexteFormeNC(formes.front()), "05 + 01C");
    EXPECT_EQ(TexteFormeNC(formes[9]), "05 + 10C");
    EXPECT_EQ(TexteFormeNC(formes[27]), "07 + 08C");
    EXPECT_EQ(TexteFormeNC(formes[30]), "08 + 03C");
    EXPECT_EQ(TexteFormeNC(formes.back()), "09 + 01C");
    const std::pair<int, int> premiers[] = {{5, 0}, {6, 10}, {7, 20}, {8, 28}, {9, 31}, {4, -1}, {10, -1}};
    for (const auto &[n, index] : premiers)
        EXPECT_EQ(PremierIndexFormeNC(n), index) << n;
    EXPECT_EQ(IndexFormeNC({5, 2}), 1);
    // 8 + 4 exceeds the three chances that eight numbers allow, so it has no index.
    EXPECT_EQ(IndexFormeNC({8, 4}), -1);
    EXPECT_EQ(IndexFormeNC({4, 1}), -1);
}

// The flag says whether the box just ticked is a chance. The refusal names that kind of box and
// the limit set by the other count: 9 numbers allow 1 chance, and 2 chances allow 8 numbers. Below
// five numbers, ten chances are still allowed, since the selection is not yet complete.
TEST(FormesNC, RefusDesCasesCochees)
{
    struct Cas {
        int numeros, chances;
        bool caseChance;
        const char *refus; // nullptr : permis
    };
    const Cas cas[] = {
        {10, 0, false, "Vous ne pouvez pas cocher plus de 9 numéros."},
        {10, 1, false, "Vous ne pouvez pas cocher plus de 9 numéros."},
        {9, 2, true, "Vous avez coché 9 numéros, vous ne pouvez pas cocher plus de 1 chances."},
        {9, 2, false, "Vous avez coché 2 chances, vous ne pouvez pas cocher plus de 8 numéros."},
        {7, 10, false, "Vous avez coché 10 chances, vous ne pouvez pas cocher plus de 6 numéros."},
        {7, 9, true, "Vous avez coché 7 numéros, vous ne pouvez pas cocher plus de 8 chances."},
        {5, 10, true, nullptr},
        {6, 10, false, nullptr},
        {3, 10, true, nullptr},
        {9, 1, true, nullptr},
        {8, 3, true, nullptr},
    };
    for (const Cas &c : cas) {
        const auto refus = RefusCocheNC(c.numeros, c.chances, c.caseChance);
        if (c.refus)
            EXPECT_EQ(refus.value_or("permis").toStdString(), c.refus) << c.numeros << " " << c.chances;
        else
            EXPECT_FALSE(refus.has_value()) << c.numeros << " " << c.chances;
    }
    // A selection is complete from five numbers and one chance; with fewer of either it is not.
    EXPECT_TRUE(SelectionNCComplete(5, 1));
    EXPECT_TRUE(SelectionNCComplete(9, 1));
    EXPECT_FALSE(SelectionNCComplete(4, 2));
    EXPECT_FALSE(SelectionNCComplete(5, 0));
}

TEST(FormesNC, GrilleConsulteeEnCombinaisonNC)
{
    // Une grille garde ses numéros dans l'ordre de la saisie : la combinaison les range.
    const auto combinaison = CombinaisonNCDeGrille({2.2, {40, 3, 17, 9, 25, 1}, {7, 2}});
    ASSERT_TRUE(combinaison.has_value());
    EXPECT_EQ(*combinaison, (CombinaisonNC{{1, 3, 9, 17, 25, 40}, {2, 7}}));
    struct Cas {
        int numeros, chances;
        bool jouable;
    };
    // Aux bords des formes jouables : trop peu de numéros ou de chances, trop de chances.
    const Cas cas[] = {{5, 1, true}, {4, 1, false}, {5, 0, false},  {9, 1, true},  {9, 2, false},
                       {7, 8, true}, {7, 9, false}, {10, 1, false}, {5, 10, true}, {0, 0, false}};
    for (const Cas &c : cas) {
        TGrille grille;
        // Values are pushed in descending order, so each playable case also relies on the
        // combination sorting them.
        for (int i = c.numeros; i >= 1; --i)
            grille.Numeros.push_back(i);
        for (int i = c.chances; i >= 1; --i)
            grille.Chances.push_back(i);
        EXPECT_EQ(CombinaisonNCDeGrille(grille).has_value(), c.jouable) << c.numeros << " + " << c.chances;
    }
}
