// L'imprimante d'une impression vient des réglages d'impression de la session, et le choix de
// l'utilisateur les remplace (annoncé) ; une annulation les laisse.
#include "commun/OngletEssai.h"
#include "commun/ServiceImpressionFactice.h"
#include "ui/app/ImprimanteSession.h"

#include <QPrinter>
#include <QSignalSpy>

namespace
{
using ImprimanteSession = OngletEssai;
} // namespace

void PrintTo(const ReglagesImpression &r, std::ostream *sortie)
{
    *sortie << "{« " << r.Imprimante.toStdString() << " », « " << r.FichierPdf.toStdString() << " », "
            << r.Papier.width() << " x " << r.Papier.height() << (r.Paysage ? ", paysage}" : ", portrait}");
}

TEST_F(ImprimanteSession, LesReglagesFontLImprimanteEtLeChoixLesRemplace)
{
    QSignalSpy annonces(&session_, &Session::reglagesImpressionChanges);
    const ReglagesImpression a5Paysage{{}, Chemin("avant.pdf"), QSize(420, 595), true};
    session_.ChangerReglagesImpression(a5Paysage);
    annonces.clear();

    // Annulé : rien, les réglages restent.
    Couture().AjouterAnnulationImprimante();
    EXPECT_FALSE(ChoisirImprimanteSession(nullptr, session_, services_.Messages(), "Essai"));
    EXPECT_EQ(session_.Impression(), a5Paysage);
    EXPECT_EQ(annonces.count(), 0);

    // Le choix d'un autre fichier : le papier et l'orientation des réglages sont ceux de
    // l'imprimante, et le fichier choisi devient celui des réglages, annoncé.
    Couture().AjouterChoixImprimante(Chemin("apres.pdf"));
    const auto imprimante = ChoisirImprimanteSession(nullptr, session_, services_.Messages(), "Essai");
    ASSERT_TRUE(imprimante);
    EXPECT_EQ(imprimante->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(imprimante->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(imprimante->docName(), "Essai");
    EXPECT_EQ(session_.Impression(), (ReglagesImpression{{}, Chemin("apres.pdf"), QSize(420, 595), true}));
    EXPECT_EQ(annonces.count(), 1);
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
        const auto imprimante = ChoisirImprimanteSession(nullptr, session_, services_.Messages(), "Essai");
        ASSERT_TRUE(imprimante);
        EXPECT_EQ(imprimante->printerName(), "Bureau");
        EXPECT_EQ(imprimante->pageLayout().pageSize().id(), QPageSize::A5);
        EXPECT_EQ(session_.Impression(), bureau);
    }
    Couture().AjouterAnnulationImprimante();
    EXPECT_FALSE(ChoisirImprimanteSession(nullptr, session_, services_.Messages(), "Essai"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].contenu.toStdString(),
              "Le service d'impression (CUPS) ne répond pas, l'imprimante « Bureau » est injoignable.");
}
