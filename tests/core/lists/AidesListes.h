#pragma once
// Aides communes aux tests des listes : bases fabriquées, cases de la sélection ; les listes
// et leurs fiches viennent de commun/ListesEssai.h.

#include "commun/ListesEssai.h"
#include "core/app/Tirages.h"
#include "core/lists/Selection.h"
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

// Les cases d'une sélection : ces numéros cochés, ceux-là grisés.
inline CasesSelection Cases(std::initializer_list<int> cochees, std::initializer_list<int> grisees = {})
{
    CasesSelection cases{};
    for (const int n : cochees)
        cases[std::size_t(n - 1)] = EtatCase::Cochee;
    for (const int n : grisees)
        cases[std::size_t(n - 1)] = EtatCase::Grisee;
    return cases;
}

inline QStringList Lignes(const ListeCombinaisons &liste)
{
    QStringList lignes;
    for (qsizetype i = 0; i < liste.Nombre(); ++i)
        lignes << liste.TexteLigne(i);
    return lignes;
}

// n tirages de cinq numéros pris parmi 1 à maxNumero (des numéros qui sortent souvent
// ensemble), numéro chance 0 à 10, dates d'un jour sur deux.
inline BaseTirages BaseSerree(std::mt19937 &alea, int n, int maxNumero)
{
    BaseTirages base;
    base.NbTirages = n;
    std::vector<int> numeros(static_cast<std::size_t>(maxNumero));
    std::iota(numeros.begin(), numeros.end(), 1);
    for (int d = 0; d < n; ++d) {
        TTirage &tirage = base.Tirages[std::size_t(d)];
        std::shuffle(numeros.begin(), numeros.end(), alea);
        std::copy_n(numeros.begin(), 5, tirage.Numeros);
        std::sort(tirage.Numeros, tirage.Numeros + 5);
        tirage.Chance = int(alea() % 11);
        tirage.Date = DateVersEntier(QDate(2022, 10, 3).addDays(2 * d));
        tirage.TirageDuJour = 1;
    }
    return base;
}

inline bool Contient(const TTirage &tirage, int numero)
{
    return std::find(tirage.Numeros, tirage.Numeros + 5, numero) != tirage.Numeros + 5;
}
