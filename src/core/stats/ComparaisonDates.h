#pragma once
// Tri des colonnes « Date » des grilles de statistiques : chaque texte de cellule (date
// longue, par exemple « samedi 5 novembre 2022 », ou marqueur « jamais sorti ») devient une
// clé aaaammjj ; le marqueur reçoit une clé plus ancienne que toute date.

#include <QString>

// Marqueurs des grilles des numéros et des chances, puis des grilles de combinaisons
// (les routines de statistiques les écrivent suivis d'un blanc).
inline const QString MarqueurPasEncoreSorti = QStringLiteral("Pas encore sorti");
inline const QString MarqueurJamaisSorti = QStringLiteral("Jamais sorti");

// Clé de tri d'un texte de cellule ; le marqueur (blancs de tête et de fin ôtés) donne
// « 00001225 ». Tout texte donne une clé (une cellule vide donne « 0 »).
QString CleDateCellule(const QString &texte, const QString &marqueur);

// Comparaison de deux textes de cellules : 1 quand la clé du premier est plus petite, 0 si
// elles sont égales, -1 sinon. Le tri croissant d'une colonne « Date » met donc la date la
// plus récente en tête et les éléments jamais sortis à la fin.
int ComparerDatesCellules(const QString &texte1, const QString &texte2, const QString &marqueur);
