#pragma once
// Saisie d'un reçu de jeu : les numéros JOKER+ tapés avec leur mise, la date de
// participation (un lundi, un mercredi ou un samedi), le nom du fichier et la fusion avec
// un reçu déjà enregistré pour la même date (l'ancien d'abord).

#include "core/app/Resultat.h"
#include "core/grids/Grilles.h"

#include <QDate>
#include <QString>

// Option d'une entrée : 1 « 1€ », 2 « 2€ » (indice de la mise cochée + 1), plus 2 avec « +ou-1 ».
int OptionJoker(int indiceMise, bool plusOuMoins1);
// « 1 Numéro restant à saisir », « 3 Numéros restant à saisir ».
QString TexteNumerosRestants(int restants);
// Un jour de tirage : lundi, mercredi ou samedi.
bool JourDeTirage(const QDate &date);

// Le reçu fusionné : les grilles et les entrées de l'existant d'abord, puis les nouvelles ;
// refusé (message de capacité) au-delà de 9999 grilles ou 9999 entrées.
Resultat<ContenuRecu> FusionnerRecus(const ContenuRecu &existant, const ContenuRecu &nouveau);

inline const QString MessageCapaciteGrilles =
    QStringLiteral("Vous avez atteint la capacité maximum pour la mise en mémoire de grilles...");
