// Zoom, défilement et sa permission, extrêmes des points et bornes automatiques.

#include "test_graphique_outils.h"

#include <gtest/gtest.h>

namespace
{

struct Compteurs {
    int zoome = 0, annule = 0, defile = 0;
};

void Brancher(Graphique &g, Compteurs &c)
{
    QObject::connect(&g, &Graphique::Zoome, [&c] { ++c.zoome; });
    QObject::connect(&g, &Graphique::ZoomAnnule, [&c] { ++c.annule; });
    QObject::connect(&g, &Graphique::Defile, [&c] { ++c.defile; });
}

void AttendreBornes(const Axe &axe, double minimum, double maximum)
{
    EXPECT_NEAR(axe.Minimum(), minimum, 1e-9);
    EXPECT_NEAR(axe.Maximum(), maximum, 1e-9);
}

} // namespace

TEST(GraphiqueZoom, PourcentageAutourDuCentrePuisAnnulation)
{
    const struct {
        double pourcent, demiBas, demiGauche;
    } cas[] = {{120, 29 / 1.2, 50 / 1.2}, {80, 29 / 0.8, 50 / 0.8}, {200, 14.5, 25}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.pourcent);
        Graphique g;
        RemplirEssai(g);
        g.AxeGauche().DefinirBornes(0, 100);
        Compteurs compteurs;
        Brancher(g, compteurs);
        g.ZoomerPourcentage(c.pourcent);
        EXPECT_TRUE(g.EstZoome());
        EXPECT_EQ(compteurs.zoome, 1);
        AttendreBornes(g.AxeBas(), 30 - c.demiBas, 30 + c.demiBas);
        AttendreBornes(g.AxeGauche(), 50 - c.demiGauche, 50 + c.demiGauche);
        g.AnnulerZoom();
        EXPECT_FALSE(g.EstZoome());
        EXPECT_EQ(compteurs.annule, 1);
        AttendreBornes(g.AxeBas(), 1, 59);
        AttendreBornes(g.AxeGauche(), 0, 100);
    }
}

// Deux zooms se cumulent ; des bornes fixées par le programme effacent le zoom de l'axe.
TEST(GraphiqueZoom, ZoomsCumulesEtBornesDuProgramme)
{
    Graphique g;
    RemplirEssai(g);
    g.ZoomerPourcentage(200);
    g.ZoomerPourcentage(200);
    AttendreBornes(g.AxeBas(), 30 - 7.25, 30 + 7.25);
    g.AxeBas().DefinirBornes(10, 20);
    AttendreBornes(g.AxeBas(), 10, 20);
    EXPECT_TRUE(g.EstZoome()); // l'axe gauche reste zoomé
    g.AnnulerZoom();
    AttendreBornes(g.AxeBas(), 10, 20);
}

// Glisser du bouton gauche vers le bas à droite zoome sur le rectangle, vers le haut à
// gauche annule ; en 2D comme en 3D tournée.
TEST(GraphiqueZoom, RectangleALaSouris)
{
    for (bool vue3D : {false, true}) {
        SCOPED_TRACE(vue3D);
        Graphique g;
        Serie &serie = RemplirEssai(g);
        g.DefinirVue3D(vue3D);
        g.DefinirOrthogonale(false);
        g.AxeGauche().DefinirBornes(0, 250);
        Compteurs compteurs;
        Brancher(g, compteurs);
        // Les coins du rectangle sont pris sur deux repères placés dans le plan des points,
        // retirés ensuite pour que le glissement ne commence pas sur un point.
        serie.Vider();
        serie.Ajouter(10, 200, QString());
        serie.Ajouter(40, 50, QString());
        const QPointF a = *g.PositionPoint(0, 0), b = *g.PositionPoint(0, 1);
        serie.Vider();
        Glisser(g, a, b, Qt::LeftButton);
        EXPECT_EQ(compteurs.zoome, 1);
        AttendreBornes(g.AxeBas(), 10, 40);
        AttendreBornes(g.AxeGauche(), 50, 200);
        Glisser(g, b, a, Qt::LeftButton);
        EXPECT_EQ(compteurs.annule, 1);
        AttendreBornes(g.AxeBas(), 1, 59);
        AttendreBornes(g.AxeGauche(), 0, 250);
    }
}

// Glisser du bouton droit fait défiler : le tracé suit la souris, chaque axe seulement si la
// permission l'accepte (ici l'axe du bas ne sort pas de 1..59).
TEST(GraphiqueDefilement, PermissionParAxe)
{
    Graphique g;
    Serie &serie = RemplirEssai(g);
    g.AxeGauche().DefinirBornes(0, 100);
    g.ZoomerPourcentage(200); // bas 15,5..44,5 ; gauche 25..75
    serie.Vider();
    serie.Ajouter(30, 50, QString());
    serie.Ajouter(31, 50, QString());
    std::vector<PositionAxe> demandes;
    g.DefinirPermissionDefilement([&demandes](PositionAxe axe, double minimum, double maximum) {
        demandes.push_back(axe);
        return axe != PositionAxe::Bas || (minimum >= 1 && maximum <= 59);
    });
    Compteurs compteurs;
    Brancher(g, compteurs);
    const double pixelsParUnite = (*g.PositionPoint(0, 1) - *g.PositionPoint(0, 0)).x();
    const QPointF centre = *g.PositionPoint(0, 0);

    // Vers la gauche de 10 unités : le tracé suit, l'axe du bas avance de 10.
    Glisser(g, centre, centre - QPointF(10 * pixelsParUnite, 0), Qt::RightButton);
    AttendreBornes(g.AxeBas(), 25.5, 54.5);
    AttendreBornes(g.AxeGauche(), 25, 75);
    EXPECT_EQ(compteurs.defile, 2); // deux déplacements de la souris
    EXPECT_EQ(demandes, std::vector<PositionAxe>(2, PositionAxe::Bas));

    // Encore 10 unités : le maximum proposé dépasserait 59, refusé ; rien ne bouge.
    demandes.clear();
    compteurs.defile = 0;
    EnvoyerSouris(g, QEvent::MouseButtonPress, centre, Qt::RightButton);
    EnvoyerSouris(g, QEvent::MouseMove, centre - QPointF(10 * pixelsParUnite, 0), Qt::RightButton);
    EnvoyerSouris(g, QEvent::MouseButtonRelease, centre - QPointF(10 * pixelsParUnite, 0), Qt::RightButton);
    AttendreBornes(g.AxeBas(), 25.5, 54.5);
    EXPECT_EQ(compteurs.defile, 0);
    EXPECT_EQ(demandes.size(), 1u);

    // En diagonale : l'axe du bas refusé, l'axe gauche libre défile seul.
    compteurs.defile = 0;
    EnvoyerSouris(g, QEvent::MouseButtonPress, centre, Qt::RightButton);
    EnvoyerSouris(g, QEvent::MouseMove, centre + QPointF(-10 * pixelsParUnite, 40), Qt::RightButton);
    EnvoyerSouris(g, QEvent::MouseButtonRelease, centre + QPointF(-10 * pixelsParUnite, 40), Qt::RightButton);
    AttendreBornes(g.AxeBas(), 25.5, 54.5);
    EXPECT_GT(g.AxeGauche().Minimum(), 25);
    EXPECT_EQ(compteurs.defile, 1);
    EXPECT_EQ(compteurs.zoome, 0);

    g.AnnulerZoom();
    AttendreBornes(g.AxeBas(), 1, 59);
    AttendreBornes(g.AxeGauche(), 0, 100);
}

TEST(GraphiqueExtremes, PointsDeToutesLesSeries)
{
    Graphique g;
    EXPECT_FALSE(g.Extremes());
    Serie &a = g.AjouterSerie(QStringLiteral("A"));
    Serie &b = g.AjouterSerie(QStringLiteral("B"));
    EXPECT_FALSE(g.Extremes());
    a.Ajouter(3, -2, QString());
    a.Ajouter(-1, 5, QString());
    b.Ajouter(7, 1, QString());
    const auto e = g.Extremes();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->xMin, -1);
    EXPECT_EQ(e->xMax, 7);
    EXPECT_EQ(e->yMin, -2);
    EXPECT_EQ(e->yMax, 5);
    const auto eb = b.Extremes();
    ASSERT_TRUE(eb);
    EXPECT_EQ(eb->xMin, 7);
    EXPECT_EQ(eb->yMax, 1);
    a.Vider();
    b.Vider();
    EXPECT_FALSE(g.Extremes());
}

// Un axe automatique englobe tous les points et laisse la place de leurs marques.
TEST(GraphiqueExtremes, AxeAutomatiqueEnglobeLesPoints)
{
    Graphique g;
    const Serie &serie = RemplirEssai(g);
    const auto e = serie.Extremes();
    EXPECT_TRUE(g.AxeGauche().Automatique());
    EXPECT_LT(g.AxeGauche().Minimum(), e->yMin);
    EXPECT_GT(g.AxeGauche().Maximum(), e->yMax);
    g.AxeBas().DefinirAutomatique(true);
    EXPECT_LT(g.AxeBas().Minimum(), 1);
    EXPECT_GT(g.AxeBas().Maximum(), 59);
    g.AxeGauche().DefinirBornes(0, 10);
    EXPECT_FALSE(g.AxeGauche().Automatique());
    AttendreBornes(g.AxeGauche(), 0, 10);
}
