#pragma once
// Numéro tiré au hasard parmi ceux qui sont sortis au moins une fois (l'historique
// montré au démarrage) ; 0 quand aucun n'est sorti.

#include "core/stats/TablesTirages.h"

#include <random>

int TirerNumeroSorti(const CompteursNumeros &nbSorties, std::mt19937 &hasard);
