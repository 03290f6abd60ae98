// L'imprimante d'une impression vient des réglages d'impression de la session, et le choix de
// l'utilisateur les remplace ; une annulation les laisse. L'imprimante est préparée
// sur un fil à part : le fil principal n'interroge pas le service d'impression avant le dialogue.
#include "commun/OngletEssai.h"
#include "commun/ServiceImpressionFactice.h"
#include "ui/commun/ImprimanteSession.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>

namespace
{
using ImprimanteSession = OngletEssai;
} // namespace

void PrintTo(const ReglagesImpression &r, std::ostream *sortie)
{
    *sortie << "{« " << r.Imprimante.toStdString() << " », « " << r.DossierPdf.toStdString() << " », "
            << r.Papier.width() << " x " << r.Papier.height() << (r.Paysage ? ", paysage}" : ", portrait}");
}

TEST_F(ImprimanteSession, LesReglagesFontLImprimanteEtLeChoixLesRemplace)
{
    const ReglagesImpression a5Paysage{{}, Chemin("avant"), QSize(420, 595), true};
    session_.ChangerReglagesImpression(a5Paysage);

    // Annulé : rien, les réglages restent.
    Couture().AjouterAnnulationImprimante();
    EXPECT_FALSE(ChoisirImprimanteSession(nullptr, session_, services_, "Essai"));
    EXPECT_EQ(session_.Impression(), a5Paysage);

    // Le choix d'un fichier d'un autre dossier : le papier et l'orientation des réglages sont
    // ceux de l'imprimante, le fichier proposé porte le nom du document dans le dossier des
    // réglages, et le dossier du fichier choisi devient celui des réglages.
    Couture().AjouterChoixImprimante(Chemin("apres.pdf"));
    const auto imprimante = ChoisirImprimanteSession(nullptr, session_, services_, "Essai");
    ASSERT_TRUE(imprimante);
    EXPECT_EQ(imprimante->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(imprimante->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(imprimante->docName(), "Essai");
    ASSERT_EQ(Couture().DialoguesImprimantesAffiches().size(), 2);
    EXPECT_EQ(Couture().DialoguesImprimantesAffiches()[1].fichierPdf, Chemin("avant/Essai.pdf"));
    EXPECT_EQ(session_.Impression(), (ReglagesImpression{{}, dossier_.path(), QSize(420, 595), true}));
    EXPECT_TRUE(Messages().isEmpty());
}

// L'imprimante du service d'impression des réglages est celle de l'impression suivante ; quand
// le service ne la joint plus, le choix de l'imprimante le dit avant de s'ouvrir.
TEST_F(ImprimanteSession, ImprimanteDuServiceDesReglages)
{
    const ReglagesImpression bureau{ServiceImpressionFactice::Imprimante, {}, QSize(420, 595), false};
    session_.ChangerReglagesImpression(bureau);
    {
        ServiceImpressionFactice service;
        ASSERT_TRUE(service.EnService());
        ModeDialoguesTemporaire reel(ModeDialogues::Reel);
        QTimer::singleShot(0, [] {
            if (auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialogue->accept();
        });
        const auto imprimante = ChoisirImprimanteSession(nullptr, session_, services_, "Essai");
        ASSERT_TRUE(imprimante);
        EXPECT_EQ(imprimante->printerName(), "Bureau");
        EXPECT_EQ(imprimante->pageLayout().pageSize().id(), QPageSize::A5);
        EXPECT_EQ(session_.Impression(), bureau);
    }
    Couture().AjouterAnnulationImprimante();
    EXPECT_FALSE(ChoisirImprimanteSession(nullptr, session_, services_, "Essai"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].contenu.toStdString(),
              "Le service d'impression (CUPS) ne répond pas, l'imprimante « Bureau » est injoignable.");
}

// Une impression dans un fichier PDF : le dialogue suivant propose encore un fichier PDF, au nom
// de son propre document dans le dossier des réglages, même quand le service d'impression
// offre une imprimante par défaut (que le dialogue de Qt choisirait seul). Il ne lit pour cela
// pas plus de descriptions d'imprimante que pour proposer l'imprimante (Qt relit deux fois
// celle par défaut quand il quitte une sortie PDF pour elle).
TEST_F(ImprimanteSession, LeDialogueSuivantProposeUnPdfAuNomDuDocument)
{
    ServiceImpressionFactice service;
    ASSERT_TRUE(service.EnService());
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    // Le dialogue tel qu'il paraît, accepté tel quel : la sortie choisie, le fichier proposé, et
    // les descriptions d'imprimante lues depuis la demande.
    struct Paru {
        QString sortie, fichier;
        qsizetype descriptions = 0;
    };
    const auto descriptions = [&service] {
        const QStringList demandes = service.Demandes();
        return std::count_if(demandes.begin(), demandes.end(),
                             [](const QString &d) { return d.startsWith("GET "); });
    };
    const auto choisir = [&](ServicesEssai &services, const ReglagesImpression &reglages,
                             const QString &titre) {
        session_.ChangerReglagesImpression(reglages);
        const qsizetype avant = descriptions();
        Paru paru;
        QTimer::singleShot(0, [&] {
            auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialogue);
            // Les sorties : les imprimantes du service, puis un fichier PDF.
            auto *sorties = dialogue->findChild<QComboBox *>("printers");
            paru.sortie = sorties->currentIndex() == sorties->count() - 1 ? "PDF" : sorties->currentText();
            paru.fichier = dialogue->findChild<QLineEdit *>("filename")->text();
            paru.descriptions = descriptions() - avant;
            dialogue->accept();
        });
        auto imprimante = ChoisirImprimanteSession(nullptr, session_, services, titre);
        return std::pair(std::move(imprimante), paru);
    };

    ServicesEssai autres; // une imprimante faite comme la première d'un lancement
    const auto [bureau, bureauParu] =
        choisir(autres, {ServiceImpressionFactice::Imprimante, {}, QSize(420, 595), false}, "Essai");
    ASSERT_TRUE(bureau);
    EXPECT_EQ(bureauParu.sortie, "Bureau");

    const auto [imprimante, paru] =
        choisir(services_, {{}, Chemin("pdf"), QSize(420, 595), false}, "Statistiques sur les Numéros");
    ASSERT_TRUE(imprimante);
    EXPECT_EQ(paru.sortie, "PDF");
    EXPECT_EQ(paru.fichier, Chemin("pdf/Statistiques sur les Numéros.pdf"));
    EXPECT_EQ(paru.descriptions, bureauParu.descriptions);
    EXPECT_EQ(imprimante->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(session_.Impression(), (ReglagesImpression{{}, Chemin("pdf"), QSize(420, 595), false}));
}

// Le premier dialogue d'impression d'un lancement : l'imprimante, préparée sur un fil à part
// dès l'ouverture de la fenêtre, est prise sans que le fil principal demande rien au service
// d'impression (ici le seul service de ce fil) avant le dialogue ; l'attente est montrée, puis
// retirée.
TEST_F(ImprimanteSession, AvantLeDialogueLeFilPrincipalNInterrogePasLeService)
{
    ServiceImpressionFactice service;
    ASSERT_TRUE(service.EnService());
    services_.ImprimantePreparee().Preparer(session_.Impression());
    Couture().AjouterChoixImprimante(Chemin("a.pdf"));
    ASSERT_TRUE(ChoisirImprimanteSession(nullptr, session_, services_, "Essai"));
    EXPECT_EQ(service.Demandes(), QStringList());
    EXPECT_EQ(services_.statuts, (QStringList{"Recherche des imprimantes...", ""}));
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}
