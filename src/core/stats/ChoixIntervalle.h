#pragma once
// Dialogue de l'intervalle du calcul des combinaisons : texte de la plage et décision du
// bouton OK. Les bornes sont des numéros de tirage (à partir de 1), comprises.

#include "core/app/Tirages.h"
#include <QString>

// "Statistiques sur N Tirage(s)\ndu <date longue>\nau <date longue>".
QString TextePlageIntervalle(const BaseTirages &base, int premier, int dernier);

inline const QString MessageIntervalleInexact =
    QStringLiteral("L'intervalle est inexact, il doit contenir 1 Tirage au moins...");

// Résultat du bouton OK : 1 quand un nouvel intervalle est choisi, 2 sinon (rien n'a changé).
struct DecisionIntervalle {
    int ResultatModal = 2;
    bool Validation = false; // la fermeture vérifie alors l'ordre des bornes
    bool operator==(const DecisionIntervalle &) const = default;
};
DecisionIntervalle ValiderIntervalle(int premier, int dernier, int infInitial, int supInitial);
// Fermeture refusée : l'intervalle est inversé après une validation.
bool FermetureIntervalleRefusee(int premier, int dernier, bool validation);
