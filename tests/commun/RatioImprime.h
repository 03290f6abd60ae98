#pragma once
// Vérifie les lignes imprimées d'une grille de statistiques de combinaison sur 100 tirages :
// la colonne « Ratio » en mode graphique s'imprime comme l'écran l'écrit sur sa barre
// (« Nbfois » pour cent), jamais la valeur de la barre (« Nbfois » fois cent).

#include "platform/grille/GrilleChaines.h"

#include <QStringList>
#include <gtest/gtest.h>

// La rangée r de la grille est la ligne premiereLigne + r - 1.
inline void VerifierRatiosImprimes(const QStringList &lignes, int premiereLigne, const GrilleChaines &grille,
                                   int nbRangees)
{
    for (int rangee = 1; rangee <= nbRangees; ++rangee) {
        const QString &ligne = lignes[premiereLigne + rangee - 1];
        const int nbFois = grille.Cellule(1, rangee).toInt();
        EXPECT_TRUE(ligne.contains(QString(" %1% ").arg(nbFois))) << ligne.toStdString();
        if (nbFois > 0) {
            EXPECT_FALSE(ligne.contains(QString::number(nbFois * 100))) << ligne.toStdString();
        }
    }
}
