#pragma once
// Jauge de progression : une QProgressBar dont le texte est le pourcentage entier tronqué de
// la plate-forme (PourcentageEntier), le même que celui des barres des grilles, et qui se dessine
// avec le reste de la fenêtre.

#include <QProgressBar>

class Jauge : public QProgressBar
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
    // « 58% » ; rien pour une jauge remise (sous son minimum) ou sans étendue.
    QString text() const override;
    // La valeur, montrée au prochain dessin de la fenêtre. QProgressBar::setValue se redessine
    // sur-le-champ (repaint) dès que ce qu'elle montre change : à chaque pour cent d'un traitement,
    // le fil principal peignait et envoyait la fenêtre au serveur X, puis attendait qu'il l'ait
    // prise, des dizaines de millisecondes quand le serveur attend lui-même son tour sur une machine
    // chargée. Ici le dessin est demandé et se fait avec les autres au prochain tour de la boucle.
    // Elle cache celle de QProgressBar : une jauge se tient par un pointeur de Jauge.
    void setValue(int valeur);
};
