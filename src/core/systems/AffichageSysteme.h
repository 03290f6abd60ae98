#pragma once
// Ce que l'onglet « Systèmes réducteurs » montre du système en mémoire : la ligne d'une
// grille, le résumé du système, l'avancement de la jauge pendant que la liste des grilles
// se remplit et la grille atteinte par son numéro.

#include "core/systems/Systeme.h"

#include <QString>

// "03 17 22 40 49 " : chaque numéro sur deux chiffres suivi d'un blanc.
QString LigneGrilleSysteme(const GrilleSysteme &grille, int nbNumeros);
// "Sélection 10 Garantie 2/2 Base 0 Grilles 0006"
QString ResumeSysteme(const TSysteme &systeme);

// La jauge de finalisation pour G grilles : son maximum, et sa position après la grille g
// (à partir de 0), ou -1 quand elle ne bouge pas. Sous 100 grilles, une position par
// grille ; sinon une tous les G div 100 grilles, qui peut dépasser le maximum.
int MaximumJaugeSysteme(int nbGrilles);
int PositionJaugeSysteme(int nbGrilles, int g);

// L'indice (à partir de 0) de la grille dont le numéro est tapé (des chiffres, ou rien) :
// rien ou 0 donne la première, au-delà de la dernière la dernière.
int IndexGrilleTapee(const QString &texte, int nbGrilles);
