#pragma once
// Échelle de l'interface : la fenêtre est dessinée pour un écran de 800 × 600.

#include <QRect>

constexpr int LargeurEcranConception = 800;
constexpr int HauteurEcranConception = 600;

struct EchelleEcran {
    double FacteurZoom = 1.0;
    bool Maximiser = false;        // les deux facteurs diffèrent de moins de 0,01
    int Pourcentage = 100;         // FacteurZoom × 100 tronqué
    bool ElargirDecalages = false; // écran plus large que 800 pixels
};

EchelleEcran CalculerEchelle(int largeurEcran, int hauteurEcran);

// Une taille de conception multipliée par le facteur, tronquée vers zéro.
int AEchelle(double valeur, double facteurZoom);

// La place de la fenêtre principale, cadre compris (sa largeur et sa hauteur de conception
// comptent le cadre) : 800 × 600 à l'échelle, agrandie à la taille où tout son contenu tient
// sans défilement (tailleContenu, cadre compris), au plus la zone disponible de l'écran (sans ses panneaux),
// en haut de cette zone et centrée en largeur.
QRect PlaceFenetre(const QRect &zoneDisponible, double facteurZoom, const QSize &tailleContenu);
