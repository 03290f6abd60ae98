// Impression de lignes de texte : découpe par les balises, mise en lignes et en pages sur une
// surface d'essai à chasse fixe, impression réelle en PDF.
#include "commun/ImpressionQt.h"
#include "commun/ImprimantePdf.h"
#include "platform/impression/QuickPrint.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace
{

// 254 points par pouce : 10 points par millimètre ; 10 points par caractère, lignes de 20.
class SurfaceEssai : public SurfaceImpression
{
public:
    // Trace records one Dessiner call, and its defaulted equality lets a test compare whole pages
    // with EXPECT_EQ.
    struct Trace {
        int x, y;
        QString texte;
        StylePolice style;
        bool operator==(const Trace &) const = default;
    };

    // At 10 points per millimetre, 2100 × 2970 points is a 210 × 297 mm sheet.
    QSize papier{2100, 2970};
    QPoint decalage{0, 0};
    // Mesurer charges 10 points for any character not listed here; RetourALaLigneAuxBlancs sets W
    // to 1000 to get a word wider than the page.
    std::map<QChar, int> largeurs; // caractères d'une autre largeur que 10
    // When set, Commencer returns false, which EchecsDeLImprimante expects BeginJob to turn into
    // an ErreurImpression.
    bool refuserDebut = false;
    // Commencer resets this to one empty page, NouvellePage appends a page, and Dessiner writes
    // into the last one.
    std::vector<std::vector<Trace>> pages;
    int nbSautsPage = 0;

    // Width is the sum of the character widths and height is always 20, so "Titre" measures 50 ×
    // 20 and centres at (1900 - 50) / 2.
    QSize Mesurer(const QString &texte, const StylePolice &) const override
    {
        int largeur = 0;
        for (const QChar c : texte) {
            const auto special = largeurs.find(c);
            largeur += special == largeurs.end() ? 10 : special->second;
        }
        return {largeur, 20};
    }
    int ResolutionX() const override { return 254; }
    int ResolutionY() const override { return 254; }
    QSize TaillePapier() const override { return papier; }
    QPoint DecalageImprimable() const override { return decalage; }
    bool EnCours() const override { return enCours_; }
    bool Commencer(const QString &) override
    {
        if (refuserDebut)
            return false;
        enCours_ = true;
        pages.assign(1, {});
        return true;
    }
    bool NouvellePage() override
    {
        ++nbSautsPage;
        pages.emplace_back();
        return true;
    }
    // Returns whether a job was running and clears the flag, so a second call returns false.
    bool Terminer() override { return std::exchange(enCours_, false); }
    void Dessiner(int x, int y, const QString &texte, const StylePolice &style) override
    {
        pages.back().push_back({x, y, texte, style});
    }

private:
    bool enCours_ = false;
};

// Google Test uses this to print a Trace in failure messages, adding ", gras" for a bold style.
void PrintTo(const SurfaceEssai::Trace &t, std::ostream *sortie)
{
    *sortie << '(' << t.x << ", " << t.y << ", \"" << t.texte.toStdString() << '"'
            << (t.style.gras ? ", gras" : "") << ')';
}

const StylePolice Normal{};
const StylePolice Gras{true};

// Imprime les lignes avec les marges de la fenêtre principale (4, 2, 15, 5 mm).
std::vector<std::vector<SurfaceEssai::Trace>> Imprimer(SurfaceEssai &surface, const QStringList &lignes,
                                                       const std::function<void(TQuickPrint &)> &regler = {})
{
    // SetMargins takes the top margin first and the left margin third: 4 mm gives 40 points at the
    // top and 15 mm gives 150 points on the left.
    TQuickPrint impression(surface);
    impression.SetMargins(4, 2, 15, 5);
    // The settings run before BeginJob because UnitesEtProprietesPendantUneImpression shows that
    // changes made during a job are ignored.
    if (regler)
        regler(impression);
    impression.Lines = lignes;
    impression.BeginJob();
    impression.PrintLines();
    impression.EndJob();
    return surface.pages;
}

} // namespace

TEST(QuickPrint, DecoupeDesLignesParLesBalises)
{
    using enum AlignementLigne;
    // <BR> splits a line, and center or right sets the alignment in any letter case, dropping
    // blanks after the tag. Unknown tags and lone < or > stay in the text, and a lone closing tag
    // leaves one empty left-aligned piece.
    const std::pair<QString, std::vector<LigneInterne>> cas[] = {
        {"<center><b>Titre<BR><BR> </b></center>", {{"<b>Titre", Centre}, {"", Centre}, {"</b>", Centre}}},
        {"abc", {{"abc", Gauche}}},
        {"", {{"", Gauche}}},
        {"a<BR>b", {{"a", Gauche}, {"b", Gauche}}},
        {"a<br>", {{"a", Gauche}, {"", Gauche}}},
        {"x<right>  y</right>z", {{"x", Gauche}, {"y", Droite}, {"z", Gauche}}},
        {"<Center>T</CENTER>", {{"T", Centre}}},
        {"<RIGHT>y", {{"y", Droite}}},
        {"</center>", {{"", Gauche}}},
        {"a > b <foo> c", {{"a > b <foo> c", Gauche}}},
        {"a < b", {{"a < b", Gauche}}},
        {"<i>a</i><BR>b", {{"<i>a</i>", Gauche}, {"b", Gauche}}},
    };
    for (const auto &[ligne, attendu] : cas) {
        std::vector<LigneInterne> lignes;
        ParseLine(ligne, lignes);
        ASSERT_EQ(lignes.size(), attendu.size()) << ligne.toStdString();
        for (size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].texte, attendu[i].texte) << ligne.toStdString();
            EXPECT_EQ(lignes[i].alignement, attendu[i].alignement) << ligne.toStdString();
        }
    }
    // The result is true only when the text is all tags and holds a style tag: "<b><foo>" passes
    // but "<foo>" alone and the empty string do not.
    EXPECT_TRUE(IsStyleTagsOnly("</b>"));
    EXPECT_TRUE(IsStyleTagsOnly("<b><foo>"));
    EXPECT_FALSE(IsStyleTagsOnly("<b> "));
    EXPECT_FALSE(IsStyleTagsOnly("<foo>"));
    EXPECT_FALSE(IsStyleTagsOnly(""));
}

TEST(QuickPrint, TitreCentreEnGrasPuisLigneVide)
{
    SurfaceEssai surface;
    // Titre sits at 40 and the empty piece takes 60. The "</b>" piece is tags only and takes no
    // line, so "x" lands at 80.
    const auto pages = Imprimer(surface, {"<center><b>Titre<BR><BR> </b></center>", "x"});
    // Marge haute 4 mm : 40 points ; largeur utile 1900 points, marge gauche 150.
    const std::vector<SurfaceEssai::Trace> attendu = {{150 + (1900 - 50) / 2, 40, "Titre", Gras},
                                                      {150, 80, "x", Normal}};
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], attendu);
}

TEST(QuickPrint, BalisesDeStyleSeulesEtBalisesInconnues)
{
    SurfaceEssai surface;
    // "<b>" alone takes no line and makes "C" bold at 60, and "</b>" ends bold. "<foo>" is printed
    // as 50 points of text, putting "x" at 200, and "fin" is right-aligned at 150 + 1900 - 30.
    const auto pages = Imprimer(surface, {"A", "<b>", "C", "</b>a < b", "<foo>x", "<right>fin"});
    const std::vector<SurfaceEssai::Trace> attendu = {
        {150, 40, "A", Normal},      {150, 60, "C", Gras},         {150, 80, "a < b", Normal},
        {150, 100, "<foo>", Normal}, {150 + 50, 100, "x", Normal}, {150 + 1900 - 30, 120, "fin", Normal}};
    EXPECT_EQ(pages.at(0), attendu);
}

TEST(QuickPrint, RetourALaLigneAuxBlancs)
{
    SurfaceEssai surface;
    // With a width of 100 and no margins, ten default characters fit on a line and lines start at
    // y = 0.
    surface.papier = {100, 2970};  // dix caractères par ligne, sans marges
    surface.largeurs[u'W'] = 1000; // plus large que la page
    TQuickPrint impression(surface);
    impression.Lines = {"le chat dort bien", "abcdefghijklmnopqrstuvwxy", "aWb", "<center>le chat dort bien"};
    impression.BeginJob();
    impression.PrintLines();
    impression.EndJob();
    QStringList morceaux;
    std::vector<int> abscisses;
    for (const auto &trace : surface.pages.at(0)) {
        morceaux << trace.texte;
        abscisses.push_back(trace.x);
    }
    // "le chat dort" is 12 characters, so the break falls at the last blank that fits. A word
    // longer than the line is cut every ten characters, and W, wider than the page, gets a line of
    // its own. Ten pieces end at y = 9 × 20.
    EXPECT_EQ(morceaux, QStringList({"le chat", "dort bien", "abcdefghij", "klmnopqrst", "uvwxy", "a", "W",
                                     "b", "le chat", "dort bien"}));
    // Each wrapped piece is centred on its own width: "le chat" is 70 wide, giving x = 15.
    EXPECT_EQ(abscisses.at(8), (100 - 70) / 2);
    EXPECT_EQ(abscisses.at(9), (100 - 90) / 2);
    EXPECT_EQ(surface.pages.at(0).back().y, 9 * 20);
}

TEST(QuickPrint, SautsDePageEtNumeros)
{
    SurfaceEssai surface;
    int nouvellesPages = 0, nouvellesLignes = 0;
    QStringList evenements;
    // OnNewPage fires for both pages while the surface sees only one NouvellePage, since Commencer
    // opens the first sheet.
    const auto pages = Imprimer(surface, QStringList(150, "x"), [&](TQuickPrint &q) {
        q.SetPrintPageNo(true);
        q.OnBeginDoc = [&] { evenements << "debut"; };
        q.OnEndDoc = [&] { evenements << "fin"; };
        q.OnNewPage = [&] { ++nouvellesPages; };
        q.OnNewLine = [&] { ++nouvellesLignes; };
    });
    // Zone utile : jusqu'à 2950 points ; 145 lignes de 20 depuis 40 sur la première page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(surface.nbSautsPage, 1); // la première page ne fait pas sortir de feuille
    // The page number is drawn first on each page, centred at 1050 - 5 (half the page minus half
    // of "1") and 40 points above the paper bottom.
    EXPECT_EQ(pages[0].front(), (SurfaceEssai::Trace{1050 - 5, 2970 - 40, "1", Normal}));
    // The 2 mm bottom margin ends the usable area at 2950. Lines at 40 + 20i fit for i up to 144,
    // leaving 5 lines for page 2.
    EXPECT_EQ(pages[0].size(), 1u + 145u);
    EXPECT_EQ(pages[0].back().y, 40 + 144 * 20);
    EXPECT_EQ(pages[1].front().texte, "2");
    EXPECT_EQ(pages[1].size(), 1u + 5u);
    EXPECT_EQ(nouvellesPages, 2);
    EXPECT_EQ(nouvellesLignes, 150);
    EXPECT_EQ(evenements, QStringList({"debut", "fin"}));
}

TEST(QuickPrint, InterligneEtPositionLibre)
{
    SurfaceEssai surface;
    const auto pages =
        Imprimer(surface, {"a", "b"}, [](TQuickPrint &q) { q.SetLineSpacing(TLineSpacing::DoubleSpace); });
    // DoubleSpace doubles the 20-point step, so the second line is at 40 + 40.
    EXPECT_EQ(pages.at(0).at(1).y, 40 + 40);

    SurfaceEssai libre;
    TQuickPrint impression(libre);
    impression.SetMargins(4, 2, 15, 5);
    impression.BeginJob();
    impression.PrintAt("ici", 10, 20);
    impression.EndJob();
    // PrintAt takes millimetres from the margins: 10 and 20 mm become 100 and 200 points, shifted
    // by 150 and 40.
    EXPECT_EQ(libre.pages.at(0), (std::vector<SurfaceEssai::Trace>{{150 + 100, 200 + 40, "ici", Normal}}));
}

TEST(QuickPrint, UnitesEtProprietesPendantUneImpression)
{
    SurfaceEssai surface;
    TQuickPrint impression(surface);
    impression.SetMargins(25.4, 0, 50.8, 0);
    impression.SetMeasureUnit(TMeasureUnit::Inches);
    // Margins given in millimetres read back in inches: 25.4 mm gives 1.0 and 50.8 mm gives 2.0.
    EXPECT_DOUBLE_EQ(impression.MarginTop(), 1.0);
    EXPECT_DOUBLE_EQ(impression.MarginLeft(), 2.0);
    // One inch at 254 dots per inch is 254 device points.
    EXPECT_EQ(impression.UnitsToDeviceX(1.0), 254);
    EXPECT_DOUBLE_EQ(impression.PaperWidth(), 2100.0 / 254);

    impression.BeginJob();
    // Between BeginJob and EndJob these setters have no effect: word wrap stays on and the unit
    // stays inches.
    impression.SetWordWrap(false);
    impression.SetMeasureUnit(TMeasureUnit::Millimeters);
    EXPECT_TRUE(impression.WordWrap());
    EXPECT_EQ(impression.MeasureUnit(), TMeasureUnit::Inches);
    impression.EndJob();
}

TEST(QuickPrint, EchecsDeLImprimante)
{
    SurfaceEssai surface;
    surface.refuserDebut = true;
    TQuickPrint impression(surface);
    try {
        impression.BeginJob();
        FAIL() << "aucune erreur";
    } catch (const ErreurImpression &erreur) {
        EXPECT_STREQ(erreur.what(), "Le travail d'impression n'a pas pu commencer.");
    }
    // After a refused start, EndJob throws as well.
    EXPECT_THROW(impression.EndJob(), ErreurImpression);
}

TEST(QuickPrint, ImpressionEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Printing to a real PDF, 120 wrapped lines must span at least three pages, and the page count
    // read back from the file must match PageNumber.
    QPrinter imprimante(QPrinter::HighResolution);
    SortiePdf(imprimante, dossier.filePath("lignes.pdf"));
    SurfaceImprimante surface(imprimante);
    TQuickPrint impression(surface);
    impression.SetMargins(4, 2, 15, 5);
    impression.SetPrintPageNo(true);
    for (int i = 1; i <= 120; ++i)
        impression.Lines << QStringLiteral(
                                "<b>Ligne</b> %1 : un texte assez long pour être coupé sur deux lignes de "
                                "la page, au dernier blanc qui tient.")
                                .arg(i);
    impression.BeginJob();
    impression.PrintLines();
    impression.EndJob();
    EXPECT_GE(impression.PageNumber(), 3);
    EXPECT_EQ(CompterPagesPdf(dossier.filePath("lignes.pdf")), impression.PageNumber());
}
