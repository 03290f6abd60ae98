/*
 * Builds the N + C form list once from the tariff. It keeps each pair with n from 5 to
 * MaxNumerosTarif and k from 1 to MaxChancesTarif that FormeJouable accepts, n-major then k.
 * Around that list it gives labels, indexes, refusal texts for a selection and the sorted
 * combination of a grid; the last two rest on the same tariff tests.
 */
#include "core/grids/FormesNC.h"

#include "core/app/Formats.h"
#include "core/grids/Grilles.h"
#include "core/grids/TablesGains.h"
#include <algorithm>

const std::vector<FormeNC> &FormesNC()
{
    // The static local is built on the first call only; its loop order fixes every index that
    // IndexFormeNC and PremierIndexFormeNC return.
    static const std::vector<FormeNC> formes = [] {
        std::vector<FormeNC> liste;
        for (int n = 5; n <= MaxNumerosTarif; ++n)
            for (int k = 1; k <= MaxChancesTarif; ++k)
                if (FormeJouable(n, k))
                    liste.push_back({n, k});
        return liste;
    }();
    return formes;
}

QString TexteFormeNC(FormeNC forme)
{
    return QStringLiteral("%1 + %2C").arg(FormatZeros(forme.N, 2), FormatZeros(forme.K, 2));
}

int IndexFormeNC(FormeNC forme)
{
    const auto &formes = FormesNC();
    const auto trouvee = std::ranges::find(formes, forme);
    return trouvee == formes.end() ? -1 : int(trouvee - formes.begin());
}

int PremierIndexFormeNC(int n)
{
    const auto &formes = FormesNC();
    // Projecting on N finds the first form with that n, which is its smallest k because of the
    // loop order.
    const auto trouvee = std::ranges::find(formes, n, &FormeNC::N);
    return trouvee == formes.end() ? -1 : int(trouvee - formes.begin());
}

std::optional<QString> RefusCocheNC(int nbNumeros, int nbChances, bool caseChance)
{
    // A nonzero price accepts the selection. A chance box reports nbChances - 1: with 8 numbers
    // and a fourth chance just ticked, the text says no more than 3 chances.
    if (TarifsGrilles(nbNumeros, nbChances) != 0.0)
        return std::nullopt;
    if (caseChance)
        return QStringLiteral("Vous avez coché %1 numéros, vous ne pouvez pas cocher plus de %2 chances.")
            .arg(nbNumeros)
            .arg(nbChances - 1);
    if (nbChances > 1)
        return QStringLiteral("Vous avez coché %1 chances, vous ne pouvez pas cocher plus de %2 numéros.")
            .arg(nbChances)
            .arg(nbNumeros - 1);
    return QStringLiteral("Vous ne pouvez pas cocher plus de %1 numéros.").arg(nbNumeros - 1);
}

bool SelectionNCComplete(int nbNumeros, int nbChances)
{
    return FormeJouable(nbNumeros, nbChances);
}

std::optional<CombinaisonNC> CombinaisonNCDeGrille(const TGrille &grille)
{
    if (!FormeJouable(grille.NbNumeros(), grille.NbChances()))
        return std::nullopt;
    // Values are copied into uint16 vectors, then each vector is sorted.
    CombinaisonNC combinaison{{grille.Numeros.begin(), grille.Numeros.end()},
                              {grille.Chances.begin(), grille.Chances.end()}};
    std::sort(combinaison.Numeros.begin(), combinaison.Numeros.end());
    std::sort(combinaison.Chances.begin(), combinaison.Chances.end());
    return combinaison;
}
