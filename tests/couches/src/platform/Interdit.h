// Jeu d'essai de la vérification des couches (jamais compilé).
#include "platform/traitements/ControleurTraitements.h"
#include <core/app/Tirages.h>
