// Exports de grille en document Word (.docx, écrit ici en OOXML) et en classeur
// Excel (.xlsx, par libxlsxwriter).

#include "platform/grille/ExportGrille.h"
#include "platform/zip/ArchiveZipMemoire.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

namespace
{

// Width used when the table gives no width for a column, or a width of zero or less.
constexpr int LargeurParDefaut = 64; // pixels

int Largeur(const TableExport &table, int colonne)
{
    // With largeurs {80, 0}, column 0 is 80, column 1 is 64, and column 5, beyond the list, is 64.
    return colonne < int(table.largeurs.size()) && table.largeurs[colonne] > 0 ? table.largeurs[colonne]
                                                                               : LargeurParDefaut;
}

QString TexteCellule(const TableExport &table, int rangee, int colonne)
{
    // Image tags become their replacement text, so the Word and Excel exports carry no images.
    return TexteSansBalises(table.Cellule(rangee, colonne), table.images);
}

const QString EspaceWord = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// The package's type table. It holds defaults for the .rels and .xml parts and an override marking
// word/document.xml as the main document, the three members ExportDocx adds.
QByteArray TypesContenu()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                             "<Default Extension=\"rels\" "
                             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                             "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                             "</Types>");
}

// The package relationship that points to word/document.xml as the office document.
QByteArray Relations()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"word/document.xml\"/>"
        "</Relationships>");
}

// All six table borders, including the inner horizontal and vertical ones, as a thin single black
// line, so every cell is boxed.
void EcrireBordures(QXmlStreamWriter &xml)
{
    xml.writeStartElement(EspaceWord, QStringLiteral("tblBorders"));
    for (const char *cote : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml.writeEmptyElement(EspaceWord, QString::fromLatin1(cote));
        xml.writeAttribute(EspaceWord, QStringLiteral("val"), QStringLiteral("single"));
        xml.writeAttribute(EspaceWord, QStringLiteral("sz"), QStringLiteral("4"));
        xml.writeAttribute(EspaceWord, QStringLiteral("space"), QStringLiteral("0"));
        xml.writeAttribute(EspaceWord, QStringLiteral("color"), QStringLiteral("000000"));
    }
    xml.writeEndElement();
}

// Each cell gets a width in twips ("dxa") and one paragraph. Empty text only leaves out the run,
// so the cell still holds a paragraph.
void EcrireCellule(QXmlStreamWriter &xml, const QString &texte, int largeurTwips, bool gras)
{
    xml.writeStartElement(EspaceWord, QStringLiteral("tc"));
    xml.writeStartElement(EspaceWord, QStringLiteral("tcPr"));
    xml.writeEmptyElement(EspaceWord, QStringLiteral("tcW"));
    xml.writeAttribute(EspaceWord, QStringLiteral("w"), QString::number(largeurTwips));
    xml.writeAttribute(EspaceWord, QStringLiteral("type"), QStringLiteral("dxa"));
    xml.writeEndElement();
    xml.writeStartElement(EspaceWord, QStringLiteral("p"));
    if (!texte.isEmpty()) {
        xml.writeStartElement(EspaceWord, QStringLiteral("r"));
        if (gras) {
            xml.writeStartElement(EspaceWord, QStringLiteral("rPr"));
            xml.writeEmptyElement(EspaceWord, QStringLiteral("b"));
            xml.writeEndElement();
        }
        xml.writeStartElement(EspaceWord, QStringLiteral("t"));
        // preserve keeps leading and trailing spaces of the cell text.
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(texte);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

QByteArray DocumentWord(const TableExport &table)
{
    constexpr int TwipsParPixel = 15;
    constexpr int LargeurPageTwips = 9360; // page Letter moins deux marges d'un pouce
    const int n = table.NbColonnes();
    int totalTwips = 0;
    // For example, 10 columns of 80 pixels are 1200 twips each, 12000 in total. That is over 9360,
    // so the scale is 0.78 and each column becomes 936 twips.
    for (int c = 0; c < n; ++c)
        totalTwips += Largeur(table, c) * TwipsParPixel;
    // Un tableau plus large que la page est ramené à sa largeur, colonnes en proportion.
    const double echelle = totalTwips > LargeurPageTwips ? double(LargeurPageTwips) / totalTwips : 1.0;
    // Truncating to int can only shrink a column, so the scaled sum does not exceed the page
    // width.
    auto largeurTwips = [&](int c) { return int(Largeur(table, c) * TwipsParPixel * echelle); };
    QByteArray octets;
    QXmlStreamWriter xml(&octets);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(EspaceWord, QStringLiteral("w"));
    xml.writeStartElement(EspaceWord, QStringLiteral("document"));
    xml.writeStartElement(EspaceWord, QStringLiteral("body"));
    // With no columns, no table is written, and the body holds only the final paragraph.
    if (n > 0) {
        xml.writeStartElement(EspaceWord, QStringLiteral("tbl"));
        xml.writeStartElement(EspaceWord, QStringLiteral("tblPr"));
        xml.writeEmptyElement(EspaceWord, QStringLiteral("tblW"));
        // A table width of 0 with type auto lets the gridCol widths decide.
        xml.writeAttribute(EspaceWord, QStringLiteral("w"), QStringLiteral("0"));
        xml.writeAttribute(EspaceWord, QStringLiteral("type"), QStringLiteral("auto"));
        EcrireBordures(xml);
        xml.writeEndElement();
        xml.writeStartElement(EspaceWord, QStringLiteral("tblGrid"));
        for (int c = 0; c < n; ++c) {
            xml.writeEmptyElement(EspaceWord, QStringLiteral("gridCol"));
            xml.writeAttribute(EspaceWord, QStringLiteral("w"), QString::number(largeurTwips(c)));
        }
        xml.writeEndElement();
        for (int r = 0; r < int(table.rangees.size()); ++r) {
            xml.writeStartElement(EspaceWord, QStringLiteral("tr"));
            for (int c = 0; c < n; ++c)
                EcrireCellule(xml, TexteCellule(table, r, c), largeurTwips(c), r == 0);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEmptyElement(EspaceWord, QStringLiteral("p")); // le corps finit par un paragraphe
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return octets;
}

bool EstEntier(const QString &texte)
{
    static const QRegularExpression entier(QStringLiteral(R"(^-?(0|[1-9]\d{0,14})$)"));
    return entier.match(texte).hasMatch();
}

const QString CauseDossierTemporaire =
    QStringLiteral("le dossier temporaire du système n'accepte pas ses fichiers de travail (disque plein ou "
                   "dossier protégé)");

// La cause d'un échec de la bibliothèque du tableur, en français (son texte est anglais).
QString MessageExcel(lxw_error erreur)
{
    // Temporary-file and zip errors point to the temporary folder, and memory failure gets its own
    // cause. Every other code says the spreadsheet library rejected the grid's content.
    QString cause;
    switch (erreur) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        cause = QStringLiteral("la mémoire est épuisée");
        break;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        cause = CauseDossierTemporaire;
        break;
    default:
        cause = QStringLiteral("le tableur refuse le contenu de la grille");
        break;
    }
    return QStringLiteral("Impossible de construire le classeur Excel : %1.").arg(cause);
}

} // namespace

ResultatExport ExportDocx(const TableExport &table)
{
    // The archive holds exactly three members: type table, package relationships and document.
    ArchiveZipMemoire archive;
    archive.Ajouter(QStringLiteral("[Content_Types].xml"), TypesContenu());
    archive.Ajouter(QStringLiteral("_rels/.rels"), Relations());
    archive.Ajouter(QStringLiteral("word/document.xml"), DocumentWord(table));
    QString erreur;
    const QByteArray octets = archive.Octets(erreur);
    // A non-empty error from Octets means failure. The result then has empty bytes and the
    // message.
    if (!erreur.isEmpty())
        return {{}, QStringLiteral("Impossible de construire le document Word : %1").arg(erreur)};
    return {octets, {}};
}

ResultatExport ExportXlsx(const TableExport &table)
{
    // libxlsxwriter n'écrit que dans un fichier : un fichier temporaire, relu ensuite.
    QTemporaryDir dossier;
    // The temporary folder and its files are removed when the function returns, which is after the
    // final read.
    if (!dossier.isValid())
        return {{}, MessageExcel(LXW_ERROR_CREATING_TMPFILE)};
    const QString chemin = dossier.filePath(QStringLiteral("export.xlsx"));
    // Paths are converted to the local 8-bit encoding that the C library expects.
    const QByteArray cheminLocal = QFile::encodeName(chemin);
    const QByteArray dossierLocal = QFile::encodeName(dossier.path());
    lxw_workbook_options options{};
    // Sends libxlsxwriter's working files to the same temporary folder. The pointer refers to
    // dossierLocal, which must stay alive until workbook_close.
    options.tmpdir = const_cast<char *>(dossierLocal.constData());
    lxw_workbook *classeur = workbook_new_opt(cheminLocal.constData(), &options);
    if (!classeur)
        return {{}, MessageExcel(LXW_ERROR_CREATING_XLSX_FILE)};
    lxw_worksheet *feuille = workbook_add_worksheet(classeur, "Feuille1");
    lxw_format *gras = workbook_add_format(classeur);
    format_set_bold(gras);

    const int n = table.NbColonnes();
    for (int c = 0; c < n; ++c)
        worksheet_set_column(feuille, lxw_col_t(c), lxw_col_t(c), Largeur(table, c) / 7.0, nullptr);
    for (int r = 0; r < int(table.rangees.size()); ++r) {
        lxw_format *format = r == 0 ? gras : nullptr;
        for (int c = 0; c < n; ++c) {
            const QString texte = TexteCellule(table, r, c);
            // Empty cells are not written and stay blank in the sheet.
            if (texte.isEmpty())
                continue;
            // Integer texts become numbers. Everything else is written as a UTF-8 string.
            if (EstEntier(texte))
                worksheet_write_number(feuille, lxw_row_t(r), lxw_col_t(c), texte.toDouble(), format);
            else
                worksheet_write_string(feuille, lxw_row_t(r), lxw_col_t(c), texte.toUtf8().constData(),
                                       format);
        }
    }
    // Closing writes the file and frees the workbook. Errors from building the sheet are reported
    // here.
    const lxw_error erreur = workbook_close(classeur);
    if (erreur != LXW_NO_ERROR)
        return {{}, MessageExcel(erreur)};

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {{}, MessageExcel(LXW_ERROR_READING_TMPFILE)};
    // The whole file is read back into memory before the folder is removed.
    return {fichier.readAll(), {}};
}
