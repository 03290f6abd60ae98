#pragma once
// Imprimante des tests : sortie PDF à haute résolution dans un fichier, nombre de pages du
// PDF écrit et orientation de sa première page.

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>

inline void SortiePdf(QPrinter &imprimante, const QString &chemin)
{
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(chemin);
}

inline int CompterPagesPdf(const QString &chemin)
{
    QFile pdf(chemin);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(pdf.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Vrai quand la première page du PDF est plus large que haute.
inline bool PremierePagePdfEnPaysage(const QString &chemin)
{
    QFile pdf(chemin);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    const auto boite = QRegularExpression(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))")
                           .match(QString::fromLatin1(pdf.readAll()));
    return boite.hasMatch() && boite.captured(3).toDouble() - boite.captured(1).toDouble() >
                                   boite.captured(4).toDouble() - boite.captured(2).toDouble();
}
