// Tableau des rapports d'un tirage, seul : ses couleurs et ses polices, lues sur son image.
#include "core/app/Echelle.h"
#include "platform/Polices.h"
#include "platform/SaisieChiffres.h"
#include "platform/bulle/Bulle.h"
#include "ui/commun/GrilleRapports.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <algorithm>

namespace
{

const QColor Sarcelle(0, 0x80, 0x80);

// L'image d'une cellule, sans ses lignes.
QImage ImageCellule(GrilleRapports &grille, int rangee, int colonne)
{
    const QRect cellule = grille.visualRect(grille.model()->index(rangee, colonne));
    return grille.viewport()->grab(cellule.adjusted(1, 1, -1, -1)).toImage();
}

bool Proche(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

// Ce que montre une cellule : la couleur de son bord gauche (le fond, ou le début du
// dégradé) et si son texte a des pixels noirs ou blancs.
struct Teintes {
    QColor fond;
    bool noir = false;
    bool blanc = false;
};

Teintes LireTeintes(const QImage &image)
{
    Teintes teintes{image.pixelColor(0, image.height() / 2)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            teintes.noir = teintes.noir || Proche(pixel, Qt::black);
            teintes.blanc = teintes.blanc || Proche(pixel, Qt::white);
        }
    return teintes;
}

class RapportsTirage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grille.MettreAEchelle(1.0);
        TRapport rapport;
        for (int r = 0; r < 9; ++r)
            rapport.Rangs[r] = {double(1000 * (r + 1)), 88888.88};
        grille.AfficherRapport(rapport, QStringLiteral("€"));
        grille.MontrerColonneGagnants(true);
        std::array<std::int32_t, NbRangsRapport> gagnants{};
        gagnants[4] = 20; // rang 5
        grille.AfficherGagnants(gagnants);
        grille.show();
    }

    GrilleRapports grille{"AdvStringGrid6", 9};
};

} // namespace

TEST_F(RapportsTirage, TexteBlancSurSarcelleEnTetesNoirsRangeesGagnantesEnNoir)
{
    struct Cas {
        const char *cellule;
        int rangee, colonne;
        QColor fond;
        bool noir, blanc;
    };
    const QColor bouton = grille.palette().color(QPalette::Button);
    const Cas cas[] = {
        {"gagnants du rang 3", 3, 1, Sarcelle, false, true},
        {"rapport du rang 3", 3, 2, Sarcelle, false, true},
        {"en-tête « RAPPORTS »", 0, 2, bouton, true, false},
        {"nom du rang 4", 4, 0, bouton, true, false},
        {"gagnants du rang 5", 5, 1, Sarcelle, false, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cellule);
        const Teintes teintes = LireTeintes(ImageCellule(grille, c.rangee, c.colonne));
        EXPECT_TRUE(Proche(teintes.fond, c.fond)) << teintes.fond.name().toStdString();
        EXPECT_EQ(teintes.noir, c.noir);
        EXPECT_EQ(teintes.blanc, c.blanc);
    }
    for (const int colonne : {2, 3}) {
        const Teintes teintes = LireTeintes(ImageCellule(grille, 5, colonne));
        EXPECT_TRUE(teintes.noir) << colonne;
        EXPECT_FALSE(teintes.blanc) << colonne;
    }
}

// Les cellules « RAPPORTS » et « N » d'une rangée gagnante vont, de haut en bas, du jaune au
// jaune pâle et du violet à la lavande pâle ; lues au bord gauche, sous le texte cadré à droite.
TEST_F(RapportsTirage, RangeeGagnanteEnDegradesDuHautVersLeBas)
{
    struct Cas {
        int colonne;
        QColor haut, bas;
    };
    for (const Cas &c : {Cas{2, QColor(0xFF, 0xFF, 0x42), QColor(0xFF, 0xFF, 0xCC)},
                         Cas{3, QColor(0xB8, 0x71, 0xFF), QColor(0xEF, 0xDF, 0xFF)}}) {
        SCOPED_TRACE(c.colonne);
        const QImage image = ImageCellule(grille, 5, c.colonne);
        const auto pixel = [&image](int y) { return image.pixelColor(1, y); };
        EXPECT_TRUE(Proche(pixel(0), c.haut)) << pixel(0).name().toStdString();
        EXPECT_TRUE(Proche(pixel(image.height() - 1), c.bas))
            << pixel(image.height() - 1).name().toStdString();
        for (int y = 1; y < image.height(); ++y) {
            // Chaque composante va vers celle du bas sans jamais revenir en arrière.
            EXPECT_GE((pixel(y).red() - pixel(y - 1).red()) * (c.bas.red() - c.haut.red()), 0) << y;
            EXPECT_GE((pixel(y).green() - pixel(y - 1).green()) * (c.bas.green() - c.haut.green()), 0) << y;
            EXPECT_GE((pixel(y).blue() - pixel(y - 1).blue()) * (c.bas.blue() - c.haut.blue()), 0) << y;
        }
        // Le même pixel du rang 4, qui ne gagne pas : sarcelle uni.
        EXPECT_TRUE(Proche(ImageCellule(grille, 4, c.colonne).pixelColor(1, 0), Sarcelle));
    }
}

// Un rapport commencé (« 12, ») puis Entrée : l'éditeur de la cellule reste ouvert pour le finir et
// sa bulle dit ce qu'il prend ; fini, il passe dans la cellule. Quitté commencé, la cellule garde son
// rapport.
TEST_F(RapportsTirage, UnRapportCommenceNEstPasPrisEtLeDit)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grille));
    grille.PermettreSaisie(true);
    const QString avant = grille.item(1, 2)->text();
    const auto editer = [this] {
        grille.setCurrentCell(1, 2);
        grille.editItem(grille.item(1, 2));
        // L'éditeur ouvert, non celui d'avant qui attend encore d'être détruit.
        for (auto *editeur : grille.viewport()->findChildren<SaisieChiffres *>())
            if (editeur->isVisible()) {
                editeur->selectAll();
                return editeur;
            }
        return static_cast<SaisieChiffres *>(nullptr);
    };
    SaisieChiffres *editeur = editer();
    ASSERT_NE(editeur, nullptr);
    QTest::keyClicks(editeur, "12,");
    QTest::keyClick(editeur, Qt::Key_Return);
    QApplication::processEvents(); // la cellule recevrait la saisie après Entrée
    ASSERT_TRUE(editeur->isVisible());
    const auto *bulle = editeur->findChild<Bulle *>();
    ASSERT_NE(bulle, nullptr);
    EXPECT_TRUE(bulle->isVisible());
    EXPECT_EQ(bulle->Texte(), editeur->Consigne());
    EXPECT_EQ(grille.item(1, 2)->text(), avant);
    QTest::keyClicks(editeur, "5");
    QTest::keyClick(editeur, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grille.item(1, 2)->text(), "12,5");

    // Quitté sur « 7, » : l'éditeur se ferme, la cellule garde son rapport (pas « 7 »).
    editeur = editer();
    ASSERT_NE(editeur, nullptr);
    QTest::keyClicks(editeur, "7,");
    ASSERT_TRUE(editeur->hasFocus());
    grille.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(grille.item(1, 2)->text(), "12,5");
}

TEST_F(RapportsTirage, PolicesArial)
{
    // Arial est servie par Liberation Sans ; les en-têtes sont en gras.
    EXPECT_EQ(QFontInfo(grille.font()).family(), Polices::Sans);
    const QFont entete = grille.item(0, 1)->font();
    EXPECT_EQ(QFontInfo(entete).family(), Polices::Sans);
    EXPECT_TRUE(entete.bold());
}

TEST(RapportsTirageEchelle, NomsDesRangsEnNeufPointsALEchelle)
{
    struct Cas {
        double zoom;
        int points;
    };
    for (const Cas &c : {Cas{1.0, 9}, Cas{1.5, 13}, Cas{2.0, 18}}) {
        GrilleRapports grille("AdvStringGrid8", 4);
        grille.MettreAEchelle(c.zoom);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(grille.item(r, 0)->font().pointSize(), c.points) << c.zoom << " rang " << r;
    }
}

// Les colonnes à leurs largeurs de conception (114, 124, 124, 24) à l'échelle ; celle des rangs
// s'élargit au plus long nom de rang quand il ne tient pas (« 1 + [C] ou  0 + [C] » des neuf rangs).
// La grille est de la largeur de ses colonnes montrées, « N » comprise en consultation.
TEST(RapportsTirageEchelle, ColonnesDeConceptionALEchelle)
{
    for (const double zoom : {1.0, 4.0 / 3.0, 1.47, 1.8}) {
        for (const int rangs : {9, 4}) {
            SCOPED_TRACE(std::to_string(zoom) + ", " + std::to_string(rangs) + " rangs");
            GrilleRapports grille(rangs == 9 ? "AdvStringGrid6" : "AdvStringGrid8", rangs);
            grille.MettreAEchelle(zoom);
            grille.MontrerColonneGagnants(true);
            EXPECT_EQ(grille.columnWidth(1), AEchelle(124, zoom));
            EXPECT_EQ(grille.columnWidth(2), AEchelle(124, zoom));
            EXPECT_EQ(grille.columnWidth(3), AEchelle(24, zoom));
            if (rangs == 4)
                EXPECT_EQ(grille.columnWidth(0), AEchelle(114, zoom));
            else
                EXPECT_GE(grille.columnWidth(0), AEchelle(114, zoom));
            int largeur = 2 * grille.frameWidth();
            for (int c = 0; c < 4; ++c)
                largeur += grille.columnWidth(c);
            EXPECT_EQ(grille.width(), largeur);
        }
    }
}

namespace
{

// Le noir du texte (gris foncé sur ses bords), et le rouge de l'image de la chance (rouge
// foncé sur son bord).
bool Sombre(const QColor &pixel)
{
    const int plus = std::max({pixel.red(), pixel.green(), pixel.blue()});
    const int moins = std::min({pixel.red(), pixel.green(), pixel.blue()});
    return pixel.red() + pixel.green() + pixel.blue() < 200 && plus - moins < 40;
}

bool Rouge(const QColor &pixel)
{
    return pixel.red() > 100 && pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60;
}

// Ce que montre le nom d'un rang : où commence son dessin (à gauche et en haut de la cellule),
// le nombre d'images de la chance (colonnes rouges d'un seul tenant), et si une colonne porte à
// la fois le texte et l'image (l'un couvrirait l'autre) ou du rouge au bord droit (coupé).
struct DessinNom {
    int gauche = -1, haut = -1;
    int images = 0;
    bool texteSousImage = false, coupe = false;
};

DessinNom LireNom(const QImage &image)
{
    DessinNom nom;
    bool rougePrecedent = false;
    for (int x = 0; x < image.width(); ++x) {
        bool sombre = false, rouge = false;
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            sombre = sombre || Sombre(pixel);
            rouge = rouge || Rouge(pixel);
            if ((Sombre(pixel) || Rouge(pixel)) && nom.gauche < 0)
                nom.gauche = x;
            if ((Sombre(pixel) || Rouge(pixel)) && (nom.haut < 0 || y < nom.haut))
                nom.haut = y;
        }
        nom.images += rouge && !rougePrecedent;
        rougePrecedent = rouge;
        nom.texteSousImage = nom.texteSousImage || (sombre && rouge);
    }
    nom.coupe = rougePrecedent;
    return nom;
}

} // namespace

// Chaque nom de rang tient entier dans sa cellule, cadré à gauche et en haut, avec ses images
// de la chance (deux pour « 1 + [C] ou  0 + [C] ») à côté de son texte et jamais dessus, aux
// tailles d'écran courantes, colonne « N » cachée (mode normal) ou montrée (consultation) ;
// ses lignes de 58 pixels ne le descendent pas plus que celles de 26 (il est en haut).
TEST(RapportsTirageEchelle, NomsDesRangsEntiersAGaucheEtEnHautAvecLeursImages)
{
    for (const QSize ecran : {QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080)}) {
        for (const bool consultation : {false, true}) {
            SCOPED_TRACE(std::to_string(ecran.width()) + " × " + std::to_string(ecran.height()) +
                         (consultation ? ", consultation" : ""));
            const double zoom = CalculerEchelle(ecran.width(), ecran.height()).FacteurZoom;
            GrilleRapports neufRangs("AdvStringGrid6", 9), quatreRangs("AdvStringGrid8", 4);
            for (GrilleRapports *grille : {&neufRangs, &quatreRangs}) {
                grille->MettreAEchelle(zoom);
                grille->MontrerColonneGagnants(consultation);
                grille->show();
            }
            const int imagesAttendues[] = {1, 0, 1, 0, 1, 0, 1, 0, 2};
            for (int rangee = 1; rangee <= 9; ++rangee) {
                SCOPED_TRACE(rangee);
                const DessinNom nom = LireNom(ImageCellule(neufRangs, rangee, 0));
                EXPECT_EQ(nom.images, imagesAttendues[rangee - 1]);
                EXPECT_FALSE(nom.texteSousImage);
                EXPECT_FALSE(nom.coupe);
                EXPECT_GE(nom.gauche, 0);
                EXPECT_LE(nom.gauche, 4);
            }
            // « 5 » en haut d'une rangée de 26 pixels (à l'échelle) et de 58.
            const DessinNom court = LireNom(ImageCellule(neufRangs, 2, 0));
            const DessinNom haut = LireNom(ImageCellule(quatreRangs, 1, 0));
            EXPECT_EQ(haut.gauche, court.gauche);
            EXPECT_EQ(haut.haut, court.haut);
            EXPECT_LE(haut.haut, neufRangs.rowHeight(2) / 3);
        }
    }
}
