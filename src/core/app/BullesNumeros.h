#pragma once
// Bulles d'aide des boutons de numéros et des boules : « court|long ». La partie
// courte s'affiche près du contrôle, la longue dans la barre d'état.

#include <QString>
#include <utility>

struct StatsBulle {
    int Sorties = 0;
    int Ecart = 0;
    int Suite = 0;
    int EcartPrecedent = 0;
    int SuitePrecedente = 0;
};

// allume : le bouton fait partie du tirage affiché.
QString TexteBulleBouton(const StatsBulle &stats, bool allume, int valeur, bool chance);

// Sépare une bulle « court|long » ; sans "|", les deux parties sont le texte entier.
std::pair<QString, QString> SeparerBulle(const QString &bulle);
