#include "ui/fenetre/KenoMain.h"

#include "core/app/BullesNumeros.h"
#include "core/app/DecisionFermeture.h"
#include "core/app/Echelle.h"
#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/FichiersGrilles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/EditeurTexte.h"
#include "platform/Jauge.h"
#include "platform/MiseAEchelle.h"
#include "platform/MoletteAuClavier.h"
#include "platform/PanneauTexteEtat.h"
#include "platform/PlacementFenetre.h"
#include "platform/RetourClavier.h"
#include "platform/Sons.h"
#include "platform/ZoneDefilement.h"
#include "platform/bulle/Bulle.h"
#include "platform/traitements/ExecutionProtegee.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/analyses/OngletAnalyses.h"
#include "ui/app/About.h"
#include "ui/app/MontantJackpot.h"
#include "ui/app/OngletResultats.h"
#include "ui/commun/Ressources.h"
#include "ui/fenetre/MenuCopierColler.h"
#include "ui/fenetre/RestesEcritures.h"
#include "ui/grids/OngletBulletins.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/OngletCombinaisonsNC.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/stats/Intervalle.h"
#include "ui/stats/OngletGraphes.h"
#include "ui/stats/OngletHistoriques.h"
#include "ui/stats/OngletStats.h"
#include "ui/systems/OngletSystemes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <ctime>
#include <type_traits>

namespace
{
// Échec d'une étape de création : le message est montré et le programme s'arrête.
struct EchecCreation {
    QString message;
};
} // namespace

TKenoMainForm::TKenoMainForm(QWidget *parent)
    : TMainFormC(parent), AvecDialogueTache(this), Messagerie(*AdvTaskDialogEx1),
      sons_(std::make_unique<LecteurSonsMuet>())
{
    InitialiserRessources();
    PlacerChaqueDialogue();
    ReserverLaMoletteAuClavier();
    RendreLeClavierApresChaqueDialogue();
    setObjectName("KenoMainForm");
    setWindowTitle("Brisamund");
    AdvTaskDialogEx1->setObjectName("AdvTaskDialogEx1");
    OuvrirDocument = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    OuvrirEditeurTexte = OuvrirDansEditeurTexte;
    ConstruireFenetre();
    connect(this, &TMainFormC::reductionApplication, this, &TKenoMainForm::MasquerBulles);
    qApp->installEventFilter(this);
}

TKenoMainForm::~TKenoMainForm()
{
    qApp->removeEventFilter(this);
    // Les onglets et le menu tiennent la session et les services de la fenêtre : ils partent
    // avant eux (et non avec les autres enfants, après les membres), les traitements de fond
    // arrêtés et attendus d'abord.
    traitements_.ArreterEtAttendreTout();
    delete takeCentralWidget();
    delete PopupMenu1;
}

void TKenoMainForm::FixerLecteurSons(std::unique_ptr<LecteurSons> lecteur)
{
    sons_ = std::move(lecteur);
}

void TKenoMainForm::ConstruireFenetre()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    std::array<Onglet *, NbPagesFenetre> parRangBase{};
    for (const PageOnglet &page : Pages()) {
        Onglet *onglet = page.creer(*this);
        onglets_.push_back(onglet);
        PageControl1->addTab(new ZoneDefilement(onglet), QString::fromUtf8(page.titre));
        parRangBase[page.rangChangementBase] = onglet;
    }
    setCentralWidget(PageControl1);
    // Après un changement de la base, que la session annonce, chaque onglet fait ce qu'il fait
    // de plus que ses vues, dans l'ordre de la table des pages (les vues qui ne font que
    // montrer des chiffres suivent elles-mêmes les annonces).
    for (Onglet *onglet : parRangBase)
        connect(&session_, &Session::baseChangee, onglet, &Onglet::BaseChangee);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TKenoMainForm::MasquerBulles);
    // « Combinaisons N + C » et « Combinaisons N » : des grilles ajoutées aux grilles au choix
    // sont consultées sur « Résultats » ; le tirage d'une cellule des statistiques y est montré,
    // avec la grille ; chaque grille montrée en consultation y a ses statistiques (en N + C,
    // une forme jouable). Puis une combinaison de 5 à 9 numéros cliquée sur « Combinaisons N »
    // est déclinée en N + C.
    const auto brancherListes = [this](auto *onglet) {
        using Liste = std::remove_pointer_t<decltype(onglet)>;
        connect(resultats_, &OngletResultats::grilleConsultee, onglet, &Liste::AfficherStatsGrille);
        connect(onglet, &Liste::grillesChoixAjoutees, resultats_, &OngletResultats::GrillesChoixAjoutees);
        connect(onglet, &Liste::consultationDemandee, this, &TKenoMainForm::ConsulterTirageGrille);
    };
    brancherListes(combinaisonsNC_);
    brancherListes(combinaisons_);
    connect(combinaisons_, &OngletCombinaisons::combinaisonNCDemandee, combinaisonsNC_,
            &OngletCombinaisonsNC::RecevoirCombinaison);
    // « Systèmes réducteurs » : le système importé devient la liste en mémoire, dans le mode de
    // stockage choisi sur « Combinaisons N », qui calcule ses statistiques puis passe devant.
    connect(systemes_, &OngletSystemes::importationDemandee, this, &TKenoMainForm::ImporterSysteme);
    ConstruireBarreEtat();

    BulleGraphique1 = new Bulle(this, Bulle::Cote::Droite);
    BulleGraphique1->setObjectName("BulleGraphique1");
    BulleGraphique2 = new Bulle(this, Bulle::Cote::Gauche);
    BulleGraphique2->setObjectName("BulleGraphique2");
    PopupMenu1 = new MenuCopierColler(session_, this);
    connect(analyses_, &OngletAnalyses::collerPermis, PopupMenu1->Coller1(), &QAction::setEnabled);
    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    Timer4->setInterval(1000);
    connect(Timer4, &QTimer::timeout, this, &TKenoMainForm::Timer4Timer);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TKenoMainForm::FormShortCut);
}

void TKenoMainForm::ConstruireBarreEtat()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    QFont police = StatusBar1->font();
    police.setPointSize(8); // à l'échelle avec la fenêtre
    StatusBar1->setFont(police);
    PanneauStatut = new PanneauTexteEtat([this] { return garde_.Occupe(); }, StatusBar1);
    PanneauStatut->setObjectName("PanneauStatut");
    PanneauProgression = new Jauge(StatusBar1);
    PanneauProgression->setObjectName("PanneauProgression");
    PanneauProgression->setTextVisible(false);
    StatusBar1->addWidget(PanneauStatut, 1);
    StatusBar1->addPermanentWidget(PanneauProgression);
    setStatusBar(StatusBar1);
}

// --- Création.

const std::vector<TKenoMainForm::EtapeCreation> &TKenoMainForm::EtapesCreation()
{
    static const std::vector<EtapeCreation> etapes = {
        {"dossier du programme, marqueur et réglages", &TKenoMainForm::LireReglages},
        {"restes d'écritures interrompues", &TKenoMainForm::RetirerRestes},
        {"échelle de l'écran", &TKenoMainForm::LireEchelleEcran},
        {"bornes des recherches", &TKenoMainForm::LireFichierBornes},
        {"fichiers des résultats mis de côté", &TKenoMainForm::RemettreFichiersDeCote},
        {"onglets", &TKenoMainForm::InitialiserOnglets},
        {"échelle où chaque page tient dans l'écran", &TKenoMainForm::TenirDansLEcran},
        {"fenêtre agrandie ou placée dans l'écran", &TKenoMainForm::AgrandirOuPlacer},
        {"menu copier-coller et filtres de touches", &TKenoMainForm::BrancherMenuEtTouches},
        {"générateur de hasard", &TKenoMainForm::AmorcerHasard},
    };
    return etapes;
}

namespace
{
// La table des pages : chaque ligne à la place de sa page, chaque rang de mise à jour une fois.
template <std::size_t N> constexpr bool PagesEnOrdre(const auto &pages)
{
    std::array<bool, N> rangs{};
    for (std::size_t i = 0; i < N; ++i) {
        if (pages[i].page != PageFenetre(i) || pages[i].rangChangementBase >= N ||
            rangs[pages[i].rangChangementBase])
            return false;
        rangs[pages[i].rangChangementBase] = true;
    }
    return true;
}
} // namespace

const std::array<TKenoMainForm::PageOnglet, NbPagesFenetre> &TKenoMainForm::Pages()
{
    // Rang de mise à jour après un changement de la base : « Combinaisons N » (« Mode Séries »
    // quitté, intervalle, liste, bornes, sélection, mode), « Combinaisons N + C », les plages de
    // « Graphes » (et son pointage), « Numéros », « Chances », « Analyses N », « Résultats »,
    // puis les autres.
    static constexpr std::array<PageOnglet, NbPagesFenetre> pages{{
        {PageFenetre::Resultats, "Résultats", 6,
         [](TKenoMainForm &f) -> Onglet * { return f.resultats_ = new OngletResultats(f.session_, f); }},
        {PageFenetre::Numeros, "Numéros", 3,
         [](TKenoMainForm &f) -> Onglet * {
             return f.numeros_ = new OngletStats(f.session_, f, GenreStats::Numeros);
         }},
        {PageFenetre::Chances, "Chances", 4,
         [](TKenoMainForm &f) -> Onglet * {
             return f.chances_ = new OngletStats(f.session_, f, GenreStats::Chances);
         }},
        {PageFenetre::CombinaisonsN, "Combinaisons N", 0,
         [](TKenoMainForm &f) -> Onglet * {
             return f.combinaisons_ = new OngletCombinaisons(f.session_, f);
         }},
        {PageFenetre::CombinaisonsNC, "Combinaisons N + C", 1,
         [](TKenoMainForm &f) -> Onglet * {
             return f.combinaisonsNC_ = new OngletCombinaisonsNC(f.session_, f);
         }},
        {PageFenetre::AnalysesN, "Analyses N", 5,
         [](TKenoMainForm &f) -> Onglet * { return f.analyses_ = new OngletAnalyses(f.session_, f); }},
        {PageFenetre::Graphes, "Graphes", 2,
         [](TKenoMainForm &f) -> Onglet * { return f.graphes_ = new OngletGraphes(f.session_, f); }},
        {PageFenetre::Historiques, "Historiques", 7,
         [](TKenoMainForm &f) -> Onglet * { return f.historiques_ = new OngletHistoriques(f.session_, f); }},
        {PageFenetre::Bulletins, "Impression sur bulletins", 8,
         [](TKenoMainForm &f) -> Onglet * { return f.bulletins_ = new OngletBulletins(f.session_, f); }},
        {PageFenetre::Systemes, "Systèmes réducteurs", 9,
         [](TKenoMainForm &f) -> Onglet * { return f.systemes_ = new OngletSystemes(f.session_, f); }},
    }};
    static_assert(PagesEnOrdre<NbPagesFenetre>(pages),
                  "une ligne par page, à sa place, et chaque rang une fois");
    return pages;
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
    } catch (...) {
        echec = CauseException(std::current_exception());
    }
    if (FermerSplash) {
        FermerSplash();
        FermerSplash = nullptr;
    }
    MessageErreur(QStringLiteral("Brisamund ne peut pas démarrer."), QStringLiteral("Erreur au démarrage"),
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
    PreparerDialogueFichiers(this);
    const QDir dossier(session_.Config().RepertoireProgramme);
    AboutBox->FixerCourriel(session_.Config().IniReglages.Valeur(SectionGenerale, CleCourriel));
    AboutBox->OuvrirAide = [this] { OuvrirAide(); };
    ChoixIntervalle->Messages = this;
    MontantJackpotBox->MettreAEchelle(session_.Config().Echelle.Pourcentage);
    MontantJackpotBox->DossierFiltres = dossier.filePath(DossierFiltres);
    MontantJackpotBox->Messages = this;
    resultats_->FixerDialogues(AboutBox, MontantJackpotBox);
    combinaisons_->FixerDialogues(ChoixIntervalle, TriEcartAvanceBox);
    analyses_->FixerDialogueImpression(ImprimerBox);
}

void TKenoMainForm::LireReglages()
{
    auto config =
        LireConfiguration(DossierDuProgramme(qEnvironmentVariable(VariableDossier), RepertoireCourant()));
    if (!config)
        throw EchecCreation{config.erreur()};
    session_.ChargerReglages(std::move(config).valeur());
    QDir::setCurrent(session_.Config().RepertoireProgramme);
    session_.ChargerBase(BaseCompilee());
}

void TKenoMainForm::RetirerRestes()
{
    RetirerRestesEcrituresDuProgramme(QDir(session_.Config().RepertoireProgramme));
}

void TKenoMainForm::LireEchelleEcran()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const QSize taille = ecran ? ecran->size() : QSize(LargeurEcranConception, HauteurEcranConception);
    echelleEcran_ = CalculerEchelle(taille.width(), taille.height());
    session_.FixerEchelle(echelleEcran_);
}

void TKenoMainForm::TenirDansLEcran()
{
    margesEchelle_ = MargesCadre();
    const QSize zone = ZoneDisponible().size().shrunkBy(*margesEchelle_);
    int applique = 0;
    const int pourcentage = PourcentageTenu(echelleEcran_.Pourcentage, PlancherEchelle(), [&](int essai) {
        AppliquerEchelle(essai);
        applique = essai;
        const QSize contenu = TailleContenu();
        return std::max(double(contenu.width()) / zone.width(), double(contenu.height()) / zone.height());
    });
    if (pourcentage != applique)
        AppliquerEchelle(pourcentage);
}

int TKenoMainForm::PlancherEchelle() const
{
    // Le texte de la fenêtre à 100 % : la police de l'application, dont elle hérite.
    const QFont police = QApplication::font();
    return police.pointSizeF() > 0 ? PourcentagePlancher(police.pointSizeF(), PlancherPolicePoints)
                                   : PourcentagePlancher(police.pixelSize(), PlancherPolicePixels);
}

void TKenoMainForm::AppliquerEchelle(int pourcentage)
{
    session_.FixerEchelle(EchelleRamenee(echelleEcran_, pourcentage));
    MettreFenetreAEchelle(this, pourcentage / 100.0);
    // Les info-bulles sont des fenêtres à part, communes au programme : elles prennent la police
    // de la fenêtre, à la même échelle.
    QToolTip::setFont(font());
    for (Onglet *onglet : onglets_)
        onglet->MettreAEchelle(session_.Config().Echelle.FacteurZoom);
    // Le dialogue du filtre, créé après la fenêtre, la suit quand le cadre posé change l'échelle.
    if (MontantJackpotBox)
        MontantJackpotBox->MettreAEchelle(pourcentage);
}

QSize TKenoMainForm::TailleContenu()
{
    // Chaque page entière (ZoneDefilement) et la barre des dix onglets sans flèches.
    for (Onglet *onglet : onglets_)
        RefaireMisesEnPage(onglet);
    return sizeHint().expandedTo({PageControl1->tabBar()->sizeHint().width(), 0});
}

void TKenoMainForm::LireFichierBornes()
{
    session_.ChangerBornes(session_.BornesDuFichier(session_.Bornes()));
}

void TKenoMainForm::RemettreFichiersDeCote()
{
    // Des fichiers mis de côté par un filtre lors d'un arrêt brutal : remis en place.
    const QDir dossier(session_.Config().RepertoireProgramme);
    if (FichiersResultatsDeCote(dossier))
        RemettreFichiersResultats(dossier);
}

void TKenoMainForm::InitialiserOnglets()
{
    for (Onglet *onglet : onglets_)
        onglet->Initialiser();
}

void TKenoMainForm::AgrandirOuPlacer()
{
    // Agrandie, elle a déjà la taille de la zone disponible : un gestionnaire de fenêtres qui
    // ignore l'état agrandi la pose ainsi.
    PlacerDansLEcran();
    if (session_.Config().Echelle.Maximiser)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TKenoMainForm::BrancherMenuEtTouches()
{
    PopupMenu1->Brancher(this);
}

void TKenoMainForm::AmorcerHasard()
{
    const auto graine = static_cast<std::uint32_t>(std::time(nullptr));
    session_.AmorcerHasard(graine);
}

// --- Services offerts aux onglets.

void TKenoMainForm::FixerTraitementLibre(const QObject *travail, bool libre)
{
    garde_.FixerTraitementLibre(travail, libre);
    // Fermeture demandée pendant la construction « 00! » : elle est redemandée, hors de
    // l'étape qui vient de finir, quand plus aucun travail par étapes ne tient la garde.
    if (garde_.TraitementLibre() && fermetureDemandee_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TKenoMainForm::AfficherStatut(const QString &texte)
{
    PanneauStatut->EcrireEtat(texte);
}

void TKenoMainForm::AfficherAide(const QString &texte)
{
    PanneauStatut->EcrireAide(texte);
}

void TKenoMainForm::AfficherProgression(int position, int maximum)
{
    PanneauProgression->setMaximum(maximum);
    PanneauProgression->setValue(position);
}

void TKenoMainForm::ZipBuilderProgress(EvenementZip evenement, qint64 taille)
{
    const AffichageProgression affichage = progressionZip_.Suivre(evenement, taille);
    if (affichage.texte)
        PanneauStatut->EcrireEtat(*affichage.texte);
    if (affichage.position)
        PanneauProgression->setValue(*affichage.position);
}

void TKenoMainForm::MontrerBulle(bool aGauche, const QPoint &positionGlobale, const QString &texte,
                                 const QColor &fond)
{
    (aGauche ? BulleGraphique2 : BulleGraphique1)->Afficher(positionGlobale, texte, fond);
    // Le compte des dix tics continue s'il tourne déjà.
    if (!Timer4->isActive())
        Timer4->start();
}

void TKenoMainForm::MasquerBulles()
{
    BulleGraphique1->Masquer();
    BulleGraphique2->Masquer();
}

void TKenoMainForm::MontrerPage(PageFenetre page)
{
    PageControl1->setCurrentIndex(static_cast<int>(page));
}

int TKenoMainForm::TirageMontre() const
{
    return resultats_->NumeroTirageMontre();
}

void TKenoMainForm::MontrerTirage(int numero, int bouton)
{
    if (!resultats_->QuitterModesGrilles())
        return;
    MontrerPage(PageFenetre::Resultats);
    resultats_->MontrerTirageEtBouton(numero, bouton);
}

void TKenoMainForm::JouerSon(const QUrl &son)
{
    sons_->Jouer(son);
}

PlageNumeros TKenoMainForm::PlageOngletNumeros() const
{
    return {numeros_->Premier(), numeros_->Dernier(), numeros_->Titre()};
}

void TKenoMainForm::ConsulterTirageGrille(int tirage, int grille)
{
    if (session_.Mode().Est(ModeResultats::Etat::Selection))
        return;
    MontrerPage(PageFenetre::Resultats);
    resultats_->ConsulterGrilleChoix(tirage, grille);
}

void TKenoMainForm::ImporterSysteme()
{
    if (systemes_->ImporterVersListeMemoire(combinaisons_->ChoixStockage()))
        combinaisons_->AdapterListeImportee();
}

void TKenoMainForm::OuvrirAide()
{
    const QString chemin = QDir(session_.Config().RepertoireProgramme).filePath(FichierAide);
    if (!QFile::exists(chemin) || !OuvrirDocument(QUrl::fromLocalFile(chemin)))
        MessageInfo(QStringLiteral("Impossible de lancer l'aide depuis l'application!"),
                    QStringLiteral("Message"),
                    QStringLiteral("Essayez d'ouvrir le fichier d'aide manuellement dans le répertoire du "
                                   "logiciel..."));
}

void TKenoMainForm::FormShortCut()
{
    if (!aide_.F1())
        return;
    OuvrirAide();
    // Déjà en marche (clic sur le graphique) : il continue de compter.
    if (!Timer4->isActive())
        Timer4->start();
}

void TKenoMainForm::Timer4Timer()
{
    if (!aide_.Top())
        return;
    Timer4->stop();
    MasquerBulles();
}

bool TKenoMainForm::eventFilter(QObject *objet, QEvent *evenement)
{
    // Bulles « court|long » : la partie courte en info-bulle ; la longue, celle du contrôle sous
    // le pointeur, dans la barre d'état.
    const QEvent::Type type = evenement->type();
    if (type == QEvent::ApplicationDeactivate)
        MasquerBulles();
    if ((type != QEvent::Enter && type != QEvent::Leave && type != QEvent::ToolTip &&
         type != QEvent::ToolTipChange) ||
        !objet->isWidgetType())
        return TMainFormC::eventFilter(objet, evenement);
    auto *controle = static_cast<QWidget *>(objet);
    if (controle->window() != this)
        return TMainFormC::eventFilter(objet, evenement);
    if (type == QEvent::Enter)
        AfficherAideStatut(controle);
    else if (type == QEvent::Leave) // le pointeur revient sur le parent, ou quitte la fenêtre
        AfficherAideStatut(controle == this ? nullptr : controle->parentWidget());
    else if (type == QEvent::ToolTipChange && controle == sousPointeur_)
        AfficherAideStatut(controle); // la bulle du contrôle sous le pointeur a changé
    else if (type == QEvent::ToolTip && controle->toolTip().contains('|')) {
        QToolTip::showText(static_cast<QHelpEvent *>(evenement)->globalPos(),
                           SeparerBulle(controle->toolTip()).first, controle);
        return true;
    }
    return TMainFormC::eventFilter(objet, evenement);
}

void TKenoMainForm::AfficherAideStatut(QWidget *controle)
{
    // La bulle du contrôle, ou du premier de ses parents qui en a une ; rien hors de la fenêtre.
    sousPointeur_ = controle;
    QString bulle;
    for (QWidget *w = controle; w && bulle.isEmpty(); w = w == this ? nullptr : w->parentWidget())
        bulle = w->toolTip();
    AfficherAide(SeparerBulle(bulle).second);
}

// --- Premier affichage et fermeture.

void TKenoMainForm::showEvent(QShowEvent *event)
{
    TMainFormC::showEvent(event);
    if (!dejaMontree_) {
        dejaMontree_ = true;
        FormShow();
    }
}

QRect TKenoMainForm::ZoneDisponible() const
{
    return screen()->availableGeometry();
}

QMargins TKenoMainForm::MargesCadre() const
{
    return MargesDuCadre(this);
}

void TKenoMainForm::PlacerDansLEcran()
{
    // Agrandie par le gestionnaire de fenêtres, elle est déjà à sa place : sa zone cliente est dans
    // la zone disponible. Un gestionnaire qui ignore l'état agrandi (twm) la laisse où elle a été
    // placée avant d'être montrée, le cadre encore inconnu : elle est replacée.
    if (!screen() || (isMaximized() && ZoneDisponible().contains(geometry())))
        return;
    // Un message montré avant la fenêtre (pendant l'écran d'accueil : son dialogue en est
    // l'enfant) a fait créer sa fenêtre native, qui prendrait la place demandée pour celle de sa
    // zone cliente, la barre de titre au-dessus de l'écran. Défaite, elle se recrée à
    // l'affichage et pose son cadre à la place demandée, comme si rien n'avait été montré.
    if (!dejaMontree_ && windowHandle() && windowHandle()->handle())
        windowHandle()->destroy();
    // Placée avant d'être montrée (et ses onglets mis à l'échelle) : le gestionnaire de fenêtres
    // pose alors le coin de son cadre au point demandé ; la hauteur, comptée sans le cadre encore
    // inconnu, se reprend dès qu'il est posé (moveEvent).
    margesPlacement_ = MargesCadre();
    const QSize contenu = TailleContenu().grownBy(margesPlacement_);
    const QRect zone = ZoneDisponible();
    const QSize taille = TailleFenetre(zone.size(), session_.Config().Echelle, contenu);
    // move() place le cadre, resize() la zone cliente.
    resize(taille.shrunkBy(margesPlacement_));
    move(CoinDuCadre({Ouverture::EnHautAuCentre}, {}, taille, zone));
}

void TKenoMainForm::moveEvent(QMoveEvent *event)
{
    TMainFormC::moveEvent(event);
    // Le gestionnaire de fenêtres pose son cadre après le premier affichage : la place est
    // reprise quand le cadre n'est plus celui qu'elle a compté, et l'échelle d'abord, s'il ne
    // laisse plus la même place.
    if (margesEchelle_ && MargesCadre() != *margesEchelle_)
        TenirDansLEcran();
    if (MargesCadre() != margesPlacement_)
        PlacerDansLEcran();
}

void TKenoMainForm::FormShow()
{
    if (FermerSplash) {
        FermerSplash();
        FermerSplash = nullptr;
    }
    if (session_.Base().NbTirages < 2) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    resultats_->MontrerDernierTirage();
    // L'historique d'un numéro sorti au moins une fois, tiré au hasard, sur la plage de « Numéros ».
    historiques_->MontrerHistoriqueNumeroHasard(numeros_->Premier(), numeros_->Dernier());
    imprimantePreparee_.Preparer(session_.Impression());
}

void TKenoMainForm::closeEvent(QCloseEvent *event)
{
    if (fermetureAcceptee_ || FormCloseQuery()) {
        fermetureAcceptee_ = true;
        FormClose();
        event->accept();
    } else {
        event->ignore();
    }
}

bool TKenoMainForm::FormCloseQuery()
{
    Session &s = session_;
    const EtatFermeture etat{.TraitementLibre = garde_.TraitementLibre(),
                             .NbTirages = s.Base().NbTirages,
                             .Mode = s.Mode(),
                             .RedemarrageDemande = redemarrageDemande_,
                             .NbGrilles = int(s.Grilles().Grilles.size()),
                             .NbGrillesChoix = int(s.Grilles().GrillesChoix.size()),
                             .GrilleEnSaisie = s.GrilleEnSaisie(),
                             .NbNumerosSaisis = s.GrilleDuPanneau().NbNumeros(),
                             .FiltreActif = s.FiltreActif(),
                             .BaseModifiee = s.BaseModifiee()};
    const DecisionFermeture decision = DeciderFermeture(etat, [this](QuestionFermeture question) {
        switch (question) {
        case QuestionFermeture::Quitter:
            return QuestionQuitter(QStringLiteral("Souhaitez vous quitter l'application ?"),
                                   QStringLiteral("Confirmation"), QStringLiteral("Faites votre choix"));
        case QuestionFermeture::AbandonnerSelection:
            return QuestionOkAnnuler(QStringLiteral("Abandonner la sélection en cours ?"),
                                     QStringLiteral("Confirmation"), QString());
        case QuestionFermeture::Redemarrer:
            break;
        }
        return QuestionOkAnnuler(
            QStringLiteral("Brisamund doit redémarrer..."), QStringLiteral("Message"),
            QStringLiteral(
                "Le logiciel doit être relancé pour prendre en compte les changements effectués dans "
                "la base. Cliquez donc sur \"OK\" pour terminer cette session et sauvegarder les "
                "modifications."));
    });
    if (!decision.Fermer) {
        // Pendant « 00! » : la construction s'arrête, puis la fermeture est redemandée.
        fermetureDemandee_ = decision.ArreterConstructionNC;
        if (decision.ArreterConstructionNC)
            combinaisonsNC_->ArreterConstruction();
        return false;
    }
    if (decision.Sauvegarde != SauvegardeGrilles::Aucune) {
        // Une copie : si la sauvegarde échoue et que le programme reste ouvert, la sélection
        // en cours est telle que l'utilisateur l'a laissée.
        ListeGrilles grilles = decision.Sauvegarde == SauvegardeGrilles::Grilles ? s.Grilles().Grilles
                                                                                 : s.Grilles().GrillesChoix;
        if (decision.ReconstruireGrilleEnSaisie && s.GrilleEnSaisie() < int(grilles.size()))
            grilles[s.GrilleEnSaisie()] = s.GrilleDuPanneau();
        if (decision.RetirerDerniereGrille)
            grilles.pop_back();
        if (!SauvegarderGrillesFermeture(grilles))
            return false;
    }
    if (decision.RestaurerFichiersResultats)
        RemettreFichiersResultats(QDir(s.Config().RepertoireProgramme));
    if (decision.EcrireBornesVides)
        if (const QString erreur = s.EcrireBornesARecalculer(); !erreur.isEmpty())
            MessageErreur(erreur, QStringLiteral("Erreur"), QString());
    redemarrageDemande_ = redemarrageDemande_ || decision.Redemarrer;
    return true;
}

bool TKenoMainForm::SauvegarderGrillesFermeture(const ListeGrilles &grilles)
{
    // Dans « Grilles&Reçus », ou dans le dossier du programme quand ce dossier manque.
    const QDir programme(session_.Config().RepertoireProgramme);
    const QDir dossier =
        programme.exists(DossierGrilles) ? QDir(programme.filePath(DossierGrilles)) : programme;
    const QString erreur = EnregistrerGrilles(dossier.filePath(NomSauvegardeGrilles), grilles);
    if (erreur.isEmpty())
        return true;
    return AvertissementOkAnnuler(
               QStringLiteral("La sauvegarde des grilles a échoué."), QStringLiteral("Attention"),
               erreur + QStringLiteral("\nCliquez sur \"OK\" pour quitter quand même, ou sur "
                                       "\"Annuler\" pour garder le programme ouvert.")) == 100;
}

void TKenoMainForm::FormClose()
{
    traitements_.ArreterEtAttendreTout();
    systemes_->FinirEnregistrements();
    MasquerBulles();
    if (redemarrageDemande_ && Relancer)
        Relancer();
}
