#pragma once
// Sélection de numéros de l'onglet « Combinaisons N » : chaque numéro de 1 à 49 est coché
// (priorité absolue : il est dans chaque combinaison cherchée), grisé (priorité
// secondaire : candidat préféré pour compléter les cochés) ou ni l'un ni l'autre.
//
// La validation bâtit, pour les recherches par bornes :
// - Selection (les cochés), SelectionComplement (tous les autres, grisés compris) et
//   SelectionSecondaire (les grisés), au format TSelection : [0] le compte, puis les
//   numéros croissants ; Selection[49] = le nombre de tirages de l'intervalle du calcul
//   qui contiennent tous les cochés, écrit seulement pour 2 à 10 cochés ;
// - CasesCochees[n] : 0xFFFF pour un coché, sinon la place (0 ...) de n dans
//   SelectionComplement ; CasesGrisees[n] : la place de n dans SelectionSecondaire pour
//   un grisé, sinon 0xFFFF ; [0] tient le compte des cochés (des grisés) ;
// - EtatsSelection[n - 1] : 0 coché, 1 grisé, -1 ni l'un ni l'autre (couleurs du pointage) ;
// - les tirages de la sélection (indices de tirages croissants, intervalle du calcul) :
//   TiragesSelection (Selection[49] tirages) ; ListesSortiesSelection[r] pour le numéro
//   SelectionComplement[r + 1], ses tirages avec tous les cochés (NbSortiesSelection[r]
//   tirages) ; ListesSortiesSecondaire[r] de même pour SelectionSecondaire[r + 1].
//   Avec 1 coché, seules les listes par numéro sont bâties ; avec 0 ou plus de 10 cochés,
//   aucune : les tableaux gardent leur contenu d'avant.
//
// Fil d'exécution : écrite dans le fil principal seulement, jamais pendant qu'une
// recherche la lit (garde d'occupation) ; une recherche en prend une copie à son départ.

#include "core/stats/PointsPointage.h"
#include "core/stats/TablesTirages.h"
#include <array>
#include <cstdint>
#include <span>

using TSelection = std::array<std::uint16_t, 50>;
constexpr std::uint16_t HorsSelection = 0xFFFF;

enum class EtatCase : std::uint8_t { Vide, Cochee, Grisee };
// L'état de chaque numéro dans la liste à cocher : case n - 1 pour le numéro n.
using CasesSelection = std::array<EtatCase, NbNumeros>;

struct SelectionNumeros {
    TSelection Selection{};
    TSelection SelectionComplement{};
    TSelection SelectionSecondaire{};
    std::array<std::uint16_t, 50> CasesCochees{};
    std::array<std::uint16_t, 50> CasesGrisees{};
    EtatsSelectionNumeros EtatsSelection = [] {
        EtatsSelectionNumeros etats{};
        etats.fill(-1);
        return etats;
    }();
    // La sélection du dernier fichier ".slt" lu ou écrit, cochés et grisés : [0] le compte,
    // [n] 1 ou 0 ; à comparer aux états bruts de la validation.
    std::array<std::uint16_t, 50> SelectionFichier{};
    std::array<std::uint16_t, 50> SelectionFichierGrisee{};

    LigneTirages TiragesSelection{};
    std::array<LigneTirages, 48> ListesSortiesSelection{};
    std::array<std::uint16_t, NbNumeros> NbSortiesSelection{};
    std::array<LigneTirages, 48> ListesSortiesSecondaire{};
    std::array<std::uint16_t, NbNumeros> NbSortiesSecondaire{};
    bool operator==(const SelectionNumeros &) const = default;
};

struct BilanValidation {
    // Des grisés sans aucun coché : refusé, rien n'a changé, la sélection reste ouverte.
    bool Refusee = false;
    // Des cochés, et une sélection autre que celle du dernier fichier : « &Sauver » s'active.
    bool SauverActive = false;
    int K = 0; // cochés
    int G = 0; // grisés
};

// Valide les états de la liste à cocher sur l'intervalle du calcul des tables.
BilanValidation ValiderSelection(const CasesSelection &cases, const BaseTirages &base,
                                 const TablesTirages &tables, SelectionNumeros &selection);

// --- Noyaux de la validation (lignes croissantes ; chacun remet d'abord ses compteurs à 0).
// Tirages 0 à n - 1 qui tiennent tous les numéros de la sélection, par un parcours de
// fusion des listes d'apparitions ; leur nombre va dans selection[49].
void ListerTiragesSelection(const ListesNumeros &listes, const CompteursNumeros &nb, LigneTirages &tirages,
                            TSelection &selection, int n);
// Un seul numéro a = selection[1] : pour chaque tirage de a, chaque autre numéro m du tirage
// reçoit ce tirage dans la ligne carte[m] ; le filtre ne prend que les m de la carte.
void ListerSortiesAvecNumero(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                             std::array<std::uint16_t, NbNumeros> &nb,
                             const std::array<std::uint16_t, 50> &carte, const ListesNumeros &listes,
                             const CompteursNumeros &nbListes, const TSelection &selection);
void ListerSortiesAvecNumeroFiltre(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                                   std::array<std::uint16_t, NbNumeros> &nb,
                                   const std::array<std::uint16_t, 50> &carte, const ListesNumeros &listes,
                                   const CompteursNumeros &nbListes, const TSelection &selection);
// Plusieurs cochés : pour chaque tirage de la sélection, chaque numéro m du tirage présent
// dans la carte reçoit ce tirage dans la ligne carte[m].
void ListerSortiesAvecSelection(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                                std::array<std::uint16_t, NbNumeros> &nb,
                                const std::array<std::uint16_t, 50> &carte, const TSelection &selection,
                                const LigneTirages &tirages);

// --- Remplissages de la liste à cocher (rien n'est validé).
// « Choix Libre » : les numéros dont l'état vaut 1 (etatBoutons[n] pour le numéro n).
CasesSelection CasesChoixLibre(std::span<const int> etatBoutons);
// « Tirage » : les cinq numéros du tirage.
CasesSelection CasesTirage(const TTirage &tirage);

// Les états bruts des cases : [0] le compte, [n] 1 quand le numéro n est dans cet état.
std::array<std::uint16_t, 50> EtatsBruts(const CasesSelection &cases, EtatCase etat);
