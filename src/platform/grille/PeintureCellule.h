#pragma once
// Aspect et dessin d'une cellule de grille : fond uni ou dégradé, texte avec ses
// balises d'image, barre de progression. Le délégué des cellules et l'en-tête de la
// grille dessinent par ces mêmes fonctions.

#include "platform/grille/BalisesImage.h"
#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>

class QPainter;

// Dégradé vertical du haut (debut) vers le bas (fin).
struct Degrade {
    QColor debut;
    QColor fin;
};

struct ApparenceCellule {
    QColor fond;
    std::optional<Degrade> degrade; // quand présent, remplace le fond uni
    QColor texte;
    QFont police;
    Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter;
};

// Cellule de progression : le texte de la cellule est un entier entre minimum et maximum.
struct Progression {
    int minimum = 0;
    int maximum = 100;
};

// Aspect des barres de progression : trois niveaux séparés par deux seuils (en %).
struct AspectProgression {
    QColor texte{0, 0, 128};
    QColor bord{0, 0, 128};
    QColor vide{255, 255, 255};
    int seuilMoyen = 33;
    int seuilHaut = 66;
    Degrade niveaux[3] = {
        {{0, 255, 0}, {0, 255, 0}}, {{255, 128, 255}, {255, 202, 255}}, {{255, 0, 0}, {255, 0, 0}}};
};

// Texte écrit sur la barre : le pourcentage entier tronqué (PourcentageEntier), « 75% ».
QString TexteProgression(int valeur, const Progression &progression);

// Largeur qu'il faut à une cellule de cette hauteur pour montrer ce texte entier, ses
// images et ses marges comprises.
int LargeurCellule(const QFont &police, const QString &texte, const ImagesGrille &images, int hauteurCellule);

void PeindreFond(QPainter &peintre, const QRect &rect, const ApparenceCellule &apparence);
void PeindreTexte(QPainter &peintre, const QRect &rect, const ApparenceCellule &apparence,
                  const QString &texte, const ImagesGrille &images);
void PeindreProgression(QPainter &peintre, const QRect &rect, int valeur, const Progression &progression,
                        const AspectProgression &aspect, const QFont &police);
