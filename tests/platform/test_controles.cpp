// Contrôles faits par les fonctions de platform/Controles.h.

#include "platform/Controles.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

// Une liste de lignes élargie à sa plus longue ligne la montre entière sans défilement de côté,
// à sa largeur minimale, avec ou sans barre de défilement verticale.
TEST(ListeDeLignes, ElargieASaPlusLongueLigneSansDefilementDeCote)
{
    const QString ligne = QStringLiteral("Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 0003");
    struct Cas {
        const char *nom;
        QStringList lignes;
    };
    const Cas cas[] = {
        {"trois lignes", {QStringLiteral("courte"), ligne, QStringLiteral("moyenne ligne")}},
        {"un catalogue", QStringList(60, ligne)},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget parent;
        QListWidget *liste = CreerListeLignes(&parent, QStringLiteral("ListBox5"), 16);
        liste->addItems(c.lignes);
        ElargirALaPlusLongueLigne(liste);
        liste->resize(liste->minimumWidth(), 300);
        parent.show();
        QApplication::processEvents();
        EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0);
    }
}
