#pragma once
// Affichage lisible des QString, des QSize et des QDate dans les messages d'échec de GoogleTest.

#include <QDate>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}

inline void PrintTo(const QSize &taille, std::ostream *sortie)
{
    *sortie << taille.width() << " x " << taille.height();
}

inline void PrintTo(const QDate &date, std::ostream *sortie)
{
    *sortie << date.toString(Qt::ISODate).toStdString();
}
