#pragma once
// Imprimante des tests : sortie PDF à haute résolution dans un fichier, et nombre de pages
// du PDF écrit.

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
