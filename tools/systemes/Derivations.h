#pragma once
// Plans tirés d'autres plans stockés, sans recherche : un numéro de moins, quelques
// numéros de plus, ou la sélection partagée en parts couvertes chacune par un plan de
// garantie X/X.

#include "Ensembles.h"

#include <string>
#include <vector>

// Chaque bloc de moins de k éléments est complété par les plus petits éléments absents de
// 0..v-1 ; les doublons sont retirés.
std::vector<Masque> Completer(std::vector<Masque> blocs, int v, int k);

// Recouvrement sur v éléments tiré d'un recouvrement sur v + 1 : l'élément retiré est
// celui qui laisse le moins de blocs (un bloc amputé contenu dans un autre disparaît, les
// autres sont complétés), les éléments suivants descendent d'un rang.
std::vector<Masque> SansUnElement(const std::vector<Masque> &blocs, int v, int k);

// Garantie X/X sur v = S - B numéros hors base : les j derniers numéros ajoutés au plan
// de S - j (recouvrement C(v - j, k, t)), avec les blocs qui les contiennent tous et
// complètent un recouvrement C(v - j, k - j, t - 1) des autres ; le j le moins cher,
// vide s'il n'y en a pas.
std::vector<Masque> AvecNouveaux(const std::string &dossierPlans, int X, int B, int S);

// Garantie X/Y (Y > X) : tout tirage de m = Y - B numéros met t = X - B numéros dans une
// même part dès que p (t - 1) + d < m, p parts couvertes chacune par le plan X/X stocké
// et d numéros laissés de côté ; le partage le moins cher, vide s'il n'y en a pas.
std::vector<Masque> Partage(const std::string &dossierPlans, int X, int Y, int B, int S);
