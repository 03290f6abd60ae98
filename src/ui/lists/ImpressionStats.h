#pragma once
// Impression des statistiques d'une combinaison, commune aux deux pages « Combinaisons » :
// après le choix de l'imprimante, l'imprimante de texte (QuickPrint1) imprime le titre de
// l'intervalle du calcul, le titre de la combinaison, puis la grille en lignes à chasse
// fixe faites en mémoire (aucun fichier intermédiaire). La barre d'état dit « Impression en
// cours... » puis « Impression terminée » ; un échec de l'imprimante est montré par un
// message d'erreur.

#include <QStringList>

class GrilleChaines;
class QPushButton;
class QWidget;
class ServicesFenetre;
class Session;

// Les lignes données à l'imprimante : les rangées et colonnes visibles de la grille, telles
// que l'écran les montre (le ratio graphique en pourcentage, non la valeur de sa barre).
QStringList LignesImpressionGrille(const Session &session, const GrilleChaines &grille, const QString &titre);
// Le bouton « Imprimer » des statistiques d'une combinaison.
QPushButton *CreerBoutonImpressionStats(QWidget *parent, const char *nom);
// Rien n'est imprimé quand l'utilisateur annule le choix de l'imprimante.
void ImprimerStatsCombinaison(QWidget *parent, const Session &session, ServicesFenetre &services,
                              const GrilleChaines &grille, const QString &titre);
