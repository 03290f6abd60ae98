#pragma once
// Tables dérivées de la base de tirages et noyaux qui les construisent et les lisent :
// apparitions de chaque numéro et de chaque numéro chance (compteurs et listes),
// positions des numéros dans chaque tirage, forme en distances, co-apparitions de paires,
// recherches par dichotomie.
//
// Conventions :
// - un indice de tirage d va de 0 à NbTirages - 1 ; un numéro de tirage vaut d + 1
//   (premier, dernier, TirageInf, TirageSup sont des numéros de tirage, bornes comprises) ;
// - la ligne k d'une table désigne le numéro k + 1 (0 à 48) ou le numéro chance k + 1 (0 à 9) ;
// - une table de listes ne connaît pas la longueur de ses lignes : c'est l'entrée k du
//   tableau de compteurs construit sur la même plage de tirages ; ne jamais associer des
//   compteurs et des listes de plages différentes ;
// - chaque ligne a la capacité de la table des tirages (CapaciteTirages) : une ligne ne
//   contient jamais plus de tirages qu'il n'y en a, donc aucune écriture ne peut déborder,
//   quelles que soient les bornes des recherches ou un filtre de la base. Il n'y a rien à
//   allouer ni à libérer, ni à redimensionner quand les bornes changent.
//
// Fils d'exécution : une reconstruction (RecalculerTablesTirages, ChangerIntervalle) ne doit
// jamais tourner pendant qu'un traitement de fond lit ces tables. C'est l'appelant
// (l'interface) qui refuse alors la commande avec « Attendez la fin du traitement en cours... ».

#include "core/app/Tirages.h"
#include <array>
#include <bit>
#include <cstdint>
#include <span>

constexpr int NbNumeros = 49;
constexpr int NbChances = 10;

// Indices de tirages croissants ; la longueur utile est donnée par le compteur de la ligne.
using LigneTirages = std::array<std::uint16_t, CapaciteTirages>;
using ListesNumeros = std::array<LigneTirages, NbNumeros>;
using ListesChances = std::array<LigneTirages, NbChances>;
using CompteursNumeros = std::array<std::uint16_t, NbNumeros>;
using CompteursChances = std::array<std::uint16_t, NbChances>;

// Forme « positions » : case 0 à 4 du numéro dans le tirage, -1 s'il n'y est pas ;
// pour les chances, 5 à la colonne du numéro chance du tirage, -1 ailleurs.
using TablePositionsNumeros = std::array<std::array<std::int16_t, NbNumeros>, CapaciteTirages>;
using TablePositionsChances = std::array<std::array<std::int16_t, NbChances>, CapaciteTirages>;
// Forme « distances » (voir ConstruireTableEcarts) : +m si le numéro est dans le tirage d,
// -m sinon, m = (prochain tirage après d qui le contient, ou NbTirages) - d, donc m >= 1.
using TableDistancesNumeros = TablePositionsNumeros;

// Ensemble d'indices de tirages (au plus 128) : un bit par tirage.
struct EnsembleTirages {
    std::array<std::uint64_t, 2> Mots{};

    void Ajouter(int d) { Mots[d >> 6] |= std::uint64_t{1} << (d & 63); }
    bool Contient(int d) const { return (Mots[d >> 6] >> (d & 63)) & 1; }
    int Compter() const { return std::popcount(Mots[0]) + std::popcount(Mots[1]); }
    EnsembleTirages operator&(const EnsembleTirages &autre) const
    {
        return {{Mots[0] & autre.Mots[0], Mots[1] & autre.Mots[1]}};
    }
    bool operator==(const EnsembleTirages &) const = default;
};
static_assert(CapaciteTirages <= 128, "EnsembleTirages tient sur deux mots de 64 bits");

// Les tables tirées de la base en service.
struct TablesTirages {
    int NbTirages = 0; // tirages décrits par les tables
    TablePositionsNumeros PositionsNumeros{};
    TablePositionsChances PositionsChances{};
    // Bit k du masque d'un tirage : le numéro k + 1 est dans ce tirage.
    std::array<std::uint64_t, CapaciteTirages> MasquesTirages{};
    // Tirages de toute la base qui contiennent le numéro k + 1 : les tirages qui contiennent
    // plusieurs numéros sont le ET de leurs ensembles (compte : EnsembleTirages::Compter).
    std::array<EnsembleTirages, NbNumeros> TiragesNumeros{};

    // Toute la base.
    CompteursNumeros NbSorties{};
    ListesNumeros ListesSorties{};
    // Toute la base, ou depuis PremierTirageChance (voir RecalculerTablesTirages).
    CompteursChances NbSortiesChances{};
    ListesChances ListesSortiesChances{};
    // Intervalle du calcul des combinaisons [TirageInf, TirageSup] (numéros de tirage).
    int TirageInf = 1;
    int TirageSup = 0;
    CompteursNumeros NbSortiesIntervalle{};
    ListesNumeros ListesSortiesIntervalle{};
};

// Tables de travail des recherches de combinaisons : ligne j de CoSorties et table j de
// ListesCoSorties pour les combinaisons de j + 2 numéros. Capacité fixe (voir plus haut).
struct TablesCoSorties {
    std::array<CompteursNumeros, 9> CoSorties{};
    std::array<ListesNumeros, 9> ListesCoSorties{};
};

// Tirages d'une sélection de numéros : ceux qui contiennent tous les numéros cochés, et
// pour chaque numéro qui peut compléter la sélection (cochés, puis grisés), ses tirages.
struct TablesSelection {
    LigneTirages TiragesSelection{};
    std::array<LigneTirages, 48> ListesSelection{};
    std::array<LigneTirages, 48> ListesSelectionGrisee{};
};

// --- Comptage : chaque noyau met d'abord tous les compteurs à 0. Les tirages comptés sont
// limités à ceux de la base (0 à NbTirages - 1) ; premier > dernier ne compte rien.
void CompterSortiesNumeros(const BaseTirages &base, CompteursNumeros &nb, int n);
void CompterSortiesChances(const BaseTirages &base, CompteursChances &nb, int n);
void CompterSortiesChancesDepuisChance(const BaseTirages &base, CompteursChances &nb, int n,
                                       int premierTirageChance);
void CompterSortiesNumerosIntervalle(const BaseTirages &base, CompteursNumeros &nb, int premier, int dernier);
void CompterSortiesChancesIntervalle(const BaseTirages &base, CompteursChances &nb, int premier, int dernier);
void CompterSortiesChancesIntervalleDepuisChance(const BaseTirages &base, CompteursChances &nb, int premier,
                                                 int dernier, int premierTirageChance);

// --- Listes : mêmes plages que le comptage du même nom, dont les compteurs sont l'entrée
// (la ligne k reçoit au plus nb[k] tirages) ; les lignes sortent croissantes.
ListesNumeros ListerSortiesNumeros(const BaseTirages &base, const CompteursNumeros &nb, int n);
ListesChances ListerSortiesChances(const BaseTirages &base, const CompteursChances &nb, int n);
ListesChances ListerSortiesChancesDepuisChance(const BaseTirages &base, const CompteursChances &nb, int n,
                                               int premierTirageChance);
ListesNumeros ListerSortiesNumerosIntervalle(const BaseTirages &base, const CompteursNumeros &nb, int premier,
                                             int dernier);
ListesChances ListerSortiesChancesIntervalle(const BaseTirages &base, const CompteursChances &nb, int premier,
                                             int dernier);
ListesChances ListerSortiesChancesIntervalleDepuisChance(const BaseTirages &base, const CompteursChances &nb,
                                                         int premier, int dernier, int premierTirageChance);

// --- Paires. Les tirages du numéro a + 1 sont les c premiers de la ligne a de listes (toute
// la base ou l'intervalle, au choix de l'appelant, qui passe le compteur de cette ligne).
// compteurs[b], b > a : nombre de ces tirages qui contiennent aussi b + 1 ; 0 pour b <= a.
void CompterSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes,
                          CompteursNumeros &compteurs, int a, int c);
// Mêmes compteurs ; chaque tirage compté est aussi écrit dans la ligne b de sorties (croissante).
void ListerSortiesPaires(const TablesTirages &tables, const ListesNumeros &listes, ListesNumeros &sorties,
                         CompteursNumeros &compteurs, int a, int c);

// Masque d'un ensemble de numéros (combinaison ou tirage, de n'importe quel type entier),
// comme ceux de MasquesTirages (bit k : le numéro k + 1) ; un numéro hors de 1 à 49 est ignoré.
template <class Numeros> std::uint64_t MasqueNumeros(const Numeros &numeros)
{
    std::uint64_t masque = 0;
    for (const int numero : numeros)
        if (numero >= 1 && numero <= NbNumeros)
            masque |= std::uint64_t{1} << (numero - 1);
    return masque;
}

// --- Positions. Remplit PositionsNumeros, PositionsChances, MasquesTirages, TiragesNumeros
// et NbTirages pour les tirages de la base (les lignes au-delà : -1 et vides).
void ConstruireTablesPositions(const BaseTirages &base, TablesTirages &tables);
// Forme en distances, calculée depuis NbSorties, ListesSorties et le signe de la ligne 0 de
// PositionsNumeros, dans une table à part : PositionsNumeros reste en forme positions.
void ConstruireTableEcarts(const TablesTirages &tables, TableDistancesNumeros &distances);

// --- Recherches par dichotomie (bornes comprises, milieu tronqué).
// Case 0 à 4 de valeur parmi les numéros du tirage d, ou -1.
int ChercherNumeroTirage(const BaseTirages &base, int d, int valeur);
// 5 quand le numéro chance du tirage d vaut valeur (1 à 10), sinon -1.
int ChercherChanceTirage(const BaseTirages &base, int d, int valeur);
// Vrai quand valeur est parmi trie[0] à trie[dernier] ; faux sans lire le tableau si dernier < 0.
bool ChercherEntierTrieBorne(const std::int32_t *trie, int valeur, int dernier);

// --- Intervalle du calcul des combinaisons : le fixe et reconstruit ses tables d'apparitions.
void ChangerIntervalle(const BaseTirages &base, TablesTirages &tables, int tirageInf, int tirageSup);
