#include "commun/AttenteEvenements.h"
#include "commun/FenetreEssai.h"
#include "core/app/BullesNumeros.h"
#include "core/app/Configuration.h"
#include "core/app/FichiersTexte.h"
#include "core/search/BornesRecherche.h"
#include "core/stats/LignesStatistiques.h"
#include "platform/CoutureDialogues.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bulle/Bulle.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/app/OngletResultats.h"
#include "ui/fenetre/KenoMain.h"
#include "ui/stats/OngletGraphes.h"
#include "ui/stats/OngletHistoriques.h"
#include "ui/stats/OngletStats.h"
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
class FenetrePrincipale : public FenetreEssai
{
protected:
    QString Cellule(const char *grille, int r, int c)
    {
        return Controle<QTableWidget>(grille)->item(r, c)->text();
    }
};
} // namespace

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
    EXPECT_EQ(Donnees().Config().Gains.PremierRangGain[5], 2);

    // L'historique d'un numéro sorti, tiré au hasard, sur la plage de « Numéros ».
    auto *historiques = Controle<OngletHistoriques>("Keno8");
    ASSERT_GE(historiques->NumeroHistorique(), 1);
    EXPECT_FALSE(Controle<QWidget>("Notebook5")->isHidden());
    EXPECT_EQ(Controle<QLabel>("RxLabel20")->text(), TitreHistorique(historiques->NumeroHistorique()));
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid3")->NbRangees(), historiques->NbSortiesHistorique() + 1);
}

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

TEST_F(FenetrePrincipale, LaFermetureArreteEtAttendChaqueTraitement)
{
    ControleurTraitements &traitements = fenetre_->Traitements();
    std::atomic<int> arretes{0};
    bool finLivree = false;
    for (int i = 0; i < 2; ++i)
        traitements.Lancer(
            [&](ContexteTraitement &contexte) {
                while (!contexte.ArretDemande())
                    std::this_thread::yield();
                arretes.fetch_add(1);
            },
            [&](const FinTraitement &) { finLivree = true; });
    CoutureDialogues::Instance().AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
    EXPECT_EQ(arretes.load(), 2); // les deux fils ont rendu la main avant la fin de la fermeture
    EXPECT_EQ(traitements.NbEnCours(), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finLivree); // rien n'est plus livré à une fenêtre fermée
}

TEST_F(FenetrePrincipale, SauvegardeDesGrillesALaFermeture)
{
    QDir(dossier_.path()).mkdir("Grilles&Reçus");
    Donnees().ModifierGrillesBulletins([](EtatGrilles &etat) {
        AjouterGrilleChoix(etat, ConstruireGrille({1, 2, 3, 4, 5}, {6}, false));
    });
    CoutureDialogues::Instance().AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
    QFile sauvegarde(QDir(dossier_.path()).filePath("Grilles&Reçus/Grlbak.grl"));
    ASSERT_TRUE(sauvegarde.open(QIODevice::ReadOnly));
    EXPECT_EQ(sauvegarde.readAll(), QByteArray("1\r\n2.2 5 1 2 3 4 5 1 6\r\n"));
}

TEST_F(FenetrePrincipale, DemarrageSansFichierDesBornesPuisRechercheDePaires)
{
    // Sans "COMBCALC.INI", aucune taille n'est calculée : dix-huit "NC", tous les comptes à 0.
    for (const char *edition : {"Edit2", "Edit6", "Edit5", "Edit12", "Edit19", "Edit10", "Edit11"})
        EXPECT_EQ(Controle<QLineEdit>(edition)->text(), "NC") << edition;
    EXPECT_EQ(Donnees().Bornes(), BornesRecherche{});

    Controle<QPushButton>("Comb2Search")->click();
    ASSERT_TRUE(AttendreQue([this] { return fenetre_->Traitements().NbEnCours() == 0; }));
    const BorneInfSup paires = Donnees().Bornes().Borne(2);
    QByteArray attendu = QStringLiteral("100 %1 %2\n").arg(paires.Inf).arg(paires.Sup).toUtf8();
    for (int k = 3; k <= 10; ++k)
        attendu += "0 0 0\n";
    EXPECT_EQ(LireOctets(Chemin("COMBCALC.INI")).valeur(), attendu);
}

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
    EXPECT_EQ(couture.MessagesAffiches()[0].icone, IconeTache::Erreur);
    EXPECT_TRUE(couture.MessagesAffiches()[0].contenu.contains("Reglages.ini"));
    QDir::setCurrent(ancien);
}

TEST(DemarrageSansReglages, DossierDonneParBrisamundDossier)
{
    // Lancé d'un dossier quelconque, le programme prend le dossier que donne la variable.
    QTemporaryDir ailleurs, dossier;
    QFile::copy(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini", dossier.filePath("Reglages.ini"));
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(ailleurs.path());
    qputenv("BRISAMUND_DOSSIER", dossier.path().toLocal8Bit());
    CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
    {
        TKenoMainForm fenetre;
        EXPECT_TRUE(fenetre.FormCreate());
        EXPECT_EQ(fenetre.SessionEnCours().Config().RepertoireProgramme, dossier.path());
        EXPECT_EQ(QDir::currentPath(), dossier.path());
    }
    qunsetenv("BRISAMUND_DOSSIER");
    QDir::setCurrent(ancien);
}

TEST(DemarrageSansReglages, RestesDesEcrituresInterrompuesRetires)
{
    // Un arrêt brutal a laissé les fichiers temporaires de QSaveFile ; ceux des fichiers que le
    // programme écrit sous un nom à lui disparaissent au démarrage, rien d'autre.
    QTemporaryDir dossier;
    QFile::copy(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini", dossier.filePath("Reglages.ini"));
    const QDir programme(dossier.path());
    programme.mkdir(DossierGrilles);
    programme.mkdir(DossierFiltres);
    const struct {
        QString chemin;
        bool retire;
    } cas[] = {
        {"COMBCALC.INI.XnNeJQ", true},
        {DossierGrilles + "/Grlbak.grl.gPNFrl", true},
        {"comb3.dat.AbCdEf", true},
        {"succ10.dat.AbCdEf", true},
        {"Lotoveri.dat.QwErTy", true},
        {"BRISAMUND.INI.QwErTy", true},
        {"Analyses.html.QwErTy", true},
        {"kenoimg12.bmp.ZzZzZz", true},
        // Les fichiers que l'utilisateur nomme, un autre dossier, d'autres suffixes : gardés.
        {DossierGrilles + "/MesGrilles.grl.AbCdEf", false},
        {DossierFiltres + "/Grlbak.grl.AbCdEf", false},
        {"Notes.txt.XnNeJQ", false},
        {"COMBCALC.INI.bak", false},
        {"COMBCALC.INI.XnNeJQ7", false},
        {"xCOMBCALC.INI.XnNeJQ", false},
        {"kenoimg.bmp.ZzZzZz", false},
    };
    for (const auto &c : cas)
        ASSERT_EQ(EcrireOctets(dossier.filePath(c.chemin), "reste"), "") << c.chemin.toStdString();
    ASSERT_TRUE(programme.mkdir("Grlbak.grl.DoSsIe")); // un dossier, jamais retiré
    ASSERT_TRUE(QFile::link(dossier.filePath("Notes.txt.XnNeJQ"), dossier.filePath("COMBCALC.INI.LiEnLi")));
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier.path());
    CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
    {
        TKenoMainForm fenetre;
        ASSERT_TRUE(fenetre.FormCreate());
    }
    QDir::setCurrent(ancien);
    for (const auto &c : cas)
        EXPECT_EQ(QFileInfo::exists(dossier.filePath(c.chemin)), !c.retire) << c.chemin.toStdString();
    EXPECT_TRUE(QFileInfo(dossier.filePath("Grlbak.grl.DoSsIe")).isDir());
    EXPECT_TRUE(QFileInfo(dossier.filePath("COMBCALC.INI.LiEnLi")).isSymLink());
}

TEST_F(FenetrePrincipale, BullesDuGraphiqueEtMinuterie)
{
    auto *graphes = Controle<OngletGraphes>("Keno7");
    auto *bulle1 = Controle<Bulle>("BulleGraphique1");
    auto *bulle2 = Controle<Bulle>("BulleGraphique2");
    auto *minuterie = Controle<QTimer>("Timer4");
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(6);
    graphes->Chart1ClickSeries(0, 6, QPoint(10, 10));
    EXPECT_TRUE(bulle1->isVisible());
    EXPECT_FALSE(bulle2->isVisible());
    EXPECT_EQ(bulle1->Texte().left(30), "Numéro 7  ! \n\nSorties ->   12\n");
    EXPECT_TRUE(minuterie->isActive());
    graphes->Chart1ClickSeries(0, 40, QPoint(10, 10)); // le 41, à gauche, remplace la première
    EXPECT_FALSE(bulle1->isVisible());
    EXPECT_TRUE(bulle2->isVisible());
    for (int tic = 0; tic < 9; ++tic)
        fenetre_->Timer4Timer();
    EXPECT_TRUE(bulle2->isVisible());
    fenetre_->Timer4Timer();
    EXPECT_FALSE(bulle2->isVisible());
    EXPECT_FALSE(minuterie->isActive());

    // Le pointage montré, puis un autre onglet : les bulles se cachent.
    graphes->Chart1ClickSeries(0, 50, QPoint(10, 10));
    Controle<QComboBox>("ComboBoxGraphe")->setCurrentIndex(1);
    EXPECT_FALSE(bulle2->isVisible());
    Controle<QComboBox>("ComboBoxGraphe")->setCurrentIndex(0);
    graphes->Chart1ClickSeries(0, 6, QPoint(10, 10));
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_FALSE(bulle1->isVisible());
}

TEST_F(FenetrePrincipale, DoubleClicDesStatistiquesMontreLeTirageSurResultats)
{
    auto *onglets = Controle<QTabWidget>("PageControl1");
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    // « Résultats » montre une date sans tirage : le numéro demandé est montré quand même.
    auto *date = Controle<QDateEdit>("DateTimePicker");
    Controle<OngletResultats>("Keno1")->DateTimePickerChange(QDate(2022, 10, 4));
    ASSERT_EQ(numero->text(), "");
    onglets->setCurrentIndex(1);
    // Le bouton du numéro est enfoncé sur le panneau de saisie, comme par un clic : il entre
    // dans la sélection libre ; un second double-clic ne le relâche pas.
    auto *bouton7 = Controle<BoutonLumineux>("Button7");
    for (int fois = 0; fois < 2; ++fois) {
        Controle<OngletStats>("Keno2")->DoubleClicCellule(7, ColDate); // le 7, sorti en dernier au tirage 93
        EXPECT_EQ(onglets->currentIndex(), 0);
        EXPECT_EQ(numero->text(), "93");
        EXPECT_EQ(date->date(), QDate(2023, 1, 18));
        EXPECT_TRUE(bouton7->Enfonce()) << fois;
        EXPECT_EQ(Donnees().EtatBoutons()[7], 1) << fois;
    }
    onglets->setCurrentIndex(2);
    Controle<OngletStats>("Keno3")->DoubleClicCellule(1,
                                                      ColE); // la chance 1, sortie en dernier au tirage 39
    EXPECT_EQ(onglets->currentIndex(), 0);
    EXPECT_EQ(numero->text(), "39");
    EXPECT_TRUE(Controle<BoutonLumineux>("Button51")->Enfonce());
    EXPECT_EQ(Donnees().EtatBoutons()[50], 1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FenetrePrincipale, LaBarreDEtatSuitLeControleSousLePointeur)
{
    const auto entrer = [](QWidget *controle) {
        QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(controle, &entree);
    };
    const auto sortir = [](QWidget *controle) {
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(controle, &sortie);
    };
    auto *statut = Controle<QLabel>("PanneauStatut");
    auto *bouton = Controle<BoutonLumineux>("Button19");
    // Sur le bouton 19 du tirage 100 : la partie longue de sa bulle.
    entrer(bouton);
    const QString tirage100 = "Numéro: 19, Sorties: 13, Ecartprec: 1, Suiteprec: 1";
    EXPECT_EQ(statut->text(), tirage100);
    // Un autre tirage montré sous le pointeur : le texte suit sa nouvelle bulle.
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    numero->setText("97");
    Controle<OngletResultats>("Keno1")->EditTirGlobChange();
    EXPECT_EQ(statut->text(), SeparerBulle(bouton->toolTip()).second);
    EXPECT_TRUE(statut->text().startsWith("Numéro: 19, Sorties: "));
    EXPECT_NE(statut->text(), tirage100);
    // Hors du bouton, sur un panneau sans bulle : rien.
    sortir(bouton);
    EXPECT_EQ(statut->text(), "");
    numero->setText("100");
    Controle<OngletResultats>("Keno1")->EditTirGlobChange();
    EXPECT_EQ(statut->text(), "");
    // « Communs » n'a pas de partie longue : toute sa bulle.
    auto *communs = Controle<BoutonLumineux>("CommunsButton");
    entrer(communs);
    EXPECT_EQ(statut->text(), "Chances et Numéros communs par rapport au tirage précédent");
    sortir(communs);
    EXPECT_EQ(statut->text(), "");
    // Une liste de couleurs du pointage : la partie après la barre.
    entrer(Controle<QWidget>("ColorComboBox4"));
    EXPECT_EQ(statut->text(), "Couleur des numéros n'appartenant pas à votre sélection personnelle");
}

// Le texte d'état d'un traitement reste lu jusqu'à sa fin : ni le contrôle survolé ni un lien
// survolé du rapport ne le remplacent pendant qu'il tourne ; après, l'aide reprend le panneau.
TEST_F(FenetrePrincipale, LeTexteDUnTraitementResteJusquASaFin)
{
    auto *statut = Controle<QLabel>("PanneauStatut");
    auto *bouton = Controle<BoutonLumineux>("Button19");
    const auto entrer = [bouton] {
        QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(bouton, &entree);
    };
    const QString enCours = "Adaptation de la liste en mémoire pour nouvel intervalle en cours...";
    {
        fenetre_->AfficherStatut(enCours);
        TraitementRetenu traitement(fenetre_->Traitements());
        entrer();
        fenetre_->AfficherAide("Aller au tirage 12");
        EXPECT_EQ(statut->text(), enCours);
        // Un autre texte d'état prend le panneau, et tient de même.
        fenetre_->AfficherStatut("Opération mémoire en cours...");
        entrer();
        EXPECT_EQ(statut->text(), "Opération mémoire en cours...");
        // La construction « 00! » par étapes est un traitement aussi. Elle commence avant que
        // l'autre ne soit relâché : la boucle d'événements tourne pendant qu'il finit, et un vrai
        // événement du pointeur peut y arriver (le curseur de l'écran hors écran est sur la
        // fenêtre, qui le reçoit après son affichage) ; le panneau reste occupé tout ce temps.
        fenetre_->FixerTraitementLibre(fenetre_.get(), false);
        traitement.Relacher();
        entrer();
        EXPECT_EQ(statut->text(), "Opération mémoire en cours...");
        fenetre_->FixerTraitementLibre(fenetre_.get(), true);
    }
    entrer();
    EXPECT_EQ(statut->text(), SeparerBulle(bouton->toolTip()).second);
    fenetre_->AfficherAide("Aller au tirage 12");
    EXPECT_EQ(statut->text(), "Aller au tirage 12");
    // Sans texte d'état montré, l'aide suit le pointeur même pendant un traitement.
    TraitementRetenu traitement(fenetre_->Traitements());
    entrer();
    EXPECT_EQ(statut->text(), SeparerBulle(bouton->toolTip()).second);
}

// Les onglets tiennent la session : à la destruction de la fenêtre, ils partent avant elle.
// Un enfant d'onglet qui la lit en partant la trouve entière.
TEST_F(FenetrePrincipale, LesOngletsPartentAvantLaSession)
{
    class LecteurSession : public QObject
    {
    public:
        LecteurSession(QObject *onglet, const Session &session, int &lu)
            : QObject(onglet), session_(session), lu_(lu)
        {
        }
        ~LecteurSession() override { lu_ = session_.Grilles().GrillesChoix.front().Numeros.back(); }

    private:
        const Session &session_;
        int &lu_;
    };
    Donnees().ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {ConstruireGrille({3, 14, 15, 26, 35}, {9}, false)});
    });
    int lu = 0;
    for (const char *onglet : {"Keno1", "Keno9"})
        new LecteurSession(Controle<QWidget>(onglet), Donnees(), lu);
    fenetre_.reset();
    EXPECT_EQ(lu, 35);
}
