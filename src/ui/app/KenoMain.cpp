/*
 * Builds the main window and runs its start-up. The constructor creates the ten tabs, the status
 * bar, the two bubbles and the contents of five tabs. FormCreate then runs a fixed, ordered list
 * of creation steps, and the first step that throws stops the start-up with a message. The file
 * also holds the busy guard, the error messages, the hiding of the bubbles, and an event filter
 * for the whole application that splits "short|long" tooltips between the tooltip and the status
 * bar.
 */
#include "ui/app/KenoMain.h"

#include "core/app/BullesNumeros.h"
#include "core/app/Echelle.h"
#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "platform/Sons.h"
#include "platform/bulle/Bulle.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/app/About.h"
#include "ui/app/MontantJackpot.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/stats/Intervalle.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>

#include <ctime>

// Les ressources (images, sons, curseurs) sont compilées dans la bibliothèque statique.
static void InitialiserRessources()
{
    // Resources in a static library must be registered by hand, and the macro has to be used
    // outside any namespace, hence this free function.
    Q_INIT_RESOURCE(ressources);
}

namespace
{
// The pages are named Keno1 to Keno10 in this order. ConstruireFenetre addresses them by index: 0
// Résultats, 1 Numéros, 2 Chances, 6 Graphes, 7 Historiques.
const char *const TitresOnglets[] = {
    "Résultats",  "Numéros", "Chances",     "Combinaisons N",           "Combinaisons N + C",
    "Analyses N", "Graphes", "Historiques", "Impression sur bulletins", "Systèmes réducteurs"};
// The window's size at zoom 1, also used as the screen size when there is no primary screen.
constexpr int LargeurConception = 800;
constexpr int HauteurConception = 600;
} // namespace

// AvecDialogueTache comes before Messagerie in the list of bases, so the task dialog exists before
// Messagerie receives it. Sounds stay mute until FixerLecteurSons is called.
TKenoMainForm::TKenoMainForm(QWidget *parent)
    : TMainFormC(parent), AvecDialogueTache(this), Messagerie(*AdvTaskDialogEx1),
      sons_(std::make_unique<LecteurSonsMuet>())
{
    InitialiserRessources();
    setObjectName("KenoMainForm");
    setWindowTitle("Brisamund");
    AdvTaskDialogEx1->setObjectName("AdvTaskDialogEx1");
    ConstruireFenetre();
    connect(this, &TMainFormC::reductionApplication, this, &TKenoMainForm::MasquerBulles);
    // Installed on the whole application so eventFilter sees the events of every object. The
    // destructor removes it.
    qApp->installEventFilter(this);
}

TKenoMainForm::~TKenoMainForm()
{
    qApp->removeEventFilter(this);
}

void TKenoMainForm::FixerLecteurSons(std::unique_ptr<LecteurSons> lecteur)
{
    sons_ = std::move(lecteur);
}

void TKenoMainForm::ConstruireFenetre()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    int numero = 1;
    for (const char *titre : TitresOnglets) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("Keno%1").arg(numero++));
        PageControl1->addTab(page, QString::fromUtf8(titre));
    }
    setCentralWidget(PageControl1);
    // Any change of tab hides both bubbles.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TKenoMainForm::MasquerBulles);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    PanneauStatut = new QLabel(StatusBar1);
    PanneauStatut->setObjectName("PanneauStatut");
    PanneauProgression = new QProgressBar(StatusBar1);
    PanneauProgression->setObjectName("PanneauProgression");
    PanneauProgression->setTextVisible(false);
    StatusBar1->addWidget(PanneauStatut, 1);
    StatusBar1->addPermanentWidget(PanneauProgression);
    setStatusBar(StatusBar1);

    BulleGraphique1 = new Bulle(this, Bulle::Cote::Droite);
    BulleGraphique1->setObjectName("BulleGraphique1");
    BulleGraphique2 = new Bulle(this, Bulle::Cote::Gauche);
    BulleGraphique2->setObjectName("BulleGraphique2");

    ConstruireOngletResultats(PageControl1->widget(0));
    ConstruireCommandesResultats(PageControl1->widget(0));
    ConstruireOngletGraphes(PageControl1->widget(6));
    ConstruireOngletNumeros(PageControl1->widget(1));
    ConstruireOngletChances(PageControl1->widget(2));
    ConstruireOngletHistoriques(PageControl1->widget(7));
}

// Steps run in this order, 18 in all. LireReglages must come first: it fills Config and sets the
// current directory that later steps read, such as LireFichierBornes and FixerDossiersDialogues.
// Maximiser reads the Config.Echelle set by MettreAEchelle.
const std::vector<TKenoMainForm::EtapeCreation> &TKenoMainForm::EtapesCreation()
{
    // L'ordre de la création ; chaque sous-système y ajoute ses étapes.
    static const std::vector<EtapeCreation> etapes = {
        {"dossier du programme, marqueur et réglages", &TKenoMainForm::LireReglages},
        {"échelle de l'écran", &TKenoMainForm::MettreAEchelle},
        {"grilles de statistiques à l'échelle", &TKenoMainForm::AdapterGrillesStatistiques},
        {"imprimante", &TKenoMainForm::DetecterImprimante},
        {"grille de l'historique", &TKenoMainForm::MesurerGrilleHistorique},
        {"bornes des recherches", &TKenoMainForm::LireFichierBornes},
        {"tables des tirages", &TKenoMainForm::ConstruireTablesTirages},
        {"onglet Résultats", &TKenoMainForm::InitialiserOngletResultats},
        {"onglets Numéros et Chances", &TKenoMainForm::InitialiserOngletsStatistiques},
        {"sons des gains", &TKenoMainForm::ChargerSons},
        {"curseurs", &TKenoMainForm::ChargerCurseurs},
        {"dossiers des dialogues", &TKenoMainForm::FixerDossiersDialogues},
        {"graphes", &TKenoMainForm::InitialiserGraphes},
        {"graphes et plages", &TKenoMainForm::RemplirGraphesDepart},
        {"fenêtre agrandie", &TKenoMainForm::Maximiser},
        {"listes et capacités", &TKenoMainForm::InitialiserListes},
        {"menu copier-coller et filtres de touches", &TKenoMainForm::BrancherMenuEtTouches},
        {"générateur de hasard", &TKenoMainForm::AmorcerHasard},
    };
    return etapes;
}

bool TKenoMainForm::FormCreate()
{
    QString echec;
    try {
        for (const EtapeCreation &etape : EtapesCreation())
            (this->*etape.action)();
        return true;
    } catch (const EchecCreation &e) {
        echec = e.message;
    } catch (const std::exception &e) {
        echec = QString::fromLocal8Bit(e.what());
    }
    // The splash is closed once and then cleared so it is not called again. The exception text
    // goes into the message as its details.
    if (FermerSplash) {
        FermerSplash();
        FermerSplash = nullptr;
    }
    MessageInfo(QStringLiteral("Brisamund ne peut pas démarrer."), QStringLiteral("Erreur au démarrage"),
                echec);
    return false;
}

void TKenoMainForm::CreerDialogues()
{
    AboutBox = new TAboutBox(this);
    ChoixIntervalle = new TChoixIntervalle(this);
    MontantJackpotBox = new TMontantJackpotBox(this);
    ImprimerBox = new TImprimerBox(this);
    TriEcartAvanceBox = new TTriEcartAvanceBox(this);
    PreparerDialoguesUtilitaires();
}

void TKenoMainForm::LireReglages()
{
    // Failure becomes EchecCreation, carrying the error text, so FormCreate stops at this step.
    auto config = LireConfiguration(RepertoireCourant());
    if (!config)
        throw EchecCreation{config.erreur()};
    Config = std::move(config).valeur();
    // Changes the process's current directory, so later relative paths resolve from the program
    // folder.
    QDir::setCurrent(Config.RepertoireProgramme);
    Base = BaseCompilee();
}

void TKenoMainForm::MettreAEchelle()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const QSize taille = ecran ? ecran->size() : QSize(LargeurConception, HauteurConception);
    Config.Echelle = CalculerEchelle(taille.width(), taille.height());
    resize(AEchelle(LargeurConception, Config.Echelle.FacteurZoom),
           AEchelle(HauteurConception, Config.Echelle.FacteurZoom));
    QFont police = StatusBar1->font();
    // max keeps the status bar font at least 1 point on a very small zoom.
    police.setPointSize(std::max(1, AEchelle(8, Config.Echelle.FacteurZoom)));
    StatusBar1->setFont(police);
}

void TKenoMainForm::Maximiser()
{
    if (Config.Echelle.Maximiser)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TKenoMainForm::DetecterImprimante()
{
    // True only when at least one printer is installed.
    ImprimantePresente = !QPrinterInfo::availablePrinters().isEmpty();
}

void TKenoMainForm::LireFichierBornes()
{
    // Un fichier absent ou illisible laisse les bornes en mémoire, sans message.
    if (const auto contenu =
            LireOctets(QDir(Config.RepertoireProgramme).filePath(FichierCombcalc), 64 * 1024))
        LireBornes(contenu.valeur(), Base.NbTirages, Bornes);
}

void TKenoMainForm::ChargerSons()
{
    SonGainPetit = QUrl("qrc:/sons/gain_petit.wav");
    SonGainGros = QUrl("qrc:/sons/gain_gros.wav");
    SonGainMoyen = QUrl("qrc:/sons/gain_moyen.wav");
}

void TKenoMainForm::FixerDossiersDialogues()
{
    const QDir dossier(Config.RepertoireProgramme);
    Dossiers = {dossier.filePath(DossierGrilles),
                dossier.filePath(DossierSelections),
                dossier.filePath(DossierListes),
                dossier.filePath(DossierSystemes),
                dossier.path(),
                dossier.filePath(FichierAide)};
}

void TKenoMainForm::InitialiserListes()
{
    Config.CapaciteListe = CapaciteListeDefaut;
}

void TKenoMainForm::ChargerCurseurs()
{
    // Curseurs 30 à 38 ; la zone du numéro de tirage prend le 31.
    for (int i = 0; i < 9; ++i)
        Curseurs[i] = QCursor(QPixmap(QStringLiteral(":/curseurs/curseur%1.png").arg(30 + i)), 1, 1);
    EditTirGlob->setCursor(Curseurs[31 - 30]);
}

void TKenoMainForm::AmorcerHasard()
{
    // Seeded with the time in seconds, so two starts in the same second give the same sequence.
    Hasard.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

bool TKenoMainForm::TraitementPossible()
{
    // True when nothing is running; otherwise shows the wait message and returns false.
    if (!Occupe())
        return true;
    MessageInfo(QStringLiteral("Attendez la fin du traitement en cours..."), QStringLiteral("Message"),
                QString());
    return false;
}

void TKenoMainForm::SignalerErreurConversion(const QString &erreur)
{
    MessageErreur(erreur, QStringLiteral("Erreur"), QString());
}

void TKenoMainForm::MasquerBulles()
{
    BulleGraphique1->Masquer();
    BulleGraphique2->Masquer();
}

// Every RxLabelMode event is forwarded to FiltrerRxLabelMode. A tooltip on a widget of this window
// that contains '|' shows its long part in the status bar and its short part as the tooltip, and
// the event is consumed. Leaving the application hides the bubbles. All other events go to the
// base filter.
bool TKenoMainForm::eventFilter(QObject *objet, QEvent *evenement)
{
    // Bulles « court|long » : la partie courte en info-bulle, la longue dans la barre d'état.
    if (objet == EditTirGlob && evenement->type() == QEvent::FocusIn)
        EditTirGlobEnter();
    if (objet == RxLabelMode)
        FiltrerRxLabelMode(evenement);
    if (evenement->type() == QEvent::ToolTip && objet->isWidgetType()) {
        auto *controle = static_cast<QWidget *>(objet);
        // Limits the split to widgets of the main window; tooltips of other windows go through
        // unchanged.
        if (controle->window() == this && controle->toolTip().contains('|')) {
            AfficherAideStatut(controle->toolTip());
            QToolTip::showText(static_cast<QHelpEvent *>(evenement)->globalPos(),
                               SeparerBulle(controle->toolTip()).first, controle);
            return true;
        }
    } else if (evenement->type() == QEvent::ApplicationDeactivate) {
        MasquerBulles();
    }
    return TMainFormC::eventFilter(objet, evenement);
}

void TKenoMainForm::AfficherAideStatut(const QString &bulle)
{
    // SeparerBulle's second part is the long text; the first part is the tooltip.
    PanneauStatut->setText(SeparerBulle(bulle).second);
}
