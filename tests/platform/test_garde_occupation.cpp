#include "commun/TraitementRetenu.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "platform/GardeOccupation.h"
#include "platform/Messagerie.h"
#include "platform/traitements/ControleurTraitements.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{

class GardeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
        CoutureDialogues::Instance().EffacerJournaux();
    }
    const QList<MessageAffiche> &Messages() { return CoutureDialogues::Instance().MessagesAffiches(); }

    ControleurTraitements traitements_;
    DialogueTache dialogue_;
    Messagerie messagerie_{dialogue_};
    GardeOccupation garde_{traitements_, messagerie_};
    const QObject travail_; // un travail par étapes
};

} // namespace

// Libre seulement sans traitement de fond et hors d'un travail par étapes ; chaque refus
// montre le message, sans rien d'autre.
TEST_F(GardeEssai, RefusSelonLesTraitementsEtLeDrapeau)
{
    struct Cas {
        int traitements;
        bool libre;
        bool occupe;
    };
    for (const Cas &c : {Cas{0, true, false}, Cas{1, true, true}, Cas{2, true, true}, Cas{0, false, true},
                         Cas{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.traitements << " traitements, libre " << c.libre);
        CoutureDialogues::Instance().EffacerJournaux();
        std::vector<std::unique_ptr<TraitementRetenu>> enCours;
        for (int i = 0; i < c.traitements; ++i)
            enCours.push_back(std::make_unique<TraitementRetenu>(traitements_));
        garde_.FixerTraitementLibre(&travail_, c.libre);
        EXPECT_EQ(garde_.Occupe(), c.occupe);
        EXPECT_EQ(garde_.TraitementPossible(), !c.occupe);
        if (c.occupe) {
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_EQ(Messages()[0].fonction, "MessageInfo");
            EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
            EXPECT_EQ(Messages()[0].titre, "Message");
            EXPECT_TRUE(Messages()[0].contenu.isEmpty());
        } else {
            EXPECT_TRUE(Messages().isEmpty());
        }
        enCours.clear();
        garde_.FixerTraitementLibre(&travail_, true);
        EXPECT_FALSE(garde_.Occupe());
    }
}

// Chaque travail par étapes tient la garde sous son nom : celui qui finit ne rend que sa part, le même
// recommencé ne la tient qu'une fois, et le traitement redevient libre à la fin du dernier.
TEST_F(GardeEssai, ChaqueTravailParEtapesNeRendQueSaPart)
{
    const QObject remplissage, construction;
    garde_.FixerTraitementLibre(&remplissage, false);
    garde_.FixerTraitementLibre(&construction, false);
    garde_.FixerTraitementLibre(&remplissage, false);
    garde_.FixerTraitementLibre(&remplissage, true);
    EXPECT_FALSE(garde_.TraitementLibre());
    EXPECT_TRUE(garde_.Occupe());
    garde_.FixerTraitementLibre(&construction, true);
    EXPECT_TRUE(garde_.TraitementLibre());
    EXPECT_FALSE(garde_.Occupe());
}

// La fin d'un traitement est livrée quand il ne compte déjà plus : elle peut lancer la suite
// (la fin d'une recherche enchaîne l'adaptation de la liste) ; un traitement en échec libère
// la garde de même. Un autre traitement qui tourne la garde occupée.
TEST_F(GardeEssai, LaFinLivreeNeCompteDejaPlus)
{
    const std::vector<ControleurTraitements::Corps> corps = {
        [](ContexteTraitement &) {}, [](ContexteTraitement &) { throw std::runtime_error("panne"); }};
    for (const bool autreEnCours : {false, true}) {
        SCOPED_TRACE(autreEnCours ? "un autre en cours" : "seul");
        std::unique_ptr<TraitementRetenu> autre;
        if (autreEnCours)
            autre = std::make_unique<TraitementRetenu>(traitements_);
        for (const auto &c : corps) {
            std::optional<bool> occupeALaFin;
            traitements_.Lancer(c, [&](const FinTraitement &) { occupeALaFin = garde_.Occupe(); });
            EXPECT_TRUE(garde_.Occupe());
            ASSERT_TRUE(AttendreQue([&] { return occupeALaFin.has_value(); }));
            EXPECT_EQ(*occupeALaFin, autreEnCours);
        }
    }
    EXPECT_FALSE(garde_.Occupe());
}
