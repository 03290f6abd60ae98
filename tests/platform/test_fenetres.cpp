#include "commun/AttenteEvenements.h"
#include "platform/Classes.h"
#include "platform/DialogueTache.h"
#include "platform/PlacementFenetre.h"
#include "platform/TFormC.h"
#include "platform/TMainFormC.h"
#include "platform/ZoneDefilement.h"
#include "test_dialogue_pilote.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

TEST(Fenetres, GarderDansZoneTravailPousseVersLInterieurEtLeHautGaucheLEmporte)
{
    struct Cas {
        QRect fenetre;
        QRect zone;
        QPoint attendu;
    };
    const QRect ecran(0, 0, 800, 600);
    const QRect decalee(100, 30, 800, 570); // barre du bureau à gauche et en haut
    const Cas table[] = {
        {{100, 100, 200, 150}, ecran, {100, 100}},   // déjà dedans
        {{600, 450, 200, 150}, ecran, {600, 450}},   // juste contre les bords droit et bas
        {{601, 451, 200, 150}, ecran, {600, 450}},   // d'un pixel dehors
        {{700, 100, 200, 150}, ecran, {600, 100}},   // dépasse à droite
        {{100, 500, 200, 150}, ecran, {100, 450}},   // dépasse en bas
        {{-50, -20, 200, 150}, ecran, {0, 0}},       // dépasse à gauche et en haut
        {{50, 50, 1000, 700}, ecran, {0, 0}},        // plus grande que la zone
        {{-300, 900, 1000, 100}, ecran, {0, 500}},   // plus large seulement
        {{0, 0, 200, 150}, decalee, {100, 30}},      // sous la barre du bureau
        {{850, 560, 200, 150}, decalee, {700, 450}}, // hors de la zone décalée
    };
    for (const Cas &cas : table) {
        SCOPED_TRACE(testing::Message() << cas.fenetre.x() << "," << cas.fenetre.y() << " "
                                        << cas.fenetre.width() << "x" << cas.fenetre.height());
        EXPECT_EQ(GarderDansZoneTravail(cas.fenetre, cas.zone), cas.attendu);
    }
}

// Le coin du cadre à son ouverture, entier dans la zone de travail (un panneau de 26 pixels en
// bas d'un écran de 1280 × 800, ou une zone décalée par une barre à gauche et en haut).
TEST(Fenetres, CoinDuCadreAuCentreDansUnCoinOuALaPlaceGardee)
{
    struct Cas {
        const char *nom;
        Placement regle;
        std::optional<QPoint> dernierePlace;
        QSize cadre;
        QRect zone;
        QPoint attendu;
    };
    const QRect ecran(0, 0, 1280, 774);
    const QRect decalee(100, 30, 1180, 770);
    const Placement garde{Ouverture::Centre, true};
    const Cas table[] = {
        {"au centre", {}, {}, {400, 300}, ecran, {440, 237}},
        {"au centre d'une zone décalée", {}, {}, {400, 301}, decalee, {490, 264}},
        {"au centre, plus grand que la zone", {}, {}, {1400, 900}, ecran, {0, 0}},
        {"en haut au centre", {Ouverture::EnHautAuCentre}, {}, {1066, 774}, ecran, {107, 0}},
        {"en haut au centre d'une zone décalée",
         {Ouverture::EnHautAuCentre},
         {},
         {1024, 700},
         decalee,
         {178, 30}},
        {"dans le coin haut-gauche", {Ouverture::CoinHautGauche}, {}, {400, 300}, decalee, {100, 30}},
        {"dans le coin bas-droit, à 12 pixels",
         {Ouverture::CoinBasDroit, false, 12},
         {},
         {200, 80},
         ecran,
         {1068, 682}},
        {"sans place gardée, la dernière ne compte pas", {}, QPoint(10, 10), {400, 300}, ecran, {440, 237}},
        {"à sa place gardée", garde, QPoint(10, 20), {400, 300}, ecran, {10, 20}},
        {"la première fois au centre", garde, {}, {400, 300}, ecran, {440, 237}},
        {"sa place gardée ramenée dans la zone", garde, QPoint(1000, 700), {400, 300}, ecran, {880, 474}},
        {"sa place gardée sous la barre", garde, QPoint(0, 0), {400, 300}, decalee, {100, 30}},
        {"le coin haut-gauche gardé",
         {Ouverture::CoinHautGauche, true},
         QPoint(300, 200),
         {400, 300},
         ecran,
         {300, 200}},
    };
    for (const Cas &cas : table) {
        SCOPED_TRACE(cas.nom);
        EXPECT_EQ(CoinDuCadre(cas.regle, cas.dernierePlace, cas.cadre, cas.zone), cas.attendu);
    }
}

TEST(Fenetres, UnDialogueModalEstCentreAuPremierAffichagePuisGardeSaPositionDansLaZone)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    TFormC dialogue;
    dialogue.setFixedSize(300, 200);
    const auto afficher = [&](const std::function<void(TFormC &)> &action) {
        return PiloterModal<TFormC>([&] { return dialogue.ShowModal(); }, action);
    };

    QPoint premiere;
    afficher([&](TFormC &d) {
        premiere = d.frameGeometry().center();
        d.move(10, 20); // l'utilisateur le déplace
        d.accept();
    });
    // Centré, à l'épaisseur du cadre près (inconnue avant le premier affichage).
    EXPECT_NEAR(premiere.x(), zone.center().x(), 4);
    EXPECT_NEAR(premiere.y(), zone.center().y(), 4);

    QPoint seconde;
    EXPECT_EQ(afficher([&](TFormC &d) {
                  seconde = d.pos();
                  d.move(zone.right(), zone.bottom()); // laissé en partie hors de l'écran
                  d.reject();
              }),
              QDialog::Rejected);
    EXPECT_EQ(seconde, QPoint(10, 20));

    QPoint troisieme;
    afficher([&](TFormC &d) {
        troisieme = d.pos();
        d.accept();
    });
    const QSize cadre = dialogue.frameGeometry().size();
    EXPECT_EQ(troisieme, QPoint(zone.right() + 1 - cadre.width(), zone.bottom() + 1 - cadre.height()));
}

// Un dialogue plus grand que la zone de travail (l'écran hors écran, 800 × 600) s'y ouvre entier,
// cadre compris : à la taille de la zone quand son contenu peut rétrécir ; sinon (un message au
// texte très long, de taille fixe), son contenu défile et son bouton s'atteint en le faisant
// défiler. Le message court qui le suit reprend sa taille, sans rien qui défile.
TEST(Fenetres, UnDialoguePlusGrandQueLaZoneYTientEntier)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    TFormC apercu;
    auto *colonne = new QVBoxLayout(&apercu);
    colonne->addWidget(new QTextEdit);
    colonne->addWidget(new QPushButton(QStringLiteral("OK")));
    apercu.resize(zone.size() + QSize(200, 300));
    PiloterModal<TFormC>([&] { return apercu.ShowModal(); },
                         [&](TFormC &d) {
                             // Le cadre connu quand il devient actif.
                             ASSERT_TRUE(AttendreQue([&] { return d.isActiveWindow(); }, 5000));
                             EXPECT_EQ(d.frameGeometry(), zone);
                             EXPECT_EQ(d.findChild<ZoneDefilement *>(), nullptr);
                             d.accept();
                         });

    DialogueTache message;
    const auto montrer = [&](const QString &contenu, const std::function<void(DialogueTache &)> &montre) {
        message.Reset();
        message.DefinirContenu(contenu);
        message.AjouterBoutonOk();
        PiloterModal<DialogueTache>([&] { return message.exec(); },
                                    [&](DialogueTache &d) {
                                        ASSERT_TRUE(AttendreQue([&] { return d.isActiveWindow(); }, 5000));
                                        EXPECT_TRUE(zone.contains(d.frameGeometry()));
                                        montre(d);
                                        d.done(DialogueTache::ReponseOk);
                                    });
    };
    montrer(QStringList(80, QStringLiteral("Une ligne du message")).join('\n'), [](DialogueTache &d) {
        auto *defilement = d.findChild<ZoneDefilement *>();
        ASSERT_NE(defilement, nullptr);
        auto *ok = d.findChild<QPushButton *>(QStringLiteral("Bouton1"));
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(ok->visibleRegion().contains(ok->rect())) << "le bouton se voit sans défiler";
        defilement->ensureWidgetVisible(ok);
        EXPECT_TRUE(ok->visibleRegion().contains(ok->rect())) << "le bouton ne s'atteint pas";
    });
    montrer(QStringLiteral("Un message court"), [](DialogueTache &d) {
        auto *defilement = d.findChild<ZoneDefilement *>();
        ASSERT_NE(defilement, nullptr);
        EXPECT_EQ(defilement->viewport()->size(), defilement->widget()->size());
        EXPECT_FALSE(defilement->verticalScrollBar()->isVisible());
        EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
    });
}

namespace
{
// Le contenu dans une zone qui défile, seul contrôle de la fenêtre (300 × 200), montrée et activée.
ZoneDefilement *MontrerDansUneZone(QWidget &fenetre, QWidget *contenu)
{
    auto *zone = new ZoneDefilement(contenu);
    auto *disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(zone);
    fenetre.resize(300, 200);
    fenetre.show();
    fenetre.activateWindow();
    return zone;
}

bool SeVoit(const QWidget *controle)
{
    return controle->visibleRegion().contains(controle->rect());
}
} // namespace

// Dans une page qui défile, le contrôle auquel le programme donne la main défile jusque dans la vue,
// aussi quand il la lui donne pendant qu'une autre fenêtre tient la main (un message) ; un clic, ou le
// retour dans la fenêtre qui rend la main au même contrôle, ne fait pas défiler.
TEST(Fenetres, LeControleQuiPrendLaMainDefileJusqueDansLaVue)
{
    QWidget fenetre;
    auto *contenu = new QWidget;
    auto *colonne = new QVBoxLayout(contenu);
    auto *haut = new QLineEdit;
    auto *milieu = new QLineEdit;
    auto *bas = new QPushButton(QStringLiteral("Valider"));
    for (QWidget *controle : std::initializer_list<QWidget *>{haut, milieu, bas}) {
        colonne->addWidget(controle);
        colonne->addSpacing(1000);
    }
    auto *zone = MontrerDansUneZone(fenetre, contenu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QScrollBar *barre = zone->verticalScrollBar();

    barre->setValue(barre->maximum());
    bas->setFocus(Qt::MouseFocusReason); // cliqué
    haut->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(barre->value(), barre->maximum()) << "un clic a fait défiler";
    milieu->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(SeVoit(milieu)) << "la main donnée par le programme ne se voit pas";

    // Un message tient la main ; le programme la donne à « haut », qui la prend au retour.
    QWidget message;
    const auto passerParLeMessage = [&](const std::function<void()> &pendant) {
        message.show();
        message.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        pendant();
        message.hide();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    };
    barre->setValue(barre->maximum());
    passerParLeMessage([&] { haut->setFocus(Qt::OtherFocusReason); });
    EXPECT_EQ(QApplication::focusWidget(), haut);
    EXPECT_TRUE(SeVoit(haut)) << "la main donnée pendant le message ne se voit pas";
    barre->setValue(barre->maximum());
    passerParLeMessage([] {});
    EXPECT_EQ(barre->value(), barre->maximum()) << "le retour dans la fenêtre a fait défiler";
}

// Une étape qui attend l'utilisateur amène dans la vue son champ avec ce qui le dit (son étiquette et
// son compte, en haut à sa gauche), tous entiers, d'où que la page soit défilée ; s'ils ne tiennent
// pas ensemble dans la vue, le champ entier l'emporte.
TEST(Fenetres, UneEtapeAmeneSonChampDansLaVueAvecCeQuiLeDit)
{
    QWidget fenetre;
    auto *contenu = new QWidget;
    auto *grille = new QGridLayout(contenu);
    auto *etiquette = new QLabel(QStringLiteral("Numéro :"));
    etiquette->setObjectName("etiquette");
    auto *compte = new QLabel(QStringLiteral("2 restants"));
    compte->setObjectName("compte");
    auto *champ = new QLineEdit;
    champ->setObjectName("champ");
    champ->setFixedWidth(60);
    auto *loin = new QLabel(QStringLiteral("Loin"));
    grille->addWidget(etiquette, 1, 1);
    grille->addWidget(compte, 2, 1);
    grille->addWidget(champ, 3, 3);
    grille->addWidget(loin, 5, 5);
    // La page s'étend autour d'eux ; le champ est à 60 pixels de ceux qui le disent.
    for (const int rang : {0, 4}) {
        grille->setRowMinimumHeight(rang, 500);
        grille->setColumnMinimumWidth(rang, 500);
    }
    grille->setColumnMinimumWidth(2, 60);
    auto *zone = MontrerDansUneZone(fenetre, contenu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    for (QScrollBar *barre : {zone->horizontalScrollBar(), zone->verticalScrollBar()})
        barre->setValue(barre->maximum());
    AmenerDansSaZone(champ, {etiquette, compte});
    for (const QWidget *controle : std::initializer_list<const QWidget *>{champ, etiquette, compte})
        EXPECT_TRUE(SeVoit(controle)) << controle->objectName().toStdString();
    AmenerDansSaZone(champ, {loin});
    EXPECT_TRUE(SeVoit(champ));
    EXPECT_FALSE(SeVoit(loin));
}

namespace
{

struct Compteurs {
    int reductions = 0;
    int restaurations = 0;
};

void Compter(TMainFormC &fenetre, Compteurs &compteurs)
{
    QObject::connect(&fenetre, &TMainFormC::reductionApplication, [&] { ++compteurs.reductions; });
    QObject::connect(&fenetre, &TMainFormC::restaurationApplication, [&] { ++compteurs.restaurations; });
}

} // namespace

TEST(Fenetres, ReduireEtRestaurerLApplicationParLeProgrammeOuParLaBarreDeTitre)
{
    TMainFormC fenetre;
    Compteurs compteurs;
    Compter(fenetre, compteurs);
    fenetre.show();

    fenetre.MinimiserApplication();
    EXPECT_TRUE(fenetre.isMinimized());
    fenetre.MinimiserApplication(); // déjà réduite : rien de plus
    fenetre.RestaurerApplication();
    EXPECT_FALSE(fenetre.isMinimized());
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(compteurs.reductions, 1);
    EXPECT_EQ(compteurs.restaurations, 1);

    // Par la barre de titre : le changement d'état de la fenêtre.
    fenetre.setWindowState(Qt::WindowMaximized);
    fenetre.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    EXPECT_EQ(compteurs.reductions, 2);
    fenetre.RestaurerApplication();
    EXPECT_TRUE(fenetre.isMaximized()) << "restaurée dans son état d'avant";
    EXPECT_EQ(compteurs.restaurations, 2);
    // Quitter l'agrandissement n'est ni une réduction ni une restauration de l'application.
    fenetre.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(compteurs.reductions, 2);
    EXPECT_EQ(compteurs.restaurations, 2);
}

TEST(Fenetres, FermerLaFenetrePrincipaleLaFermeSaufSiElleDoitSeReduire)
{
    TMainFormC fenetre;
    Compteurs compteurs;
    Compter(fenetre, compteurs);
    fenetre.show();
    fenetre.MinimiserSurFermeture = true;
    EXPECT_FALSE(fenetre.close());
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.isMinimized());
    EXPECT_EQ(compteurs.reductions, 1);

    fenetre.MinimiserSurFermeture = false;
    EXPECT_TRUE(fenetre.close());
    EXPECT_FALSE(fenetre.isVisible());
}

TEST(Fenetres, EstDeClasseRegardeLaClassePropreSansLaCasse)
{
    QPushButton bouton;
    TMainFormC fenetre;
    struct Cas {
        const QObject *objet;
        const char *nom;
        bool attendu;
    };
    const Cas table[] = {
        {&bouton, "QPushButton", true},   {&bouton, "qpushbutton", true}, {&bouton, "QAbstractButton", false},
        {&bouton, "QWidget", false},      {&bouton, "", false},           {&fenetre, "TMAINFORMC", true},
        {&fenetre, "QMainWindow", false}, {nullptr, "QObject", false},
    };
    for (const Cas &cas : table) {
        SCOPED_TRACE(cas.nom);
        EXPECT_EQ(EstDeClasse(cas.objet, cas.nom), cas.attendu);
    }
}
