// La mise à l'échelle d'une fenêtre et de ses contrôles (platform/MiseAEchelle.h).

#include "platform/MiseAEchelle.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
int Arrondi(double valeur)
{
    return int(std::lround(valeur));
}

// Une petite fenêtre de chaque sorte de contrôle : la police héritée, fixée en points, en pixels,
// sous une feuille de style ; des tailles fixées ; des mises en page avec leurs marges, leurs
// espacements et un espace fixe ; une étiquette qui réserve la place d'un texte ; un dialogue
// enfant.
struct Fenetre {
    QWidget fenetre;
    QLabel *heritee = new QLabel(QStringLiteral("Tirage n°"));
    QLabel *points = new QLabel(QStringLiteral("Mode Normal"));
    QLabel *pixels = new QLabel(QStringLiteral("Titre"));
    QLabel *styleeFeuille = new QLabel(QStringLiteral("NC"));
    QLabel *reservee = new QLabel(QStringLiteral("court"));
    QPushButton *bouton = new QPushButton(QStringLiteral("13"));
    QPushButton *large = new QPushButton(QStringLiteral("Quitter"));
    QHBoxLayout *ligne = new QHBoxLayout;
    QGridLayout *grille = new QGridLayout;
    QDialog *dialogue = new QDialog(&fenetre);
    QLabel *dansLeDialogue = new QLabel(QStringLiteral("Message"), dialogue);

    Fenetre()
    {
        QFont police = points->font();
        police.setPointSize(14);
        points->setFont(police);
        police = pixels->font();
        police.setPixelSize(19);
        police.setBold(true);
        pixels->setFont(police);
        styleeFeuille->setStyleSheet(QStringLiteral("color: blue;"));
        ReserverLargeur(reservee, QStringLiteral("liste vide..."));
        bouton->setFixedSize(34, 28);
        large->setMaximumWidth(140);
        auto *colonne = new QVBoxLayout(&fenetre);
        colonne->setContentsMargins(6, 4, 6, 4);
        colonne->addLayout(ligne);
        colonne->addLayout(grille);
        for (QWidget *controle : std::initializer_list<QWidget *>{heritee, points, pixels, styleeFeuille})
            ligne->addWidget(controle);
        ligne->addSpacing(20);
        ligne->addWidget(reservee);
        ligne->setSpacing(3);
        grille->addWidget(bouton, 0, 0);
        grille->addWidget(large, 0, 1);
        grille->setHorizontalSpacing(2);
        grille->setVerticalSpacing(5);
    }
};
} // namespace

// Au ratio donné, chaque valeur de conception : les polices (héritée de la fenêtre, fixée en
// points, en pixels, sous une feuille de style, qui n'hérite plus), les tailles fixées, les marges,
// les espacements et l'espace fixe des mises en page, la place réservée à un texte. Un autre ratio
// ensuite repart des valeurs de conception : 1,5 puis 1,2 donnent 1,2, et 1 les rend toutes.
TEST(MiseAEchelle, ChaqueValeurDeConceptionAuRatio)
{
    Fenetre f;
    const double pointsApplication = QApplication::font().pointSizeF();
    const int hauteurTexte = QFontMetrics(f.heritee->font()).height();
    for (const double ratio : {1.5, 1.2, 1.0, 1.58}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&f.fenetre, ratio);
        EXPECT_DOUBLE_EQ(f.heritee->font().pointSizeF(), pointsApplication * ratio);
        EXPECT_NEAR(QFontMetrics(f.heritee->font()).height(), hauteurTexte * ratio, 1.5);
        EXPECT_DOUBLE_EQ(f.points->font().pointSizeF(), 14 * ratio);
        EXPECT_EQ(f.pixels->font().pixelSize(), Arrondi(19 * ratio));
        EXPECT_TRUE(f.pixels->font().bold());
        EXPECT_DOUBLE_EQ(f.styleeFeuille->font().pointSizeF(), pointsApplication * ratio);
        EXPECT_EQ(f.bouton->minimumSize(), QSize(Arrondi(34 * ratio), Arrondi(28 * ratio)));
        EXPECT_EQ(f.bouton->maximumSize(), f.bouton->minimumSize());
        EXPECT_EQ(f.large->maximumWidth(), Arrondi(140 * ratio));
        EXPECT_EQ(f.large->minimumSize(), QSize(0, 0));
        EXPECT_EQ(f.fenetre.layout()->contentsMargins(),
                  QMargins(Arrondi(6 * ratio), Arrondi(4 * ratio), Arrondi(6 * ratio), Arrondi(4 * ratio)));
        EXPECT_EQ(f.ligne->spacing(), Arrondi(3 * ratio));
        EXPECT_EQ(f.grille->horizontalSpacing(), Arrondi(2 * ratio));
        EXPECT_EQ(f.grille->verticalSpacing(), Arrondi(5 * ratio));
        EXPECT_EQ(f.ligne->itemAt(4)->spacerItem()->sizeHint().width(), Arrondi(20 * ratio));
        QLabel mesure(QStringLiteral("liste vide..."));
        mesure.setFont(f.reservee->font());
        EXPECT_EQ(f.reservee->minimumWidth(), mesure.sizeHint().width());
    }
}

// Un dialogue enfant de la fenêtre garde sa police ; un contrôle ajouté après le premier passage
// n'est pas touché dans ce qu'il fixe, et hérite de la police de la fenêtre.
TEST(MiseAEchelle, NiLesDialoguesNiLesControlesVenusApres)
{
    Fenetre f;
    const QFont dialogue = f.dansLeDialogue->font();
    MettreFenetreAEchelle(&f.fenetre, 1.5);
    auto *venu = new QPushButton(QStringLiteral("venu après"));
    venu->setFixedSize(50, 20);
    f.ligne->addWidget(venu);
    MettreFenetreAEchelle(&f.fenetre, 1.4);
    EXPECT_EQ(f.dansLeDialogue->font(), dialogue);
    EXPECT_EQ(venu->minimumSize(), QSize(50, 20));
    EXPECT_DOUBLE_EQ(venu->font().pointSizeF(), QApplication::font().pointSizeF() * 1.4);
}
