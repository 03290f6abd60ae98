// Sur un vrai affichage, sous icewm : l'utilisateur ouvre un fichier par le dialogue de la fenêtre, y
// tape son nom (sa liste de complétion s'ouvre), le valide par Entrée, puis clique une fois. Ce clic
// va où il tombe, comme après un dialogue annulé : sur le « STOP » du chargement qu'il vient de
// lancer, qu'il arrête ; sur un onglet, qui change la page. Entrée et le clic passent par le serveur X
// (XTest), qui les donne à la fenêtre qui tient la souris et le clavier.

#include "commun/ArchivesEssai.h"
#include "commun/AttenteEvenements.h"
#include "commun/CadreServeurX.h"
#include "commun/FenetreEssai.h"
#include "commun/GestesServeurX.h"
#include "platform/DialoguesFichiers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace
{

class ClicApresDialogue : public FenetreEssai
{
protected:
    void SetUp() override
    {
        if (!SousGestionnaire())
            GTEST_SKIP() << "sans serveur X ni gestionnaire de fenêtres";
        FenetreEssai::SetUp();
        // Le dialogue de la fenêtre préparé et montré, comme dans le programme.
        Couture().DefinirMode(ModeDialogues::Reel);
        PreparerDialogueFichiers(fenetre_.get());
        // Les gestes visent la fenêtre là où le gestionnaire l'a posée.
        ASSERT_TRUE(AttendreActive(*fenetre_));
        CadrePose(*fenetre_);
    }
    void TearDown() override
    {
        Couture().DefinirMode(ModeDialogues::Script);
        FenetreEssai::TearDown();
    }

    // Le bouton cliqué ouvre le dialogue de fichiers ; dès qu'il est actif, le nom y est tapé, sa liste
    // de complétion ouverte, puis Entrée pressée. Rendu quand le dialogue est fermé.
    void OuvrirParLeDialogue(const char *bouton, const QString &nom)
    {
        bool valide = false;
        QTimer attente;
        attente.setInterval(10);
        QObject::connect(&attente, &QTimer::timeout, [&] {
            auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogue || !dialogue->isActiveWindow() || valide)
                return;
            valide = true;
            auto *champ = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            champ->setFocus();
            QTest::keyClicks(champ, nom);
            EXPECT_TRUE(AttendreQue([champ] { return champ->completer()->popup()->isVisible(); }));
            EXPECT_TRUE(PresserParLeServeur(touches_x::Entree));
        });
        attente.start();
        Controle<QAbstractButton>(bouton)->click();
        ASSERT_TRUE(valide) << "le dialogue de fichiers ne s'est pas ouvert";
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "le dialogue ne s'est pas fermé";
    }
};

} // namespace

TEST_F(ClicApresDialogue, UnClicSurUnOngletChangeLaPage)
{
    const QString systemes = Chemin("Systèmes");
    QDir().mkpath(systemes);
    // Un nom que le clavier de l'essai tape tout entier, sans accent.
    const QString nom = QStringLiteral("Garantie 2-2 sur 10.syr");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Systèmes/Garantie 2-2 sur 10 numéros.syr"),
                    QDir(systemes).filePath(nom)));
    Page(PageFenetre::Systemes);
    OuvrirParLeDialogue("BitBtn8", nom);
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); })) << "la lecture du système";
    ASSERT_TRUE(Donnees().Systeme()) << "le système n'a pas été ouvert";

    auto *onglets = Controle<QTabWidget>("PageControl1");
    CliquerParLeServeur(*onglets->tabBar(), onglets->tabBar()->tabRect(int(PageFenetre::Resultats)).center());
    EXPECT_TRUE(AttendreQue([onglets] { return onglets->currentIndex() == int(PageFenetre::Resultats); }))
        << "le clic sur « Résultats » n'a pas changé la page";
}

TEST_F(ClicApresDialogue, UnClicSurStopArreteLeChargement)
{
    // Une liste assez longue pour que son chargement dure bien plus que le clic qui l'arrête.
    constexpr int Paires = 400000;
    QByteArray texte = QByteArray::number(Paires) + " 2 0 1 100\n";
    for (int i = 0; i < Paires; ++i)
        texte += QByteArray::number(i % 7) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + " 49\n";
    QDir().mkpath(Chemin("Listes"));
    EcrireArchive(Chemin("Listes/Paires.lst"), {{"Paires.tmp", texte}});
    Page(PageFenetre::CombinaisonsN);
    ChoisirMode(ModeCombinaisons::Etat::Manipulation);

    OuvrirParLeDialogue("BitBtnWithColor11", "Paires.lst");
    auto *ouvrir = Controle<QAbstractButton>("BitBtnWithColor11");
    ASSERT_EQ(ouvrir->text(), "STOP") << "le chargement est déjà fini : la liste est trop courte";
    CliquerParLeServeur(*ouvrir, ouvrir->rect().center());
    ASSERT_TRUE(AttendreQue([this] { return fenetre_->Traitements().NbEnCours() == 0; }));
    EXPECT_EQ(Donnees().Liste(ListeStockee::II).Nombre(), 0)
        << "le clic sur « STOP » n'a pas arrêté le chargement";
    EXPECT_NE(ouvrir->text(), "STOP");
}
