#pragma once
// Le numéro de l'historique : tiré au hasard parmi ceux qui sont sortis au moins une fois
// (l'historique montré au démarrage), ou gardé s'il est sorti sur la plage après un changement
// de la base.

#include "core/stats/TablesTirages.h"

#include <functional>

// tirer(n) : une valeur au hasard de 0 à n - 1.
// Un numéro tiré au hasard parmi ceux que nbSorties compte sortis ; 0 quand aucun ne l'est.
int TirerNumeroSorti(const CompteursNumeros &nbSorties, const std::function<int(int)> &tirer);

// Le numéro à montrer sur la plage premier à dernier (numéros de tirage) : numero quand il y
// est sorti, sinon un numéro sorti sur la plage, tiré au hasard (numero 0 : aucun à garder) ;
// 0 quand aucun numéro n'y est sorti.
int NumeroSortiSurPlage(const BaseTirages &base, int numero, int premier, int dernier,
                        const std::function<int(int)> &tirer);
