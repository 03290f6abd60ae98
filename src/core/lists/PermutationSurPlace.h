#pragma once
// Le rangement sur place de n fiches de `largeur` mots selon un ordre : la fiche ordre[j] vient à la
// place j. Chaque fiche est déplacée une fois, sans second bloc : la mémoire ne tient en plus qu'une
// fiche sur Espacement (les fiches repères ci-dessous) et un bit par place (rangée ou non).
//
// Les cycles de la permutation se suivent d'une place à la suivante, chaque pas dépendant du
// précédent ; une permutation au hasard n'a que quelques cycles, presque toutes ses fiches dans un
// ou deux. Pour que la mémoire serve plusieurs fiches à la fois, chaque cycle est coupé à ses
// places repères (une place sur Espacement), dont les fiches sont mises de côté d'abord : chaque
// tronçon, d'un repère au suivant, se range seul, et Curseurs tronçons avancent ensemble, la fiche
// de chacun demandée à la mémoire un pas d'avance. Les cycles sans repère (courts) se rangent
// ensuite un à un.

#include "core/lists/OrdreFiches.h"

#include <cstddef>
#include <cstdint>

namespace permutation_sur_place
{
constexpr std::size_t Espacement = 64;
constexpr int Curseurs = 16;
} // namespace permutation_sur_place

// ordre est une permutation de 0 à n - 1 (n = ordre.Taille() = ordre.NbFiches()) ; mots tient
// n × largeur mots.
void PermuterSurPlace(std::uint16_t *mots, std::size_t largeur, const OrdreFiches &ordre);
