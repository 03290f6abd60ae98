#pragma once
// Ce que les lignes du rapport demandent aux coupures de ses pages imprimées : un titre (du
// rapport, d'une section, un sous-titre) reste sur la page de la ligne qu'il annonce, avec
// les lignes vides entre eux ; les lignes d'une boîte (un tableau en traits) restent
// ensemble. Le rendu note le genre de chaque ligne qu'il pose ; la règle en déduit les
// lignes gardées avec la suivante.

#include "core/analyses/DocumentRapport.h"

#include <optional>
#include <vector>

enum class GenreLigne { Vide = 0, Texte, Titre, Boite };

// Le genre d'une ligne une fois l'élément posé (un point de contrôle n'en pose pas) : sans
// genre encore (l'élément commence la ligne), celui que donne l'élément ; ensuite, un élément
// qui n'est pas blanc fait d'une ligne vide une ligne de texte.
GenreLigne GenreLigneAvec(std::optional<GenreLigne> genre, const ElementRapport &element);

// Pour chaque ligne, de leurs genres dans l'ordre du document : vrai quand elle doit rester
// sur la page de la ligne suivante.
std::vector<bool> LignesGardeesAvecLaSuivante(const std::vector<GenreLigne> &genres);
