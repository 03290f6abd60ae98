#include "core/stats/NumeroHasard.h"

#include <vector>

int TirerNumeroSorti(const CompteursNumeros &nbSorties, std::mt19937 &hasard)
{
    std::vector<int> sortis;
    for (int k = 0; k < NbNumeros; ++k)
        if (nbSorties[k] > 0)
            sortis.push_back(k + 1);
    if (sortis.empty())
        return 0;
    return sortis[std::uniform_int_distribution<size_t>(0, sortis.size() - 1)(hasard)];
}

int NumeroSortiSurPlage(const BaseTirages &base, int numero, int premier, int dernier, std::mt19937 &hasard)
{
    CompteursNumeros sorties{};
    CompterSortiesNumerosIntervalle(base, sorties, premier, dernier);
    if (numero >= 1 && numero <= NbNumeros && sorties[numero - 1] > 0)
        return numero;
    return TirerNumeroSorti(sorties, hasard);
}
