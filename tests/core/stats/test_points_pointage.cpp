// Points du graphique de pointage : lignes montrées, couleurs par la sélection, chances.
#include "core/stats/PointsPointage.h"
#include <gtest/gtest.h>
#include <map>

namespace
{

EtatsSelectionNumeros SansSelection()
{
    // -1 in every slot means no number is selected.
    EtatsSelectionNumeros etats;
    etats.fill(-1);
    return etats;
}

BaseTirages BaseReduite(int n)
{
    // Keeps only the first n draws of the compiled base.
    BaseTirages base = BaseCompilee();
    base.NbTirages = n;
    return base;
}

// Les points attendus d'un tirage, couleurs des numéros selon la sélection.
std::vector<PointGraphe> PointsTirage(const BaseTirages &base, int i, const EtatsSelectionNumeros &etats,
                                      const CouleursPointage &c)
{
    // Builds the expected points of draw i. y is the 1-based draw, and x and label are the number.
    // States -1, 0 and 1 give the neutral, absolute-priority and secondary-priority colours, and
    // any other state drops the point. A nonzero chance adds a yellow point at 49 plus the chance.
    std::vector<PointGraphe> points;
    const TTirage &t = base.Tirages[i - 1];
    for (const int n : t.Numeros) {
        const int e = etats[n - 1];
        if (e >= -1 && e <= 1)
            points.push_back({n, i, n,
                              e == -1  ? c.neutres
                              : e == 0 ? c.prioriteAbsolue
                                       : c.prioriteSecondaire});
    }
    if (t.Chance)
        points.push_back({49 + t.Chance, i, t.Chance, CouleursGraphes::Jaune});
    return points;
}

} // namespace

TEST(PointsPointage, LignesMontreesSelonLeNombreDeTirages)
{
    const struct {
        int n, minimum;
    } cas[] = {{12, 1}, {30, 1}, {100, 71}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.n);
        const BaseTirages base = BaseReduite(c.n);
        // Default colours are used on both sides; the next test shows that the neutral default is
        // Aqua.
        const GraphePointage g = PointsPointage(base, SansSelection(), {});
        EXPECT_EQ(g.minimum, c.minimum);
        EXPECT_EQ(g.maximum, c.n);
        std::vector<PointGraphe> attendus;
        for (int i = c.minimum; i <= c.n; ++i) {
            const auto tirage = PointsTirage(base, i, SansSelection(), {});
            attendus.insert(attendus.end(), tirage.begin(), tirage.end());
        }
        EXPECT_EQ(g.points, attendus);
    }
}

TEST(PointsPointage, CentTiragesCinqOuSixPointsParLigne)
{
    const BaseTirages base = BaseCompilee();
    const GraphePointage g = PointsPointage(base, SansSelection(), {});
    std::map<int, int> parLigne;
    for (const PointGraphe &p : g.points) {
        ++parLigne[p.y];
        EXPECT_EQ(p.couleur, p.x > 49 ? CouleursGraphes::Jaune : CouleursGraphes::Aqua);
        EXPECT_EQ(p.etiquette, p.x > 49 ? p.x - 49 : p.x);
    }
    // There are thirty lines starting at 71, each with five number points plus one more when the
    // draw has a chance.
    ASSERT_EQ(parLigne.size(), 30u);
    EXPECT_EQ(parLigne.begin()->first, 71);
    for (const auto &[ligne, nombre] : parLigne)
        EXPECT_EQ(nombre, base.Tirages[ligne - 1].Chance ? 6 : 5) << ligne;
    // Le tirage 100 (9 13 19 33 39, sans chance) est la dernière ligne.
    EXPECT_EQ(g.points.back(), (PointGraphe{39, 100, 39, CouleursGraphes::Aqua}));
}

TEST(PointsPointage, CouleursDeLaSelection)
{
    const BaseTirages base = BaseCompilee();
    EtatsSelectionNumeros etats = SansSelection();
    etats[7 - 1] = 0;
    etats[23 - 1] = 0;
    etats[41 - 1] = 1;
    etats[9 - 1] = 2; // état inconnu : pas de point
    // The colours are in the order neutral, absolute priority, secondary priority, matching the
    // fields read in PointsTirage.
    const CouleursPointage couleurs{0x000001, 0x000002, 0x000003};
    const GraphePointage g = PointsPointage(base, etats, couleurs);
    int vus[50] = {};
    for (const PointGraphe &p : g.points) {
        if (p.x > 49)
            continue;
        ++vus[p.x];
        const std::uint32_t attendue = p.x == 7 || p.x == 23 ? 2u : p.x == 41 ? 3u : 1u;
        EXPECT_EQ(p.couleur, attendue) << p.x;
    }
    // State 2 is outside -1..1, so number 9 gets no point at all.
    EXPECT_EQ(vus[9], 0);
    // At least one selected number appears in the lines shown, so the colour checks above are not
    // vacuous.
    EXPECT_GT(vus[7] + vus[23] + vus[41], 0);
}
