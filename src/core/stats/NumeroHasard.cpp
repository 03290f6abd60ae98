/*
 * Picks a number among those counted at least once: TirerNumeroSorti gathers them in increasing
 * order and lets the caller's tirer choose an index, while NumeroSortiSurPlage first recounts the
 * given range and keeps the given number when it appears there.
 */
#include "core/stats/NumeroHasard.h"

#include <vector>

int TirerNumeroSorti(const CompteursNumeros &nbSorties, const std::function<int(int)> &tirer)
{
    std::vector<int> sortis;
    for (int k = 0; k < NbNumeros; ++k)
        if (nbSorties[k] > 0)
            sortis.push_back(k + 1);
    if (sortis.empty())
        return 0;
    // tirer(n) must return 0 to n - 1; with counts only on 3 and 17, tirer(2) returning 1 picks
    // 17.
    return sortis[std::size_t(tirer(int(sortis.size())))];
}

int NumeroSortiSurPlage(const BaseTirages &base, int numero, int premier, int dernier,
                        const std::function<int(int)> &tirer)
{
    CompteursNumeros sorties{};
    CompterSortiesNumerosIntervalle(base, sorties, premier, dernier);
    if (numero >= 1 && numero <= NbNumeros && sorties[numero - 1] > 0)
        return numero;
    return TirerNumeroSorti(sorties, tirer);
}
