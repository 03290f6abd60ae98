#pragma once
// Filtres de touches des champs de saisie. Chacun refuse la touche Suppr ; celui des plages
// refuse en plus Retour arrière, "+" et "-", celui des chiffres Retour arrière et tout caractère
// qui n'est pas un chiffre. Toute autre touche agit normalement.

#include <QKeyEvent>

class QLineEdit;

enum class FiltreTouches { Aucun, SansSuppr, Plage, Chiffres };

bool ToucheRefusee(FiltreTouches filtre, const QKeyEvent &evenement);

// Installe le filtre sur le champ, en plus de ceux qu'il porte déjà : chacun refuse ce qu'il
// refuse, et une touche refusée par l'un ne modifie pas le champ.
void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre);
