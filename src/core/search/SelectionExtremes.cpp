/*
 * Keeps only the combinations whose count equals a bound. It does this either by filtering text
 * lines on their bracketed count or by formatting the extreme fiches directly.
 */
#include "core/search/SelectionExtremes.h"
#include "core/lists/Combinaisons.h"
#include "core/search/ResultatsStockes.h"

namespace
{

template <class Garder> void Filtrer(QStringList &lignes, Garder garder)
{
    lignes.removeIf([&](const QString &ligne) {
        const auto nbFois = NbFoisLigne(ligne);
        // A line whose count cannot be read is removed, whatever the predicate says.
        return !nbFois || !garder(*nbFois);
    });
}

} // namespace

void FiltrerListeDeuxValeurs(QStringList &lignes, int inf, int sup)
{
    Filtrer(lignes, [&](int nbFois) { return nbFois == inf || nbFois == sup; });
}

void FiltrerListeValeur(QStringList &lignes, int sup)
{
    Filtrer(lignes, [&](int nbFois) { return nbFois == sup; });
}

QStringList RemplirListeExtremes(const LotFiches &fiches, int inf, int sup)
{
    QStringList lignes;
    for (std::size_t i = 0; i < fiches.size(); ++i) {
        const auto fiche = fiches[i];
        // Word 0 holds the count and the remaining words hold the numbers.
        if (fiche[0] == inf || fiche[0] == sup)
            lignes.append(TexteLigneCombinaison(fiche.subspan(1), fiche[0]));
    }
    return lignes;
}
