/*
 * Tests the main window's small utilities on the window built by the FenetreEssai fixture: F1 help
 * held back by Timer4, the message when help cannot open, zip progress in the status bar, the copy
 * and paste context menu, quit confirmation, the about box, the shipped help page and key
 * filtering in fields. The Utilitaires fixture swaps the window's document opener for a hook that
 * records each URL. Tests check that list and the recorded messages instead of anything opening
 * outside the test.
 */
#include "commun/FenetreEssai.h"

#include "core/app/FichiersTexte.h"
#include "core/stats/HistoriqueNumero.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/app/About.h"
#include "ui/fenetre/MenuCopierColler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace
{
class Utilitaires : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        // The hook records the URL and reports success, so no viewer is launched. A test that
        // needs a failed open replaces it with one that returns false.
        fenetre_->OuvrirDocument = [this](const QUrl &url) {
            ouverts_.append(url);
            return true;
        };
    }
    // URLs in the order the window asked to open them; tests compare its size before and after an
    // action.
    QList<QUrl> ouverts_;
};
} // namespace

TEST_F(Utilitaires, AideParF1UneFoisParDixSecondes)
{
    // The help file must exist in the working directory for F1 to open it; without it the window
    // shows the message checked in AideAbsenteSignalee.
    EcrireTexte(Chemin("Brisamund.html"), "<html></html>");
    fenetre_->FormShortCut();
    fenetre_->FormShortCut();
    ASSERT_EQ(ouverts_.size(), 1);
    EXPECT_EQ(ouverts_[0], QUrl::fromLocalFile(Chemin("Brisamund.html")));
    EXPECT_TRUE(Controle<QTimer>("Timer4")->isActive());
    // Nine Timer4 ticks leave F1 locked, so the next press opens nothing. The tenth tick stops the
    // timer and frees F1, so the test is driven by tick count, not elapsed time.
    for (int top = 0; top < 9; ++top)
        fenetre_->Timer4Timer();
    fenetre_->FormShortCut();
    EXPECT_EQ(ouverts_.size(), 1);
    fenetre_->Timer4Timer();
    EXPECT_FALSE(Controle<QTimer>("Timer4")->isActive());
    fenetre_->FormShortCut();
    EXPECT_EQ(ouverts_.size(), 2);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Utilitaires, AideAbsenteSignalee)
{
    // No help file is written here, so the button produces the error message and records no URL.
    Controle<QPushButton>("ButtonAide")->click();
    EXPECT_TRUE(ouverts_.isEmpty());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Impossible de lancer l'aide depuis l'application!");
}

TEST_F(Utilitaires, ProgressionZipDansLaBarreEtat)
{
    auto *progression = Controle<QProgressBar>("PanneauProgression");
    // With a maximum of 10001 and a total of 10240 bytes, an advance of 5120 gives 5120 / 10240 ×
    // 10001 = 5000.5, shown as 5001.
    progression->setMaximum(10001);
    fenetre_->ZipBuilderProgress(EvenementZip::TailleTotaleCompression, 10240);
    // 10240 bytes over 1024 gives the "10 Kb" in the status text.
    EXPECT_EQ(Controle<QLabel>("PanneauStatut")->text(), "Taille totale: 10 Kb, Compression en cours...");
    fenetre_->ZipBuilderProgress(EvenementZip::NouveauFichier, 10240);
    fenetre_->ZipBuilderProgress(EvenementZip::Avancement, 5120);
    EXPECT_EQ(progression->value(), 5001);
    // The end of a batch clears both the status label and the bar.
    fenetre_->ZipBuilderProgress(EvenementZip::FinLot, 0);
    EXPECT_EQ(Controle<QLabel>("PanneauStatut")->text(), "");
    EXPECT_EQ(progression->value(), 0);
}

TEST_F(Utilitaires, MenuCopierColler)
{
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    auto *menu = Controle<MenuCopierColler>("PopupMenu1");
    EXPECT_FALSE(menu->Coller1()->isEnabled());
    // MaskEdit1 gets neither item, so the menu shows no choice for it.
    menu->PopupMenu1Popup(Controle<QLineEdit>("MaskEdit1"));
    EXPECT_FALSE(menu->Copier1()->isVisible());
    EXPECT_FALSE(menu->Coller1()->isVisible());

    // Without a selection Copier is shown but disabled; selecting the whole text enables it.
    numero->deselect();
    menu->PopupMenu1Popup(numero);
    EXPECT_TRUE(menu->Copier1()->isVisible());
    EXPECT_FALSE(menu->Copier1()->isEnabled());
    numero->selectAll();
    menu->PopupMenu1Popup(numero);
    EXPECT_TRUE(menu->Copier1()->isEnabled());
    menu->Copier1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "100");
    EXPECT_TRUE(menu->Coller1()->isEnabled());

    // Comme au clavier, un champ en lecture seule ne prend rien de « C&oller » : une borne hors
    // du mode des bornes garde son texte, sans un mot.
    auto *borne = Controle<QLineEdit>("Edit2");
    ASSERT_TRUE(borne->isReadOnly());
    const QString avant = borne->text();
    // The message count is taken before pasting so the check proves the refused paste added none.
    const qsizetype nbMessages = Messages().size();
    menu->PopupMenu1Popup(borne);
    menu->Coller1Click();
    EXPECT_EQ(borne->text(), avant);
    EXPECT_EQ(Messages().size(), nbMessages);

    // La grille de l'historique copie le texte de la dernière cellule cliquée à droite.
    Donnees().RetenirCelluleHistorique("12/01/2023");
    // An empty standalone table is enough: the copied text comes from the cell remembered through
    // RetenirCelluleHistorique, not from the widget's contents.
    QTableWidget grille;
    menu->PopupMenu1Popup(&grille);
    EXPECT_TRUE(menu->Copier1()->isEnabled());
    EXPECT_FALSE(menu->Coller1()->isVisible());
    menu->Copier1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "12/01/2023");

    // Un contrôle sans copier ni coller sonne, sans montrer le menu du contrôle d'avant.
    QPushButton bouton;
    // After the grid popup left Copier visible, a control with neither action keeps the menu
    // hidden and hides Copier again.
    menu->OuvrirSur(&bouton, &bouton, QPoint(1, 1));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->Copier1()->isVisible());
}

// Un clic droit ouvre le menu quand il y montre un choix, tel que le veut le contrôle cliqué,
// quel que soit celui d'avant.
TEST_F(Utilitaires, ClicDroitOuvreLeMenuSelonLeControle)
{
    auto *menu = Controle<MenuCopierColler>("PopupMenu1");
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    // EditTirGlob is fully selected so its Copier is enabled; Edit1 is deselected so its Copier is
    // disabled.
    numero->selectAll();
    Controle<QLineEdit>("Edit1")->deselect();
    // The cases run in order on one menu. MaskEdit1 comes again after Edit1 to check that a
    // control with no choice hides items the previous control made visible.
    const struct {
        const char *nom;
        bool ouvert, copierActif, collerVisible;
    } cas[] = {
        {"EditTirGlob", true, true, true},     {"MaskEdit1", false, false, false},
        {"AdvStringGrid3", true, true, false}, {"RxSpinEditDecalageHaut", true, false, true},
        {"Edit1", true, false, true},          {"MaskEdit1", false, false, false},
    };
    for (const auto &c : cas) {
        // The signal is emitted directly, so the control's own context-menu wiring is tested
        // without a mouse event.
        emit Controle<QWidget>(c.nom)->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(menu->isVisible(), c.ouvert) << c.nom;
        EXPECT_EQ(menu->Copier1()->isVisible(), c.ouvert) << c.nom;
        EXPECT_EQ(menu->Copier1()->isEnabled(), c.copierActif) << c.nom;
        EXPECT_EQ(menu->Coller1()->isVisible(), c.collerVisible) << c.nom;
        // Hiding between cases makes isVisible reflect only the current request.
        menu->hide();
    }
}

// Un clic droit sur la grille de l'historique, dans ses cellules, ses colonnes fixes ou son
// en-tête, ouvre le menu avec « Co&pier », qui copie la cellule cliquée.
TEST_F(Utilitaires, MenuCopierDeLaGrilleHistoriqueAuClicDroit)
{
    // Switching to the page that holds AdvStringGrid3 makes the grid and its frozen-column view
    // visible, which the search below relies on.
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(7);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid3");
    // At least two rows, so row 1 used by the cell and frozen-column cases exists.
    ASSERT_GE(grille->NbRangees(), 2);
    QTableView *colonnesFixes = nullptr;
    // The frozen columns are the visible QTableView child other than the grid itself; if several
    // match, the last one found is kept.
    for (QTableView *vue : grille->findChildren<QTableView *>())
        if (vue != grille && vue->isVisible())
            colonnesFixes = vue;
    ASSERT_NE(colonnesFixes, nullptr);
    auto *menu = Controle<MenuCopierColler>("PopupMenu1");
    const struct {
        const char *nom;
        QWidget *zone;
        QPoint point;
        int colonne, rangee;
    } cas[] = {
        {"cellule", grille->viewport(), QPoint(grille->columnViewportPosition(ColHDate) + 5, 5), ColHDate, 1},
        {"colonne fixe", colonnesFixes->viewport(), QPoint(5, 5), ColHTirage, 1},
        {"en-tête", grille->horizontalHeader()->viewport(),
         QPoint(grille->horizontalHeader()->sectionViewportPosition(ColHPoids) + 5, 5), ColHPoids, 0},
    };
    for (const auto &c : cas) {
        // A right press is sent before the context-menu event, as a real right click would produce
        // both, so the click position reaches the grid before the menu opens.
        QMouseEvent appui(QEvent::MouseButtonPress, c.point, c.zone->mapToGlobal(c.point), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(c.zone, &appui);
        QContextMenuEvent demande(QContextMenuEvent::Mouse, c.point, c.zone->mapToGlobal(c.point));
        QApplication::sendEvent(c.zone, &demande);
        EXPECT_TRUE(menu->isVisible()) << c.nom;
        // Sous le pointeur (la hauteur : la fenêtre d'essai déborde de l'écran à gauche, où le
        // menu est ramené).
        EXPECT_EQ(menu->pos().y(), c.zone->mapToGlobal(c.point).y()) << c.nom;
        EXPECT_TRUE(menu->Copier1()->isVisible() && menu->Copier1()->isEnabled()) << c.nom;
        EXPECT_FALSE(menu->Coller1()->isVisible()) << c.nom;
        menu->hide();
        // The menu is hidden first; Copier1Click still copies the cell remembered from the right
        // click, expected at the listed column and row (row 0 for the header).
        menu->Copier1Click();
        EXPECT_EQ(QApplication::clipboard()->text(), grille->Cellule(c.colonne, c.rangee)) << c.nom;
    }
}

TEST_F(Utilitaires, QuitterDemandeConfirmation)
{
    // Queues a scripted answer for the confirmation; with it the window stays visible.
    CoutureDialogues::Instance().AjouterReponse(101);
    Controle<QPushButton>("Exit")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Souhaitez vous quitter l'application ?");
    EXPECT_TRUE(fenetre_->isVisible());
}

TEST_F(Utilitaires, BoiteAPropos)
{
    auto *boite = Controle<TAboutBox>("AboutBox");
    EXPECT_EQ(boite->windowTitle(), "A propos de Brisamund Version 8.0.74.39");
    bool defilait = false;
    int decalage = -1;
    // The timer fires while the box opened by the click below is running. It records the scrolling
    // state, then closes the box with OK.
    QTimer::singleShot(400, boite, [&] {
        defilait = boite->SecretPanel1->Defile();
        decalage = boite->SecretPanel1->Decalage();
        boite->findChild<QPushButton *>("BitBtnOK")->click();
    });
    // The click returns only after the timer's lambda has closed the box, so defilait and decalage
    // are already set when checked.
    Controle<QPushButton>("ButtonApropos")->click();
    EXPECT_TRUE(defilait);
    EXPECT_GT(decalage, 0);
    EXPECT_FALSE(boite->SecretPanel1->Defile());

    // Fermée par Échap ou par la fenêtre : le générique s'arrête aussi.
    QTimer::singleShot(0, boite, [&] { boite->reject(); });
    Controle<QPushButton>("ButtonApropos")->click();
    EXPECT_FALSE(boite->SecretPanel1->Defile());

    // Réglages sans adresse : le lien mail est caché.
    EXPECT_FALSE(boite->MailLabel->isVisibleTo(boite));
    QList<QUrl> liens;
    // Replaces the box's link opener so the mailto URL is recorded instead of opened.
    boite->OuvrirLien = [&](const QUrl &url) {
        liens.append(url);
        return true;
    };
    // Setting an address shows the mail label, and the link is built from that address.
    boite->FixerCourriel("contact@exemple.invalid");
    EXPECT_TRUE(boite->MailLabel->isVisibleTo(boite));
    boite->MailLabelClick();
    ASSERT_EQ(liens.size(), 1);
    EXPECT_EQ(liens[0], QUrl("mailto:contact@exemple.invalid"));
}

TEST_F(Utilitaires, LeLienDeLaBoiteAProposOuvreLAideOuLeDit)
{
    // Le lien web est l'aide du programme, comme F1 et « Aide » : ouverte quand elle existe...
    auto *boite = Controle<TAboutBox>("AboutBox");
    EcrireTexte(Chemin("Brisamund.html"), "<html></html>");
    boite->WebLabelClick();
    ASSERT_EQ(ouverts_.size(), 1);
    EXPECT_EQ(ouverts_[0], QUrl::fromLocalFile(Chemin("Brisamund.html")));
    EXPECT_TRUE(Messages().isEmpty());
    // ... et sinon, le même message qu'elles (ici : aucun navigateur n'ouvre la page).
    fenetre_->OuvrirDocument = [](const QUrl &) { return false; };
    boite->WebLabelClick();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Impossible de lancer l'aide depuis l'application!");
}

TEST_F(Utilitaires, PositionDeLaBoiteGardee)
{
    auto *boite = Controle<TAboutBox>("AboutBox");
    QPoint premiere;
    // The first opening moves the box by (37, 23) and closes it. The second opening must start at
    // that moved position.
    QTimer::singleShot(0, boite, [&] {
        premiere = boite->pos();
        boite->move(premiere + QPoint(37, 23));
        boite->accept();
    });
    Controle<QPushButton>("ButtonApropos")->click();
    QPoint seconde;
    QTimer::singleShot(0, boite, [&] {
        seconde = boite->pos();
        boite->accept();
    });
    Controle<QPushButton>("ButtonApropos")->click();
    EXPECT_EQ(seconde, premiere + QPoint(37, 23));
}

TEST_F(Utilitaires, PageAideLivreeDecritChaqueOnglet)
{
    // Reads the help page from the source tree, not the working directory, so the shipped file
    // itself is checked.
    const auto aide = LireTexte(QStringLiteral(BRISAMUND_SOURCES) + "/data/Brisamund.html");
    ASSERT_TRUE(aide.ok());
    auto *onglets = Controle<QTabWidget>("PageControl1");
    for (int i = 0; i < onglets->count(); ++i)
        EXPECT_TRUE(aide.valeur().contains(QString::fromUtf8("« %1 »").arg(onglets->tabText(i))))
            << onglets->tabText(i).toStdString();
    EXPECT_TRUE(aide.valeur().contains(QString::fromUtf8("Filtre de Base de données des tirages")));
}

TEST_F(Utilitaires, ToucheRefuseeDansChaqueChampDeLaFenetre)
{
    // Dans la fenêtre, chaque champ garde le filtre de son onglet en plus de celui de la table :
    // aucune de ces touches ne change le texte.
    struct Frappe {
        int touche;
        const char *caractere;
    };
    // Each key carries the text a real press would produce; Delete produces none.
    const Frappe suppr{Qt::Key_Delete, ""}, retour{Qt::Key_Backspace, "\b"}, lettre{Qt::Key_A, "a"},
        plus{Qt::Key_Plus, "+"}, moins{Qt::Key_Minus, "-"};
    const struct {
        std::vector<const char *> champs;
        std::vector<Frappe> frappes;
    } groupes[] = {
        {{"Edit1", "Edit23", "Edit24", "Edit26", "EditTirGlob"}, {suppr, retour, lettre}},
        {{"RxSpinEditGraphe", "RxSpinEditGraphe0", "RxSpinEditStats"}, {suppr, retour, plus, moins}},
        {{"Edit30", "Edit27"}, {suppr}},
    };
    for (const auto &groupe : groupes)
        for (const char *nom : groupe.champs)
            for (const Frappe &frappe : groupe.frappes) {
                auto *champ = Controle<QLineEdit>(nom);
                ASSERT_TRUE(champ) << nom;
                // The text is reset before every key so each key is judged alone.
                champ->setText(QStringLiteral("12"));
                // Suppr efface après le curseur, les autres touches agissent à la fin du texte.
                champ->setCursorPosition(frappe.touche == Qt::Key_Delete ? 0 : 2);
                Touche(champ, frappe.touche, QString::fromLatin1(frappe.caractere));
                // Any change, including a deleted digit, fails with the field name and key code.
                EXPECT_EQ(champ->text(), "12") << nom << " " << frappe.touche;
            }
    EXPECT_TRUE(Messages().isEmpty());
}
