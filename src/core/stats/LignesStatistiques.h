#pragma once
// Textes des grilles de statistiques des onglets « Numéros » et « Chances » : une rangée
// par numéro (ou numéro chance) sur une plage de tirages, le titre de la plage, les
// indices des cellules, la bulle du ratio et le tirage que désigne un double-clic.

#include "core/stats/TablesTirages.h"
#include <QString>
#include <optional>
#include <vector>

// Affichage de la colonne « Ratio » : texte "12,00% ", ou barre de progression dont la
// valeur est le ratio en centièmes de pour cent (0 à 10000).
enum class ModeRatio { Simple, Graphique };

constexpr int MaximumRatioGraphique = 10000;

// Colonnes des grilles (colonne 0 : la position, tenue par la grille).
enum ColonneGrilleStats {
    ColPos,
    ColNum,
    ColNbS,
    ColRatio,
    ColDate,
    ColE,
    ColEM,
    ColEcartMax,
    ColS,
    ColSuiteMax
};
constexpr int NbColonnesGrilleStats = 10;

// Une rangée de grille : les textes des colonnes 1 à 9.
struct RangeeStats {
    int Element = 0; // numéro 1 à 49, ou numéro chance 1 à 10
    QString Num, NbS, Ratio, Date, E, EM, EcartMax, S, SuiteMax;
    QString Cellule(int colonne) const; // colonnes 1 à 9 ; vide ailleurs
};

// Nombre de chiffres des fins d'écart et de suite : celui du dernier numéro de tirage de
// la plage (1 sous 10, 2 sous 100, 3 sous 1000, 4 au-delà).
int LargeurFinTirage(int dernierNumeroTirage);
// "21  (01 080)" : le maximum sur largeurMaximum chiffres, son nombre sur deux chiffres, la
// fin sur la largeur donnée.
QString TexteMaximumFin(int maximum, int nombre, int fin, int largeur, int largeurMaximum = 2);
// Nombre de centièmes écrit avec au moins chiffresEntiers chiffres avant la virgule : (677, 1) -> "6,77".
QString TexteCentiemes(long long centiemes, int chiffresEntiers);
// "12,00% " (format "00.00", un blanc après le signe).
QString TexteRatioSimple(int nbFois, int nbTirages);
// Ratio en centièmes de pour cent, arrondi : 12 sorties sur 100 tirages -> 1200.
int ValeurRatioGraphique(int nbFois, int nbTirages);

// Rangées sur les tirages premier à dernier (indices, bornes comprises), dans l'ordre des
// éléments : les 49 des numéros, les 10 des chances (colonne « Num » sur deux chiffres).
std::vector<RangeeStats> LignesStatsNumeros(const BaseTirages &base, const TablesTirages &tables, int premier,
                                            int dernier, ModeRatio mode);
std::vector<RangeeStats> LignesStatsChances(const BaseTirages &base, const TablesTirages &tables, int premier,
                                            int dernier, ModeRatio mode);

// Titre d'une plage (indices) : "Statistiques sur 1 tirage\nle <date>" ou
// "Statistiques sur n tirages\ndu <date>\nau <date>" (dates longues).
QString TitrePlageStats(const BaseTirages &base, int premier, int dernier);

// Indice d'une cellule (vide pour les cellules sans indice).
QString IndiceStats(int colonne, int rangee, bool chances);
// Texte de la bulle du ratio en mode graphique, depuis la valeur de la cellule : "12,00% ".
QString TexteBulleRatio(const QString &valeurCellule);

// Numéro du tirage de fin écrit dans une cellule « Ecart max » ou « Suite max » : le texte
// après "(" et le blanc qui suit, jusqu'à ")", zéros de tête compris ("080").
QString LireTirageFin(const QString &cellule);
// Tirage qu'un double-clic sur la cellule désigne, tel qu'il s'écrit dans le numéro de
// tirage de l'onglet « Résultats » ; rien quand la cellule ne désigne aucun tirage de la
// plage premier..dernier (numéros de tirage). texteE est la colonne « E » de la rangée.
std::optional<QString> TirageDoubleClic(int colonne, const QString &texteE, const QString &texteCellule,
                                        int premier, int dernier);
