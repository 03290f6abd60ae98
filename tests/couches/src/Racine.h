// Jeu d'essai de la vérification des couches : un fichier à la racine de src/, qui n'est pas
// l'entrée du programme.
#pragma once
#include "ui/fenetre/KenoMain.h"
