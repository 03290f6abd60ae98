// Le mode de l'onglet « Combinaisons N » : chaque transition depuis chaque mode, et les places
// de la liste des modes.

#include "core/lists/ModeCombinaisons.h"
#include <gtest/gtest.h>

namespace
{
using Etat = ModeCombinaisons::Etat;
using Transition = bool (ModeCombinaisons::*)();
} // namespace

TEST(ModeCombinaisons, TableDesTransitions)
{
    const struct {
        Transition transition;
        Etat vers;
    } transitions[] = {{&ModeCombinaisons::PasserAuxPlusOuMoinsSorties, Etat::PlusOuMoinsSorties},
                       {&ModeCombinaisons::PasserAuxBornes, Etat::SelonBornes},
                       {&ModeCombinaisons::PasserALaManipulation, Etat::Manipulation}};
    EXPECT_TRUE(ModeCombinaisons().Est(Etat::PlusOuMoinsSorties));
    for (const Etat depuis : {Etat::PlusOuMoinsSorties, Etat::SelonBornes, Etat::Manipulation})
        for (const auto &t : transitions) {
            ModeCombinaisons mode;
            ASSERT_EQ(depuis == Etat::PlusOuMoinsSorties || mode.Choisir(depuis), true);
            // Vers le mode où l'on est déjà : refusée, rien ne change.
            EXPECT_EQ((mode.*t.transition)(), t.vers != depuis) << int(depuis) << " -> " << int(t.vers);
            EXPECT_EQ(mode.Valeur(), t.vers);
        }
}

TEST(ModeCombinaisons, PlacesDeLaListeDesModes)
{
    for (const Etat etat : {Etat::PlusOuMoinsSorties, Etat::SelonBornes, Etat::Manipulation}) {
        ModeCombinaisons mode;
        (void)mode.Choisir(etat);
        EXPECT_EQ(ModeCombinaisons::DeIndice(mode.Indice()), etat);
    }
    EXPECT_EQ(ModeCombinaisons::DeIndice(-1), std::nullopt);
    EXPECT_EQ(ModeCombinaisons::DeIndice(3), std::nullopt);
}
