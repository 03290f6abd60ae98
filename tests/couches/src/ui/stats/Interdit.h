// Jeu d'essai de la vérification des couches (jamais compilé) : un onglet inclut ce qui est
// sous lui, ni le cadre ni un onglet au-dessus de lui.
#include "../lists/OngletCombinaisons.h"
#include "core/session/Session.h"
#include "ui/commun/Onglet.h"
#include "ui/fenetre/KenoMain.h"
