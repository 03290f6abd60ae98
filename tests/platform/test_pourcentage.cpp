// Le pourcentage écrit sur une barre de progression d'une grille, sur une jauge et dans le
// texte d'une grille à imprimer.

#include "platform/Jauge.h"
#include "platform/grille/GrilleChaines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace
{

// Le plus grand p tel que p × n ≤ 100 × k : la part tronquée, sans aucune division.
int PourcentageTronque(int k, int n)
{
    int p = 0;
    while ((p + 1) * n <= 100 * k)
        ++p;
    return p;
}

} // namespace

// Chaque k sur n (n ≤ 100), sur l'étendue 0..n comme sur la barre d'un ratio (0..10000, la
// valeur arrondie au centième de pour cent : 58 sur 100 donne 5800, écrit 58% et non 57%).
TEST(Pourcentage, PartTronqueeDeChaqueFractionPartout)
{
    GrilleChaines grille;
    grille.FixerTaille(2, 2);
    Jauge jauge;
    for (int n = 1; n <= 100; ++n)
        for (int k = 0; k <= n; ++k) {
            SCOPED_TRACE(std::to_string(k) + " sur " + std::to_string(n));
            const QString attendu = QStringLiteral("%1%").arg(PourcentageTronque(k, n));
            jauge.setRange(0, n);
            jauge.setValue(k);
            EXPECT_EQ(jauge.text(), attendu);
            grille.FixerCellule(1, 1, QString::number(k));
            grille.FixerProgression(1, 1, 0, n);
            EXPECT_EQ(grille.TexteAffiche(1, 1), attendu);

            const int centiemes = (20000 * k + n) / (2 * n); // arrondi de k × 10000 / n
            grille.FixerCellule(1, 1, QString::number(centiemes));
            grille.FixerProgression(1, 1, 0, 10000);
            EXPECT_EQ(grille.TexteAffiche(1, 1),
                      QStringLiteral("%1%").arg(PourcentageTronque(centiemes, 10000)));
        }
}

// Une jauge montrée ne se dessine pas à chaque valeur : le dessin se fait au prochain tour de la
// boucle, une fois pour toutes les valeurs venues entre-temps (QProgressBar::setValue se redessinait
// sur-le-champ, un dessin envoyé au serveur d'affichage à chaque pour cent d'un traitement).
TEST(Jauge, SesValeursSeDessinentAuProchainTourDeLaBoucle)
{
    struct DessinsComptes : QObject {
        int dessins = 0;
        bool eventFilter(QObject *, QEvent *evenement) override
        {
            dessins += evenement->type() == QEvent::Paint;
            return false;
        }
    } compte;
    Jauge jauge;
    jauge.setRange(0, 100);
    jauge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&jauge));
    QCoreApplication::processEvents();
    jauge.installEventFilter(&compte);
    for (int valeur = 1; valeur <= 30; ++valeur)
        jauge.setValue(valeur);
    EXPECT_EQ(compte.dessins, 0);
    EXPECT_EQ(jauge.value(), 30);
    EXPECT_TRUE(QTest::qWaitFor([&compte] { return compte.dessins > 0; }, 2000));
    EXPECT_EQ(compte.dessins, 1);
}
