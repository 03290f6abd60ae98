#pragma once
// Gains d'une grille contre un tirage (grilles simples et multiples, règles de la
// période, second tirage) et cumul du bilan sur une plage de tirages.

#include "core/app/Tirages.h"
#include "core/grids/Grilles.h"
#include "core/grids/TablesGains.h"

#include <array>
#include <cstdint>
#include <vector>

// Une grille de quatre numéros sans chance se note comme une grille simple.
bool EstGrilleQuatreNumeros(const TGrille &grille);

inline bool NumeroSorti(int numero, const TTirage &tirage)
{
    for (const int sorti : tirage.Numeros)
        if (sorti == numero)
            return true;
    return false;
}
int NumerosTrouves(const TGrille &grille, const TTirage &tirage);
int ChancesTrouvees(const TGrille &grille, const TTirage &tirage);

struct ResultatGrille {
    int NumerosTrouves = 0;
    int ChancesTrouvees = 0;
    // Une ligne des tables existe pour la clé (ou, à quatre numéros sans chance, un rang est atteint).
    bool Gagnante = false;
    // Grilles simples gagnantes par rang : indice 0 = rang 1.
    std::array<std::int32_t, NbRangsPremierTirage> Gagnants{};
};

// Premier tirage : table choisie par la date du tirage (règles d'avant ou depuis 2017).
ResultatGrille EvaluerPremierTirage(const TGrille &grille, const TTirage &tirage);
// Second tirage (rangs 1 à 4 ; la participation de la grille n'est pas testée ici).
ResultatGrille EvaluerSecondTirage(const TGrille &grille, const TTirage &tirage);

// Rapport en euros d'un gagnant du rang (1 à 9) du tirage à la position p (1 à NbTirages).
double RapportRang(const BaseTirages &base, int p, int rang);

// Cumul d'une grille sur la plage : gagnants et montants par rang (indice 0 = rang 1).
struct BilanRangs {
    std::array<std::int64_t, NbRangsPremierTirage> Gagnants{};
    std::array<double, NbRangsPremierTirage> Montants{};
};
struct BilanGrille {
    BilanRangs PremierTirage;
    BilanRangs SecondTirage; // rangs 1 à 4
    double Total() const;
};

// Ajoute à chaque grille ce qu'elle gagne au tirage à la position p (1 à NbTirages).
void CumulerGainsTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                        std::vector<BilanGrille> &bilans);
// Idem au second tirage, pour les grilles qui le jouent.
void CumulerGains2ndTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                           std::vector<BilanGrille> &bilans);

struct BilanGains {
    std::vector<BilanGrille> Grilles; // une par grille, dans l'ordre de la liste
    bool AvecPremierTirage = false;   // la plage tient au moins un premier tirage
    bool AvecSecondTirage = false;
    int JoursPremierTirage = 0;    // jours dont la plage tient le premier tirage
    int JoursSecondTirageSeul = 0; // jours dont la plage ne tient que le second tirage
};

// Bilan des grilles sur les tirages premier..dernier (positions de 1 à NbTirages,
// ramenées dans la table).
BilanGains CalculerBilan(const BaseTirages &base, const ListeGrilles &grilles, int premier, int dernier);
// Investissement d'une grille : sa mise × les jours de la plage qu'elle joue (chaque
// jeu compté une fois, second tirage compris dans la mise du jour).
double Investissement(const TGrille &grille, const BilanGains &bilan);
