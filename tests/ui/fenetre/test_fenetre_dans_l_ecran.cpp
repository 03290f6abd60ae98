// La fenêtre principale dans l'écran : ctest passe ces tests sur l'écran par défaut de la
// plate-forme hors écran (800 × 800) et sur ceux de 800 × 600 à 2560 × 1440
// (tests/ui/fenetre/donnees/ecran-*.json), sous un gestionnaire de fenêtres simulé qui prend un panneau de 26
// pixels en bas de l'écran et pose une barre de titre et des bords autour de la zone cliente ; puis sous un
// vrai gestionnaire (ctest ui_fenetre_gestionnaire_* : icewm, twm) à 1024 × 768, 1280 × 720 et 800 × 600, où
// la fenêtre essayée est celle du programme et son cadre se lit au serveur X.
#include "commun/AttenteEvenements.h"
#include "commun/CadreServeurX.h"
#include "commun/FenetreEssai.h"
#include "commun/ListesEssai.h"
#include "commun/MisesEnPage.h"
#include "core/app/Echelle.h"
#include "core/grids/Grilles.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "platform/EcranAccueil.h"
#include "platform/MiseAEchelle.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/liste/DelegueLignes.h"
#include "ui/app/MontantJackpot.h"
#include "ui/app/OngletResultats.h"
#include "ui/fenetre/KenoMain.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/OngletCombinaisonsNC.h"
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace
{
constexpr int HauteurPanneau = 26;
const QMargins CadreGestionnaire(4, 30, 4, 4); // barre de titre et bords
const QString SystemeEssai = QStringLiteral("Garantie 2-2 sur 10 numéros.syr");

class FenetreSousPanneau : public TKenoMainForm
{
protected:
    QRect ZoneDisponible() const override
    {
        return TKenoMainForm::ZoneDisponible().adjusted(0, 0, 0, -HauteurPanneau);
    }
    QMargins MargesCadre() const override { return CadreGestionnaire; }
};

// Sous un vrai gestionnaire, la fenêtre agrandie sur un écran de 4:3 : son cadre couvre la zone de
// travail, sa zone cliente y est entière.
void ExpectRemplit(const QWidget &fenetre, const QRect &cadre, const QRect &zone)
{
    EXPECT_TRUE(cadre.contains(zone)) << "cadre " << Texte(cadre) << ", zone " << Texte(zone);
    EXPECT_TRUE(zone.contains(fenetre.geometry())) << "zone cliente " << Texte(fenetre.geometry());
}

// Chaque glissière visible de la page est utilisable : sa poignée parcourt au moins deux fois sa
// propre longueur, là où la page tient comme là où elle défile.
void ExpectGlissieresUtilisables(const QWidget *page)
{
    for (const QSlider *glissiere : page->findChildren<QSlider *>()) {
        if (!glissiere->isVisible())
            continue;
        QStyleOptionSlider option;
        option.initFrom(glissiere);
        option.orientation = glissiere->orientation();
        option.minimum = glissiere->minimum();
        option.maximum = glissiere->maximum();
        option.sliderPosition = glissiere->sliderPosition();
        QStyle *style = glissiere->style();
        const QRect piste =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, glissiere);
        const QRect poignee =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, glissiere);
        const bool horizontale = glissiere->orientation() == Qt::Horizontal;
        const int longueur = horizontale ? poignee.width() : poignee.height();
        const int course = (horizontale ? piste.width() : piste.height()) - longueur;
        EXPECT_GE(course, 2 * longueur) << glissiere->objectName().toStdString() << " : " << course
                                        << " pixels de course pour une poignée de " << longueur;
    }
}

// Un contrôle que place une mise en page de son parent (et non son parent lui-même, comme les
// flèches d'un éditeur de nombre).
bool PlaceParUneMiseEnPage(const QWidget *controle)
{
    const QWidget *parent = controle->parentWidget();
    if (!parent || !parent->layout())
        return false;
    QList<QLayout *> dispositions = parent->layout()->findChildren<QLayout *>();
    dispositions.prepend(parent->layout());
    return std::any_of(dispositions.begin(), dispositions.end(), [controle](const QLayout *disposition) {
        return disposition->indexOf(controle) >= 0;
    });
}

// Les contrôles montrés d'une page que placent ses mises en page, chacun à sa place dans la page.
using PlacesControles = std::map<const QWidget *, QPoint>;
PlacesControles PlacesDesControles(const QWidget *page)
{
    PlacesControles places;
    for (const QWidget *controle : page->findChildren<QWidget *>())
        if (controle->isVisible() && PlaceParUneMiseEnPage(controle))
            places.emplace(controle, controle->mapTo(page, QPoint(0, 0)));
    return places;
}

// La taille sous laquelle un contrôle ne se montre plus entier : celle que le code lui a posée, sinon
// celle qu'il demande.
QSize TailleMinimale(const QWidget *controle)
{
    const QSize posee = controle->minimumSize(), demandee = controle->minimumSizeHint();
    return {posee.width() > 0 ? posee.width() : demandee.width(),
            posee.height() > 0 ? posee.height() : demandee.height()};
}

// Un contrôle en clair : son nom d'objet et son texte, ou sa classe dans le premier parent nommé.
std::string NomControle(const QWidget *controle)
{
    QString nom = controle->objectName();
    if (nom.isEmpty()) {
        const QWidget *parent = controle->parentWidget();
        while (parent && parent->objectName().isEmpty())
            parent = parent->parentWidget();
        nom = QString::fromLatin1(controle->metaObject()->className()) + QStringLiteral(" dans ") +
              (parent ? parent->objectName() : QString());
    }
    if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle))
        nom += QStringLiteral(" « %1 »").arg(bouton->text());
    return nom.toStdString();
}

class FenetreDansLEcran : public FenetreEssai
{
protected:
    void SetUp() override
    {
        // Les catalogues des systèmes, comme dans le dossier d'un programme installé.
        for (const QString &catalogue :
             QDir(QStringLiteral(BRISAMUND_SOURCES "/data")).entryList({"sys*.dat"}))
            QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/") + catalogue, Chemin(catalogue));
        // Le système qu'ouvre la page « Systèmes réducteurs » dans la table des modes.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Systèmes/") + SystemeEssai,
                                Chemin(SystemeEssai)));
        PreparerDossier();
        if (SousGestionnaire()) {
            zone_ = ZoneTravailPosee();
            ASSERT_FALSE(zone_.isEmpty()) << "le gestionnaire de fenêtres n'a pas posé son panneau";
        }
        FenetreEssai::SetUp();
        if (SousGestionnaire()) {
            // Encadrée et placée par le gestionnaire, l'échelle reprise d'après son cadre.
            ASSERT_TRUE(AttendreActive(*fenetre_));
            cadre_ = CadrePose(*fenetre_);
        } else {
            zone_ = fenetre_->screen()->availableGeometry().adjusted(0, 0, 0, -HauteurPanneau);
        }
    }
    virtual void PreparerDossier() {}
    std::unique_ptr<TKenoMainForm> CreerFenetre() override
    {
        if (SousGestionnaire())
            return std::make_unique<TKenoMainForm>();
        return std::make_unique<FenetreSousPanneau>();
    }

    QRect Zone() const { return zone_; }
    // Le cadre, tel que le gestionnaire l'a posé (simulé : son coin au point demandé).
    QRect Cadre() const
    {
        return SousGestionnaire()
                   ? cadre_
                   : QRect(fenetre_->frameGeometry().topLeft(), fenetre_->size().grownBy(CadreGestionnaire));
    }
    // Chaque page tient dans la fenêtre à partir de 1024 × 720 ; les pages défilent sur les écrans
    // plus petits.
    bool PagesTiennent() const
    {
        const QSize taille = fenetre_->screen()->size();
        return taille.width() >= 1024 && taille.height() >= 720;
    }
    // La police de l'application, dont la fenêtre hérite, est en points.
    int Plancher() const
    {
        return PourcentagePlancher(QApplication::font().pointSizeF(), PlancherPolicePoints);
    }
    // Agrandie : son cadre couvre toute la zone disponible et sa zone cliente y est entière, que le
    // gestionnaire honore l'état agrandi (icewm, qui pose alors les bords hors de l'écran) ou non
    // (twm). La plate-forme hors écran l'agrandit à l'écran entier, sans le panneau simulé.
    void ExpectRemplitLaZone() const
    {
        if (!SousGestionnaire()) {
            EXPECT_TRUE(fenetre_->isMaximized());
            return;
        }
        ExpectRemplit(*fenetre_, Cadre(), Zone());
    }
    std::string Ecran() const
    {
        return std::to_string(fenetre_->screen()->size().width()) + " × " +
               std::to_string(fenetre_->screen()->size().height());
    }
    void Cliquer(const char *nom)
    {
        auto *bouton = Controle<QAbstractButton>(nom);
        ASSERT_NE(bouton, nullptr) << nom;
        bouton->click();
    }
    void Montrer(PageFenetre page)
    {
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(int(page));
        QApplication::processEvents();
    }
    // La page montrée tient dans la fenêtre sans défilement, ses étiquettes et ses boutons entiers.
    void VerifierPageEntiere()
    {
        QApplication::processEvents();
        auto *pages = Controle<QTabWidget>("PageControl1");
        auto *defilement = qobject_cast<QScrollArea *>(pages->currentWidget());
        ASSERT_NE(defilement, nullptr);
        EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(defilement->verticalScrollBar()->isVisible());
        QWidget *page = defilement->widget();
        const QSize place = defilement->viewport()->size(), demande = page->minimumSizeHint();
        EXPECT_LE(demande.width(), place.width());
        EXPECT_LE(demande.height(), place.height());
        for (QLabel *etiquette : page->findChildren<QLabel *>()) {
            if (etiquette->isVisible() && !etiquette->wordWrap() && !etiquette->text().isEmpty()) {
                EXPECT_GE(etiquette->width(), etiquette->sizeHint().width())
                    << etiquette->objectName().toStdString() << " : " << etiquette->text().toStdString();
            }
        }
        for (QAbstractButton *bouton : page->findChildren<QAbstractButton *>()) {
            if (bouton->isVisible() && !bouton->text().isEmpty()) {
                EXPECT_GE(bouton->width(), bouton->sizeHint().width()) << bouton->text().toStdString();
            }
        }
        ExpectGlissieresUtilisables(page);
    }

    // Un mode d'une page, entré comme l'utilisateur l'entre, depuis le mode qui le précède dans la
    // table (ModesDesPages). Un état de toute la fenêtre (la base filtrée) change chaque page.
    struct ModePage {
        PageFenetre page;
        const char *nom;
        std::function<void()> entrer;
        bool chaquePage = false;
    };
    // Les pages que change un mode : la sienne, ou chacune.
    std::vector<PageFenetre> PagesDuMode(const ModePage &mode)
    {
        if (!mode.chaquePage)
            return {mode.page};
        std::vector<PageFenetre> pages;
        for (int i = 0; i < Controle<QTabWidget>("PageControl1")->count(); ++i)
            pages.push_back(PageFenetre(i));
        return pages;
    }
    std::vector<ModePage> ModesDesPages()
    {
        auto *combinaisons = Controle<OngletCombinaisons>("Keno4");
        auto *combinaisonsNC = Controle<OngletCombinaisonsNC>("Keno5");
        const TGrille grille{2.2, {9, 13, 19, 33, 39}, {1}};
        const auto repondre = [this](std::initializer_list<int> reponses) {
            for (const int reponse : reponses)
                Couture().AjouterReponse(reponse);
        };
        // Le Mode Sélection, entré par « &Sélection », un reçu de jeu ou non (la réponse à sa question).
        const auto entrerSelection = [this, repondre](int recu) -> std::function<void()> {
            return [this, repondre, recu] {
                repondre({100, recu});
                Cliquer("SelectGrilles");
            };
        };
        const auto choisirModeCombinaisons = [this, combinaisons](int mode) {
            Controle<QComboBox>("ComboBox1")->setCurrentIndex(mode);
            combinaisons->ComboBox1Change();
        };
        return {
            {PageFenetre::CombinaisonsN, "selon les bornes, une liste à trier en profondeur",
             [this, choisirModeCombinaisons] {
                 // Les options de tri au complet : profondeur, rang, « &Trier Liste » et « &Rangs ».
                 Donnees().RemplacerListe(ListeStockee::Memoire,
                                          ListeEssai(5, {{{3, 12, 25, 31, 44}, 2}, {{8, 17, 22, 36, 40}, 1}},
                                                     1, 100, RangsGainStockes));
                 choisirModeCombinaisons(1);
             }},
            {PageFenetre::CombinaisonsN, "une sélection de numéros ouverte",
             [this] { Cliquer("ButtonSelect"); }},
            {PageFenetre::CombinaisonsN, "la sélection de numéros tirée au hasard",
             [this] { Cliquer("BitBtnWithColor14"); }},
            {PageFenetre::CombinaisonsN, "statistiques d'une combinaison",
             [combinaisons, grille] { combinaisons->AfficherStatsGrille(grille); }},
            {PageFenetre::CombinaisonsN, "manipulation de listes",
             [choisirModeCombinaisons] { choisirModeCombinaisons(2); }},
            {PageFenetre::CombinaisonsN, "la taille des sous-listes à choisir",
             [this] { Cliquer("DiviserListeMemoire"); }},
            {PageFenetre::CombinaisonsN, "les sous-listes faites",
             [this] { Cliquer("DiviserListeMemoire"); }},
            {PageFenetre::CombinaisonsNC, "statistiques d'une combinaison",
             [combinaisonsNC, grille] { combinaisonsNC->AfficherStatsGrille(grille); }},
            {PageFenetre::Systemes, "un système chargé",
             [this] {
                 Couture().AjouterChoixFichier(Chemin(SystemeEssai));
                 Cliquer("BitBtn8");
                 ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); })) << "la liste des grilles";
             }},
            {PageFenetre::Resultats, "choix libre", [this] { Cliquer("ReInit"); }},
            {PageFenetre::Resultats, "mode normal, le choix libre validé par « OK! »",
             [this] { Cliquer("ReInit"); }},
            {PageFenetre::Resultats, "Mode Sélection des grilles au choix", entrerSelection(101)},
            {PageFenetre::Resultats, "mode normal, la sélection terminée", [this] { Cliquer("NormalMode"); }},
            {PageFenetre::Resultats, "consultation des grilles au choix",
             [this, grille] {
                 ASSERT_EQ(Donnees().ModifierGrillesBulletins(
                               [&](EtatGrilles &etat) { return AjouterGrillesChoix(etat, {grille}); }),
                           1);
                 Controle<OngletResultats>("Keno1")->GrillesChoixAjoutees();
             }},
            {PageFenetre::Resultats, "mode normal, la consultation terminée",
             [this] { Cliquer("Consultation"); }},
            {PageFenetre::Resultats, "Mode Sélection d'un reçu de jeu", entrerSelection(100)},
            {PageFenetre::Resultats, "nombre de numéros JOKER+ du reçu",
             [this] {
                 for (const char *bouton :
                      {"Button9", "Button13", "Button19", "Button33", "Button39", "Button51"})
                     Cliquer(bouton);
                 Cliquer("NormalMode");
             }},
            {PageFenetre::Resultats, "numéro JOKER+ du reçu",
             [this, repondre] {
                 Cliquer("RadioJoker1");
                 repondre({100});
                 Cliquer("Button66");
             }},
            {PageFenetre::Resultats, "date du reçu",
             [this] {
                 Controle<QLineEdit>("MaskEdit1")->setText("3548513");
                 Cliquer("ButtonValiderJack");
             }},
            {PageFenetre::Resultats, "mode normal, le reçu enregistré",
             [this] {
                 Controle<QDateEdit>("DateEdit1")->setDate(QDate(2023, 1, 25));
                 Cliquer("ButtonValiderJack");
             }},
            {PageFenetre::Resultats, "consultation du reçu",
             [this] {
                 Cliquer("Consultation");
                 Cliquer("RadioButtonJeu");
             }},
            {PageFenetre::Resultats, "mode normal, la consultation du reçu terminée",
             [this] { Cliquer("Consultation"); }},
            // Les lundis seuls, choisis dans le dialogue du filtre qu'ouvre « &Filtrer la base des
            // tirages » ; « &Retour à la base totale des tirages » le retire.
            {PageFenetre::Resultats, "la base filtrée",
             [this] {
                 auto *dialogue = Controle<TMontantJackpotBox>("MontantJackpotBox");
                 QTimer::singleShot(0, dialogue, [dialogue] {
                     // Fermé une fois qu'il a le clavier, comme l'utilisateur : fermé avant, sa fenêtre
                     // native est détruite pendant que twm la prend, et twm attend qu'on place une
                     // fenêtre qui n'est plus, le serveur X tenu pour lui seul.
                     EXPECT_TRUE(AttendreActive(*dialogue));
                     FiltreBase lundis;
                     lundis.JoursSemaine[0] = true;
                     dialogue->FixerFiltre(lundis);
                     dialogue->findChild<QAbstractButton *>("BitBtnOK")->click();
                 });
                 Cliquer("Button75");
                 ASSERT_TRUE(Donnees().FiltreActif());
             },
             true},
            {PageFenetre::Resultats, "la base totale de nouveau",
             [this] {
                 Cliquer("Button75");
                 ASSERT_FALSE(Donnees().FiltreActif());
             },
             true},
            {PageFenetre::Resultats, "Mode Mise à jour", [this] { Cliquer("BoutonMiseAJour"); }},
            {PageFenetre::Resultats, "Mode Mise à jour, un tirage en cours de modification",
             [this, repondre] {
                 repondre({100});
                 Cliquer("AjoutLibre");
             }},
        };
    }

    // Les modes de la table, de `premier` à `dernier`, entrés l'un après l'autre sur leur page.
    void EntrerLesModes(const std::string &premier, const std::string &dernier)
    {
        const std::vector<ModePage> modes = ModesDesPages();
        auto mode = std::ranges::find_if(modes, [&](const ModePage &m) { return m.nom == premier; });
        for (bool fini = false; mode != modes.end() && !fini; ++mode) {
            Montrer(mode->page);
            mode->entrer();
            fini = mode->nom == dernier;
        }
    }
    QScrollArea *PageResultats()
    {
        return qobject_cast<QScrollArea *>(
            Controle<QTabWidget>("PageControl1")->widget(int(PageFenetre::Resultats)));
    }
    // Une étape d'un reçu qui attend l'utilisateur : le contrôle qui a la main, et ce qu'elle montre
    // pour lui, entier dans la vue.
    struct AttenteEtape {
        const char *main;
        std::vector<const char *> entiers;
    };
    static inline const AttenteEtape AttenteNombre{"RadioJoker1", {"Panel6"}};
    static inline const AttenteEtape AttenteNumero{"MaskEdit1",
                                                   {"LabelJackpotNumero", "LabelJackpot", "MaskEdit1"}};
    void ExpectAttenteEnVue(const AttenteEtape &attente)
    {
        AttendreLesMisesEnPage(*fenetre_);
        const QWidget *main = QApplication::focusWidget();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->objectName().toStdString(), attente.main);
        const QWidget *vue = PageResultats()->viewport();
        for (const char *nom : attente.entiers) {
            const auto *entier = Controle<QWidget>(nom);
            const QRect dansLaVue(entier->mapTo(vue, QPoint(0, 0)), entier->size());
            EXPECT_TRUE(vue->rect().contains(dansLaVue))
                << nom << " en " << Texte(dansLaVue) << ", hors de la vue " << Texte(vue->rect());
        }
    }

    QRect zone_;
    QRect cadre_;
};
} // namespace

// La fenêtre et son cadre dans la zone disponible de l'écran, à leur place. La taille minimale des
// pages ne l'en fait pas sortir. Sur un écran de 4:3, elle est agrandie : son cadre est toute la
// zone, que le gestionnaire de fenêtres honore l'état agrandi (icewm) ou non (twm).
TEST_F(FenetreDansLEcran, DansLaZoneDisponibleEnHautEtCentree)
{
    const QRect zone = Zone();
    SCOPED_TRACE(Ecran());
    QApplication::processEvents();
    const QRect cadre = Cadre();
    if (Donnees().Config().Echelle.Maximiser) {
        ExpectRemplitLaZone();
        return;
    }
    EXPECT_TRUE(zone.contains(cadre));
    // En haut de la zone, centrée, au moins à sa taille de conception (sa place quand son contenu
    // est plus petit).
    EXPECT_EQ(cadre.top(), zone.top());
    EXPECT_LE(std::abs((cadre.left() - zone.left()) - (zone.right() - cadre.right())), 1);
    const QSize conception = TailleFenetre(zone.size(), Donnees().Config().Echelle, QSize());
    EXPECT_GE(cadre.width(), conception.width());
    EXPECT_GE(cadre.height(), conception.height());
}

// Une échelle pour toute la fenêtre : celle de l'écran, ramenée à la plus grande où chaque page
// tient dans la zone disponible avec le cadre (les tests qui suivent le vérifient page par page),
// jamais sous le plancher, où le texte est celui de conception (8 points à 96 ppp) ; les tailles
// que le code fixe (FacteurZoom) prennent la même. Ramenée, elle ne laisse pas la fenêtre vide : une
// page, ou la barre des onglets, la remplit à 10 % près. Un texte et un bouton du panneau des
// numéros sont à l'échelle.
TEST_F(FenetreDansLEcran, UneEchellePourTouteLaFenetre)
{
    if (!PagesTiennent())
        GTEST_SKIP() << "écran plus petit que 1024 × 720 : les pages y défilent";
    const QSize taille = fenetre_->screen()->size();
    const EchelleEcran ecran = CalculerEchelle(taille.width(), taille.height());
    const EchelleEcran &echelle = Donnees().Config().Echelle;
    const double ratio = echelle.Pourcentage / 100.0;
    SCOPED_TRACE(Ecran() + " : " + std::to_string(echelle.Pourcentage) + " %, plancher " +
                 std::to_string(Plancher()) + " %");
    EXPECT_LE(echelle.Pourcentage, ecran.Pourcentage);
    EXPECT_GE(echelle.Pourcentage, Plancher());
    EXPECT_GE(Controle<QLabel>("LabelTirageFixeNum")->font().pointSizeF(), PlancherPolicePoints);
    if (echelle.Pourcentage < ecran.Pourcentage) {
        EXPECT_DOUBLE_EQ(echelle.FacteurZoom, ratio);
        auto *pages = Controle<QTabWidget>("PageControl1");
        double remplie = double(pages->tabBar()->sizeHint().width()) / pages->width();
        for (int i = 0; i < pages->count(); ++i) {
            auto *defilement = qobject_cast<QScrollArea *>(pages->widget(i));
            const QSize demande = defilement->widget()->minimumSizeHint(),
                        place = pages->currentWidget()->size();
            remplie = std::max({remplie, double(demande.width()) / place.width(),
                                double(demande.height()) / place.height()});
        }
        EXPECT_GE(remplie, 0.9);
    }
    QApplication::processEvents();
    const int hauteurConception = QFontMetrics(QApplication::font()).height();
    EXPECT_NEAR(QFontMetrics(Controle<QLabel>("LabelTirageFixeNum")->font()).height(),
                hauteurConception * ratio, 1.5);
    EXPECT_NEAR(QFontMetrics(QToolTip::font()).height(), hauteurConception * ratio, 1.5);
    EXPECT_EQ(Controle<QAbstractButton>("Button13")->size(),
              QSize(int(std::lround(34 * ratio)), int(std::lround(28 * ratio))));
}

// À partir de 1024 × 720, chaque page tient dans la fenêtre sans défilement, ses étiquettes et ses
// boutons entiers, et les dix onglets se lisent entiers sans flèches de défilement : la zone de
// défilement des pages n'est qu'un dernier recours pour les écrans plus petits.
TEST_F(FenetreDansLEcran, ChaquePageTientDansLaFenetre)
{
    if (!PagesTiennent())
        GTEST_SKIP() << "écran plus petit que 1024 × 720 : les pages y défilent";
    SCOPED_TRACE(Ecran());
    auto *pages = Controle<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        Montrer(PageFenetre(i));
        VerifierPageEntiere();
    }
    QTabBar *barre = pages->tabBar();
    for (int i = 0; i < barre->count(); ++i)
        EXPECT_TRUE(barre->rect().contains(barre->tabRect(i))) << barre->tabText(i).toStdString();
    for (const QToolButton *fleche : barre->findChildren<QToolButton *>())
        EXPECT_FALSE(fleche->isVisible());
}

// De même dans chacun des modes des pages, entrés comme l'utilisateur les entre, l'un après l'autre :
// la fenêtre, placée au démarrage, ne change plus de taille.
TEST_F(FenetreDansLEcran, ChaquePageTientDansChacunDeSesModes)
{
    if (!PagesTiennent())
        GTEST_SKIP() << "écran plus petit que 1024 × 720 : les pages y défilent";
    SCOPED_TRACE(Ecran());
    for (const ModePage &mode : ModesDesPages()) {
        SCOPED_TRACE(mode.nom);
        Montrer(mode.page);
        mode.entrer();
        for (const PageFenetre page : PagesDuMode(mode)) {
            SCOPED_TRACE(Controle<QTabWidget>("PageControl1")->tabText(int(page)).toStdString());
            Montrer(page);
            VerifierPageEntiere();
        }
    }
}

// Sur tout écran, chaque page telle qu'au démarrage puis dans chacun de ses modes, l'un après l'autre
// (la table de ChaquePageTientDansChacunDeSesModes : la base filtrée puis entière, le mode de mise à
// jour, chaque étape d'un reçu), chacun tel quel puis pendant une commande (chaque bouton de commande
// montré lit « STOP ») : un contrôle montré garde sa place dans la page d'un état à l'autre, quand ses
// voisins se cachent, paraissent ou changent de texte (un second clic au même endroit tombe sur lui),
// et aucun contrôle montré n'est plus petit que sa taille minimale : la page défile plutôt. Chaque
// bouton dont le texte change en chemin garde la place du plus long : il ne change pas de largeur, et
// chacun de ses textes y tient entier.
TEST_F(FenetreDansLEcran, ChaqueControleGardeSaPlaceEtSaTaille)
{
    SCOPED_TRACE(Ecran());
    std::map<PageFenetre, PlacesControles> places;
    // Chaque bouton montré : son nom, ses textes, ses largeurs et la plus grande qu'il a demandée.
    struct ReleveBouton {
        std::string nom;
        std::set<QString> textes;
        int plusEtroit = std::numeric_limits<int>::max(), plusLarge = 0, demande = 0;
    };
    std::map<const QAbstractButton *, ReleveBouton> boutons;
    const auto verifier = [&](PageFenetre page) {
        AttendreLesMisesEnPage(*fenetre_);
        auto *defilement = qobject_cast<QScrollArea *>(Controle<QTabWidget>("PageControl1")->currentWidget());
        ASSERT_NE(defilement, nullptr);
        const PlacesControles maintenant = PlacesDesControles(defilement->widget());
        const PlacesControles &avant = places[page];
        // Montré avant et maintenant, à une autre place ; ses contrôles le suivent.
        const auto aBouge = [&](const QWidget *controle) {
            const auto a = avant.find(controle), m = maintenant.find(controle);
            return a != avant.end() && m != maintenant.end() && a->second != m->second;
        };
        for (const auto &[controle, place] : maintenant) {
            const std::string nom = NomControle(controle);
            const QSize minimale = TailleMinimale(controle);
            EXPECT_GE(controle->width(), minimale.width()) << nom;
            EXPECT_GE(controle->height(), minimale.height()) << nom;
            if (aBouge(controle) && !aBouge(controle->parentWidget())) {
                const QPoint ancienne = avant.at(controle);
                ADD_FAILURE() << nom << " passe de " << ancienne.x() << "," << ancienne.y() << " à "
                              << place.x() << "," << place.y();
            }
            if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle)) {
                ReleveBouton &releve = boutons[bouton];
                if (releve.nom.empty())
                    releve.nom = nom;
                releve.textes.insert(bouton->text());
                releve.plusEtroit = std::min(releve.plusEtroit, bouton->width());
                releve.plusLarge = std::max(releve.plusLarge, bouton->width());
                releve.demande = std::max(releve.demande, bouton->sizeHint().width());
            }
        }
        places[page] = maintenant;
    };
    // L'état, puis le même pendant une commande : chaque bouton de commande montré dans la page lit
    // « STOP », comme le fait le propriétaire d'une commande qui tourne ; puis elle finit.
    const auto verifierEtPendantUneCommande = [&](PageFenetre page) {
        verifier(page);
        QList<BoutonArret *> commandes;
        for (BoutonArret *bouton :
             Controle<QTabWidget>("PageControl1")->currentWidget()->findChildren<BoutonArret *>())
            if (bouton->isVisible())
                commandes.append(bouton);
        if (commandes.isEmpty())
            return;
        SCOPED_TRACE("pendant une commande");
        for (BoutonArret *bouton : commandes)
            bouton->FixerArret(true);
        verifier(page);
        for (BoutonArret *bouton : commandes)
            bouton->FixerArret(false);
    };
    auto *pages = Controle<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        Montrer(PageFenetre(i));
        verifierEtPendantUneCommande(PageFenetre(i));
    }
    for (const ModePage &mode : ModesDesPages()) {
        SCOPED_TRACE(mode.nom);
        Montrer(mode.page);
        mode.entrer();
        for (const PageFenetre page : PagesDuMode(mode)) {
            SCOPED_TRACE(pages->tabText(int(page)).toStdString());
            Montrer(page);
            verifierEtPendantUneCommande(page);
        }
    }
    for (const auto &[bouton, releve] : boutons) {
        if (releve.textes.size() < 2)
            continue;
        QStringList textes(releve.textes.begin(), releve.textes.end());
        const std::string enClair =
            releve.nom + " (" + textes.join(QStringLiteral(" / ")).toStdString() + ")";
        EXPECT_EQ(releve.plusEtroit, releve.plusLarge)
            << enClair << " : de " << releve.plusEtroit << " à " << releve.plusLarge << " pixels de large";
        EXPECT_GE(releve.plusEtroit, releve.demande)
            << enClair << " : " << releve.plusEtroit << " pixels pour un texte qui en demande "
            << releve.demande;
    }
}

// Sur un écran où les pages défilent, chaque étape d'un reçu qui attend l'utilisateur amène dans la
// vue ce qu'elle attend, entier, la main à son premier contrôle, où que la page soit défilée : le
// panneau du nombre de numéros JOKER+ (la page en haut, où l'on a cliqué « &Terminer »), le champ du
// numéro avec son étiquette et son compte (la page en bas, où l'on a cliqué « &Valider » du nombre),
// puis la date (la page laissée telle quelle) ; ce qu'on tape ensuite se voit.
TEST_F(FenetreDansLEcran, ChaqueEtapeDuRecuAmeneDansLaVueCeQuElleAttend)
{
    if (PagesTiennent())
        GTEST_SKIP() << "les pages tiennent : rien n'est hors de la vue";
    SCOPED_TRACE(Ecran());
    QScrollBar *barre = PageResultats()->verticalScrollBar();
    enum class Page { EnHaut, EnBas, TelleQuelle };
    struct Etape {
        const char *mode;
        Page page;
        AttenteEtape attente;
    };
    const Etape etapes[] = {{"nombre de numéros JOKER+ du reçu", Page::EnHaut, AttenteNombre},
                            {"numéro JOKER+ du reçu", Page::EnBas, AttenteNumero},
                            {"date du reçu", Page::TelleQuelle, {"DateEdit1", {"DateEdit1"}}}};
    for (const ModePage &mode : ModesDesPages()) {
        Montrer(mode.page);
        const auto etape =
            std::ranges::find_if(etapes, [&](const Etape &e) { return mode.nom == std::string(e.mode); });
        if (etape != std::end(etapes) && etape->page != Page::TelleQuelle)
            barre->setValue(etape->page == Page::EnBas ? barre->maximum() : 0);
        mode.entrer();
        if (etape == std::end(etapes))
            continue;
        SCOPED_TRACE(mode.nom);
        ExpectAttenteEnVue(etape->attente);
    }
}

// Sur tout écran, « Changer le &nombre », cliqué à l'étape du numéro JOKER+, revient au nombre comme
// la première fois : le panneau entier dans la vue, la main au choix coché. La flèche Droite coche
// alors le nombre suivant, et la page reste montrée.
TEST_F(FenetreDansLEcran, ChangerLeNombreRevientAuChoixCoche)
{
    SCOPED_TRACE(Ecran());
    EntrerLesModes("Mode Sélection d'un reçu de jeu", "numéro JOKER+ du reçu");
    ExpectAttenteEnVue(AttenteNumero);
    QTest::mouseClick(Controle<QAbstractButton>("ButtonNombreJoker"), Qt::LeftButton);
    ExpectAttenteEnVue(AttenteNombre);
    QTest::keyClick(fenetre_->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(Controle<QTabWidget>("PageControl1")->currentIndex(), int(PageFenetre::Resultats));
    EXPECT_TRUE(Controle<QAbstractButton>("RadioJoker2")->isChecked());
}

// Sur un écran plus petit (800 × 600, 800 × 800), où même le plancher ne fait pas tenir chaque page,
// l'échelle est au plancher et le texte le plus petit de l'interface ; la fenêtre remplit la zone
// disponible sur un écran de 4:3, et rien n'est hors d'atteinte : chaque page défile jusqu'à ses
// bords, plutôt que de réduire une glissière à sa poignée, et la barre des onglets montre ses
// flèches quand ils n'y tiennent pas tous.
TEST_F(FenetreDansLEcran, AuPlancherChaquePageAtteignable)
{
    if (PagesTiennent())
        GTEST_SKIP() << "écran de 1024 × 720 ou plus : les pages y tiennent";
    SCOPED_TRACE(Ecran());
    EXPECT_EQ(Donnees().Config().Echelle.Pourcentage, Plancher());
    EXPECT_GE(Controle<QLabel>("LabelTirageFixeNum")->font().pointSizeF(), PlancherPolicePoints);
    if (Donnees().Config().Echelle.Maximiser)
        ExpectRemplitLaZone();
    auto *pages = Controle<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        Montrer(PageFenetre(i));
        auto *defilement = qobject_cast<QScrollArea *>(pages->currentWidget());
        ASSERT_NE(defilement, nullptr);
        const QSize demande = defilement->widget()->minimumSizeHint();
        const QSize place = defilement->viewport()->size();
        if (demande.width() > place.width()) {
            EXPECT_TRUE(defilement->horizontalScrollBar()->isVisible());
            EXPECT_GE(defilement->horizontalScrollBar()->maximum(), demande.width() - place.width());
        }
        if (demande.height() > place.height()) {
            EXPECT_TRUE(defilement->verticalScrollBar()->isVisible());
            EXPECT_GE(defilement->verticalScrollBar()->maximum(), demande.height() - place.height());
        }
        ExpectGlissieresUtilisables(defilement->widget());
    }
    QTabBar *barre = pages->tabBar();
    bool tousVisibles = true;
    for (int i = 0; i < barre->count(); ++i)
        tousVisibles = tousVisibles && barre->rect().contains(barre->tabRect(i));
    if (!tousVisibles) {
        const QList<QToolButton *> fleches = barre->findChildren<QToolButton *>();
        ASSERT_EQ(fleches.size(), 2);
        for (const QToolButton *fleche : fleches)
            EXPECT_TRUE(fleche->isVisible());
    }
}

namespace
{
// Le catalogue des garanties 2/2, le premier lu, abîmé : le démarrage le dit, et la page
// « Systèmes réducteurs » n'a pas encore de lignes.
class FenetreDansLEcranCatalogueAbime : public FenetreDansLEcran
{
protected:
    void PreparerDossier() override
    {
        QFile catalogue(Chemin("sys22.dat"));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
        catalogue.write("Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 00x3\n");
    }
};
} // namespace

// Un autre catalogue, choisi ensuite, tient dans la page sans l'élargir.
TEST_F(FenetreDansLEcranCatalogueAbime, UnAutreCatalogueTientDansLaPage)
{
    ASSERT_EQ(Donnees().Config().RepertoireProgramme, dossier_.path());
    if (!PagesTiennent())
        GTEST_SKIP() << "écran plus petit que 1024 × 720 : les pages y défilent";
    SCOPED_TRACE(Ecran());
    Montrer(PageFenetre::Systemes);
    ASSERT_EQ(Controle<QListWidget>("ListBox5")->count(), 0);
    Controle<QRadioButton>("RadioGroup2_1")->click();
    ASSERT_GT(Controle<QListWidget>("ListBox5")->count(), 0);
    VerifierPageEntiere();
}

// Les lignes des catalogues de « Systèmes réducteurs » entières, jusqu'au nombre de grilles, sans
// défilement de côté (le texte d'une ligne commence à DelegueLignes::MargeTexte pixels).
TEST_F(FenetreDansLEcran, LignesDesCataloguesEntieres)
{
    Montrer(PageFenetre::Systemes);
    Controle<QRadioButton>("RadioGroup2_0")->click();
    auto *catalogue = Controle<QListWidget>("ListBox5");
    ASSERT_TRUE(catalogue->isVisible());
    QApplication::processEvents();
    ASSERT_GT(catalogue->count(), 0);
    SCOPED_TRACE(Ecran());
    EXPECT_FALSE(catalogue->horizontalScrollBar()->isVisible());
    const QFontMetrics metriques(catalogue->font());
    for (int i = 0; i < catalogue->count(); ++i) {
        const QString ligne = catalogue->item(i)->text();
        EXPECT_LE(DelegueLignes::MargeTexte + metriques.horizontalAdvance(ligne),
                  catalogue->viewport()->width())
            << ligne.toStdString();
    }
}

// Sous un vrai gestionnaire de fenêtres (ctest ui_fenetre_gestionnaire_* : Xvfb et icewm, une barre
// de titre et un panneau en bas de l'écran, ou twm, sa barre de titre et ses bords), la fenêtre est placée
// par la même règle, qu'un message ait été montré au démarrage ou non : son cadre, barre de titre comprise,
// en haut de la zone disponible, centré, dedans. Le message (un catalogue illisible) paraît avant la fenêtre,
// son dialogue en étant l'enfant : il en fait créer la fenêtre native. L'écran d'accueil, toujours
// au-dessus, ne couvre pas ce message : il se ferme quand le message paraît ; sans message, il
// reste montré pendant toute la création, et la fenêtre le libère en paraissant.
TEST(FenetreSousGestionnaire, AccueilEtPlaceAvecOuSansMessageDeDemarrage)
{
    if (!SousGestionnaire())
        GTEST_SKIP() << "sans serveur X ni gestionnaire de fenêtres";
    ASSERT_FALSE(ZoneTravailPosee().isEmpty()) << "le gestionnaire de fenêtres n'a pas posé son panneau";
    QScreen *ecran = QGuiApplication::primaryScreen();
    const QString ancien = QDir::currentPath();
    CoutureDialogues::Instance().DefinirMode(ModeDialogues::Reel);
    for (const bool catalogueIllisible : {false, true}) {
        SCOPED_TRACE(catalogueIllisible ? "après un message de démarrage" : "sans message");
        QTemporaryDir dossier;
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Reglages.ini"),
                                dossier.filePath("Reglages.ini")));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/sys22.dat"), dossier.filePath("sys22.dat")));
        if (catalogueIllisible) {
            QFile catalogue(dossier.filePath("sys22.dat"));
            ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
            catalogue.write("illisible\n");
        }
        QDir::setCurrent(dossier.path());
        QPixmap image(200, 100);
        image.fill(Qt::darkBlue);
        auto accueil = std::make_unique<EcranAccueil>(image);
        accueil->show();
        // Un message montré pendant la création est fermé dès qu'il a le clavier, comme l'utilisateur
        // le ferait (fermé avant, twm peut attendre qu'on place une fenêtre qui n'est plus).
        QStringList messages;
        bool messageSousLAccueil = false;
        QTimer fermeture;
        QObject::connect(&fermeture, &QTimer::timeout, [&] {
            auto *dialogue = qobject_cast<DialogueTache *>(QApplication::activeModalWidget());
            if (dialogue && dialogue->isActiveWindow()) {
                messages << dialogue->windowTitle();
                messageSousLAccueil = messageSousLAccueil || (accueil && accueil->isVisible());
                dialogue->done(DialogueTache::ReponseOk);
            }
        });
        fermeture.start(20);
        TKenoMainForm fenetre;
        fenetre.FermerSplash = [&accueil] { accueil.reset(); };
        ASSERT_TRUE(fenetre.FormCreate());
        EXPECT_EQ(messages, catalogueIllisible ? QStringList{"Erreur"} : QStringList{});
        EXPECT_FALSE(messageSousLAccueil);
        ASSERT_TRUE(accueil);
        EXPECT_EQ(accueil->isVisible(), !catalogueIllisible);
        fenetre.show();
        EXPECT_FALSE(accueil);
        // Le cadre posé par le gestionnaire autour de la zone cliente ; sur un écran de 4:3, la
        // fenêtre agrandie remplit la zone.
        const QRect zone = ecran->availableGeometry();
        ASSERT_TRUE(AttendreActive(fenetre));
        const QRect cadre = CadrePose(fenetre);
        if (fenetre.SessionEnCours().Config().Echelle.Maximiser) {
            ExpectRemplit(fenetre, cadre, zone);
            QDir::setCurrent(ancien);
            continue;
        }
        EXPECT_TRUE(fenetre.geometry().top() > cadre.top() && cadre.top() == zone.top())
            << "cadre en " << cadre.top() << ", zone cliente en " << fenetre.geometry().top()
            << ", zone disponible en " << zone.top();
        EXPECT_TRUE(zone.contains(cadre));
        EXPECT_LE(std::abs((cadre.left() - zone.left()) - (zone.right() - cadre.right())), 1);
        QDir::setCurrent(ancien);
    }
    CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
}
