#pragma once
// Noyau de co-apparition d'une sélection de numéros : les tirages où ils sont sortis ensemble.

#include "core/search/InstantaneTirages.h"
#include <span>
#include <vector>

// Sélection de k numéros croissants, i position (base 1) du numéro dont la liste des
// apparitions est donnée : pour chaque position j de i + 1 à k, nb[j - 1] = tirages de la
// liste qui contiennent aussi le numéro de la position j, et listes[j - 1] ces tirages.
// nb et listes sont mis à k entrées, toutes remises à 0.
void ListerCoSortiesSelection(const InstantaneTirages &tirages, std::span<const std::uint16_t> apparitions,
                              std::vector<ListeTirages> &listes, std::vector<std::uint16_t> &nb, int i,
                              std::span<const std::uint16_t> selection);
