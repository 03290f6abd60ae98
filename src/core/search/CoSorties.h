#pragma once
// Noyaux de co-apparition : pour les numéros d'un tirage ajouté (ou d'une sélection), les
// tirages où ils sont sortis ensemble. Chaque noyau remet d'abord ses compteurs à 0 et vide
// ses listes de sortie. Les listes d'entrée sont croissantes ; pour un tirage ajouté n
// (numéro de tirage, base 1), leur lecture s'arrête au premier tirage d'indice supérieur à
// n - 1 : quand la liste tient tous les tirages, un compte inclut le tirage n lui-même.
//
// Les compteurs et listes de sortie sont indexés par case (0 à 4) du tirage n, ou par
// position dans la sélection.

#include "core/search/InstantaneTirages.h"
#include <array>
#include <span>
#include <vector>

using CompteursCases = std::array<std::uint16_t, 5>;
using ListesCases = std::array<ListeTirages, 5>;

// Pour chaque case s de r + 1 à 4 : nb[s] = tirages de la liste (jusqu'au tirage n) qui
// contiennent le numéro de la case s du tirage n.
void CompterCoSorties(std::span<const std::uint16_t> liste, const InstantaneTirages &tirages,
                      CompteursCases &nb, int r, int n);
// Les mêmes comptes ; chaque tirage compté est aussi ajouté à listes[s].
void ListerCoSorties(const InstantaneTirages &tirages, std::span<const std::uint16_t> liste,
                     ListesCases &listes, CompteursCases &nb, int r, int n);

// Les mêmes, la liste étant celle des apparitions du numéro x + 1 (le numéro de la case i
// du tirage n) dans la table apparitions (toute la base ou l'intervalle).
void CompterCoSortiesPaires(const std::array<ListeTirages, 49> &apparitions, const InstantaneTirages &tirages,
                            CompteursCases &nb, int x, int i, int n);
void ListerCoSortiesIntervalle(const InstantaneTirages &tirages,
                               const std::array<ListeTirages, 49> &apparitions, ListesCases &listes,
                               CompteursCases &nb, int x, int i, int n);

// Sélection de k numéros croissants, i position (base 1) du numéro dont la liste des
// apparitions est donnée : pour chaque position j de i + 1 à k, nb[j - 1] = tirages de la
// liste qui contiennent aussi le numéro de la position j, et listes[j - 1] ces tirages.
// nb et listes sont mis à k entrées, toutes remises à 0.
void ListerCoSortiesSelection(const InstantaneTirages &tirages, std::span<const std::uint16_t> apparitions,
                              std::vector<ListeTirages> &listes, std::vector<std::uint16_t> &nb, int i,
                              std::span<const std::uint16_t> selection);
