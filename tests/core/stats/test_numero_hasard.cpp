/*
 * Checks the random choice of a number. TirerNumeroSorti picks only among numbers whose count is
 * nonzero and returns 0 when all counts are zero. NumeroSortiSurPlage keeps a number that came out
 * in the range, otherwise picks among the range's numbers, and returns 0 for a range with no draw.
 * Both take the random source as a callable wrapping a HasardRuntime, and repeated trials check
 * that each result falls in the allowed set.
 */
#include "core/app/HasardRuntime.h"
#include "core/stats/NumeroHasard.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(NumeroHasard, SeulementLesNumerosSortis)
{
    HasardRuntime hasard(7);
    const auto tirer = [&](int n) { return hasard.Tirer(n); };
    CompteursNumeros nb{};
    EXPECT_EQ(TirerNumeroSorti(nb, tirer), 0);
    // Counts are indexed by number minus one, so only numbers 13 and 41 may be picked.
    nb[12] = 3;
    nb[40] = 1;
    for (int i = 0; i < 50; ++i) {
        const int numero = TirerNumeroSorti(nb, tirer);
        EXPECT_TRUE(numero == 13 || numero == 41) << numero;
    }
}

// Le numéro de l'historique après un changement de la base : gardé quand il est sorti sur la
// plage, sinon tiré parmi les numéros sortis sur la plage seulement ; 0 quand aucun n'y est sorti.
TEST(NumeroHasard, NumeroSortiSurPlage)
{
    BaseTirages base;
    const int tirages[][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}};
    // Each draw goes to the next free slot, with NbTirages counting up to 3.
    for (const auto &numeros : tirages)
        std::copy_n(numeros, 5, base.Tirages[base.NbTirages++].Numeros);
    const std::set<int> tirage2 = {6, 7, 8, 9, 10}, tirage3 = {1, 11, 12, 13, 14};
    const struct {
        const char *nom;
        int numero, premier, dernier;
        std::set<int> attendus;
    } cas[] = {
        {"sorti sur la plage", 7, 1, 3, {7}},
        {"sorti sur le seul tirage de la plage", 1, 3, 3, {1}},
        {"sorti hors de la plage seulement", 7, 3, 3, tirage3},
        {"jamais sorti", 30, 2, 2, tirage2},
        {"aucun à garder", 0, 2, 2, tirage2},
        {"plage sans tirage", 7, 4, 4, {0}},
    };
    HasardRuntime hasard(11);
    const auto tirer = [&](int n) { return hasard.Tirer(n); };
    for (const auto &c : cas)
        for (int essai = 0; essai < 20; ++essai) {
            const int numero = NumeroSortiSurPlage(base, c.numero, c.premier, c.dernier, tirer);
            EXPECT_TRUE(c.attendus.contains(numero)) << c.nom << " : " << numero;
        }
}
