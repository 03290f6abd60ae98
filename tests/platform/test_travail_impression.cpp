// Échecs d'un travail d'impression et choix de l'imprimante : chaque message nomme
// l'imprimante (ou le fichier PDF) et la cause.
#include "commun/ImprimantePdf.h"
#include "commun/ServiceImpressionFactice.h"
#include "platform/CoutureDialogues.h"
#include "platform/Messagerie.h"
#include "platform/impression/ChoixImprimante.h"
#include "platform/impression/QuickPrint.h"
#include "platform/impression/TravailImpression.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "test_dialogue_pilote.h"

namespace
{

// L'imprimante que le programme garde d'une impression à l'autre : une imprimante du service
// d'impression, sans fichier de sortie. Les tests tournent sans service d'impression joignable
// (commun/main_qt.cpp).
void ImprimanteDuService(QPrinter &imprimante, const QString &nom)
{
    imprimante.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, nom);
}

} // namespace

TEST(TravailImpression, EchecsNommentLaDestinationEtLaCause)
{
    QTemporaryDir dossier;
    struct Cas {
        const char *nom;
        bool versPdf;
        std::function<bool(TravailImpression &, QPrinter &)> action;
        const char *message;
    };
    const auto nouvellePage = [](TravailImpression &travail, QPrinter &) { return travail.NouvellePage(); };
    const auto terminer = [](TravailImpression &travail, QPrinter &) { return travail.Terminer(); };
    const Cas cas[] = {
        {"nouvelle page sans travail", true, nouvellePage,
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour le fichier « essai.pdf "
         "»."},
        {"fin sans travail", true, terminer,
         "Le travail d'impression n'a pas pu se terminer : aucun travail n'est en cours pour le fichier "
         "« essai.pdf »."},
        {"nouvelle page sans travail, sur une imprimante", false, nouvellePage,
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour l'imprimante « Bureau "
         "»."},
        {"nouvelle page après la fin du travail", true,
         [](TravailImpression &travail, QPrinter &) {
             EXPECT_TRUE(travail.Commencer() && travail.Terminer()) << travail.Message().toStdString();
             return travail.NouvellePage();
         },
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour le fichier « essai.pdf "
         "»."},
        {"fin d'un travail qui n'a pas pu commencer", true,
         [](TravailImpression &travail, QPrinter &imprimante) {
             imprimante.setOutputFileName(imprimante.outputFileName() + "/absent/essai.pdf");
             EXPECT_FALSE(travail.Commencer());
             return travail.Terminer();
         },
         "Le travail d'impression n'a pas pu se terminer : le fichier « essai.pdf » n'a pas pu être écrit en "
         "entier."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QPrinter imprimante(QPrinter::HighResolution);
        if (c.versPdf)
            SortiePdf(imprimante, dossier.filePath("essai.pdf"));
        else
            ImprimanteDuService(imprimante, "Bureau");
        TravailImpression travail(imprimante);
        EXPECT_FALSE(c.action(travail, imprimante));
        EXPECT_EQ(travail.Message().toStdString(), c.message);
    }
}

// L'imprimante voulue est injoignable (service d'impression arrêté, ou qui ne la connaît
// pas) : le message le dit, sans parler d'un travail qui n'est pas encore tenté, puis le
// dialogue s'ouvre quand même, et un fichier PDF choisi reçoit l'impression.
TEST(ChoixImprimante, ImprimanteInjoignableDiteAvantLeDialogueQuiSOuvreQuandMeme)
{
    ModeDialoguesTemporaire script(ModeDialogues::Script);
    QTemporaryDir dossier;
    DialogueTache dialogue;
    Messagerie messages(dialogue);
    CoutureDialogues &couture = CoutureDialogues::Instance();
    const struct Cas {
        bool service;
        const char *voulue;
        const char *message; // vide : aucun
    } cas[] = {
        {false, "Bureau",
         "Le service d'impression (CUPS) ne répond pas, l'imprimante « Bureau » est injoignable."},
        {true, "Cuisine", "L'imprimante « Cuisine » n'existe pas sur le service d'impression."},
        {true, "Bureau", ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.voulue);
        std::optional<ServiceImpressionFactice> service;
        if (c.service)
            service.emplace();
        couture.EffacerJournaux();
        couture.AjouterChoixImprimante(dossier.filePath("choix.pdf"));
        QPrinter imprimante(QPrinter::HighResolution);
        AttenteImprimantes attente(nullptr, [](const QString &) {});
        EXPECT_TRUE(ChoisirImprimante(nullptr, imprimante, {c.voulue, {}}, QStringLiteral("Essai"), messages,
                                      attente));
        EXPECT_EQ(couture.ReponsesRestantes(), 0); // le dialogue a pris le choix prévu
        if (*c.message) {
            ASSERT_EQ(couture.MessagesAffiches().size(), 1);
            EXPECT_EQ(couture.MessagesAffiches().first().instruction.toStdString(),
                      "L'imprimante choisie est injoignable : choisissez-en une autre, ou un fichier PDF.");
            EXPECT_EQ(couture.MessagesAffiches().first().contenu.toStdString(), c.message);
        } else {
            EXPECT_TRUE(couture.MessagesAffiches().isEmpty());
        }
        QFile::remove(dossier.filePath("choix.pdf"));
        TravailImpression travail(imprimante);
        EXPECT_TRUE(travail.Commencer() && travail.Terminer()) << travail.Message().toStdString();
        EXPECT_EQ(CompterPagesPdf(dossier.filePath("choix.pdf")), 1);
    }
}

// Une file qui refuse le travail à sa création : le travail n'a pas été accepté (et non « n'a
// pas pu se terminer »), par le travail seul comme par l'impression de lignes.
TEST(TravailImpression, FileQuiRefuseLeTravailLeDitNonAccepte)
{
    ServiceImpressionFactice service;
    ASSERT_TRUE(service.EnService());
    service.RefuserTravaux(true);
    QPrinter imprimante(QPrinter::HighResolution);
    ImprimanteDuService(imprimante, ServiceImpressionFactice::Imprimante);
    const std::string message =
        "Le travail d'impression n'a pas été accepté : l'imprimante « Bureau » refuse "
        "les travaux (sa file d'attente les rejette).";
    {
        TravailImpression travail(imprimante);
        ASSERT_TRUE(travail.Commencer()) << travail.Message().toStdString();
        EXPECT_FALSE(travail.Terminer());
        EXPECT_EQ(travail.Message().toStdString(), message);
    }
    SurfaceImprimante surface(imprimante);
    TQuickPrint impression(surface);
    impression.Lines = QStringList{"Une ligne"};
    try {
        impression.BeginJob();
        impression.PrintLines();
        impression.EndJob();
        ADD_FAILURE() << "impression terminée sans erreur";
    } catch (const ErreurImpression &erreur) {
        EXPECT_EQ(std::string(erreur.what()), message);
    }
    EXPECT_TRUE(service.Documents().empty());
}

// Le papier choisi pour une imprimante du service d'impression reste aux impressions
// suivantes : le dialogue le montre à l'ouverture des propriétés, et ne le remplace que par un
// choix accepté dans ses propriétés (le dialogue de Qt le remettait au papier par défaut de
// l'imprimante, A4, à chaque impression). Chaque cas suit le précédent et imprime : le PDF
// reçu par le service a le format attendu.
TEST(ChoixImprimante, LePapierChoisiResteAuxImpressionsSuivantes)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    ServiceImpressionFactice service;
    ASSERT_TRUE(service.EnService());
    QPrinter imprimante(QPrinter::HighResolution);
    ImprimanteDuService(imprimante, ServiceImpressionFactice::Imprimante);
    DialogueTache dialogue;
    Messagerie messages(dialogue);
    const QSize a4(595, 842), a5(420, 595);
    enum class Proprietes { Fermees, Acceptees, Annulees };
    const struct Cas {
        const char *nom;
        Proprietes proprietes;
        const char *choix;  // le papier pris dans les propriétés (vide : aucun)
        const char *montre; // le papier montré à leur ouverture
        QSize format;
    } cas[] = {
        {"A5 choisi", Proprietes::Acceptees, "A5", "A4", a5},
        {"impression suivante sans les propriétés", Proprietes::Fermees, "", "", a5},
        {"propriétés ouvertes puis annulées", Proprietes::Annulees, "Letter", "A5", a5},
        {"propriétés acceptées telles quelles", Proprietes::Acceptees, "", "A5", a5},
        {"A4 choisi", Proprietes::Acceptees, "A4", "A5", a4},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QString montre;
        const bool accepte = PiloterModal<QPrintDialog>(
            [&] {
                AttenteImprimantes attente(nullptr, [](const QString &) {});
                return ChoisirImprimante(nullptr, imprimante, {ServiceImpressionFactice::Imprimante, {}},
                                         QStringLiteral("Essai"), messages, attente);
            },
            [&](QPrintDialog &d) {
                EXPECT_FALSE(QGuiApplication::overrideCursor()); // l'attente a pris fin
                if (c.proprietes != Proprietes::Fermees) {
                    QTimer::singleShot(0, [&] {
                        auto *proprietes = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                        ASSERT_TRUE(proprietes && proprietes->inherits("QPrintPropertiesDialog"));
                        auto *formats = proprietes->findChild<QComboBox *>("pageSizeCombo");
                        montre = formats->currentText();
                        if (*c.choix)
                            formats->setCurrentIndex(formats->findText(c.choix));
                        proprietes->done(c.proprietes == Proprietes::Acceptees ? QDialog::Accepted
                                                                               : QDialog::Rejected);
                    });
                    d.findChild<QPushButton *>("properties")->click();
                }
                d.accept();
            });
        ASSERT_TRUE(accepte);
        EXPECT_EQ(montre.toStdString(), c.montre);
        TravailImpression travail(imprimante);
        ASSERT_TRUE(travail.Commencer() && travail.Terminer()) << travail.Message().toStdString();
        ASSERT_FALSE(service.Documents().empty());
        const QSize format = FormatPremierePagePdf(service.Documents().back());
        EXPECT_EQ(std::pair(format.width(), format.height()), std::pair(c.format.width(), c.format.height()));
    }
}
