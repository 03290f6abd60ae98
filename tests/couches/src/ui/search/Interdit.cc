// Jeu d'essai de la vérification des couches (jamais compilé) : une source d'une autre extension
// que .cpp inclut un onglet au-dessus d'elle.
#include "core/search/ModeSeries.h"
#include "ui/lists/OngletCombinaisons.h"
