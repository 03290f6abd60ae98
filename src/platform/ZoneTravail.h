#pragma once
// Garder une fenêtre dans la zone de travail de l'écran (la surface de l'écran
// moins les barres du bureau), sans changer sa taille.

#include <QPoint>
#include <QRect>

class QWidget;

// Coin haut-gauche qui met `fenetre` dans `zoneTravail` : la fenêtre est poussée
// vers l'intérieur ; plus grande que la zone, ses bords gauche et haut l'emportent.
QPoint GarderDansZoneTravail(const QRect &fenetre, const QRect &zoneTravail);

// Déplace la fenêtre (cadre compris) dans la zone de travail de l'écran le plus
// proche, sans changer sa taille, et rend son nouveau coin haut-gauche.
QPoint GarderDansZoneTravail(QWidget *fenetre);
