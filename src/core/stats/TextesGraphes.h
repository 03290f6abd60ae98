#pragma once
// Textes du graphique des statistiques : la première ligne du titre et les bulles d'un point.

#include "core/stats/EcartsSuites.h"
#include "core/stats/LignesStats.h"
#include <QString>

// Première ligne du titre pour les tirages premier à dernier (numéros de tirage, à partir de 1).
QString TitreGraphiqueStats(const BaseTirages &base, int premier, int dernier);

// Les deux textes d'une bulle ("@" sépare les lignes) : le haut (neuf lignes, la deuxième
// vide) et le compact (cinq lignes). chance : le point est un numéro chance.
struct TextesBulle {
    QString haut, compact;
};
TextesBulle TextesBulleGraphique(bool chance, int etiquette, const EcartsSuites &r);

// Hauteur relative d'un point entre le plus bas et le plus haut de la série, en pour cent
// (quotient tronqué) ; 0 quand tous les points ont la même hauteur.
int PourcentageHauteur(int nbFois, int yMin, int yMax);

// Bulle montrée au clic sur le point de la position donnée (0 à 58) du graphique dont lignes est
// la table, sur les tirages premier à dernier (indices) : la bulle 1 (à droite du pointeur) pour
// les positions 0 à 29, la 2 (à gauche) ensuite ; le texte compact au-dessus de 90 %.
struct BulleGraphe {
    int bulle;
    QString texte;
};
BulleGraphe DecrireBulleGraphique(const TableLignesStats &lignes, const TablesTirages &tables, int premier,
                                  int dernier, int position);
