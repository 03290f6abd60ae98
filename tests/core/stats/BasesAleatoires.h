#pragma once
// Bases de tirages aléatoires (graine fixe) pour comparer les noyaux à des références.

#include "core/app/Tirages.h"
#include <QDate>
#include <algorithm>
#include <numeric>
#include <random>

// n tirages de cinq numéros distincts croissants ; environ un sur trois sans numéro chance.
inline BaseTirages BaseAleatoire(std::mt19937 &alea, int n)
{
    BaseTirages base;
    base.NbTirages = n;
    std::array<int, 49> numeros;
    std::iota(numeros.begin(), numeros.end(), 1);
    const QDate premier(2022, 10, 3);
    for (int d = 0; d < n; ++d) {
        TTirage &tirage = base.Tirages[d];
        std::shuffle(numeros.begin(), numeros.end(), alea);
        std::copy_n(numeros.begin(), 5, tirage.Numeros);
        std::sort(tirage.Numeros, tirage.Numeros + 5);
        tirage.Chance = std::uniform_int_distribution<int>(0, 2)(alea) == 0
                            ? 0
                            : std::uniform_int_distribution<int>(1, 10)(alea);
        tirage.Date = DateVersEntier(premier.addDays(2 * d));
        tirage.DatePlusDeuxMois = DateVersEntier(premier.addDays(2 * d + 61));
        tirage.TirageDuJour = 1;
    }
    return base;
}

inline bool ContientNumero(const TTirage &tirage, int numero)
{
    return std::find(tirage.Numeros, tirage.Numeros + 5, numero) != tirage.Numeros + 5;
}
