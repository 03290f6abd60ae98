#pragma once
// Ce que les lignes du rapport demandent aux coupures de ses pages imprimées : un titre (du
// rapport, d'une section, un sous-titre) reste sur la page de la ligne qu'il annonce, avec
// les lignes vides entre eux ; les lignes d'une boîte (un tableau en traits) restent
// ensemble.

#include "core/analyses/DocumentRapport.h"

#include <vector>

// Pour chaque ligne du document, dans l'ordre (la première, puis une par élément qui commence
// une ligne ; les points de contrôle n'en commencent pas) : vrai quand elle doit rester sur
// la page de la ligne suivante.
std::vector<bool> LignesGardeesAvecLaSuivante(const DocumentRapport &document);
