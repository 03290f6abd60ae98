// Tableau des rapports d'un tirage, seul : ses couleurs et ses polices, lues sur son image.
#include "core/app/Echelle.h"
#include "platform/Polices.h"
#include "ui/app/GrilleRapports.h"
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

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

TEST_F(RapportsTirage, TexteBlancSurSarcelleEnTetesNoirsRangeesGagnantesEnDegrades)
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
        {"rapport gagnant du rang 5", 5, 2, QColor(0xFF, 0xFF, 0x42), true, false},
        {"« N » gagnant du rang 5", 5, 3, QColor(0xB8, 0x71, 0xFF), true, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.cellule);
        const Teintes teintes = LireTeintes(ImageCellule(grille, c.rangee, c.colonne));
        EXPECT_TRUE(Proche(teintes.fond, c.fond)) << teintes.fond.name().toStdString();
        EXPECT_EQ(teintes.noir, c.noir);
        EXPECT_EQ(teintes.blanc, c.blanc);
    }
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

TEST(RapportsTirageEchelle, LImageDeLaChanceNeCouvreAucunNomDeRang)
{
    // Chaque nom de rang à chance (« 5 + » ... « 1 ou 0 + ») est comparé au même texte dans une
    // cellule sans l'image, la rangée 2 (« 5 ») : chaque pixel sombre du texte seul doit rester
    // sombre à côté de l'image « C », aux tailles d'écran courantes, colonne « N » cachée
    // (mode normal) ou montrée (consultation).
    const auto sombre = [](const QColor &pixel) {
        return pixel.red() + pixel.green() + pixel.blue() < 3 * 90;
    };
    const auto rouge = [](const QColor &pixel) {
        return pixel.red() > 150 && pixel.green() < 120 && pixel.blue() < 120;
    };
    for (const QSize ecran : {QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080)}) {
        for (const bool consultation : {false, true}) {
            SCOPED_TRACE(std::to_string(ecran.width()) + " × " + std::to_string(ecran.height()) +
                         (consultation ? ", consultation" : ""));
            GrilleRapports grille("AdvStringGrid6", 9);
            grille.MettreAEchelle(CalculerEchelle(ecran.width(), ecran.height()).FacteurZoom);
            grille.MontrerColonneGagnants(consultation);
            grille.show();
            for (const int rangee : {1, 3, 5, 7, 9}) {
                const QString nom = grille.item(rangee, 0)->text();
                SCOPED_TRACE(nom.toStdString());
                grille.item(2, 0)->setText(nom);
                const QImage seul = ImageCellule(grille, 2, 0);
                const QImage avecImage = ImageCellule(grille, rangee, 0);
                ASSERT_EQ(seul.size(), avecImage.size());
                int couverts = 0;
                for (int y = 0; y < seul.height(); ++y)
                    for (int x = 0; x < seul.width(); ++x)
                        couverts += sombre(seul.pixelColor(x, y)) && !sombre(avecImage.pixelColor(x, y));
                EXPECT_EQ(couverts, 0);
                // Et l'image entière dans sa cellule : rien de son rouge au bord droit.
                for (int y = 0; y < avecImage.height(); ++y)
                    EXPECT_FALSE(rouge(avecImage.pixelColor(avecImage.width() - 1, y)))
                        << "bord droit, ligne " << y;
            }
        }
    }
}
