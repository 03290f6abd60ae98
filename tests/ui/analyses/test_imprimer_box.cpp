// Dialogue « Imprimer les Analyses » : pages proposées à chaque affichage, plage bornée et
// couplée, aperçu de la page choisie et de la page 1 à chaque affichage.
#include "commun/AttenteEvenements.h"
#include "commun/Clavier.h"
#include "commun/ImpressionQt.h"
#include "commun/MisesEnPage.h"
#include "commun/TaillesAffichees.h"
#include "core/analyses/RapportAnalyses.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/impression/PaginationDocument.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/analyses/RenduRapport.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

class ImprimerBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        const RapportAnalyses rapport = ConstruireRapportAnalyses(TiragesCompiles(), 0, 99);
        pagination = PaginerRapport(rapport.document, imprimante);
        ASSERT_GE(pagination->NbPages(), 10);
        dialogue.Preparer(*pagination);
    }

    // Montre le dialogue en modal le temps de l'action, puis le ferme par « &Annuler ».
    void PendantLeDialogue(const std::function<void()> &action)
    {
        QTimer::singleShot(0, &dialogue, [this, action] {
            action();
            if (dialogue.isVisible())
                Bouton("btnCancel")->click();
        });
        dialogue.exec();
    }

    EditeurNumerique *Edition(const char *nom) { return dialogue.findChild<EditeurNumerique *>(nom); }
    QPushButton *Bouton(const char *nom) { return dialogue.findChild<QPushButton *>(nom); }
    QString Texte(const char *nom) { return Edition(nom)->text(); }

    QPrinter imprimante{QPrinter::HighResolution};
    std::unique_ptr<PaginationDocument> pagination;
    TImprimerBox dialogue;
};

// L'aperçu montré est-il celui de cette page de cette mise en pages ?
bool ApercuMontre(const QLabel *image, const PaginationDocument &pagination, int page)
{
    const QImage montre = image->pixmap().toImage();
    return montre == pagination.Apercu(page).convertToFormat(montre.format()) &&
           image->size() == montre.size();
}

} // namespace

TEST_F(ImprimerBox, PagesProposeesEtPlageCouplee)
{
    const int n = pagination->NbPages();
    PendantLeDialogue([&] {
        EXPECT_EQ(dialogue.windowTitle(), "Imprimer les Analyses");
        EXPECT_EQ(dialogue.findChild<QLabel *>("Label1")->text(), QStringLiteral("sur %1 pages").arg(n));
        EXPECT_EQ(Texte("RxSpinEditStats3"), "1");
        EXPECT_EQ(Texte("RxSpinEdit1"), "1");
        EXPECT_EQ(Texte("RxSpinEdit2"), "1");

        TaperSurTout(Edition("RxSpinEdit1"), QString::number(n + 2)); // au-delà : la dernière page, aux deux
        EXPECT_EQ(Texte("RxSpinEdit1"), QString::number(n));
        EXPECT_EQ(Texte("RxSpinEdit2"), QString::number(n));
        TaperSurTout(Edition("RxSpinEdit1"), "5");
        TaperSurTout(Edition("RxSpinEdit2"), "3"); // sous « de » : « de » suit
        EXPECT_EQ(Texte("RxSpinEdit1"), "3");
        TaperSurTout(Edition("RxSpinEdit1"), "2");
        TaperSurTout(Edition("RxSpinEdit2"), "6");
        TaperSurTout(Edition("RxSpinEdit1"), "4"); // sous « à » : « à » reste
        EXPECT_EQ(Texte("RxSpinEdit2"), "6");
        Touche(Edition("RxSpinEdit2"), Qt::Key_Backspace);
        EXPECT_EQ(Texte("RxSpinEdit2"), "6");
        Bouton("btnOk")->click();
    });
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.PremierePage(), 4);
    EXPECT_EQ(dialogue.DernierePage(), 6);

    // Chaque affichage repart des pages 1 à 1.
    PendantLeDialogue([&] {
        EXPECT_EQ(Texte("RxSpinEdit1"), "1");
        EXPECT_EQ(Texte("RxSpinEdit2"), "1");
    });
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
}

TEST_F(ImprimerBox, ApercuDeLaPageChoisie)
{
    PendantLeDialogue([&] {
        auto *image = dialogue.findChild<QLabel *>("Image1");
        EXPECT_TRUE(ApercuMontre(image, *pagination, 1));
        TaperSurTout(Edition("RxSpinEditStats3"), "3");
        EXPECT_TRUE(ApercuMontre(image, *pagination, 1)); // changer de page seul ne dessine rien
        Bouton("Button1")->click();
        EXPECT_TRUE(ApercuMontre(image, *pagination, 3));
        TaperSurTout(Edition("RxSpinEditStats3"), "9999"); // au-delà : la dernière page
        Bouton("Button1")->click();
        EXPECT_TRUE(ApercuMontre(image, *pagination, pagination->NbPages()));
    });
}

// L'impression suivante (ici en paysage, sur un autre rapport) s'ouvre sur la page 1 de sa
// propre mise en pages, jamais sur l'aperçu laissé par la précédente.
TEST_F(ImprimerBox, ChaqueAffichageMontreLaPage1DeSaMiseEnPages)
{
    PendantLeDialogue([&] {
        TaperSurTout(Edition("RxSpinEditStats3"), "3");
        Bouton("Button1")->click();
    });
    imprimante.setPageOrientation(QPageLayout::Landscape);
    const auto paysage =
        PaginerRapport(ConstruireRapportAnalyses(TiragesCompiles(), 50, 99).document, imprimante);
    dialogue.Preparer(*paysage);
    PendantLeDialogue([&] {
        auto *image = dialogue.findChild<QLabel *>("Image1");
        EXPECT_TRUE(ApercuMontre(image, *paysage, 1));
        EXPECT_GT(image->width(), image->height());
    });
}

// Le dialogue paraît à sa taille et la garde, quel que soit le nombre de pages : « sur N pages »,
// posé à chaque affichage, ne l'élargit pas une fois montré.
TEST_F(ImprimerBox, ParaitASaTailleQuelQueSoitLeNombreDePages)
{
    PaginationDocument unePage(std::make_unique<QTextDocument>(QStringLiteral("Une page")), imprimante);
    ASSERT_EQ(unePage.NbPages(), 1);
    const TaillesAffichees affichees;
    QSize premiere;
    for (const PaginationDocument *mise : {pagination.get(), &unePage}) {
        SCOPED_TRACE(std::to_string(mise->NbPages()) + " pages");
        dialogue.Preparer(*mise);
        PendantLeDialogue([&] {
            AttendreLesMisesEnPage(dialogue);
            EXPECT_EQ(dialogue.size(), affichees.De(dialogue))
                << "le dialogue a changé de taille après avoir paru";
            if (premiere.isEmpty())
                premiere = dialogue.size();
            EXPECT_EQ(dialogue.size(), premiere);
        });
    }
}
