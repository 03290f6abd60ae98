// Pages du graphique de pointage : tables des pages pour 59, 49, 20, 10 et 1 points par page,
// boutons, raccourcis et écrêtage.
#include "core/stats/PaginationGraphique.h"
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Lets failure messages show a page as min..max; gtest finds this overload next to the type.
void PrintTo(const ColonnesGraphe &c, std::ostream *os)
{
    *os << c.minimum << ".." << c.maximum;
}

namespace
{

// Colonnes de chaque page, de la première à la dernière par « Page suivante ».
std::vector<ColonnesGraphe> PagesEnAvancant(PaginationGraphique &pages)
{
    // Collects page 1, then follows Suivante until it returns nullopt past the last page.
    std::vector<ColonnesGraphe> vues{pages.Premiere()};
    while (const auto vue = pages.Suivante())
        vues.push_back(*vue);
    return vues;
}

std::vector<ColonnesGraphe> PagesEnReculant(PaginationGraphique &pages)
{
    // The same walk from the last page backwards, ending on page 1.
    std::vector<ColonnesGraphe> vues{pages.Derniere()};
    while (const auto vue = pages.Precedente())
        vues.push_back(*vue);
    return vues;
}

} // namespace

TEST(PaginationGraphique, DepartSurUnePageDeCinquanteNeufColonnes)
{
    PaginationGraphique pages;
    EXPECT_EQ(pages.PointsParPage(), 59);
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.TotalPages(), 1);
    EXPECT_FALSE(pages.RetourPossible());
    EXPECT_FALSE(pages.AvancePossible());
    // Asking for the count already in use changes nothing and returns nullopt, as do moves past
    // either end.
    EXPECT_EQ(pages.ChangerPointsParPage(59), std::nullopt);
    EXPECT_EQ(pages.Suivante(), std::nullopt);
    EXPECT_EQ(pages.Precedente(), std::nullopt);
}

TEST(PaginationGraphique, TablesDesPages)
{
    // The last page takes the remainder: with 20 per page, 59 = 20 + 20 + 19, so the third page is
    // 41..59.
    const struct {
        int p;
        std::vector<ColonnesGraphe> colonnes;
    } cas[] = {
        {49, {{1, 49}, {50, 59}}},
        {20, {{1, 20}, {21, 40}, {41, 59}}},
        {10, {{1, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 59}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.p);
        PaginationGraphique pages;
        // Changing the count returns the columns of page 1.
        EXPECT_EQ(pages.ChangerPointsParPage(c.p), c.colonnes.front());
        EXPECT_EQ(pages.TotalPages(), static_cast<int>(c.colonnes.size()));
        EXPECT_EQ(PagesEnAvancant(pages), c.colonnes);
        EXPECT_EQ(pages.Page(), pages.TotalPages());
        EXPECT_FALSE(pages.AvancePossible());
        EXPECT_TRUE(pages.RetourPossible());
        const std::vector<ColonnesGraphe> inverse(c.colonnes.rbegin(), c.colonnes.rend());
        EXPECT_EQ(PagesEnReculant(pages), inverse);
        EXPECT_EQ(pages.Page(), 1);
        EXPECT_FALSE(pages.RetourPossible());
        EXPECT_TRUE(pages.AvancePossible());
    }

    // Un point par page : 59 pages d'une colonne ; l'écrêtage reste coupé ensuite.
    PaginationGraphique pages;
    // Clipping starts off. One point per page turns it on, and going back to 59 per page does not
    // turn it off.
    EXPECT_FALSE(pages.EcretageCoupe());
    pages.ChangerPointsParPage(1);
    EXPECT_EQ(pages.TotalPages(), 59);
    const auto vues = PagesEnAvancant(pages);
    ASSERT_EQ(vues.size(), 59u);
    for (int k = 0; k < 59; ++k)
        EXPECT_EQ(vues[k], (ColonnesGraphe{k + 1, k + 1}));
    EXPECT_TRUE(pages.EcretageCoupe());
    EXPECT_EQ(pages.ChangerPointsParPage(59), (ColonnesGraphe{1, 59}));
    EXPECT_EQ(pages.TotalPages(), 1);
    EXPECT_FALSE(pages.AvancePossible());
    EXPECT_TRUE(pages.EcretageCoupe());
}

TEST(PaginationGraphique, DixParPageDernierePuisPrecedente)
{
    PaginationGraphique pages;
    pages.ChangerPointsParPage(10);
    // With 10 per page, the last page is 51..59, which is page 6.
    EXPECT_EQ(pages.Derniere(), (ColonnesGraphe{51, 59}));
    EXPECT_EQ(pages.Page(), 6);
    EXPECT_EQ(pages.Precedente(), (ColonnesGraphe{41, 50}));
    EXPECT_EQ(pages.Page(), 5);
    EXPECT_TRUE(pages.AvancePossible());
    EXPECT_TRUE(pages.RetourPossible());
    // Un nouveau nombre de points par page revient à la page 1.
    EXPECT_EQ(pages.ChangerPointsParPage(20), (ColonnesGraphe{1, 20}));
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.TotalPages(), 3);
}

TEST(PaginationGraphique, Raccourcis)
{
    PaginationGraphique pages;
    // Tout and each shortcut return nullopt when the view is already the one they ask for.
    EXPECT_EQ(pages.Tout(), std::nullopt); // déjà 59 par page
    // Chances alone switches to 49 per page and jumps to page 2, columns 50..59. Numbers alone is
    // page 1 of the same layout.
    EXPECT_EQ(pages.ChancesSeules(), (ColonnesGraphe{50, 59}));
    EXPECT_EQ(pages.Page(), 2);
    EXPECT_EQ(pages.ChancesSeules(), std::nullopt); // déjà en page 2 de 49
    EXPECT_EQ(pages.NumerosSeuls(), (ColonnesGraphe{1, 49}));
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.NumerosSeuls(), std::nullopt);
    EXPECT_EQ(pages.ChancesSeules(), (ColonnesGraphe{50, 59}));
    EXPECT_EQ(pages.Tout(), (ColonnesGraphe{1, 59}));
    EXPECT_EQ(pages.TotalPages(), 1);
    pages.ChangerPointsParPage(10);
    // From 10 per page, numbers alone switches back to 49 per page, hence two pages.
    EXPECT_EQ(pages.NumerosSeuls(), (ColonnesGraphe{1, 49}));
    EXPECT_EQ(pages.TotalPages(), 2);
}
