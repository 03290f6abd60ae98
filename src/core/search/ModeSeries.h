#pragma once
// « Mode Séries » de l'onglet « Combinaisons N » : les recherches ne portent plus que sur des
// numéros consécutifs. Chaque mode de calcul garde ses bornes avec l'intervalle qui va avec
// elles ; revenir dans un mode sur le même intervalle rend ses bornes. La sélection de
// numéros du mode normal est gardée pendant les séries (elles n'en ont pas).

#include "core/lists/Selection.h"
#include "core/search/BornesRecherche.h"

struct BornesModeCalcul {
    int IntervalleInf = -1; // -1 : jamais gardées
    int IntervalleSup = -1;
    std::array<int, 9> TiragesBornes{};
    std::array<BorneInfSup, 9> Bornes{};
};

struct CopiesModesCalcul {
    BornesModeCalcul Normal; // gardées au passage en séries
    BornesModeCalcul Series; // gardées au retour au mode normal
    CasesSelection EtatsCasesNormal{};
};

// Passage en séries : les bornes et la sélection du mode normal sont gardées ; les bornes des
// séries reviennent quand elles valent pour cet intervalle, sinon toutes sont remises à
// {0, 0}, jamais calculées pour 2 à 5 numéros.
void EntrerModeSeries(CopiesModesCalcul &copies, BornesRecherche &bornes, int tirageInf, int tirageSup,
                      const CasesSelection &cases);

// Retour au mode normal : les bornes des séries sont gardées ; sur toute la base, les bornes
// sont remises et l'appelant relit "COMBCALC.INI" (vrai rendu) ; sinon les bornes du mode
// normal reviennent quand elles valent pour cet intervalle, ou sont remises. Remettre avant de
// relire : un fichier absent ou abîmé ne laisse jamais les bornes des séries passer pour
// celles de toutes les combinaisons.
bool QuitterModeSeries(CopiesModesCalcul &copies, BornesRecherche &bornes, int tirageInf, int tirageSup,
                       int nbTirages);

// La base a changé : les bornes gardées de chaque mode, comptées sur l'ancienne base, ne
// reviennent plus, même sur un intervalle de mêmes numéros ; la sélection gardée reste.
void OublierBornesGardees(CopiesModesCalcul &copies);
