// Options du tri de la liste en mémoire : rang de départ et disposition.
#include "core/lists/OptionsTri.h"

#include <gtest/gtest.h>

TEST(OptionsTri, RangBorne)
{
    EXPECT_EQ(BornerRangTri("9", 2, 0, 5), 5);
    EXPECT_EQ(BornerRangTri("3", 2, 0, 5), 3);
    EXPECT_EQ(BornerRangTri("0", 2, 2, 5), 2);
    // Un texte qui n'est pas un nombre garde le rang d'avant.
    EXPECT_EQ(BornerRangTri("", 4, 0, 5), 4);
    EXPECT_EQ(BornerRangTri("x", 4, 0, 5), 4);
}

TEST(OptionsTri, DispositionParModeEtTaille)
{
    // Mode 0 : pas de rangs, le rang le plus haut seul.
    EXPECT_EQ(DispositionOptionsTri(0, 7, 2), (DispositionTri{false, 5, 5, 5}));
    // Mode 1 : du premier rang gagnant au plus haut ; deux numéros n'ont qu'un rang.
    EXPECT_EQ(DispositionOptionsTri(1, 4, 2), (DispositionTri{true, 2, 4, 4}));
    EXPECT_EQ(DispositionOptionsTri(1, 2, 2), (DispositionTri{false, 2, 2, 2}));
    // Mode 2 : de 0 au plus haut, cinq au plus.
    EXPECT_EQ(DispositionOptionsTri(2, 2, 2), (DispositionTri{true, 0, 2, 2}));
    EXPECT_EQ(DispositionOptionsTri(2, 8, 2), (DispositionTri{true, 0, 5, 5}));
}
