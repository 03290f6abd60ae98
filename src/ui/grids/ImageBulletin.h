#pragma once
// L'image d'une grille d'un bulletin de jeu (249 × 538 pixels, dessinée par le programme) :
// un en-tête, les 49 cases des numéros en dix rangées de cinq, les dix ronds des numéros
// chance en deux rangées ; et les marques d'une grille, carrés pleins au centre des cases.

#include "core/grids/Grilles.h"

#include <QImage>

// L'image vierge, aux cases placées comme le disent CaseNumero et CaseChance.
const QImage &ImageBulletinVierge();
// DessinerApercuBulletin : une copie de l'image vierge portant les marques de la grille
// (taille des marques de 1 à 4).
QImage ImageGrilleBulletin(const TGrille &grille, int tailleMarques);
