// Dialogue de l'intervalle du calcul et bouton qui l'ouvre.
#include "commun/FenetreEssai.h"

#include "core/stats/ChoixIntervalle.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/stats/Intervalle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{
using Intervalle = FenetreEssai;

// Pendant que le dialogue est montré en modal : action, puis fermeture par « Annuler » si
// l'action l'a laissé ouvert.
void PendantLeDialogue(TChoixIntervalle *dialogue, std::function<void()> action)
{
    QTimer::singleShot(0, dialogue, [dialogue, action] {
        action();
        if (dialogue->isVisible())
            dialogue->BitBtn2->click();
    });
}
} // namespace

TEST_F(Intervalle, NouvelIntervalleReconstruitLesTablesDeLIntervalle)
{
    // Sur toute la base, l'intervalle ne change qu'avec les bornes des neuf tailles calculées.
    BornesRecherche bornes = Donnees().Bornes();
    bornes.TiragesBornes.fill(100);
    Donnees().ChangerBornes(bornes);
    auto *dialogue = Controle<TChoixIntervalle>("ChoixIntervalle");
    PendantLeDialogue(dialogue, [this, dialogue] {
        EXPECT_EQ(dialogue->windowTitle(), "Choix d'un Intervalle de calcul ");
        EXPECT_EQ(dialogue->LabelTirages->text(),
                  "Statistiques sur 100 Tirage(s)\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023");
        // Le dernier d'abord : un « 2 » tapé sous le premier l'entraînerait.
        TaperSurTout(dialogue->RxSpinEditStats2, "20");
        TaperSurTout(dialogue->RxSpinEditStats, "11");
        EXPECT_TRUE(dialogue->LabelTirages->text().startsWith("Statistiques sur 10 Tirage(s)"));
        dialogue->BitBtn1->click();
    });
    Controle<QPushButton>("BitBtnWithColor4")->click();
    EXPECT_EQ(Donnees().Tables().TirageInf, 11);
    EXPECT_EQ(Donnees().Tables().TirageSup, 20);
    int sorties = 0;
    for (const int n : Donnees().Tables().NbSortiesIntervalle)
        sorties += n;
    EXPECT_EQ(sorties, 50);

    // Le dialogue rouvre sur l'intervalle en cours ; OK sans changement ne refait rien.
    PendantLeDialogue(dialogue, [dialogue] {
        EXPECT_EQ(dialogue->RxSpinEditStats->text(), "11");
        EXPECT_EQ(dialogue->RxSpinEditStats2->text(), "20");
        dialogue->BitBtn1->click();
        EXPECT_EQ(dialogue->result(), 2);
    });
    Controle<QPushButton>("BitBtnWithColor4")->click();
    EXPECT_EQ(Donnees().Tables().TirageInf, 11);
}

TEST_F(Intervalle, CouplageDesEditionsDuDialogue)
{
    auto *dialogue = Controle<TChoixIntervalle>("ChoixIntervalle");
    dialogue->Preparer(Donnees().Base(), 1, 100);
    TaperSurTout(dialogue->RxSpinEditStats2, "150");
    EXPECT_EQ(dialogue->RxSpinEditStats2->text(), "100");
    TaperSurTout(dialogue->RxSpinEditStats2, "40");
    TaperSurTout(dialogue->RxSpinEditStats, "60");
    EXPECT_EQ(dialogue->RxSpinEditStats2->text(), "60");
    EXPECT_EQ(dialogue->LabelTirages->text(),
              "Statistiques sur 1 Tirage(s)\ndu samedi 10 décembre 2022\nau samedi 10 décembre 2022");
    // Un texte collé qui n'est pas un nombre : refusé par l'édition, sans message.
    Couture().EffacerJournaux();
    QGuiApplication::clipboard()->setText("6a");
    dialogue->RxSpinEditStats->selectAll();
    dialogue->RxSpinEditStats->paste();
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
    EXPECT_EQ(dialogue->RxSpinEditStats->text(), "60");
}

TEST_F(Intervalle, IntervalleInverseRefuseALaFermeture)
{
    auto *dialogue = Controle<TChoixIntervalle>("ChoixIntervalle");
    PendantLeDialogue(dialogue, [this, dialogue] {
        // Un dernier tirage vidé se lit comme le minimum : l'intervalle est inversé.
        TaperSurTout(dialogue->RxSpinEditStats, "50");
        dialogue->RxSpinEditStats2->clear();
        dialogue->BitBtn1->click();
        EXPECT_TRUE(dialogue->isVisible());
        dialogue->close();
        EXPECT_TRUE(dialogue->isVisible());
        ASSERT_EQ(Couture().MessagesAffiches().size(), 2);
        EXPECT_EQ(Couture().MessagesAffiches()[0].instruction, MessageIntervalleInexact);
        EXPECT_EQ(Couture().MessagesAffiches()[0].titre, "Attention");
        dialogue->BitBtn2->click();
        EXPECT_FALSE(dialogue->isVisible());
    });
    Controle<QPushButton>("BitBtnWithColor4")->click();
    EXPECT_EQ(Donnees().Tables().TirageInf, 1);
    EXPECT_EQ(Donnees().Tables().TirageSup, 100);
}

TEST_F(Intervalle, IntervalleRefusePendantUnTraitement)
{
    TraitementRetenu recherche(fenetre_->Traitements());
    Controle<QPushButton>("BitBtnWithColor4")->click();
    recherche.Relacher();
    ASSERT_EQ(Couture().MessagesAffiches().size(), 1);
    EXPECT_EQ(Couture().MessagesAffiches()[0].instruction, "Attendez la fin du traitement en cours...");
    EXPECT_FALSE(Controle<TChoixIntervalle>("ChoixIntervalle")->isVisible());
}
