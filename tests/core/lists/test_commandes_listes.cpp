// Commandes des listes : en-têtes des listes tampons, titre du menu, intervalle d'une liste,
// copie dans les grilles au choix ; couleurs des rangées et surlignage des statistiques.
#include "AidesListes.h"
#include "core/lists/CommandesListes.h"
#include "core/lists/CouleursListes.h"

#include <gtest/gtest.h>

TEST(CommandesListes, TextesDesListesTampons)
{
    EXPECT_EQ(TitreListeTampon(Tampon::I), "Liste Tampon I");
    EXPECT_EQ(TitreListeTampon(Tampon::I, 2), "Liste Tampon I (2 numéros)");
    EXPECT_EQ(TitreListeTampon(Tampon::III, 10), "Liste Tampon III (10 numéros)");
    EXPECT_EQ(TexteIntervalleListe(1, 100), "100 Tirages : [1, 100]");
    EXPECT_EQ(TexteIntervalleListe(7, 7), "1 Tirages : [7, 7]");
    EXPECT_EQ(TitreMenuListe(0), "0 combinaisons sélectionnées");
    EXPECT_EQ(TitreMenuListe(1), "1 combinaison sélectionnée");
    EXPECT_EQ(TitreMenuListe(3), "3 combinaisons sélectionnées");
}

TEST(CommandesListes, IntervalleHorsDeLaBase)
{
    EXPECT_FALSE(RefusIntervalleListe(ListeCombinaisons(Disposition(2, 0), 1, 100), 100));
    const auto refus = RefusIntervalleListe(ListeCombinaisons(Disposition(2, 0), 1, 100), 40);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->contains("40 tirages"));
}

TEST(CommandesListes, CopieDansLesGrillesAuChoixJusquaLaCapacite)
{
    ListeCombinaisons liste(Disposition(2, 0), 1, 100);
    for (std::uint16_t b = 2; b <= 8; ++b)
        liste.Ajouter(std::vector<std::uint16_t>{1, 0, 0, 0, 0, 1, b});
    const std::vector<int> cinq = {0, 1, 2, 4, 6};
    struct Cas {
        int avant;
        qsizetype copiees;
        std::optional<QString> message;
    };
    for (const Cas &c : {Cas{9997, 2, "2 combinaisons copiées..."}, Cas{9998, 1, "1 combinaison copiée..."},
                         Cas{9999, 0, "0 combinaisons copiées..."}, Cas{0, 5, std::nullopt}}) {
        EtatGrilles grilles;
        grilles.GrillesChoix.assign(std::size_t(c.avant), TGrille{2.2, {1, 2, 3, 4, 5}, {1}});
        const BilanCopieGrilles bilan = CopierVersGrilles(liste, cinq, 2.2, grilles);
        EXPECT_EQ(bilan.Copiees, c.copiees) << c.avant;
        EXPECT_EQ(bilan.Message, c.message) << c.avant;
        EXPECT_EQ(grilles.Grilles, grilles.GrillesChoix);
    }
    // Une seule rangée sur 9998 grilles : pas de message ; la grille d'une paire.
    EtatGrilles grilles;
    grilles.GrillesChoix.resize(9998);
    EXPECT_FALSE(CopierVersGrilles(liste, std::vector<int>{4}, 2.2, grilles).Message);
    EXPECT_EQ(grilles.GrillesChoix.back(), (TGrille{2.2, {1, 6}, {}}));
}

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
    simple.ModeOnglet = 1;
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
    aucun.ModeOnglet = 0;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
    aucun = simple;
    aucun.Tri.TypeTriMemoire = AucunTri;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
    aucun = simple;
    aucun.CombinaisonEnMemoire = false;
    EXPECT_EQ(SurlignageStats(aucun, 4, 6, "5"), Surlignage::Aucun);
}
