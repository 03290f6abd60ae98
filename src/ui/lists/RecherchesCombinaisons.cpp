/*
 * Runs the searches of the combinations tab: the "most or least drawn" search per size, the search
 * by bounds that fills the in-memory list, the filling of the ranks and the adaptation of that
 * list to a new interval. Each start goes through lanceur_ with a RecepteurRecherche whose
 * callbacks feed the zone, the progress bar and the session. Each task is tracked by a reference
 * in lanceur_.References, and the same click that starts a size stops it while c_.Bornes marks it
 * in progress. Every task end calls FinRechercheComb. Once no task is left, FinTraitements closes,
 * in this order, each size in progress, then the ranks, then the adaptation. fichesEnAttente_,
 * fichesPrises_ and fichesPassees_ carry list counts between callbacks and the end steps.
 */
#include "ui/lists/RecherchesCombinaisons.h"

#include "core/app/FichiersResultats.h"
#include "core/lists/OptionsTri.h"
#include "core/lists/ResumeTraitement.h"
#include "core/search/FinRecherche.h"
#include "core/search/LancementRecherche.h"
#include "core/search/RemplissageRangs.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/SelectionExtremes.h"
#include "core/session/Session.h"
#include "platform/DialogueTache.h"
#include "platform/Jauge.h"
#include "platform/Messagerie.h"
#include "platform/alerte/FenetreAlerte.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/GroupeTri.h"
#include "ui/lists/PageOptionsCalcul.h"
#include "ui/lists/TraitementsListes.h"
#include "ui/lists/VoletOptions.h"
#include "ui/lists/ZoneListeCombinaisons.h"
#include "ui/search/PanneauBornes.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

// lanceur_ calls FinRechercheComb at the end of each task it runs. The alert window is shown by
// FinAdaptation.
RecherchesCombinaisons::RecherchesCombinaisons(Session &session, ServicesFenetre &services,
                                               TraitementsListes &traitements, HoteRecherches &hote,
                                               const ControlesRecherches &controles, QWidget *onglet)
    : QObject(onglet), session_(session), services_(services), traitements_(traitements), hote_(hote),
      c_(controles), lanceur_(session, services, [this] { FinRechercheComb(); })
{
    setObjectName("Recherches");
    AdvAlertWindow1 = new FenetreAlerte(onglet);
    AdvAlertWindow1->setObjectName("AdvAlertWindow1");
    AdvAlertWindow1->FixerMessage(QStringLiteral("Adaptation de la liste en mémoire"),
                                  QStringLiteral("pour le nouvel intervalle terminée !"));
    AdvAlertWindow1->FixerDuree(2000);
    connect(c_.Bornes, &PanneauBornes::rechercheDemandee, this, &RecherchesCombinaisons::CombSearchClick);
    connect(c_.PageOptions->GroupBoxTri, &GroupeTri::rangsDemandes, this,
            &RecherchesCombinaisons::ButtonTriProfondeurClick);
    connect(c_.Zone->BitBtnWithColor1, &QPushButton::clicked, this,
            &RecherchesCombinaisons::BitBtnWithColor1Click);
}

// Clicks in any other mode are ignored. For a size in progress, the launch functions turn the
// click into a stop.
void RecherchesCombinaisons::CombSearchClick(int taille)
{
    const ModeCombinaisons::Etat mode = hote_.ModeCourant();
    if (mode == ModeCombinaisons::Etat::PlusOuMoinsSorties)
        LancerExtremes(taille);
    else if (mode == ModeCombinaisons::Etat::SelonBornes)
        LancerBornes(taille);
}

// With nothing running, shows a one-off summary of the in-memory list. With a search or treatment
// running, shows a dialog whose count refreshes on each timer tick and that can stop the work.
void RecherchesCombinaisons::BitBtnWithColor1Click()
{
    if (lanceur_.NbEnCours() == 0 && !traitements_.EnCours()) {
        const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
        ParametresResume p;
        p.NbFiches = memoire.Nombre();
        p.K = memoire.K();
        p.Tri = session_.Listes().TriMemoire;
        p.CritereTri = c_.PageOptions->CritereTriMemoire();
        p.OrdreCroissantTri = c_.PageOptions->OrdreCroissantTriMemoire();
        services_.Messages().MessageInfo(InstructionResume, QStringLiteral("Message"), ResumeTraitement(p));
        return;
    }
    // Un traitement tourne : le compte de la liste en mémoire (celle que tient un traitement,
    // qui n'en laisse voir qu'une partie), suivi en direct, et l'arrêt.
    DialogueTache dialogue(c_.Zone);
    dialogue.Reset();
    dialogue.DefinirIcone(IconeTache::Information);
    dialogue.DefinirTitre(QStringLiteral("Message"));
    dialogue.DefinirInstruction(InstructionResume);
    // A treatment that holds the in-memory list reports its own count; otherwise NombreEnMemoire
    // adds up what is held, stored and pending.
    const auto nombre = [this] {
        return traitements_.ListeEnCours() == ListeStockee::Memoire ? traitements_.NombreEnCours()
                                                                    : NombreEnMemoire();
    };
    dialogue.DefinirContenu(TexteNombreCombinaisons(nombre()));
    dialogue.AjouterBoutonOk();
    dialogue.AjouterBouton(QStringLiteral("Stopper le calcul en cours"));
    dialogue.PermettreAnnulation();
    dialogue.ActiverMinuterie();
    connect(&dialogue, &DialogueTache::minuterie, this,
            [&nombre](DialogueTache *d) { d->DefinirContenu(TexteNombreCombinaisons(nombre())); });
    // Any answer other than PremiereReponse leaves everything running.
    if (dialogue.Executer(QStringLiteral("BitBtnWithColor1Click")) != DialogueTache::PremiereReponse)
        return;
    traitements_.Arreter();
    // Only the smallest size found in progress is stopped, through CombSearchClick, which sees it
    // in progress and asks for its stop.
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        if (c_.Bornes->EnCours(k)) {
            CombSearchClick(k); // « STOP » de la recherche en cours
            return;
        }
}

// Writes the bounds and the sizes still in progress to the combcalc file. The bounds go back to
// the session even when writing fails, since EcrireCombcalcIni may have changed them.
void RecherchesCombinaisons::EcrireFichierBornes()
{
    std::vector<int> enCours;
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        if (c_.Bornes->EnCours(k))
            enCours.push_back(k);
    BornesRecherche bornes = session_.Bornes();
    const QString erreur = EcrireCombcalcIni(CheminProgramme(FichierCombcalc), bornes, enCours);
    session_.ChangerBornes(bornes);
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(erreur, QStringLiteral("Erreur"), QString());
}

QString RecherchesCombinaisons::CheminProgramme(const QString &nom) const
{
    return QDir(session_.Config().RepertoireProgramme).filePath(nom);
}

// Sizes 3 and above use RechercheComb[taille − 3], for example size 5 → slot 2. Smaller sizes
// choose between series and combinations, and a maxima-only slot when the interval length is at
// most SeuilMaximaSeuls.
std::uint64_t &RecherchesCombinaisons::ReferenceExtremes(int taille)
{
    RecherchesEnCours &r = lanceur_.References;
    if (taille > 2)
        return r.RechercheComb[std::size_t(taille - 3)];
    const bool maximaSeuls = session_.LongueurIntervalle() <= SeuilMaximaSeuls;
    if (session_.ModeSeries())
        return maximaSeuls ? r.RechercheSucc2Max : r.RechercheSucc2;
    return maximaSeuls ? r.RechercheComb2Max : r.RechercheComb2;
}

// Sizes 3 and above share the slot that LancerExtremes uses. Below that, the slot depends on the
// count of checked numbers (0 or 49, 1, or any other), and with one checked number on whether
// greyed numbers exist.
std::uint64_t &RecherchesCombinaisons::ReferenceBornes(int taille, qsizetype coches, bool grises)
{
    RecherchesEnCours &r = lanceur_.References;
    if (taille > 2)
        return r.RechercheComb[std::size_t(taille - 3)];
    if (coches == 0 || coches == 49)
        return session_.ModeSeries() ? r.RechercheSucc2Bornes : r.RechercheComb2Bornes;
    if (coches == 1)
        return grises ? r.RechercheSelect1Complement : r.RechercheSelect1;
    return r.RechercheCombinaison2Bornes;
}

// A click on a size in progress stops it. Otherwise the search either reuses the stored results
// file or starts, after saving the size's draw count so that its end can tell a stop from a
// finish.
void RecherchesCombinaisons::LancerExtremes(int taille)
{
    BornesRecherche bornes = session_.Bornes();
    if (c_.Bornes->EnCours(taille)) {
        // Arrêtée, la recherche ne compte pas : le nombre de tirages d'avant revient.
        bornes.Tirages(taille) = bornes.NbTiragesSauve;
        session_.ChangerBornes(bornes);
        lanceur_.DemanderArret(ReferenceExtremes(taille));
        return;
    }
    if (!services_.TraitementPossible())
        return;
    // A size that has no draw gets its bounds computed directly instead of searched.
    if (const std::optional<QString> message = MessageTailleSansTirage(taille)) {
        TailleSansTirage(taille, *message);
        return;
    }
    const int longueur = session_.LongueurIntervalle(), tirages = bornes.Tirages(taille);
    const bool series = session_.ModeSeries();
    const GenreResultats genre = GenreDesResultats(series, longueur, session_.Base().NbTirages);
    const Resultat<QStringList> stockees =
        LireResultats(CheminProgramme(NomFichierResultats(taille, genre)), taille);
    // CheminLancementExtremes decides, from the interval length, the size's draw count and whether
    // the file could be read, whether the stored lines are shown without searching.
    if (CheminLancementExtremes(longueur, tirages, stockees.ok()) == CheminExtremes::Reutiliser) {
        c_.Zone->AfficherLignes(stockees.valeur());
        c_.Zone->AfficherCompteListe();
        return;
    }
    // La fin reconnaît un arrêt à ce que le nombre de tirages est revenu à celui gardé : des
    // bornes déjà comptées sur cet intervalle (fichier absent ou refusé) ne sont pas gardées.
    // Pendant sa recherche, la taille garde ce qu'elle montrait (OngletCombinaisons).
    c_.Bornes->FixerEnCours(taille, true);
    // For example, with an interval of 500 draws, a size already counted on 500 saves
    // TiragesBornesAucun, while one counted on 300 saves 300. The size's count then becomes 500.
    bornes.NbTiragesSauve = tirages == longueur ? TiragesBornesAucun : tirages;
    bornes.Tirages(taille) = longueur;
    session_.ChangerBornes(bornes);
    listeExtremes_.Vider();
    c_.Zone->AfficherLignes({});
    const int pas = PasRechercheExtremes(taille);
    c_.Zone->CGauge->setRange(0, pas);
    services_.AfficherProgression(0, pas);
    lanceur_.DemarrerChrono();
    RecepteurRecherche recepteur;
    recepteur.Lignes = [this](const QStringList &lignes) { c_.Zone->AjouterLignes(lignes); };
    // Found records are collected in listeExtremes_ and turned into lines only by FinExtremes.
    recepteur.Resultats = [this](const LotFiches &lot) {
        for (std::size_t i = 0; i < lot.size(); ++i)
            listeExtremes_.Ajouter(lot[i]);
    };
    recepteur.Progression = [this, pas](int position) {
        c_.Zone->CGauge->setValue(position);
        services_.AfficherProgression(position, pas);
    };
    // Each bound found updates the session at once. A missing lower bound keeps the previous one.
    recepteur.Bornes = [this](int k, std::optional<int> inf, int sup) {
        BornesRecherche trouvees = session_.Bornes();
        BorneInfSup &borne = trouvees.Borne(k);
        borne.Inf = inf.value_or(borne.Inf);
        borne.Sup = sup;
        session_.ChangerBornes(trouvees);
    };
    lanceur_.Lancer(CreerRechercheExtremes(lanceur_.Instantane(), taille, series, bornes.Borne(taille).Sup),
                    std::move(recepteur), ReferenceExtremes(taille));
}

// Bounds are computed without a search and the zone is cleared. The combcalc file is rewritten
// only when the interval covers the whole base outside series mode.
void RecherchesCombinaisons::TailleSansTirage(int taille, const QString &message)
{
    services_.Messages().MessageInfo(message, QStringLiteral("Message"), QString());
    BornesRecherche bornes = session_.Bornes();
    CalculerBornesSansTirage(bornes, taille, session_.LongueurIntervalle());
    session_.ChangerBornes(bornes);
    c_.Zone->Vider();
    if (session_.LongueurIntervalle() == session_.Base().NbTirages && !session_.ModeSeries())
        EcrireFichierBornes();
}

// Both selections store their count in element 0, followed by the numbers: {3, 7, 12, 30, …} gives
// the checked numbers 7, 12 and 30. The reference is chosen first, because a stop needs it as
// well.
void RecherchesCombinaisons::LancerBornes(int taille)
{
    const SelectionNumeros &selection = session_.Selection();
    const std::vector<std::uint16_t> coches(selection.Selection.begin() + 1,
                                            selection.Selection.begin() + 1 + selection.Selection[0]);
    const std::vector<std::uint16_t> grises(selection.SelectionSecondaire.begin() + 1,
                                            selection.SelectionSecondaire.begin() + 1 +
                                                selection.SelectionSecondaire[0]);
    std::uint64_t &reference = ReferenceBornes(taille, qsizetype(coches.size()), !grises.empty());
    if (c_.Bornes->EnCours(taille)) {
        lanceur_.DemanderArret(reference);
        return;
    }
    if (!services_.TraitementPossible())
        return;
    // Only choices 0 and 1 change modeStockage_; any other value keeps the previous storage mode.
    const int choix = c_.Volet->ChoixStockage();
    if (choix == 0 || choix == 1)
        modeStockage_ = choix == 0 ? PremierRangStocke : TousRangsStockes;
    const std::optional<PanneauBornes::Bornes> bornes = c_.Bornes->LireBornes(taille);
    if (!bornes) {
        services_.Messages().MessageInfo(
            QStringLiteral("Les bornes des combinaisons à %1 numéros ne sont pas calculées...").arg(taille),
            QStringLiteral("Message"),
            QStringLiteral(
                "Calculez-les au mode \"Combinaisons les plus ou moins sorties\", puis écrivez des "
                "nombres dans les deux bornes."));
        return;
    }
    // The layout of a record depends on the size, the storage mode and the gain settings. When it
    // cannot be computed, the search does not start.
    const Resultat<DispositionFiche> disposition =
        CalculerDisposition(taille, modeStockage_, session_.Config().Gains);
    if (!disposition) {
        services_.Messages().MessageInfo(disposition.erreur(), QStringLiteral("Message"), QString());
        return;
    }
    const ParametresBornes parametres{bornes->Inf,          bornes->Sup, session_.ModeSeries(),
                                      disposition.valeur(), coches,      grises};
    const auto tirages = lanceur_.Instantane();
    if (const std::optional<QString> refus = RefusRechercheBornes(*tirages, parametres)) {
        services_.Messages().MessageInfo(*refus, QStringLiteral("Message"), QString());
        return;
    }
    // The in-memory list is emptied and given the new layout before the search fills it.
    hote_.ViderListeMemoire();
    session_.ModifierListe(ListeStockee::Memoire, [&](ListeCombinaisons &memoire) {
        memoire.FixerDisposition(disposition.valeur());
    });
    // La liste trouvée, déjà triée, devient la liste en mémoire sans être copiée.
    RecepteurRecherche recepteur;
    // Until the list arrives, fichesEnAttente_ makes NombreEnMemoire include the records already
    // found.
    recepteur.FichesTrouvees = [this](qsizetype nombre) { fichesEnAttente_ = nombre; };
    recepteur.Liste = [this](ListeCombinaisons &liste) {
        fichesEnAttente_ = 0;
        session_.RemplacerListe(ListeStockee::Memoire, std::move(liste));
    };
    triRecherche_ = c_.PageOptions->TriSimpleDemande();
    const auto tache = CreerRechercheBornes(tirages, parametres, triRecherche_);
    // When exactly as many numbers are checked as the size, the task runs at once on the main
    // thread. It has no progress bar and never marks the size in progress.
    if (qsizetype(coches.size()) == taille) {
        // La combinaison des cochés elle-même : sans fil, triée et montrée tout de suite.
        RapportDirect rapport(recepteur);
        tache->Execute(rapport);
        c_.PageOptions->GroupBoxTri->MasquerTri();
        c_.PageOptions->AfficherListeTrouvee(triRecherche_);
        return;
    }
    c_.Bornes->FixerEnCours(taille, true);
    const int pas = PasRechercheBornes(parametres);
    // max(pas, 1) keeps the range non-empty when the search reports no step.
    c_.Zone->CGauge->setRange(0, std::max(pas, 1));
    services_.AfficherProgression(0, std::max(pas, 1));
    lanceur_.DemarrerChrono();
    recepteur.Progression = [this, pas](int position) {
        c_.Zone->CGauge->setValue(position);
        services_.AfficherProgression(position, std::max(pas, 1));
    };
    lanceur_.Lancer(tache, std::move(recepteur), reference);
}

// Resets the counts of a fill, then asks TraitementsListes for the in-memory list. The returned
// reference lets a stop be requested before the list is held, and the predicate reads
// arretRemplissage_.
template <class Tache>
void RecherchesCombinaisons::LancerRemplissage(RecepteurRecherche recepteur, std::uint64_t &reference)
{
    fichesPassees_ = 0;
    arretRemplissage_ = false;
    // The count of records passed is compared with the list size in FinRangs to tell a full fill
    // from a stop.
    recepteur.FichesTrouvees = [this](qsizetype passees) { fichesPassees_ = passees; };
    // La liste en mémoire prise d'abord, sa vitrine faite hors du fil principal ; un « STOP » pendant
    // ce pas, ou avant que la liste ne soit prise, fait finir le remplissage sans avoir commencé.
    reference = traitements_.Prendre(
        {ListeStockee::Memoire}, [this] { return arretRemplissage_; },
        [this, recepteur = std::move(recepteur), &reference](TraitementsListes::Prises prises) mutable {
            reference = AucunTraitement;
            // No list taken means stopped or refused: the end path runs directly, so the flags and
            // the gauge are still reset.
            if (!prises) {
                FinRechercheComb();
                return;
            }
            // The list is shared with the task. While it is held, fichesPrises_ gives its count,
            // and the completion callback always gives it back to the session and frees it,
            // whatever the outcome.
            auto prise = std::make_shared<ListeCombinaisons>(std::move(prises->front()));
            fichesPrises_ = prise->Nombre();
            lanceur_.Lancer(std::make_shared<Tache>(lanceur_.Instantane(), prise), std::move(recepteur),
                            reference, [this, prise](IssueTraitement) {
                                fichesPrises_ = 0;
                                services_.Traitements().Liberer(
                                    session_.RendreListe(ListeStockee::Memoire, std::move(*prise)));
                            });
        });
}

// The count of a held list takes priority. Otherwise the stored count plus the records found but
// not yet delivered.
qsizetype RecherchesCombinaisons::NombreEnMemoire() const
{
    return fichesPrises_ > 0 ? fichesPrises_ : session_.Listes().ListeMemoire.Nombre() + fichesEnAttente_;
}

// A click while the ranks are being filled stops them; otherwise it starts the fill over the whole
// in-memory list.
void RecherchesCombinaisons::ButtonTriProfondeurClick()
{
    GroupeTri &tri = *c_.PageOptions->GroupBoxTri;
    if (tri.RangsEnCours()) {
        arretRemplissage_ = true;
        lanceur_.DemanderArret(lanceur_.References.RechercheRangs);
        return;
    }
    if (!services_.TraitementPossible())
        return;
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    tri.FixerRangsEnCours(true);
    const int pas = PasRemplissage(memoire.Nombre());
    c_.Zone->CGauge->setRange(0, std::max(pas, 1));
    lanceur_.DemarrerChrono();
    RecepteurRecherche recepteur;
    recepteur.Progression = [this](int position) { c_.Zone->CGauge->setValue(position); };
    LancerRemplissage<TRemplirRangsSearch>(std::move(recepteur), lanceur_.References.RechercheRangs);
}

// ComboBox1 stays disabled and adaptationEnCours_ stays set until FinAdaptation.
void RecherchesCombinaisons::LancerAdaptation()
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    const int pas = PasRemplissage(memoire.Nombre());
    services_.AfficherProgression(0, std::max(pas, 1));
    adaptationEnCours_ = true;
    c_.ComboBox1->setEnabled(false);
    services_.AfficherStatut(
        QStringLiteral("Adaptation de la liste en mémoire pour nouvel intervalle en cours..."));
    lanceur_.DemarrerChrono();
    RecepteurRecherche recepteur;
    recepteur.Progression = [this, pas](int position) {
        services_.AfficherProgression(position, std::max(pas, 1));
    };
    LancerRemplissage<TRemplirRangsAdaptationSearch>(std::move(recepteur),
                                                     lanceur_.References.RechercheRangsAdaptation);
}

// listeImporteeSysteme_ makes FinBornes sort the list like a found one and makes FinAdaptation
// show it. The storage mode is taken from the imported list.
void RecherchesCombinaisons::AdapterListeImportee()
{
    if (!services_.TraitementPossible())
        return;
    listeImporteeSysteme_ = true;
    modeStockage_ = session_.Listes().ListeMemoire.Mode();
    c_.Zone->Vider();
    LancerAdaptation();
}

// Called at each task end, but closes the work only when no launched task remains.
void RecherchesCombinaisons::FinRechercheComb()
{
    if (lanceur_.NbEnCours() == 0)
        FinTraitements();
}

// The sizes are closed first, then the ranks, then the adaptation. This is the order in which a
// finished search can start an adaptation that ends later.
void RecherchesCombinaisons::FinTraitements()
{
    // L'adaptation qui tournait est finie ; celle que lance ci-dessous la fin d'une recherche (le tri
    // par écart avancé de sa taille) finira plus tard.
    const bool adaptationFinie = adaptationEnCours_;
    // Drops any found count that never became a list, so NombreEnMemoire does not count it twice.
    fichesEnAttente_ = 0;
    c_.Zone->LabelTemps->setText(lanceur_.TexteTempsCalcul());
    c_.Zone->CGauge->setValue(0);
    services_.AfficherProgression(0, 100);
    const ModeCombinaisons::Etat mode = hote_.ModeCourant();
    if (mode == ModeCombinaisons::Etat::SelonBornes)
        c_.PageOptions->GroupBoxTri->FixerTypeTri(TexteTriSimple);
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        if (!c_.Bornes->EnCours(k))
            continue;
        c_.Bornes->FixerEnCours(k, false);
        if (mode == ModeCombinaisons::Etat::SelonBornes) {
            FinBornes(k);
        } else if (mode == ModeCombinaisons::Etat::PlusOuMoinsSorties) {
            FinExtremes(k);
            // La taille n'a pas suivi ses bornes pendant sa recherche : sa fin ou son arrêt
            // les montre.
            hote_.AfficherBornes(k);
        }
    }
    if (c_.PageOptions->GroupBoxTri->RangsEnCours())
        FinRangs();
    if (adaptationFinie)
        FinAdaptation();
}

// PlanFinRechercheExtremes decides, from the saved and current draw counts, whether the size
// finished and how its lines are built. The lines are cut to the configured capacity, written to
// the results file and shown. The label stays blank for an empty list when the plan says so.
void RecherchesCombinaisons::FinExtremes(int taille)
{
    BornesRecherche bornes = session_.Bornes();
    const bool series = session_.ModeSeries();
    const int longueur = session_.LongueurIntervalle(), nbTirages = session_.Base().NbTirages;
    const PlanFinExtremes plan =
        PlanFinRechercheExtremes(taille, series, longueur, nbTirages, bornes.Tirages(taille),
                                 bornes.NbTiragesSauve, bornes.Borne(taille).Inf);
    if (plan.Cas == CasFinExtremes::Rien)
        return;
    BorneInfSup &borne = bornes.Borne(taille);
    QStringList lignes = c_.Zone->Lignes();
    switch (plan.Choix) {
    case ChoixExtremes::AfficherListeExtremes:
        lignes = RemplirListeExtremes(listeExtremes_, borne.Inf, borne.Sup);
        listeExtremes_.Vider();
        break;
    case ChoixExtremes::FiltrerDeuxValeurs:
        FiltrerListeDeuxValeurs(lignes, borne.Inf, borne.Sup);
        break;
    case ChoixExtremes::FiltrerValeur:
        FiltrerListeValeur(lignes, borne.Sup);
        break;
    }
    const int capacite = session_.Config().CapaciteListe;
    if (lignes.size() > capacite) {
        lignes.resize(capacite);
        services_.Messages().MessageInfo(
            QStringLiteral("La liste a atteint sa capacité maximum..."), QStringLiteral("Message"),
            QStringLiteral(
                "Passez au Mode \"Combinaisons selon les bornes\" afin de stocker en mémoire et compter "
                "le nombre de combinaisons ayant atteint la limite supérieure..."));
    }
    c_.Zone->AfficherLignes(lignes);
    const QString erreur = EcrireResultats(
        CheminProgramme(NomFichierResultats(taille, GenreDesResultats(series, longueur, nbTirages))), lignes);
    // Sans son fichier, la recherche ne compte pas : le prochain clic la refera.
    if (!erreur.isEmpty())
        bornes.Tirages(taille) = bornes.NbTiragesSauve;
    session_.ChangerBornes(bornes);
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(erreur, QStringLiteral("Erreur"), QString());
    else if (plan.EcrireCombcalc)
        EcrireFichierBornes();
    c_.Zone->LabelCombEnListe->setText(
        lignes.isEmpty() && plan.CompteSansZero ? QString() : QString::number(lignes.size()));
}

// Sets up the sort options for the found list. Sizes 4 and up that match TailleTea then start an
// adaptation, which for an imported system runs only after its sort.
void RecherchesCombinaisons::FinBornes(int taille)
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    const int premier = session_.Config().Gains.PremierRangGain[std::size_t(taille)];
    const DispositionTri disposition = DispositionOptionsTri(memoire.Mode(), taille, premier);
    PageOptionsCalcul &options = *c_.PageOptions;
    // Clears the record of filled ranks, since the new list has none filled.
    if (disposition.Rangs)
        options.NoterRangsRemplis(0);
    options.GroupBoxTri->Disposer(disposition, memoire.Nombre());
    const auto adaptationTea = [this, taille] {
        if (taille >= 4 && c_.Bornes->TailleTea() == taille)
            LancerAdaptation();
    };
    // Un système importé se trie comme une liste trouvée ; la liste d'une recherche est déjà triée.
    if (listeImporteeSysteme_) {
        options.TrierEtAfficherComb(taille, adaptationTea);
        return;
    }
    options.AfficherListeTrouvee(triRecherche_);
    adaptationTea();
}

// The ranks count as filled only when every record passed: 600 of 1000 after a stop notes 0.
void RecherchesCombinaisons::FinRangs()
{
    PageOptionsCalcul &options = *c_.PageOptions;
    options.GroupBoxTri->FixerRangsEnCours(false);
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    const bool remplis = fichesPassees_ == memoire.Nombre();
    options.NoterRangsRemplis(remplis ? fichesPassees_ : 0);
    if (remplis)
        options.GroupBoxTri->RangsRemplis(memoire.Mode());
}

// adaptationEnCours_ is cleared before the nested FinTraitements call, so that call does not reach
// FinAdaptation again.
void RecherchesCombinaisons::FinAdaptation()
{
    adaptationEnCours_ = false;
    c_.ComboBox1->setEnabled(true);
    services_.AfficherStatut(QString());
    AdvAlertWindow1->Montrer();
    if (!listeImporteeSysteme_)
        return;
    // Après l'importation d'un système : la liste importée, triée et montrée comme après une
    // recherche de sa taille.
    hote_.MontrerListeImportee();
    const int K = session_.Listes().ListeMemoire.K();
    // Marks the imported list's size in progress, so that the FinTraitements below closes it
    // through FinBornes while listeImporteeSysteme_ is still set.
    if (K >= TailleMinBornes && K <= TailleMaxBornes)
        c_.Bornes->FixerEnCours(K, true);
    FinTraitements();
    listeImporteeSysteme_ = false;
}
