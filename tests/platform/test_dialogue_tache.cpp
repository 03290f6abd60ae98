/*
 * Tests for DialogueTache: Reset clearing every setting and its button widgets, the OK button
 * added when the dialogue is shown without buttons, and the minuterie signal that fires only while
 * the timer is enabled. The three tests that run Executer hold a ModeDialoguesTemporaire set to
 * Reel for their whole scope. Each of them also arranges a way to close the dialogue, through
 * PiloterModal, the callback itself or a single-shot timer, so Executer always returns.
 */
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "test_dialogue_pilote.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(DialogueTache, ResetEffaceToutEtRenumeroteLesBoutons)
{
    DialogueTache dialogue;
    dialogue.DefinirIcone(IconeTache::Erreur);
    dialogue.DefinirTitre("Titre");
    dialogue.DefinirInstruction("Instruction");
    dialogue.DefinirContenu("Contenu");
    dialogue.PermettreAnnulation();
    dialogue.ActiverMinuterie();
    dialogue.AjouterBouton("Un");
    dialogue.AjouterBouton("Deux");
    // Button responses are numbered from 100 in the order the buttons were added, so 101 is
    // "Deux".
    dialogue.DefinirBoutonParDefaut(101);
    EXPECT_EQ(dialogue.ReponseParDefaut(), 101);

    dialogue.Reset();
    EXPECT_EQ(dialogue.Icone(), IconeTache::Aucune);
    EXPECT_EQ(dialogue.Titre(), "");
    EXPECT_EQ(dialogue.Instruction(), "");
    EXPECT_EQ(dialogue.Contenu(), "");
    EXPECT_FALSE(dialogue.AnnulationPermise());
    EXPECT_FALSE(dialogue.MinuterieActive());
    EXPECT_TRUE(dialogue.TextesBoutons().isEmpty());
    // Reset removes the QPushButton children as well as their texts, so no button from before it
    // stays in the dialogue.
    EXPECT_TRUE(dialogue.findChildren<QPushButton *>().isEmpty());

    // Les réponses repartent de 100 et le défaut redevient le premier bouton.
    dialogue.AjouterBouton("Seul");
    EXPECT_TRUE(dialogue.ReponsePossible(100));
    EXPECT_FALSE(dialogue.ReponsePossible(101));
    // Cancellation is not a possible response because Reset also undid PermettreAnnulation.
    EXPECT_FALSE(dialogue.ReponsePossible(DialogueTache::ReponseAnnulation));
    EXPECT_EQ(dialogue.ReponseParDefaut(), 100);
}

TEST(DialogueTache, SansBoutonLeBoutonCommunOkEstAjouteALAffichage)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DialogueTache dialogue;
    dialogue.DefinirInstruction("Rien d'autre");
    // Return goes to the focused widget, here the OK button added when the dialogue was shown, so
    // Executer returns ReponseOk. TextesBoutons afterwards shows that the added button remains in
    // the dialogue.
    const int reponse = PiloterModal<DialogueTache>([&] { return dialogue.Executer("Essai"); },
                                                    [](DialogueTache &d) { Touche(d, Qt::Key_Return); });
    EXPECT_EQ(reponse, DialogueTache::ReponseOk);
    EXPECT_EQ(dialogue.TextesBoutons(), QStringList{"OK"});
}

TEST(DialogueTache, LaMinuterieAppelleSonRappelQuiChangeLeContenu)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DialogueTache dialogue;
    dialogue.AjouterBouton("Stopper le calcul en cours");
    dialogue.ActiverMinuterie();
    int appels = 0;
    QObject::connect(&dialogue, &DialogueTache::minuterie, [&](DialogueTache *emetteur) {
        ++appels;
        // The text is built from the call count, so the third call writes 3 × 1000 = 3000, the
        // value checked after Executer returns.
        emetteur->DefinirContenu(QStringLiteral("Nombre de combinaisons :  %1").arg(appels * 1000));
        // Closing from inside the third callback ends the modal loop, so no fourth call can follow
        // and appels stays at 3.
        if (appels == 3)
            emetteur->done(DialogueTache::PremiereReponse);
    });
    // Garde-fou : si la minuterie ne se déclenche pas, le dialogue est fermé.
    QTimer::singleShot(10000, &dialogue, [&] { dialogue.done(-1); });

    // Executer returns the code given to done, here PremiereReponse from the callback.
    EXPECT_EQ(dialogue.Executer("Résumé"), DialogueTache::PremiereReponse);
    EXPECT_EQ(appels, 3);
    EXPECT_EQ(dialogue.Contenu(), "Nombre de combinaisons :  3000");
}

TEST(DialogueTache, SansOptionLaMinuterieNAppellePasSonRappel)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DialogueTache dialogue;
    dialogue.ActiverMinuterie();
    // Reset turns the timer back off, so the minuterie signal must not fire even though
    // ActiverMinuterie was called.
    dialogue.Reset();
    dialogue.AjouterBouton("Fermer");
    int appels = 0;
    QObject::connect(&dialogue, &DialogueTache::minuterie, [&] { ++appels; });
    // Le dialogue reste ouvert le temps de plusieurs périodes de la minuterie.
    QTimer::singleShot(3 * DialogueTache::IntervalleMinuterieMs, &dialogue, [&] { dialogue.done(100); });
    // The dialogue closes after three timer periods with 100, the response of its only button.
    EXPECT_EQ(dialogue.Executer("Essai"), 100);
    EXPECT_EQ(appels, 0);
}
