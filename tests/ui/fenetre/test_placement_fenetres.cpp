// Où s'ouvrent les fenêtres et les dialogues : chacun par la règle de placement de la
// plate-forme (PlacementFenetre) ; puis sous un vrai gestionnaire de fenêtres (ctest
// ui_fenetre_gestionnaire_* : Xvfb et icewm, une barre de titre et un panneau en bas de l'écran, ou
// twm, sa barre de titre et ses bords, sans panneau), où la place d'un cadre est lue au serveur X
// lui-même : celle que Qt annonce n'est que ce que le gestionnaire lui en a dit.
#include "commun/AttenteEvenements.h"
#include "commun/CadreServeurX.h"
#include "commun/FenetreEssai.h"
#include "commun/MisesEnPage.h"
#include "commun/TaillesAffichees.h"
#include "platform/DialogueTache.h"
#include "platform/DialoguesFichiers.h"
#include "platform/EcranAccueil.h"
#include "platform/Messagerie.h"
#include "platform/PlacementFenetre.h"
#include "platform/TFormC.h"
#include "platform/alerte/FenetreAlerte.h"
#include "platform/impression/ChoixImprimante.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/app/About.h"
#include "ui/app/MontantJackpot.h"
#include "ui/fenetre/KenoMain.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/stats/Intervalle.h"
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include <signal.h>

namespace
{
// Montre le dialogue en modal et rend son cadre posé, lu pendant qu'il est actif ; puis le
// ferme par Échap, comme l'utilisateur.
QRect OuvrirEtFermer(QDialog &dialogue, const std::function<int()> &montrer)
{
    QRect cadre;
    QTimer::singleShot(0, &dialogue, [&] {
        EXPECT_TRUE(AttendreActive(dialogue)) << dialogue.windowTitle().toStdString() << " : jamais actif";
        cadre = CadrePose(dialogue);
        // Qt en sait la même place, celle de sa fenêtre native : c'est d'elle que part la place gardée.
        EXPECT_EQ(dialogue.windowHandle()->frameGeometry(), cadre) << dialogue.windowTitle().toStdString();
        QTest::keyClick(&dialogue, Qt::Key_Escape);
    });
    montrer();
    return cadre;
}

// Le dialogue d'impression de Qt ouvert par le choix de l'imprimante (sortie PDF), et les
// propriétés de l'imprimante, son dialogue à lui, ouvertes `fois` fois par leur bouton : chacune est
// montrée à `montree` puis fermée.
void OuvrirProprietesImprimante(QWidget *fenetre, Messagerie &messages, const QString &pdf, int fois,
                                const std::function<void(QDialog &)> &montree)
{
    QTimer::singleShot(0, [&] {
        auto *impression = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(impression, nullptr);
        auto *proprietes = impression->findChild<QPushButton *>(QStringLiteral("properties"));
        ASSERT_NE(proprietes, nullptr);
        ASSERT_TRUE(proprietes->isEnabled());
        for (int i = 0; i < fois; ++i) {
            QTimer::singleShot(0, [&] {
                auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(dialogue, nullptr);
                ASSERT_NE(dialogue, impression) << "les propriétés ne se sont pas ouvertes";
                montree(*dialogue);
                dialogue->done(QDialog::Rejected);
            });
            proprietes->click();
        }
        impression->done(QDialog::Rejected);
    });
    QPrinter imprimante;
    AttenteImprimantes attente(nullptr, [](const QString &) {});
    ChoisirImprimante(fenetre, imprimante, {{}, pdf}, "Essai", messages, attente);
}

class PlacementSousGestionnaire : public FenetreEssai
{
protected:
    void SetUp() override
    {
        if (!SousGestionnaire())
            GTEST_SKIP() << "sans serveur X ni gestionnaire de fenêtres";
        zone_ = ZoneTravailPosee();
        ASSERT_FALSE(zone_.isEmpty()) << "le gestionnaire de fenêtres n'a pas posé son panneau";
        FenetreEssai::SetUp();
        ASSERT_TRUE(AttendreActive(*fenetre_));
    }
    template <typename Dialogue> Dialogue &Boite()
    {
        auto *dialogue = fenetre_->findChild<Dialogue *>();
        EXPECT_NE(dialogue, nullptr);
        return *dialogue;
    }
    QRect zone_;
};
} // namespace

// Chaque dialogue qui garde sa place, ouvert et fermé cinq fois de suite sans être déplacé, se
// rouvre exactement où il était, entier dans la zone de travail : sa place ne descend pas de la
// hauteur de la barre de titre à chaque ouverture.
TEST_F(PlacementSousGestionnaire, ChaqueDialogueSeRouvreALaMemePlace)
{
    struct Cas {
        const char *nom;
        TFormC *dialogue;
    };
    const Cas cas[] = {
        {"Filtrer la base des tirages", &Boite<TMontantJackpotBox>()},
        {"Sélectionner un Intervalle", &Boite<TChoixIntervalle>()},
        {"A propos", &Boite<TAboutBox>()},
        {"Tri par Ecart Avancé", &Boite<TTriEcartAvanceBox>()},
        {"Imprimer les Analyses", &Boite<TImprimerBox>()},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QRect premiere = OuvrirEtFermer(*c.dialogue, [&] { return c.dialogue->ShowModal(); });
        EXPECT_TRUE(zone_.contains(premiere)) << Texte(premiere) << " hors de " << Texte(zone_);
        for (int ouverture = 2; ouverture <= 5; ++ouverture) {
            const QRect cadre = OuvrirEtFermer(*c.dialogue, [&] { return c.dialogue->ShowModal(); });
            EXPECT_EQ(cadre, premiere)
                << "ouverture " << ouverture << " : " << Texte(cadre) << " au lieu de " << Texte(premiere);
        }
    }
}

// La première boîte « Imprimer les Analyses » d'une session s'ouvre dans le coin haut-gauche de
// la zone de travail ; un dialogue qui garde sa place s'ouvre la première fois au centre.
TEST_F(PlacementSousGestionnaire, PremiereOuvertureAuCoinOuAuCentre)
{
    auto &impression = Boite<TImprimerBox>();
    const QRect coin = OuvrirEtFermer(impression, [&] { return impression.ShowModal(); });
    EXPECT_EQ(coin.topLeft(), zone_.topLeft()) << Texte(coin);
    auto &aPropos = Boite<TAboutBox>();
    const QRect centre = OuvrirEtFermer(aPropos, [&] { return aPropos.ShowModal(); });
    EXPECT_LE(std::abs(centre.center().x() - zone_.center().x()), 1) << Texte(centre);
    EXPECT_LE(std::abs(centre.center().y() - zone_.center().y()), 1) << Texte(centre);
}

namespace
{
// Le gestionnaire de fenêtres suspendu, comme un gestionnaire lent sur une machine chargée : il ne
// fait rien de ce qu'on lui demande jusqu'à sa reprise, au bout de `dureeMs` (par la boucle
// d'événements), au plus tard à la fin de la portée.
class GestionnaireSuspendu
{
public:
    explicit GestionnaireSuspendu(int dureeMs)
        : processus_(qEnvironmentVariableIntValue("BRISAMUND_GESTIONNAIRE_PID"))
    {
        if (processus_ > 0)
            ::kill(processus_, SIGSTOP);
        QTimer::singleShot(dureeMs, &reprise_, [this] { Reprendre(); });
    }
    ~GestionnaireSuspendu() { Reprendre(); }
    GestionnaireSuspendu(const GestionnaireSuspendu &) = delete;
    GestionnaireSuspendu &operator=(const GestionnaireSuspendu &) = delete;
    bool Suspendu() const { return processus_ > 0; }

private:
    void Reprendre()
    {
        if (processus_ > 0)
            ::kill(processus_, SIGCONT);
        processus_ = 0;
    }
    pid_t processus_;
    QObject reprise_;
};
} // namespace

// Sous un gestionnaire lent, le cadre d'un dialogue que le programme élargit pendant qu'il est
// montré se lit une fois que le gestionnaire l'a élargi, et non tel qu'il était encore.
TEST_F(PlacementSousGestionnaire, LeCadreSeLitQuandLeGestionnaireAFini)
{
    auto &aPropos = Boite<TAboutBox>();
    QRect avant, apres;
    QTimer::singleShot(0, &aPropos, [&] {
        EXPECT_TRUE(AttendreActive(aPropos));
        avant = CadrePose(aPropos);
        GestionnaireSuspendu lent(1000);
        EXPECT_TRUE(lent.Suspendu()) << "le processus du gestionnaire n'est pas connu";
        aPropos.resize(aPropos.width() + 10, aPropos.height());
        apres = CadrePose(aPropos);
        QTest::keyClick(&aPropos, Qt::Key_Escape);
    });
    aPropos.ShowModal();
    EXPECT_EQ(apres, avant.adjusted(0, 0, 10, 0)) << Texte(avant) << " puis " << Texte(apres);
}

// Les messages et les questions, ouverts cinq fois chacun, l'un après l'autre, s'ouvrent chaque
// fois au centre de la zone de travail. D'un message à une question, la case de fermeture change :
// Qt refait la fenêtre native du dialogue, et en perd le cadre.
TEST_F(PlacementSousGestionnaire, ChaqueMessageAuCentre)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    auto *message = fenetre_->findChild<DialogueTache *>(QStringLiteral("AdvTaskDialogEx1"));
    ASSERT_NE(message, nullptr);
    Messagerie &messages = fenetre_->Messages();
    struct Cas {
        const char *nom;
        std::function<void()> ouvrir;
    };
    const Cas cas[] = {
        {"la confirmation « Quitter »",
         [&] {
             messages.QuestionQuitter(QStringLiteral("Souhaitez vous quitter l'application ?"),
                                      QStringLiteral("Confirmation"), QStringLiteral("Faites votre choix"));
         }},
        {"un refus",
         [&] {
             messages.MessageErreur(
                 QStringLiteral("Copie impossible, les deux listes ne sont pas du même type..."),
                 QStringLiteral("Erreur"), {});
         }},
    };
    for (int ouverture = 1; ouverture <= 5; ++ouverture) {
        for (const Cas &c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", ouverture " + std::to_string(ouverture));
            const QRect cadre = OuvrirEtFermer(*message, [&] {
                c.ouvrir();
                return 0;
            });
            EXPECT_TRUE(zone_.contains(cadre)) << Texte(cadre) << " hors de " << Texte(zone_);
            EXPECT_LE(std::abs(cadre.center().x() - zone_.center().x()), 1) << Texte(cadre);
            EXPECT_LE(std::abs(cadre.center().y() - zone_.center().y()), 1) << Texte(cadre);
        }
    }
}

// Les propriétés de l'imprimante, un dialogue que Qt crée et montre lui-même, ouvertes cinq fois
// depuis le dialogue d'impression, s'ouvrent chaque fois au centre de la zone de travail.
TEST_F(PlacementSousGestionnaire, ProprietesDeLImprimanteAuCentre)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    int ouvertures = 0;
    OuvrirProprietesImprimante(
        fenetre_.get(), fenetre_->Messages(), Chemin("Essai.pdf"), 5, [&](QDialog &proprietes) {
            SCOPED_TRACE("ouverture " + std::to_string(++ouvertures));
            ASSERT_TRUE(AttendreActive(proprietes));
            const QRect cadre = CadrePose(proprietes);
            EXPECT_TRUE(zone_.contains(cadre)) << Texte(cadre) << " hors de " << Texte(zone_);
            EXPECT_LE(std::abs(cadre.center().x() - zone_.center().x()), 1) << Texte(cadre);
            EXPECT_LE(std::abs(cadre.center().y() - zone_.center().y()), 1) << Texte(cadre);
        });
    EXPECT_EQ(ouvertures, 5);
}

// Le message de démarrage (un catalogue des systèmes abîmé) paraît avant la fenêtre, dont son
// dialogue est l'enfant : il s'ouvre pourtant au centre de la zone de travail, et non dans le coin
// de l'écran où la fenêtre n'est pas encore placée.
TEST(FenetreSousGestionnaire, MessageDeDemarrageAuCentre)
{
    if (!SousGestionnaire())
        GTEST_SKIP() << "sans serveur X ni gestionnaire de fenêtres";
    const QRect zone = ZoneTravailPosee();
    ASSERT_FALSE(zone.isEmpty()) << "le gestionnaire de fenêtres n'a pas posé son panneau";
    const QString ancien = QDir::currentPath();
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    QTemporaryDir dossier;
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Reglages.ini"),
                            dossier.filePath("Reglages.ini")));
    QFile catalogue(dossier.filePath("sys22.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("illisible\n");
    catalogue.close();
    QDir::setCurrent(dossier.path());
    QRect cadre;
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        auto *message = qobject_cast<DialogueTache *>(QApplication::activeModalWidget());
        if (!message)
            return;
        attente.stop();
        EXPECT_TRUE(AttendreActive(*message)) << "message jamais actif";
        cadre = CadrePose(*message);
        message->done(DialogueTache::ReponseOk);
    });
    attente.start(20);
    TKenoMainForm fenetre;
    ASSERT_TRUE(fenetre.FormCreate());
    QDir::setCurrent(ancien);
    ASSERT_FALSE(cadre.isNull()) << "aucun message de démarrage";
    EXPECT_TRUE(zone.contains(cadre)) << Texte(cadre);
    EXPECT_LE(std::abs(cadre.center().x() - zone.center().x()), 1) << Texte(cadre);
    EXPECT_LE(std::abs(cadre.center().y() - zone.center().y()), 1) << Texte(cadre);
}

namespace
{
// Une fenêtre du programme, sa règle et comment l'ouvrir : `ouvrir` la montre, appelle `montree`
// pendant qu'elle est montrée, puis la ferme.
struct FenetreOuverte {
    const char *nom;
    Placement regle;
    std::function<void(const std::function<void(QWidget &)> &montree)> ouvrir;
};

// Le dialogue modal que `montrer` ouvre, montré à `montree`, puis fermé.
void OuvrirModal(const std::function<void()> &montrer, const std::function<void(QWidget &)> &montree)
{
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        vu = true;
        montree(*dialogue);
        dialogue->done(QDialog::Rejected);
    });
    montrer();
    EXPECT_TRUE(vu) << "aucun dialogue ne s'est ouvert";
}

// Chaque fenêtre et chaque dialogue que le programme ouvre, sa règle et comment l'ouvrir : la
// table où va toute fenêtre nouvelle. `pdf` : le fichier où imprimer.
std::vector<FenetreOuverte> FenetresDuProgramme(TKenoMainForm &fenetre, const QString &pdf)
{
    const auto boite = [](TFormC &dialogue) {
        return [&dialogue](const std::function<void(QWidget &)> &montree) {
            OuvrirModal([&] { dialogue.ShowModal(); }, montree);
        };
    };
    const Placement garde{Ouverture::Centre, true};
    return {
        {"Filtrer la base des tirages", garde, boite(*fenetre.findChild<TMontantJackpotBox *>())},
        {"Sélectionner un Intervalle", garde, boite(*fenetre.findChild<TChoixIntervalle *>())},
        {"A propos", garde, boite(*fenetre.findChild<TAboutBox *>())},
        {"Tri par Ecart Avancé", garde, boite(*fenetre.findChild<TTriEcartAvanceBox *>())},
        {"Imprimer les Analyses",
         {Ouverture::CoinHautGauche, true},
         boite(*fenetre.findChild<TImprimerBox *>())},
        {"un message",
         {Ouverture::Centre},
         [&fenetre](const auto &montree) {
             OuvrirModal([&fenetre] { fenetre.Messages().MessageInfo("Essai", "Message", {}); }, montree);
         }},
        {"un dialogue de fichiers",
         {Ouverture::Centre},
         [&fenetre](const auto &montree) {
             DemandeFichier demande;
             demande.titre = "Ouvrir";
             OuvrirModal([&] { ChoisirFichier(&fenetre, demande); }, montree);
         }},
        {"le choix de l'imprimante",
         {Ouverture::Centre},
         [&fenetre, pdf](const auto &montree) {
             OuvrirModal(
                 [&fenetre, &pdf] {
                     QPrinter imprimante;
                     AttenteImprimantes attente(nullptr, [](const QString &) {});
                     ChoisirImprimante(&fenetre, imprimante, {{}, pdf}, "Essai", fenetre.Messages(), attente);
                 },
                 montree);
         }},
        {"les propriétés de l'imprimante, un dialogue de Qt",
         {Ouverture::Centre},
         [&fenetre, pdf](const auto &montree) {
             OuvrirProprietesImprimante(&fenetre, fenetre.Messages(), pdf, 1,
                                        [&](QDialog &proprietes) { montree(proprietes); });
         }},
        {"l'écran d'accueil",
         {Ouverture::Centre},
         [](const auto &montree) {
             QPixmap image(200, 100);
             image.fill(Qt::darkBlue);
             EcranAccueil accueil(image);
             accueil.show();
             montree(accueil);
         }},
        {"une alerte",
         {Ouverture::CoinBasDroit, false, 12},
         [&fenetre](const auto &montree) {
             FenetreAlerte alerte(&fenetre);
             alerte.FixerMessage("Essai", "Une alerte");
             alerte.Montrer();
             montree(alerte);
         }},
    };
}

class PlacementEssai : public FenetreEssai
{
};
} // namespace

// Chaque fenêtre et chaque dialogue passe par la règle de placement : ouvert, il est où elle le
// met, à la taille qu'il garde ensuite (ce qu'il pose à son affichage ne l'élargit pas une fois
// montré) ; un dialogue qui garde sa place, déplacé puis rouvert, revient où l'utilisateur l'a
// laissé. Tout dialogue que la fenêtre crée a sa règle (un dialogue nouveau ne peut pas s'en
// passer), et un dialogue que Qt crée et montre lui-même la prend à son affichage.
TEST_F(PlacementEssai, ChaqueFenetreSOuvreSelonSaRegle)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    const TaillesAffichees affichees;
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    for (const FenetreOuverte &f : FenetresDuProgramme(*fenetre_, Chemin("Essai.pdf"))) {
        SCOPED_TRACE(f.nom);
        f.ouvrir([&](QWidget &fenetre) {
            const PlacementFenetre *placement = PlacementDe(&fenetre);
            ASSERT_NE(placement, nullptr);
            EXPECT_EQ(placement->Regle(), f.regle);
            const QRect cadre = fenetre.frameGeometry();
            EXPECT_EQ(cadre.topLeft(), CoinDuCadre(f.regle, {}, cadre.size(), zone));
            AttendreLesMisesEnPage(fenetre);
            EXPECT_EQ(fenetre.size(), affichees.De(fenetre)) << "a changé de taille après avoir paru";
            fenetre.move(zone.topLeft() + QPoint(37, 23)); // l'utilisateur la déplace
        });
        f.ouvrir([&](QWidget &fenetre) {
            const QRect cadre = fenetre.frameGeometry();
            const std::optional<QPoint> laissee = zone.topLeft() + QPoint(37, 23);
            EXPECT_EQ(cadre.topLeft(), CoinDuCadre(f.regle, laissee, cadre.size(), zone));
        });
    }
    for (const QWidget *fenetre : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QDialog *>(fenetre)) {
            EXPECT_NE(PlacementDe(fenetre), nullptr) << fenetre->metaObject()->className();
        }
    }
}

namespace
{
// La fenêtre montrée, une fois que le gestionnaire l'a posée, est entière dans `zone`, cadre
// compris, et chacun de ses boutons s'y voit entier.
void VerifierEntiereDansLaZone(QWidget &fenetre, const QRect &zone)
{
    ASSERT_TRUE(AttendreQue([&] { return fenetre.windowHandle() && fenetre.windowHandle()->isExposed(); }));
    const QRect cadre = CadrePose(fenetre);
    EXPECT_TRUE(zone.contains(cadre)) << Texte(cadre) << " hors de " << Texte(zone);
    for (const QAbstractButton *bouton : fenetre.findChildren<QAbstractButton *>()) {
        if (!bouton->isVisibleTo(&fenetre))
            continue;
        EXPECT_TRUE(QRegion(bouton->rect()).subtracted(bouton->visibleRegion()).isEmpty())
            << bouton->text().toStdString() << " coupé par la fenêtre";
        const QRect ecran(bouton->mapToGlobal(QPoint()), bouton->size());
        EXPECT_TRUE(zone.contains(ecran))
            << bouton->text().toStdString() << " : " << Texte(ecran) << " hors de " << Texte(zone);
    }
}
} // namespace

// Sur chaque écran, petit ou non, chaque fenêtre et chaque dialogue que le programme ouvre paraît
// entier dans la zone de travail, cadre et barre de titre compris, et chacun de ses boutons s'y
// voit entier : un dialogue plus haut que la zone (à 800 × 600, « Imprimer les Analyses » et les
// propriétés de l'imprimante) y est ramené.
TEST_F(PlacementSousGestionnaire, ChaqueFenetreEntiereDansLaZone)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    for (const FenetreOuverte &f : FenetresDuProgramme(*fenetre_, Chemin("Essai.pdf"))) {
        SCOPED_TRACE(f.nom);
        f.ouvrir([&](QWidget &fenetre) { VerifierEntiereDansLaZone(fenetre, zone_); });
    }
}

// Le dialogue d'impression de Qt grandit pendant qu'il est montré quand on montre ses options
// (« Options >> ») : il reste entier dans la zone de travail.
TEST_F(PlacementSousGestionnaire, UnDialogueQuiGranditResteDansLaZone)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    OuvrirModal(
        [this] {
            QPrinter imprimante;
            AttenteImprimantes attente(nullptr, [](const QString &) {});
            ChoisirImprimante(fenetre_.get(), imprimante, {{}, Chemin("Essai.pdf")}, "Essai",
                              fenetre_->Messages(), attente);
        },
        [this](QWidget &impression) {
            ASSERT_TRUE(AttendreActive(impression));
            CadrePose(impression);
            QPushButton *options = nullptr;
            for (QPushButton *bouton : impression.findChildren<QPushButton *>())
                if (bouton->text().startsWith(QStringLiteral("&Options")))
                    options = bouton;
            ASSERT_NE(options, nullptr);
            const int hauteur = impression.height();
            options->click();
            ASSERT_TRUE(AttendreQue([&] { return impression.height() > hauteur; }));
            VerifierEntiereDansLaZone(impression, zone_);
        });
}
