#pragma once
// Plans stockés des systèmes réducteurs : `dossier/sysXY/B<b>_S<ss>.txt`, première ligne
// "X Y B S G" puis G grilles de 5 numéros sur 1..S, les numéros de base étant 1..B.

#include "Ensembles.h"

#include <string>
#include <vector>

struct Plan {
    int X = 0, Y = 0, B = 0, S = 0;
    std::vector<GrilleSysteme> grilles;
};

// Le recouvrement sur les numéros hors base auquel se ramène la garantie X/Y.
Probleme ProblemeDe(int X, int Y, int B, int S);

std::string CheminPlan(const std::string &dossier, int X, int Y, int B, int S);
bool LirePlan(const std::string &chemin, Plan &plan);
bool EcrirePlan(const std::string &chemin, const Plan &plan);

// Message d'échec de la vérification exhaustive, vide quand la garantie tient.
std::string VerifierPlan(const Plan &plan);

// Blocs sur les numéros hors base (le numéro B + 1 + i devient l'élément i) et retour.
std::vector<Masque> BlocsDuPlan(const Plan &plan);
// Blocs du plan stocké dans `dossier` s'il se lit, correspond et se vérifie ; vide sinon.
std::vector<Masque> BlocsStockes(const std::string &dossier, int X, int Y, int B, int S);
Plan PlanDesBlocs(int X, int Y, int B, int S, const std::vector<Masque> &blocs);
