/*
 * Builds the fixed snapshot that a search reads. It keeps the draws, clamps the interval to the
 * base, and indexes each draw twice: as a bit mask, and under each of its numbers in one list for
 * the whole base and one list for the interval only.
 */
#include "core/search/InstantaneTirages.h"
#include <algorithm>

InstantaneTirages InstantaneDeTirages(std::vector<NumerosTirage> tirages, int tirageInf, int tirageSup)
{
    InstantaneTirages t;
    t.NbTirages = static_cast<int>(tirages.size());
    t.Numeros = std::move(tirages);
    t.TirageInf = std::max(tirageInf, 1);
    t.TirageSup = std::min(tirageSup, t.NbTirages);
    t.Masques.reserve(t.Numeros.size());
    for (int d = 0; d < t.NbTirages; ++d) {
        const NumerosTirage &numeros = t.Numeros[d];
        t.Masques.push_back(MasqueNumeros(numeros));
        // Debut and Fin read the clamped bounds, so those bounds must be set before this loop. For
        // example, draws 3 to 5 give indices 2 to 4.
        const bool dansIntervalle = d >= t.Debut() && d <= t.Fin();
        for (const int numero : numeros) {
            // Draws are visited in increasing d, so every list stays in increasing order without
            // sorting.
            t.ListesSorties[numero - 1].push_back(static_cast<std::uint16_t>(d));
            if (dansIntervalle)
                t.ListesSortiesIntervalle[numero - 1].push_back(static_cast<std::uint16_t>(d));
        }
    }
    return t;
}

InstantaneTirages InstantaneDeBase(const BaseTirages &base, int tirageInf, int tirageSup)
{
    std::vector<NumerosTirage> tirages(base.NbTirages);
    for (int d = 0; d < base.NbTirages; ++d)
        std::copy_n(base.Tirages[d].Numeros, 5, tirages[d].begin());
    return InstantaneDeTirages(std::move(tirages), tirageInf, tirageSup);
}
