/*
 * Builds and drives the « Combinaisons N » tab: a search group with the mode list, the series box,
 * the interval button and the bounds rows, the list zone beside a stacked column of statistics,
 * calculation options and buffer-list pages, and two side panels laid over its margins. The mode
 * object mode_ holds the tab's state; each mode change requested here goes through ChangerMode,
 * which runs a transition on mode_ and, if the tab is not busy and the transition accepts, lets
 * AppliquerMode set controls, page, bounds display and list content from it. The session is the
 * shared state: its signals keep the series box, the interval label and the bounds display in
 * step. Changes of base, series mode or interval rebuild the session's bounds, empty the memory
 * list and bring the tab back to the most-or-least-drawn mode. User commands stop when
 * services_.TraitementPossible() refuses, and widgets that mirror session state are reset before
 * that check.
 */
#include "ui/lists/OngletCombinaisons.h"

#include "core/lists/ListeSelections.h"
#include "core/lists/StatsCombinaison.h"
#include "core/search/ChangementIntervalle.h"
#include "core/search/CouleursListes.h"
#include "core/stats/RecalculTables.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/PageOptionsCalcul.h"
#include "ui/lists/PageStatsCombinaison.h"
#include "ui/lists/TraitementsListes.h"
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

// The order of construction matters: bornes_ must exist before ConstruireRecherche places its
// rows, traitementsListes_ and zone_ before ConstruirePages hands them to the pages,
// listesTampons_ before ConstruireVolets connects to it, and recherches_ before AppliquerMode,
// which asks it about a pending imported list.
OngletCombinaisons::OngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno4", parent)
{
    bornes_ = new PanneauBornes(this);
    QWidget *recherche = ConstruireRecherche();
    traitementsListes_ = new TraitementsListes(session_, services_, this);
    zone_ = new ZoneListeCombinaisons(session_, this);
    ConstruirePages();

    // The zone gets stretch 2 and the column holding the checkbox and the stacked pages gets
    // stretch 3, so the list takes about two fifths of the width.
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
    ConstruireVolets();
    recherches_ = new RecherchesCombinaisons(session_, services_, *traitementsListes_, *this,
                                             {bornes_, pageOptions_, zone_, ComboBox1, OptionsPanel}, this);

    connect(ComboBox1, &QComboBox::activated, this, &OngletCombinaisons::ComboBox1Change);
    connect(CheckBoxSeries, &QCheckBox::clicked, this, &OngletCombinaisons::CheckBoxSeriesClick);
    connect(BitBtnWithColor4, &QPushButton::clicked, this, &OngletCombinaisons::BitBtnWithColor4Click);
    connect(CheckBoxOptions, &QCheckBox::clicked, this, &OngletCombinaisons::CheckBoxOptionsClick);
    connect(zone_->ListBox, &QListView::clicked, this, &OngletCombinaisons::ListBoxClick);
    // La case suit le mode de la session, LabelTirages l'intervalle du calcul.
    connect(&session_, &Session::modeSeriesChange, this, &OngletCombinaisons::MontrerModeSeries);
    connect(&session_, &Session::intervalleChange, this, &OngletCombinaisons::AfficherIntervalle);
    // Les bornes montrées suivent celles de la session et la longueur de l'intervalle.
    connect(&session_, &Session::bornesChangees, this, &OngletCombinaisons::InitialiserBornes);
    connect(&session_, &Session::intervalleChange, this, &OngletCombinaisons::InitialiserBornes);
    // No transition has run yet: this sets controls, page and list content from the state mode_
    // starts in.
    AppliquerMode();
}

void OngletCombinaisons::FixerDialogues(TChoixIntervalle *intervalle, TTriEcartAvanceBox *triEcart)
{
    // A null intervalle leaves the interval button without effect, since BitBtnWithColor4Click
    // checks it.
    choixIntervalle_ = intervalle;
    pageOptions_->FixerDialogue(triEcart);
}

// --- Construction.

QWidget *OngletCombinaisons::ConstruireRecherche()
{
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
    // Bounds rows of 2 to 5 numbers fill column 0 on grid rows 0 to 3, those of 6 to 9 fill column
    // 2 on the same rows; the row of 10 is placed below, next to the interval button.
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
    // The interval label spans grid rows 2 and 3 of the middle column, beside the last two bounds
    // rows of each side.
    grille->addWidget(LabelTirages, 2, 1, 2, 1);
    grille->setColumnStretch(1, 1);
    return recherche;
}

void OngletCombinaisons::ConstruirePages()
{
    CheckBoxOptions = CreerControle<QCheckBox>(this, "CheckBoxOptions", QStringLiteral("Options de Calcul"));
    GarderPlaceCache({CheckBoxOptions}); // cachée dans le mode des plus ou moins sorties
    NotebookStats = new QStackedWidget(this);
    NotebookStats->setObjectName("NotebookStats");
    pageStats_ = new PageStatsCombinaison(
        session_, services_, *zone_, [this] { return Surlignage(); }, NotebookStats);
    pageOptions_ =
        new PageOptionsCalcul(session_, services_, *traitementsListes_, *zone_, *bornes_, NotebookStats);
    listesTampons_ =
        new ListesTampons(session_, services_, *traitementsListes_, *zone_, mode_, NotebookStats);
    // MontrerPage selects pages with setCurrentIndex(int(page)), so the stack indices must match
    // the Page values.
    NotebookStats->insertWidget(int(Page::Stats), pageStats_);
    NotebookStats->insertWidget(int(Page::Options), pageOptions_);
    NotebookStats->insertWidget(int(Page::Manipulation), listesTampons_);

    connect(pageStats_, &PageStatsCombinaison::grillesChoixAjoutees, this,
            &OngletCombinaisons::grillesChoixAjoutees);
    connect(pageStats_, &PageStatsCombinaison::consultationDemandee, this,
            &OngletCombinaisons::consultationDemandee);
    connect(listesTampons_, &ListesTampons::grillesChoixAjoutees, this,
            &OngletCombinaisons::grillesChoixAjoutees);
    // A transfer into the memory list that changed the calculation interval comes back through
    // ChangerIntervalleListe to rebuild the bounds.
    connect(listesTampons_, &ListesTampons::intervalleCalculPris, this,
            &OngletCombinaisons::ChangerIntervalleListe);
}

void OngletCombinaisons::ConstruireVolets()
{
    OptionsPanel = new VoletOptions(services_, this);
    SelectionsPanel = new VoletSelections(session_, services_, this);
    // The selections panel opens the memory-list menu through listesTampons_, which
    // ConstruirePages must already have built.
    connect(SelectionsPanel, &VoletSelections::menuListeMemoireDemande, listesTampons_,
            &ListesTampons::OuvrirMenuMemoire);
    connect(SelectionsPanel, &VoletSelections::statsDemandees, this,
            &OngletCombinaisons::SelectionsPanelStatsDemandees);
    connect(SelectionsPanel, &VoletSelections::selectionDemandee, this,
            &OngletCombinaisons::SelectionsPanelSelectionDemandee);
    connect(SelectionsPanel, &VoletSelections::modeDemande, this, &OngletCombinaisons::Button87Click);
}

EtatSurlignage OngletCombinaisons::Surlignage() const
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // K is the memory list's size in numbers; the gain rank table is read only for K from 0 to 10,
    // and any other K gives 0 as first gain rank.
    const int K = memoire.K();
    return EtatSurlignage{mode_.Valeur(),
                          session_.Listes().TriMemoire,
                          pageOptions_->CritereTriMemoire(),
                          pageStats_->CombinaisonEnMemoire(),
                          K,
                          K >= 0 && K <= 10 ? session_.Config().Gains.PremierRangGain[std::size_t(K)] : 0};
}

void OngletCombinaisons::resizeEvent(QResizeEvent *evenement)
{
    Onglet::resizeEvent(evenement);
    // Placer positions each side panel over the tab's margins, so every resize places them again.
    OptionsPanel->Placer();
    SelectionsPanel->Placer();
}

// --- Initialisation et base.

void OngletCombinaisons::MettreAEchelle(double facteurZoom)
{
    pageStats_->MettreAEchelle();
    zone_->MettreAEchelle(facteurZoom);
    OptionsPanel->MettreAEchelle(facteurZoom);
    SelectionsPanel->MettreAEchelle(facteurZoom);
    // Placing comes after scaling, once both panels have their new sizes.
    OptionsPanel->Placer();
    SelectionsPanel->Placer();
}

void OngletCombinaisons::Initialiser()
{
    // With fewer than two draws in the base nothing is shown or computed, and the tab keeps its
    // starting mode.
    if (session_.Base().NbTirages < 2)
        return;
    AfficherIntervalle();
    InitialiserBornes();
    // Bornes de 2 à 5 numéros calculées au démarrage : le mode selon les bornes.
    bool calculees = true;
    // The bounds mode is chosen only if every size from 2 to 5 is up to date for the current
    // interval length; one stale size keeps the starting mode.
    for (int k = 2; k <= 5; ++k)
        calculees = calculees && session_.Bornes().AJour(k, session_.LongueurIntervalle());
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
    // ChangerModeSeries(false) still reads copiesModes_ to restore the normal-mode bounds and
    // checkboxes, so it runs before OublierBornesGardees forgets the kept bounds.
    OublierBornesGardees(copiesModes_);
    ViderListeMemoire();
    ValiderSelection();
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
}

void OngletCombinaisons::showEvent(QShowEvent *evenement)
{
    Onglet::showEvent(evenement);
    // The options panel is placed again each time the tab is shown.
    OptionsPanel->Placer();
    // Pendant l'adaptation d'un système importé, ni mode ni message : sa fin montre l'onglet.
    if (recherches_->ListeImporteeEnAttente() && !Occupe())
        ChangerMode(&ModeCombinaisons::PasserAuxBornes);
}

// --- Modes et pages.

void OngletCombinaisons::ComboBox1Change()
{
    // La liste de choix montre le mode en cours, qu'elle ne suit qu'une fois changé
    // (AppliquerMode) : le choix lu, elle y revient avant la garde et tout message.
    const auto mode = ModeCombinaisons::DeIndice(ComboBox1->currentIndex());
    ComboBox1->setCurrentIndex(mode_.Indice());
    // DeIndice yields nothing for an unknown index; choosing the mode already in force does
    // nothing.
    if (!services_.TraitementPossible() || !mode || mode_.Est(*mode))
        return;
    // The chosen mode is captured by value, since the lambda runs later inside ChangerMode against
    // mode_.
    ChangerMode([mode](ModeCombinaisons &m) { return m.Choisir(*mode); });
}

template <class Transition> void OngletCombinaisons::ChangerMode(Transition transition)
{
    // Transition is either a member of ModeCombinaisons or a callable taking it, both run by
    // std::invoke, and returns false to refuse; a refusal or a busy tab puts the mode list back on
    // the current mode, so it never shows a mode that was not applied.
    if (Occupe() || !std::invoke(transition, mode_)) {
        ComboBox1->setCurrentIndex(mode_.Indice());
        return;
    }
    AppliquerMode();
}

void OngletCombinaisons::AppliquerMode()
{
    using Etat = ModeCombinaisons::Etat;
    // In the most-or-least-drawn mode the options checkbox is hidden while the stack still
    // switches to the options page.
    const bool extremes = mode_.Est(Etat::PlusOuMoinsSorties), selonBornes = mode_.Est(Etat::SelonBornes),
               manipulation = mode_.Est(Etat::Manipulation);
    ComboBox1->setCurrentIndex(mode_.Indice());
    zone_->RxLabelIndice->clear();
    CheckBoxOptions->setVisible(!extremes);
    CheckBoxOptions->setText(manipulation ? QStringLiteral("&Voir Listes Tampons")
                                          : QStringLiteral("Options de Calcul"));
    OptionsPanel->setVisible(selonBornes);
    if (!manipulation)
        pageOptions_->MontrerGroupes(selonBornes);
    else
        zone_->LabelTemps->clear();
    // MontrerPage also checks CheckBoxOptions, since the page shown here is never the statistics
    // page.
    MontrerPage(manipulation ? Page::Manipulation : Page::Options);
    zone_->FixerManipulation(manipulation);
    if (selonBornes)
        bornes_->AppliquerModeBornes();
    else
        bornes_->AppliquerAutreMode(extremes);
    // La liste est vidée, avec son temps de calcul, sauf quand elle montre aussitôt la liste en
    // mémoire, dont le temps reste.
    if (extremes) {
        // The most-or-least mode starts from an empty list, and the displayed bounds are rebuilt
        // from the session for every size not being computed.
        zone_->Vider();
        InitialiserBornes();
        return;
    }
    if (selonBornes) {
        const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
        // Sort options return to their defaults when the memory list has no sort or its size K is
        // 0.
        if (session_.Listes().TriMemoire.TypeTriMemoire == AucunTri || memoire.K() == 0)
            pageOptions_->ReinitialiserOptionsTri();
        // While an imported list waits for adaptation the zone stays empty instead of showing the
        // memory list.
        if (recherches_->ListeImporteeEnAttente()) {
            zone_->Vider();
            return;
        }
    }
    // Bounds mode without a pending import, and manipulation mode, both show the memory list.
    zone_->RemplirListeMemoire();
}

void OngletCombinaisons::MontrerPage(Page page)
{
    page_ = page;
    NotebookStats->setCurrentIndex(int(page));
    // Checked means the options or manipulation page, unchecked the statistics page:
    // CheckBoxOptionsClick reads the box back with that meaning.
    CheckBoxOptions->setChecked(page != Page::Stats);
}

// Checking the box in the most-or-least mode changes nothing, but the box is hidden in that mode.
void OngletCombinaisons::CheckBoxOptionsClick()
{
    // La case montre la page : cochée, celle du mode ; décochée, les statistiques.
    if (!CheckBoxOptions->isChecked())
        MontrerPage(Page::Stats);
    else if (mode_.Est(ModeCombinaisons::Etat::SelonBornes))
        MontrerPage(Page::Options);
    else if (mode_.Est(ModeCombinaisons::Etat::Manipulation))
        MontrerPage(Page::Manipulation);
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
    // From Stats the page becomes Options; from Options or Manipulation it becomes Stats.
    MontrerPage(page_ == Page::Stats ? Page::Options : Page::Stats);
}

void OngletCombinaisons::SelectionsPanelSelectionDemandee(const std::vector<std::uint16_t> &numeros)
{
    if (!services_.TraitementPossible())
        return;
    // From the statistics page the toggle asks for the bounds mode and shows the options page;
    // from any other page the numbers go to the options page without a change of mode or page.
    if (page_ == Page::Stats)
        BasculerPageOptions();
    pageOptions_->ChoisirSelection(numeros);
}

void OngletCombinaisons::SelectionsPanelStatsDemandees(const std::vector<std::uint16_t> &numeros)
{
    AfficherStatsCombinaison(numeros, false);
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

void OngletCombinaisons::MontrerModeSeries(bool series)
{
    CheckBoxSeries->setChecked(series);
    CheckBoxSeries->setToolTip(series ? QStringLiteral("Retour au calcul de toutes les combinaisons")
                                      : QStringLiteral("Passer au calcul des séries"));
}

void OngletCombinaisons::ChangerModeSeries(bool series)
{
    GroupeSelectionNumeros &numeros = *pageOptions_->GroupBoxNumeros;
    // The interval and a copy of the session's bounds are read first; the copy is edited and
    // written back with ChangerBornes.
    const int inf = session_.TirageInf(), sup = session_.TirageSup();
    BornesRecherche bornes = session_.Bornes();
    // Entering series mode keeps the bounds and the current number checkboxes in copiesModes_;
    // leaving restores them, and when QuitterModeSeries returns true the bounds are replaced by
    // BornesDuFichier.
    if (series)
        EntrerModeSeries(copiesModes_, bornes, inf, sup, numeros.Cases());
    else if (QuitterModeSeries(copiesModes_, bornes, inf, sup, session_.Base().NbTirages))
        bornes = session_.BornesDuFichier(bornes);
    session_.ChangerBornes(bornes);
    session_.ChangerModeSeries(series);
    ViderListeMemoire();
    // In series mode every number checkbox is cleared and the selection validated before the mode
    // switch.
    if (series) {
        numeros.ButtonDecocherClick();
        ValiderSelection();
    }
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
    // Back in normal mode the checkboxes kept on entry are restored and validated only after the
    // mode switch.
    if (!series) {
        numeros.FixerCases(copiesModes_.EtatsCasesNormal);
        ValiderSelection();
    }
}

void OngletCombinaisons::ViderListeMemoire()
{
    // La liste vide n'a plus de taille (NbNumerosMemoire 0) ; son intervalle reste celui du
    // calcul. Ses comptes, le temps de calcul et la division la suivent ; son bloc est libéré hors
    // du fil principal.
    traitementsListes_->Vider(ListeStockee::Memoire);
    zone_->Vider();
}

void OngletCombinaisons::ValiderSelection()
{
    pageOptions_->GroupBoxNumeros->Valider();
}

// --- Bornes.

void OngletCombinaisons::InitialiserBornes()
{
    // Sizes whose bounds are being computed keep their rows untouched, so a running computation's
    // display is not overwritten.
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        if (!bornes_->EnCours(k))
            AfficherBornes(k);
}

void OngletCombinaisons::AfficherBornes(int taille)
{
    const BornesRecherche &bornes = session_.Bornes();
    const AffichageBornes affichage = AffichageBornesTaille(bornes, taille, session_.LongueurIntervalle());
    EtatEditionsBornes etat;
    etat.TexteInf = affichage.TexteInf;
    etat.TexteSup = affichage.TexteSup;
    etat.Minimum = affichage.Minimum;
    etat.Maximum = affichage.Maximum;
    etat.PositionInf = affichage.PositionInf;
    etat.PositionSup = affichage.PositionSup;
    // The last argument tells whether this size is up to date for the current interval length.
    bornes_->Afficher(taille, etat, affichage.BulleInf, affichage.BulleSup,
                      bornes.AJour(taille, session_.LongueurIntervalle()));
}

// --- Intervalle du calcul.

void OngletCombinaisons::AfficherIntervalle()
{
    LabelTirages->setText(TexteIntervalleLong(session_.Base(), session_.TirageInf(), session_.TirageSup()));
}

void OngletCombinaisons::BornesNouvelIntervalle()
{
    const int longueur = session_.LongueurIntervalle();
    // The source depends on interval length, number of draws and series mode: RemisesSeries resets
    // the bounds for series, Fichier takes them from the file after the reset, and
    // RevaliderSelection decides from the same source whether the number selection is validated
    // again.
    const SourceBornesIntervalle source =
        SourceBornes(longueur, session_.Base().NbTirages, session_.ModeSeries());
    BornesRecherche bornes = session_.Bornes();
    RemettreBornesIntervalle(bornes, longueur, source == SourceBornesIntervalle::RemisesSeries);
    if (source == SourceBornesIntervalle::Fichier)
        bornes = session_.BornesDuFichier(bornes);
    session_.ChangerBornes(bornes);
    if (RevaliderSelection(source))
        ValiderSelection();
}

void OngletCombinaisons::BitBtnWithColor4Click()
{
    if (!services_.TraitementPossible() || !choixIntervalle_)
        return;
    // When the interval covers the whole base, every size from 2 to 10 needs up-to-date bounds
    // before the interval can change; the first stale size shows the message and stops.
    if (session_.LongueurIntervalle() == session_.Base().NbTirages) {
        for (int k = 2; k <= 10; ++k) {
            if (session_.Bornes().AJour(k, session_.LongueurIntervalle()))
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
    // Any result other than 1 leaves interval, bounds, mode and list unchanged.
    if (choixIntervalle_->exec() != 1)
        return;
    // With the new interval the zone is emptied, the bounds are rebuilt for its length, the
    // most-or-least mode is applied and any advanced gap sort is stopped before the memory list is
    // considered.
    session_.ChangerIntervalle(choixIntervalle_->Premier(), choixIntervalle_->Dernier());
    zone_->Vider();
    BornesNouvelIntervalle();
    ChangerMode(&ModeCombinaisons::PasserAuxPlusOuMoinsSorties);
    pageOptions_->ArreterTriEcartAvance();
    if (session_.Listes().ListeMemoire.EstVide())
        return;
    // Only the answer 100 launches the adaptation of the memory list to the new interval; any
    // other answer empties it.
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
    // An unchanged interval needs neither new bounds nor stopping the advanced gap sort.
    if (ancienInf == session_.TirageInf() && ancienSup == session_.TirageSup())
        return;
    pageOptions_->ArreterTriEcartAvance();
    BornesNouvelIntervalle();
}

// --- Demandes de la fenêtre.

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

void OngletCombinaisons::ListBoxClick(const QModelIndex &rangee)
{
    // Clicks outside the rows the zone holds are ignored.
    if (!rangee.isValid() || rangee.row() >= zone_->NbRangees())
        return;
    // The index label is 1-based: row 0 shows 1.
    zone_->RxLabelIndice->setText(QString::number(rangee.row() + 1));
    // With drag locked in manipulation mode a click only selects rows, so no statistics are shown.
    if (mode_.Est(ModeCombinaisons::Etat::Manipulation) && listesTampons_->GlisserVerrouille())
        return;
    const Resultat<std::vector<std::uint16_t>> numeros = NumerosAvantParenthese(zone_->Ligne(rangee.row()));
    // A parse failure or a single number stops here. Example: a line whose numbers before the
    // parenthesis are 3 17 42 gives three numbers, enough for statistics but not for
    // combinaisonNCDemandee, which needs 5 to 9.
    if (!numeros || numeros->size() < 2)
        return;
    AfficherStatsCombinaison(numeros.valeur(), true);
    if (numeros->size() >= 5 && numeros->size() <= 9)
        emit combinaisonNCDemandee(numeros.valeur());
}

void OngletCombinaisons::AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire)
{
    MontrerPage(Page::Stats);
    pageStats_->AfficherStatsCombinaison(numeros, enMemoire);
}

void OngletCombinaisons::AfficherStatsGrille(const TGrille &grille)
{
    // Grids with no number or with more than MaxNumerosLigneSelection numbers are ignored.
    if (grille.NbNumeros() < 1 || grille.NbNumeros() > MaxNumerosLigneSelection)
        return;
    const std::vector<std::uint16_t> numeros(grille.Numeros.begin(), grille.Numeros.end());
    AfficherStatsCombinaison(numeros, false);
    // The statistics are shown as not coming from the memory list, then the statistics page is
    // asked to look for the combination with ChercherEnMemoire.
    pageStats_->ChercherEnMemoire();
}
