#pragma once
// Graphique de pointage : les 30 derniers tirages (tous sous 30), une ligne par tirage et un
// point par numéro (colonnes 1 à 49) et par numéro chance (colonnes 50 à 59), chaque numéro
// coloré selon la sélection de l'utilisateur.

#include "core/stats/LignesStats.h"
#include <array>
#include <cstdint>
#include <vector>

constexpr int NbTiragesPointage = 30;

// Par numéro 1 à 49 : -1 hors de la sélection, 0 sélection principale, 1 secondaire.
using EtatsSelectionNumeros = std::array<int, NbNumeros>;

struct CouleursPointage {
    std::uint32_t neutres = CouleursGraphes::Aqua;
    std::uint32_t prioriteAbsolue = CouleursGraphes::Rouge;
    std::uint32_t prioriteSecondaire = CouleursGraphes::Bleu;
};

struct GraphePointage {
    int minimum, maximum; // axe gauche : positions des tirages (1 = le plus ancien)
    std::vector<PointGraphe> points;
};

// Points dans l'ordre des tirages (le plus ancien d'abord), numéros dans l'ordre des cases,
// puis le numéro chance (jaune) quand le tirage en a un. Un état de sélection inconnu
// n'ajoute pas de point.
GraphePointage PointsPointage(const BaseTirages &base, const EtatsSelectionNumeros &etats,
                              const CouleursPointage &couleurs);
