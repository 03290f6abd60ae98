#pragma once
// Changement de l'intervalle du calcul des combinaisons : les bornes des recherches pour le
// nouvel intervalle.

#include "core/search/BornesRecherche.h"

// D'où viennent les bornes du nouvel intervalle.
enum class SourceBornesIntervalle {
    Remises,       // un intervalle plus court que la base : bornes remises
    Fichier,       // toute la base hors « Mode Séries » : "COMBCALC.INI" relu
    RemisesSeries, // toute la base en « Mode Séries » : bornes remises
};
SourceBornesIntervalle SourceBornes(int longueur, int nbTirages, bool series);
// La sélection de numéros est validée à nouveau, sauf en « Mode Séries » sur toute la base.
bool RevaliderSelection(SourceBornesIntervalle source);

// Bornes remises pour un intervalle de L tirages : tailles 2 à 5 jamais calculées, {0, 2}
// pour 2 et 3 numéros, {0, 1} pour 4 et 5 ; tailles 6 à 10 {0, 0} calculées sur L ; en
// « Mode Séries », {0, 0} partout. NbTiragesSauve ne change pas.
void RemettreBornesIntervalle(BornesRecherche &bornes, int longueur, bool series);
