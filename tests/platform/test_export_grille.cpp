// Exports texte, HTML et CSV de la grille (fichiers de référence) et les cinq formats
// produits en octets (l'écriture passe par le même écrivain que tous les fichiers).

#include "platform/grille/GrilleChaines.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Historique réduit : en-tête avec l'image « C », une colonne masquée, une rangée
// masquée, des textes à protéger en CSV et en HTML.
void Remplir(GrilleChaines &grille)
{
    const std::vector<QStringList> rangees = {
        {"Tirage", "Date", "N1", "<IMG src=\"C\">", "Caché", "Poids", "Note"},
        {"93", "28/03/2023", "7", "3", "x", "118", ""},
        {"83", "04/03/2023", "12", "0", "x", "111", "a;b"},
        {"80", "25/02/2023", "7", "10", "x", "100", "masquée"},
        {"47", "13/12/2022", "45", "1", "x", "99", "dit \"oui\" & <non>"},
    };
    grille.FixerTaille(7, int(rangees.size()));
    for (int r = 0; r < int(rangees.size()); ++r)
        for (int c = 0; c < 7; ++c)
            grille.FixerCellule(c, r, rangees[r][c]);
    grille.MasquerColonne(4, true);
    grille.MasquerRangee(3, true);
    grille.AjouterImage(QStringLiteral("C"), QImage(), QStringLiteral("Numéro Chance"));
}

QString Reference(const char *nom)
{
    QFile fichier(QDir(QStringLiteral(BRISAMUND_DONNEES_TESTS)).filePath(QString::fromLatin1(nom)));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom;
    return QString::fromUtf8(fichier.readAll());
}

} // namespace

TEST(ExportGrille, TexteHtmlCsvConformesAuxReferences)
{
    GrilleChaines grille;
    Remplir(grille);
    const TableExport table = grille.ContenuExport();
    EXPECT_EQ(ExportTexte(table).toStdString(), Reference("grille_export.txt").toStdString());
    EXPECT_EQ(ExportHtml(table).toStdString(), Reference("grille_export.html").toStdString());
    EXPECT_EQ(ExportCsv(table).toStdString(), Reference("grille_export.csv").toStdString());
    EXPECT_EQ(ExportCsv(table, u',').section(u'\n', 2, 2).toStdString(), "83,04/03/2023,12,0,111,a;b");
}

TEST(ExportGrille, ImageIncluseDansLeHtml)
{
    GrilleChaines grille;
    Remplir(grille);
    QImage chance(8, 8, QImage::Format_ARGB32);
    chance.fill(Qt::yellow);
    grille.AjouterImage(QStringLiteral("C"), chance, QStringLiteral("Numéro Chance"));
    const QString html = ExportHtml(grille.ContenuExport());
    EXPECT_TRUE(html.contains(QStringLiteral("<th><img src=\"data:image/png;base64,")));
    EXPECT_TRUE(html.contains(QStringLiteral("alt=\"Numéro Chance\"></th>")));
    // L'export texte garde la balise telle quelle.
    EXPECT_TRUE(ExportTexte(grille.ContenuExport()).contains(QStringLiteral("<IMG src=\"C\">")));
}

TEST(ExportGrille, LesCinqFormatsEnOctets)
{
    GrilleChaines grille;
    Remplir(grille);
    const TableExport table = grille.ContenuExport();
    EXPECT_EQ(QString::fromUtf8(OctetsExport(table, FormatExport::Texte).octets), ExportTexte(table));
    EXPECT_EQ(QString::fromUtf8(OctetsExport(table, FormatExport::Html).octets), ExportHtml(table));
    EXPECT_EQ(QString::fromUtf8(OctetsExport(table, FormatExport::Csv).octets), ExportCsv(table));
    for (const FormatExport format : {FormatExport::Word, FormatExport::Excel}) {
        const ResultatExport resultat = OctetsExport(table, format);
        ASSERT_TRUE(resultat.ok()) << resultat.erreur.toStdString();
        EXPECT_TRUE(resultat.octets.startsWith("PK")); // une archive zip
    }
}
