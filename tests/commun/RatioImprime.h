#pragma once
// Vérifie les lignes imprimées d'une grille de statistiques de combinaison sur 100 tirages :
// la colonne « Ratio » en mode graphique s'imprime comme l'écran l'écrit sur sa barre
// (« Nbfois » pour cent), jamais la valeur de la barre (« Nbfois » fois cent) ; sur A4
// portrait, chaque rangée s'imprime sur une seule ligne.

#include "platform/grille/GrilleChaines.h"
#include "platform/impression/QuickPrint.h"
#include "ui/lists/ImpressionStats.h"

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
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

// Imprimées sur A4 portrait comme « Imprimer » les imprime, les lignes tiennent chacune dans la
// largeur imprimable, en une police lisible : aucune n'est coupée en deux.
inline void VerifierUneLigneParRangeeSurA4(const QStringList &lignes)
{
    QTemporaryDir dossier;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(dossier.filePath("a4.pdf"));
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    SurfaceImprimante surface(imprimante);
    TQuickPrint impression(surface);
    PreparerQuickPrint1(impression, surface, lignes);
    EXPECT_GE(surface.Police.pointSizeF(), 6.0);
    int nbLignes = 0;
    for (const LigneInterne &ligne : ParseLines(lignes)) {
        EXPECT_LE(impression.MeasureText(ligne.texte).width(),
                  impression.UnitsToDeviceX(impression.PrintableWidth()))
            << ligne.texte.toStdString();
        nbLignes += IsStyleTagsOnly(ligne.texte) ? 0 : 1;
    }
    impression.BeginJob();
    impression.PrintLines();
    impression.EndJob();
    EXPECT_EQ(impression.PageNumber(), 1);
    EXPECT_EQ(impression.LineNumber(), nbLignes);
}
