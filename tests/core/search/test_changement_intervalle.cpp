// Changement de l'intervalle du calcul : bornes du nouvel intervalle.
#include "core/search/ChangementIntervalle.h"

#include <gtest/gtest.h>

TEST(ChangementIntervalle, BornesRemises)
{
    struct Cas {
        bool series;
        int k;
        int tirages;
        BorneInfSup borne;
    };
    // Without series, sizes 2 and 3 reset to {0,2} and sizes 4 and 5 to {0,1}, all with
    // TiragesBornesAucun. From size 6 on, sizes take the count 40 and {0,0}. With series, sizes 2
    // to 5 also get {0,0}.
    const Cas cas[] = {
        {false, 2, TiragesBornesAucun, {0, 2}},
        {false, 3, TiragesBornesAucun, {0, 2}},
        {false, 4, TiragesBornesAucun, {0, 1}},
        {false, 5, TiragesBornesAucun, {0, 1}},
        {false, 6, 40, {0, 0}},
        {false, 10, 40, {0, 0}},
        {true, 2, TiragesBornesAucun, {0, 0}},
        {true, 5, TiragesBornesAucun, {0, 0}},
        {true, 7, 40, {0, 0}},
    };
    for (const Cas &c : cas) {
        BornesRecherche bornes;
        // Every slot starts at {3,9}, so any bound left unreset shows up.
        bornes.Bornes.fill({3, 9});
        RemettreBornesIntervalle(bornes, 40, c.series);
        // The arrays start at size 2, hence the index k-2.
        EXPECT_EQ(bornes.TiragesBornes[c.k - 2], c.tirages) << c.k << " " << c.series;
        EXPECT_EQ(bornes.Bornes[c.k - 2].Inf, c.borne.Inf);
        EXPECT_EQ(bornes.Bornes[c.k - 2].Sup, c.borne.Sup) << c.k << " " << c.series;
    }
}

TEST(ChangementIntervalle, SourceDesBornesEtSelection)
{
    // When the first two counts differ, the result is Remises whatever the flag. When they are
    // equal, the flag chooses between Fichier and RemisesSeries, and only RemisesSeries refuses
    // revalidation.
    EXPECT_EQ(SourceBornes(40, 100, false), SourceBornesIntervalle::Remises);
    EXPECT_EQ(SourceBornes(40, 100, true), SourceBornesIntervalle::Remises);
    EXPECT_EQ(SourceBornes(100, 100, false), SourceBornesIntervalle::Fichier);
    EXPECT_EQ(SourceBornes(100, 100, true), SourceBornesIntervalle::RemisesSeries);
    EXPECT_TRUE(RevaliderSelection(SourceBornesIntervalle::Remises));
    EXPECT_TRUE(RevaliderSelection(SourceBornesIntervalle::Fichier));
    EXPECT_FALSE(RevaliderSelection(SourceBornesIntervalle::RemisesSeries));
}
