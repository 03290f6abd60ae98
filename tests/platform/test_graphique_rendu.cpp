// Projection, rendu et test d'atteinte du graphique, en 2D et en 3D.

#include "platform/graphique/DispositionGraphique.h"
#include "test_graphique_outils.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace
{

struct Vue {
    const char *nom;
    bool vue3D, orthogonale;
    int rotation, elevation, profondeur;
    bool gaucheInverse;
};

void Appliquer(Graphique &g, const Vue &vue)
{
    g.DefinirVue3D(vue.vue3D);
    g.DefinirOrthogonale(vue.orthogonale);
    g.DefinirRotation(vue.rotation);
    g.DefinirElevation(vue.elevation);
    g.DefinirProfondeur3D(vue.profondeur);
    g.AxeGauche().DefinirInverse(vue.gaucheInverse);
}

const Vue Vues[] = {
    {"2D", false, true, 350, 340, 10, false},
    {"2D inversé", false, true, 350, 340, 10, true},
    {"3D oblique", true, true, 350, 340, 10, false},
    {"3D rotation 350, élévation 340, profondeur 10", true, false, 350, 340, 10, false},
    {"3D rotation 350, élévation 340, profondeur 10, inversé", true, false, 350, 340, 10, true},
    {"3D rotation 300, élévation 290, profondeur 60", true, false, 300, 290, 60, false},
};

bool ImageContient(const QImage &image, const QColor &couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == couleur.rgb())
                return true;
    return false;
}

} // namespace

// Chaque point est dessiné de sa couleur là où le graphique le place, et un clic à cet
// endroit signale ce point-là.
TEST(Graphique, ChaquePointEstAtteintLaOuIlEstDessine)
{
    for (const Vue &vue : Vues) {
        SCOPED_TRACE(vue.nom);
        Graphique g;
        Serie &serie = RemplirEssai(g);
        Appliquer(g, vue);
        const QImage image = g.RendreImage(g.size());
        std::vector<PointAtteint> cliques;
        QObject::connect(&g, &Graphique::PointClique, [&cliques](int s, int p, QPoint) {
            cliques.push_back({s, p});
        });
        for (int i = 0; i < serie.NbPoints(); ++i) {
            const auto position = g.PositionPoint(0, i);
            ASSERT_TRUE(position) << "point " << i;
            const QPoint pixel = position->toPoint();
            ASSERT_TRUE(image.rect().contains(pixel)) << "point " << i;
            EXPECT_EQ(image.pixel(pixel), CouleurEssai(i).rgb()) << "point " << i;
            Cliquer(g, *position + QPointF(1, -1));
            ASSERT_EQ(cliques.size(), 1u) << "point " << i;
            EXPECT_EQ(cliques[0].serie, 0);
            EXPECT_EQ(cliques[0].point, i);
            cliques.clear();
        }
        Cliquer(g, QPointF(3, 3));
        EXPECT_TRUE(cliques.empty());
    }
}

// La projection garde l'ordre des valeurs : x croissant vers la droite, et à x égal y croissant
// vers le haut (vers le bas sur l'axe inversé) ; la 3D déplace bien les points.
TEST(Graphique, ProjectionGardeLOrdreDesValeurs)
{
    for (const Vue &vue : Vues) {
        SCOPED_TRACE(vue.nom);
        Graphique g, plan;
        Serie &serie = RemplirEssai(g);
        RemplirEssai(plan);
        Appliquer(g, vue);
        plan.AxeGauche().DefinirInverse(vue.gaucheInverse);
        for (int i = 1; i < serie.NbPoints(); ++i)
            EXPECT_GT(g.PositionPoint(0, i)->x(), g.PositionPoint(0, i - 1)->x());
        serie.Ajouter(30, 20, QString());
        serie.Ajouter(30, 200, QString());
        const int n = serie.NbPoints();
        const bool basEnHaut = g.PositionPoint(0, n - 2)->y() < g.PositionPoint(0, n - 1)->y();
        EXPECT_EQ(basEnHaut, vue.gaucheInverse);
        EXPECT_EQ(*g.PositionPoint(0, 10) != *plan.PositionPoint(0, 10), vue.vue3D);
    }
}

// En 3D, le mur de gauche et le sol sont dessinés ; en 2D, seul le mur du fond.
TEST(Graphique, MursDessinesSelonLaVue)
{
    const QColor gauche(250, 140, 10), sol(10, 230, 230), fond(250, 250, 200);
    Graphique g;
    RemplirEssai(g);
    g.DefinirCouleurMur(MurGraphique::Gauche, gauche);
    g.DefinirCouleurMur(MurGraphique::Bas, sol);
    g.DefinirCouleurMur(MurGraphique::Fond, fond);
    QImage image = g.RendreImage(g.size());
    EXPECT_TRUE(ImageContient(image, fond));
    EXPECT_FALSE(ImageContient(image, gauche));
    EXPECT_FALSE(ImageContient(image, sol));
    for (bool orthogonale : {true, false}) {
        g.DefinirVue3D(true);
        g.DefinirOrthogonale(orthogonale);
        image = g.RendreImage(g.size());
        EXPECT_TRUE(ImageContient(image, gauche)) << orthogonale;
        EXPECT_TRUE(ImageContient(image, sol)) << orthogonale;
    }
    g.DefinirCouleurMur(MurGraphique::Fond, Qt::transparent);
    EXPECT_FALSE(ImageContient(g.RendreImage(g.size()), fond));
}

// Un point hors des bornes n'est ni dessiné ni atteint ; sans écrêtage il est dessiné hors
// du tracé, à sa place.
TEST(Graphique, EcretageDesPoints)
{
    Graphique g;
    Serie &serie = RemplirEssai(g);
    g.AxeGauche().DefinirBornes(0, 100);
    const QColor couleur(10, 20, 200);
    serie.Ajouter(30, 110, QStringLiteral("hors"), couleur);
    const int hors = serie.NbPoints() - 1;
    EXPECT_FALSE(g.PositionPoint(0, hors));
    EXPECT_FALSE(ImageContient(g.RendreImage(g.size()), couleur));

    g.DefinirEcretagePoints(false);
    const auto position = g.PositionPoint(0, hors);
    ASSERT_TRUE(position);
    EXPECT_LT(position->y(), g.PositionPoint(0, 0)->y());
    EXPECT_EQ(g.RendreImage(g.size()).pixel(position->toPoint()), couleur.rgb());
    const auto atteint = g.PointA(*position);
    ASSERT_TRUE(atteint);
    EXPECT_EQ(atteint->point, hors);
}

// Un point sans couleur propre suit la couleur de la série, même changée après coup.
TEST(Graphique, CouleurDeLaSerie)
{
    Graphique g;
    Serie &serie = RemplirEssai(g);
    serie.Vider();
    serie.Ajouter(30, 50, QStringLiteral("30"));
    serie.DefinirCouleur(QColor(0, 200, 0));
    const QPoint pixel = g.PositionPoint(0, 0)->toPoint();
    EXPECT_EQ(g.RendreImage(g.size()).pixel(pixel), qRgb(0, 200, 0));
    serie.DefinirCouleur(QColor(200, 0, 200));
    EXPECT_EQ(g.RendreImage(g.size()).pixel(pixel), qRgb(200, 0, 200));
}

TEST(Graphique, TexteDesMarques)
{
    Graphique g;
    Serie &serie = g.AjouterSerie(QStringLiteral("Points"));
    serie.Ajouter(1, 123, QStringLiteral("7"));
    serie.Ajouter(2, 2.5, QStringLiteral("8"));
    serie.Ajouter(3, 4, QString());
    const struct {
        StyleMarques style;
        QString attendus[3];
    } cas[] = {
        {StyleMarques::Etiquette, {"7", "8", "4"}},
        {StyleMarques::Valeur, {"123", "2,5", "4"}},
        {StyleMarques::EtiquetteEtValeur, {"7 123", "8 2,5", "4"}},
    };
    for (const auto &c : cas) {
        serie.DefinirStyleMarques(c.style);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(serie.TexteMarque(i), c.attendus[i]) << i;
    }
}

// Les cas limites se dessinent sans planter ni boucler : aucun point, place minuscule,
// valeurs toutes égales, valeurs énormes, bornes inversées par le programme.
TEST(Graphique, RenduDesCasLimites)
{
    const auto rendre = [](Graphique &g) {
        for (const QSize taille : {QSize(640, 400), QSize(12, 8)})
            EXPECT_EQ(g.RendreImage(taille).size(), taille);
        g.DefinirVue3D(true);
        g.DefinirOrthogonale(false);
        g.DefinirRotation(270);
        g.DefinirElevation(270);
        EXPECT_FALSE(g.RendreImage(QSize(640, 400)).isNull());
    };
    Graphique vide;
    rendre(vide);
    vide.AjouterSerie(QStringLiteral("vide"));
    rendre(vide);

    const struct {
        double x1, y1, x2, y2;
    } cas[] = {{5, 5, 5, 5}, {1e16, 0, 1e16 + 4, 1e300}, {-1e-300, -3, 1e-300, 3}};
    for (const auto &c : cas) {
        Graphique g;
        Serie &serie = g.AjouterSerie(QStringLiteral("points"));
        serie.DefinirMarquesVisibles(true);
        g.AxeGauche().DefinirGraduationsMineures(4);
        serie.Ajouter(c.x1, c.y1, QStringLiteral("a"));
        serie.Ajouter(c.x2, c.y2, QStringLiteral("b"));
        rendre(g);
    }

    Graphique inverse;
    RemplirEssai(inverse);
    inverse.AxeBas().DefinirBornes(59, 0);
    rendre(inverse);
}

// Un pas de graduation qui ne laisserait pas deux graduations dans l'étendue des valeurs (25
// pour des sorties de 3 à 24, ou de 0 à 5, où seul 0 était gradué) laisse l'axe gradué au pas
// automatique ; un pas qui en laisse deux ou plus est gardé.
TEST(Graphique, PasPlusLargeQueLEtendueGradueQuandMeme)
{
    const auto image = [](double minimum, double maximum, double increment) {
        Graphique g;
        g.DefinirVue3D(false);
        Serie &serie = g.AjouterSerie(QStringLiteral("sorties"));
        serie.Ajouter(1, minimum, QStringLiteral("1"));
        serie.Ajouter(2, maximum, QStringLiteral("2"));
        g.AxeGauche().DefinirIncrement(increment);
        return g.RendreImage(QSize(400, 300));
    };
    EXPECT_EQ(image(3, 24, 25), image(3, 24, 0));
    EXPECT_EQ(image(0, 5, 25), image(0, 5, 0));
    EXPECT_EQ(image(0, 18, 25), image(0, 18, 0));
    EXPECT_NE(image(3, 124, 25), image(3, 124, 0));
    EXPECT_NE(image(0, 60, 25), image(0, 60, 0));
}

// En 3D oblique, un point est au niveau du libellé de sa valeur sur l'axe gauche et à l'aplomb
// de celui de sa valeur sur l'axe du bas (les points étaient dessinés au milieu de la
// profondeur, un rang plus haut et une colonne plus à droite que leurs libellés).
TEST(Graphique, EnTroisDimensionsLesPointsFontFaceALeursLibelles)
{
    Graphique g;
    g.resize(400, 300);
    g.DefinirVue3D(true);
    g.DefinirOrthogonale(true);
    g.DefinirProfondeur3D(15);
    g.DefinirCouleurPanneau(Qt::white);
    for (MurGraphique mur : {MurGraphique::Gauche, MurGraphique::Bas, MurGraphique::Fond})
        g.DefinirCouleurMur(mur, Qt::white);
    for (Axe *axe : {&g.AxeGauche(), &g.AxeBas()}) {
        axe->DefinirBornes(1, 5);
        axe->DefinirIncrement(1);
    }
    g.AxeGauche().DefinirInverse(true);
    g.AxeGauche().DefinirCouleurLibelles(Qt::red);
    g.AxeBas().DefinirCouleurLibelles(Qt::blue);
    g.AjouterSerie(QStringLiteral("points")).Ajouter(3, 5, QStringLiteral("3"), Qt::green);
    const QImage image = g.RendreImage(g.size());

    // Les rangées (ou les colonnes) où un libellé de cette teinte a de l'encre, en groupes.
    const auto groupes = [&image](bool rouge, bool parRangee) {
        const int n = parRangee ? image.height() : image.width(),
                  m = parRangee ? image.width() : image.height();
        std::vector<std::pair<int, int>> trouves; // première et dernière ligne de chaque groupe
        for (int i = 0; i < n; ++i) {
            bool encre = false;
            for (int j = 0; j < m && !encre; ++j) {
                const QColor c = image.pixelColor(parRangee ? j : i, parRangee ? i : j);
                const int teinte = rouge ? c.red() : c.blue();
                encre = teinte - c.green() > 100 && teinte - (rouge ? c.blue() : c.red()) > 100;
            }
            if (!encre)
                continue;
            if (!trouves.empty() && trouves.back().second == i - 1)
                trouves.back().second = i;
            else
                trouves.emplace_back(i, i);
        }
        return trouves;
    };
    const auto point = g.PositionPoint(0, 0);
    ASSERT_TRUE(point);
    const auto rangees = groupes(true, true);
    ASSERT_EQ(rangees.size(), 5u); // 1 en haut, 5 en bas
    EXPECT_NEAR((rangees[4].first + rangees[4].second) / 2.0, point->y(), 1.5);
    const auto colonnes = groupes(false, false);
    ASSERT_EQ(colonnes.size(), 5u);
    EXPECT_NEAR((colonnes[2].first + colonnes[2].second) / 2.0, point->x(), 1.5);
}

// Un pas demandé se garde tant que les libellés tiennent avec l'écart que leur dessin laisse
// entre deux : de 1 à 59 par pas de 1, chaque valeur a son libellé quand une unité mesure le
// libellé le plus large et six pixels.
TEST(Graphique, UnPasDemandeSeGardeTantQueLesLibellesTiennent)
{
    Graphique g;
    g.DefinirCouleurPanneau(Qt::white);
    for (MurGraphique mur : {MurGraphique::Gauche, MurGraphique::Bas, MurGraphique::Fond})
        g.DefinirCouleurMur(mur, Qt::white);
    g.AxeBas().DefinirBornes(1, 59);
    g.AxeBas().DefinirIncrement(1);
    g.AxeBas().DefinirCouleurLibelles(Qt::blue);
    g.AxeGauche().DefinirBornes(0, 2);
    Serie &points = g.AjouterSerie(QStringLiteral("points"));
    points.Ajouter(1, 1, QString(), Qt::green);
    points.Ajouter(59, 1, QString(), Qt::green);
    const double unite = QFontMetricsF(g.font()).horizontalAdvance(QStringLiteral("59")) + 6;
    g.resize(800, 300);
    for (int essai = 0; essai < 3; ++essai) {
        const double mesuree = (g.PositionPoint(0, 1)->x() - g.PositionPoint(0, 0)->x()) / 58;
        g.resize(g.width() + qRound((unite - mesuree) * 58), g.height());
    }
    const QImage image = g.RendreImage(g.size());
    // Les colonnes où un libellé a de l'encre bleue, en groupes (les chiffres d'un libellé,
    // à moins de trois colonnes l'un de l'autre, en font un seul).
    int libelles = 0, derniere = -10;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() <= 100 || c.blue() - c.green() <= 100)
                continue;
            libelles += x - derniere > 3;
            derniere = x;
            break;
        }
    EXPECT_EQ(libelles, 59);
}

// Une marque jaune sur un mur blanc se lit : son texte est cerné d'un contour sombre.
TEST(Graphique, MarqueClaireLisibleSurUnMurClair)
{
    Graphique g;
    g.resize(300, 200);
    g.DefinirCouleurPanneau(Qt::white);
    g.DefinirCouleurMur(MurGraphique::Fond, Qt::white);
    g.AxeBas().DefinirBornes(0, 10);
    g.AxeGauche().DefinirBornes(0, 10);
    Serie &serie = g.AjouterSerie(QStringLiteral("points"));
    serie.DefinirMarquesVisibles(true);
    serie.DefinirCouleurMarques(Qt::yellow);
    serie.Ajouter(5, 5, QStringLiteral("48"), Qt::white);
    const QImage image = g.RendreImage(g.size());
    const QPoint point = g.PositionPoint(0, 0)->toPoint();
    int jaunes = 0, sombres = 0;
    for (int y = point.y() - 25; y < point.y() - 2; ++y)
        for (int x = point.x() - 15; x <= point.x() + 15; ++x) {
            const QColor c = image.pixelColor(x, y);
            jaunes += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            sombres += c.lightness() < 80;
        }
    EXPECT_GT(jaunes, 0);
    EXPECT_GT(sombres, jaunes / 2);
}

// Les marques voisines qui se chevaucheraient montent l'une au-dessus de l'autre ; une marque à
// l'écart ne bouge pas.
TEST(Graphique, LesMarquesVoisinesNeSeChevauchentPas)
{
    const std::vector<QRectF> voulues = {
        {0, 90, 30, 10}, {20, 92, 30, 10}, {40, 90, 30, 10}, {10, 60, 30, 10}, {200, 90, 30, 10}};
    const std::vector<QRectF> marques = PlacerMarques(voulues);
    ASSERT_EQ(marques.size(), voulues.size());
    EXPECT_EQ(marques[0], voulues[0]);
    EXPECT_EQ(marques[4], voulues[4]);
    for (std::size_t i = 0; i < marques.size(); ++i) {
        EXPECT_EQ(marques[i].left(), voulues[i].left()) << i;
        EXPECT_EQ(marques[i].size(), voulues[i].size()) << i;
        EXPECT_LE(marques[i].bottom(), voulues[i].bottom()) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(marques[i].intersects(marques[j])) << i << " et " << j;
    }
}

// Aux bornes fixées des axes, les points des quatre coins et leurs marques sont dessinés
// entiers dans le tracé, sur ses murs et jamais sur le panneau autour (les points de la
// colonne 1 étaient centrés sur le bord gauche, leur marque à demi dehors), en 2D comme dans
// la 3D oblique du programme, l'axe gauche inversé ou non.
TEST(Graphique, PointsEtMarquesDesCoinsDansLeTrace)
{
    const QColor panneau(128, 128, 255);
    for (const bool vue3D : {false, true})
        for (const bool inverse : {false, true}) {
            SCOPED_TRACE(std::string(vue3D ? "3D" : "2D") + (inverse ? " inversé" : ""));
            Graphique g;
            g.resize(640, 400);
            g.DefinirVue3D(vue3D);
            g.DefinirCouleurPanneau(panneau);
            for (MurGraphique mur : {MurGraphique::Gauche, MurGraphique::Bas, MurGraphique::Fond})
                g.DefinirCouleurMur(mur, Qt::white);
            // Les libellés et les titres des axes se fondent dans le panneau : seuls les points
            // et leurs marques peuvent y changer un pixel (le lissage d'un libellé, que le tracé
            // rétréci pour les marques déplace, n'y change une teinte que de quelques unités).
            for (Axe *axe : {&g.AxeBas(), &g.AxeGauche()}) {
                axe->DefinirIncrement(1);
                axe->DefinirGraduations(false);
                axe->DefinirCouleurLibelles(panneau);
            }
            g.AxeBas().DefinirBornes(1, 59);
            g.AxeGauche().DefinirBornes(71, 100);
            g.AxeGauche().DefinirInverse(inverse);
            Serie &serie = g.AjouterSerie(QStringLiteral("Point"));
            serie.DefinirTaillePointeur(2, 2);
            serie.DefinirMarquesVisibles(true);
            serie.DefinirCouleurMarques(Qt::yellow);
            const QImage sansCoins = g.RendreImage(g.size());
            const QColor coins[] = {QColor(200, 0, 0), QColor(0, 0, 200), QColor(200, 0, 200),
                                    QColor(0, 200, 200)};
            serie.Ajouter(1, 71, QStringLiteral("1"), coins[0]);
            serie.Ajouter(59, 71, QStringLiteral("10"), coins[1]);
            serie.Ajouter(1, 100, QStringLiteral("1"), coins[2]);
            serie.Ajouter(59, 100, QStringLiteral("10"), coins[3]);
            const QImage avecCoins = g.RendreImage(g.size());

            const auto visible = [](const QColor &a, const QColor &b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue()) >
                       16;
            };
            int dessines = 0, dehors = 0;
            for (int y = 0; y < avecCoins.height(); ++y)
                for (int x = 0; x < avecCoins.width(); ++x)
                    if (avecCoins.pixel(x, y) != sansCoins.pixel(x, y)) {
                        ++dessines;
                        dehors += sansCoins.pixelColor(x, y) == panneau &&
                                  visible(avecCoins.pixelColor(x, y), panneau);
                    }
            EXPECT_GT(dessines, 0);
            EXPECT_EQ(dehors, 0);
            for (const QColor &coin : coins)
                EXPECT_TRUE(ImageContient(avecCoins, coin)) << coin.name().toStdString();
        }
}
