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

TEST(CoSorties, NoyauxDUnTirageAjouteContreLaForceBrute)
{
    std::mt19937 alea(7);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 80), 1, 80);
    CompteursCases nb{};
    ListesCases listes;
    for (const int n : {1, 2, 37, 80}) {
        const NumerosTirage &tirage = t.Numeros[n - 1];
        for (int r = 0; r < 5; ++r) {
            const int x = tirage[r];
            // Liste d'entrée : une liste de co-apparitions (ici, les tirages pairs de x).
            std::vector<std::uint16_t> liste;
            for (const std::uint16_t d : t.ListesSorties[x - 1])
                if (d % 2 == 0)
                    liste.push_back(d);
            CompterCoSorties(liste, t, nb, r, n);
            ListerCoSorties(t, liste, listes, nb, r, n);
            CompteursCases nbCompte{};
            CompterCoSorties(liste, t, nbCompte, r, n);
            CompteursCases nbPaires{};
            CompterCoSortiesPaires(t.ListesSorties, t, nbPaires, x - 1, r, n);
            ListesCases listesIntervalle;
            CompteursCases nbIntervalle{};
            ListerCoSortiesIntervalle(t, t.ListesSorties, listesIntervalle, nbIntervalle, x - 1, r, n);
            for (int s = 0; s < 5; ++s) {
                const auto attendu = s > r ? Reference(t, liste, tirage[s], n) : std::vector<std::uint16_t>{};
                EXPECT_EQ(nb[s], attendu.size()) << "n " << n << " r " << r << " s " << s;
                EXPECT_EQ(nbCompte[s], attendu.size());
                EXPECT_EQ(listes[s], attendu);
                const auto paires =
                    s > r ? Reference(t, t.ListesSorties[x - 1], tirage[s], n) : std::vector<std::uint16_t>{};
                EXPECT_EQ(nbPaires[s], paires.size());
                EXPECT_EQ(nbIntervalle[s], paires.size());
                EXPECT_EQ(listesIntervalle[s], paires);
            }
            // Le tirage n lui-même est compté : chaque paire du tirage a un compte d'au moins 1.
            for (int s = r + 1; s < 5; ++s)
                EXPECT_GE(nbPaires[s], 1);
        }
    }
}

TEST(CoSorties, SelectionContreLaForceBrute)
{
    std::mt19937 alea(11);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 21, 90);
    const std::vector<std::uint16_t> selection{3, 8, 17, 22, 30, 41, 49};
    std::vector<ListeTirages> listes{ListeTirages{99}}; // restes d'un appel précédent
    std::vector<std::uint16_t> nb{5};
    for (int i = 1; i <= static_cast<int>(selection.size()); ++i) {
        const auto &apparitions = t.ListesSortiesIntervalle[selection[i - 1] - 1];
        ListerCoSortiesSelection(t, apparitions, listes, nb, i, selection);
        ASSERT_EQ(nb.size(), selection.size());
        ASSERT_EQ(listes.size(), selection.size());
        for (int j = 1; j <= static_cast<int>(selection.size()); ++j) {
            const auto attendu = j > i ? Reference(t, apparitions, selection[j - 1], t.NbTirages)
                                       : std::vector<std::uint16_t>{};
            EXPECT_EQ(listes[j - 1], attendu) << i << " " << j;
            EXPECT_EQ(nb[j - 1], attendu.size());
        }
    }
}
