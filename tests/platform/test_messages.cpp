/*
 * Tests Messagerie over a single DialogueTache, in two modes. In Script mode, CoutureDialogues
 * records each shown message and hands out queued answers. In Reel mode, PiloterModal drives the
 * real modal dialog with keystrokes. Each test first builds a ModeDialoguesTemporaire with the
 * mode it needs. TableMessages pairs each Messagerie function with its expected buttons, icon,
 * default answer and whether it may be cancelled, and the Script and Reel loops both walk that
 * same table.
 */
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "platform/Messagerie.h"
#include "test_dialogue_pilote.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Marks the functions that return nothing. The answers in the table are 1, 2 and 100 to 102, so -1
// never collides with a real answer.
constexpr int SansResultat = -1;

using Appel = std::function<int(Messagerie &, const QString &, const QString &, const QString &)>;

// Wraps a void member function so it fits the same Appel signature as the questions; it calls
// through the member pointer and then returns SansResultat.
template <void (Messagerie::*Fonction)(const QString &, const QString &, const QString &)> Appel Message()
{
    return [](Messagerie &m, const QString &i, const QString &t, const QString &c) {
        (m.*Fonction)(i, t, c);
        return SansResultat;
    };
}

// Forwards the member function's int answer unchanged.
template <int (Messagerie::*Fonction)(const QString &, const QString &, const QString &)> Appel Question()
{
    return [](Messagerie &m, const QString &i, const QString &t, const QString &c) {
        return (m.*Fonction)(i, t, c);
    };
}

// parDefaut is 1 for OK-only messages, 100 for most questions and 101 for QuestionQuitter.
// annulable is false only for the two Oui/Non cases.
struct CasMessage {
    QString fonction;
    Appel appeler;
    QStringList boutons;
    IconeTache icone;
    int parDefaut;
    bool annulable;
};

const QStringList Ok{"OK"};
const QStringList OkAnnuler{"OK", "Annuler"};
const QStringList OuiNon{"Oui", "Non"};

const std::vector<CasMessage> &TableMessages()
{
    // A function-local static, built on first use and shared by the Script and Reel tests.
    static const std::vector<CasMessage> table{
        {"MessageInfo", Message<&Messagerie::MessageInfo>(), Ok, IconeTache::Information, 1, true},
        {"MessageErreur", Message<&Messagerie::MessageErreur>(), Ok, IconeTache::Erreur, 1, true},
        {"MessageAvertissement", Message<&Messagerie::MessageAvertissement>(), Ok, IconeTache::Avertissement,
         1, true},
        {"QuestionOkAnnuler", Question<&Messagerie::QuestionOkAnnuler>(), OkAnnuler, IconeTache::Question,
         100, true},
        {"QuestionOuiNon", Question<&Messagerie::QuestionOuiNon>(), OuiNon, IconeTache::Question, 100, false},
        {"QuestionOuiNonAnnuler",
         Question<&Messagerie::QuestionOuiNonAnnuler>(),
         {"Oui", "Non", "Annuler"},
         IconeTache::Question,
         100,
         true},
        {"QuestionQuitter",
         Question<&Messagerie::QuestionQuitter>(),
         {"Oui, Quitter l'application maintenant", "Non, je souhaite continuer à travailler"},
         IconeTache::Question,
         101,
         true},
        {"AvertissementOkAnnuler", Question<&Messagerie::AvertissementOkAnnuler>(), OkAnnuler,
         IconeTache::Avertissement, 100, true},
        {"AvertissementOuiNon", Question<&Messagerie::AvertissementOuiNon>(), OuiNon,
         IconeTache::Avertissement, 100, false},
    };
    return table;
}

// Keeps only the visible buttons, in findChildren order, so hidden ones do not affect the
// comparison with the table.
QStringList BoutonsVisibles(const QDialog &dialogue)
{
    QStringList textes;
    for (const QPushButton *bouton : dialogue.findChildren<QPushButton *>())
        if (bouton->isVisible())
            textes.append(bouton->text());
    return textes;
}

QString TexteVisible(const QDialog &dialogue, const char *nom)
{
    const auto *label = dialogue.findChild<QLabel *>(nom);
    // A missing label and a hidden one both give an empty string.
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

TEST(Messages, ChaqueFonctionNoteSesBoutonsSonIconeSonDefautEtSesTextes)
{
    ModeDialoguesTemporaire script(ModeDialogues::Script);
    DialogueTache dialogue;
    Messagerie messagerie(dialogue);
    for (const CasMessage &cas : TableMessages()) {
        SCOPED_TRACE(cas.fonction.toStdString());
        // The log is cleared for each case, so exactly one recorded message is expected.
        CoutureDialogues::Instance().EffacerJournaux();
        const int reponse = cas.appeler(messagerie, "L'instruction", "Le titre", "Le contenu");
        // Void functions return SansResultat and have no answer to check.
        if (reponse != SansResultat) {
            EXPECT_EQ(reponse, cas.parDefaut);
        }
        const QList<MessageAffiche> &messages = CoutureDialogues::Instance().MessagesAffiches();
        ASSERT_EQ(messages.size(), 1);
        const MessageAffiche &m = messages.first();
        EXPECT_EQ(m.fonction, cas.fonction);
        EXPECT_EQ(m.instruction, "L'instruction");
        EXPECT_EQ(m.titre, "Le titre");
        EXPECT_EQ(m.contenu, "Le contenu");
        EXPECT_EQ(m.boutons, cas.boutons);
        EXPECT_EQ(m.icone, cas.icone);
        EXPECT_EQ(m.reponseParDefaut, cas.parDefaut);
        EXPECT_EQ(m.annulationPermise, cas.annulable);
    }
}

TEST(Messages, LesReponsesPrevuesSontDonneesDansLOrdreSaufLesImpossibles)
{
    ModeDialoguesTemporaire script(ModeDialogues::Script);
    DialogueTache dialogue;
    Messagerie messagerie(dialogue);
    CoutureDialogues &couture = CoutureDialogues::Instance();
    // The queue is 102, 2, 2, 101. OuiNonAnnuler takes 102 and OkAnnuler takes 2. QuestionOuiNon
    // cannot answer 2, so it gives its default 100. MessageInfo leaves 101 for
    // AvertissementOuiNon, and afterwards the queue is empty.
    for (int reponse : {102, 2, 2, 101})
        couture.AjouterReponse(reponse);

    EXPECT_EQ(messagerie.QuestionOuiNonAnnuler("", "", ""), 102);
    EXPECT_EQ(messagerie.QuestionOkAnnuler("", "", ""), 2);
    // Une question qu'on ne peut pas fermer sans bouton ne répond jamais 2.
    EXPECT_EQ(messagerie.QuestionOuiNon("", "", ""), 100);
    // Un simple message ne prend pas la réponse prévue pour la question suivante.
    messagerie.MessageInfo("", "", "");
    EXPECT_EQ(messagerie.AvertissementOuiNon("", "", ""), 101);
    EXPECT_EQ(couture.ReponsesRestantes(), 0);
    // Plus rien de prévu : la réponse par défaut.
    EXPECT_EQ(messagerie.QuestionQuitter("", "", ""), 101);
}

TEST(Messages, EntreeEchapEtFermetureSurLeVraiDialogue)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DialogueTache dialogue;
    Messagerie messagerie(dialogue);
    const int annulation = DialogueTache::ReponseAnnulation;

    for (const CasMessage &cas : TableMessages()) {
        SCOPED_TRACE(cas.fonction.toStdString());
        // Runs the call modally with the given action. For questions, it checks that the returned
        // value matches the dialog's result, and it returns that result either way.
        const auto jouer = [&](const std::function<void(DialogueTache &)> &action) {
            const int reponse = PiloterModal<DialogueTache>(
                [&] { return cas.appeler(messagerie, "Instruction", "Titre", "Contenu"); }, action);
            if (reponse != SansResultat) {
                EXPECT_EQ(reponse, dialogue.result());
            }
            return dialogue.result();
        };
        // Entrée : le bouton par défaut, celui qui a le focus.
        EXPECT_EQ(jouer([&](DialogueTache &d) {
                      EXPECT_EQ(d.windowTitle(), "Titre");
                      EXPECT_EQ(BoutonsVisibles(d), cas.boutons);
                      // Return activates the default button, which is the one holding the focus.
                      Touche(d, Qt::Key_Return);
                  }),
                  cas.parDefaut);
        // Échap puis la case de fermeture : 2, ou refusés quand on ne peut pas annuler.
        for (const bool parEchap : {true, false}) {
            SCOPED_TRACE(parEchap ? "Échap" : "fermeture");
            EXPECT_EQ(jouer([&](DialogueTache &d) {
                          if (parEchap)
                              Touche(d, Qt::Key_Escape);
                          else
                              d.close();
                          // On a non-cancellable dialog, Escape or close leaves it open, so Return
                          // is needed to end it with the default answer.
                          if (!cas.annulable) {
                              EXPECT_TRUE(d.isVisible());
                              Touche(d, Qt::Key_Return);
                          }
                      }),
                      cas.annulable ? annulation : cas.parDefaut);
        }
    }
}

TEST(Messages, UnMessageApresUneQuestionNeMontreAucunBoutonDeLaQuestion)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DialogueTache dialogue;
    Messagerie messagerie(dialogue);
    // Escape closes the question first, so the same dialog is reused for the error message that
    // follows.
    PiloterModal<DialogueTache>([&] { return messagerie.QuestionOuiNonAnnuler("Question", "Q", "Détails"); },
                                [](DialogueTache &d) { Touche(d, Qt::Key_Escape); });
    PiloterModal<DialogueTache>(
        [&] {
            // Returns 0 so that this lambda, like the others, has an int result.
            messagerie.MessageErreur("Erreur", "E", "");
            return 0;
        },
        [](DialogueTache &d) {
            EXPECT_EQ(BoutonsVisibles(d), QStringList{"OK"});
            // Only one button exists at all, so the question's buttons were removed and not just
            // hidden.
            EXPECT_EQ(d.findChildren<QPushButton *>().size(), 1);
            EXPECT_EQ(TexteVisible(d, "Instruction"), "Erreur");
            EXPECT_EQ(TexteVisible(d, "Contenu"), "");
            Touche(d, Qt::Key_Return);
        });
    // Return on the lone OK button leaves ReponseOk as the result.
    EXPECT_EQ(dialogue.result(), DialogueTache::ReponseOk);
}
