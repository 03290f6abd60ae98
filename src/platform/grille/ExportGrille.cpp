/*
 * Turns a TableExport, rows of cell strings plus named images, into plain text, HTML or CSV.
 * OctetsExport picks the format: it encodes those three as UTF-8 and hands Word and Excel to
 * ExportDocx and ExportXlsx. Rows may differ in length. NbColonnes takes the longest row, and
 * Cellule returns an empty string past a row's end, so every row is written with the same number
 * of columns.
 */
#include "platform/grille/ExportGrille.h"

#include <QBuffer>
#include <algorithm>

int TableExport::NbColonnes() const
{
    int n = 0;
    for (const auto &rangee : rangees)
        n = std::max(n, int(rangee.size()));
    return n;
}

QString TableExport::Cellule(int rangee, int colonne) const
{
    // rangee must be a valid row index. Only the column is checked here.
    const QStringList &cellules = rangees[rangee];
    return colonne < cellules.size() ? cellules[colonne] : QString();
}

namespace
{

// Image incluse dans la page (PNG en base 64).
QString ImageHtml(const QImage &image, const QString &alternatif)
{
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    // The image is encoded as PNG into an in-memory buffer, then to base 64.
    image.save(&tampon, "PNG");
    return QStringLiteral(R"(<img src="data:image/png;base64,%1" alt="%2">)")
        .arg(QString::fromLatin1(png.toBase64()), alternatif.toHtmlEscaped());
}

QString CelluleHtml(const QString &texte, const ImagesGrille &images)
{
    QString html;
    for (const auto &morceau : DecouperBalises(texte)) {
        if (!morceau.estImage) {
            html += morceau.contenu.toHtmlEscaped();
            continue;
        }
        const auto image = images.find(morceau.contenu);
        // The image is embedded only when the name is known and its image is not null. Otherwise
        // its replacement text is escaped and written.
        if (image != images.end() && !image->second.image.isNull())
            html += ImageHtml(image->second.image, TexteImage(morceau.contenu, images));
        else
            html += TexteImage(morceau.contenu, images).toHtmlEscaped();
    }
    // An empty cell gets a non-breaking space rather than nothing.
    return html.isEmpty() ? QStringLiteral("&nbsp;") : html;
}

QString ChampCsv(const QString &texte, QChar separateur)
{
    // Quotes only when needed. With separator ';', the text a;"b" becomes "a;""b""".
    if (!texte.contains(separateur) && !texte.contains(u'"') && !texte.contains(u'\n') &&
        !texte.contains(u'\r'))
        return texte;
    QString double_ = texte;
    double_.replace(u'"', QStringLiteral("\"\""));
    return u'"' + double_ + u'"';
}

} // namespace

QString ExportTexte(const TableExport &table)
{
    const int n = table.NbColonnes();
    const int nbRangees = int(table.rangees.size());
    // Widths count the raw cell text, tags included. Cells "ab" and "abcde" in one column make it
    // 5 wide; shorter cells are padded, and columns are joined by two spaces.
    std::vector<qsizetype> largeurs(n, 0);
    for (int r = 0; r < nbRangees; ++r)
        for (int c = 0; c < n; ++c)
            largeurs[c] = std::max(largeurs[c], table.Cellule(r, c).size());

    QString texte;
    for (int r = 0; r < nbRangees; ++r) {
        QString ligne;
        for (int c = 0; c < n; ++c) {
            if (c > 0)
                ligne += QStringLiteral("  ");
            ligne += table.Cellule(r, c).leftJustified(largeurs[c]);
        }
        // Removes the padding left after the last non-empty cell.
        while (ligne.endsWith(u' '))
            ligne.chop(1);
        texte += ligne + u'\n';
    }
    return texte;
}

QString ExportHtml(const TableExport &table)
{
    QString html = QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    const int n = table.NbColonnes();
    for (int r = 0; r < int(table.rangees.size()); ++r) {
        // The first row is written with th header cells.
        const QString balise = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (int c = 0; c < n; ++c)
            html += QStringLiteral("<%1>%2</%1>").arg(balise, CelluleHtml(table.Cellule(r, c), table.images));
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html;
}

QString ExportCsv(const TableExport &table, QChar separateur)
{
    const int n = table.NbColonnes();
    QString csv;
    for (int r = 0; r < int(table.rangees.size()); ++r) {
        QStringList champs;
        for (int c = 0; c < n; ++c)
            champs << ChampCsv(TexteSansBalises(table.Cellule(r, c), table.images), separateur);
        csv += champs.join(separateur) + u'\n';
    }
    return csv;
}

ResultatExport OctetsExport(const TableExport &table, FormatExport format, QChar separateur)
{
    // Starts empty. For text, HTML and CSV the error always stays empty.
    ResultatExport resultat;
    switch (format) {
    case FormatExport::Texte:
        resultat.octets = ExportTexte(table).toUtf8();
        break;
    case FormatExport::Html:
        resultat.octets = ExportHtml(table).toUtf8();
        break;
    case FormatExport::Csv:
        resultat.octets = ExportCsv(table, separateur).toUtf8();
        break;
    case FormatExport::Word:
        resultat = ExportDocx(table);
        break;
    case FormatExport::Excel:
        resultat = ExportXlsx(table);
        break;
    }
    return resultat;
}
