// Liste à cocher à trois états : le cycle d'un clic, un changement émis par pas, le refus
// d'un gestionnaire qui refixe l'état.

#include "commun/Clavier.h"
#include "platform/liste/ListeACocher.h"
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

void Cliquer(ListeACocher &liste, int index, bool double_ = false)
{
    const QPoint centre = liste.visualItemRect(liste.item(index)).center();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, centre);
    if (double_)
        QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

TEST(ListeACocher, CycleDuClicEtChangementsEmisUnParUn)
{
    ListeACocher liste({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 8, true);
    liste.show();
    QList<std::pair<int, ListeACocher::Etat>> changements;
    QObject::connect(&liste, &ListeACocher::EtatChange, [&](int index, ListeACocher::Etat etat) {
        changements.append({index, etat});
    });

    // Un clic par pas : grisé, coché, décoché ; les deux clics d'un double-clic comptent.
    for (const auto attendu : {ListeACocher::Grise, ListeACocher::Coche, ListeACocher::Decoche}) {
        Cliquer(liste, 8);
        EXPECT_EQ(liste.EtatElement(8), attendu);
    }
    Cliquer(liste, 2, true);
    EXPECT_EQ(liste.EtatElement(2), ListeACocher::Coche);
    EXPECT_EQ(changements.size(), 5);
    EXPECT_TRUE(liste.selectedItems().isEmpty());

    // Espace sur l'élément courant avance aussi.
    liste.setCurrentRow(0);
    Touche(&liste, Qt::Key_Space, " ");
    EXPECT_EQ(liste.EtatElement(0), ListeACocher::Grise);

    // Fixer l'état déjà tenu n'émet rien.
    changements.clear();
    liste.FixerEtat(0, ListeACocher::Grise);
    EXPECT_TRUE(changements.isEmpty());

    // Sans état grisé : décoché ↔ coché.
    ListeACocher deux({"a", "b"}, 2, false);
    EXPECT_EQ(deux.EtatSuivant(ListeACocher::Decoche), ListeACocher::Coche);
    EXPECT_EQ(deux.EtatSuivant(ListeACocher::Coche), ListeACocher::Decoche);
}

TEST(ListeACocher, UnGestionnaireQuiRefuseRefixeLEtat)
{
    ListeACocher liste({"1", "2"}, 2, true);
    liste.show();
    QList<ListeACocher::Etat> etats;
    QObject::connect(&liste, &ListeACocher::EtatChange, [&](int index, ListeACocher::Etat etat) {
        etats.append(etat);
        if (etat == ListeACocher::Coche)
            liste.FixerEtat(index, ListeACocher::Grise);
    });
    liste.FixerEtat(1, ListeACocher::Grise);
    Cliquer(liste, 1);
    EXPECT_EQ(liste.EtatElement(1), ListeACocher::Grise);
    EXPECT_EQ(etats,
              (QList<ListeACocher::Etat>{ListeACocher::Grise, ListeACocher::Coche, ListeACocher::Grise}));
}

// À sa taille, les colonnes et chaque texte se voient entiers, à sa police de départ comme à une
// police plus grande (la fenêtre mise à l'échelle) : les cases suivent la police.
TEST(ListeACocher, ASaTailleToutesLesColonnesSeVoient)
{
    QStringList elements;
    for (int n = 1; n <= 60; ++n)
        elements << QString::number(n);
    QWidget parent;
    auto *liste = new ListeACocher(elements, 7, false, &parent);
    liste->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    (new QVBoxLayout(&parent))->addWidget(liste);
    parent.show();
    for (const double points : {9.0, 15.0}) {
        SCOPED_TRACE(points);
        QFont police = parent.font();
        police.setPointSizeF(points);
        parent.setFont(police);
        QApplication::processEvents();
        ASSERT_EQ(liste->size(), liste->sizeHint());
        const int haut = liste->visualItemRect(liste->item(0)).top();
        EXPECT_EQ(liste->visualItemRect(liste->item(6)).top(), haut);
        EXPECT_GT(liste->visualItemRect(liste->item(7)).top(), haut);
        const QRect derniere = liste->visualItemRect(liste->item(59));
        EXPECT_TRUE(liste->viewport()->rect().contains(derniere));
        // La case cochée (13 pixels), puis le texte entier.
        EXPECT_GE(derniere.width(), 13 + liste->fontMetrics().horizontalAdvance(QStringLiteral("59")));
        EXPECT_GE(derniere.height(), liste->fontMetrics().height());
    }
}
