/*
 * Tests the three ways a list of combinations can be ordered and the choice between them. A simple
 * sort compares one word of one rank block, a deep sort compares rank blocks from a start rank
 * downward, and a gains sort orders by winnings. FicheDe builds sheets by hand, and the
 * comparators are checked on them directly. TrierListe must then give the same order as
 * std::stable_sort with the same comparator, and NoterTriMemoire must record the kind of sort. The
 * last two tests stop the sort at each stop point through ArreterAChaquePoint and require the list
 * unchanged.
 */
#include "AidesRecherche.h"
#include "commun/SuiviEssai.h"
#include "core/search/TriCombinaisons.h"
#include <gtest/gtest.h>

namespace
{

// Une fiche de la disposition : blocs[b][s] pour les blocs donnés, puis les numéros 1, 2...
Fiche FicheDe(const DispositionFiche &d, const std::vector<std::array<std::uint16_t, 5>> &blocs)
{
    // Every word starts at zero, so rank blocks and words the caller does not give compare equal
    // between sheets.
    Fiche fiche(std::size_t(d.NbMots), 0);
    // Block b fills words 5*b to 5*b+4; the caller keeps the number of blocks within what fits
    // before DebutNumeros.
    for (std::size_t b = 0; b < blocs.size(); ++b)
        std::copy(blocs[b].begin(), blocs[b].end(), fiche.begin() + std::ptrdiff_t(5 * b));
    // Every sheet built here carries the same numbers 1..K, so only the blocks tell two sheets
    // apart.
    for (int i = 0; i < d.K; ++i)
        fiche[std::size_t(d.DebutNumeros + i)] = std::uint16_t(i + 1);
    return fiche;
}

// Fields in order: the criterion (the word read inside a block, 0 to 4), the ascending flag, and
// the start rank, which only the deep sort reads.
ParametresTri Critere(int critere, bool croissant, int rang = 0)
{
    return {critere, croissant, rang};
}

} // namespace

TEST(TriCombinaisons, TriSimpleSurLeBlocDuRangLePlusHaut)
{
    const DispositionFiche mode0 = Disposition(2, PremierRangStocke);
    const Fiche trois = FicheDe(mode0, {{4, 3, 9, 0, 1}}), douze = FicheDe(mode0, {{4, 12, 12, 0, 1}});
    // Criterion 1 reads the second word: 3 against 12 gives a negative result ascending, and
    // descending flips the sign.
    EXPECT_LT(ComparerCombinaisonsSimple(trois, douze, mode0, Critere(1, true)), 0);
    EXPECT_GT(ComparerCombinaisonsSimple(trois, douze, mode0, Critere(1, false)), 0);
    // Criterion 0 reads 4 on both sheets, so the result is 0; criterion 7 lies outside 0 to 4 and
    // also gives 0.
    EXPECT_EQ(ComparerCombinaisonsSimple(trois, douze, mode0, Critere(0, true)), 0);
    EXPECT_EQ(ComparerCombinaisonsSimple(trois, douze, mode0, Critere(7, true)), 0); // critère hors de 0 à 4
    // Comparaison en entiers signés : 0xFFFF est -1.
    const Fiche marque = FicheDe(mode0, {{4, 0xFFFF, 0, 0, 0}});
    // Read as a signed 16-bit value, 0xFFFF is -1, so it sorts below 3 ascending.
    EXPECT_LT(ComparerCombinaisonsSimple(marque, trois, mode0, Critere(1, true)), 0);

    // Mode 2 au-delà de cinq numéros : le bloc du rang 5, pas celui des huit numéros.
    const DispositionFiche huit = Disposition(8, TousRangsStockes);
    // Nine blocks, indices 0 to 8; a and b share the 2 in block 5 and differ only in block 8,
    // which the simple sort does not read, hence 0.
    std::vector<std::array<std::uint16_t, 5>> blocs(9);
    blocs[5] = {2, 0, 0, 0, 0};
    const Fiche a = FicheDe(huit, blocs);
    blocs[8] = {1, 0, 0, 0, 0};
    const Fiche b = FicheDe(huit, blocs);
    EXPECT_EQ(ComparerCombinaisonsSimple(a, b, huit, Critere(0, true)), 0);
    // Mode 1 : le dernier bloc.
    const DispositionFiche mode1 = Disposition(3, RangsGainStockes, 2);
    // In mode 1 only the last block is read: 5 against 4 gives a positive result.
    EXPECT_GT(ComparerCombinaisonsSimple(FicheDe(mode1, {{9, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}),
                                         FicheDe(mode1, {{1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}}), mode1,
                                         Critere(0, true)),
              0);
}

TEST(TriCombinaisons, TriApprofondiDuRangDeDepartVersLeBas)
{
    // Mode 2, deux numéros : un rang de départ de 5 est ramené à 2, le bloc le plus haut.
    const DispositionFiche paires = Disposition(2, TousRangsStockes);
    // a and b differ only in block 1 (3 against 5); blocks 2 and 0 are equal.
    const Fiche a = FicheDe(paires, {{7, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
    const Fiche b = FicheDe(paires, {{7, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
    // The start rank 5 is clamped to 2; block 2 is equal, then block 1 gives 3 < 5, so the result
    // is negative.
    EXPECT_LT(ComparerCombinaisonsProfondeur(a, b, paires, Critere(0, true, 5)), 0); // décidé au rang 1
    EXPECT_GT(ComparerCombinaisonsProfondeur(a, b, paires, Critere(0, false, 5)), 0);
    // A start rank of 0 compares block 0 alone, where 1 equals 1; a negative start gives the same
    // 0.
    EXPECT_EQ(ComparerCombinaisonsProfondeur(a, b, paires, Critere(0, true, 0)), 0); // rang 0 seul
    EXPECT_EQ(ComparerCombinaisonsProfondeur(a, b, paires, Critere(0, true, -3)), 0);

    // Mode 1, rangs 3 et 4 de quatre numéros : le bloc 1 (rang 4) puis le bloc 0 (rang 3).
    const DispositionFiche mode1 = Disposition(4, RangsGainStockes, 3);
    // Block 0 holds rank 3 (2 against 6) and block 1 holds rank 4 (1 against 1).
    const Fiche c = FicheDe(mode1, {{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
    const Fiche e = FicheDe(mode1, {{6, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
    // Rank 4 is equal, then rank 3 gives 2 < 6, so the result is negative.
    EXPECT_LT(ComparerCombinaisonsProfondeur(c, e, mode1, Critere(0, true, 4)), 0);
    EXPECT_EQ(ComparerCombinaisonsProfondeur(c, e, mode1, Critere(0, true, 2)), 0); // sous le premier rang
    // With a mode 0 layout the deep comparison returns 0 even though block 0 differs.
    EXPECT_EQ(ComparerCombinaisonsProfondeur(c, e, Disposition(4, PremierRangStocke), Critere(0, true, 4)),
              0);

    // Mode 2, huit numéros, départ à 7 : la comparaison part du rang 5.
    const DispositionFiche huit = Disposition(8, TousRangsStockes);
    std::vector<std::array<std::uint16_t, 5>> blocs(9);
    // f has 9 in block 6, and g has 1 in block 4; both sheets are 0 elsewhere.
    blocs[6] = {9, 0, 0, 0, 0};
    const Fiche f = FicheDe(huit, blocs);
    blocs[6] = {0, 0, 0, 0, 0};
    blocs[4] = {1, 0, 0, 0, 0};
    const Fiche g = FicheDe(huit, blocs);
    // The start of 7 is brought down to rank 5, so block 6 and its 9 are never read; block 5 is
    // equal and block 4 gives 0 < 1, so the result is negative.
    EXPECT_LT(ComparerCombinaisonsProfondeur(f, g, huit, Critere(0, true, 7)), 0); // décidé au rang 4
}

TEST(TriCombinaisons, GainsDesRangsGagnants)
{
    TableGains gains = GainsDeRangs(3, 2);
    // The third index is always 1 here; only the rank index changes the amount paid.
    gains.GainsRangs[3][2][1] = 1.5;
    gains.GainsRangs[3][3][1] = 100.0;
    gains.GainsRangs[3][1][1] = 1000.0; // rang qui ne paie pas : pas compté
    const DispositionFiche mode2 = Disposition(3, TousRangsStockes);
    // Word 0 of each block weighs that rank's payout: 4 × 1.5 for block 2 and 2 × 100 for block 3,
    // giving 206. The 20 in block 1 is left out because rank 1 does not pay.
    const Fiche f = FicheDe(mode2, {{50, 0, 0, 0, 0}, {20, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
    EXPECT_DOUBLE_EQ(GainsCombinaison(f, mode2, gains), 4 * 1.5 + 2 * 100.0);
    // Mode 1 built from the same table keeps just the two paying ranks, so two blocks give the
    // same 206.
    const DispositionFiche mode1 = CalculerDisposition(3, RangsGainStockes, gains).valeur();
    EXPECT_DOUBLE_EQ(GainsCombinaison(FicheDe(mode1, {{4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}), mode1, gains),
                     4 * 1.5 + 2 * 100.0);
    // A mode 0 sheet yields 0 winnings whatever its block holds.
    EXPECT_EQ(GainsCombinaison(FicheDe(Disposition(3, PremierRangStocke), {{9, 0, 0, 0, 0}}),
                               Disposition(3, PremierRangStocke), gains),
              0.0);
    // Huit numéros : le rang 0 et les rangs 5 à 8.
    TableGains huit;
    huit.GainsRangs[8][0][1] = 2.0;
    huit.GainsRangs[8][4][1] = 1000.0;
    huit.GainsRangs[8][6][1] = 10.0;
    std::vector<std::array<std::uint16_t, 5>> blocs(9);
    blocs[0] = {3, 0, 0, 0, 0};
    blocs[4] = {5, 0, 0, 0, 0};
    blocs[6] = {7, 0, 0, 0, 0};
    // 3 × 2 + 7 × 10 = 76; the 1000 set on block 4 is never counted.
    EXPECT_DOUBLE_EQ(GainsCombinaison(FicheDe(Disposition(8, TousRangsStockes), blocs),
                                      Disposition(8, TousRangsStockes), huit),
                     3 * 2.0 + 7 * 10.0);
}

TEST(TriCombinaisons, ChoixDuTri)
{
    const DispositionFiche mode2 = Disposition(3, TousRangsStockes);
    const DispositionFiche paireMode1 = Disposition(2, RangsGainStockes, 2);
    // With the first flag off, no sort is chosen at all.
    EXPECT_EQ(ChoisirTri(false, true, true, true, mode2), std::nullopt);
    // With every flag on, the deep sort is chosen; without the second flag, the third picks gains,
    // and with neither the simple sort is used.
    EXPECT_EQ(ChoisirTri(true, true, true, true, mode2), GenreTri::Profondeur);
    EXPECT_EQ(ChoisirTri(true, false, true, true, mode2), GenreTri::Gains);
    EXPECT_EQ(ChoisirTri(true, false, false, true, mode2), GenreTri::Simple);
    // The deep sort falls back to simple when the fourth flag is off, or in mode 1 with two
    // numbers.
    EXPECT_EQ(ChoisirTri(true, true, true, false, mode2), GenreTri::Simple);     // rangs pas tous remplis
    EXPECT_EQ(ChoisirTri(true, true, true, true, paireMode1), GenreTri::Simple); // mode 1 à deux numéros
    // In mode 1 with four numbers, the deep sort is chosen even with the third flag off.
    EXPECT_EQ(ChoisirTri(true, true, false, true, Disposition(4, RangsGainStockes, 3)), GenreTri::Profondeur);
}

TEST(TriCombinaisons, TriStableDeLaListeEtEtatNote)
{
    const DispositionFiche d = Disposition(2, TousRangsStockes);
    // A two-number mode 2 list, so block 2 is the highest rank and the numbers start at word 15.
    ListeCombinaisons liste(d, 1, 100);
    // Comptes du rang le plus haut 3, 1, 3, 2 ; les numéros disent l'ordre d'arrivée.
    const std::uint16_t comptes[] = {3, 1, 3, 2};
    for (std::uint16_t i = 0; i < 4; ++i) {
        Fiche f = FicheDe(d, {{}, {}, {comptes[i], 0, 0, 0, 0}});
        // Word 15, the first number, records the order of arrival, and ordre() reads it back.
        f[15] = std::uint16_t(i + 1);
        f[16] = 40;
        liste.Ajouter(f);
    }
    auto ordre = [&] {
        std::vector<int> o;
        for (qsizetype i = 0; i < liste.Nombre(); ++i)
            o.push_back(liste.Numeros(i)[0]);
        return o;
    };
    EtatTriMemoire etat;
    // With no sort kind, the state reads AucunTri but still records the list's storage mode.
    NoterTriMemoire(etat, std::nullopt, Critere(0, true), liste);
    EXPECT_EQ(etat.TypeTriMemoire, AucunTri);
    EXPECT_EQ(etat.ModeStockageTriMemoire, TousRangsStockes);

    EXPECT_TRUE(TrierListe(liste, GenreTri::Simple, Critere(0, false), {}));
    NoterTriMemoire(etat, GenreTri::Simple, Critere(0, false), liste);
    // Descending counts 3, 3, 2, 1 give sheets 1, 3, 4, 2; the tied 1 and 3 keep their order of
    // arrival.
    EXPECT_EQ(ordre(), (std::vector<int>{1, 3, 4, 2})); // égaux : l'ordre d'avant reste
    EXPECT_EQ(etat.TypeTriMemoire, 0);
    EXPECT_TRUE(TrierListe(liste, GenreTri::Profondeur, Critere(0, true, 7), {}));
    NoterTriMemoire(etat, GenreTri::Profondeur, Critere(0, true, 7), liste);
    // Blocks 1 and 0 are zero everywhere, so the start rank 7, clamped to 2, orders by the top
    // counts ascending: 1, 2, 3, 3 gives 2, 4, 1, 3.
    EXPECT_EQ(ordre(), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(etat.TypeTriMemoire, 1);
    // The noted start rank is the 7 that was asked for, not the clamped value.
    EXPECT_EQ(etat.RangDebutTriMemoire, 7);

    TableGains gains = GainsDeRangs(2, 2);
    // Only rank 2 pays, so the winnings are count × 10; descending from 2, 4, 1, 3, the tied 1 and
    // 3 stay in that order.
    gains.GainsRangs[2][2][1] = 10.0;
    EXPECT_TRUE(TrierListe(liste, GenreTri::Gains, Critere(0, false), gains));
    NoterTriMemoire(etat, GenreTri::Gains, Critere(0, false), liste);
    EXPECT_EQ(ordre(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(etat.TypeTriMemoire, 2);
}

TEST(TriCombinaisons, ChaqueTriCommeLeTriStableParSaComparaisonEtArretSansDegat)
{
    // Des valeurs de tout le domaine de 16 bits (les négatives en entiers signés), beaucoup
    // d'égales ; les trois genres, les deux ordres, des critères et rangs de départ hors des
    // bornes ; arrêté à chacun de ses points d'arrêt, le tri laisse la liste telle qu'elle était.
    TableGains gains = GainsDeRangs(6, 3);
    // Rank r of six numbers pays 1.5·r², so the winnings of different ranks rarely tie.
    for (int r = 0; r <= 6; ++r)
        gains.GainsRangs[6][std::size_t(r)][1] = 1.5 * r * r;
    struct Cas {
        DispositionFiche d;
        GenreTri genre;
        int critere, rang;
    };
    const DispositionFiche trois0 = Disposition(3, PremierRangStocke),
                           six2 = Disposition(6, TousRangsStockes),
                           six1 = CalculerDisposition(6, RangsGainStockes, gains).valeur();
    // Criterion 7 and the start ranks 9 and -2 lie outside their ranges.
    const Cas cas[] = {
        {trois0, GenreTri::Simple, 0, 0},     {trois0, GenreTri::Simple, 3, 0},
        {six2, GenreTri::Simple, 1, 0},       {six2, GenreTri::Simple, 7, 0},
        {six2, GenreTri::Profondeur, 0, 5},   {six2, GenreTri::Profondeur, 2, 3},
        {six2, GenreTri::Profondeur, 4, 9},   {six2, GenreTri::Profondeur, 0, -2},
        {six1, GenreTri::Profondeur, 1, 6},   {six1, GenreTri::Profondeur, 0, 2},
        {trois0, GenreTri::Profondeur, 0, 3}, {six2, GenreTri::Gains, 0, 0},
        {six1, GenreTri::Gains, 0, 0},
    };
    // A fixed seed makes each run draw the same sheets.
    std::mt19937 alea(47);
    for (const Cas &c : cas)
        for (const bool croissant : {true, false}) {
            const DispositionFiche &d = c.d;
            const ParametresTri p = Critere(c.critere, croissant, c.rang);
            SCOPED_TRACE(testing::Message()
                         << "K " << d.K << " mode " << d.Mode << " genre " << int(c.genre) << " critère "
                         << c.critere << " rang " << c.rang << " croissant " << croissant);
            ListeCombinaisons liste(d, 1, 100);
            std::vector<Fiche> attendu;
            for (int i = 0; i < 3000; ++i) {
                Fiche f(std::size_t(d.NbMots));
                for (int w = 0; w < d.DebutNumeros; ++w)
                    f[std::size_t(w)] = alea() % 4 == 0 ? std::uint16_t(alea()) : std::uint16_t(alea() % 3);
                for (int j = 0; j < d.K; ++j)
                    f[std::size_t(d.DebutNumeros + j)] = std::uint16_t(j + 1 + (j == d.K - 1 ? i % 40 : 0));
                liste.Ajouter(f);
                attendu.push_back(f);
            }
            std::stable_sort(attendu.begin(), attendu.end(), [&](const Fiche &a, const Fiche &b) {
                switch (c.genre) {
                case GenreTri::Simple:
                    return ComparerCombinaisonsSimple(a, b, d, p) < 0;
                case GenreTri::Profondeur:
                    return ComparerCombinaisonsProfondeur(a, b, d, p) < 0;
                case GenreTri::Gains:
                    // Gains has no comparator, so control leaves the switch and the winnings are
                    // compared directly.
                    break;
                }
                const double ga = GainsCombinaison(a, d, gains), gb = GainsCombinaison(b, d, gains);
                // The strict comparison in both directions keeps tied winnings in their first
                // order.
                return croissant ? ga < gb : ga > gb;
            });
            // The sort runs stopped at each stop point; the list it returns is the one run through
            // to the end.
            const ListeCombinaisons triee = ArreterAChaquePoint(
                liste,
                [&](ListeCombinaisons &l, const SuiviTraitement &suivi) {
                    return TrierListe(l, c.genre, p, gains, suivi);
                },
                [](const ListeCombinaisons &a, const ListeCombinaisons &b) {
                    return std::ranges::equal(a.Mots(), b.Mots());
                });
            ASSERT_EQ(triee.Nombre(), liste.Nombre());
            for (qsizetype i = 0; i < triee.Nombre(); ++i)
                ASSERT_TRUE(std::ranges::equal(triee.Fiche(i), attendu[std::size_t(i)])) << i;
            // Triée de nouveau, elle ne bouge pas.
            ListeCombinaisons encore = triee;
            EXPECT_TRUE(TrierListe(encore, c.genre, p, gains));
            EXPECT_TRUE(std::ranges::equal(encore.Mots(), triee.Mots()));
        }
}

// « &Trier Liste » sur deux morceaux de PasArretListe fiches : arrêté à chacun de ses
// points d'arrêt ou dès sa dernière progression, chaque genre de tri laisse la liste telle qu'elle
// était (la recopie dans le nouvel ordre reste arrêtable jusqu'au bout).
TEST(TriCombinaisons, ArreteAChaquePointEtApresSaDerniereProgressionLaListeResteTelleQuelle)
{
    // Winnings are set for ranks 2 and 3, so that every kind of sort has something to order.
    const DispositionFiche d = Disposition(3, TousRangsStockes);
    TableGains gains = GainsDeRangs(3, 2);
    gains.GainsRangs[3][2][1] = 2.0;
    gains.GainsRangs[3][3][1] = 50.0;
    std::mt19937 alea(53);
    ListeCombinaisons depart(d, 1, 100);
    // The list holds PasArretListe + 1000 sheets, so the sort works in two chunks.
    for (std::size_t i = 0; i < PasArretListe + 1000; ++i) {
        Fiche f(std::size_t(d.NbMots));
        for (int w = 0; w < d.DebutNumeros; ++w)
            f[std::size_t(w)] = std::uint16_t(alea() % 5);
        for (int j = 0; j < d.K; ++j)
            f[std::size_t(d.DebutNumeros + j)] = std::uint16_t(j + 1 + (j == d.K - 1 ? i % 40 : 0));
        depart.Ajouter(f);
    }
    for (const GenreTri genre : {GenreTri::Simple, GenreTri::Profondeur, GenreTri::Gains}) {
        SCOPED_TRACE(testing::Message() << "genre " << int(genre));
        const auto egales = [](const ListeCombinaisons &a, const ListeCombinaisons &b) {
            return std::ranges::equal(a.Mots(), b.Mots());
        };
        const ListeCombinaisons triee = ArreterAChaquePoint(
            depart,
            [&](ListeCombinaisons &l, const SuiviTraitement &suivi) {
                return TrierListe(l, genre, Critere(0, false, 3), gains, suivi);
            },
            egales, true);
        // The sorted list must differ from the start, so a list left unchanged when stopped really
        // means the stop undid the work.
        EXPECT_FALSE(egales(triee, depart));
    }
}
