#pragma once
// Filtres de touches des champs de saisie. Chacun refuse la touche Suppr ; celui des chiffres
// refuse en plus Retour arrière. Toute autre touche agit normalement : les caractères tapés dans
// un champ de chiffres sont jugés par sa saisie (SaisieChiffres), qui dit ses refus.

#include <QKeyEvent>

class QLineEdit;

enum class FiltreTouches { Aucun, SansSuppr, Chiffres };

bool ToucheRefusee(FiltreTouches filtre, const QKeyEvent &evenement);

// Installe le filtre sur le champ, en plus de ceux qu'il porte déjà : chacun refuse ce qu'il
// refuse, et une touche refusée par l'un ne modifie pas le champ.
void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre);
