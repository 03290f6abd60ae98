// Échecs d'un travail d'impression et choix de l'imprimante : chaque message nomme
// l'imprimante (ou le fichier PDF) et la cause.
#include "commun/ImprimantePdf.h"
#include "platform/CoutureDialogues.h"
#include "platform/Messagerie.h"
#include "platform/impression/ChoixImprimante.h"
#include "platform/impression/TravailImpression.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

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

// L'imprimante gardée ne répond plus (service d'impression arrêté) : le message le dit, puis le
// dialogue s'ouvre quand même, et un fichier PDF choisi reçoit l'impression.
TEST(ChoixImprimante, ImprimanteInjoignableDiteAvantLeDialogueQuiSOuvreQuandMeme)
{
    ModeDialoguesTemporaire script(ModeDialogues::Script);
    QTemporaryDir dossier;
    QPrinter imprimante(QPrinter::HighResolution);
    ImprimanteDuService(imprimante, "Bureau");
    const QString message =
        "Le travail d'impression n'a pas pu commencer : le service d'impression (CUPS) ne "
        "répond pas, l'imprimante « Bureau » est injoignable.";
    ASSERT_EQ(MessageEchecTravail(EtapeTravail::Debut, CauseServiceInjoignable(imprimante)), message);
    DialogueTache dialogue;
    Messagerie messages(dialogue);
    CoutureDialogues &couture = CoutureDialogues::Instance();
    couture.AjouterChoixImprimante(dossier.filePath("choix.pdf"));

    EXPECT_TRUE(ChoisirImprimante(nullptr, imprimante, QStringLiteral("Essai"), messages));
    ASSERT_EQ(couture.MessagesAffiches().size(), 1);
    EXPECT_EQ(couture.MessagesAffiches().first().contenu.toStdString(), message.toStdString());
    EXPECT_EQ(couture.ReponsesRestantes(), 0); // le dialogue a pris le choix prévu
    TravailImpression travail(imprimante);
    EXPECT_TRUE(travail.Commencer() && travail.Terminer()) << travail.Message().toStdString();
    EXPECT_EQ(CompterPagesPdf(dossier.filePath("choix.pdf")), 1);
}
