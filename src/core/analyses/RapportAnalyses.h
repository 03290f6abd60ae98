#pragma once
// Le rapport « Analyses N » sur une plage de tirages : titre, sommaire à liens, puis les
// sections (numéros en commun entre tirages consécutifs, statistiques des 49 numéros,
// terminaisons, pairs et impairs, septaines, cases de sortie, rayonnement de chaque
// numéro sur les cases). Il est refait en entier à chaque changement de plage.

#include "core/analyses/DocumentRapport.h"
#include "core/analyses/NavigationRapport.h"
#include "core/app/Tirages.h"

#include <array>
#include <span>

// Images de la liste du rapport.
constexpr int ImageRetour = 1; // point chaud de chaque lien de retour
constexpr int ImagePuce = 3;   // puce devant chaque entrée du sommaire

struct RapportAnalyses {
    DocumentRapport document;
    DispositionRapport disposition = DispositionRapport::UnTirage;
    int premier = 1; // numéros de tirage de la plage (à partir de 1), bornes comprises
    int dernier = 1;
    int NbTirages() const { return dernier - premier + 1; }
};

// premier, dernier : indices dans tirages (à partir de 0), premier <= dernier.
RapportAnalyses ConstruireRapportAnalyses(std::span<const TTirage> tirages, int premier, int dernier);

// Numéros communs à deux tirages (croissants) ; communs reçoit ces numéros dans l'ordre,
// suivis de 0. Un numéro manquant (0) n'est jamais commun.
int CompterNumerosCommuns(const std::int32_t (&a)[5], const std::int32_t (&b)[5],
                          std::array<int, 5> &communs);
