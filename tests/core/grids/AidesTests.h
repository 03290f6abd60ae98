#pragma once
// Aides communes aux tests des grilles.

#include "core/app/Formats.h"

#include <QString>

// « _ » marque l'espace insécable des milliers.
inline QString Insecables(const char *texte)
{
    return QString::fromUtf8(texte).replace('_', SeparateurMilliers);
}
