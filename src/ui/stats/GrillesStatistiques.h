#pragma once
// Pièces des onglets « Numéros » et « Chances » : la grille des statistiques, son titre et
// le choix du ratio.

#include "core/stats/LignesStatistiques.h"
#include "platform/grille/PeintureCellule.h"
#include "ui/stats/EditionsPlage.h"
#include <QString>
#include <vector>

struct BulleCellule;
class GrilleChaines;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QWidget;

// Grille de 10 colonnes (Pos, Num, NbS, Ratio, Date, E, EM, Ecart max, S, Suite max),
// nbElements rangées sous l'en-tête, deux colonnes fixes, « Pos » numérotée.
// enTeteNum : texte de l'en-tête de la colonne « Num ».
GrilleChaines *CreerGrilleStats(QWidget *parent, const char *nom, int nbElements, const QString &enTeteNum);
// Largeurs de conception à l'échelle, celle des dates comprise, et la grille à leur largeur.
void MettreGrilleStatsAEchelle(GrilleChaines *grille, double facteurZoom);
// Écrit les rangées (numéros dans l'ordre, chaque rangée avec l'indice de sa ligne pour donnée),
// la colonne « Date » à sa largeur, la largeur de la grille, et remet l'indication de tri sur
// la colonne 1 croissante.
void EcrireGrilleStats(GrilleChaines *grille, const std::vector<RangeeStats> &lignes, ModeRatio mode,
                       double facteurZoom);
// Colonnes 0 et 1 : police et dégradé selon que l'élément est dans le dernier tirage.
void ApparenceElementStats(int colonne, bool sorti, const Degrade &degradeSorti, double facteurZoom,
                           ApparenceCellule &apparence);

// Bulle du ratio précis d'une ligne, en mode graphique, sur la colonne « Ratio ».
BulleCellule BulleRatio(const RangeeStats &ligne, ModeRatio mode, int colonne);

// Groupe « &Ratio : » (Simple, Graphique), « Graphique » choisi.
QGroupBox *CreerGroupeRatio(QWidget *parent, const char *nom, QButtonGroup *&boutons);
ModeRatio ModeRatioChoisi(const QButtonGroup *boutons);

// Titre de plage avec ombre, en gras.
QLabel *CreerTitreStats(QWidget *parent, const char *nom);
