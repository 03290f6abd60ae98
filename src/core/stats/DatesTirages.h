#pragma once
// Date d'un tirage de la base, telle que les textes des statistiques l'écrivent.

#include "core/app/Tirages.h"
#include <QString>

// Date du tirage d'indice d, longue ("mercredi 25 janvier 2023") ou courte ("25/01/2023") ;
// texte vide hors de la base ou pour une clé de date invalide.
QString DateLongueTirage(const BaseTirages &base, int d);
QString DateCourteTirage(const BaseTirages &base, int d);
// Plage des tirages d'indices premier à dernier sur deux lignes : "du <date longue>\nau <date longue>".
QString PlageDatesLongues(const BaseTirages &base, int premier, int dernier);
