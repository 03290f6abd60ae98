/*
 * Implements the session's operations over the base, its tables, the search bounds, the stored
 * lists, the selection and the system. A change to the base goes through
 * OublierResultatsRecherches, then ReconstruireApresBase, which builds fresh tables through
 * ConstruireTables and RemplacerTables, so the memory list's interval follows each new table
 * object. Most setters compare against the current state and emit their signal only when something
 * changed. Operations that take a list out of the session return it to the caller.
 */
#include "core/session/Session.h"

#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "core/lists/FichierSelection.h"
#include "core/stats/RecalculTables.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>
#include <utility>

// An empty table object from the start lets Tables() and TirageInf() dereference tables_ before
// any base is loaded.
Session::Session() : tables_(std::make_shared<const TablesTirages>()) {}

// --- Réglages.

void Session::ChargerReglages(ConfigurationProgramme config)
{
    config_ = std::move(config);
}

void Session::FixerEchelle(const EchelleEcran &echelle)
{
    config_.Echelle = echelle;
}

// --- Base des tirages.

void Session::ChargerBase(BaseTirages base)
{
    base_ = std::move(base);
    filtreActif_ = false;
    // With fewer than two draws no tables are built, and the empty tables from the constructor
    // stay.
    if (base_.NbTirages >= 2)
        ConstruireTables();
}

Resultat<InsertionTirage> Session::ReserverTirage(int indexAffiche, int cle, bool second)
{
    return InsererTirage(base_, indexAffiche, cle, second, config_.BaseRecente, premierTirageChance_);
}

Resultat<QString> Session::EcrireCelluleRapport(int n, int rang, int colonne, const QString &texte)
{
    // An index outside 0 to NbTirages - 1 gives an error message instead of touching Rapports.
    if (n < 0 || n >= base_.NbTirages)
        return Resultat<QString>::Erreur(QStringLiteral("Aucun enregistrement n'est affiché."));
    return ValiderCelluleRapport(base_.Rapports[std::size_t(n)], rang, colonne, texte, config_.MonnaieTexte);
}

void Session::ViderRapports(int n)
{
    if (n >= 0 && n < base_.NbTirages)
        base_.Rapports[std::size_t(n)] = TRapport{};
}

QString Session::EcrireTirage(int n, const TTirage &tirage)
{
    base_.Tirages[std::size_t(n)] = tirage;
    // The bounds are saved before OublierResultatsRecherches resets them, so that
    // ReconstruireApresBase can compare at its end and emit bornesChangees only if they really
    // differ.
    const BornesRecherche avant = bornes_;
    const QString erreur = OublierResultatsRecherches();
    ReconstruireApresBase(avant);
    return erreur;
}

Resultat<QString> Session::SupprimerTirage(int n)
{
    // The scope operator calls the free function of the same name; on refusal its error is
    // returned and neither the bounds nor the tables are touched.
    const Resultat<bool> suppression = ::SupprimerTirage(base_, n, config_.BaseRecente, premierTirageChance_);
    if (!suppression)
        return Resultat<QString>::Erreur(suppression.erreur());
    const BornesRecherche avant = bornes_;
    const QString erreur = OublierResultatsRecherches();
    ReconstruireApresBase(avant);
    return erreur;
}

void Session::AppliquerFiltre(const std::vector<int> &gardes)
{
    // The flag is set before the rebuild, so ReconstruireApresBase resets the bounds instead of
    // rereading them from the file.
    filtreActif_ = true;
    AppliquerFiltreBase(base_, gardes);
    ReconstruireApresBase(bornes_);
}

void Session::RetirerFiltre()
{
    filtreActif_ = false;
    RetirerFiltreBase(base_);
    ReconstruireApresBase(bornes_);
}

// --- Tables et intervalle.

void Session::RemplacerTables(std::shared_ptr<const TablesTirages> tables)
{
    tables_ = std::move(tables);
    // Every table replacement also moves the memory list's interval, which keeps it equal to the
    // calculation interval.
    listes_.ListeMemoire.FixerIntervalle(tables_->TirageInf, tables_->TirageSup);
}

void Session::ChangerIntervalle(int tirageInf, int tirageSup)
{
    // The current tables are copied and only the copy is changed, so a snapshot already handed to
    // background work stays as it was.
    auto tables = std::make_shared<TablesTirages>(*tables_);
    ::ChangerIntervalle(base_, *tables, tirageInf, tirageSup);
    RemplacerTables(std::move(tables));
    emit intervalleChange();
}

void Session::ConstruireTables()
{
    auto tables = std::make_shared<TablesTirages>();
    RecalculerTablesTirages(base_, *tables, config_.BaseRecente, premierTirageChance_);
    RemplacerTables(std::move(tables));
}

void Session::ReconstruireApresBase(BornesRecherche bornesAvant)
{
    // L'intervalle qui ne couvrait pas toute la base y est remis (ConstruireTables), avec les
    // bornes des recherches : remises sur une base filtrée ; sinon celles de toute la base,
    // relues du fichier sans rien garder de celles de la base filtrée.
    if (TirageInf() != 1 || TirageSup() != base_.NbTirages) {
        RemettreBornes(bornes_, base_.NbTirages);
        if (!filtreActif_)
            bornes_ = BornesDuFichier(bornes_);
    }
    ConstruireTables();
    // Signal order: bounds first if changed, then intervalleChange, then baseChangee, as the
    // header promises.
    if (bornes_ != bornesAvant)
        emit bornesChangees();
    emit intervalleChange();
    emit baseChangee();
}

// --- Bornes.

QString Session::OublierResultatsRecherches()
{
    // Once set, this flag is never cleared here.
    baseModifiee_ = true;
    RemettreBornes(bornes_, base_.NbTirages);
    return EcrireBornesARecalculer();
}

QString Session::EcrireBornesARecalculer() const
{
    // Returns the message of a failed write, empty when the file was written.
    return EcrireOctets(QDir(config_.RepertoireProgramme).filePath(FichierCombcalc),
                        TexteBornes(BornesARecalculer()));
}

void Session::ChangerBornes(const BornesRecherche &bornes)
{
    // Equal bounds give no signal.
    if (bornes == bornes_)
        return;
    bornes_ = bornes;
    emit bornesChangees();
}

BornesRecherche Session::BornesDuFichier(BornesRecherche bornes) const
{
    if (const auto contenu =
            LireOctets(QDir(config_.RepertoireProgramme).filePath(FichierCombcalc), 64 * 1024))
        LireBornes(contenu.valeur(), base_.NbTirages, bornes);
    return bornes;
}

// --- Mode Séries, listes, forme N + C.

void Session::ChangerModeSeries(bool series)
{
    if (series == modeSeries_)
        return;
    modeSeries_ = series;
    emit modeSeriesChange(series);
}

ListeCombinaisons Session::RemplacerListe(ListeStockee quelle, ListeCombinaisons liste)
{
    // std::exchange installs the new list and yields the old one, which is returned so its memory
    // can be freed elsewhere.
    ListeCombinaisons ancienne = std::exchange(listes_.Liste(quelle), std::move(liste));
    if (quelle == ListeStockee::Memoire)
        listes_.TriMemoire.OublierTri(listes_.ListeMemoire.Mode());
    emit listeChangee(quelle);
    return ancienne;
}

ListeCombinaisons Session::PrendreListe(ListeStockee quelle, ListeCombinaisons vitrine)
{
    ListeCombinaisons &liste = listes_.Liste(quelle);
    if (vitrine.Type() != liste.Type() || vitrine.Nombre() > liste.Nombre())
        throw std::logic_error("vitrine d'une autre liste");
    return std::exchange(liste, std::move(vitrine));
}

ListeCombinaisons Session::RendreListe(ListeStockee quelle, ListeCombinaisons liste)
{
    // No signal when taking, one when giving back: views refresh only once the real list is home.
    ListeCombinaisons vitrine = std::exchange(listes_.Liste(quelle), std::move(liste));
    emit listeChangee(quelle);
    return vitrine;
}

ListeCombinaisons Session::ViderListe(ListeStockee quelle)
{
    ListeCombinaisons &liste = listes_.Liste(quelle);
    ListeCombinaisons ancienne = std::move(liste);
    // The moved-from list is emptied explicitly, so its state after the move does not depend on
    // the move.
    liste.Vider();
    if (quelle == ListeStockee::Memoire) {
        listes_.ListeMemoire.FixerIntervalle(TirageInf(), TirageSup());
        // The memory list gets the current calculation interval back and a fully reset sort state,
        // not just a forgotten sort.
        listes_.TriMemoire = EtatTriMemoire{};
    }
    emit listeChangee(quelle);
    return ancienne;
}

void Session::ApresModification(std::initializer_list<ListeStockee> touchees)
{
    // The sort is forgotten only when the memory list is among those touched; each entry is
    // announced, so a list named twice is announced twice.
    if (std::ranges::find(touchees, ListeStockee::Memoire) != touchees.end())
        listes_.TriMemoire.OublierTri(listes_.ListeMemoire.Mode());
    for (const ListeStockee quelle : touchees)
        emit listeChangee(quelle);
}

void Session::NoterTriMemoire(std::optional<GenreTri> genre, const ParametresTri &parametres)
{
    // Working on a copy lets ChangerTriMemoire compare and emit only on an actual change.
    EtatTriMemoire tri = listes_.TriMemoire;
    ::NoterTriMemoire(tri, genre, parametres, listes_.ListeMemoire);
    ChangerTriMemoire(tri);
}

void Session::OublierTriMemoire()
{
    EtatTriMemoire tri = listes_.TriMemoire;
    tri.OublierTri(listes_.ListeMemoire.Mode());
    ChangerTriMemoire(tri);
}

void Session::ChangerTriMemoire(const EtatTriMemoire &tri)
{
    if (tri == listes_.TriMemoire)
        return;
    listes_.TriMemoire = tri;
    emit listeChangee(ListeStockee::Memoire);
}

void Session::ChangerFormeNC(FormeNC forme)
{
    if (forme == formeNC_)
        return;
    formeNC_ = forme;
    emit formeNCChangee(forme);
}

void Session::ChangerReglagesImpression(const ReglagesImpression &reglages)
{
    impression_ = reglages;
}

// --- Sélection de numéros, système réducteur.

BilanValidation Session::ValiderSelection(const CasesSelection &cases)
{
    SelectionNumeros selection = selection_;
    const BilanValidation bilan = ::ValiderSelection(cases, base_, *tables_, selection);
    // A refused validation leaves the stored selection untouched and emits nothing.
    if (!bilan.Refusee)
        ChangerSelection(std::move(selection));
    return bilan;
}

void Session::RetenirSelectionFichier(const CasesSelection &cases, int compte)
{
    SelectionNumeros selection = selection_;
    ::RetenirSelectionFichier(cases, compte, selection);
    ChangerSelection(std::move(selection));
}

void Session::ChangerSelection(SelectionNumeros selection)
{
    if (selection == selection_)
        return;
    selection_ = std::move(selection);
    emit selectionChangee();
}

void Session::RemplacerSysteme(TSysteme systeme)
{
    if (systeme == systeme_)
        return;
    systeme_ = std::move(systeme);
    emit systemeChange();
}

// --- Hasard, cellule de l'historique.

void Session::AmorcerHasard(std::uint32_t graine)
{
    hasard_.Amorcer(graine);
}

int Session::Tirer(int n)
{
    return hasard_.Tirer(n);
}

void Session::RetenirCelluleHistorique(const QString &texte)
{
    texteCelluleHistorique_ = texte;
}
