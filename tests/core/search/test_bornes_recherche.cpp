#include "core/search/BornesRecherche.h"
#include <gtest/gtest.h>

#include <QList>

TEST(BornesRecherche, LectureDuFichier)
{
    BornesRecherche bornes;
    LireBornes("100 0 12\n100 0 3\n90 0 1\n100 0 1\n77 0 1\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n", 100, bornes);
    EXPECT_EQ(bornes.TiragesBornes[0], 100);
    EXPECT_EQ(bornes.Bornes[0].Sup, 12);
    EXPECT_EQ(bornes.TiragesBornes[2], 90);  // tailles 2 à 5 : le compte du fichier
    EXPECT_EQ(bornes.TiragesBornes[4], 100); // taille 6 : toujours le nombre de tirages
    EXPECT_EQ(bornes.TiragesBornes[8], 100);
    EXPECT_EQ(TexteBornes(bornes).split('\n').first(), "100 0 12");
}

TEST(BornesRecherche, FichierCourtOuIllisible)
{
    BornesRecherche bornes;
    bornes.Bornes[1] = {5, 6};
    LireBornes("50 1 2\n50 x 9", 100, bornes);
    EXPECT_EQ(bornes.TiragesBornes[0], 50);
    EXPECT_EQ(bornes.Bornes[0].Sup, 2);
    EXPECT_EQ(bornes.TiragesBornes[1], 50);
    EXPECT_EQ(bornes.Bornes[1].Inf, 5); // illisible : valeur gardée, lecture arrêtée
    EXPECT_EQ(bornes.Bornes[1].Sup, 6);
    EXPECT_EQ(bornes.TiragesBornes[2], TiragesBornesAucun);
    BornesRecherche vide;
    LireBornes("", 100, vide);
    EXPECT_EQ(vide.TiragesBornes[0], TiragesBornesAucun);
}
