#pragma once
// Sélection de numéros d'un système réducteur : chaque numéro de 1 à 49 est hors de la
// sélection, choisi (case grisée) ou numéro de base (case cochée verte). Un numéro de base
// fait partie de la sélection ; il y en a au plus deux. Les états sont ceux du fichier
// ".slt" de l'onglet (EtatsSelection : 0, 1 base, 2 choisi).

#include "core/systems/SelectionSysteme.h"

#include <QString>
#include <functional>
#include <vector>

constexpr int EtatHorsSelection = 0;
constexpr int EtatBase = 1;
constexpr int EtatChoisi = 2;

// Comptes tirés des états (jamais tenus à part) : la sélection, numéros de base compris.
struct ComptesSelection {
    int Selectionnes = 0;
    int Base = 0;
    bool operator==(const ComptesSelection &) const = default;
};
ComptesSelection CompterSelection(const EtatsSelection &etats);
// "Sélection: 7     Base: 2"
QString TexteComptesSelection(const ComptesSelection &comptes);

// Le numéro d'indice `index` qui devient numéro de base en serait un de trop : il y en a
// déjà MaxNumerosBaseSelection parmi les autres.
bool BaseDeTrop(const EtatsSelection &etats, int index);

// Les numéros à poser dans la liste, dans l'ordre : les choisis (grisés), puis les numéros
// de base (grisés puis cochés, chacun soumis à la limite).
struct NumerosSelection {
    std::vector<int> Choisis;
    std::vector<int> Base;
};
NumerosSelection NumerosDesEtats(const EtatsSelection &etats);
// La règle du cycle appliquée à toute une sélection : les MaxNumerosBaseSelection premiers
// numéros de base le restent, chacun des suivants reste choisi (grisé). Vrai quand au moins
// un numéro de base a été refusé.
bool LimiterNumerosBase(NumerosSelection &numeros);

// Sélection au hasard de `taille` numéros dont `nbBase` de base : chaque numéro est tiré par
// tirer(49) (un indice de 0 à 48) jusqu'à tomber sur un numéro libre, les numéros de base
// d'abord. La taille est ramenée à 49 au plus et le nombre de base à la taille, pour que
// le tirage finisse toujours.
NumerosSelection SelectionAleatoire(int taille, int nbBase, const std::function<int(int)> &tirer);
