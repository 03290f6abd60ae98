#include "core/lists/ListeCombinaisons.h"
#include "core/lists/OrdreStable.h"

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
    std::vector<qsizetype> Copiees; // rangées de la source copiées
};

// Copie des rangées sélectionnées ; capacite < 0 : sans limite.
Transfert Copier(const ListeCombinaisons &source, std::span<const int> rangees,
                 ListeCombinaisons &destination, qsizetype capacite)
{
    if (&source == &destination)
        throw std::invalid_argument("transfert d'une liste vers elle-même");
    if (!TypeAccepte(source, destination))
        return {};
    if (destination.EstVide()) {
        destination.FixerDisposition(source.Disposition());
        destination.FixerIntervalle(source.TirageInf(), source.TirageSup());
    }
    Transfert transfert{{true, 0, false}, RangeesValides(rangees, source.Nombre())};
    if (capacite >= 0) {
        const auto place = std::size_t(std::max<qsizetype>(0, capacite - destination.Nombre()));
        if (transfert.Copiees.size() > place) {
            transfert.Copiees.resize(place);
            transfert.Bilan.CapaciteAtteinte = true;
        }
    }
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
    return std::span(mots_).subspan(std::size_t(i) * std::size_t(disposition_.NbMots),
                                    std::size_t(disposition_.NbMots));
}

std::span<std::uint16_t> ListeCombinaisons::Fiche(qsizetype i)
{
    return std::span(mots_).subspan(std::size_t(i) * std::size_t(disposition_.NbMots),
                                    std::size_t(disposition_.NbMots));
}

std::span<const std::uint16_t> ListeCombinaisons::Numeros(qsizetype i) const
{
    return Fiche(i).subspan(std::size_t(disposition_.DebutNumeros), std::size_t(disposition_.K));
}

std::uint16_t ListeCombinaisons::NbFois(qsizetype i) const
{
    return mots_[std::size_t(i) * std::size_t(disposition_.NbMots) + std::size_t(disposition_.DebutBlocHaut)];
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
    for (std::size_t debut = 0; debut < fiches.size(); debut += largeur)
        if (!NumerosCroissants(
                fiches.subspan(debut + std::size_t(disposition_.DebutNumeros), std::size_t(disposition_.K))))
            throw std::invalid_argument("fiche de combinaison aux numéros hors de 1 à 49 ou non croissants");
    mots_.insert(mots_.end(), fiches.begin(), fiches.end());
    nombre_ += qsizetype(fiches.size() / largeur);
}

void ListeCombinaisons::AjouterCopie(const ListeCombinaisons &source, qsizetype i)
{
    if (source.disposition_ != disposition_)
        throw std::invalid_argument("copie d'une fiche d'une autre disposition");
    const auto fiche = source.Fiche(i);
    mots_.insert(mots_.end(), fiche.begin(), fiche.end());
    ++nombre_;
}

void ListeCombinaisons::Reserver(qsizetype nbFiches)
{
    mots_.reserve(std::size_t(nbFiches) * std::size_t(disposition_.NbMots));
}

void ListeCombinaisons::Dimensionner(qsizetype nbFiches)
{
    if (!EstVide())
        throw std::logic_error("dimensionnement d'une liste qui tient des fiches");
    mots_.resize(std::size_t(nbFiches) * std::size_t(disposition_.NbMots));
    nombre_ = nbFiches;
}

void ListeCombinaisons::FixerDisposition(const DispositionFiche &disposition)
{
    if (disposition == disposition_)
        return;
    if (!EstVide())
        throw std::logic_error("changement de disposition d'une liste qui tient des fiches");
    disposition_ = disposition;
    mots_.clear();
}

void ListeCombinaisons::FixerIntervalle(int tirageInf, int tirageSup)
{
    tirageInf_ = tirageInf;
    tirageSup_ = tirageSup;
}

void ListeCombinaisons::Vider()
{
    mots_.clear();
    mots_.shrink_to_fit();
    nombre_ = 0;
}

void ListeCombinaisons::Reordonner(std::vector<std::uint32_t> ordre)
{
    if (qsizetype(ordre.size()) != nombre_)
        throw std::invalid_argument("ordre d'une autre taille que la liste");
    {
        std::vector<bool> vu(ordre.size());
        for (const std::uint32_t ancien : ordre) {
            if (ancien >= ordre.size() || vu[ancien])
                throw std::invalid_argument("ordre qui n'est pas une permutation");
            vu[ancien] = true;
        }
    }
    // Suivi des cycles : chaque fiche est déplacée une fois, une seule fiche en réserve.
    const auto largeur = std::size_t(disposition_.NbMots);
    std::vector<std::uint16_t> reserve(largeur);
    const auto place = [&](std::size_t i) { return mots_.begin() + std::ptrdiff_t(i * largeur); };
    for (std::size_t debut = 0; debut < ordre.size(); ++debut) {
        if (ordre[debut] == debut)
            continue;
        std::copy_n(place(debut), largeur, reserve.begin());
        std::size_t j = debut;
        while (true) {
            const std::size_t k = ordre[j];
            ordre[j] = std::uint32_t(j);
            if (k == debut) {
                std::copy_n(reserve.begin(), largeur, place(j));
                break;
            }
            std::copy_n(place(k), largeur, place(j));
            j = k;
        }
    }
}

bool TypeAccepte(const ListeCombinaisons &source, const ListeCombinaisons &destination)
{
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
    return Copier(source, rangees, memoire, -1).Bilan;
}

BilanTransfert DeplacerVersListePrincipale(ListeCombinaisons &source, std::span<const int> rangees,
                                           ListeCombinaisons &memoire)
{
    return Deplacer(source, rangees, memoire, -1);
}

QString TexteCapaciteAtteinte(qsizetype transferees, bool deplacement)
{
    if (transferees == 1)
        return deplacement ? QStringLiteral("1 combinaison déplacée...")
                           : QStringLiteral("1 combinaison copiée...");
    return QString::number(transferees) + (deplacement ? QStringLiteral(" combinaisons déplacées...")
                                                       : QStringLiteral(" combinaisons copiées..."));
}

qsizetype SupprimerSelectionListe(ListeCombinaisons &liste, std::span<const int> rangees)
{
    const std::vector<qsizetype> retirees = RangeesValides(rangees, liste.Nombre());
    RetirerRangees(liste, retirees);
    return qsizetype(retirees.size());
}

bool TrierLexicographique(ListeCombinaisons &liste, bool croissant, const SuiviTraitement &suivi)
{
    // La clé des numéros en chiffres de 16 bits, le premier en poids fort ; en ordre
    // décroissant, chaque chiffre retourné.
    const int nbChiffres = (6 * liste.K() + 15) / 16;
    auto ordre = OrdreStable(
        std::size_t(liste.Nombre()), nbChiffres,
        [&](std::size_t i, int c) {
            const auto chiffre =
                std::uint16_t(CleNumeros(liste.Numeros(qsizetype(i))) >> (16 * (nbChiffres - 1 - c)));
            return croissant ? chiffre : std::uint16_t(0xFFFFu - chiffre);
        },
        suivi);
    if (!ordre)
        return false;
    if (!ordre->empty())
        liste.Reordonner(std::move(*ordre));
    return true;
}

qsizetype RetirerDoublonsListe(ListeCombinaisons &liste)
{
    const qsizetype avant = liste.Nombre();
    const DispositionFiche &disposition = liste.Disposition();
    // La fiche i reste quand la suivante a d'autres numéros : la dernière de chaque suite.
    // GarderSi lit i et i + 1 avant d'écrire plus bas que i : les deux sont encore en place.
    liste.GarderSi([&](qsizetype i) {
        return i + 1 == avant ||
               ComparerLexicographique(liste.Fiche(i), liste.Fiche(i + 1), disposition) != 0;
    });
    return avant - liste.Nombre();
}

std::optional<qsizetype> RetirerOccurrencesMultiples(ListeCombinaisons &liste, const SuiviTraitement &suivi)
{
    if (!TrierLexicographique(liste, true, suivi))
        return std::nullopt;
    return RetirerDoublonsListe(liste);
}

qsizetype ChercherCombinaison(const ListeCombinaisons &liste, std::span<const std::uint16_t> numeros)
{
    if (int(numeros.size()) != liste.K())
        return -1;
    for (qsizetype i = 0; i < liste.Nombre(); ++i)
        if (std::ranges::equal(liste.Numeros(i), numeros))
            return i;
    return -1;
}
