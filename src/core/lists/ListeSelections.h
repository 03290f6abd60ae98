#pragma once
// Volet « S É L E C T I O N S » : lignes de sélections de numéros, fichiers ".sel" qui les
// gardent, et sélection aléatoire de A numéros absolus et S numéros secondaires.
//
// Une ligne : chaque numéro sur deux chiffres suivi d'un blanc, puis " (", le nombre de
// numéros, un blanc, une étiquette et ")" : "03 17 25  (3 N°)". Seuls les numéros écrits
// avant la première "(" comptent à la relecture.
//
// Fichier ".sel" : une ligne de sélection par ligne, chacune finie par CR LF ; toute fin
// de ligne est acceptée à la lecture. Le lecteur refuse tout le fichier dès qu'une ligne
// ne se relit pas (ChargerFichier le lit ; EcrireOctets écrit OctetsLignes).

#include "core/app/Resultat.h"
#include "core/lists/Selection.h"
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

constexpr int MinNumerosLigneSelection = 2;
constexpr int MaxNumerosLigneSelection = 35;

// La ligne des numéros (croissants) ; rien hors de 2 à 35 numéros.
std::optional<QString> LigneSelection(std::span<const std::uint16_t> numeros);

// Les numéros écrits avant la première "(" d'une ligne de sélection ou d'une rangée de
// liste, séparés par un ou plusieurs blancs : de 2 à 35 numéros distincts de 1 à 49.
// L'erreur dit ce qui ne va pas.
Resultat<std::vector<std::uint16_t>> NumerosAvantParenthese(const QString &ligne);

// Les lignes du fichier, toutes relues sans erreur ; l'erreur nomme la ligne fautive.
Resultat<QStringList> LireFichierSelections(const QByteArray &octets);

// Comptes de la sélection aléatoire, corrigés comme les saisit l'utilisateur : A de 1 à
// 49 - S, S de 0 à 49 - A.
int CorrigerNbAbsolus(int absolus, int secondaires);
int CorrigerNbSecondaires(int secondaires, int absolus);
// A numéros cochés puis S numéros grisés, tous distincts, tirés au hasard (comptes
// corrigés d'abord) ; tirer(n) rend une valeur au hasard de 0 à n - 1.
CasesSelection CasesAleatoires(int absolus, int secondaires, const std::function<int(int)> &tirer);
