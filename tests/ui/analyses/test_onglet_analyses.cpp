// Onglet « Analyses N » : plage, navigation, styles et fond, menu, export, impression.
#include "commun/ImprimantePdf.h"
#include "commun/OngletEssai.h"
#include "commun/ServiceImpressionFactice.h"
#include "core/analyses/RapportAnalyses.h"
#include "core/app/FichiersTexte.h"
#include "platform/MiseAEchelle.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/rapport/VueRapport.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/analyses/OngletAnalyses.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

namespace
{

class OngletAnalysesEssai : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        onglet = Creer<OngletAnalyses>();
        premier = Controle<EditeurNumerique>("RxSpinEditStats3");
        dernier = Controle<EditeurNumerique>("RxSpinEditStats32");
        vue = Controle<VueRapport>("RichView1");
        ASSERT_TRUE(premier && dernier && vue);
    }

    std::pair<int, int> Plage() const { return {onglet->Rapport().premier, onglet->Rapport().dernier}; }
    QColor FondDeLaVue() const { return vue->viewport()->palette().brush(QPalette::Base).color(); }
    QSize ImageDeFond() const { return vue->viewport()->palette().brush(QPalette::Base).texture().size(); }

    OngletAnalyses *onglet = nullptr;
    EditeurNumerique *premier = nullptr;
    EditeurNumerique *dernier = nullptr;
    VueRapport *vue = nullptr;
};

} // namespace

TEST_F(OngletAnalysesEssai, PlageDeDepartEtPlagesTapees)
{
    // Les 30 derniers tirages au départ.
    EXPECT_EQ(premier->text(), "71");
    EXPECT_EQ(dernier->text(), "100");
    EXPECT_EQ(Plage(), std::make_pair(71, 100));
    EXPECT_EQ(onglet->Rapport().disposition, DispositionRapport::Long);
    EXPECT_EQ(vue->NbLiens(), 119);

    TaperSurTout(dernier, "5"); // sous le premier : le premier le suit
    EXPECT_EQ(Plage(), std::make_pair(5, 5));
    TaperSurTout(premier, "7"); // au-dessus du dernier : le dernier le suit
    EXPECT_EQ(premier->text(), "7");
    EXPECT_EQ(dernier->text(), "7");
    EXPECT_EQ(Plage(), std::make_pair(7, 7));
    EXPECT_EQ(onglet->Rapport().disposition, DispositionRapport::UnTirage);

    TaperSurTout(dernier, "250"); // au-delà de la base : ramené à 100
    EXPECT_EQ(dernier->text(), "100");
    TaperSurTout(premier, "0");
    EXPECT_EQ(premier->text(), "1");
    EXPECT_EQ(Plage(), std::make_pair(1, 100));

    // Ni Retour arrière ni Suppr ne changent le texte.
    Touche(premier, Qt::Key_Backspace);
    Touche(premier, Qt::Key_Delete);
    EXPECT_EQ(premier->text(), "1");

    // Un texte collé qui n'est pas un nombre : refusé par l'édition, la plage et le rapport restent.
    QGuiApplication::clipboard()->setText("1a");
    dernier->selectAll();
    dernier->paste();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(dernier->text(), "100");
    EXPECT_EQ(Plage(), std::make_pair(1, 100));
}

TEST_F(OngletAnalysesEssai, BaseChangeeRemetLesTrenteDerniersTirages)
{
    // Des filtres qui gardent les 20, puis les 45 premiers tirages.
    const auto garder = [this](int nombre) {
        std::vector<int> gardes(std::size_t(nombre), 0);
        std::iota(gardes.begin(), gardes.end(), 0);
        session_.RetirerFiltre();
        session_.AppliquerFiltre(gardes);
    };
    garder(20);
    EXPECT_EQ(premier->text(), "1");
    EXPECT_EQ(dernier->text(), "20");
    EXPECT_EQ(dernier->Maximum(), 20);
    EXPECT_EQ(Plage(), std::make_pair(1, 20));
    garder(45);
    EXPECT_EQ(Plage(), std::make_pair(16, 45));
}

TEST_F(OngletAnalysesEssai, LiensSuivisEtTextesDeLaBarreDEtat)
{
    // Disposition longue (30 tirages) : K = 9.
    const auto defilement = [this] { return vue->verticalScrollBar()->value(); };
    emit vue->lienActive(4); // « Statistiques sur 30 tirages »
    EXPECT_EQ(defilement(), vue->PositionPointControle(4));
    EXPECT_GT(defilement(), 0);
    emit vue->lienActive(68); // le numéro 40, à la fin de la grille
    EXPECT_EQ(defilement(), vue->PositionPointControle(54));
    emit vue->lienActive(117); // dernier retour au choix des numéros
    EXPECT_EQ(defilement(), vue->PositionPointControle(14));
    emit vue->lienActive(118); // retour au sommaire : la première entrée
    EXPECT_EQ(defilement(), vue->PositionLien(0));
    const int avant = defilement();
    emit vue->lienActive(119); // hors du rapport : rien
    EXPECT_EQ(defilement(), avant);
    // La dernière section, tout en bas du document.
    emit vue->lienActive(9 + 11 + 5 * 8 + 4); // le numéro 49
    EXPECT_EQ(defilement(), std::min(vue->PositionPointControle(63), vue->verticalScrollBar()->maximum()));

    // Le lien survolé est une aide du pointeur, qui n'efface pas le texte d'état d'un traitement.
    services_.statut = "Pagination...";
    emit vue->lienSurvole(4);
    EXPECT_EQ(services_.aide, "Statistiques sur 30 tirages");
    emit vue->lienSurvole(12);
    EXPECT_EQ(services_.aide, "Case N°3");
    emit vue->lienSurvole(119);
    EXPECT_EQ(services_.aide, "Case N°3");
    emit vue->lienSurvole(-1);
    EXPECT_EQ(services_.aide, "");
    EXPECT_EQ(services_.statut, "Pagination...");
    EXPECT_EQ(onglet->RichView1URLNeeded(68), "#RazadoRODO54");
    EXPECT_EQ(onglet->RichView1URLNeeded(118), "#RazadoRODO0");
}

TEST_F(OngletAnalysesEssai, StylesEtImageDeFond)
{
    EXPECT_EQ(onglet->StyleCourant(), 2);
    EXPECT_EQ(ImageDeFond(), QSize(300, 300));
    Controle<QRadioButton>("RadioButtonStyle1")->click();
    EXPECT_EQ(onglet->StyleCourant(), 1);
    EXPECT_EQ(ImageDeFond(), QSize(85, 84));
    Controle<QCheckBox>("CheckBox5")->click(); // sans fond : la couleur de la page
    EXPECT_EQ(FondDeLaVue(), QColor(Qt::black));
    Controle<QRadioButton>("RadioButtonStyle2")->click();
    EXPECT_EQ(FondDeLaVue(), QColor(Qt::white));
    Controle<QCheckBox>("CheckBox5")->click();
    EXPECT_EQ(ImageDeFond(), QSize(300, 300));

    // Le texte prend les couleurs du style ; la position dans le rapport est gardée.
    emit vue->lienActive(4);
    const int defilement = vue->verticalScrollBar()->value();
    Controle<QRadioButton>("RadioButtonStyle1")->click();
    EXPECT_EQ(vue->verticalScrollBar()->value(), defilement);
    QTextCursor curseur(vue->document());
    curseur.setPosition(vue->document()->findBlockByNumber(1).position() + 1);
    EXPECT_EQ(curseur.charFormat().foreground().color(), QColor(Qt::red)); // titre
    curseur.setPosition(vue->document()->lastBlock().position() + 2);
    EXPECT_EQ(curseur.charFormat().foreground().color(), QColor(Qt::white)); // « Retour au Sommaire »
}

TEST_F(OngletAnalysesEssai, MenuMotCliqueCopieEtCollerPermis)
{
    std::vector<bool> permis;
    QObject::connect(onglet, &OngletAnalyses::collerPermis, [&](bool p) { permis.push_back(p); });
    auto *menu = Controle<QMenu>("PopupMenu2");
    auto *motclique = menu->findChild<QAction *>("motclique");
    QClipboard *pressePapiers = QGuiApplication::clipboard();

    emit vue->clicDroit("40", QPoint(10, 10));
    EXPECT_EQ(motclique->text(), "40");
    menu->close();
    onglet->mitCopyClick();
    EXPECT_EQ(pressePapiers->text(), "40");

    emit vue->clicDroit("", QPoint(10, 10)); // un blanc : menu au premier article vide
    EXPECT_EQ(motclique->text(), "");
    menu->close();
    onglet->mitCopyClick();
    EXPECT_EQ(pressePapiers->text(), "");

    emit vue->clicDroit("-1", QPoint(10, 10));
    menu->close();
    onglet->mitSelectAllClick();
    onglet->mitCopyClick();
    EXPECT_TRUE(pressePapiers->text().startsWith("ANALYSES DES NUMÉROS SUR 30 TIRAGES\n"));
    EXPECT_EQ(permis, (std::vector<bool>{true, false, false}));
}

TEST_F(OngletAnalysesEssai, ExportHtmlEtTexteDansLeDossierDuProgramme)
{
    Controle<QRadioButton>("RadioButtonStyle1")->click();
    Controle<QPushButton>("BoutonExporter")->click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(onglet->StyleCourant(), 1); // l'export ne change pas le style montré

    const auto html = LireTexte(Chemin("Analyses.html"));
    ASSERT_TRUE(html.ok());
    EXPECT_TRUE(html->startsWith("<HTML><HEAD><TITLE>Analyses diverses appliquées au loto</TITLE></HEAD>\n"
                                 "<BODY bgcolor=\"#000000\"\n      background=\"kenoimg1.bmp\"\n"));
    EXPECT_TRUE(html->contains("<A name=RazadoRODO63></A>"));
    EXPECT_TRUE(
        html->contains("<A href=#RazadoRODO54><FONT size=3 color=\"#00FFFF\" face=\"DejaVu Sans Mono\">"
                       "<U>40</U></FONT></A>"));
    EXPECT_EQ(html->count("<IMG src=\"kenoimg2.bmp\">"), 10); // les puces du sommaire
    for (const char *image : {"kenoimg1.bmp", "kenoimg2.bmp", "kenoimg3.bmp"})
        EXPECT_TRUE(QImage(Chemin(image)).format() != QImage::Format_Invalid) << image;
    EXPECT_EQ(QImage(Chemin("kenoimg1.bmp")).size(), QSize(85, 84));
    EXPECT_EQ(QImage(Chemin("kenoimg2.bmp")).pixelColor(0, 0),
              QColor(Qt::white)); // sans transparence : fond blanc

    const auto texte = LireTexte(Chemin("Analyses.txt"));
    ASSERT_TRUE(texte.ok());
    EXPECT_TRUE(texte->contains('\n' + QString(100, '-') + '\n'));
    EXPECT_TRUE(texte->contains("\n* CASE N°1  * CASE N°2  * CASE N°3  * CASE N°4  * CASE N°5  *\n"));
    EXPECT_FALSE(texte->contains(u'│'));

    // Un fichier qui ne peut être écrit : le message le nomme.
    QFile::remove(Chemin("Analyses.txt"));
    ASSERT_TRUE(QDir(dossier_.path()).mkdir("Analyses.txt"));
    Controle<QPushButton>("BoutonExporter")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].fonction, "MessageErreur");
    EXPECT_TRUE(Messages()[0].contenu.contains("Analyses.txt"));
}

// À l'échelle de la fenêtre, la vue montre le rapport au ratio ; ses exports et son impression
// gardent les tailles de conception : les mêmes fichiers, le même nombre de pages.
TEST_F(OngletAnalysesEssai, ALEchelleExportsEtImpressionInchanges)
{
    TImprimerBox dialogue;
    onglet->FixerDialogueImpression(&dialogue);
    const auto exporterEtPaginer = [&] {
        Controle<QPushButton>("BoutonExporter")->click();
        QString pages;
        Couture().AjouterChoixImprimante(Chemin("Analyses.pdf"));
        QTimer::singleShot(0, &dialogue, [&] {
            pages = dialogue.findChild<QLabel *>("Label1")->text();
            dialogue.findChild<QPushButton *>("btnCancel")->click();
        });
        Controle<QPushButton>("BoutonImprimer")->click();
        return std::tuple{LireOctets(Chemin("Analyses.html")).valeur(),
                          LireOctets(Chemin("Analyses.txt")).valeur(), pages};
    };
    const auto conception = exporterEtPaginer();
    MettreFenetreAEchelle(onglet, 1.5);
    QTextCursor titre(vue->document());
    titre.setPosition(1);
    EXPECT_DOUBLE_EQ(titre.charFormat().fontPointSize(), 20 * 1.5);
    EXPECT_EQ(exporterEtPaginer(), conception);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OngletAnalysesEssai, ImpressionDesPagesChoisiesDansUnPdf)
{
    TImprimerBox dialogue;
    onglet->FixerDialogueImpression(&dialogue);
    Couture().AjouterChoixImprimante(Chemin("Analyses.pdf"));
    QString pages;
    QTimer::singleShot(0, &dialogue, [&] {
        pages = dialogue.findChild<QLabel *>("Label1")->text();
        TaperSurTout(dialogue.findChild<EditeurNumerique *>("RxSpinEdit2"), "3");
        TaperSurTout(dialogue.findChild<EditeurNumerique *>("RxSpinEdit1"), "2");
        dialogue.findChild<QPushButton *>("btnOk")->click();
    });
    Controle<QPushButton>("BoutonImprimer")->click();
    EXPECT_TRUE(pages.startsWith("sur "));
    EXPECT_GE(pages.mid(4).section(' ', 0, 0).toInt(), 10);
    EXPECT_EQ(CompterPagesPdf(Chemin("Analyses.pdf")), 2);
    EXPECT_EQ(services_.statut, "");
    EXPECT_TRUE(Messages().isEmpty());

    // « &Annuler » : rien n'est imprimé.
    QFile::remove(Chemin("Analyses.pdf"));
    Couture().AjouterChoixImprimante(Chemin("Analyses.pdf"));
    QTimer::singleShot(0, &dialogue, [&] { dialogue.findChild<QPushButton *>("btnCancel")->click(); });
    Controle<QPushButton>("BoutonImprimer")->click();
    EXPECT_FALSE(QFile::exists(Chemin("Analyses.pdf")));
    // Le choix de l'imprimante annulé : le dialogue des pages ne vient même pas.
    bool pagesMontrees = false;
    QTimer::singleShot(0, &dialogue, [&] { pagesMontrees = dialogue.isVisible(); });
    Couture().AjouterAnnulationImprimante();
    Controle<QPushButton>("BoutonImprimer")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pagesMontrees);
    EXPECT_FALSE(QFile::exists(Chemin("Analyses.pdf")));
}

// Le papier choisi une fois (A5) reste à l'impression suivante, sur une imprimante du service
// d'impression (factice) : les réglages d'impression de la session le gardent, et les PDF que
// reçoit le service, relus, sont en A5 aux deux impressions (le second était en A4).
TEST_F(OngletAnalysesEssai, LePapierChoisiResteALImpressionSuivante)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    ServiceImpressionFactice service;
    ASSERT_TRUE(service.EnService());
    ReglagesImpression bureau;
    bureau.Imprimante = ServiceImpressionFactice::Imprimante;
    session_.ChangerReglagesImpression(bureau);
    TImprimerBox dialogue;
    onglet->FixerDialogueImpression(&dialogue);
    // L'utilisateur : au premier dialogue d'impression, A5 dans les propriétés ; au second,
    // « Imprimer » tout de suite ; puis « &Imprimer » dans « Imprimer les Analyses ».
    bool choisirA5 = true;
    QTimer utilisateur;
    QObject::connect(&utilisateur, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *impression = qobject_cast<QPrintDialog *>(modal)) {
            if (std::exchange(choisirA5, false)) {
                QTimer::singleShot(0, [] {
                    auto *proprietes = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    auto *formats = proprietes->findChild<QComboBox *>("pageSizeCombo");
                    formats->setCurrentIndex(formats->findText("A5"));
                    proprietes->accept();
                });
                impression->findChild<QPushButton *>("properties")->click();
            }
            impression->accept();
        } else if (modal == &dialogue) {
            dialogue.findChild<QPushButton *>("btnOk")->click();
        }
    });
    utilisateur.start(10);
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        Controle<QPushButton>("BoutonImprimer")->click();
        ASSERT_EQ(service.Documents().size(), std::size_t(fois));
        const QSize format = FormatPremierePagePdf(service.Documents().back());
        EXPECT_EQ(std::pair(format.width(), format.height()), std::pair(420, 595));
        EXPECT_EQ(session_.Impression().Papier, QSize(420, 595));
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OngletAnalysesEssai, ImpressionManqueeDitQuoiEtPourquoi)
{
    TImprimerBox dialogue;
    onglet->FixerDialogueImpression(&dialogue);
    Couture().AjouterChoixImprimante(Chemin("absent/Analyses.pdf"));
    QTimer::singleShot(0, &dialogue, [&] { dialogue.findChild<QPushButton *>("btnOk")->click(); });
    Controle<QPushButton>("BoutonImprimer")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "L'impression des analyses a échoué.");
    EXPECT_EQ(Messages()[0].contenu,
              "Le travail d'impression n'a pas pu commencer : le fichier « Analyses.pdf » "
              "n'a pas pu être créé (dossier absent ou protégé, ou disque plein).");
    EXPECT_EQ(services_.statut, "");
}
