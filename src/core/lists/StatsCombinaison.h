#pragma once
// Statistiques d'une combinaison sur l'intervalle du calcul : pour chaque tirage, combien
// de ses numéros (et de ses numéros chance) sont sortis ; par issue, le nombre de tels
// tirages, leur ratio, la date du dernier, l'écart courant, l'écart le plus long, la suite
// courante et la plus longue (EtatEcartsSuites, un seul passage sur les tirages).
//
// Colonnes des deux grilles : 0 « Sortis », 1 « Nbfois », 2 « Ratio », 3 « Date »,
// 4 « Ecart », 5 « Ecartmax », 6 « Suite », 7 « Suitemax ».

#include "core/grids/FormesNC.h"
#include "core/stats/EcartsSuites.h"
#include "core/stats/LignesStatistiques.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

constexpr int NbIssuesNC = 12;

// Les textes d'une rangée et la valeur de la barre du ratio (centièmes de pour cent).
struct RangeeStatsCombinaison {
    std::array<QString, 8> Colonnes;
    int ValeurRatio = 0;
};

// « Combinaison à 5 numéros:  3 12 25 31 44 » ; un blanc et un saut de ligne avant le
// 18e numéro.
QString TitreStatsCombinaison(std::span<const std::uint16_t> numeros);
// « [05 + 02C] -->  N:  3 12 25 31 44  C:  2 7 ».
QString TitreStatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                std::span<const std::uint16_t> chances);

// État c : les tirages de l'intervalle du calcul (tables.TirageInf à TirageSup) qui tiennent
// exactement c des numéros ; chaque tirage fait avancer un seul état.
std::array<EtatEcartsSuites, 11> EtatsCombinaison(std::span<const std::uint16_t> numeros,
                                                  const TablesTirages &tables);
// État r - 1 de la rangée r (RangsGainNC : 5 + C, 5, 4 + C, 4, ..., 1 + C, 0 + C, 1, 0). Les
// numéros chance comptent depuis le premier tirage qui en porte, ou sur tout l'intervalle
// quand baseRecente.
std::array<EtatEcartsSuites, NbIssuesNC> EtatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                                            std::span<const std::uint16_t> chances,
                                                            const BaseTirages &base,
                                                            const TablesTirages &tables, bool baseRecente,
                                                            int premierTirageChance);

// Colonnes 1 à 7 d'une issue fermée ; la colonne 0 est à l'appelant.
RangeeStatsCombinaison RangeeIssue(const EtatEcartsSuites &etat, const BaseTirages &base, int tirageInf,
                                   int tirageSup, ModeRatio mode);
// Les rangées c = 0 à min(n, 5) de la grille des numéros (colonne 0 : c).
std::vector<RangeeStatsCombinaison> StatsCombinaison(std::span<const std::uint16_t> numeros,
                                                     const BaseTirages &base, const TablesTirages &tables,
                                                     ModeRatio mode);
// Les douze rangées de la grille N + C (colonne 0 : l'en-tête fixe de l'issue).
std::vector<RangeeStatsCombinaison> StatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                                       std::span<const std::uint16_t> chances,
                                                       const BaseTirages &base, const TablesTirages &tables,
                                                       bool baseRecente, int premierTirageChance,
                                                       ModeRatio mode);
// Le tirage (numéro de tirage) qu'un double-clic sur une cellule des statistiques désigne :
// « Date » et « Ecart » : le dernier tirage de l'issue ; « Ecartmax » et « Suitemax » : le
// tirage qui finit le plus long écart ou la plus longue suite. Rien quand l'issue n'est pas
// sortie sur l'intervalle (« Ecart » vaut sa longueur) ou pour une autre colonne.
std::optional<int> TirageCelluleStats(int colonne, const QString &texteEcart, const QString &texteCellule,
                                      int tirageInf, int tirageSup);
// Les lignes à imprimer des statistiques d'une combinaison : le titre de l'intervalle du
// calcul (« Statistiques sur 100 tirages du … au … »), une ligne blanche, le titre de la
// combinaison, une ligne blanche (titres centrés en gras), puis les lignes du texte de la
// grille, l'image du numéro chance écrite « Numéro Chance ».
QStringList LignesImpressionStats(const BaseTirages &base, int tirageInf, int tirageSup, const QString &titre,
                                  const QString &texteGrille);
// En-têtes des douze issues N + C (l'image « C » est le symbole du numéro chance).
const std::array<QString, NbIssuesNC> &EntetesIssuesNC();
