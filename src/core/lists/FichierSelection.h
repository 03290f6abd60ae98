#pragma once
// Fichier de sélection de numéros ".slt" : une ligne de 50 entiers séparés par un seul
// blanc, sans blanc final ni fin de ligne : le compte des cochés, puis pour les numéros 1
// à 49 : 1 (coché), 2 (grisé) ou 0. Le lecteur accepte aussi les fichiers de l'onglet
// « Systèmes réducteurs » (un blanc après chaque valeur, le compte des cochés et des
// grisés) et tout arrangement de blancs et de fins de ligne ; il valide tout le fichier
// (ChargerFichier le lit, EcrireOctets l'écrit).

#include "core/app/Resultat.h"
#include "core/lists/Selection.h"
#include <QByteArray>

QByteArray TexteFichierSelection(const CasesSelection &cases);

struct SelectionLue {
    CasesSelection Cases{};
    int Compte = 0; // le compte écrit dans le fichier
};
// L'erreur dit ce qui ne va pas, sans le nom du fichier.
Resultat<SelectionLue> LireFichierSelection(const QByteArray &octets);

// Retient la sélection du dernier fichier écrit (le compte des cochés) ou lu (le compte
// du fichier) dans SelectionFichier et SelectionFichierGrisee.
void RetenirSelectionFichier(const CasesSelection &cases, int compte, SelectionNumeros &selection);
