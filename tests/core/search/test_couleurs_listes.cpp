// Couleurs des rangées de la liste « Combinaisons N » selon les bornes, et surlignage des
// statistiques d'une combinaison que le dernier tri a comparées.
#include "core/search/CouleursListes.h"

#include <gtest/gtest.h>

TEST(CouleursListes, CouleurDesRangees)
{
    BornesRecherche bornes;
    bornes.Bornes[0] = {3, 42};
    bornes.Bornes[1] = {0, 5};
    EXPECT_EQ(CouleurLigneListe("03 17  (42)", bornes), CouleurLigne::Bleu);
    EXPECT_EQ(CouleurLigneListe("03 17  (03)", bornes), CouleurLigne::Vert);
    EXPECT_EQ(CouleurLigneListe("03 17  (07)", bornes), CouleurLigne::Noir);
    EXPECT_EQ(CouleurLigneListe("03 17  (07) N", bornes), CouleurLigne::Rouge);
    EXPECT_EQ(CouleurLigneListe("03 17 25  (05)", bornes), CouleurLigne::Bleu);
    EXPECT_EQ(CouleurLigneListe("03 17 25  (00)", bornes), CouleurLigne::Vert);
    // Bornes égales : le bleu l'emporte.
    bornes.Bornes[0] = {42, 42};
    EXPECT_EQ(CouleurLigneListe("03 17  (42)", bornes), CouleurLigne::Bleu);
    // Pas de "(" ou une taille hors de 2 à 10 : bleu.
    EXPECT_EQ(CouleurLigneListe("03 17", bornes), CouleurLigne::Bleu);
    EXPECT_EQ(CouleurLigneListe("03  (42)", bornes), CouleurLigne::Bleu);
}

TEST(CouleursListes, SurlignageDesCellulesComparees)
{
    EtatSurlignage simple;
    simple.Mode = ModeCombinaisons::Etat::SelonBornes;
    simple.Tri = {0, AucunTri, 2};
    simple.CritereTri = 1; // Ecart : colonne 4
    simple.CombinaisonEnMemoire = true;
    simple.K = 7;
    simple.PremierRangGain = 2;
    // Tri simple de combinaisons de 7 numéros : la seule cellule « Ecart » de la rangée 5.
    for (int s = 0; s <= 5; ++s)
        EXPECT_EQ(SurlignageStats(simple, 4, s + 1, QString::number(s)),
                  s == 5 ? Surlignage::RangDepart : Surlignage::Aucun);
    EXPECT_EQ(SurlignageStats(simple, 1, 6, "5"), Surlignage::Aucun);

    // Tri approfondi depuis le rang 3, mode 2 : rangs 0 à 3, le 3 plus fort.
    EtatSurlignage profond = simple;
    profond.Tri = {1, 3, 2};
    for (int s = 0; s <= 5; ++s)
        EXPECT_EQ(SurlignageStats(profond, 4, s + 1, QString::number(s)), s == 3  ? Surlignage::RangDepart
                                                                          : s < 3 ? Surlignage::RangInferieur
                                                                                  : Surlignage::Aucun);
    EXPECT_EQ(SurlignageStats(profond, 4, 1, "x"), Surlignage::Aucun);
    // Mode 1 : du premier rang gagnant ; 8 à 10 numéros : le rang 0 et de 5 au rang de départ.
    profond.Tri = {1, 4, 1};
    EXPECT_EQ(SurlignageStats(profond, 4, 2, "1"), Surlignage::Aucun);
    EXPECT_EQ(SurlignageStats(profond, 4, 3, "2"), Surlignage::RangInferieur);
    profond.K = 9;
    profond.Tri = {1, 5, 1};
    EXPECT_EQ(SurlignageStats(profond, 4, 1, "0"), Surlignage::RangInferieur);
    EXPECT_EQ(SurlignageStats(profond, 4, 3, "2"), Surlignage::Aucun);
    EXPECT_EQ(SurlignageStats(profond, 4, 6, "5"), Surlignage::RangDepart);

    // Mode « Combinaisons les plus ou moins sorties », liste changée, autre combinaison : rien.
    EtatSurlignage aucun = simple;
    aucun.Mode = ModeCombinaisons::Etat::PlusOuMoinsSorties;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
    aucun = simple;
    aucun.Tri.TypeTriMemoire = AucunTri;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
    aucun = simple;
    aucun.CombinaisonEnMemoire = false;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
}
