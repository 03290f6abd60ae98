/*
 * Checks the compiled draw and payout tables and the date and Joker helpers built on them. One
 * test walks every entry and checks its invariants: draws come in pairs, a first draw followed by
 * its second draw with the same date, identifier, date plus 61 days and Joker, and day numbers
 * rising within a year. Another pins selected rows to known values. The last tests check date keys
 * in yyyymmdd form, date search with its insertion index, and the seven-digit Joker split.
 */
#include "core/app/Tirages.h"
#include <gtest/gtest.h>

#include <set>

namespace
{
// References to the compiled tables, shared by every test in this file; index i of Table and of
// Rapports describe the same draw.
const auto &Table = TiragesCompiles();
const auto &Rapports = RapportsCompiles();
} // namespace

TEST(TableCompilee, InvariantsDeLaTable)
{
    std::set<int> jours;
    // Each entry must hold five numbers from 1 to 49 in strictly increasing order.
    for (int i = 0; i < CapaciteTirages; ++i) {
        const TTirage &t = Table[i];
        for (int j = 0; j < 5; ++j) {
            EXPECT_GE(t.Numeros[j], 1);
            EXPECT_LE(t.Numeros[j], 49);
            if (j > 0) {
                EXPECT_LT(t.Numeros[j - 1], t.Numeros[j]) << "tirage " << i;
            }
        }
        // Even indices are first draws (1) and odd indices second draws (2), so each pair starts
        // at an even index.
        EXPECT_EQ(t.TirageDuJour, i % 2 + 1) << "tirage " << i;
        if (t.TirageDuJour == 1) {
            EXPECT_GE(t.Chance, 1);
            EXPECT_LE(t.Chance, 10);
            // A first draw is checked against the entry after it, which must be its second draw
            // with the same shared fields.
            const TTirage &second = Table[i + 1];
            EXPECT_EQ(second.Date, t.Date);
            EXPECT_EQ(second.NumeroTirage, t.NumeroTirage);
            EXPECT_EQ(second.DatePlusDeuxMois, t.DatePlusDeuxMois);
            EXPECT_EQ(second.JokerPlus, t.JokerPlus);
            // Only first-draw dates are collected, so the count below counts pairs, not entries.
            jours.insert(t.Date);
            // 61 jours comptés en jours
            EXPECT_EQ(EntierVersDate(t.Date)->addDays(61), EntierVersDate(t.DatePlusDeuxMois));
        } else {
            // Second draws have no lucky number, and their payout ranks from index 4 on have no
            // winners.
            EXPECT_EQ(t.Chance, 0);
            for (int r = 4; r < NbRangsRapport; ++r)
                EXPECT_EQ(Rapports[i].Rangs[r].Gagnants, 0.0);
        }
        if (i > 0) {
            // Dates never decrease along the table, which the date search relies on.
            EXPECT_LE(Table[i - 1].Date, t.Date);
        }
        EXPECT_GT(t.DatePlusDeuxMois, 10);
        EXPECT_LE(t.JokerPlus, 9999999);
    }
    // Fifty distinct first-draw dates are expected, one per pair.
    EXPECT_EQ(jours.size(), 50u);
    // Le numéro du jour de tirage monte de un et repart à 1 avec l'année.
    for (int i = 2; i < CapaciteTirages; i += 2) {
        // The day number is the identifier modulo 1000: 20222119 gives 119, and the next pair in
        // 2022 must give 120.
        const int avant = Table[i - 2].NumeroTirage % 1000, apres = Table[i].NumeroTirage % 1000;
        const bool memeAnnee = Table[i].Date / 10000 == Table[i - 2].Date / 10000;
        EXPECT_EQ(apres, memeAnnee ? avant + 1 : 1) << "tirage " << i;
    }
}

TEST(TableCompilee, LignesMarquantes)
{
    struct Ligne {
        int indice;
        std::array<int, 5> numeros;
        int chance, plus61, identifiant, date, duJour, joker;
        double gagnants1, rapport1, gagnants9, rapport9;
    };
    // Fields follow the struct order: numbers, chance, date plus 61 days, identifier, date, draw
    // of the day, Joker, then winners and payout for ranks 1 and 9.
    const Ligne lignes[] = {
        {0, {7, 20, 23, 31, 40}, 1, 20221203, 20222119, 20221003, 1, 2103615, 0, 0, 230156, 2.2},
        {1, {6, 25, 33, 41, 48}, 0, 20221203, 20222119, 20221003, 2, 2103615, 1, 107459, 0, 0},
        {6, {13, 19, 32, 40, 46}, 7, 20221210, 20222122, 20221010, 1, 7819050, 1, 21000000, 516673, 2.2},
        {8, {7, 17, 39, 40, 44}, 3, 20221212, 20222123, 20221012, 1, 280745, 0, 0, 359687, 2.2},
        {76, {}, -1, 20230302, -1, 20221231, -1, -1, -1, -1, -1, -1},
        {78, {1, 39, 41, 45, 49}, 5, 20230304, 20233001, 20230102, 1, 2595854, 0, 0, 407429, 2.2},
        {99, {9, 13, 19, 33, 39}, 0, 20230327, 20233011, 20230125, 2, 3548512, 2, 63539, 0, 0},
    };
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.indice);
        const TTirage &t = Table[l.indice];
        EXPECT_EQ(t.DatePlusDeuxMois, l.plus61);
        EXPECT_EQ(t.Date, l.date);
        // A chance of -1 marks a row where only the two dates are checked.
        if (l.chance < 0)
            continue;
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(t.Numeros[j], l.numeros[j]);
        EXPECT_EQ(t.Chance, l.chance);
        EXPECT_EQ(t.NumeroTirage, l.identifiant);
        EXPECT_EQ(t.TirageDuJour, l.duJour);
        EXPECT_EQ(t.JokerPlus, l.joker);
        EXPECT_EQ(Rapports[l.indice].Rangs[0].Gagnants, l.gagnants1);
        EXPECT_EQ(Rapports[l.indice].Rangs[0].Rapport, l.rapport1);
        EXPECT_EQ(Rapports[l.indice].Rangs[8].Gagnants, l.gagnants9);
        EXPECT_EQ(Rapports[l.indice].Rangs[8].Rapport, l.rapport9);
    }
    EXPECT_EQ(Rapports[99].Rangs[3].Rapport, 3.0);
    // Payouts are compared exactly, so the compiled values must be these exact doubles.
    EXPECT_EQ(Rapports[0].Rangs[3].Rapport, 405.7);
}

TEST(ClesDeDate, AllerRetourEtDatesImpossibles)
{
    // Keys are year × 10000 + month × 100 + day, and the two conversions must round-trip.
    EXPECT_EQ(DateVersEntier(QDate(2022, 10, 3)), 20221003);
    EXPECT_EQ(EntierVersDate(20221003), QDate(2022, 10, 3));
    // Month 13, June 31, February 29 in a non-leap year, zero and negative keys all give no date,
    // while the leap-year 29th below is accepted.
    for (int cle : {0, 20221301, 20220631, 20230229, -5})
        EXPECT_FALSE(EntierVersDate(cle).has_value()) << cle;
    EXPECT_EQ(EntierVersDate(20240229), QDate(2024, 2, 29));
}

TEST(ChercherTirageParDate, CasLimites)
{
    struct Cas {
        int cle, n, indice, insertion;
    };
    // The fields are key, entries searched, expected index and expected insertion value.
    const Cas cas[] = {
        {20221003, 100, 0, -99}, // premier tirage du jour, pas le second
        {20221004, 100, -1, 1},   {20200101, 100, -1, -1}, {20230126, 100, -1, 99},
        {20230125, 100, 98, -99}, {20221003, 0, -1, -1},
    };
    // Insertion starts at -99 each time; on a hit it is left unchanged, and on a miss it gets the
    // index of the last entry dated before the key, or -1 when there is none or n is 0. A date
    // shared by a pair returns the first draw: 20230125 gives 98, not 99.
    for (const Cas &c : cas) {
        int insertion = -99;
        EXPECT_EQ(ChercherTirageParDate(Table.data(), c.cle, c.n, insertion), c.indice) << c.cle;
        EXPECT_EQ(insertion, c.insertion) << c.cle;
    }
}

// The Joker number is split into seven digits, most significant first, with leading zeros: 280745
// gives 0,2,8,0,7,4,5.
TEST(DecomposerNumeroJoker, ChiffresAvecZerosEnTete)
{
    struct Cas {
        int numero;
        std::array<int, 7> chiffres;
    };
    const Cas cas[] = {{280745, {0, 2, 8, 0, 7, 4, 5}},
                       {3548512, {3, 5, 4, 8, 5, 1, 2}},
                       {0, {0, 0, 0, 0, 0, 0, 0}},
                       {9999999, {9, 9, 9, 9, 9, 9, 9}}};
    for (const Cas &c : cas) {
        int chiffres[7];
        DecomposerNumeroJoker(c.numero, chiffres);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(chiffres[i], c.chiffres[i]) << c.numero << " chiffre " << i;
    }
}
