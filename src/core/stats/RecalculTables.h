#pragma once
// Reconstruction de toutes les tables après un changement de la base (la session la fait,
// puis l'annonce : chaque vue suit les nouvelles tables).
//
// Ne jamais lancer la reconstruction pendant qu'un traitement de fond lit les tables :
// l'interface refuse alors la commande avec « Attendez la fin du traitement en cours... ».

#include "core/stats/TablesTirages.h"
#include <QString>

// L'intervalle du calcul (numéros de tirage, bornes comprises), sur trois lignes :
// "Statistiques sur N tirages\ndu <date longue du premier>\nau <date longue du dernier>" ;
// ou sur deux : "Statistiques sur N tirages\ndu <date courte du premier> au <date courte du dernier>".
QString TexteIntervalleLong(const BaseTirages &base, int tirageInf, int tirageSup);
QString TexteIntervalleCourt(const BaseTirages &base, int tirageInf, int tirageSup);

// Positions, apparitions de toute la base, des chances (depuis premierTirageChance quand
// baseRecente est faux, sur toute la base sinon), intervalle := toute la base et ses tables.
void RecalculerTablesTirages(const BaseTirages &base, TablesTirages &tables, bool baseRecente,
                             int premierTirageChance);
