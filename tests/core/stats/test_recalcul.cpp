// Reconstruction ordonnée de toutes les tables.
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>

TEST(Recalcul, TextesDesEtiquettesDeLaBase)
{
    BaseTirages base = BaseCompilee();
    // Draw numbers are inclusive and counted from 1, so 1 to 100 counts 100 draws. The long form
    // gives the weekday and puts each date on its own line.
    EXPECT_EQ(TexteIntervalleLong(base, 1, 100),
              QString::fromUtf8(
                  "Statistiques sur 100 tirages\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023"));
    EXPECT_EQ(TexteIntervalleCourt(base, 1, 100),
              "Statistiques sur 100 tirages\ndu 03/10/2022 au 25/01/2023");
    // The short form puts both dates on one line in dd/mm/yyyy. A range of one draw still uses the
    // plural wording.
    EXPECT_EQ(TexteIntervalleCourt(base, 100, 100),
              "Statistiques sur 1 tirages\ndu 25/01/2023 au 25/01/2023");
    // Un seul tirage : le compte 1 et deux fois la même date.
    EXPECT_EQ(TexteIntervalleLong(base, 60, 60),
              "Statistiques sur 1 tirages\ndu samedi 10 décembre 2022\nau samedi 10 décembre 2022");
}

TEST(Recalcul, ToutesLesTablesDecriventLaNouvelleBase)
{
    BaseTirages base = BaseCompilee();
    TablesTirages tables;
    // The interval is narrowed to draws 30 to 40 before the base shrinks, so the later checks show
    // the recompute resets it.
    ChangerIntervalle(base, tables, 30, 40);
    RecalculerTablesTirages(base, tables, true, 0);

    // Filtre : la base ne garde que ses 37 premiers tirages.
    base.NbTirages = 37;
    RecalculerTablesTirages(base, tables, true, 0);
    EXPECT_EQ(tables.NbTirages, 37);
    EXPECT_EQ(tables.TirageInf, 1);
    // After the recompute the interval covers the whole shortened base, and the interval counts
    // and lists equal the whole-base ones.
    EXPECT_EQ(tables.TirageSup, 37);
    CompteursNumeros nb;
    CompterSortiesNumeros(base, nb, 37);
    EXPECT_EQ(tables.NbSorties, nb);
    EXPECT_EQ(tables.ListesSorties, ListerSortiesNumeros(base, nb, 37));
    EXPECT_EQ(tables.NbSortiesIntervalle, nb);
    EXPECT_EQ(tables.ListesSortiesIntervalle, tables.ListesSorties);
    // Row 37, the first past the new end, must be cleared: number 7 has no position and the mask
    // is empty.
    EXPECT_EQ(tables.PositionsNumeros[37][6], -1);
    EXPECT_EQ(tables.MasquesTirages[37], 0u);
}

TEST(Recalcul, ChancesDepuisLePremierTirageQuiPeutEnPorterQuandLaBaseNEstPasRecente)
{
    const BaseTirages base = BaseCompilee();
    TablesTirages tables;
    CompteursChances toutes, depuis;
    CompterSortiesChances(base, toutes, 100);
    CompterSortiesChancesDepuisChance(base, depuis, 100, 10);
    // This precondition makes the test able to tell the two counting rules apart.
    ASSERT_NE(toutes, depuis);

    // With false the chance counts start at draw 10; with true they cover all 100 draws.
    RecalculerTablesTirages(base, tables, false, 10);
    EXPECT_EQ(tables.NbSortiesChances, depuis);
    EXPECT_EQ(tables.ListesSortiesChances, ListerSortiesChancesDepuisChance(base, depuis, 100, 10));
    RecalculerTablesTirages(base, tables, true, 10);
    EXPECT_EQ(tables.NbSortiesChances, toutes);
    EXPECT_EQ(tables.ListesSortiesChances, ListerSortiesChances(base, toutes, 100));
}
