#pragma once
// Le chemin d'un clic sur « COMB &k » au mode « Combinaisons les plus ou moins sorties »,
// selon la longueur L de l'intervalle du calcul et le nombre de tirages T des bornes de la
// taille (celui des résultats stockés) :
// - L = T : les résultats stockés sont relus ;
// - L > T : la recherche est faite ;
// - L < T : les résultats de toute la base sont mis à jour.
// Un fichier de résultats absent ou illisible fait refaire la recherche.

#include "core/search/ResultatsStockes.h"

enum class CheminExtremes { Reutiliser, Rechercher, MettreAJour };

// Le fichier que relisent la réutilisation (selon le mode et l'intervalle) et la mise à jour
// (toute la base).
GenreResultats ResultatsALire(int longueur, int tiragesBornes, int nbTirages, bool series);
CheminExtremes CheminLancementExtremes(int longueur, int tiragesBornes, bool fichierLisible);
