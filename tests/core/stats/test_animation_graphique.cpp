// Animation du graphique des statistiques : plages successives, fin, arrêt, base réduite.
#include "core/stats/AnimationGraphique.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Tirages supérieurs montrés, du départ à la fin, et le tirage remis à la fin.
struct Deroulement {
    std::vector<int> superieurs;
    int remis;
};

Deroulement Derouler(AnimationGraphique &animation, int inferieur, int superieur, int maximum)
{
    Deroulement d{{animation.Demarrer(inferieur, superieur)}, 0};
    while (const auto suivant = animation.Pas(d.superieurs.back(), maximum))
        d.superieurs.push_back(*suivant);
    d.remis = animation.Terminer(maximum);
    return d;
}

} // namespace

TEST(AnimationGraphique, DeUnACentPuisFin)
{
    AnimationGraphique animation;
    const Deroulement d = Derouler(animation, 1, 100, 100);
    ASSERT_EQ(d.superieurs.size(), 100u); // le départ puis 99 tics ; le 100e tic finit
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(d.superieurs[k], k + 1);
    EXPECT_EQ(d.remis, 100);
    EXPECT_FALSE(animation.EnCours());
    EXPECT_EQ(animation.TirageFinAnimation(), 0);
}

TEST(AnimationGraphique, BornesEgalesFinissentAuPremierTic)
{
    AnimationGraphique animation;
    const Deroulement d = Derouler(animation, 37, 37, 100);
    EXPECT_EQ(d.superieurs, (std::vector<int>{37}));
    EXPECT_EQ(d.remis, 37);
}

TEST(AnimationGraphique, ArretEnCoursRemetLeTirageGarde)
{
    AnimationGraphique animation;
    EXPECT_EQ(animation.Demarrer(10, 80), 10);
    EXPECT_EQ(animation.TirageFinAnimation(), 79);
    EXPECT_EQ(animation.Pas(10, 100), 11);
    EXPECT_EQ(animation.Arreter(100), 80);
    EXPECT_FALSE(animation.EnCours());
    EXPECT_EQ(animation.Pas(11, 100), std::nullopt); // plus de tic après l'arrêt
}

TEST(AnimationGraphique, UneBaseReduiteEnCoursFinitAuMaximumDeLEdition)
{
    AnimationGraphique animation;
    animation.Demarrer(1, 100);
    // Le filtre ramène l'édition à 40 tirages : elle ne peut plus atteindre 100.
    EXPECT_EQ(animation.Pas(40, 40), std::nullopt);
    EXPECT_EQ(animation.Pas(55, 40), std::nullopt);
    EXPECT_EQ(animation.Terminer(40), 40);
    const Deroulement d = Derouler(animation, 5, 60, 20);
    EXPECT_EQ(d.superieurs.back(), 20);
    EXPECT_EQ(d.remis, 20);
}
