// Affichage et événements de la grille de chaînes : aspect par rappel, barres de
// progression et dégradés dessinés, bulles, clics signalés, tailles, mise à jour groupée.

#include "platform/grille/GrilleChaines.h"
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace
{

using Cellules = std::vector<std::pair<int, int>>;

// Clic (ou double clic) de souris envoyé à un widget, appui puis relâchement.
void Cliquer(QWidget *cible, QPoint point, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs = {},
             bool double_ = false)
{
    // The global position comes from the widget-local point, so each event carries both coordinate
    // frames, as a real click does.
    const QPointF global = cible->mapToGlobal(point);
    const auto envoyer = [&](QEvent::Type type) {
        // Press and double-click report the button as held, while the release reports no button
        // held; the button that changed is the same in every event.
        QMouseEvent evenement(type, point, global, bouton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : bouton, modificateurs);
        // sendEvent delivers at once, so every signal the click triggers has fired before Cliquer
        // returns.
        QApplication::sendEvent(cible, &evenement);
    };
    envoyer(QEvent::MouseButtonPress);
    envoyer(QEvent::MouseButtonRelease);
    // A double click follows the sequence press, release, double-click, release, so it also
    // produces a plain click first; ClicsSignales relies on that through simples.front().
    if (double_) {
        envoyer(QEvent::MouseButtonDblClick);
        envoyer(QEvent::MouseButtonRelease);
    }
}

// Grille 3 × (1 + 3) : en-tête, une colonne fixe, des largeurs et hauteurs connues.
void Preparer(GrilleChaines &grille)
{
    // The grid has 3 columns and 4 rows: row 0 holds the headers E0..E2 and rows 1..3 hold "c-r"
    // texts, with column 0 fixed.
    grille.FixerTaille(3, 4);
    grille.FixerNbColonnesFixes(1);
    for (int c = 0; c < 3; ++c) {
        grille.FixerLargeurColonne(c, 100);
        grille.FixerCellule(c, 0, QStringLiteral("E%1").arg(c));
        for (int r = 1; r < 4; ++r)
            grille.FixerCellule(c, r, QStringLiteral("%1-%2").arg(c).arg(r));
    }
    // The header row is 22 pixels high and the data rows 30, so pixel positions in the tests can
    // be worked out from these sizes.
    grille.FixerHauteurRangee(0, 22);
    grille.FixerHauteurRangeesParDefaut(30);
    grille.resize(330, 160);
    // show and processEvents let the geometry settle before the tests read visualRect or grab
    // pixels.
    grille.show();
    QApplication::processEvents();
}

QPoint Centre(const GrilleChaines &grille, int colonne, int rangee)
{
    // Grid row rangee is model row rangee - 1 because grid row 0 is the header; for example,
    // Centre(grille, 2, 3) is the centre of model index (2, 2) in viewport coordinates.
    return grille.visualRect(grille.model()->index(rangee - 1, colonne)).center();
}

QPoint DansGrille(const GrilleChaines &grille, QPoint pointViewport)
{
    // visualRect is in viewport coordinates, but grab() images are in the grid's own frame, so
    // sampled points go through the viewport offset first.
    return grille.viewport()->mapTo(&grille, pointViewport);
}

} // namespace

TEST(GrilleAffichage, AspectDeBasePuisRappel)
{
    GrilleChaines grille;
    grille.FixerTaille(3, 4);
    grille.FixerNbColonnesFixes(1);
    // Without any callback, fixed-column and header cells get a gradient and ordinary cells do
    // not.
    EXPECT_TRUE(grille.Apparence(0, 2).degrade.has_value());  // colonne fixe
    EXPECT_TRUE(grille.Apparence(2, 0).degrade.has_value());  // en-tête
    EXPECT_FALSE(grille.Apparence(2, 2).degrade.has_value()); // cellule normale

    // The callback edits the base appearance in place; Apparence(1, 1) keeping the normal text
    // colour shows that the change stays on the targeted cell.
    grille.SurApparence = [](int colonne, int rangee, ApparenceCellule &apparence) {
        if (colonne == 1 && rangee == 2) {
            apparence.texte = Qt::yellow;
            apparence.alignement = Qt::AlignCenter;
        }
    };
    EXPECT_EQ(grille.Apparence(1, 2).texte, QColor(Qt::yellow));
    EXPECT_EQ(grille.Apparence(1, 2).alignement, Qt::AlignCenter);
    EXPECT_EQ(grille.Apparence(1, 1).texte, grille.ApparenceNormale().texte);
}

TEST(GrilleAffichage, ProgressionEtDegradeDessines)
{
    GrilleChaines grille;
    Preparer(grille);
    // The selection is hidden so its highlight cannot tint the sampled pixels.
    grille.FixerSelectionVisible(false);
    grille.FixerCellule(1, 1, QStringLiteral("5000"));
    // A value of 5000 in a 0..10000 range is 50 %, so the left part of the cell is filled and the
    // right end stays white.
    grille.FixerProgression(1, 1, 0, 10000); // 50 % : niveau moyen, rose
    grille.SurApparence = [](int colonne, int rangee, ApparenceCellule &apparence) {
        if (colonne == 2 && rangee == 2)
            apparence.degrade = Degrade{QColor(0, 0, 128), QColor(53, 53, 255)};
    };
    const QImage image = grille.grab().toImage();

    // Model index (0, 1) is grid row 1, column 1, the progress cell; the filled pixel is sampled
    // 10 pixels from its left edge.
    const QRect barre = grille.visualRect(grille.model()->index(0, 1));
    const QColor rempli = image.pixelColor(DansGrille(grille, {barre.left() + 10, barre.top() + 6}));
    EXPECT_EQ(rempli.red(), 255);
    EXPECT_EQ(rempli.blue(), 255);
    EXPECT_GE(rempli.green(), 128);
    EXPECT_LE(rempli.green(), 202);
    EXPECT_EQ(image.pixelColor(DansGrille(grille, {barre.right() - 8, barre.top() + 6})), QColor(Qt::white));

    // Model index (1, 2) is grid row 2, column 2, where the gradient runs from (0, 0, 128) at the
    // top to (53, 53, 255) at the bottom, so blue rises downwards and red goes from at most 10 to
    // at least 45.
    const QRect degrade = grille.visualRect(grille.model()->index(1, 2));
    const QColor haut = image.pixelColor(DansGrille(grille, {degrade.left() + 3, degrade.top() + 1}));
    const QColor bas = image.pixelColor(DansGrille(grille, {degrade.left() + 3, degrade.bottom() - 1}));
    EXPECT_LT(haut.blue(), bas.blue());
    EXPECT_LE(haut.red(), 10);
    EXPECT_GE(bas.red(), 45);
}

TEST(GrilleAffichage, ClicsSignales)
{
    GrilleChaines grille;
    Preparer(grille);
    Cellules simples, doubles, droits;
    int tris = 0;
    QObject::connect(&grille, &GrilleChaines::celluleCliquee,
                     [&](int c, int r) { simples.emplace_back(c, r); });
    QObject::connect(&grille, &GrilleChaines::celluleDoubleCliquee,
                     [&](int c, int r) { doubles.emplace_back(c, r); });
    QObject::connect(&grille, &GrilleChaines::celluleCliqueeDroite,
                     [&](int c, int r) { droits.emplace_back(c, r); });
    QObject::connect(&grille, &GrilleChaines::triParClic, [&tris] { ++tris; });

    // A double click on (2, 3) and a right click on (1, 2) each give exactly one matching signal.
    Cliquer(grille.viewport(), Centre(grille, 2, 3), Qt::LeftButton, {}, true);
    Cliquer(grille.viewport(), Centre(grille, 1, 2), Qt::RightButton);
    EXPECT_EQ(doubles, (Cellules{{2, 3}}));
    EXPECT_EQ(droits, (Cellules{{1, 2}}));
    EXPECT_EQ(simples.front(), std::make_pair(2, 3));

    // Clic puis MAJ+clic sur l'en-tête : deux clés de tri.
    QHeaderView *entete = grille.horizontalHeader();
    const auto milieu = [entete](int colonne) {
        // Header sections are 100 pixels wide, so section start + 50 is the middle of the column.
        return QPoint(entete->sectionViewportPosition(colonne) + 50, entete->height() / 2);
    };
    Cliquer(entete->viewport(), milieu(2), Qt::LeftButton);
    // A plain click on column 2 sets one ascending key; a Shift+click on column 1 appends a second
    // ascending key, and each click emits triParClic.
    Cliquer(entete->viewport(), milieu(1), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(tris, 2);
    EXPECT_EQ(grille.IndicesTri(), (std::vector<CleTri>{{2, true}, {1, true}}));
}

TEST(GrilleAffichage, BulleColoreeAvecTitrePuisIndice)
{
    GrilleChaines grille;
    Preparer(grille);
    // Only column 1, from row 1 down, gets a bubble with a title, a text and a colour; every other
    // cell gets an empty one.
    grille.SurBulle = [](int colonne, int rangee) {
        return colonne == 1 && rangee >= 1 ? BulleCellule{QStringLiteral("Ratio Précis"),
                                                          QStringLiteral("12,00% "), QColor(255, 255, 0)}
                                           : BulleCellule{};
    };
    grille.SurIndice = [](int colonne, int rangee) {
        return QStringLiteral("indice %1,%2").arg(colonne).arg(rangee);
    };
    EXPECT_TRUE(grille.Bulle(2, 1).Vide());
    EXPECT_EQ(grille.Indice(2, 1), QStringLiteral("indice 2,1"));

    const QPoint point = Centre(grille, 1, 2);
    // A ToolTip help event is sent to the viewport at the centre of cell (1, 2), as the platform
    // would send it on hover.
    QHelpEvent aide(QEvent::ToolTip, point, grille.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(grille.viewport(), &aide);
    EXPECT_TRUE(grille.BulleAffichee());
    // The displayed text is the title, a newline, then the text, with the text's trailing space
    // kept.
    EXPECT_EQ(grille.TexteBulleAffichee(), QStringLiteral("Ratio Précis\n12,00% "));

    const QPoint ailleurs = Centre(grille, 2, 2);
    QHelpEvent autre(QEvent::ToolTip, ailleurs, grille.viewport()->mapToGlobal(ailleurs));
    // Over (2, 2) the bubble is empty, so none is shown, and the status tip takes that cell's
    // indice instead.
    QCoreApplication::sendEvent(grille.viewport(), &autre);
    EXPECT_FALSE(grille.BulleAffichee());
    EXPECT_EQ(grille.statusTip(), QStringLiteral("indice 2,2"));

    // With bubbles turned off, Bulle returns empty even for a cell the callback would fill.
    grille.FixerBullesActives(false);
    EXPECT_TRUE(grille.Bulle(1, 2).Vide());
}

TEST(GrilleAffichage, TaillesRangeesEtColonnes)
{
    GrilleChaines grille;
    Preparer(grille);
    EXPECT_EQ(grille.HauteurRangee(0), 22);
    EXPECT_EQ(grille.HauteurRangee(3), 30);
    grille.FixerHauteurRangee(2, 41);
    EXPECT_EQ(grille.HauteurRangee(2), 41);
    // The new default replaces heights already set, including the 41 set on row 2 just before.
    grille.FixerHauteurRangeesParDefaut(17); // s'applique aux rangées existantes
    EXPECT_EQ(grille.HauteurRangee(1), 17);
    EXPECT_EQ(grille.HauteurRangee(2), 17);
    EXPECT_EQ(grille.LargeurColonne(1), 100);

    // The hidden column 1 is left out of the export, both from each row's texts and from the
    // widths; the header row plus 3 data rows make 4 rows.
    grille.MasquerColonne(1, true);
    const TableExport table = grille.ContenuExport();
    ASSERT_EQ(table.rangees.size(), 4u);
    EXPECT_EQ(table.rangees[0], QStringList({"E0", "E2"}));
    EXPECT_EQ(table.largeurs, (std::vector<int>{100, 100}));
}

TEST(GrilleAffichage, MiseAJourGroupeeEtNombreDeRangees)
{
    GrilleChaines grille;
    Preparer(grille);
    int changements = 0;
    QObject::connect(grille.model(), &QAbstractItemModel::dataChanged, [&changements] { ++changements; });
    // The calls nest: dataChanged stays silent and updates stay disabled until the matching
    // outermost FinMiseAJour.
    grille.DebutMiseAJour();
    grille.DebutMiseAJour();
    for (int r = 1; r < 4; ++r)
        grille.FixerCellule(1, r, QStringLiteral("x"));
    grille.FixerNbRangees(6); // deux rangées ajoutées, vides
    grille.FinMiseAJour();
    EXPECT_EQ(changements, 0);
    EXPECT_FALSE(grille.updatesEnabled());
    grille.FinMiseAJour();
    EXPECT_TRUE(grille.updatesEnabled());
    EXPECT_EQ(changements, 1); // un seul signalement à la fin

    EXPECT_EQ(grille.NbRangees(), 6);
    EXPECT_EQ(grille.Cellule(1, 5), QString());
    EXPECT_EQ(grille.Cellule(1, 3), QStringLiteral("x"));
    // Shrinking to 2 rows keeps the header and row 1; reading row 2 outside the grid gives an
    // empty string.
    grille.FixerNbRangees(2);
    EXPECT_EQ(grille.NbRangees(), 2);
    EXPECT_EQ(grille.Cellule(0, 1), QStringLiteral("0-1"));
    EXPECT_EQ(grille.Cellule(0, 2), QString()); // hors de la grille

    grille.FixerRangeeCourante(1);
    EXPECT_EQ(grille.RangeeCourante(), 1);
}

TEST(GrilleAffichage, LesColonnesFixesNeDefilentPasHorizontalement)
{
    GrilleChaines grille;
    // 7 columns of 150 pixels in a 320-pixel-wide widget, and 31 rows of 20 pixels in a
    // 200-pixel-high one, force both scroll bars.
    grille.FixerTaille(7, 31);
    grille.FixerNbColonnesFixes(1);
    grille.FixerColonneNumerotee(0);
    grille.FixerHauteurRangee(0, 22);
    grille.FixerHauteurRangeesParDefaut(20);
    for (int c = 0; c < 7; ++c)
        grille.FixerLargeurColonne(c, 150);
    grille.resize(320, 200);
    grille.show();
    QApplication::processEvents();
    Cellules simples;
    QObject::connect(&grille, &GrilleChaines::celluleCliquee,
                     [&](int c, int r) { simples.emplace_back(c, r); });

    // With the vertical scroll at 10, the comment below expects row 11 at the top, one past the
    // scroll value because row 0 is the header.
    grille.verticalScrollBar()->setValue(10);
    grille.horizontalScrollBar()->setValue(grille.horizontalScrollBar()->maximum());
    QApplication::processEvents();

    // Au bord gauche, sous l'en-tête : toujours la colonne fixe (son dégradé, pas le blanc
    // des cellules normales), à la rangée 11 comme la partie qui défile.
    const QPoint point(grille.frameWidth() + 20, grille.frameWidth() + 22 + 10);
    const QImage image = grille.grab().toImage();
    EXPECT_NE(image.pixelColor(point), QColor(Qt::white));
    EXPECT_LT(image.pixelColor(point).red(), 200);
    // childAt finds whichever child widget actually paints the fixed column at that point, and the
    // click is sent to it in its own coordinates.
    QWidget *cible = grille.childAt(point);
    ASSERT_NE(cible, nullptr);
    Cliquer(cible, cible->mapFrom(&grille, point), Qt::LeftButton);
    EXPECT_EQ(simples, (Cellules{{0, 11}}));
    EXPECT_EQ(grille.RangeeCourante(), 11);
}
