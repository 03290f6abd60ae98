/*
 * Keeps every fiche of a list in one BlocMots and builds the list operations on it. Copier checks
 * the type and clips the selected rows before appending copies. Deplacer reuses Copier and then
 * removes, through GarderSi, exactly the rows that were copied. Sorting gets a stable order from
 * OrdreStable, keyed on 6 bits per number, and Reordonner then permutes the block in place and
 * drops rows left out of the order. The enOrdreLexicographique_ flag lets a sort or a duplicate
 * removal skip computing that order. Only the two friend functions set the flag, and writes that
 * can change numbers or their order clear it.
 */
#include "core/lists/ListeCombinaisons.h"
#include "core/lists/OrdreStable.h"
#include "core/lists/PermutationSurPlace.h"

#include <stdexcept>
#include <utility>

namespace
{

// Clé de tri des numéros d'une fiche : six bits par numéro (1 à 49), le premier en poids
// fort ; l'ordre des clés est l'ordre lexicographique des numéros (au plus 60 bits).
std::uint64_t CleNumeros(std::span<const std::uint16_t> numeros)
{
    std::uint64_t cle = 0;
    for (const std::uint16_t numero : numeros)
        cle = (cle << 6) | numero;
    return cle;
}

// Les rangées valides de la sélection : dans la liste, croissantes et sans double.
std::vector<qsizetype> RangeesValides(std::span<const int> rangees, qsizetype nombre)
{
    std::vector<qsizetype> valides;
    qsizetype precedente = -1;
    for (const int rangee : rangees) {
        // Negative rows, rows past the list and rows not above the last kept one are skipped. With
        // 8 fiches, {2, 5, 5, 3, 7, 9} gives {2, 5, 7}.
        if (rangee <= precedente || rangee >= nombre)
            continue;
        valides.push_back(rangee);
        precedente = rangee;
    }
    return valides;
}

// Garde les fiches qui ne sont pas parmi les rangées retirées (croissantes).
void RetirerRangees(ListeCombinaisons &liste, const std::vector<qsizetype> &retirees)
{
    auto prochaine = retirees.begin();
    // One cursor is enough because GarderSi visits indices in increasing order and the removed
    // rows are increasing too.
    liste.GarderSi([&](qsizetype i) {
        if (prochaine != retirees.end() && *prochaine == i) {
            ++prochaine;
            return false;
        }
        return true;
    });
}

struct Transfert {
    BilanTransfert Bilan;
    // Kept after clipping so that Deplacer removes only what actually reached the destination.
    std::vector<qsizetype> Copiees; // rangées de la source copiées
};

// Copie des rangées sélectionnées ; capacite < 0 : sans limite.
Transfert Copier(const ListeCombinaisons &source, std::span<const int> rangees,
                 ListeCombinaisons &destination, qsizetype capacite)
{
    // Copying a list into itself would append to the block it reads from, so this throws rather
    // than returning a refusal.
    if (&source == &destination)
        throw std::invalid_argument("transfert d'une liste vers elle-même");
    if (!TypeAccepte(source, destination))
        return {};
    if (destination.EstVide()) {
        // Must come before AjouterCopie, which throws when dispositions differ. It is allowed here
        // only because the destination is empty.
        destination.FixerDisposition(source.Disposition());
        destination.FixerIntervalle(source.TirageInf(), source.TirageSup());
    }
    Transfert transfert{{true, 0, false}, RangeesValides(rangees, source.Nombre())};
    if (capacite >= 0) {
        // Take capacite 100, 97 fiches already held and 5 valid rows: place is 3, only the first 3
        // rows are copied and CapaciteAtteinte is set. A destination already at or above capacity
        // gets place 0.
        const auto place = std::size_t(std::max<qsizetype>(0, capacite - destination.Nombre()));
        if (transfert.Copiees.size() > place) {
            transfert.Copiees.resize(place);
            transfert.Bilan.CapaciteAtteinte = true;
        }
    }
    // A single reservation for the whole batch, so the appends do not grow the block step by step.
    destination.Reserver(destination.Nombre() + qsizetype(transfert.Copiees.size()));
    for (const qsizetype rangee : transfert.Copiees)
        destination.AjouterCopie(source, rangee);
    transfert.Bilan.Transferees = qsizetype(transfert.Copiees.size());
    return transfert;
}

BilanTransfert Deplacer(ListeCombinaisons &source, std::span<const int> rangees,
                        ListeCombinaisons &destination, qsizetype capacite)
{
    const Transfert transfert = Copier(source, rangees, destination, capacite);
    // A refused or clipped copy shrinks Copiees, so the source loses only fiches that were
    // actually copied.
    RetirerRangees(source, transfert.Copiees);
    return transfert.Bilan;
}

} // namespace

ListeCombinaisons::ListeCombinaisons(const DispositionFiche &disposition, int tirageInf, int tirageSup)
    : disposition_(disposition), tirageInf_(tirageInf), tirageSup_(tirageSup)
{
}

std::span<const std::uint16_t> ListeCombinaisons::Fiche(qsizetype i) const
{
    // Fiche i covers words i × NbMots up to (i + 1) × NbMots − 1. The product is computed in
    // size_t.
    return mots_.Mots().subspan(std::size_t(i) * std::size_t(disposition_.NbMots),
                                std::size_t(disposition_.NbMots));
}

std::span<std::uint16_t> ListeCombinaisons::Fiche(qsizetype i)
{
    enOrdreLexicographique_ = false; // ses numéros peuvent changer
    return mots_.Mots().subspan(std::size_t(i) * std::size_t(disposition_.NbMots),
                                std::size_t(disposition_.NbMots));
}

std::span<const std::uint16_t> ListeCombinaisons::Numeros(qsizetype i) const
{
    return Fiche(i).subspan(std::size_t(disposition_.DebutNumeros), std::size_t(disposition_.K));
}

std::uint16_t ListeCombinaisons::NbFois(qsizetype i) const
{
    // Reads word DebutBlocHaut of fiche i straight from the block, without going through Fiche.
    return mots_.Donnees()[std::size_t(i) * std::size_t(disposition_.NbMots) +
                           std::size_t(disposition_.DebutBlocHaut)];
}

QString ListeCombinaisons::TexteLigne(qsizetype i) const
{
    return TexteLigneFiche(Fiche(i), disposition_);
}

void ListeCombinaisons::Ajouter(std::span<const std::uint16_t> fiches)
{
    const auto largeur = std::size_t(disposition_.NbMots);
    if (disposition_.K < MinNumerosCombinaison || fiches.size() % largeur != 0)
        throw std::invalid_argument("fiches de combinaisons d'une autre longueur que celle de la liste");
    // Every fiche is checked before anything is appended, so one bad fiche leaves the list
    // unchanged.
    for (std::size_t debut = 0; debut < fiches.size(); debut += largeur)
        if (!NumerosCroissants(
                fiches.subspan(debut + std::size_t(disposition_.DebutNumeros), std::size_t(disposition_.K))))
            throw std::invalid_argument("fiche de combinaison aux numéros hors de 1 à 49 ou non croissants");
    mots_.Ajouter(fiches);
    nombre_ += qsizetype(fiches.size() / largeur);
    enOrdreLexicographique_ = false;
}

void ListeCombinaisons::AjouterCopie(const ListeCombinaisons &source, qsizetype i)
{
    // Only the disposition is compared here. Intervals are checked by callers such as Copier,
    // through TypeAccepte.
    if (source.disposition_ != disposition_)
        throw std::invalid_argument("copie d'une fiche d'une autre disposition");
    mots_.Ajouter(source.Fiche(i));
    ++nombre_;
    enOrdreLexicographique_ = false;
}

void ListeCombinaisons::Reserver(qsizetype nbFiches)
{
    mots_.Reserver(std::size_t(nbFiches) * std::size_t(disposition_.NbMots));
}

void ListeCombinaisons::Dimensionner(qsizetype nbFiches)
{
    if (!EstVide())
        throw std::logic_error("dimensionnement d'une liste qui tient des fiches");
    mots_.Redimensionner(std::size_t(nbFiches) * std::size_t(disposition_.NbMots));
    nombre_ = nbFiches;
    enOrdreLexicographique_ = false;
}

void ListeCombinaisons::FixerDisposition(const DispositionFiche &disposition)
{
    // Setting the current disposition again is accepted even on a non-empty list and keeps the
    // flag.
    if (disposition == disposition_)
        return;
    if (!EstVide())
        throw std::logic_error("changement de disposition d'une liste qui tient des fiches");
    disposition_ = disposition;
    mots_.Vider();
    enOrdreLexicographique_ = false;
}

void ListeCombinaisons::FixerIntervalle(int tirageInf, int tirageSup)
{
    tirageInf_ = tirageInf;
    tirageSup_ = tirageSup;
}

void ListeCombinaisons::Vider()
{
    *this = ListeCombinaisons();
}

void ListeCombinaisons::Reordonner(OrdreFiches ordre)
{
    const auto n = std::size_t(nombre_);
    if (ordre.NbFiches() != n)
        throw std::invalid_argument("ordre d'une autre liste");
    const std::size_t gardees = ordre.Taille();
    {
        // The whole order is validated before anything moves, so a bad order leaves the list
        // untouched.
        std::vector<bool> vu(n);
        for (std::size_t j = 0; j < gardees; ++j) {
            const std::uint32_t i = ordre[j];
            if (i >= n || vu[i])
                throw std::invalid_argument("ordre aux indices hors de la liste ou répétés");
            vu[i] = true;
        }
        // Les fiches retirées complètent l'ordre en une permutation : rangées après les gardées, elles
        // tombent avec la fin du bloc.
        for (std::size_t i = 0; i < n && ordre.Taille() < n; ++i)
            if (!vu[i])
                ordre.Ajouter(std::uint32_t(i));
    }
    // With n = 5 and ordre {3, 1}, the completed permutation is {3, 1, 0, 2, 4}. After the
    // permutation, old fiches 3 and 1 come first and the block is cut to 2 × NbMots words.
    PermuterSurPlace(mots_.Donnees(), std::size_t(disposition_.NbMots), ordre);
    enOrdreLexicographique_ = false;
    nombre_ = qsizetype(gardees);
    if (gardees < n) {
        mots_.Redimensionner(gardees * std::size_t(disposition_.NbMots));
        mots_.Ajuster();
    }
}

ListeCombinaisons PremieresFiches(const ListeCombinaisons &liste, qsizetype nombre)
{
    ListeCombinaisons premieres(liste.Disposition(), liste.TirageInf(), liste.TirageSup());
    // A negative or zero count gives an empty list that still has the source type. Ajouter checks
    // the copied numbers again.
    if (const qsizetype n = std::clamp<qsizetype>(nombre, 0, liste.Nombre()); n > 0)
        premieres.Ajouter(liste.Mots().first(std::size_t(n) * std::size_t(liste.Disposition().NbMots)));
    return premieres;
}

bool TypeAccepte(const ListeCombinaisons &source, const ListeCombinaisons &destination)
{
    // A non-empty destination must match K, mode and both interval bounds.
    return destination.EstVide() || destination.Type() == source.Type();
}

BilanTransfert CopierSelection(const ListeCombinaisons &source, std::span<const int> rangees,
                               ListeCombinaisons &destination, qsizetype capacite)
{
    return Copier(source, rangees, destination, capacite).Bilan;
}

BilanTransfert DeplacerSelection(ListeCombinaisons &source, std::span<const int> rangees,
                                 ListeCombinaisons &destination, qsizetype capacite)
{
    return Deplacer(source, rangees, destination, capacite);
}

BilanTransfert CopierVersListePrincipale(const ListeCombinaisons &source, std::span<const int> rangees,
                                         ListeCombinaisons &memoire)
{
    // A capacity of −1 means no limit.
    return Copier(source, rangees, memoire, -1).Bilan;
}

BilanTransfert DeplacerVersListePrincipale(ListeCombinaisons &source, std::span<const int> rangees,
                                           ListeCombinaisons &memoire)
{
    return Deplacer(source, rangees, memoire, -1);
}

bool AjouterVersListePrincipale(const ListeCombinaisons &source, std::span<const int> rangees,
                                ListeCombinaisons &memoire, const SuiviTraitement &suivi)
{
    return !suivi.ArretDemande() && CopierVersListePrincipale(source, rangees, memoire).Accepte;
}

QString TexteCapaciteAtteinte(qsizetype transferees, bool deplacement)
{
    // Only exactly 1 takes the singular, so 0 reads "0 combinaisons".
    if (transferees == 1)
        return deplacement ? QStringLiteral("1 combinaison déplacée...")
                           : QStringLiteral("1 combinaison copiée...");
    return QString::number(transferees) + (deplacement ? QStringLiteral(" combinaisons déplacées...")
                                                       : QStringLiteral(" combinaisons copiées..."));
}

qsizetype SupprimerSelectionListe(ListeCombinaisons &liste, std::span<const int> rangees)
{
    // Invalid rows are dropped first, so the count returned is the number actually removed: rows
    // {4, 4, 20} on 10 fiches remove one fiche and return 1.
    const std::vector<qsizetype> retirees = RangeesValides(rangees, liste.Nombre());
    RetirerRangees(liste, retirees);
    return qsizetype(retirees.size());
}

namespace
{

// L'ordre lexicographique des fiches (OrdreStable.h : vide quand elles y sont déjà) : la clé des
// numéros, en chiffres de 16 bits ; en ordre décroissant, retournée.
std::optional<OrdreFiches> OrdreLexicographique(const ListeCombinaisons &liste, bool croissant,
                                                const SuiviTraitement &suivi)
{
    // The number of 16-bit digits needed for 6K bits. For K = 6 that is 36 bits and 3 digits, so
    // plusGrande is 2^48 − 1. Subtracting the key from plusGrande reverses the order and stays
    // within those digits.
    const int nbChiffres = (6 * liste.K() + 15) / 16;
    const std::uint64_t plusGrande = (std::uint64_t(1) << (16 * nbChiffres)) - 1;
    const auto debut = std::size_t(liste.Disposition().DebutNumeros), k = std::size_t(liste.K());
    return OrdreStable(
        liste, nbChiffres,
        [&](const std::uint16_t *fiche) {
            // The callback gets the first word of a fiche, and its numbers start at offset debut.
            const std::uint64_t cle = CleNumeros({fiche + debut, k});
            return CleFiche(croissant ? cle : plusGrande - cle);
        },
        suivi);
}

} // namespace

bool RangerDansLOrdre(ListeCombinaisons &liste, std::optional<OrdreFiches> ordre,
                      const SuiviTraitement &suivi)
{
    if (!ordre || suivi.ArretDemande())
        return false;
    if (!ordre->EstVide())
        liste.Reordonner(std::move(*ordre));
    return true;
}

bool TrierLexicographique(ListeCombinaisons &liste, bool croissant, const SuiviTraitement &suivi)
{
    // Une liste qui se sait dans l'ordre croissant y est déjà : l'ordre vide.
    std::optional<OrdreFiches> ordre = croissant && liste.EnOrdreLexicographique()
                                           ? std::optional(OrdreFiches())
                                           : OrdreLexicographique(liste, croissant, suivi);
    if (!RangerDansLOrdre(liste, std::move(ordre), suivi))
        return false;
    // Only an ascending sort sets the flag. A descending sort never sets it.
    if (croissant)
        liste.enOrdreLexicographique_ = true;
    return true;
}

std::optional<qsizetype> RetirerOccurrencesMultiples(ListeCombinaisons &liste, const SuiviTraitement &suivi)
{
    std::optional<OrdreFiches> ordre = liste.EnOrdreLexicographique()
                                           ? std::optional(OrdreFiches())
                                           : OrdreLexicographique(liste, true, suivi);
    if (!ordre)
        return std::nullopt;
    const qsizetype n = liste.Nombre();
    // An empty order means the fiches are already ascending, either because the flag said so or
    // because OrdreStable found it.
    if (ordre->EstVide()) {
        // Dans l'ordre : les fiches qui ne sont pas les dernières de leur suite sont retirées sur
        // place, en une passe, après le dernier point d'arrêt.
        if (suivi.ArretDemande())
            return std::nullopt;
        // Le bloc ne bouge pas pendant la passe, qui n'écrit que les places déjà lues.
        const std::uint16_t *mots = liste.Mots().data();
        const auto largeur = std::size_t(liste.Disposition().NbMots), k = std::size_t(liste.K());
        const auto debut = std::size_t(liste.Disposition().DebutNumeros);
        liste.GarderSi([&](qsizetype i) {
            const std::uint16_t *numeros = mots + std::size_t(i) * largeur + debut;
            // Fiche i is kept if it is the last one or if its numbers differ from those of fiche i
            // + 1, found at the same offset one fiche further. For numbers A, A, B, index 0 is
            // dropped and 1 is returned.
            return i + 1 == n || !std::equal(numeros, numeros + k, numeros + largeur);
        });
        // The kept fiches are still ascending and now distinct, so the flag can be set.
        liste.enOrdreLexicographique_ = true;
        return n - liste.Nombre();
    }
    // De chaque suite de fiches aux mêmes numéros, dans l'ordre, la dernière reste : les gardées
    // sont resserrées au début de l'ordre, chacune lue avant d'être recouverte.
    OrdreFiches &o = *ordre;
    std::size_t gardees = 0;
    for (std::size_t j = 0; j < std::size_t(n); ++j) {
        // The stop is checked every PasArretListe entries, and a stop leaves the list unchanged.
        if (j % PasArretListe == 0 && suivi.ArretDemande())
            return std::nullopt;
        // Example: with order [4, 0, 2] where fiches 4 and 0 hold the same numbers, entry 0 is
        // dropped, o[0] becomes 0 and o[1] becomes 2. That leaves 2 fiches and 1 removed, and the
        // later fiche of the pair survives.
        if (j + 1 == std::size_t(n) || !std::ranges::equal(liste.Numeros(o[j]), liste.Numeros(o[j + 1])))
            o.Ecrire(gardees++, o[j]);
    }
    o.Raccourcir(gardees);
    // The shortened order makes Reordonner drop the duplicates. Its final stop check can still
    // cancel the whole removal.
    if (!RangerDansLOrdre(liste, std::move(o), suivi))
        return std::nullopt;
    liste.enOrdreLexicographique_ = true;
    return n - qsizetype(gardees);
}

qsizetype ChercherCombinaison(const ListeCombinaisons &liste, std::span<const std::uint16_t> numeros,
                              qsizetype debut, std::optional<qsizetype> nombre)
{
    if (int(numeros.size()) != liste.K())
        return -1;
    // The end is capped at Nombre() and a negative debut is raised to 0. For example, debut 5 and
    // nombre 10 on 12 fiches search indices 5 to 11.
    const qsizetype fin = nombre ? std::min(liste.Nombre(), debut + *nombre) : liste.Nombre();
    for (qsizetype i = std::max<qsizetype>(debut, 0); i < fin; ++i)
        if (std::ranges::equal(liste.Numeros(i), numeros))
            return i;
    return -1;
}
