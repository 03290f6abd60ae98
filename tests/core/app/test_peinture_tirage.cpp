/*
 * Tests PeintureTirage, which turns a draw of the base into a PlanPeinture: aspects keyed by
 * control, and six balls with text, colour, control and pressed state. The first paint lists every
 * drawn control. A paint right after another lists only the controls that changed: Neutre for
 * those that left, NumeroTire for those that came. Effacer returns the aspects that clear the
 * display and sets AucunTirageAffiche, after which the next paint is complete again.
 */
#include "core/app/PeintureTirage.h"
#include <gtest/gtest.h>

#include <map>

namespace
{
const BaseTirages Base = BaseCompilee();
// Sixty zeros: no button ticked.
const std::array<int, 60> AucunCoche{};

// Flattens the plan's aspects into a map by control; if a control appeared twice, the last aspect
// would win.
std::map<int, AspectBouton> Aspects(const PlanPeinture &plan)
{
    std::map<int, AspectBouton> aspects;
    for (const auto &c : plan.aspects)
        aspects[c.controle] = c.aspect;
    return aspects;
}
} // namespace

TEST(PeintureTirage, PeintureCompleteDuPremierTirage)
{
    PeintureTirage peinture;
    // Draw 0 gives five NumeroTire aspects and its chance on control 49, whose ball shows "1".
    const auto plan = peinture.Peindre(Base, 0, false, AucunCoche);
    const std::map<int, AspectBouton> attendu = {
        {6, AspectBouton::NumeroTire},  {19, AspectBouton::NumeroTire}, {22, AspectBouton::NumeroTire},
        {30, AspectBouton::NumeroTire}, {39, AspectBouton::NumeroTire}, {49, AspectBouton::ChanceTiree}};
    EXPECT_EQ(Aspects(plan), attendu);
    ASSERT_EQ(plan.boules.size(), 6u);
    EXPECT_EQ(plan.boules[5].texte, "1");
    EXPECT_EQ(plan.boules[5].controle, 49);
    EXPECT_FALSE(peinture.AucunTirageAffiche);
}

TEST(PeintureTirage, ParDifferenceDuTirage5Au6)
{
    for (const bool communs : {false, true}) {
        PeintureTirage peinture;
        // Painting draw 4 first makes draw 5 a difference. The number 17, shared by both draws, is
        // absent from the aspects and is coloured Fuchsia only when commons are shown.
        peinture.Peindre(Base, 4, communs, AucunCoche);
        const auto plan = peinture.Peindre(Base, 5, communs, AucunCoche);
        const std::map<int, AspectBouton> attendu = {{15, AspectBouton::Neutre},
                                                     {19, AspectBouton::Neutre},
                                                     {33, AspectBouton::Neutre},
                                                     {47, AspectBouton::Neutre},
                                                     {ControleChance(7), AspectBouton::Neutre},
                                                     {10, AspectBouton::NumeroTire},
                                                     {23, AspectBouton::NumeroTire},
                                                     {29, AspectBouton::NumeroTire},
                                                     {36, AspectBouton::NumeroTire}};
        EXPECT_EQ(Aspects(plan), attendu);
        ASSERT_EQ(plan.boules.size(), 6u);
        for (int i = 0; i < 5; ++i) {
            const bool dix_sept = plan.boules[i].texte == "17";
            EXPECT_EQ(plan.boules[i].couleur, communs && dix_sept ? Couleurs::Fuchsia : Couleurs::Jaune);
        }
        // Draw 5 has no chance: its sixth ball is empty with control −1, and the old chance
        // control goes back to Neutre.
        EXPECT_EQ(plan.boules[5].texte, "");
        EXPECT_EQ(plan.boules[5].controle, -1);
    }
}

TEST(PeintureTirage, CommunsEtCoches)
{
    // Tirage 8 (indice 8 : 7 17 39 40 44, chance 3) après le second tirage du 10/10 :
    // la chance n'est jamais commune avec un second tirage (il n'en a pas).
    std::array<int, 60> coches{};
    PeintureTirage peinture;
    const TTirage &t = Base.Tirages[8], &p = Base.Tirages[7];
    // Setting this entry is expected to press the ball of the first number.
    coches[ControleNumero(t.Numeros[0]) + 1] = 1;
    const auto plan = peinture.Peindre(Base, 8, true, coches);
    EXPECT_EQ(p.Chance, 0);
    // The previous draw has chance 0, so the chance ball stays Jaune.
    EXPECT_EQ(plan.boules[5].couleur, Couleurs::Jaune);
    EXPECT_TRUE(plan.boules[0].enfonce);
    bool communPrecedent = false;
    for (int numero : p.Numeros)
        communPrecedent |= numero == t.Numeros[0];
    // A pressed ball is Bordeaux when its number was also in the previous draw, Noir otherwise.
    EXPECT_EQ(plan.boules[0].couleur, communPrecedent ? Couleurs::Bordeaux : Couleurs::Noir);
}

TEST(PeintureTirage, EffacerPuisRepeindreEnEntier)
{
    PeintureTirage peinture;
    peinture.Peindre(Base, 0, false, AucunCoche);
    // The first Effacer clears draw 0's six aspects; a second one has nothing left to clear.
    EXPECT_EQ(peinture.Effacer().aspects.size(), 6u);
    EXPECT_TRUE(peinture.AucunTirageAffiche);
    EXPECT_TRUE(peinture.Effacer().aspects.empty());
    // After clearing, draw 1 is painted in full: five aspects, one per number and none for a
    // chance.
    EXPECT_EQ(peinture.Peindre(Base, 1, false, AucunCoche).aspects.size(), 5u);
}
