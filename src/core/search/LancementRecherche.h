#pragma once
// Le chemin d'un clic sur « COMB &k » au mode « Combinaisons les plus ou moins sorties »,
// selon la longueur L de l'intervalle du calcul et le nombre de tirages T des bornes de la
// taille (celui des résultats stockés) : pour L = T, les résultats stockés sont relus ; sinon
// la recherche est faite. L < T n'arrive que sur toute la base quand elle a perdu des tirages
// depuis le compte : les résultats stockés comptent alors des tirages qui n'y sont plus.
// Un fichier de résultats absent ou refusé fait aussi refaire la recherche.

enum class CheminExtremes { Reutiliser, Rechercher };

CheminExtremes CheminLancementExtremes(int longueur, int tiragesBornes, bool fichierLisible);
