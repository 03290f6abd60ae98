#pragma once
// Les familles de polices que l'interface demande, les polices métriques de Debian à la place
// de celles du programme d'origine. Chacune est installée par cmake/installer-paquets.sh ; un
// test vérifie qu'elle se résout en elle-même, pour qu'une police manquante échoue partout.
// (Le rapport d'analyses nomme les siennes dans sa feuille de styles, core/analyses.)

#include <QString>
#include <array>

namespace Polices
{
inline const QString Sans = QStringLiteral("Liberation Sans");               // Arial
inline const QString SansEtroite = QStringLiteral("Liberation Sans Narrow"); // Arial Narrow
inline const QString Mono = QStringLiteral("Liberation Mono");               // Courier New

inline const std::array Toutes = {Sans, SansEtroite, Mono};
} // namespace Polices
