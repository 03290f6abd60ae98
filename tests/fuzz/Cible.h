#pragma once
// Cibles de fuzz : une par lecteur d'entrée extérieure, chacune appelle la fonction
// même qu'appelle le programme. Une cible s'écrit
//
//     CIBLE_FUZZ(grilles) { ... donnees ... ; return accepte; }
//
// et rend vrai quand le lecteur a accepté l'entrée (le rejeu exige que chaque graine,
// fichier valide fait ici, le soit). Elle s'inscrit au registre : l'exécutable libFuzzer
// d'une cible (clang) et le rejeu du corpus par ctest (compilateur habituel) passent
// par le même registre.

#include "core/app/FichierIni.h"

#include <QByteArray>
#include <QString>
#include <vector>

using FonctionCible = bool (*)(const QByteArray &donnees);

struct CibleFuzz {
    const char *Nom; // nom du dossier de son corpus (tests/fuzz/corpus/<nom>)
    FonctionCible Fonction;
};

std::vector<CibleFuzz> &CiblesFuzz();

struct InscriptionCible {
    InscriptionCible(const char *nom, FonctionCible fonction) { CiblesFuzz().push_back({nom, fonction}); }
};

#define CIBLE_FUZZ(nom)                                                                                      \
    static bool Cible_##nom(const QByteArray &donnees);                                                      \
    static const InscriptionCible Inscription_##nom(#nom, Cible_##nom);                                      \
    static bool Cible_##nom(const QByteArray &donnees)

// Une propriété qui doit tenir pour toute entrée : sinon, le message et un arrêt brutal,
// que libFuzzer et le rejeu comptent comme un plantage.
void Exiger(bool condition, const char *propriete);

// Écrit les octets dans un fichier du nom donné, dans un dossier temporaire propre à
// l'exécutable (les lecteurs d'archives passent par le disque, comme dans le programme) ;
// rend son chemin. Le dossier ne tient que ce fichier.
QString FichierEssai(const QString &nom, const QByteArray &donnees);

// Les réglages livrés (data/Reglages.ini) : la clé qui a chiffré les systèmes d'exemple,
// la table des gains qui décide des modes de stockage des listes.
const FichierIni &ReglagesLivres();
