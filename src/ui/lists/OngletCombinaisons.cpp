#include "ui/lists/OngletCombinaisons.h"

#include "core/lists/CommandesListes.h"
#include "core/lists/ListeSelections.h"
#include "core/lists/OptionsTri.h"
#include "core/lists/ResumeTraitement.h"
#include "core/lists/StatsCombinaison.h"
#include "core/search/ChangementIntervalle.h"
#include "core/search/TriCombinaisons.h"
#include "core/stats/RecalculTables.h"
#include "platform/Controles.h"
#include "platform/DialogueTache.h"
#include "platform/Messagerie.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/GrillesCombinaisons.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/GroupeTri.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/PageStatsCombinaison.h"
#include "ui/lists/RecherchesCombinaisons.h"
#include "ui/lists/TraitementsListes.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/lists/VoletOptions.h"
#include "ui/lists/VoletSelections.h"
#include "ui/lists/ZoneListeCombinaisons.h"
#include "ui/search/PanneauBornes.h"
#include "ui/stats/Intervalle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace
{

constexpr int PageStats = 0, PageOptions = 1, PageManipulation = 2;

} // namespace

OngletCombinaisons::OngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno4", parent)
{
    ConstruireControles();
    AppliquerMode();
}

void OngletCombinaisons::FixerDialogues(TChoixIntervalle *intervalle, TTriEcartAvanceBox *triEcart)
{
    choixIntervalle_ = intervalle;
    TriEcartAvanceBox = triEcart;
}

// --- Construction.

void OngletCombinaisons::ConstruireControles()
{
    bornes_ = new PanneauBornes(this, services_.Messages());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("Combinaisons les plus ou moins sorties"),
                         QStringLiteral("Combinaisons selon les bornes"),
                         QStringLiteral("Manipulation de listes")});
    CheckBoxSeries = CreerControle<QCheckBox>(this, "CheckBoxSeries", QStringLiteral("Mode Séries"),
                                              QStringLiteral("Passer au calcul des séries"));
    BitBtnWithColor4 = CreerControle<QPushButton>(
        this, "BitBtnWithColor4", QStringLiteral("Sélectionner un &Intervalle"),
        QStringLiteral(
            "Choix d'un intervalle de calcul|Choix d'un Intervalle pour le calcul des combinaisons"));
    LabelTirages = CreerTitre(this, "LabelTirages", QString());
    LabelTirages->setAlignment(Qt::AlignCenter);

    auto *recherche = new QGroupBox(this);
    recherche->setObjectName("GroupBoxRecherche");
    auto *grille = new QGridLayout(recherche);
    for (int k = 2; k <= 5; ++k)
        grille->addWidget(bornes_->Rangee(k), k - 2, 0);
    for (int k = 6; k <= 9; ++k)
        grille->addWidget(bornes_->Rangee(k), k - 6, 2);
    // Au centre, les modes, l'intervalle et ses dates ; les bornes de dix numéros à côté du choix
    // de l'intervalle, sans rangée à elles : le groupe n'est pas plus haut que les bornes de 2 à 5.
    auto *modes = new QHBoxLayout;
    modes->addWidget(ComboBox1, 1);
    modes->addWidget(CheckBoxSeries);
    grille->addLayout(modes, 0, 1);
    auto *intervalle = new QHBoxLayout;
    intervalle->addStretch();
    intervalle->addWidget(BitBtnWithColor4);
    intervalle->addSpacing(20);
    intervalle->addWidget(bornes_->Rangee(10));
    intervalle->addStretch();
    grille->addLayout(intervalle, 1, 1);
    grille->addWidget(LabelTirages, 2, 1, 2, 1);
    grille->setColumnStretch(1, 1);

    traitementsListes_ = new TraitementsListes(session_, services_, this);
    zone_ = new ZoneListeCombinaisons(session_, this);
    ListBox = zone_->ListBox;
    connect(ListBox, &QListView::clicked, this, &OngletCombinaisons::ListBoxClick);
    CheckBoxOptions = CreerControle<QCheckBox>(this, "CheckBoxOptions", QStringLiteral("Options de Calcul"));
    NotebookStats = new QStackedWidget(this);
    NotebookStats->setObjectName("NotebookStats");
    pageStats_ = new PageStatsCombinaison(
        session_, services_,
        [this] {
            const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
            const int K = memoire.K();
            return EtatSurlignage{mode_.Valeur(),
                                  session_.Listes().TriMemoire,
                                  critereTri_,
                                  pageStats_->CombinaisonEnMemoire(),
                                  K,
                                  K >= 0 && K <= 10 ? session_.Config().Gains.PremierRangGain[std::size_t(K)]
                                                    : 0};
        },
        NotebookStats);
    NotebookStats->insertWidget(PageStats, pageStats_);
    connect(pageStats_, &PageStatsCombinaison::positionDemandee, this,
            &OngletCombinaisons::ButtonPositionClick);
    connect(pageStats_, &PageStatsCombinaison::grillesChoixAjoutees, this,
            &OngletCombinaisons::grillesChoixAjoutees);
    connect(pageStats_, &PageStatsCombinaison::consultationDemandee, this,
            &OngletCombinaisons::consultationDemandee);
    NotebookStats->insertWidget(PageOptions, ConstruirePageOptions());
    NotebookStats->insertWidget(PageManipulation, ConstruirePageManipulation());

    auto *droite = new QVBoxLayout;
    droite->addWidget(CheckBoxOptions);
    droite->addWidget(NotebookStats, 1);
    auto *milieu = new QHBoxLayout;
    milieu->addWidget(zone_, 2);
    milieu->addLayout(droite, 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(recherche);
    page->addLayout(milieu, 1);
    // Les bandes des deux volets, à gauche et à droite, ne couvrent rien.
    page->setContentsMargins(LargeurBandeSelections + 6, 6, LargeurBordVolet + 6, 6);
    OptionsPanel = new VoletOptions(services_, this);
    ConstruireVoletSelections();

    recherches_ = new RecherchesCombinaisons(session_, services_, *this,
                                             {bornes_, GroupBoxTri, zone_, ComboBox1, OptionsPanel}, this);

    connect(traitementsListes_, &TraitementsListes::enCoursChange, this, [this] {
        GroupBoxTri->FixerTriEnCours(traitementsListes_->ListeEnCours() == ListeStockee::Memoire);
    });
    connect(ComboBox1, &QComboBox::activated, this, &OngletCombinaisons::ComboBox1Change);
    connect(CheckBoxSeries, &QCheckBox::clicked, this, &OngletCombinaisons::CheckBoxSeriesClick);
    // La case suit le mode de la session, LabelTirages l'intervalle du calcul.
    connect(&session_, &Session::modeSeriesChange, this, [this](bool series) {
        CheckBoxSeries->setChecked(series);
        CheckBoxSeries->setToolTip(series ? QStringLiteral("Retour au calcul de toutes les combinaisons")
                                          : QStringLiteral("Passer au calcul des séries"));
    });
    connect(&session_, &Session::intervalleChange, this, &OngletCombinaisons::AfficherIntervalle);
    connect(CheckBoxOptions, &QCheckBox::clicked, this, &OngletCombinaisons::CheckBoxOptionsClick);
    connect(BitBtnWithColor4, &QPushButton::clicked, this, &OngletCombinaisons::BitBtnWithColor4Click);
    connect(zone_->BitBtnWithColor1, &QPushButton::clicked, this, &OngletCombinaisons::BitBtnWithColor1Click);
    connect(bornes_, &PanneauBornes::rechercheDemandee, this, &OngletCombinaisons::CombSearchClick);
    connect(GroupBoxTri, &GroupeTri::triDemande, this, &OngletCombinaisons::ButtonTriClick);
    connect(GroupBoxTri, &GroupeTri::rangsDemandes, this, &OngletCombinaisons::ButtonTriProfondeurClick);
    connect(GroupBoxTri, &GroupeTri::teaDemande, this, &OngletCombinaisons::ButtonTEAClick);
}

QWidget *OngletCombinaisons::ConstruirePageOptions()
{
    auto *page = new QWidget(NotebookStats);
    page->setObjectName("Options");
    GroupBoxTri = new GroupeTri(
        [this] {
            const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
            return EtatListeTri{memoire.Nombre(), recherches_->NbRangsRemplis(), memoire.Mode(), memoire.K()};
        },
        page);
    GroupBoxNumeros = new GroupeSelectionNumeros(session_, services_, page);
    connect(GroupBoxNumeros, &GroupeSelectionNumeros::selectionValidee, this,
            &OngletCombinaisons::selectionValidee);
    auto *colonne = new QVBoxLayout(page);
    colonne->setContentsMargins(0, 0, 0, 0); // la page de l'onglet a déjà les siennes
    colonne->addWidget(GroupBoxTri);
    colonne->addWidget(GroupBoxNumeros, 1);
    return page;
}

QWidget *OngletCombinaisons::ConstruirePageManipulation()
{
    ListesTampons *tampons =
        new ListesTampons(session_, services_, *traitementsListes_, ListBox, NotebookStats);
    listesTampons_ = tampons;
    tampons->MontrerListeMemoire = [this] { zone_->RemplirListeMemoire(); };
    tampons->ViderListeMemoire = [this] { ViderListeMemoire(); };
    tampons->IntervalleChange = [this](int ancienInf, int ancienSup) {
        ChangerIntervalleListe(ancienInf, ancienSup);
    };
    tampons->MenuMemoirePermis = [this] { return mode_.Est(ModeCombinaisons::Etat::Manipulation); };
    tampons->CopierVersBulletins = [this](const std::vector<int> &rangees) {
        CopierversBulletins1Click(rangees);
    };
    return tampons;
}

void OngletCombinaisons::ConstruireVoletSelections()
{
    SelectionsPanel = new VoletSelections(session_, services_, this);
    SelectionsPanel->MenuListeMemoire = [this](QWidget *zone, const QPoint &point) {
        listesTampons_->OuvrirMenuMemoire(zone, point);
    };
    connect(SelectionsPanel, &VoletSelections::statsDemandees, this,
            [this](const std::vector<std::uint16_t> &numeros) { AfficherStatsCombinaison(numeros, false); });
    connect(SelectionsPanel, &VoletSelections::selectionDemandee, this,
            &OngletCombinaisons::SelectionsPanelSelectionDemandee);
    connect(SelectionsPanel, &VoletSelections::modeDemande, this, &OngletCombinaisons::Button87Click);
}

void OngletCombinaisons::SelectionsPanelSelectionDemandee(const std::vector<std::uint16_t> &numeros)
{
    if (!services_.TraitementPossible())
        return;
    if (!CheckBoxOptions->isChecked())
        BasculerPageOptions();
    CasesSelection cases{};
    for (const std::uint16_t numero : numeros)
        cases[std::size_t(numero - 1)] = EtatCase::Cochee;
    GroupBoxNumeros->FixerCases(cases);
    ValiderSelection();
}

void OngletCombinaisons::Button87Click()
{
    if (!services_.TraitementPossible())
        return;
    BasculerPageOptions();
}

void OngletCombinaisons::BasculerPageOptions()
{
    ChangerMode(&ModeCombinaisons::PasserAuxBornes);
    if (CheckBoxOptions->isChecked()) {
        CheckBoxOptions->setChecked(false);
        NotebookStats->setCurrentIndex(PageStats);
        return;
    }
    CheckBoxOptions->setChecked(true);
    GroupBoxTri->show();
    GroupBoxNumeros->show();
    NotebookStats->setCurrentIndex(PageOptions);
}

void OngletCombinaisons::resizeEvent(QResizeEvent *evenement)
{
    Onglet::resizeEvent(evenement);
    OptionsPanel->Placer();
    SelectionsPanel->Placer();
}

// --- Initialisation et base.

void OngletCombinaisons::Initialiser()
{
    pageStats_->Initialiser();
    if (session_.Base().NbTirages < 2)
        return;
    AfficherIntervalle();
    InitialiserBornes();
    // Bornes de 2 à 5 numéros calculées au démarrage : le mode selon les bornes.
    bool calculees = true;
    for (int k = 2; k <= 5; ++k)
        calculees = calculees && session_.Bornes.AJour(k, session_.LongueurIntervalle());
    if (calculees)
        ChangerMode(&ModeCombinaisons::PasserAuxBornes);
}

void OngletCombinaisons::BaseChangee()
{
    // Un tirage écrit, supprimé ou filtré, quel que soit l'intervalle : rien de ce qui a été
    // compté sur l'ancienne base ne reste, ni la liste en mémoire ni les bornes gardées de
    // chaque mode ; les bornes montrées sont celles que la session a remises (à recalculer).
    if (session_.ModeSeries())
        ChangerModeSeries(false);
    OublierBornesGardees(copiesModes_);
    ViderListeMemoire();
    InitialiserBornes();
    ValiderSelection();
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
}

void OngletCombinaisons::showEvent(QShowEvent *evenement)
{
    Onglet::showEvent(evenement);
    OptionsPanel->Placer();
    if (mode_.Est(ModeCombinaisons::Etat::PlusOuMoinsSorties))
        InitialiserBornes();
    // Pendant l'adaptation d'un système importé, ni mode ni message : sa fin montre l'onglet.
    if (recherches_->ListeImporteeEnAttente() && !Occupe())
        ChangerMode(&ModeCombinaisons::PasserAuxBornes);
}

// --- Modes.

void OngletCombinaisons::ComboBox1Change()
{
    // La liste de choix montre le mode en cours, qu'elle ne suit qu'une fois changé
    // (AppliquerMode) : le choix lu, elle y revient avant la garde et tout message.
    const auto mode = ModeCombinaisons::DeIndice(ComboBox1->currentIndex());
    ComboBox1->setCurrentIndex(mode_.Indice());
    if (!services_.TraitementPossible() || !mode || mode_.Est(*mode))
        return;
    ChangerMode([mode](ModeCombinaisons &m) { return m.Choisir(*mode); });
}

template <class Transition> void OngletCombinaisons::ChangerMode(Transition transition)
{
    if (Occupe() || !std::invoke(transition, mode_)) {
        ComboBox1->setCurrentIndex(mode_.Indice());
        return;
    }
    AppliquerMode();
}

void OngletCombinaisons::AppliquerMode()
{
    using Etat = ModeCombinaisons::Etat;
    const bool extremes = mode_.Est(Etat::PlusOuMoinsSorties), selonBornes = mode_.Est(Etat::SelonBornes),
               manipulation = mode_.Est(Etat::Manipulation);
    ComboBox1->setCurrentIndex(mode_.Indice());
    pageStats_->FixerIndice(QString());
    CheckBoxOptions->setVisible(!extremes);
    if (!extremes) {
        CheckBoxOptions->setText(selonBornes ? QStringLiteral("Options de Calcul")
                                             : QStringLiteral("&Voir Listes Tampons"));
        CheckBoxOptions->setChecked(true);
    }
    OptionsPanel->setVisible(selonBornes);
    if (!manipulation) {
        GroupBoxTri->setVisible(selonBornes);
        GroupBoxNumeros->setVisible(selonBornes);
    } else {
        zone_->LabelTemps->clear();
    }
    zone_->Vider();
    NotebookStats->setCurrentIndex(manipulation ? PageManipulation : PageOptions);
    zone_->FixerManipulation(manipulation);
    if (selonBornes)
        bornes_->AppliquerModeBornes();
    else
        bornes_->AppliquerAutreMode(extremes);
    if (extremes) {
        InitialiserBornes();
        return;
    }
    if (selonBornes) {
        const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
        if (session_.Listes().TriMemoire.TypeTriMemoire == AucunTri || memoire.K() == 0)
            ReinitialiserOptionsTri();
        if (recherches_->ListeImporteeEnAttente())
            return;
    }
    zone_->RemplirListeMemoire();
}

void OngletCombinaisons::ReinitialiserOptionsTri()
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    GroupBoxTri->FixerTypeTri(TexteTriSimple);
    const int mode = memoire.Mode();
    if (mode < 0 || mode > 2)
        return;
    if (mode != 0)
        recherches_->OublierRangsRemplis();
    const int K = memoire.K();
    const int premier = K >= 0 && K <= 10 ? session_.Config().Gains.PremierRangGain[std::size_t(K)] : 0;
    GroupBoxTri->Disposer(DispositionOptionsTri(mode, K, premier), memoire.Nombre());
}

void OngletCombinaisons::CheckBoxOptionsClick()
{
    if (!CheckBoxOptions->isChecked()) {
        NotebookStats->setCurrentIndex(PageStats);
        return;
    }
    if (mode_.Est(ModeCombinaisons::Etat::SelonBornes)) {
        GroupBoxTri->show();
        GroupBoxNumeros->show();
        NotebookStats->setCurrentIndex(PageOptions);
    } else if (mode_.Est(ModeCombinaisons::Etat::Manipulation)) {
        NotebookStats->setCurrentIndex(PageManipulation);
    }
}

void OngletCombinaisons::CheckBoxSeriesClick()
{
    // La case montre le mode de la session, qu'elle ne suit qu'une fois changé
    // (modeSeriesChange) : le clic qui l'a changée est défait avant la garde et tout message.
    CheckBoxSeries->setChecked(session_.ModeSeries());
    if (!services_.TraitementPossible())
        return;
    ChangerModeSeries(!session_.ModeSeries());
}

void OngletCombinaisons::ChangerModeSeries(bool series)
{
    const int inf = session_.TirageInf(), sup = session_.TirageSup();
    BornesRecherche &bornes = session_.Bornes;
    if (series)
        EntrerModeSeries(copiesModes_, bornes, inf, sup, GroupBoxNumeros->Cases());
    else if (QuitterModeSeries(copiesModes_, bornes, inf, sup, session_.Base().NbTirages))
        session_.LireFichierBornes();
    session_.ChangerModeSeries(series);
    ViderListeMemoire();
    if (series) {
        GroupBoxNumeros->ButtonDecocherClick();
        ValiderSelection();
    }
    InitialiserBornes();
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
    if (!series) {
        GroupBoxNumeros->FixerCases(copiesModes_.EtatsCasesNormal);
        ValiderSelection();
    }
}

void OngletCombinaisons::ButtonTriClick()
{
    if (GroupBoxTri->TriEnCours()) {
        traitementsListes_->Arreter();
        return;
    }
    if (!services_.TraitementPossible())
        return;
    TrierEtAfficherComb(session_.Listes().ListeMemoire.K(), {});
}

void OngletCombinaisons::ButtonTEAClick()
{
    if (!TriEcartAvanceBox)
        return;
    TriEcartAvanceBox->FixerLongueurIntervalle(session_.LongueurIntervalle());
    TriEcartAvanceBox->exec();
    bornes_->MontrerTea(TriEcartAvanceBox->Actif() ? TriEcartAvanceBox->Taille() : 0);
}

void OngletCombinaisons::ArreterTriEcartAvance()
{
    if (TriEcartAvanceBox)
        TriEcartAvanceBox->Desactiver();
    bornes_->MontrerTea(0);
}

void OngletCombinaisons::BitBtnWithColor1Click()
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    if (recherches_->NbEnCours() > 0 || traitementsListes_->EnCours()) {
        // Un traitement tourne : le compte de la liste en mémoire (celle que tient un traitement,
        // qui n'en laisse voir qu'une partie), suivi en direct, et l'arrêt.
        DialogueTache dialogue(this);
        dialogue.Reset();
        dialogue.DefinirIcone(IconeTache::Information);
        dialogue.DefinirTitre(QStringLiteral("Message"));
        dialogue.DefinirInstruction(InstructionResume);
        const auto nombre = [this] {
            return traitementsListes_->ListeEnCours() == ListeStockee::Memoire
                       ? traitementsListes_->NombreEnCours()
                       : recherches_->NombreEnMemoire();
        };
        dialogue.DefinirContenu(TexteNombreCombinaisons(nombre()));
        dialogue.AjouterBoutonOk();
        dialogue.AjouterBouton(QStringLiteral("Stopper le calcul en cours"));
        dialogue.PermettreAnnulation();
        dialogue.ActiverMinuterie();
        connect(&dialogue, &DialogueTache::minuterie, this,
                [&nombre](DialogueTache *d) { d->DefinirContenu(TexteNombreCombinaisons(nombre())); });
        if (dialogue.Executer(QStringLiteral("BitBtnWithColor1Click")) != DialogueTache::PremiereReponse)
            return;
        traitementsListes_->Arreter();
        for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
            if (bornes_->EnCours(k)) {
                bornes_->Bouton(k)->click();
                return;
            }
        return;
    }
    ParametresResume p;
    p.NbFiches = memoire.Nombre();
    p.K = memoire.K();
    p.Tri = session_.Listes().TriMemoire;
    p.CritereTri = GroupBoxTri->CritereTri();
    p.OrdreCroissantTri = GroupBoxTri->OrdreTri() == 0;
    services_.Messages().MessageInfo(InstructionResume, QStringLiteral("Message"), ResumeTraitement(p));
}

// --- Liste affichée.

void OngletCombinaisons::TrierEtAfficherComb(int taille, std::function<void()> ensuite)
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    Q_ASSERT(memoire.EstVide() || memoire.K() == taille);
    if (GroupBoxTri->Trier()) {
        const ParametresTri choisis = ParametresTriChoisis();
        critereTri_ = choisis.CritereTri;
        ordreCroissantTri_ = choisis.OrdreCroissantTri;
    }
    const std::optional<GenreTri> genre =
        ChoisirTri(GroupBoxTri->Trier(), GroupBoxTri->Profondeur(), GroupBoxTri->Gains(),
                   recherches_->NbRangsRemplis() == memoire.Nombre(), memoire.Disposition());
    const ParametresTri parametres{critereTri_, ordreCroissantTri_, GroupBoxTri->RangDebutTri()};
    // Le tri noté et la liste montrée ; arrêté, le tri laisse la liste et son état comme avant.
    const auto montrer = [this, genre, parametres, ensuite](bool trie) {
        if (trie)
            session_.NoterTriMemoire(genre, parametres);
        zone_->RemplirListeMemoire();
        if (ensuite)
            ensuite();
    };
    if (!genre) {
        montrer(true);
        return;
    }
    // Une liste déjà dans l'ordre ne bouge pas.
    traitementsListes_->Changer(
        ListeStockee::Memoire, TexteOperationMemoire,
        [genre = *genre, parametres, gains = session_.Config().Gains](ListeCombinaisons &liste,
                                                                      const SuiviTraitement &suivi) {
            return TrierListe(liste, genre, parametres, gains, suivi);
        },
        montrer);
}

void OngletCombinaisons::AfficherListeTrouvee(std::optional<ParametresTri> tri)
{
    if (tri) {
        critereTri_ = tri->CritereTri;
        ordreCroissantTri_ = tri->OrdreCroissantTri;
    }
    session_.NoterTriMemoire(tri ? std::optional(GenreTri::Simple) : std::nullopt,
                             tri.value_or(ParametresTri{}));
    zone_->RemplirListeMemoire();
}

ParametresTri OngletCombinaisons::ParametresTriChoisis() const
{
    const int critere = GroupBoxTri->CritereTri(), ordre = GroupBoxTri->OrdreTri();
    return {critere >= 0 && critere <= 4 ? critere : critereTri_,
            ordre == 0 || ordre == 1 ? ordre == 0 : ordreCroissantTri_, GroupBoxTri->RangDebutTri()};
}

std::optional<ParametresTri> OngletCombinaisons::TriSimpleDemande() const
{
    if (!GroupBoxTri->Trier())
        return std::nullopt;
    return ParametresTriChoisis();
}

void OngletCombinaisons::ViderListeMemoire()
{
    // La liste vide n'a plus de taille (NbNumerosMemoire 0) ; son intervalle reste celui du
    // calcul. Ses comptes, le temps de calcul et la division la suivent.
    session_.ViderListe(ListeStockee::Memoire);
    zone_->Vider();
}

// --- Bornes.

void OngletCombinaisons::InitialiserBornes()
{
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        AfficherBornes(k);
}

void OngletCombinaisons::AfficherBornes(int taille)
{
    const AffichageBornes affichage =
        AffichageBornesTaille(session_.Bornes, taille, session_.LongueurIntervalle());
    EtatEditionsBornes etat;
    etat.TexteInf = affichage.TexteInf;
    etat.TexteSup = affichage.TexteSup;
    etat.Minimum = affichage.Minimum;
    etat.Maximum = affichage.Maximum;
    etat.PositionInf = affichage.PositionInf;
    etat.PositionSup = affichage.PositionSup;
    bornes_->Afficher(taille, etat, affichage.BulleInf, affichage.BulleSup,
                      session_.Bornes.AJour(taille, session_.LongueurIntervalle()));
}

// --- Intervalle du calcul.

void OngletCombinaisons::AfficherIntervalle()
{
    LabelTirages->setText(TexteIntervalleLong(session_.Base(), session_.TirageInf(), session_.TirageSup()));
}

void OngletCombinaisons::RelireBornesBase()
{
    RemettreBornesIntervalle(session_.Bornes, session_.Base().NbTirages, false);
    session_.LireFichierBornes();
}

void OngletCombinaisons::BornesNouvelIntervalle()
{
    const int longueur = session_.LongueurIntervalle();
    const SourceBornesIntervalle source =
        SourceBornes(longueur, session_.Base().NbTirages, session_.ModeSeries());
    if (source == SourceBornesIntervalle::Fichier)
        RelireBornesBase();
    else
        RemettreBornesIntervalle(session_.Bornes, longueur, source == SourceBornesIntervalle::RemisesSeries);
    InitialiserBornes();
    if (RevaliderSelection(source))
        ValiderSelection();
}

void OngletCombinaisons::BitBtnWithColor4Click()
{
    if (!services_.TraitementPossible() || !choixIntervalle_)
        return;
    if (session_.LongueurIntervalle() == session_.Base().NbTirages) {
        for (int k = 2; k <= 10; ++k) {
            if (session_.Bornes.AJour(k, session_.LongueurIntervalle()))
                continue;
            services_.Messages().MessageInfo(
                QStringLiteral("Il faut calculer toutes les bornes de l'intervalle global..."),
                QStringLiteral("Message"),
                QStringLiteral(
                    "Vous devez cliquer sur tous les boutons de COMB2 à COMB10 afin de calculer les "
                    "bornes et pouvoir effectuer un changement d'intervalle."));
            return;
        }
    }
    choixIntervalle_->Preparer(session_.Base(), session_.TirageInf(), session_.TirageSup());
    if (choixIntervalle_->exec() != 1)
        return;
    session_.ChangerIntervalle(choixIntervalle_->Premier(), choixIntervalle_->Dernier());
    zone_->Vider();
    BornesNouvelIntervalle();
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
    ArreterTriEcartAvance();
    if (session_.Listes().ListeMemoire.EstVide())
        return;
    if (services_.Messages().QuestionOuiNon(
            QStringLiteral("Adapter la liste en mémoire au nouvel intervalle ?"),
            QStringLiteral("Confirmation"),
            QStringLiteral("Le temps de calcul peut être long selon les "
                           "paramètres en cours...")) != 100) {
        ViderListeMemoire();
        return;
    }
    recherches_->LancerAdaptation();
}

void OngletCombinaisons::ChangerIntervalleListe(int ancienInf, int ancienSup)
{
    if (ancienInf == session_.TirageInf() && ancienSup == session_.TirageSup())
        return;
    ArreterTriEcartAvance();
    BornesNouvelIntervalle();
}

// --- Sélection de numéros.

void OngletCombinaisons::ValiderSelection()
{
    GroupBoxNumeros->Valider();
}

// --- Recherches.

void OngletCombinaisons::CombSearchClick(int taille)
{
    if (mode_.Est(ModeCombinaisons::Etat::PlusOuMoinsSorties))
        recherches_->LancerExtremes(taille);
    else if (mode_.Est(ModeCombinaisons::Etat::SelonBornes))
        recherches_->LancerBornes(taille);
}

void OngletCombinaisons::ButtonTriProfondeurClick()
{
    recherches_->LancerRangs();
}

void OngletCombinaisons::AdapterListeImportee()
{
    recherches_->AdapterListeImportee();
}

int OngletCombinaisons::ChoixStockage() const
{
    return OptionsPanel->ChoixStockage();
}

void OngletCombinaisons::MontrerListeImportee()
{
    services_.MontrerPage(PageFenetre::CombinaisonsN);
    if (SelectionsPanel->Ouvert())
        SelectionsPanel->SelectionsPanelClick();
}

// --- Statistiques d'une combinaison.

void OngletCombinaisons::ListBoxClick()
{
    const QModelIndex courant = ListBox->currentIndex();
    if (!courant.isValid())
        return;
    pageStats_->FixerIndice(QString::number(courant.row() + 1));
    if (mode_.Est(ModeCombinaisons::Etat::Manipulation) && listesTampons_->GlisserVerrouille())
        return;
    const Resultat<std::vector<std::uint16_t>> numeros = NumerosAvantParenthese(courant.data().toString());
    if (!numeros || numeros->size() < 2)
        return;
    AfficherStatsCombinaison(numeros.valeur(), true);
    if (numeros->size() >= 5 && numeros->size() <= 9)
        emit combinaisonNCDemandee(numeros.valeur());
}

void OngletCombinaisons::AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire)
{
    if (NotebookStats->currentIndex() != PageStats) {
        NotebookStats->setCurrentIndex(PageStats);
        CheckBoxOptions->setChecked(false);
    }
    pageStats_->AfficherStatsCombinaison(numeros, enMemoire);
}

void OngletCombinaisons::AfficherStatsGrille(const TGrille &grille)
{
    if (grille.NbNumeros() < 1 || grille.NbNumeros() > MaxNumerosLigneSelection)
        return;
    const std::vector<std::uint16_t> numeros(grille.Numeros.begin(), grille.Numeros.end());
    AfficherStatsCombinaison(numeros, ChercherCombinaison(session_.Listes().ListeMemoire, numeros) >= 0);
}

void OngletCombinaisons::ButtonPositionClick()
{
    if (!services_.TraitementPossible())
        return;
    const QString titre = pageStats_->Titre();
    const auto numeros = NumerosDuTitre(titre);
    const qsizetype indice = numeros ? ChercherCombinaison(session_.Listes().ListeMemoire, *numeros) : -1;
    if (indice < 0) {
        services_.Messages().MessageInfo(QStringLiteral("Cette combinaison n'est pas en mémoire..."),
                                         QStringLiteral("Message"), QString());
        return;
    }
    if (zone_->MontreMemoire() && indice < ListBox->NbRangees())
        ListBox->SelectionnerRangee(int(indice));
    services_.Messages().MessageInfo(titre + QStringLiteral("   !! \n\n"), QStringLiteral("Message"),
                                     QStringLiteral("Position dans la liste en mémoire :\n\nIndice :    ") +
                                         QString::number(indice + 1));
}

void OngletCombinaisons::CopierversBulletins1Click(const std::vector<int> &rangees)
{
    if (!services_.TraitementPossible() || rangees.empty() ||
        !AjoutGrillesPermis(session_, services_.Messages(), false))
        return;
    const BilanCopieGrilles bilan = CopierVersGrilles(
        session_.Listes().ListeMemoire, rangees, session_.Config().Gains.ValeursGain[0], session_.Grilles);
    if (bilan.Message)
        services_.Messages().MessageInfo(QStringLiteral("Tous les bulletins sont remplis..."),
                                         QStringLiteral("Message"), *bilan.Message);
    emit grillesChoixAjoutees();
}
