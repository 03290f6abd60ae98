#pragma once
// Échelle de l'interface : la fenêtre est dessinée pour un écran de 800 × 600.

struct EchelleEcran {
    double FacteurZoom = 1.0;
    bool Maximiser = false;        // les deux facteurs diffèrent de moins de 0,01
    int Pourcentage = 100;         // FacteurZoom × 100 tronqué
    bool ElargirDecalages = false; // écran plus large que 800 pixels
};

EchelleEcran CalculerEchelle(int largeurEcran, int hauteurEcran);

// Une taille de conception multipliée par le facteur, tronquée vers zéro.
int AEchelle(double valeur, double facteurZoom);
