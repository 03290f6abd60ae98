#pragma once
// Ce qu'une recherche lit des tirages, figé au lancement : la recherche tourne dans un fil
// à part sur sa propre copie, que rien ne change pendant qu'elle tourne. La taille n'est
// pas limitée à celle de la base du programme (les mesures de vitesse prennent 5 000 tirages).
//
// Indices de tirages 0 à NbTirages - 1 ; TirageInf et TirageSup sont des numéros de tirage
// (base 1, bornes comprises), comme l'intervalle du calcul des combinaisons.

#include "core/app/Tirages.h"
#include "core/stats/TablesTirages.h" // MasqueNumeros
#include <array>
#include <cstdint>
#include <span>
#include <vector>

using ListeTirages = std::vector<std::uint16_t>;   // indices de tirages croissants
using NumerosTirage = std::array<std::uint8_t, 5>; // croissants, 1 à 49

struct InstantaneTirages {
    int NbTirages = 0;
    std::vector<NumerosTirage> Numeros;
    std::vector<std::uint64_t> Masques; // bit k : le numéro k + 1 est dans le tirage
    int TirageInf = 1;
    int TirageSup = 0;
    // Tirages qui contiennent le numéro k + 1 : toute la base, et l'intervalle seul.
    std::array<ListeTirages, 49> ListesSorties;
    std::array<ListeTirages, 49> ListesSortiesIntervalle;

    int Longueur() const { return TirageSup - TirageInf + 1; }
    // Premier et dernier indice de tirage de l'intervalle.
    int Debut() const { return TirageInf - 1; }
    int Fin() const { return TirageSup - 1; }
};

// Tirages dans l'ordre, du plus ancien au plus récent ; l'intervalle est ramené dans la base.
InstantaneTirages InstantaneDeTirages(std::vector<NumerosTirage> tirages, int tirageInf, int tirageSup);
InstantaneTirages InstantaneDeBase(const BaseTirages &base, int tirageInf, int tirageSup);
