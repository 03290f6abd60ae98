#include "core/grids/AffichageGrille.h"

#include "AidesTests.h"

#include <gtest/gtest.h>

namespace
{

// Une base d'un premier tirage (2022-11-05 : 3, 12, 25, 33, 41, chance 7) et de son second
// tirage (4, 12, 25, 33, 41), avec des rapports de 10 × le rang.
BaseTirages BaseEssai()
{
    BaseTirages base;
    base.NbTirages = 3;
    base.Tirages[0] = {{3, 12, 25, 33, 41}, 7, 0, 0, 20221105, 1, 0};
    base.Tirages[1] = {{4, 12, 25, 33, 41}, 0, 0, 0, 20221105, 2, 0};
    base.Tirages[2] = {{3, 12, 25, 33, 41}, 7, 0, 0, 20170305, 1, 0};
    for (int t = 0; t < 3; ++t)
        for (int r = 0; r < NbRangsRapport; ++r)
            base.Rapports[t].Rangs[r] = {1.0, 10.0 * (r + 1)};
    return base;
}

} // namespace

TEST(AffichageGrille, Textes)
{
    EXPECT_EQ(TexteMiseGrille(2.2, QStringLiteral("€")), "2,2 €");
    EXPECT_EQ(TexteMiseGrille(18.0, QStringLiteral("€")), "18 €");
    EXPECT_EQ(TexteMiseGrille(414.4, QStringLiteral("€")), "414,4 €");
    EXPECT_EQ(TexteFormeGrille(TGrille{0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}), "6 + 10C");
    EXPECT_EQ(BulleFrancs(1000.0, 6.55957), Insecables("Montant en Francs : 6_559,57 F"));
    // La case du second tirage suit la mise : 13,20 (prix), 18,00 (prix + 6 × 0,80), 0.
    const std::vector<int> six{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(CaseSecondTirage(TGrille{13.2, six, {1}}));
    EXPECT_TRUE(CaseSecondTirage(TGrille{18.0, six, {1}}));
    EXPECT_FALSE(CaseSecondTirage(TGrille{}));

    // Bulles des tableaux des rapports.
    const QString monnaie = QStringLiteral("€");
    EXPECT_EQ(BulleCelluleRapport(3, 2, Insecables("1_000,00 €"), true, monnaie, 6.55957),
              Insecables("Montant en Francs : 6_559,57 F"));
    EXPECT_EQ(BulleCelluleRapport(3, 3, "20", true, monnaie, 6.55957),
              "Vous gagnez 20 fois le montant du rang 3");
    EXPECT_EQ(BulleCelluleRapport(0, 3, "N", true, monnaie, 6.55957),
              "Facteur de multiplication des gains pour un rang donné");
    EXPECT_EQ(BulleCelluleRapport(0, 3, "N", false, monnaie, 6.55957), "");
    EXPECT_EQ(BulleCelluleRapport(3, 3, "", true, monnaie, 6.55957), "");
    EXPECT_EQ(BulleCelluleRapport(3, 1, "33", true, monnaie, 6.55957), "");
    EXPECT_EQ(BulleCelluleRapport(3, 2, "", true, monnaie, 6.55957), "");
}

TEST(AffichageGrille, GainsContreLeTirageAffiche)
{
    const BaseTirages base = BaseEssai();
    // 5 + 1 avec trois numéros et la chance : rang 5 une fois.
    const TGrille simple{2.2, {3, 12, 25, 40, 44}, {7}};
    GainsAffiches gains = EvaluerGrilleAffichee(simple, base, 0);
    EXPECT_EQ(gains.NumerosSortis, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(gains.ChancesSorties, std::vector<bool>{true});
    EXPECT_EQ(gains.NumerosTrouves, 3);
    EXPECT_EQ(gains.ChancesTrouvees, 1);
    EXPECT_FALSE(gains.SecondTirage);
    EXPECT_EQ(gains.Gagnants, (std::array<std::int32_t, 9>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(gains.Gain, 50.0);
    // Avant le 6 mars 2017 : trois numéros et la chance paient le rang 6 et le rang 9.
    gains = EvaluerGrilleAffichee(simple, base, 2);
    EXPECT_EQ(gains.Gagnants, (std::array<std::int32_t, 9>{0, 0, 0, 0, 0, 1, 0, 0, 1}));

    // Second tirage : rien sans le supplément, quels que soient les numéros trouvés.
    const TGrille six{13.2, {4, 12, 25, 33, 41, 49}, {1}};
    gains = EvaluerGrilleAffichee(six, base, 1);
    EXPECT_TRUE(gains.SecondTirage);
    EXPECT_EQ(gains.NumerosTrouves, 5);
    EXPECT_EQ(gains.Gain, 0.0);
    TGrille sixAvecOption = six;
    sixAvecOption.Mise = 18.0;
    gains = EvaluerGrilleAffichee(sixAvecOption, base, 1);
    EXPECT_EQ(gains.Gagnants[0], 1); // clé 65 : une fois cinq numéros, cinq fois quatre
    EXPECT_EQ(gains.Gagnants[1], 5);
    EXPECT_DOUBLE_EQ(gains.Gain, 10.0 + 5 * 20.0);

    // Quatre numéros sans chance, ou aucun tirage affiché : rien n'est gagné.
    gains = EvaluerGrilleAffichee(TGrille{1.0, {3, 12, 25, 33}, {}}, base, 0);
    EXPECT_EQ(gains.NumerosTrouves, 4);
    EXPECT_EQ(gains.Gain, 0.0);
    EXPECT_EQ(gains.Gagnants, (std::array<std::int32_t, 9>{}));
    gains = EvaluerGrilleAffichee(simple, base, -1);
    EXPECT_EQ(gains.NumerosTrouves, 0);
    EXPECT_EQ(gains.NumerosSortis, std::vector<bool>(5, false));
    EXPECT_EQ(gains.Gain, 0.0);
}

TEST(AffichageGrille, SonsParTranche)
{
    struct Cas {
        double gain;
        SonGain son;
    };
    for (const Cas &cas :
         {Cas{0.0, SonGain::Aucun}, Cas{4.8, SonGain::Faible}, Cas{299.99, SonGain::Faible},
          Cas{300.0, SonGain::Moyen}, Cas{2999.99, SonGain::Moyen}, Cas{3000.0, SonGain::Fort}})
        EXPECT_EQ(SonDuGain(cas.gain), cas.son) << cas.gain;
}
