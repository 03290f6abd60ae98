#pragma once
// Fichier de sélection ".slt" des systèmes : le compte des numéros choisis puis, pour
// les numéros 1 à 49, 1 (numéro de base), 2 (choisi) ou 0 ; chaque valeur suivie d'un
// blanc, sans fin de ligne.

#include "core/app/Resultat.h"
#include <QByteArray>
#include <array>

using EtatsSelection = std::array<int, 49>; // l'état du numéro i + 1 : 0, 1 ou 2

// Une sélection du système compte au plus deux numéros de base.
constexpr int MaxNumerosBaseSelection = 2;

QByteArray TexteSelectionSysteme(const EtatsSelection &etats);
// Les états du fichier tels quels, même plus de deux numéros de base (l'onglet les pose
// par la règle du cycle). Le compte est ignoré ; une valeur manquante ou illisible (et
// toutes les suivantes) vaut 0, une valeur autre que 1 ou 2 aussi.
Resultat<EtatsSelection> LireSelectionSysteme(const QByteArray &texte);
