/*
 * Checks ListerCoSortiesSelection against a brute-force count over 100 seeded random draws. Each
 * selected number is taken in turn, and its list of appearances is passed in. Afterwards, each
 * later selected number's list must hold exactly those appearances that also contain it. The
 * entries for earlier numbers and for the number itself must be empty, and nb must hold the list
 * sizes. Both outputs start out holding stale contents and must come back sized to the selection.
 */
#include "AidesRecherche.h"
#include "core/search/CoSorties.h"
#include <gtest/gtest.h>

namespace
{

// Tirages de la liste, jusqu'au tirage n, qui contiennent le numéro x.
std::vector<std::uint16_t> Reference(const InstantaneTirages &t, std::span<const std::uint16_t> liste, int x,
                                     int n)
{
    std::vector<std::uint16_t> resultat;
    for (const std::uint16_t d : liste)
        if (d <= n - 1 && Contient(t.Numeros[d], x))
            resultat.push_back(d);
    return resultat;
}

} // namespace

TEST(CoSorties, SelectionContreLaForceBrute)
{
    std::mt19937 alea(11);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 21, 90);
    const std::vector<std::uint16_t> selection{3, 8, 17, 22, 30, 41, 49};
    // The stale entries must be replaced by lists sized to the selection.
    std::vector<ListeTirages> listes{ListeTirages{99}}; // restes d'un appel précédent
    std::vector<std::uint16_t> nb{5};
    for (int i = 1; i <= static_cast<int>(selection.size()); ++i) {
        const auto &apparitions = t.ListesSortiesIntervalle[selection[i - 1] - 1];
        ListerCoSortiesSelection(t, apparitions, listes, nb, i, selection);
        ASSERT_EQ(nb.size(), selection.size());
        ASSERT_EQ(listes.size(), selection.size());
        for (int j = 1; j <= static_cast<int>(selection.size()); ++j) {
            // Only numbers later in the selection than i get a list; the others must be empty.
            const auto attendu = j > i ? Reference(t, apparitions, selection[j - 1], t.NbTirages)
                                       : std::vector<std::uint16_t>{};
            EXPECT_EQ(listes[j - 1], attendu) << i << " " << j;
            EXPECT_EQ(nb[j - 1], attendu.size());
        }
    }
}
