#pragma once
// Liste de fiches de combinaisons (la liste en mémoire, les trois listes tampons) et les
// travaux qui s'y appliquent : copie, déplacement et suppression des rangées
// sélectionnées, ordre lexicographique, retrait des occurrences multiples, vidage.
//
// Rangement : toutes les fiches d'une liste sont dans un seul bloc contigu de mots de
// 16 bits, fiche i aux mots [i × NbMots, (i + 1) × NbMots) ; aucune allocation par fiche.
// Une liste peut tenir des millions de fiches ; sa boîte de liste n'en montre que les
// CapaciteListe premières (rangée i = fiche i).
//
// Type d'une liste : son K, son mode de stockage (la disposition de ses fiches) et son
// intervalle de tirages. Les blocs de statistiques de chaque fiche valent pour ce type :
// des fiches de types différents ne partagent jamais une liste. Une liste vide accepte
// tout type. L'intervalle de la liste en mémoire est l'intervalle du calcul des
// combinaisons : qui change l'un change l'autre.
//
// Fil d'exécution : une liste n'est écrite que par un fil à la fois. Une recherche de fond
// remplit la sienne dans son fil, puis la remet entière au fil principal, qui la prend
// (std::move) pour liste en mémoire ; une commande qui change une liste la prend à la session le
// temps de son traitement de fond, et peut y lire les autres listes, que le fil principal ne fait
// alors que lire. Aucune commande qui change une liste ne doit tourner pendant qu'un traitement de
// fond lit ou écrit cette liste : l'interface les refuse par la garde d'occupation.

#include "core/lists/BlocMots.h"
#include "core/lists/Combinaisons.h"
#include "core/lists/OrdreFiches.h"
#include "core/lists/SuiviTraitement.h"
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

struct TypeListe {
    int K = 0;
    int Mode = PremierRangStocke;
    int TirageInf = 0; // numéros de tirage, bornes comprises
    int TirageSup = 0;
    bool operator==(const TypeListe &) const = default;
};

class ListeCombinaisons
{
public:
    // Liste vide, K = 0, mode 0, intervalle 0..0 : le type de départ de chaque liste.
    ListeCombinaisons() = default;
    ListeCombinaisons(const DispositionFiche &disposition, int tirageInf, int tirageSup);

    const DispositionFiche &Disposition() const { return disposition_; }
    TypeListe Type() const { return {disposition_.K, disposition_.Mode, tirageInf_, tirageSup_}; }
    int K() const { return disposition_.K; }
    int Mode() const { return disposition_.Mode; }
    int TirageInf() const { return tirageInf_; }
    int TirageSup() const { return tirageSup_; }

    qsizetype Nombre() const { return nombre_; }
    bool EstVide() const { return nombre_ == 0; }
    // Vrai quand la liste se sait dans l'ordre lexicographique croissant de ses numéros : posé par le
    // tri lexicographique croissant et par le retrait des occurrences multiples, qui y vont en une
    // passe. Chaque écriture qui peut changer des numéros ou leur ordre l'oublie (ajout, fiche
    // modifiable, rangement, dimensionnement, disposition, vidage) ; GarderSi, qui garde des fiches
    // dans leur ordre, le garde ; une copie de la liste le copie avec ses fiches.
    bool EnOrdreLexicographique() const { return enOrdreLexicographique_; }
    // Sans type (K 0) : la liste du départ, ou vidée. Une liste vide peut avoir un type (un
    // fichier de zéro fiche, une copie acceptée sans rangée) : son en-tête le montre.
    bool SansType() const { return disposition_.K == 0; }

    // La fiche i (0 <= i < Nombre()), ses numéros, le compte de son rang le plus haut.
    // Par la fiche modifiable, seuls les blocs de statistiques changent, jamais les numéros.
    std::span<const std::uint16_t> Fiche(qsizetype i) const;
    std::span<std::uint16_t> Fiche(qsizetype i);
    std::span<const std::uint16_t> Numeros(qsizetype i) const;
    std::uint16_t NbFois(qsizetype i) const;
    // "03 17  (05)".
    QString TexteLigne(qsizetype i) const;
    // Tous les mots, fiche après fiche.
    std::span<const std::uint16_t> Mots() const { return mots_.Mots(); }

    // Ajoute une ou plusieurs fiches entières (un multiple de NbMots mots) dont les numéros
    // vont de 1 à 49 en croissant ; std::invalid_argument sinon, et rien n'est ajouté.
    void Ajouter(std::span<const std::uint16_t> fiches);
    // Ajoute une copie de la fiche i d'une autre liste de même disposition.
    void AjouterCopie(const ListeCombinaisons &source, qsizetype i);
    // La place de nbFiches fiches : le bloc agrandi sans être recopié quand il est grand (BlocMots.h).
    void Reserver(qsizetype nbFiches);
    // Rangement à des places choisies : la liste, vide, prend nbFiches places pas encore écrites
    // (ni mises à zéro, ni même prises au système), que l'appelant écrit ensuite chacune une fois
    // (EcrireFiche) ; celles qu'il n'a pas écrites, il les retire (GarderSi, qui ne lit pas les
    // fiches retirées) avant que la liste ne serve. std::logic_error sur une liste non vide.
    void Dimensionner(qsizetype nbFiches);
    // Écrit la fiche i (0 <= i < Nombre()) : les blocs sous le plus haut, le bloc du rang le plus
    // haut, les numéros ; ceux-ci vont de 1 à 49 en croissant, std::invalid_argument sinon, et rien
    // n'est écrit.
    void EcrireFiche(qsizetype i, std::span<const std::uint16_t> blocsBas,
                     std::span<const std::uint16_t, NbMotsBloc> blocHaut,
                     std::span<const std::uint16_t> numeros);

    // Nouvelle disposition (K et mode) : seulement sur une liste vide (std::logic_error sinon).
    void FixerDisposition(const DispositionFiche &disposition);
    // Nouvel intervalle ; les fiches restent (leur adaptation au nouvel intervalle est
    // l'affaire de l'appelant).
    void FixerIntervalle(int tirageInf, int tirageSup);
    // Toutes les fiches détruites et le type oublié : la liste redevient celle du départ, qui
    // accepte tout type (ViderListeMemoire, ViderListeTamponI...).
    void Vider();

    // Garde les fiches d'indice i pour lesquelles garder(i) est vrai, dans leur ordre, en
    // un seul passage sur place.
    template <typename Predicat> void GarderSi(Predicat garder);
    // Garde les fiches d'indices ordre[0], ordre[1]... (un ordre de Nombre() fiches, aux indices
    // distincts, std::invalid_argument sinon, la liste inchangée), dans cet ordre ; celles qui n'y
    // sont pas sont retirées. Sert à chaque tri (une permutation de toutes les fiches) et au retrait
    // des occurrences multiples. Les fiches sont rangées sur place (PermutationSurPlace.h), sans
    // second bloc. Un seul pas, court et sans point d'arrêt : le dernier d'un traitement, après son
    // dernier point d'arrêt (SuiviTraitement.h).
    void Reordonner(OrdreFiches ordre);

private:
    friend bool TrierLexicographique(ListeCombinaisons &liste, bool croissant, const SuiviTraitement &suivi);
    friend std::optional<qsizetype> RetirerOccurrencesMultiples(ListeCombinaisons &liste,
                                                                const SuiviTraitement &suivi);

    DispositionFiche disposition_;
    int tirageInf_ = 0;
    int tirageSup_ = 0;
    qsizetype nombre_ = 0;
    BlocMots mots_;
    bool enOrdreLexicographique_ = false;
};

// La vitrine d'une liste : ses `nombre` premières fiches (toutes quand elle en a moins), de son
// type : ce que montre sa boîte pendant qu'un traitement de fond la tient (Session::PrendreListe).
ListeCombinaisons PremieresFiches(const ListeCombinaisons &liste, qsizetype nombre);

// --- Règle du type : une destination vide accepte tout ; sinon même K, même mode et même
// intervalle que la source.
bool TypeAccepte(const ListeCombinaisons &source, const ListeCombinaisons &destination);

// Bilan d'une copie ou d'un déplacement.
struct BilanTransfert {
    bool Accepte = false;          // faux : refus par la règle du type, rien n'a changé
    qsizetype Transferees = 0;     // fiches copiées ou déplacées
    bool CapaciteAtteinte = false; // la liste tampon est pleine : message de capacité
};

// Les rangées sont les rangées sélectionnées de la boîte de la source, croissantes ; une
// rangée hors de la liste est ignorée. Une fois accepté, la destination prend le type de la
// source (même sans rien recevoir, quand elle était vide).
//
// Vers une liste tampon : au plus `capacite` fiches dans la destination ; à la capacité, le
// transfert s'arrête, ce qui a passé reste, et CapaciteAtteinte demande le message.
BilanTransfert CopierSelection(const ListeCombinaisons &source, std::span<const int> rangees,
                               ListeCombinaisons &destination, qsizetype capacite);
BilanTransfert DeplacerSelection(ListeCombinaisons &source, std::span<const int> rangees,
                                 ListeCombinaisons &destination, qsizetype capacite);
// Vers la liste en mémoire : sans limite.
BilanTransfert CopierVersListePrincipale(const ListeCombinaisons &source, std::span<const int> rangees,
                                         ListeCombinaisons &memoire);
BilanTransfert DeplacerVersListePrincipale(ListeCombinaisons &source, std::span<const int> rangees,
                                           ListeCombinaisons &memoire);
// La copie des fiches des rangées d'une liste vers la liste en mémoire, dans un traitement de
// fond : l'arrêt testé d'abord, puis les fiches copiées (CopierVersListePrincipale), en un pas
// court. Rend faux, la liste en mémoire inchangée, quand l'arrêt est demandé ou que la règle du
// type refuse la copie.
bool AjouterVersListePrincipale(const ListeCombinaisons &source, std::span<const int> rangees,
                                ListeCombinaisons &memoire, const SuiviTraitement &suivi);

// Texte du message de capacité : "1 combinaison copiée...", "6 combinaisons copiées...",
// "0 combinaisons copiées..." ; "déplacée(s)" pour un déplacement.
QString TexteCapaciteAtteinte(qsizetype transferees, bool deplacement);

// Détruit les fiches des rangées sélectionnées (croissantes) ; rend leur nombre.
qsizetype SupprimerSelectionListe(ListeCombinaisons &liste, std::span<const int> rangees);

// Le dernier pas d'un tri : rien, et faux, quand l'ordre manque (le calcul a été arrêté) ou que
// l'arrêt est demandé maintenant (le dernier point d'arrêt) ; sinon les fiches rangées sur place
// dans l'ordre (Reordonner ; un ordre vide : elles y sont déjà), et vrai.
bool RangerDansLOrdre(ListeCombinaisons &liste, std::optional<OrdreFiches> ordre,
                      const SuiviTraitement &suivi);

// Tri lexicographique des numéros, croissant ou décroissant ; à numéros égaux, l'ordre
// d'avant est gardé. L'ordre par dénombrement (OrdreStable.h), la liste seulement lue, puis les
// fiches rangées sur place dans cet ordre (Reordonner) ; rend faux, la liste inchangée, quand
// l'arrêt est demandé avant le rangement (SuiviTraitement.h). Croissant, la liste se sait ensuite
// dans l'ordre (EnOrdreLexicographique), et une liste qui s'y sait déjà ne bouge pas.
bool TrierLexicographique(ListeCombinaisons &liste, bool croissant, const SuiviTraitement &suivi = SansSuivi);

// « Retirer occurrences multiples » : de chaque suite de fiches aux mêmes numéros dans l'ordre
// lexicographique croissant (stable), seule la dernière reste, dans cet ordre. Rend le nombre de
// fiches retirées, ou rien, la liste inchangée, quand l'arrêt est demandé. Une liste qui se sait
// dans cet ordre (EnOrdreLexicographique) est nettoyée en une passe sur place, sans calculer son
// ordre ; ensuite, elle s'y sait.
std::optional<qsizetype> RetirerOccurrencesMultiples(ListeCombinaisons &liste,
                                                     const SuiviTraitement &suivi = SansSuivi);

// Indice de la première fiche qui tient exactement ces numéros (dans cet ordre), ou -1
// (aussi quand la liste est vide ou d'un autre K) ; parmi les fiches de debut à debut + nombre
// seulement quand nombre est donné.
qsizetype ChercherCombinaison(const ListeCombinaisons &liste, std::span<const std::uint16_t> numeros,
                              qsizetype debut = 0, std::optional<qsizetype> nombre = std::nullopt);

inline void ListeCombinaisons::EcrireFiche(qsizetype i, std::span<const std::uint16_t> blocsBas,
                                           std::span<const std::uint16_t, NbMotsBloc> blocHaut,
                                           std::span<const std::uint16_t> numeros)
{
    if (blocsBas.size() != std::size_t(disposition_.DebutBlocHaut) ||
        numeros.size() != std::size_t(disposition_.K) || !NumerosCroissants(numeros))
        throw std::invalid_argument("fiche de combinaison aux numéros hors de 1 à 49 ou non croissants");
    std::uint16_t *fiche = mots_.Donnees() + std::size_t(i) * std::size_t(disposition_.NbMots);
    fiche = std::copy(blocsBas.begin(), blocsBas.end(), fiche);
    fiche = std::copy(blocHaut.begin(), blocHaut.end(), fiche);
    std::copy(numeros.begin(), numeros.end(), fiche);
    enOrdreLexicographique_ = false;
}

template <typename Predicat> void ListeCombinaisons::GarderSi(Predicat garder)
{
    const auto largeur = std::size_t(disposition_.NbMots);
    qsizetype gardees = 0;
    for (qsizetype i = 0; i < nombre_; ++i) {
        if (!garder(i))
            continue;
        if (gardees != i)
            std::copy_n(mots_.Donnees() + std::size_t(i) * largeur, largeur,
                        mots_.Donnees() + std::size_t(gardees) * largeur);
        ++gardees;
    }
    nombre_ = gardees;
    mots_.Redimensionner(std::size_t(gardees) * largeur);
    mots_.Ajuster();
}
