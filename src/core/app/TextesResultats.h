#pragma once
// Textes de l'onglet « Résultats » : rapports, numéro du jour de tirage, JOKER+,
// étiquette de mode.

#include "core/app/ModeResultats.h"
#include "core/app/Tirages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct TexteRang {
    QString gagnants; // "#,##", "0" quand le format donne un texte vide
    QString rapport;  // "#,##0.00" + " " + monnaie
};

// Les rangs 1 à nbRangs d'un rapport de tirage.
std::vector<TexteRang> TextesRapports(const TRapport &rapport, int nbRangs, const QString &monnaie);

// Numéro du jour de tirage et année d'un identifiant à 8 ou 7 chiffres :
// 20222119 -> (119, 2022) ; 2023005 -> (5, 2023).
struct JourEtAnnee {
    int Jour = 0;
    int Annee = 0;
    bool operator==(const JourEtAnnee &) const = default;
};
JourEtAnnee JourEtAnneeDuNumero(int numeroTirage);

// Les sept chiffres du JOKER+ séparés par des points : 280745 -> "0.2.8.0.7.4.5".
QString TexteJoker(int jokerPlus);
// Les sept chiffres d'un JOKER+ écrit ainsi (les points peuvent manquer), le plus fort en premier ;
// rien quand ce ne sont pas sept chiffres de 0 à 9 (« 1.2.3 », « _ », « ٣ »).
std::optional<std::array<int, 7>> LireNumeroJoker(const QString &texte);

// L'étiquette du mode ; le choix libre est du mode normal, et la mise à jour lit « Mode Ajout
// Libre » tant qu'un enregistrement peut y être ajouté ou modifié.
QString TexteMode(const ModeResultats &mode);
