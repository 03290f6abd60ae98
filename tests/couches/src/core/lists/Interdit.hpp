// Jeu d'essai de la vérification des couches (jamais compilé) : un en-tête du cœur d'une autre
// extension que .h inclut l'interface.
#pragma once
#include "ui/systems/OngletSystemes.h"
