#pragma once
// Recherche des combinaisons les plus (et les moins) sorties sur l'intervalle du calcul, au
// mode « Combinaisons les plus ou moins sorties » : paires, et combinaisons de 3 à 5 numéros.
//
// Les combinaisons sont examinées dans l'ordre lexicographique (premier numéro a de 1 à
// 50 - k, puis les suivants) ; en « Mode Séries », seules les k numéros consécutifs
// a, a + 1, ..., a + k - 1. Chaque combinaison de compte c (comparé en entier signé de 16 bits)
// - qui atteint le maximum courant (c >= maximum, parti de la borne Sup en place) le
//   remplace et est remise ; les égalités sont remises aussi ; quand aucune n'atteint la borne
//   Sup en place (un intervalle d'un tirage n'a aucune paire de compte 2), celles du plus grand
//   compte sont remises à la fin, et ce compte est le maximum : la borne Sup est toujours celle
//   de l'intervalle, avec les combinaisons qui l'atteignent ;
// - puis, indépendamment, hors « maxima seuls », qui atteint le minimum courant (c <=
//   minimum, parti de 1000) le remplace et est remise une seconde fois.
// Maxima seuls : une ligne "03 17  (05)" par combinaison remise ; sinon une fiche
// {NbFois, numéros...}. La fin de recherche garde celles dont le compte est une des bornes.
//
// Progression : a, une fois par premier numéro (1 à 50 - k) ; arrêt testé après chaque a,
// et alors les bornes ne sont pas écrites. À la fin : les bornes de la taille (minimum et
// maximum ; le maximum seul quand les maxima seuls sont cherchés).
//
// Au-delà des paires, hors « Mode Séries », une combinaison jamais sortie n'est jamais remise
// comme maximum : sans cela, une borne Sup à 0 remettrait des millions de combinaisons sans
// intérêt. Les séries (au plus 48) le sont, comme les paires : sur un intervalle où aucune
// série de k numéros ne sort, toutes sont au maximum 0, et la liste s'accorde aux bornes.
// Aucune combinaison de 6 numéros ou plus ne peut sortir dans un tirage de cinq : ces
// tailles ne se cherchent pas (MessageTailleSansTirage).

#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"
#include <QString>
#include <optional>

struct ParametresExtremes {
    int Taille = 2;           // 2 à 5
    bool Series = false;      // « Mode Séries »
    bool MaximaSeuls = false; // intervalle de 250 tirages au plus : lignes des maxima
    int SupEnPlace = 0;       // Bornes[taille].Sup au lancement
};

constexpr int SeuilMaximaSeuls = 250; // au-delà, minima et maxima

// Nombre de pas de progression (la jauge va de 0 à ce nombre).
int PasRechercheExtremes(int taille);

// Refus d'une taille de 6 à 10 (texte du message), rien pour 2 à 5.
std::optional<QString> MessageTailleSansTirage(int taille);

void RechercherExtremes(const InstantaneTirages &tirages, const ParametresExtremes &parametres,
                        RapportRecherche &rapport);
