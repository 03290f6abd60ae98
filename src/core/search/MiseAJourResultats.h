#pragma once
// Mise à jour des résultats stockés sur toute la base quand la base a des tirages de plus que
// les résultats (T tirages comptés, N dans la base).
//
// Les résultats sont recomptés à neuf sur toute la base : le fichier reçoit exactement les
// lignes extrêmes qu'une recherche sur toute la base garderait (les lignes dépassées
// disparaissent, celles toujours extrêmes restent). Les lignes des combinaisons qu'ont
// apportées les tirages T + 1 à N portent la marque " N" : celles que CombNewSearch donne pour
// l'un de ces tirages.

#include "core/search/BornesRecherche.h"
#include "core/search/InstantaneTirages.h"
#include <QStringList>
#include <optional>

// Lignes marquées des combinaisons de k numéros du tirage n (base 1) qui atteignent les seuils
// de la taille, comptées sur les tirages 1 à n (le tirage n compris) :
// - 2 et 3 numéros : compte >= Sup ; puis, indépendamment, compte - 1 = Inf (une combinaison
//   qui remplit les deux conditions a deux lignes) ;
// - 4 et 5 numéros : compte >= maximum, qui part de Sup pour chaque appel et prend le compte
//   de chaque ligne donnée ; une combinaison dont les k - 1 premiers numéros ont déjà un
//   compte sous ce maximum n'est pas examinée plus loin ;
// - 6 à 10 numéros : aucune (un tirage n'a que cinq numéros).
// Les comptes sont ceux des noyaux de co-apparition sur les listes des apparitions de toute
// la base.
QStringList CombNewSearch(const InstantaneTirages &tirages, int taille, const BorneInfSup &bornes, int n);

struct ResultatsMisAJour {
    QStringList Lignes;
    std::optional<int> Inf; // absente : la borne inférieure en place ne change pas
    int Sup = 0;
    bool AEcrire = false; // le fichier "comb<k>.dat" est à réécrire
};

// base : toute la base (intervalle 1 à N). Quand T >= N, les lignes stockées reviennent sans
// leur marque, rien n'est à écrire et les bornes restent. Sinon le recompte : maxima seuls
// jusqu'à 250 tirages (la borne inférieure ne change pas), minima et maxima au-delà.
ResultatsMisAJour MettreAJourResultats(const InstantaneTirages &base, int taille, const BorneInfSup &bornes,
                                       int tiragesStockes, const QStringList &lignesStockees);
