#pragma once
// Table des gains par nombre de numéros joués (K = 1 à 10) et de numéros trouvés
// (r = 0 à K), rangs gagnants qui s'en déduisent et disposition des fiches de
// combinaisons rangées par rang.

#include "core/app/FichierIni.h"
#include "core/app/Resultat.h"
#include <QString>
#include <array>
#include <cstdint>

constexpr int NbValeursGain = 5;
// Les cinq mises de référence, fixées par le programme ; la première est la mise par défaut.
inline const QString ListeMises = QStringLiteral("2,2;4,4;6,6;11;22");

// Noms des sections et des clés de la table des gains dans le fichier de réglages.
QString SectionGains(int k); // "Gains1" ... "Gains10"
QString CleTrouves(int r);   // "Trouves0" ... "Trouves10"

struct TFormatRangsGain {
    std::int16_t NbMots = 0;           // longueur de la fiche en mots de 16 bits
    std::int16_t DebutDernierBloc = 0; // premier mot du bloc du rang le plus haut
};

struct TableGains {
    std::array<double, NbValeursGain> ValeursGain{};
    // GainsRangs[K][r][v] : gain pour r numéros trouvés sur K joués, à la mise v.
    std::array<std::array<std::array<double, NbValeursGain>, 11>, 11> GainsRangs{};
    std::array<std::int16_t, 11> NbRangsGain{};
    std::array<std::int16_t, 11> PremierRangGain{};
    std::array<TFormatRangsGain, 9> FormatsRangsGain{}; // entrée K - 2 pour K = 2 à 10
};

Resultat<std::array<double, NbValeursGain>> LireValeursGain(const QString &liste);
// Construit toute la table depuis les réglages ; une valeur illisible est une
// erreur qui nomme la section et la clé.
Resultat<TableGains> ConstruireTableGains(const FichierIni &reglages, const QString &listeMises = ListeMises);
