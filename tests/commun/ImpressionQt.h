#pragma once
// Affichage lisible des QString dans les messages d'échec de GoogleTest.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}
