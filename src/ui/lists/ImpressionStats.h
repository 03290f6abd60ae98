#pragma once
// Impression des statistiques d'une combinaison, commune aux deux pages « Combinaisons » :
// après le choix de l'imprimante (depuis les réglages d'impression de la session, qui gardent
// les choix d'une impression à l'autre), l'imprimante de texte (QuickPrint1) imprime le titre de l'intervalle
// du calcul, le titre de la combinaison, puis la grille en lignes à chasse fixe faites en mémoire (aucun
// fichier intermédiaire), une ligne par rangée. La barre d'état dit « Impression en cours... » puis «
// Impression terminée » quand le travail est arrivé à l'imprimante ; un échec est montré par un message
// d'erreur qui en dit la cause.

#include <QStringList>

class GrilleChaines;
class QPushButton;
class QWidget;
class ServicesFenetre;
class Session;
class SurfaceImprimante;
class TQuickPrint;

// Les lignes données à l'imprimante : les rangées et colonnes visibles de la grille, telles
// que l'écran les montre (le ratio graphique en pourcentage, non la valeur de sa barre).
QStringList LignesImpressionGrille(const Session &session, const GrilleChaines &grille, const QString &titre);
// QuickPrint1 prêt à imprimer ces lignes : titre du travail, marges, et police réduite quand
// il le faut pour que chaque rangée tienne sur une ligne de la page.
void PreparerQuickPrint1(TQuickPrint &QuickPrint1, SurfaceImprimante &surface, const QStringList &lignes);
// Le bouton « Imprimer » des statistiques d'une combinaison.
QPushButton *CreerBoutonImpressionStats(QWidget *parent, const char *nom);
// Rien n'est imprimé quand l'utilisateur annule le choix de l'imprimante.
void ImprimerStatsCombinaison(QWidget *parent, Session &session, ServicesFenetre &services,
                              const GrilleChaines &grille, const QString &titre);
