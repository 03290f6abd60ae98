// Comptage et listes des apparitions, comparés à une référence par force brute.
#include "core/stats/BasesAleatoires.h"
#include "core/stats/TablesTirages.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Reference = std::vector<std::vector<int>>;

// Pour chaque numéro (ou chance), les tirages d'indice debut à fin - 1, pris dans la base, où il sort.
Reference ReferenceNumeros(const BaseTirages &base, int debut, int fin)
{
    // One empty list per number; a draw index d is appended to line numero - 1, and d only grows,
    // so each line stays in draw order.
    Reference lignes(NbNumeros);
    // The range is clipped to 0..NbTirages - 1, so the negative or past-the-end bounds drawn by
    // the random test give a shorter or empty range instead of reading outside the base.
    for (int d = std::max(debut, 0); d < std::min(fin, base.NbTirages); ++d)
        for (int numero = 1; numero <= NbNumeros; ++numero)
            if (ContientNumero(base.Tirages[d], numero))
                lignes[numero - 1].push_back(d);
    return lignes;
}

// Same brute force for the chance number; draws whose Chance is 0 match no line because chance
// starts at 1.
Reference ReferenceChances(const BaseTirages &base, int debut, int fin)
{
    Reference lignes(NbChances);
    for (int d = std::max(debut, 0); d < std::min(fin, base.NbTirages); ++d)
        for (int chance = 1; chance <= NbChances; ++chance)
            if (base.Tirages[d].Chance == chance)
                lignes[chance - 1].push_back(d);
    return lignes;
}

// Each line's counter must equal the reference length before any entry is read, so entries are
// compared only up to that length and ASSERT stops at the first wrong line.
template <std::size_t N>
void Verifier(const std::array<std::uint16_t, N> &nb, const std::array<LigneTirages, N> &listes,
              const Reference &attendu)
{
    for (std::size_t k = 0; k < N; ++k) {
        ASSERT_EQ(nb[k], attendu[k].size()) << "ligne " << k;
        for (std::size_t i = 0; i < attendu[k].size(); ++i)
            ASSERT_EQ(listes[k][i], attendu[k][i]) << "ligne " << k << ", entrée " << i;
    }
}

} // namespace

TEST(Apparitions, ChaqueNoyauEgaleLaReferenceSurDesPlagesAleatoires)
{
    // Fixed seed 31 makes the 300 trials repeatable; the trace below prints n and every bound so a
    // failing trial can be replayed.
    std::mt19937 alea(31);
    for (int essai = 0; essai < 300; ++essai) {
        const int n = std::uniform_int_distribution<int>(1, CapaciteTirages)(alea);
        const BaseTirages base = BaseAleatoire(alea, n);
        // Bounds from -2 to n + 3 fall outside the base on both sides and can be inverted, e.g.
        // premier 6 with dernier 2, which the reference turns into empty lines.
        std::uniform_int_distribution<int> borne(-2, n + 3);
        const int m = borne(alea);
        const int premier = borne(alea);
        const int dernier = borne(alea);
        const int pc = std::uniform_int_distribution<int>(0, n)(alea);
        SCOPED_TRACE(testing::Message() << "n=" << n << " m=" << m << " premier=" << premier
                                        << " dernier=" << dernier << " premierTirageChance=" << pc);
        // Les compteurs partent de valeurs quelconques : chaque noyau les remet à 0.
        CompteursNumeros nb;
        CompteursChances nbc;

        // Presetting every counter to 7 makes any kernel that adds to its counters without
        // resetting them fail the comparison.
        nb.fill(7);
        CompterSortiesNumeros(base, nb, m);
        // m is an exclusive end counted from index 0: m = 4 covers draw indices 0 to 3.
        Verifier(nb, ListerSortiesNumeros(base, nb, m), ReferenceNumeros(base, 0, m));

        nbc.fill(7);
        CompterSortiesChances(base, nbc, m);
        Verifier(nbc, ListerSortiesChances(base, nbc, m), ReferenceChances(base, 0, m));

        nbc.fill(7);
        CompterSortiesChancesDepuisChance(base, nbc, m, pc);
        // With pc, the reference starts at index pc, so draws before it count for no chance line.
        Verifier(nbc, ListerSortiesChancesDepuisChance(base, nbc, m, pc), ReferenceChances(base, pc, m));

        nb.fill(7);
        // premier and dernier are 1-based and inclusive: 3..5 becomes reference indices 2, 3 and
        // 4.
        CompterSortiesNumerosIntervalle(base, nb, premier, dernier);
        Verifier(nb, ListerSortiesNumerosIntervalle(base, nb, premier, dernier),
                 ReferenceNumeros(base, premier - 1, dernier));

        nbc.fill(7);
        CompterSortiesChancesIntervalle(base, nbc, premier, dernier);
        Verifier(nbc, ListerSortiesChancesIntervalle(base, nbc, premier, dernier),
                 ReferenceChances(base, premier - 1, dernier));

        nbc.fill(7);
        CompterSortiesChancesIntervalleDepuisChance(base, nbc, premier, dernier, pc);
        // Both limits apply at once, so the range starts at the later of premier - 1 and pc.
        Verifier(nbc, ListerSortiesChancesIntervalleDepuisChance(base, nbc, premier, dernier, pc),
                 ReferenceChances(base, std::max(premier - 1, pc), dernier));
    }
}

TEST(Apparitions, IntervalleInverseDonneDesLignesVides)
{
    const BaseTirages base = BaseCompilee();
    CompteursNumeros nb;
    nb.fill(3);
    // Counters preset to 3 must come back all zero for the inverted range 50..49, and every list
    // must be all zero as well.
    CompterSortiesNumerosIntervalle(base, nb, 50, 49);
    EXPECT_EQ(nb, CompteursNumeros{});
    EXPECT_EQ(ListerSortiesNumerosIntervalle(base, nb, 50, 49), ListesNumeros{});
}

TEST(Apparitions, UneLigneNeRecoitJamaisPlusQueSonCompteur)
{
    // Compteurs d'une plage plus courte associés par erreur à une plus longue : chaque ligne
    // garde la longueur annoncée, sans rien écrire au-delà.
    const BaseTirages base = BaseCompilee();
    // Counters for the first 10 draws are listed over the full capacity; every entry past a line's
    // counter must stay 0, and the first entries must still match the 10-draw reference.
    CompteursNumeros courts;
    CompterSortiesNumeros(base, courts, 10);
    const ListesNumeros listes = ListerSortiesNumeros(base, courts, CapaciteTirages);
    const Reference attendu = ReferenceNumeros(base, 0, 10);
    for (int k = 0; k < NbNumeros; ++k)
        for (int i = courts[k]; i < CapaciteTirages; ++i)
            ASSERT_EQ(listes[k][i], 0) << "ligne " << k;
    Verifier(courts, listes, attendu);
}

TEST(Apparitions, ChangerIntervalleFixeLesBornesEtReconstruitSesTables)
{
    const BaseTirages base = BaseCompilee();
    TablesTirages tables;
    // The stored bounds stay 1-based (20 and 60) while the tables match reference indices 19 to
    // 59.
    ChangerIntervalle(base, tables, 20, 60);
    EXPECT_EQ(tables.TirageInf, 20);
    EXPECT_EQ(tables.TirageSup, 60);
    Verifier(tables.NbSortiesIntervalle, tables.ListesSortiesIntervalle, ReferenceNumeros(base, 19, 60));
}
