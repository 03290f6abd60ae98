#pragma once
// La grille des statistiques d'une combinaison, commune aux deux pages « Combinaisons » :
// huit colonnes « Sortis », « Nbfois », « Ratio », « Date », « Ecart », « Ecartmax »,
// « Suite », « Suitemax » ; cellules sarcelle écrites en blanc, en-têtes en gras ; tri par
// clic sur l'en-tête (la colonne « Date » par les dates, « Jamais sorti » après toutes) ;
// indice des en-têtes des rangées ; bulle « Ratio Précis » sur les barres du ratio.

#include "core/lists/StatsCombinaison.h"

#include <optional>
#include <vector>

struct BulleCellule;
class GrilleChaines;
class QCheckBox;
class QWidget;
class Session;

constexpr int ColonneRatioCombinaison = 2;

// nbRangees : rangées de données sous l'en-tête ; la colonne 0 est fixe.
GrilleChaines *CreerGrilleStatsCombinaison(QWidget *parent, const char *nom, int nbRangees);
// Les polices des cellules et des en-têtes à l'échelle.
void MettreGrilleStatsCombinaisonAEchelle(GrilleChaines *grille, double facteurZoom);
// Écrit les rangées à partir de la rangée 1 ; la colonne « Ratio » porte une barre de 0 à
// 10000 en mode graphique, le texte du ratio en mode simple.
void EcrireStatsCombinaison(GrilleChaines *grille, const std::vector<RangeeStatsCombinaison> &rangees,
                            ModeRatio mode);
// La bulle du ratio précis d'une barre de la colonne « Ratio », en mode graphique.
BulleCellule BulleRatioCombinaison(const GrilleChaines *grille, ModeRatio mode, int colonne, int rangee);
// La case du ratio graphique d'une grille : cochée au départ ; son indice dit ce qu'un clic
// fera, et suit chaque clic.
QCheckBox *CreerCaseRatio(QWidget *parent, const char *nom, const QString &texte);
// Le tirage qu'un double-clic sur une cellule des statistiques désigne, sur l'intervalle du
// calcul (TirageCelluleStats).
std::optional<int> TirageCelluleDoubleCliquee(const GrilleChaines *grille, int colonne, int rangee,
                                              const Session &session);
