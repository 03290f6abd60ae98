/*
 * Tests the main window through the FenetreEssai fixture, which supplies the window, widget lookup
 * by object name and a temporary data folder. They cover the state it opens on, moving between
 * draws by date, by the draw combo and by a typed number, the question asked on closing, the grid
 * backup written on close, a start with no settings file, and the pointage command. Dialogs are
 * answered by queueing responses on the CoutureDialogues singleton and checked through its log of
 * shown messages. In these tests, answer 101 makes close() fail and answer 100 lets it succeed.
 */
#include "commun/FenetreEssai.h"
#include "core/app/Configuration.h"
#include "core/stats/Pointage.h"
#include "platform/CoutureDialogues.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/app/KenoMain.h"
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace
{
// Fixture that adds only a shortcut for reading table cells.
class FenetrePrincipale : public FenetreEssai
{
protected:
    // Returns the text of cell (r, c) of the table with that object name; item() is dereferenced
    // directly, so the cell must already hold an item.
    QString Cellule(const char *grille, int r, int c)
    {
        return Controle<QTableWidget>(grille)->item(r, c)->text();
    }
};
} // namespace

// The window opens on draw 100, the last of the test base. The second-draw table AdvStringGrid8 is
// shown instead of AdvStringGrid6, and the Joker+ is split into dot-separated digits.
TEST_F(FenetrePrincipale, OuvreSurLeDernierTirage)
{
    EXPECT_EQ(Controle<QTabWidget>("PageControl1")->count(), 10);
    EXPECT_EQ(Controle<QTabWidget>("PageControl1")->tabText(8), "Impression sur bulletins");
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "100");
    EXPECT_EQ(Controle<QComboBox>("ComboBox3")->currentIndex(), 1);
    EXPECT_TRUE(Controle<QTableWidget>("AdvStringGrid8")->isVisible());
    EXPECT_FALSE(Controle<QTableWidget>("AdvStringGrid6")->isVisible());
    EXPECT_EQ(Controle<QLineEdit>("MaskEdit1")->text(), "3.5.4.8.5.1.2");
    EXPECT_EQ(Cellule("AdvStringGrid8", 2, 1), "335");
    EXPECT_EQ(Controle<BoutonLumineux>("Label1")->text(), "9");
    EXPECT_EQ(Controle<BoutonLumineux>("Label5")->text(), "39");
    EXPECT_EQ(fenetre_->Config.Gains.PremierRangGain[5], 2);
}

// setDate alone does not refresh the view, so each change is followed by a direct call to
// DateTimePickerChange. On 3 October 2022 combo index 1 gives draw 2 and index 0 gives draw 1.
TEST_F(FenetrePrincipale, NavigationParDateEtParNumero)
{
    auto *date = Controle<QDateEdit>("DateTimePicker");
    date->setDate(QDate(2022, 10, 3));
    fenetre_->DateTimePickerChange();
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "2"); // « 2nd » reste choisi
    Controle<QComboBox>("ComboBox3")->setCurrentIndex(0);
    fenetre_->ComboBox3Change();
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "1");
    EXPECT_TRUE(Controle<QTableWidget>("AdvStringGrid6")->isVisible());
    EXPECT_EQ(Cellule("AdvStringGrid6", 3, 1), "33");
    // The thousands separator expected here is a non-breaking space (U+00A0), not a plain space.
    EXPECT_EQ(Cellule("AdvStringGrid6", 3, 2),
              QString::fromUtf8("6") + QChar(0xA0) + QString::fromUtf8("290,00 €"));
    EXPECT_EQ(Controle<BoutonLumineux>("Label6")->text(), "1");

    // Bulles du tirage 1 : le 7 est sorti, le 1 non.
    EXPECT_EQ(Controle<BoutonLumineux>("Button7")->toolTip(),
              QString::fromUtf8("Sorties: 1, Ecartprec: 0, Suiteprec: 0|Numéro: 7, Sorties: 1, Ecartprec: 0, "
                                "Suiteprec: 0"));
    // Each tooltip has two parts joined by '|'. A number drawn in draw 1 shows Ecartprec, and a
    // number not drawn shows Ecart.
    EXPECT_EQ(Controle<BoutonLumineux>("Button1")->toolTip(),
              QString::fromUtf8(
                  "Sorties: 0, Ecart: 1, Suiteprec: 0|Numéro: 1, Sorties: 0, Ecart: 1, Suiteprec: 0"));

    auto *numero = Controle<QLineEdit>("EditTirGlob");
    // A number past the last draw (150) is brought back to 100. Non-numeric text also reverts to
    // 100 and adds a message that quotes the rejected text.
    numero->setText("150");
    fenetre_->EditTirGlobChange();
    EXPECT_EQ(numero->text(), "100");
    numero->setText("abc");
    fenetre_->EditTirGlobChange();
    EXPECT_EQ(numero->text(), "100");
    ASSERT_FALSE(CoutureDialogues::Instance().MessagesAffiches().isEmpty());
    EXPECT_TRUE(CoutureDialogues::Instance().MessagesAffiches().last().instruction.contains("abc"));

    // 4 October 2022 has no draw here, so the number field and the result labels are emptied.
    date->setDate(QDate(2022, 10, 4));
    fenetre_->DateTimePickerChange();
    EXPECT_EQ(numero->text(), "");
    EXPECT_EQ(Controle<BoutonLumineux>("Label1")->text(), "");
    // « 2nd » reste possible à cette date : le tableau à quatre rangs, vidé.
    EXPECT_TRUE(Controle<QTableWidget>("AdvStringGrid8")->isVisible());
    EXPECT_EQ(Cellule("AdvStringGrid8", 1, 1), "");
}

// The first refusal also checks that 101 is the default answer offered; the second answer, 100,
// lets the window close.
TEST_F(FenetrePrincipale, FermetureDemandeConfirmation)
{
    auto &couture = CoutureDialogues::Instance();
    couture.AjouterReponse(101);
    EXPECT_FALSE(fenetre_->close());
    ASSERT_EQ(couture.MessagesAffiches().size(), 1);
    EXPECT_EQ(couture.MessagesAffiches()[0].instruction, "Souhaitez vous quitter l'application ?");
    EXPECT_EQ(couture.MessagesAffiches()[0].reponseParDefaut, 101);
    couture.AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
}

// The Grilles&Reçus folder is created first because the backup file Grlbak.grl is written inside
// it. The expected bytes are a count line followed by one grid line, both ending in CRLF.
TEST_F(FenetrePrincipale, SauvegardeDesGrillesALaFermeture)
{
    QDir(dossier_.path()).mkdir("Grilles&Reçus");
    fenetre_->Grilles.GrillesChoix.push_back(ConstruireGrille({1, 2, 3, 4, 5}, {6}, false));
    CoutureDialogues::Instance().AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
    QFile sauvegarde(QDir(dossier_.path()).filePath("Grilles&Reçus/Grlbak.grl"));
    ASSERT_TRUE(sauvegarde.open(QIODevice::ReadOnly));
    EXPECT_EQ(sauvegarde.readAll(), QByteArray("1\r\n2.2 5 1 2 3 4 5 1 6\r\n"));
}

// Not a fixture test: the working directory is switched to an empty temporary folder so
// Reglages.ini is missing. FormCreate must then return false, close the splash through the
// FermerSplash hook, and show exactly one message naming the file. The previous directory is set
// back at the end.
TEST(DemarrageSansReglages, EchecMontreEtArret)
{
    QTemporaryDir dossier;
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier.path());
    auto &couture = CoutureDialogues::Instance();
    couture.DefinirMode(ModeDialogues::Script);
    bool splashFerme = false;
    TKenoMainForm fenetre;
    fenetre.FermerSplash = [&] { splashFerme = true; };
    EXPECT_FALSE(fenetre.FormCreate());
    EXPECT_TRUE(splashFerme);
    ASSERT_EQ(couture.MessagesAffiches().size(), 1);
    EXPECT_TRUE(couture.MessagesAffiches()[0].contenu.contains("Reglages.ini"));
    QDir::setCurrent(ancien);
}

// The first call must write a file that starts with EnTetePointage().
TEST_F(FenetrePrincipale, PointageEcritOuSignaleLEchec)
{
    auto &couture = CoutureDialogues::Instance();
    fenetre_->PointageClick();
    QFile pointage(QDir(dossier_.path()).filePath("Pointage"));
    ASSERT_TRUE(pointage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pointage.readAll().startsWith(EnTetePointage().toUtf8()));
    pointage.close();

    QFile::remove(pointage.fileName());
    // After the file is removed, a directory is created under the same name so the second write
    // fails and a single message is logged.
    QDir(dossier_.path()).mkdir("Pointage"); // un dossier à sa place : l'écriture échoue
    couture.EffacerJournaux();
    fenetre_->PointageClick();
    ASSERT_EQ(couture.MessagesAffiches().size(), 1);
    EXPECT_EQ(couture.MessagesAffiches()[0].instruction,
              QString::fromUtf8("Le pointage n'a pas pu être écrit."));
}
