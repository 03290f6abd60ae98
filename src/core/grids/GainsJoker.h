#pragma once
// Gains des entrées JOKER+ contre le numéro JOKER+ du tirage, et leur partie du
// rapport « Lotoveri.dat ».

#include "core/grids/Grilles.h"
#include "core/grids/TextesGains.h"

#include <array>

// Gain par euro de mise unitaire pour x chiffres trouvés (0 à 7), sans et avec « +ou-1 ».
inline constexpr int GainsJoker[8] = {0, 1, 5, 50, 500, 2500, 25000, 250000};
inline constexpr double GainsJokerPlusOuMoins1[8] = {0, 1, 1.5, 6, 60, 600, 3000, 30000};

using ChiffresJokerTirage = std::array<int, 7>; // le plus fort en premier

// Série de chiffres trouvés depuis un bout du numéro.
struct SerieJoker {
    int Longueur = 0;
    bool Tolerance = false; // un chiffre à un pas près (« +ou-1 ») fait partie de la série
};

struct ResultatJoker {
    SerieJoker Gauche; // depuis le premier chiffre
    SerieJoker Droite; // depuis le dernier chiffre
    double MontantGauche = 0.0;
    double MontantDroite = 0.0;
};

// Séries de gauche et de droite d'une entrée et leurs gains en euros.
ResultatJoker EvaluerJoker(const TJoker &joker, const ChiffresJokerTirage &tirage);

// Partie JOKER+ du rapport ; rend le total gagné en euros. Ses montants s'écrivent entiers,
// groupés par milliers, sauf ceux qui ont des centimes, écrits avec leurs deux décimales ; les
// francs toujours avec deux décimales.
double VerifierGainsJoker(const std::vector<TJoker> &jokers, const ChiffresJokerTirage &tirage,
                          RedactionGains &redaction);
