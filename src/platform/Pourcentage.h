#pragma once
// Pourcentage qu'une barre de progression ou une jauge écrit sur elle : la part de la valeur
// dans son étendue, calculée en entiers et tronquée (5800 sur 0..10000 donne 58, et non le 57
// d'un produit de flottants 0,58 × 100 = 57,999...).

#include <QString>
#include <algorithm>
#include <cstdint>

// La part de la valeur dans l'étendue minimum..maximum, sur un total (100 : le pourcentage ;
// la largeur d'une barre : sa part remplie), tronquée ; la valeur est ramenée dans ses
// bornes, et une étendue vide donne 0.
inline std::int64_t PartEntiere(std::int64_t valeur, std::int64_t minimum, std::int64_t maximum,
                                std::int64_t total)
{
    if (maximum <= minimum)
        return 0;
    return (std::clamp(valeur, minimum, maximum) - minimum) * total / (maximum - minimum);
}

// De 0 à 100.
inline int PourcentageEntier(std::int64_t valeur, std::int64_t minimum, std::int64_t maximum)
{
    return static_cast<int>(PartEntiere(valeur, minimum, maximum, 100));
}

// Le texte d'un pourcentage : « 58% ».
inline QString TextePourcentage(int pourcent)
{
    return QStringLiteral("%1%").arg(pourcent);
}
