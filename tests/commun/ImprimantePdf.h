#pragma once
// Imprimante des tests : sortie PDF à haute résolution dans un fichier, nombre de pages du
// PDF écrit, format et orientation de sa première page.

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSize>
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

// La taille de la première page d'un PDF (sa MediaBox), en points arrondis ; vide sans elle.
inline QSize FormatPremierePagePdf(const QByteArray &pdf)
{
    const auto boite = QRegularExpression(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))")
                           .match(QString::fromLatin1(pdf));
    if (!boite.hasMatch())
        return {};
    return QSize(qRound(boite.captured(3).toDouble() - boite.captured(1).toDouble()),
                 qRound(boite.captured(4).toDouble() - boite.captured(2).toDouble()));
}

// Vrai quand la première page du PDF est plus large que haute.
inline bool PremierePagePdfEnPaysage(const QString &chemin)
{
    QFile pdf(chemin);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    const QSize format = FormatPremierePagePdf(pdf.readAll());
    return format.width() > format.height();
}
