#pragma once
// Une grille de la liste de travail montrée sur l'onglet « Résultats » : ses textes (forme,
// mise, bulle en francs), la case « Option 2nd Tirage » hors consultation, et en consultation
// ce qu'elle gagne au tirage affiché (numéros et chances sortis, grilles simples gagnantes
// par rang, gain, son du gain) ; les bulles des tableaux des rapports.

#include "core/app/Formats.h"
#include "core/app/Tirages.h"
#include "core/grids/Grilles.h"
#include "core/grids/TablesGains.h"

#include <QString>
#include <array>
#include <vector>

// « 5 + 1C ».
QString TexteFormeGrille(const TGrille &grille);
// La mise en forme générale courte et la monnaie : « 2,2 € », « 18 € ».
QString TexteMiseGrille(double mise, const QString &monnaie);
// « Montant en Francs : 6 559,57 F » : le montant donné au convertisseur en euros.
QString BulleFrancs(double euros, double tauxEuro);
// Hors consultation, la case « Option 2nd Tirage » est cochée quand la mise porte le
// supplément du second tirage (mise entière non nulle et différente du prix de la forme).
bool CaseSecondTirage(const TGrille &grille);

enum class SonGain { Aucun, Faible, Moyen, Fort };
// Le son d'un gain : rien à 0, faible sous 300, moyen de 300 à moins de 3000, fort au-delà.
SonGain SonDuGain(double gain);

// AfficherGainsGrille : la grille contre le tirage affiché.
struct GainsAffiches {
    std::vector<bool> NumerosSortis; // un par numéro de la grille, dans son ordre
    std::vector<bool> ChancesSorties;
    int NumerosTrouves = 0;
    int ChancesTrouvees = 0;
    bool SecondTirage = false; // le tableau des rapports du tirage a quatre rangs
    // Grilles simples gagnantes par rang (indice 0 = rang 1), 0 : cellule vide.
    std::array<std::int32_t, NbRangsPremierTirage> Gagnants{};
    double Gain = 0.0; // euros
};
// indexTirage : le tirage affiché (0 à NbTirages − 1), -1 quand aucun n'est affiché (rien
// n'est trouvé ni gagné). Un second tirage ne rapporte qu'aux grilles qui le jouent ; une
// grille de quatre numéros sans chance ne gagne rien ici.
GainsAffiches EvaluerGrilleAffichee(const TGrille &grille, const BaseTirages &base, int indexTirage);

// Bulle d'une cellule d'un tableau des rapports (rangée 0 : en-têtes ; colonne 2 : le
// montant d'un gagnant, colonne 3 : les grilles simples gagnantes de la grille consultée),
// vide quand aucun tirage n'est affiché ou quand la cellule n'en a pas.
QString BulleCelluleRapport(int rangee, int colonne, const QString &texte, bool tirageAffiche,
                            const QString &monnaie, double tauxEuro);
