// « Mode Séries » : bornes et sélection gardées par mode de calcul.
#include "core/search/ModeSeries.h"

#include <gtest/gtest.h>

namespace
{

BornesRecherche Calculees(int tirages, int sup)
{
    BornesRecherche bornes;
    bornes.TiragesBornes.fill(tirages);
    bornes.Bornes.fill({1, sup});
    return bornes;
}

void ExpectMemesBornes(const BornesRecherche &a, const BornesRecherche &b)
{
    EXPECT_EQ(a.TiragesBornes, b.TiragesBornes);
    for (std::size_t k = 0; k < a.Bornes.size(); ++k) {
        EXPECT_EQ(a.Bornes[k].Inf, b.Bornes[k].Inf) << k;
        EXPECT_EQ(a.Bornes[k].Sup, b.Bornes[k].Sup) << k;
    }
}

} // namespace

TEST(ModeSeries, AllerRetourSurLeMemeIntervalle)
{
    CopiesModesCalcul copies;
    CasesSelection cases{};
    cases[6] = EtatCase::Cochee;
    BornesRecherche bornes = Calculees(40, 7);
    const BornesRecherche normales = bornes;

    // Première entrée : les séries n'ont pas de bornes pour cet intervalle.
    EntrerModeSeries(copies, bornes, 11, 50, cases);
    EXPECT_EQ(bornes.TiragesBornes[0], TiragesBornesAucun);
    EXPECT_EQ(bornes.TiragesBornes[3], TiragesBornesAucun);
    EXPECT_EQ(bornes.TiragesBornes[4], 40);
    EXPECT_EQ(bornes.Bornes[0].Sup, 0);
    EXPECT_EQ(copies.EtatsCasesNormal, cases);

    // Bornes des séries calculées, puis retour : celles du mode normal reviennent.
    bornes.TiragesBornes[0] = 40;
    bornes.Bornes[0] = {0, 3};
    const BornesRecherche series = bornes;
    EXPECT_FALSE(QuitterModeSeries(copies, bornes, 11, 50, 100));
    ExpectMemesBornes(bornes, normales);

    // Nouvelle entrée sur le même intervalle : celles des séries reviennent.
    EntrerModeSeries(copies, bornes, 11, 50, cases);
    ExpectMemesBornes(bornes, series);
}

TEST(ModeSeries, AutreIntervalleEtToutLaBase)
{
    CopiesModesCalcul copies;
    BornesRecherche bornes = Calculees(40, 7);
    EntrerModeSeries(copies, bornes, 11, 50, {});
    // Retour sur un autre intervalle : les bornes sont remises.
    EXPECT_FALSE(QuitterModeSeries(copies, bornes, 1, 30, 100));
    EXPECT_EQ(bornes.TiragesBornes[0], TiragesBornesAucun);
    EXPECT_EQ(bornes.Bornes[0].Sup, 2);
    EXPECT_EQ(bornes.Bornes[3].Sup, 1);
    EXPECT_EQ(bornes.TiragesBornes[8], 30);

    // Retour sur toute la base : le fichier est à relire, sur des bornes remises (celles des
    // séries ne restent pas, même quand le fichier manque).
    bornes = Calculees(100, 9);
    EntrerModeSeries(copies, bornes, 1, 100, {});
    bornes = Calculees(100, 4); // bornes des séries calculées sur toute la base
    EXPECT_TRUE(QuitterModeSeries(copies, bornes, 1, 100, 100));
    EXPECT_EQ(bornes.TiragesBornes[0], TiragesBornesAucun);
    EXPECT_EQ(bornes.Bornes[0].Sup, 2);
    EXPECT_EQ(bornes.TiragesBornes[5], 100);
}
