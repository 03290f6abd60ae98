#pragma once
// Filtres de touches des champs de saisie : la touche Suppr ne modifie jamais le
// champ ; les champs de plage refusent en plus Retour arrière, "+" et "-".
// Toute autre touche agit normalement.

#include <QKeyEvent>

class QLineEdit;

// Chiffres : seuls les chiffres s'écrivent ; Suppr et Retour arrière sont refusés.
enum class FiltreTouches { Aucun, SansSuppr, Plage, Chiffres };

bool ToucheRefusee(FiltreTouches filtre, const QKeyEvent &evenement);

// Installe le filtre sur le champ (remplace celui qu'il avait).
void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre);
