// Vue d'un rapport (liens, survol, points de contrôle, mot du clic droit, fond) et mise en
// pages d'un document pour l'impression.
#include "commun/ImpressionQt.h"
#include "commun/ImprimantePdf.h"
#include "platform/impression/PaginationDocument.h"
#include "platform/rapport/VueRapport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace
{

// n lignes « ligne k », la ligne 0 et la ligne n - 1 sont des liens (0 et 1), un point de
// contrôle au début de chaque dizaine.
DocumentAffiche DocumentLignes(int n)
{
    DocumentAffiche affiche;
    affiche.texte = std::make_unique<QTextDocument>();
    QTextCursor curseur(affiche.texte.get());
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            curseur.insertBlock();
        if (k % 10 == 0)
            affiche.positionsPoints.push_back(curseur.position());
        QTextCharFormat format;
        const bool lien = k == 0 || k == n - 1;
        if (lien) {
            format.setAnchor(true);
            format.setAnchorHref(QString::number(k == 0 ? 0 : 1));
            format.setForeground(Qt::blue);
        }
        // The link range runs from the start of the inserted text to the cursor after it, so it
        // covers the whole line text but not the block separator.
        const int debut = curseur.position();
        curseur.insertText(QStringLiteral("ligne %1 (mot)").arg(k), format);
        if (lien)
            affiche.plagesLiens.emplace_back(debut, curseur.position());
    }
    return affiche;
}

QPoint CentreCaractere(VueRapport &vue, int position)
{
    QTextCursor curseur(vue.document());
    curseur.setPosition(position);
    // cursorRect is a thin caret rectangle at the left edge of the character, so shifting its
    // centre 4 pixels right lands inside the glyph that follows position.
    return vue.cursorRect(curseur).center() + QPoint(4, 0);
}

void Souris(QWidget *cible, QEvent::Type type, QPoint position, Qt::MouseButton bouton = Qt::NoButton)
{
    // On release the held-button state is NoButton, since the button is no longer down; for press
    // and move it repeats the given button.
    QMouseEvent evenement(type, position, cible->mapToGlobal(position), bouton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : bouton, Qt::NoModifier);
    QApplication::sendEvent(cible, &evenement);
}

} // namespace

TEST(VueRapport, MotAutourAvecSeparateurs)
{
    // Position 10 in the first sentence is the '4' and 11 is the '0', so both give "40". Position
    // 12 is the following space and 3 in "abc" is past the end, so both give an empty word.
    // Brackets, commas, colons, quotes and dots separate words just as spaces do.
    const std::tuple<QString, int, QString> cas[] = {
        {"Le numéro 40 est sorti", 10, "40"},
        {"Le numéro 40 est sorti", 11, "40"},
        {"Le numéro 40 est sorti", 12, ""},
        {"(a,b):c", 1, "a"},
        {"(a,b):c", 6, "c"},
        {"\"x.y\"", 1, "x"},
        {"{mot}", 2, "mot"},
        {"abc", 3, ""},
    };
    for (const auto &[ligne, position, mot] : cas)
        EXPECT_EQ(MotAutour(ligne, position), mot) << ligne.toStdString() << ' ' << position;
}

TEST(VueRapport, LiensPointsDeControleEtClicDroit)
{
    VueRapport vue;
    vue.resize(400, 200);
    vue.show();
    vue.Afficher(DocumentLignes(60));
    ASSERT_EQ(vue.NbLiens(), 2);

    // Les points de contrôle descendent dans le document ; un point absent vaut 0.
    EXPECT_EQ(vue.PositionPointControle(0), vue.PositionLien(0));
    // Sixty lines give checkpoints 0 to 5, so index 6 is absent. Link index 2 is absent because
    // only two links exist.
    EXPECT_GT(vue.PositionPointControle(3), vue.PositionPointControle(2));
    EXPECT_EQ(vue.PositionPointControle(6), 0);
    EXPECT_EQ(vue.PositionLien(2), 0);
    vue.DefilerVers(vue.PositionPointControle(2));
    // DefilerVers takes the same unit as the vertical scroll bar, so the bar's value must then
    // equal the checkpoint position.
    EXPECT_EQ(vue.verticalScrollBar()->value(), vue.PositionPointControle(2));
    vue.DefilerVers(0);

    std::vector<int> actives, survols;
    QObject::connect(&vue, &VueRapport::lienActive, [&](int lien) { actives.push_back(lien); });
    QObject::connect(&vue, &VueRapport::lienSurvole, [&](int lien) { survols.push_back(lien); });
    const QPoint surLien = CentreCaractere(vue, 2);
    Souris(vue.viewport(), QEvent::MouseMove, surLien);
    EXPECT_EQ(survols, std::vector<int>{0});
    QTextCursor curseur(vue.document());
    // charFormat reports the format of the character before the cursor, so position 3 reads
    // character 2, the one under the mouse.
    curseur.setPosition(3);
    EXPECT_EQ(curseur.charFormat().foreground().color(), QColor(Qt::black)); // couleur de survol

    Souris(vue.viewport(), QEvent::MouseButtonPress, surLien, Qt::LeftButton);
    Souris(vue.viewport(), QEvent::MouseButtonRelease, surLien, Qt::LeftButton);
    EXPECT_EQ(actives, std::vector<int>{0});

    const QPoint horsLien = CentreCaractere(vue, vue.document()->findBlockByNumber(2).position() + 2);
    Souris(vue.viewport(), QEvent::MouseMove, horsLien);
    EXPECT_EQ(survols, (std::vector<int>{0, -1}));
    EXPECT_EQ(curseur.charFormat().foreground().color(), QColor(Qt::blue)); // couleur rendue

    QStringList clics;
    QObject::connect(&vue, &VueRapport::clicDroit, [&](const QString &mot, const QPoint &) { clics << mot; });
    // Offset 10 in "ligne 2 (mot)" is the 'o' of "mot", inside the parentheses.
    const QPoint surMot = CentreCaractere(vue, vue.document()->findBlockByNumber(2).position() + 10);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, surMot, vue.viewport()->mapToGlobal(surMot));
    QApplication::sendEvent(vue.viewport(), &menu);
    EXPECT_EQ(clics, QStringList({"mot"}));
    QContextMenuEvent ailleurs(QContextMenuEvent::Mouse, QPoint(390, 5),
                               vue.viewport()->mapToGlobal(QPoint(390, 5)));
    QApplication::sendEvent(vue.viewport(), &ailleurs);
    EXPECT_EQ(clics, QStringList({"mot", ""}));
}

TEST(VueRapport, FondImageOuCouleurDePage)
{
    VueRapport vue;
    vue.resize(200, 100);
    vue.Afficher(DocumentLignes(3));
    QPixmap image(8, 8);
    image.fill(Qt::red);
    // Once the image is hidden, the Base brush holds the first colour given to FixerCouleurs,
    // black here.
    vue.FixerCouleurs(Qt::black, Qt::white);
    vue.FixerImageFond(image);
    EXPECT_TRUE(vue.ImageFondMontree());
    EXPECT_EQ(vue.viewport()->palette().brush(QPalette::Base).texture().toImage().pixelColor(0, 0),
              QColor(Qt::red));
    vue.MontrerImageFond(false);
    EXPECT_FALSE(vue.ImageFondMontree());
    EXPECT_EQ(vue.viewport()->palette().brush(QPalette::Base).color(), QColor(Qt::black));

    vue.selectAll();
    EXPECT_TRUE(vue.ASelection());
    // Each block becomes one line of the selected text, joined by newlines with no trailing one.
    EXPECT_EQ(vue.TexteSelectionne(), "ligne 0 (mot)\nligne 1 (mot)\nligne 2 (mot)");
}

TEST(PaginationDocument, PagesApercuEtImpressionPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QPrinter imprimante(QPrinter::HighResolution);
    SortiePdf(imprimante, dossier.filePath("rapport.pdf"));
    imprimante.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);

    QStringList etapes;
    // Each step is recorded as its EtapeProgression value and page number, so "1:3" means step 1
    // on page 3.
    const auto suivre = [&](EtapeProgression etape, int page) {
        etapes << QStringLiteral("%1:%2").arg(int(etape)).arg(page);
    };
    PaginationDocument pagination(std::move(DocumentLignes(300).texte), imprimante, suivre);
    const int n = pagination.NbPages();
    ASSERT_GE(n, 3);
    // Pagination reports step 0 once, then step 1 for pages 1 to n at indexes 1 to n, and ends
    // with step 2.
    EXPECT_EQ(etapes.first(), "0:0");
    EXPECT_EQ(etapes.at(n), QStringLiteral("1:%1").arg(n));
    EXPECT_EQ(etapes.last(), "2:0");

    const QImage apercu = pagination.Apercu(2);
    // A4 is 210 by 297 mm. At 96 dpi that is 210 / 25.4 × 96 ≈ 793.7 and 297 / 25.4 × 96 ≈ 1122.5
    // pixels, hence the tolerance of 2.
    EXPECT_NEAR(apercu.width(), 794, 2); // A4 à 96 points par pouce
    EXPECT_NEAR(apercu.height(), 1123, 2);
    // Pixel (2, 2) lies inside the 5 mm margin, about 19 pixels at 96 dpi, so no text reaches it.
    EXPECT_EQ(apercu.pixelColor(2, 2), QColor(Qt::white));
    bool encre = false;
    // Text starts at the left margin, so dark pixels are searched for in the left half only.
    for (int y = 0; y < apercu.height() && !encre; ++y)
        for (int x = 0; x < apercu.width() / 2 && !encre; ++x)
            encre = apercu.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(encre);

    etapes.clear();
    // An empty return means no error. Printing pages 2 to 3 reports step 1 only for those two
    // pages and writes a two-page PDF.
    ASSERT_EQ(pagination.Imprimer(2, 3, suivre), "");
    EXPECT_EQ(etapes, QStringList({"0:0", "1:2", "1:3", "2:0"}));
    EXPECT_EQ(CompterPagesPdf(dossier.filePath("rapport.pdf")), 2);
}

TEST(PaginationDocument, CoupuresEntreLesLignes)
{
    // Pages de 10 ; L : ligne gardée sur la page de la suivante.
    struct Cas {
        const char *nom;
        std::vector<LigneAPlacer> lignes;
        std::vector<int> debuts;
    };
    // L marks a line kept with the next one; l marks a line after which a page may end.
    const auto L = [](double hauteur) { return LigneAPlacer{hauteur, true}; };
    const auto l = [](double hauteur) { return LigneAPlacer{hauteur, false}; };
    const Cas cas[] = {
        {"aucune ligne coupée", {l(4), l(4), l(4)}, {0, 2}},
        {"page pleine juste", {l(5), l(5), l(5)}, {0, 2}},
        {"titre gardé avec sa ligne", {l(4), l(4), L(1), l(4)}, {0, 2}},
        {"titre, ligne vide et texte ensemble", {l(3), l(3), L(2), L(1), l(3)}, {0, 2}},
        {"boîte entière sur la page suivante", {l(6), L(2), L(2), l(2)}, {0, 1}},
        {"boîte au bas de la page quand elle y tient", {l(4), L(2), L(2), l(2)}, {0}},
        {"suite liée plus haute qu'une page : coupée entre ses lignes",
         {l(2), L(4), L(4), L(4), l(4)},
         {0, 3}},
        {"ligne plus haute qu'une page : seule sur la sienne", {l(4), l(12), l(4)}, {0, 1, 2}},
        {"document vide", {}, {0}},
    };
    // CouperEnPages returns the index of the first line of each page. An empty document still has
    // one page, starting at 0.
    for (const Cas &c : cas)
        EXPECT_EQ(CouperEnPages(c.lignes, 10), c.debuts) << c.nom;
}
