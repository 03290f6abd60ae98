// Boîte de liste sur un fournisseur de textes : rangées plafonnées, textes faits à la
// demande, sélection étendue.

#include "platform/liste/ListeLignes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

namespace
{

// Supplies the count and text callbacks; both lambdas capture this, so it is declared before the
// list in each test and outlives it. demandes counts every text request.
struct Fournisseur {
    qsizetype nombre = 0;
    mutable int demandes = 0;
    ModeleLignes::Nombre Nombre()
    {
        // The count is read at call time, so a later change to nombre only matters when the list
        // asks again.
        return [this] { return nombre; };
    }
    ModeleLignes::Texte Texte()
    {
        return [this](qsizetype i) {
            ++demandes;
            return QStringLiteral("rangée %1").arg(i);
        };
    }
};

} // namespace

TEST(ListeLignes, RangeesPlafonneesEtTextesALaDemande)
{
    Fournisseur fournisseur;
    fournisseur.nombre = 40000;
    // 40000 rows against a cap of 32736: the list shows min(40000, 32736) = 32736 rows.
    ListeLignes liste(fournisseur.Nombre(), fournisseur.Texte(), 32736);
    // In Warning mode, model contract breaches are reported as warnings instead of stopping the
    // test.
    QAbstractItemModelTester testeur(liste.Modele(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(liste.NbRangees(), 32736);
    liste.resize(300, 400);
    liste.show();
    QApplication::processEvents();
    // The counter is reset after the first paint, so only texts fetched for the repaint after
    // Rafraichir are counted.
    fournisseur.demandes = 0;
    liste.Rafraichir();
    liste.repaint();
    QApplication::processEvents();
    EXPECT_GT(fournisseur.demandes, 0);
    EXPECT_LT(fournisseur.demandes, 500); // les rangées visibles, pas 32 736
    // The last capped row, 32735, is still built on demand from the provider.
    EXPECT_EQ(liste.Modele()->index(32735).data().toString(), "rangée 32735");

    // Le nombre n'est relu qu'au rafraîchissement.
    fournisseur.nombre = 40;
    // The count is cached, so 40 is not seen until Rafraichir rereads it.
    EXPECT_EQ(liste.NbRangees(), 32736);
    liste.Rafraichir();
    EXPECT_EQ(liste.NbRangees(), 40);
    fournisseur.nombre = 0;
    // An empty provider gives zero rows without error.
    liste.Rafraichir();
    EXPECT_EQ(liste.NbRangees(), 0);
}

TEST(ListeLignes, SelectionEtendue)
{
    Fournisseur fournisseur;
    fournisseur.nombre = 10;
    ListeLignes liste(fournisseur.Nombre(), fournisseur.Texte(), 32736);
    EXPECT_EQ(liste.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(liste.RangeesSelectionnees().empty());
    auto *selection = liste.selectionModel();
    selection->select(liste.Modele()->index(5), QItemSelectionModel::Select);
    selection->select(liste.Modele()->index(2), QItemSelectionModel::Select);
    selection->select(QItemSelection(liste.Modele()->index(1), liste.Modele()->index(3)),
                      QItemSelectionModel::Select);
    // Rows 5 and 2, then the range 1 to 3 (which overlaps 2), come back sorted and without a
    // duplicate: {1, 2, 3, 5}.
    EXPECT_EQ(liste.RangeesSelectionnees(), (std::vector<int>{1, 2, 3, 5}));
    liste.SelectionnerTout();
    EXPECT_EQ(liste.RangeesSelectionnees().size(), 10u);
    // Replaces the whole selection and also moves the current index to that row.
    liste.SelectionnerRangee(7);
    EXPECT_EQ(liste.RangeesSelectionnees(), std::vector<int>{7});
    EXPECT_EQ(liste.currentIndex().row(), 7);
    // Rafraichir drops the selection along with the cached count.
    liste.Rafraichir();
    EXPECT_TRUE(liste.RangeesSelectionnees().empty());
}

TEST(ListeLignes, ProlongerGardeLaSelectionEtPlafonne)
{
    Fournisseur fournisseur;
    fournisseur.nombre = 5;
    ListeLignes liste(fournisseur.Nombre(), fournisseur.Texte(), 12);
    QAbstractItemModelTester testeur(liste.Modele(), QAbstractItemModelTester::FailureReportingMode::Warning);
    liste.SelectionnerRangee(3);
    fournisseur.nombre = 9;
    // The count grows from 5 to 9, so rows are appended and row 3 stays selected.
    liste.Prolonger();
    EXPECT_EQ(liste.NbRangees(), 9);
    EXPECT_EQ(liste.RangeesSelectionnees(), std::vector<int>{3});
    fournisseur.nombre = 20;
    // 20 is capped at 12, and the current row stays at 3.
    liste.Prolonger();
    EXPECT_EQ(liste.NbRangees(), 12);
    EXPECT_EQ(liste.currentIndex().row(), 3);
    // Une liste raccourcie est relue en entier.
    fournisseur.nombre = 2;
    // 2 is fewer than the 12 rows shown, so the list is reread and the selection is lost.
    liste.Prolonger();
    EXPECT_EQ(liste.NbRangees(), 2);
    EXPECT_TRUE(liste.RangeesSelectionnees().empty());
}

TEST(ListeLignes, DepotsAdmisSeulementDesAutresListes)
{
    Fournisseur fournisseur;
    fournisseur.nombre = 3;
    ListeLignes liste(fournisseur.Nombre(), fournisseur.Texte(), 12);
    // The object name is what identifies this list as a drag source.
    liste.setObjectName("ListBox1");
    QStringList depots;
    QObject::connect(&liste, &ListeLignes::depot, [&](const QString &source) { depots << source; });
    liste.AccepterDepots([](const QString &source) { return source.startsWith("ListBox"); });
    EXPECT_TRUE(liste.model()->flags(liste.model()->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));
    auto glisse = [&](const char *source, QEvent::Type type) {
        QMimeData donnees;
        // The payload is the source list's name, stored under TypeGlisse.
        donnees.setData(ListeLignes::TypeGlisse, source);
        const QPoint point(5, 5);
        if (type == QEvent::Drop) {
            QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(liste.viewport(), &depot);
            return depot.isAccepted();
        }
        QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste.viewport(), &entree);
        return entree.isAccepted();
    };
    EXPECT_TRUE(glisse("ListBox", QEvent::DragEnter));
    // The predicate matches ListBox1, but the list's own name is still refused.
    EXPECT_FALSE(glisse("ListBox1", QEvent::DragEnter)); // jamais sur elle-même
    EXPECT_FALSE(glisse("Autre", QEvent::DragEnter));
    EXPECT_TRUE(glisse("ListBox3", QEvent::Drop));
    EXPECT_FALSE(glisse("ListBox1", QEvent::Drop));
    // Only the accepted drop emits depot, with the source's name.
    EXPECT_EQ(depots, QStringList{"ListBox3"});
}
