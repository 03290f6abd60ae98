// Commandes des listes : en-têtes des listes tampons, titre du menu, intervalle d'une liste,
// copie dans les grilles au choix.
#include "AidesListes.h"
#include "core/lists/CommandesListes.h"

#include <gtest/gtest.h>

// TitreListeTampon gives the bare title without a count and appends the count in parentheses with
// one. TexteIntervalleListe counts draws inclusively, so [7, 7] gives 1 and [1, 100] gives 100,
// and the word stays plural even for 1. TitreMenuListe uses the singular only for exactly 1, while
// 0 stays plural.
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
    // A list over draws 1..100 passes when the second argument is 100. With 40 it is refused, and
    // the message names those 40 draws.
    const auto refus = RefusIntervalleListe(ListeCombinaisons(Disposition(2, 0), 1, 100), 40);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->contains("40 tirages"));
}

TEST(CommandesListes, CopieDansLesGrillesAuChoixJusquaLaCapacite)
{
    ListeCombinaisons liste(Disposition(2, 0), 1, 100);
    // Seven fiches that differ only in their last word, b = 2 to 8. Rangée 4 therefore holds b =
    // 6, which gives the grid {1, 6} checked at the end.
    for (std::uint16_t b = 2; b <= 8; ++b)
        liste.Ajouter(std::vector<std::uint16_t>{1, 0, 0, 0, 0, 1, b});
    const std::vector<int> cinq = {0, 1, 2, 4, 6};
    struct Cas {
        int avant;
        qsizetype copiees;
        std::optional<QString> message;
    };
    // The copy stops at 9999 grids. With 9997 already there, only 2 of the 5 chosen rangées fit;
    // with 9998, 1 fits; with 9999, none fits, and each of these cases reports a message. Starting
    // from none, all 5 are copied with no message.
    for (const Cas &c : {Cas{9997, 2, "2 combinaisons copiées..."}, Cas{9998, 1, "1 combinaison copiée..."},
                         Cas{9999, 0, "0 combinaisons copiées..."}, Cas{0, 5, std::nullopt}}) {
        EtatGrilles grilles;
        grilles.GrillesChoix.assign(std::size_t(c.avant), TGrille{2.2, {1, 2, 3, 4, 5}, {1}});
        const BilanCopieGrilles bilan = CopierVersGrilles(liste, cinq, 2.2, grilles);
        EXPECT_EQ(bilan.Copiees, c.copiees) << c.avant;
        EXPECT_EQ(bilan.Message, c.message) << c.avant;
        // After every copy, the visible grids mirror the grids of choice.
        EXPECT_EQ(grilles.Grilles, grilles.GrillesChoix);
    }
    // Une seule rangée sur 9998 grilles : pas de message ; la grille d'une paire.
    EtatGrilles grilles;
    grilles.GrillesChoix.resize(9998);
    // 9998 grids plus 1 reaches the capacity exactly, so nothing is cut and no message is given.
    EXPECT_FALSE(CopierVersGrilles(liste, std::vector<int>{4}, 2.2, grilles).Message);
    EXPECT_EQ(grilles.GrillesChoix.back(), (TGrille{2.2, {1, 6}, {}}));
}
