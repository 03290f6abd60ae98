// Positions, forme en distances, paires et recherches par dichotomie.
#include "core/stats/BasesAleatoires.h"
#include "core/stats/RecalculTables.h"
#include "core/stats/TablesTirages.h"
#include <gtest/gtest.h>

namespace
{

// Returns tables filled by one full recompute of base. As the Recalcul tests show with a start of
// 10, passing true gives chance counts over every draw.
TablesTirages TablesDe(const BaseTirages &base)
{
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    return tables;
}

// Distance par la définition : +m si le numéro est dans le tirage d, -m sinon, m étant
// l'écart jusqu'au prochain tirage qui le contient (ou jusqu'à NbTirages).
int DistanceReference(const BaseTirages &base, int d, int numero)
{
    // Scans forward from d + 1 to the next draw holding numero, capping at NbTirages. d must index
    // an existing draw. Example with NbTirages 5 and numero in draws 1 and 3: d = 1 stops at 3 and
    // gives +2; d = 0 stops at 1 and gives -1; d = 3 runs to 5 and gives +2.
    int suivant = d + 1;
    while (suivant < base.NbTirages && !ContientNumero(base.Tirages[suivant], numero))
        ++suivant;
    const int m = suivant - d;
    return ContientNumero(base.Tirages[d], numero) ? m : -m;
}

} // namespace

TEST(Positions, TableCompilee)
{
    const BaseTirages base = BaseCompilee();
    const TablesTirages tables = TablesDe(base);
    // Tirage 0 : 7 20 23 31 40, chance 1 ; tirage 1 : sans chance.
    std::array<std::int16_t, NbNumeros> ligne0;
    // -1 marks a number absent from the draw. A present number stores its slot 0 to 4 at index
    // number minus one, so 7 in slot 0 sits at index 6.
    ligne0.fill(-1);
    ligne0[6] = 0;
    ligne0[19] = 1;
    ligne0[22] = 2;
    ligne0[30] = 3;
    ligne0[39] = 4;
    EXPECT_EQ(tables.PositionsNumeros[0], ligne0);
    std::array<std::int16_t, NbChances> chances0;
    chances0.fill(-1);
    // The chance is recorded as slot 5, one past the five number slots, at index chance minus one.
    chances0[0] = 5;
    EXPECT_EQ(tables.PositionsChances[0], chances0);
    std::array<std::int16_t, NbChances> sansChance;
    sansChance.fill(-1);
    // Draw 1 carries no chance, so every entry of its row stays -1.
    EXPECT_EQ(tables.PositionsChances[1], sansChance);
}

TEST(Positions, ToutesLesTablesDePositionsEgalentLaDefinition)
{
    // A fixed seed makes the 50 random bases and their sizes reproducible from run to run.
    std::mt19937 alea(5);
    for (int essai = 0; essai < 50; ++essai) {
        const BaseTirages base =
            BaseAleatoire(alea, std::uniform_int_distribution<int>(1, CapaciteTirages)(alea));
        const TablesTirages tables = TablesDe(base);
        ASSERT_EQ(tables.NbTirages, base.NbTirages);
        // Rows run up to CapaciteTirages rather than NbTirages. Rows past the end of the base must
        // therefore read as empty, since present is false and forces -1.
        for (int d = 0; d < CapaciteTirages; ++d) {
            const bool present = d < base.NbTirages;
            for (int k = 0; k < NbNumeros; ++k) {
                int position = -1;
                for (int s = 0; s < 5; ++s)
                    if (present && base.Tirages[d].Numeros[s] == k + 1)
                        position = s;
                ASSERT_EQ(tables.PositionsNumeros[d][k], position) << d << " " << k;
                // The draw mask, the per-number draw set and the positions must agree: bit k is
                // set, and draw d is in the set of number k + 1, exactly when a slot was found.
                ASSERT_EQ((tables.MasquesTirages[d] >> k) & 1, position >= 0 ? 1u : 0u);
                ASSERT_EQ(tables.TiragesNumeros[k].Contient(d), position >= 0);
            }
            for (int k = 0; k < NbChances; ++k)
                ASSERT_EQ(tables.PositionsChances[d][k], present && base.Tirages[d].Chance == k + 1 ? 5 : -1);
        }
    }
}

TEST(Positions, FormeEnDistancesEgaleLaDefinitionSansToucherAuxPositions)
{
    std::mt19937 alea(8);
    // The compiled base comes first, followed by 50 random bases of sizes between 1 and
    // CapaciteTirages.
    std::vector<BaseTirages> bases{BaseCompilee()};
    for (int essai = 0; essai < 50; ++essai)
        bases.push_back(BaseAleatoire(alea, std::uniform_int_distribution<int>(1, CapaciteTirages)(alea)));
    for (const BaseTirages &base : bases) {
        const TablesTirages tables = TablesDe(base);
        const TablePositionsNumeros positions = tables.PositionsNumeros;
        TableDistancesNumeros distances{};
        ConstruireTableEcarts(tables, distances);
        // Only rows of existing draws are compared with the definition.
        for (int d = 0; d < base.NbTirages; ++d)
            for (int k = 0; k < NbNumeros; ++k)
                ASSERT_EQ(distances[d][k], DistanceReference(base, d, k + 1))
                    << "n=" << base.NbTirages << " " << d << " " << k;
        EXPECT_EQ(tables.PositionsNumeros, positions);
        // Une seconde construction donne la même table.
        TableDistancesNumeros encore = distances;
        // encore starts as a copy of the result, so a build that accumulated into existing entries
        // instead of overwriting them would differ here.
        ConstruireTableEcarts(tables, encore);
        EXPECT_EQ(encore, distances);
    }
}

TEST(Positions, PairesEgalentLaReference)
{
    std::mt19937 alea(13);
    for (int essai = 0; essai < 40; ++essai) {
        const int n = std::uniform_int_distribution<int>(1, CapaciteTirages)(alea);
        const BaseTirages base = BaseAleatoire(alea, n);
        TablesTirages tables = TablesDe(base);
        // inf and sup are draw numbers counted from 1, with 1 <= inf <= sup <= n. The interval
        // lists are then a real subset of the base.
        const int inf = std::uniform_int_distribution<int>(1, n)(alea);
        ChangerIntervalle(base, tables, inf, std::uniform_int_distribution<int>(inf, n)(alea));
        // Each pass pairs a list set with its own counts: the whole base first, then the interval.
        for (const bool intervalle : {false, true}) {
            const ListesNumeros &listes = intervalle ? tables.ListesSortiesIntervalle : tables.ListesSorties;
            const CompteursNumeros &nb = intervalle ? tables.NbSortiesIntervalle : tables.NbSorties;
            for (int a = 0; a < NbNumeros; ++a) {
                // Toute la ligne, puis seulement ses c premiers tirages.
                for (const int c : {int(nb[a]), std::uniform_int_distribution<int>(0, nb[a])(alea)}) {
                    SCOPED_TRACE(testing::Message()
                                 << "n=" << n << " intervalle=" << intervalle << " a=" << a << " c=" << c);
                    CompteursNumeros compte;
                    // Prefilling with 9 exposes any entry CompterSortiesPaires fails to write. The
                    // reference expects 0 for every b <= a and for c = 0.
                    compte.fill(9);
                    CompterSortiesPaires(tables, listes, compte, a, c);
                    TablesCoSorties travail;
                    ListerSortiesPaires(tables, listes, travail.ListesCoSorties[0], travail.CoSorties[0], a,
                                        c);
                    for (int b = 0; b < NbNumeros; ++b) {
                        std::vector<int> communs;
                        // The reference keeps, in list order, the first c draws of a's list that
                        // also contain b + 1. The b > a condition leaves smaller partners with an
                        // empty list.
                        for (int i = 0; i < c && b > a; ++i)
                            if (ContientNumero(base.Tirages[listes[a][i]], b + 1))
                                communs.push_back(listes[a][i]);
                        ASSERT_EQ(compte[b], communs.size()) << "b=" << b;
                        // Sur toute la base, le même compte par les ensembles de tirages en bits.
                        if (!intervalle && c == nb[a] && b > a) {
                            ASSERT_EQ((tables.TiragesNumeros[a] & tables.TiragesNumeros[b]).Compter(),
                                      int(communs.size()));
                        }
                        ASSERT_EQ(travail.CoSorties[0][b], communs.size()) << "b=" << b;
                        // The co-occurrence lists must match the reference draw by draw, in the
                        // same order as a's list.
                        for (std::size_t i = 0; i < communs.size(); ++i)
                            ASSERT_EQ(travail.ListesCoSorties[0][b][i], communs[i]) << "b=" << b;
                    }
                }
            }
        }
    }
}

TEST(Positions, RecherchesDansLaTableCompilee)
{
    const BaseTirages base = BaseCompilee();
    // Draw 0 is 7 20 23 31 40, so 23 is found in slot 2 and 24 gives -1.
    EXPECT_EQ(ChercherNumeroTirage(base, 0, 23), 2);
    EXPECT_EQ(ChercherNumeroTirage(base, 0, 24), -1);
    EXPECT_EQ(ChercherChanceTirage(base, 0, 1), 5);
    // Draw 1 has no chance, so chance 1 is not found there.
    EXPECT_EQ(ChercherChanceTirage(base, 1, 1), -1);
    // Toutes les valeurs de tous les tirages, contre une recherche linéaire.
    for (int d = 0; d < base.NbTirages; ++d) {
        // Every value from 0 to 50 is checked against the slot std::find reports, with -1 for a
        // miss.
        for (int valeur = 0; valeur <= 50; ++valeur) {
            const auto &numeros = base.Tirages[d].Numeros;
            const auto trouve = std::find(numeros, numeros + 5, valeur);
            ASSERT_EQ(ChercherNumeroTirage(base, d, valeur),
                      trouve == numeros + 5 ? -1 : int(trouve - numeros));
        }
        for (int valeur = 1; valeur <= NbChances; ++valeur)
            ASSERT_EQ(ChercherChanceTirage(base, d, valeur), base.Tirages[d].Chance == valeur ? 5 : -1);
    }
}

TEST(Positions, ChercherEntierTrieBorne)
{
    const std::int32_t trie[] = {-4, 1, 3, 8, 13, 21};
    struct Cas {
        int valeur;
        int dernier;
        bool attendu;
    };
    // dernier is the last index searched, inclusive. 13 sits at index 4, so it is missed with
    // dernier 3, while 8 at index 3 is still found. With dernier 0 only -4 is visible.
    const Cas cas[] = {{-4, 5, true},  {21, 5, true},  {8, 5, true}, {2, 5, false}, {30, 5, false},
                       {-9, 5, false}, {13, 3, false}, {8, 3, true}, {-4, 0, true}, {1, 0, false}};
    for (const Cas &c : cas)
        EXPECT_EQ(ChercherEntierTrieBorne(trie, c.valeur, c.dernier), c.attendu)
            << c.valeur << " " << c.dernier;
    // dernier = -1 : faux sans lire le tableau.
    EXPECT_FALSE(ChercherEntierTrieBorne(nullptr, 0, -1));
}
