#pragma once
// Remplissage des blocs de rangs des fiches de la liste en mémoire, sur l'intervalle du
// calcul :
// - « &Rangs » : les fiches qui portent la marque des rangs pas encore calculés reçoivent
//   leurs blocs sous le rang le plus haut (celui-ci ne change pas) ; les autres sont passées
//   sans changer. Rien à faire en mode 0 ;
// - adaptation : tous les blocs de toutes les fiches, pour un nouvel intervalle ou des
//   fiches importées.
// Le bloc i compte les tirages où la fiche a le nombre de numéros de son rang (mode 0 : les
// K ; mode 1 : PremierRang + i ; mode 2 : i). Les tirages de chaque rang se lisent en
// ensembles de bits, suite par suite.
//
// Le traitement de fond remplit la liste sur place : il la tient seul tant qu'il tourne (la
// session la lui prête, voir TachesRecherche.h), fiche après fiche dans l'ordre.
//
// Progression, pour N fiches : avant la fiche r, quand N >= 100, un pas de plus chaque fois
// que r + 1 est un multiple de N / 100, sans dépasser 100 ; sous 100 fiches, r. Arrêt testé
// après chaque fiche : les fiches passées ont leurs blocs, les autres restent comme elles
// étaient.

#include "core/lists/ListeCombinaisons.h"
#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"

enum class GenreRemplissage {
    Rangs,      // « &Rangs » : les fiches marquées, sous le rang le plus haut
    Adaptation, // tous les blocs de toutes les fiches
};

// Dernière position de la progression pour N fiches (100, ou N sous 100 fiches).
int PasRemplissage(qsizetype nombre);

// Rend le nombre de fiches passées (NbRangsRemplis) : toutes quand le remplissage va au bout,
// aucune en mode 0 pour « &Rangs ».
qsizetype RemplirRangs(const InstantaneTirages &tirages, ListeCombinaisons &liste, GenreRemplissage genre,
                       RapportRecherche &rapport);
