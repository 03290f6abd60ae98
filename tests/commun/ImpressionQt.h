#pragma once
// Affichage lisible des QString et des QSize dans les messages d'échec de GoogleTest.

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
