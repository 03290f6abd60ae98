#pragma once
// Import d'un système réducteur vers la liste en mémoire : chaque grille du système devient
// une fiche de combinaison de K = P numéros, sans statistiques ; le calcul de ses blocs sur
// l'intervalle du calcul est l'affaire de l'adaptation de la liste, lancée ensuite.

#include "core/app/Resultat.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/systems/Systeme.h"

// Le choix « Stocker en mémoire : » de « Combinaisons N » : 0 « Le premier rang » donne le
// mode de stockage 0 (un bloc, à zéro) ; 1 « Tous les rangs » donne le mode 1 (un bloc par
// rang gagnant de K, chacun marqué « à calculer »), pas le mode 2 d'une recherche.
// Les numéros de chaque grille sont rangés en ordre croissant, l'ordre de toute fiche.
// L'erreur dit pourquoi la liste ne peut pas être faite (mode 1 sans rangs gagnants qui se
// suivent jusqu'à K) ; rien n'est alors changé.
Resultat<ListeCombinaisons> ListeDuSysteme(const TSysteme &systeme, int choixStockage,
                                           const TableGains &gains, int tirageInf, int tirageSup);
