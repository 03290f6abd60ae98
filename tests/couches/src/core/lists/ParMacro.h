// Jeu d'essai de la vérification des couches (jamais compilé) : une inclusion dont le chemin est
// écrit par une macro, que la vérification ne peut pas juger.
#define H "ui/lists/ListesTampons.h"
#include H
