#pragma once
// Ce que la fin d'une recherche du mode « Combinaisons les plus ou moins sorties » garde de
// ses résultats : les combinaisons dont le compte est une des bornes de la taille.

#include "core/search/RapportRecherche.h"
#include <QStringList>

// Garde les lignes dont le compte vaut inf ou sup, dans leur ordre ; une ligne sans compte
// lisible disparaît.
void FiltrerListeDeuxValeurs(QStringList &lignes, int inf, int sup);
// Garde les lignes dont le compte vaut sup.
void FiltrerListeValeur(QStringList &lignes, int sup);
// Lignes des fiches extrêmes {NbFois, numéros...} dont le compte vaut inf ou sup, dans
// l'ordre des fiches.
QStringList RemplirListeExtremes(const LotFiches &fiches, int inf, int sup);
