#pragma once
// Vérification exhaustive de la garantie d'un système réducteur (C++ standard seul,
// partagé avec l'outil de construction des catalogues).
//
// Garantie X/Y sur une sélection de numéros dont B numéros de base : chaque grille
// contient les B numéros de base et, chaque fois que Y des numéros tirés sont dans la
// sélection (les numéros de base parmi eux), une grille au moins contient X numéros
// tirés.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using GrilleSysteme = std::array<int, 5>;

struct GarantieSysteme {
    int X = 0;
    int Y = 0;
    std::vector<int> Selection; // numéros de la sélection hors base (1..49)
    std::vector<int> Base;      // numéros de base (1..49)
};

// Message d'échec (avec un contre-exemple), vide quand la garantie tient.
std::string VerifierGarantie(const GarantieSysteme &garantie, const std::vector<GrilleSysteme> &grilles);

// Coefficient binomial C(n, k) pour n <= 64, k <= 5 (0 hors du domaine).
std::uint64_t Binomial(int n, int k);
