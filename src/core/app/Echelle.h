#pragma once
// Échelle de l'interface : la fenêtre est dessinée pour un écran de 800 × 600.

#include <QSize>

#include <functional>

constexpr int LargeurEcranConception = 800;
constexpr int HauteurEcranConception = 600;

struct EchelleEcran {
    double FacteurZoom = 1.0;
    bool Maximiser = false;        // les deux facteurs diffèrent de moins de 0,01
    int Pourcentage = 100;         // FacteurZoom × 100 tronqué
    bool ElargirDecalages = false; // écran plus large que 800 pixels
};

EchelleEcran CalculerEchelle(int largeurEcran, int hauteurEcran);

// Le plancher de l'échelle : le plus petit pourcentage où le texte de la fenêtre, de taille `texte`
// à 100 %, n'est pas plus petit que le plus petit texte de l'interface, de taille `plancher` (dans
// la même unité).
int PourcentagePlancher(double texte, double plancher);

// L'échelle ramenée à un autre pourcentage que celui de l'écran : le facteur le suit, pour que les
// tailles fixées par le code (AEchelle) et la mise à l'échelle des contrôles prennent le même.
EchelleEcran EchelleRamenee(const EchelleEcran &ecran, int pourcentage);

// Le plus grand pourcentage, au plus celui de l'écran, où la fenêtre et chacune de ses pages tiennent
// dans la zone disponible de l'écran. `encombrement(p)` met la fenêtre à p % et rend la part de la
// zone qu'elle prend (plus de 1 : elle déborde, en largeur ou en hauteur). Jamais moins que le
// plancher, même sur un écran plus petit que celui de conception : en dessous, le texte serait plus
// petit que celui de conception, et ce sont les pages qui défilent. La fenêtre peut rester à un
// autre pourcentage essayé : l'appelant la met au pourcentage rendu.
int PourcentageTenu(int pourcentageEcran, int plancher, const std::function<double(int)> &encombrement);

// Une taille de conception multipliée par le facteur, tronquée vers zéro.
int AEchelle(double valeur, double facteurZoom);

// La taille de la fenêtre principale, cadre compris (sa largeur et sa hauteur de conception
// comptent le cadre) : 800 × 600 à l'échelle, agrandie à la taille où tout son contenu tient
// sans défilement (tailleContenu, cadre compris), au plus la zone disponible de l'écran (sans ses
// panneaux). Sur un écran de 4:3, où elle est agrandie, toute la zone disponible : c'est sa taille
// aussi sous un gestionnaire de fenêtres qui ne l'agrandit pas.
QSize TailleFenetre(const QSize &zoneDisponible, const EchelleEcran &echelle, const QSize &tailleContenu);
