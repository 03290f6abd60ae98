// Exports .docx et .xlsx : de vraies archives OOXML, relues ici avec libzip, qui
// contiennent les cellules de la grille.

#include "commun/ImpressionQt.h"
#include "commun/TailleFichiersLimitee.h"
#include "platform/grille/ExportGrille.h"
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace
{

using Tableau = std::vector<QStringList>;

// Le contenu d'un membre de l'archive ; vide s'il n'existe pas.
QByteArray LireMembre(const QByteArray &archive, const char *nom)
{
    zip_error_t erreur;
    zip_error_init(&erreur);
    // The last-but-one argument 0 tells libzip not to free the buffer, so the archive's bytes stay
    // owned by the caller and must outlive the zip.
    zip_source_t *source =
        zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &erreur);
    // On success the opened archive takes over the source and zip_close releases it; on failure
    // the source is still ours, hence the zip_source_free below.
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY, &erreur) : nullptr;
    zip_error_fini(&erreur);
    if (!zip) {
        zip_source_free(source);
        return {};
    }
    QByteArray contenu;
    zip_stat_t etat;
    // A missing member makes zip_stat fail, so the result stays empty, and the tests treat an
    // empty result as absent.
    if (zip_stat(zip, nom, 0, &etat) == 0) {
        if (zip_file_t *membre = zip_fopen(zip, nom, 0)) {
            contenu.resize(qsizetype(etat.size));
            // A short read clears the buffer, so a partly read member never passes for its
            // content.
            if (zip_fread(membre, contenu.data(), etat.size) != zip_int64_t(etat.size))
                contenu.clear();
            zip_fclose(membre);
        }
    }
    zip_close(zip);
    return contenu;
}

// Rangées et cellules d'un tableau Word (w:tr, w:tc, textes w:t).
Tableau CellulesWord(const QByteArray &document)
{
    Tableau tableau;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // name() is the local name without its prefix, so w:tr, w:tc and w:t match. Every w:t
        // inside a cell is appended to it, so text split over several runs reads back as one
        // string.
        if (xml.name() == u"tr")
            tableau.emplace_back();
        else if (xml.name() == u"tc")
            tableau.back() << QString();
        else if (xml.name() == u"t")
            tableau.back().last() += xml.readElementText();
    }
    // A parse error is reported as a test failure, but the cells read up to that point are still
    // returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return tableau;
}

// Collects every t element in document order, so a string's position in the vector is the index
// that t="s" cells store.
std::vector<QString> ChainesPartagees(const QByteArray &xml)
{
    std::vector<QString> chaines;
    QXmlStreamReader lecteur(xml);
    while (!lecteur.atEnd())
        if (lecteur.readNext() == QXmlStreamReader::StartElement && lecteur.name() == u"t")
            chaines.push_back(lecteur.readElementText());
    return chaines;
}

// Cellules d'une feuille : chaîne partagée (t="s") ou nombre, repérées par "B3".
Tableau CellulesExcel(const QByteArray &feuille, const std::vector<QString> &chaines)
{
    Tableau tableau;
    QXmlStreamReader xml(feuille);
    QString reference, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The c element's r and t attributes apply to the v element read after it.
        if (xml.name() == u"c") {
            reference = xml.attributes().value(QStringLiteral("r")).toString();
            type = xml.attributes().value(QStringLiteral("t")).toString();
        } else if (xml.name() == u"v") {
            const QString valeur = xml.readElementText();
            // Only the first letter is read as the column and the rest as the row, so "B3" gives
            // column 1 and row 2.
            const int colonne = reference[0].unicode() - 'A';
            const int rangee = reference.mid(1).toInt() - 1;
            // Rows and cells are padded with empty strings, so cells can arrive in any order.
            if (int(tableau.size()) <= rangee)
                tableau.resize(rangee + 1);
            while (tableau[rangee].size() <= colonne)
                tableau[rangee] << QString();
            // For t="s" the value is an index into the shared strings; at() throws if the index is
            // outside them.
            tableau[rangee][colonne] = type == u"s" ? chaines.at(valeur.toInt()) : valeur;
        }
    }
    EXPECT_FALSE(xml.hasError());
    return tableau;
}

// The header's IMG tag names image "C", whose entry has a null image and the text "Numéro Chance".
// Attendu expects that text in the header cell. The note holding quotes, an ampersand and angle
// brackets must read back unchanged after being escaped and parsed.
TableExport Historique()
{
    TableExport table;
    table.rangees = {
        {"Tirage", "Date", "<IMG src=\"C\">", "Note"},
        {"93", "28/03/2023", "3", "dit \"oui\" & <non>"},
        {"8", "04/03/2023", "01", "Écart"},
    };
    table.largeurs = {80, 80, 60, 120};
    table.images[QStringLiteral("C")] = {QImage(), QStringLiteral("Numéro Chance")};
    return table;
}

const Tableau Attendu = {
    {"Tirage", "Date", "Numéro Chance", "Note"},
    {"93", "28/03/2023", "3", "dit \"oui\" & <non>"},
    {"8", "04/03/2023", "01", "Écart"},
};

} // namespace

TEST(ExportBureautique, DocumentWordAvecLeTableau)
{
    const ResultatExport docx = ExportDocx(Historique());
    ASSERT_TRUE(docx.ok()) << docx.erreur.toStdString();
    // Every zip archive starts with the bytes "PK".
    EXPECT_TRUE(docx.octets.startsWith("PK"));
    const QByteArray types = LireMembre(docx.octets, "[Content_Types].xml");
    // The content types must declare word/document.xml as the main document part, and the root
    // .rels must point to it.
    EXPECT_TRUE(types.contains("/word/document.xml"));
    EXPECT_TRUE(types.contains("wordprocessingml.document.main+xml"));
    EXPECT_TRUE(LireMembre(docx.octets, "_rels/.rels").contains("Target=\"word/document.xml\""));
    const QByteArray document = LireMembre(docx.octets, "word/document.xml");
    ASSERT_FALSE(document.isEmpty());
    EXPECT_EQ(CellulesWord(document), Attendu);
}

TEST(ExportBureautique, ClasseurExcelAvecLesCellules)
{
    const ResultatExport xlsx = ExportXlsx(Historique());
    ASSERT_TRUE(xlsx.ok()) << xlsx.erreur.toStdString();
    EXPECT_TRUE(LireMembre(xlsx.octets, "[Content_Types].xml").contains("spreadsheetml"));
    // The shared strings are read first because string cells in the sheet only store an index into
    // them.
    const auto chaines = ChainesPartagees(LireMembre(xlsx.octets, "xl/sharedStrings.xml"));
    const QByteArray feuille = LireMembre(xlsx.octets, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(feuille.isEmpty());
    EXPECT_EQ(CellulesExcel(feuille, chaines), Attendu);
    // Les entiers sont des nombres ; "01" reste un texte pour garder son zéro.
    EXPECT_TRUE(feuille.contains("<c r=\"A2\"><v>93</v></c>"));
    EXPECT_NE(std::find(chaines.begin(), chaines.end(), QStringLiteral("01")), chaines.end());
}

TEST(ExportBureautique, ClasseurManqueDitSaCauseEnFrancais)
{
    // Le classeur se fait dans des fichiers temporaires ; ici ils ne peuvent grandir.
    ResultatExport xlsx;
    {
        // The limit holds only inside this block, so the checks that follow run without it.
        const TailleFichiersLimitee limite(100);
        xlsx = ExportXlsx(Historique());
    }
    // The message is compared word for word, so the text shown to the user is fixed by this test.
    EXPECT_EQ(xlsx.erreur,
              QStringLiteral("Impossible de construire le classeur Excel : le dossier temporaire du "
                             "système n'accepte pas ses fichiers de travail (disque plein ou dossier "
                             "protégé)."));
}

TEST(ExportBureautique, GrilleVide)
{
    const ResultatExport docx = ExportDocx(TableExport{});
    ASSERT_TRUE(docx.ok());
    // An empty table gives a document with no w:tr, so no rows are read back; for Excel only
    // success is checked.
    EXPECT_TRUE(CellulesWord(LireMembre(docx.octets, "word/document.xml")).empty());
    EXPECT_TRUE(ExportXlsx(TableExport{}).ok());
}
