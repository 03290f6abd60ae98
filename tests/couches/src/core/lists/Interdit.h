// Jeu d'essai de la vérification des couches (jamais compilé).
#include "../session/Session.h"
#include "core/grids/Grilles.h"
#include "core/search/ModeSeries.h"
#include <vector>
