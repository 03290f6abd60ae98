// Jeu d'essai de la vérification des couches : un dossier de src/ hors du cœur, de la plate-forme
// et de l'interface, absent du graphe.
#pragma once
#include "ui/fenetre/KenoMain.h"
