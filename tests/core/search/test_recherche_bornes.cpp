/*
 * Checks the bounded search against a brute-force version written here. The reference first maps
 * each K-number subset of every draw in the interval to the draws where it appears, then walks the
 * candidates chosen by the selection: all numbers, checked numbers completed from a reserve, the
 * checked numbers alone, or K-subsets of them. It keeps those whose count lies between the two
 * bounds and builds their record. The real search runs through Executer, which gathers records,
 * steps and counts, and can stop it after a given step. The tests compare records, steps, counts,
 * sorted output, early stops and refusals.
 */
#include "AidesRecherche.h"
#include "core/search/RechercheBornes.h"
#include "core/stats/EcartsSuites.h"
#include <gtest/gtest.h>

#include <map>

namespace
{

// Sous-ensembles de r éléments de valeurs, dans l'ordre lexicographique : action(ensemble).
template <class Action>
void SousEnsembles(const std::vector<std::uint16_t> &valeurs, int r, std::vector<std::uint16_t> &courant,
                   std::size_t debut, Action &action)
{
    // Once r values are gathered the subset is handed over. Indices only grow, so values come out
    // in their input order.
    if (int(courant.size()) == r) {
        action(courant);
        return;
    }
    for (std::size_t i = debut; i < valeurs.size(); ++i) {
        courant.push_back(valeurs[i]);
        SousEnsembles(valeurs, r, courant, i + 1, action);
        courant.pop_back();
    }
}

// La recherche par force brute : les candidats de la famille dans leur ordre, avec les
// tirages de chacun tirés des sous-ensembles de chaque tirage de l'intervalle.
Collecte Reference(const InstantaneTirages &t, const ParametresBornes &p)
{
    Collecte c;
    const DispositionFiche &d = p.Disposition;
    const int K = d.K;
    std::map<std::vector<std::uint16_t>, std::vector<std::uint16_t>> tiragesDe;
    std::vector<std::uint16_t> courant;
    // With K above 5, a five-number draw has no K-subset, so the map stays empty and every
    // candidate counts 0.
    for (int tirage = t.Debut(); tirage <= t.Fin() && K <= 5; ++tirage) {
        const std::vector<std::uint16_t> numeros(t.Numeros[tirage].begin(), t.Numeros[tirage].end());
        auto noter = [&](const std::vector<std::uint16_t> &e) {
            tiragesDe[e].push_back(std::uint16_t(tirage));
        };
        // Keys keep the draw's own order, while the candidates in proposer are ascending, so a
        // subset is found only when the draw lists its numbers in ascending order.
        SousEnsembles(numeros, K, courant, 0, noter);
    }
    auto proposer = [&](const std::vector<std::uint16_t> &numeros) {
        const auto trouve = tiragesDe.find(numeros);
        const std::vector<std::uint16_t> tirages =
            trouve == tiragesDe.end() ? std::vector<std::uint16_t>{} : trouve->second;
        const int nb = int(tirages.size());
        // Candidates outside [BorneInf, BorneSup] are dropped; with BorneInf above BorneSup, as in
        // the 3-2 case below, nothing is kept.
        if (nb < p.BorneInf || nb > p.BorneSup)
            return;
        Fiche fiche(std::size_t(d.NbMots), 0);
        // The header words before the block get 0xFFFF at every index w with w % 5 == 1. With
        // DebutBlocHaut 10 that is words 1 and 6, as FicheDePaireEnModeDeux checks.
        for (int w = 0; w < d.DebutBlocHaut; ++w)
            fiche[std::size_t(w)] = w % 5 == 1 ? 0xFFFF : 0;
        const auto bloc = EcartsSuitesReference(tirages, t.TirageInf, t.TirageSup);
        std::copy(bloc.begin(), bloc.end(), fiche.begin() + d.DebutBlocHaut);
        std::copy(numeros.begin(), numeros.end(), fiche.begin() + d.DebutNumeros);
        c.fiches.push_back(fiche);
    };
    std::vector<std::uint16_t> tous(49);
    std::iota(tous.begin(), tous.end(), 1);
    const int k = int(p.Coches.size());
    // No checked number and all 49 checked both walk every K-subset of 1 to 49. In series mode
    // only runs are kept: for K 3, {4, 5, 6} passes, since 6 - 4 = 2. Steps are the possible first
    // numbers, 1 to 50 - K, giving 48 for pairs and 44 for six numbers.
    if (k == 0 || k == 49) {
        auto candidat = [&](const std::vector<std::uint16_t> &e) {
            if (!p.Series || e.back() - e.front() == K - 1)
                proposer(e);
        };
        SousEnsembles(tous, K, courant, 0, candidat);
        for (int a = 1; a <= 50 - K; ++a)
            c.progression.push_back(a);
    } else if (k < K) {
        // Fewer checked numbers than K: the missing K - k come from the greyed numbers if there
        // are any, otherwise from every unchecked number.
        std::vector<std::uint16_t> reserve = p.Grises;
        if (reserve.empty())
            for (const std::uint16_t x : tous)
                if (std::find(p.Coches.begin(), p.Coches.end(), x) == p.Coches.end())
                    reserve.push_back(x);
        auto candidat = [&](const std::vector<std::uint16_t> &e) {
            std::vector<std::uint16_t> n = p.Coches;
            n.insert(n.end(), e.begin(), e.end());
            // Sorting keeps the lookup key and the stored numbers ascending.
            std::sort(n.begin(), n.end());
            proposer(n);
        };
        SousEnsembles(reserve, K - k, courant, 0, candidat);
        // Steps here start at 0 and follow the index of the first filler. For K 3 with one checked
        // number and 48 left in the reserve, that gives 0 to 46.
        for (int i = 0; i + (K - k) <= int(reserve.size()); ++i)
            c.progression.push_back(i);
    } else if (k == K) {
        // Exactly K checked numbers give one candidate and no steps, so the last-step check below
        // is skipped.
        proposer(p.Coches);
    } else {
        SousEnsembles(p.Coches, K, courant, 0, proposer);
        // More than K checked numbers: steps 1 to k - K + 1. Five checked numbers with K 2 give 1
        // to 4.
        for (int i = 1; i + K - 1 <= k; ++i)
            c.progression.push_back(i);
    }
    return c;
}

Collecte Rechercher(const InstantaneTirages &t, const ParametresBornes &p,
                    std::optional<int> arretApres = std::nullopt)
{
    // Passing no sort yields the records in search order. arretApres asks Executer to stop after
    // that step.
    return Executer([&](RapportRecherche &r) { RechercherBornes(t, p, std::nullopt, r); }, arretApres);
}

} // namespace

TEST(RechercheBornes, EquivalenteALaForceBrute)
{
    // A fixed seed keeps the 100 random draws the same on every run. The interval covers draws 11
    // to 90.
    std::mt19937 alea(19);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 11, 90);
    using V = std::vector<std::uint16_t>;
    struct Cas {
        int K, mode, premier, inf, sup;
        bool series;
        V coches, grises;
    };
    const Cas cas[] = {
        {2, 0, -1, 0, 100, false, {}, {}},
        {2, 2, -1, 1, 3, false, {}, {}},
        {2, 2, -1, 0, 0, true, {}, {}},
        {2, 1, 2, 0, 2, false, V(49), {}}, // les 49 numéros cochés : comme aucun (voir plus bas)
        {2, 0, -1, 0, 9, false, {7}, {}},
        {2, 2, -1, 0, 9, false, {7}, {3, 20, 41}},
        {2, 2, -1, 0, 9, false, {7, 30}, {}},
        {2, 2, -1, 3, 2, false, {7, 30}, {}}, // borne inférieure au-dessus de la supérieure
        {2, 0, -1, 1, 9, false, {2, 5, 9, 30, 44}, {}},
        {3, 0, -1, 1, 9, false, {}, {}},
        {3, 2, -1, 0, 1, false, {}, {}},
        {3, 1, 2, 0, 5, true, {}, {}},
        {3, 2, -1, 0, 2, false, {5}, {}},
        {3, 2, -1, 0, 2, false, {5}, {1, 2, 3, 4, 6}},
        {3, 1, 2, 0, 3, false, {5, 9}, {}},
        {3, 2, -1, 0, 3, false, {5, 9, 11}, {}},
        {3, 0, -1, 0, 3, false, {1, 5, 9, 11, 20, 33}, {}},
        {4, 2, -1, 1, 5, false, {}, {}},
        {4, 0, -1, 0, 2, false, {3, 8}, {}},
        {6, 2, -1, 0, 0, false, {1, 2, 3, 4, 5}, {}},
        {6, 0, -1, 0, 0, false, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
    };
    for (Cas c : cas) {
        // The V(49) case becomes 1 to 49 checked. The reference is given no checked numbers for
        // it.
        if (c.coches.size() == 49)
            std::iota(c.coches.begin(), c.coches.end(), 1);
        const ParametresBornes p{c.inf,    c.sup,   c.series, Disposition(c.K, c.mode, c.premier),
                                 c.coches, c.grises};
        SCOPED_TRACE(testing::Message()
                     << "K " << c.K << " mode " << c.mode << " bornes " << c.inf << "-" << c.sup << " cochés "
                     << c.coches.size() << " grisés " << c.grises.size());
        // Every case here must be accepted, or the comparison would not run.
        ASSERT_FALSE(RefusRechercheBornes(t, p));
        const Collecte obtenu = Rechercher(t, p);
        ParametresBornes sansCoches = p;
        if (c.coches.size() == 49)
            sansCoches.Coches.clear();
        const Collecte attendu = Reference(t, sansCoches);
        EXPECT_EQ(obtenu.fiches, attendu.fiches);
        // DenombrerBornes has to reach the same total as the brute-force list.
        EXPECT_EQ(DenombrerBornes(t, p).Fiches(), attendu.fiches.size());
        EXPECT_EQ(obtenu.progression, attendu.progression);
        if (!attendu.progression.empty()) {
            // PasRechercheBornes must equal the last step of the walk.
            EXPECT_EQ(PasRechercheBornes(p), attendu.progression.back());
        }
        EXPECT_TRUE(obtenu.bornes.empty()); // la recherche selon les bornes n'en écrit pas
        // Chaque tri simple, fait au fil de la recherche : la liste de la force brute triée de façon
        // stable (un critère hors de 0 à 4 ne change pas l'ordre).
        for (const ParametresTri &tri :
             {ParametresTri{0, false, 0}, ParametresTri{1, true, 0}, ParametresTri{2, false, 0},
              ParametresTri{4, true, 0}, ParametresTri{9, false, 0}}) {
            std::vector<Fiche> triees = attendu.fiches;
            // Each sort order is the reference list under a stable sort with the same comparator.
            // Criterion 9 leaves the list as it was.
            std::ranges::stable_sort(triees, [&](const Fiche &a, const Fiche &b) {
                return ComparerCombinaisonsSimple(a, b, p.Disposition, tri) < 0;
            });
            EXPECT_EQ(Executer([&](RapportRecherche &r) { RechercherBornes(t, p, tri, r); }).fiches, triees)
                << "critère " << tri.CritereTri;
        }
    }
}

TEST(RechercheBornes, FicheDePaireEnModeDeux)
{
    // (3, 17) sort aux deux derniers tirages de l'intervalle 1 à 4, jamais avant.
    const InstantaneTirages t = InstantaneDeTirages(
        {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {3, 17, 20, 30, 40}, {3, 17, 21, 31, 41}, {3, 17, 22, 32, 42}}, 1,
        4);
    const ParametresBornes p{2, 2, false, Disposition(2, 2), {3, 17}, {}};
    const Collecte c = Rechercher(t, p);
    ASSERT_EQ(c.fiches.size(), 1u);
    const Fiche &f = c.fiches[0];
    // 17 words: the 10 header words, the 5-word block from word 10, and the two numbers at 15 and
    // 16.
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[1], 0xFFFF);
    EXPECT_EQ(f[6], 0xFFFF);
    EXPECT_EQ(f[10], 2); // compte
    EXPECT_EQ((Fiche(f.begin() + 10, f.begin() + 15)), (Fiche{2, 0, 2, 2, 2}));
    EXPECT_EQ(f[15], 3);
    EXPECT_EQ(f[16], 17);
}

TEST(RechercheBornes, EcartsEtSuitesDesCasLimites)
{
    // Jamais sortie : écart et écart maximum = la longueur, suites nulles.
    EXPECT_EQ(CalculerBlocEcartsSuites({}, 11, 40), (std::array<std::uint16_t, 5>{0, 30, 30, 0, 0}));
    // Sortie aux deux derniers tirages seulement (indices 38 et 39 de 11 à 40).
    const std::uint16_t deuxDerniers[] = {38, 39};
    // Drawn only at the last two positions: count 2, current gap 0, 28 draws before them as the
    // largest gap, and a run of 2 that is both current and longest.
    EXPECT_EQ(CalculerBlocEcartsSuites(deuxDerniers, 11, 40), (std::array<std::uint16_t, 5>{2, 0, 28, 2, 2}));
    // Seulement au premier tirage de l'intervalle.
    const std::uint16_t premier[] = {10};
    // Drawn only at the first position: 29 draws since then and no run still open, but a longest
    // run of 1.
    EXPECT_EQ(CalculerBlocEcartsSuites(premier, 11, 40), (std::array<std::uint16_t, 5>{1, 29, 29, 0, 1}));
    std::mt19937 alea(29);
    // Random position lists from 5 to 59 over interval 6 to 60 check the fast block against the
    // reference.
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<std::uint16_t> liste;
        for (std::uint16_t d = 5; d < 60; ++d)
            if (alea() % 3 == 0)
                liste.push_back(d);
        const auto obtenu = CalculerBlocEcartsSuites(liste, 6, 60);
        EXPECT_EQ(obtenu, EcartsSuitesReference(liste, 6, 60));
    }
}

TEST(RechercheBornes, ArretEnCoursDePas)
{
    std::mt19937 alea(31);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 1, 100);
    for (const int K : {2, 3}) {
        const ParametresBornes p{0, 100, false, Disposition(K, 0), {}, {}};
        const Collecte entier = Rechercher(t, p);
        const Collecte arrete = Rechercher(t, p, 20);
        // Stopping after step 20 makes 20 the last step reported.
        EXPECT_EQ(arrete.progression.back(), 20);
        // Un début des fiches : toutes celles d'avant 20, aucune d'après.
        ASSERT_LE(arrete.fiches.size(), entier.fiches.size());
        EXPECT_TRUE(std::equal(arrete.fiches.begin(), arrete.fiches.end(), entier.fiches.begin()));
        // In this layout f[5] is the value compared with the step number. Every record below 20
        // must already be there, and none above 20.
        const auto avant = std::count_if(entier.fiches.begin(), entier.fiches.end(),
                                         [&](const Fiche &f) { return f[std::size_t(5)] < 20; });
        EXPECT_GE(arrete.fiches.size(), std::size_t(avant));
        for (const Fiche &f : arrete.fiches)
            EXPECT_LE(f[5], 20);
    }
}

// Le tri demandé se fait au fil de la recherche : chaque fiche est rangée à sa place. La liste
// remise, une seule fois, est celle de la recherche triée de façon stable, même arrêtée (tôt, ou au
// dernier pas : un début des fiches, trié lui aussi).
TEST(RechercheBornes, TrieeAuFilDeLaRechercheEtRemiseUneSeuleFoisMemeArretee)
{
    std::mt19937 alea(41);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 1, 100);
    // Tri simple sur NbFois décroissant (bloc du rang le plus haut), stable : l'ordre de la
    // recherche à compte égal.
    const ParametresTri tri{0, false, 0};
    // Rebuilds the requested sort: stable and descending on the word at DebutBlocHaut, so equal
    // counts keep search order.
    auto trier = [](std::vector<Fiche> fiches, const DispositionFiche &d) {
        std::stable_sort(fiches.begin(), fiches.end(), [&](const Fiche &a, const Fiche &b) {
            return a[std::size_t(d.DebutBlocHaut)] > b[std::size_t(d.DebutBlocHaut)];
        });
        return fiches;
    };
    int casDesordonnes = 0;
    for (const ParametresBornes &p :
         {ParametresBornes{0, 2, false, Disposition(2, TousRangsStockes), {}, {}},
          ParametresBornes{0, 1, false, Disposition(3, PremierRangStocke), {}, {}},
          ParametresBornes{1, 9, false, Disposition(4, TousRangsStockes), {8}, {}}}) {
        SCOPED_TRACE(testing::Message() << "K " << p.Disposition.K);
        const Collecte entier = Rechercher(t, p);
        for (const std::optional<int> arretApres :
             {std::optional<int>(), std::optional<int>(5), std::optional<int>(PasRechercheBornes(p))}) {
            const Collecte obtenu =
                Executer([&](RapportRecherche &r) { RechercherBornes(t, p, tri, r); }, arretApres);
            // Even a stopped search hands its list over exactly once.
            EXPECT_EQ(obtenu.listesRemises, 1);
            const auto n = obtenu.fiches.size();
            ASSERT_LE(n, entier.fiches.size());
            const std::vector<Fiche> debut(entier.fiches.begin(), entier.fiches.begin() + std::ptrdiff_t(n));
            EXPECT_EQ(obtenu.fiches, trier(debut, p.Disposition));
            if (!arretApres) {
                EXPECT_EQ(n, entier.fiches.size());
            } else if (*arretApres == 5) {
                EXPECT_LT(n, entier.fiches.size());
            }
            // Le nombre trouvé à chaque pas, puis à la fin.
            ASSERT_EQ(obtenu.comptes.size(), obtenu.progression.size() + 1);
            EXPECT_TRUE(std::is_sorted(obtenu.comptes.begin(), obtenu.comptes.end()));
            EXPECT_EQ(obtenu.comptes.back(), qsizetype(n));
        }
        casDesordonnes += trier(entier.fiches, p.Disposition) != entier.fiches;
    }
    // In two of the three cases the unsorted search order differs from the sorted one, so the sort
    // is shown to really reorder records.
    EXPECT_EQ(casDesordonnes, 2); // les comptes des deux premiers cas changent l'ordre
}

TEST(RechercheBornes, TropDeCombinaisonsJamaisSortiesEstRefuse)
{
    std::mt19937 alea(37);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 1, 100);
    // Bounds 0 to 0 ask for the never-drawn six-number combinations, which is nearly all C(49,6).
    // The search is refused, and the message gives that total with non-breaking spaces.
    const ParametresBornes toutes{0, 0, false, Disposition(6, 2), {}, {}};
    const auto refus = RefusRechercheBornes(t, toutes);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->contains(QStringLiteral("13\u00A0983\u00A0816"))) << refus->toStdString();
    Collecte c;
    const RecepteurRecherche recepteur = c.Recepteur();
    RapportDirect rapport(recepteur);
    // The search itself throws RefusRecherche before reporting anything, so the collector stays
    // empty.
    EXPECT_THROW(RechercherBornes(t, toutes, std::nullopt, rapport), RefusRecherche);
    EXPECT_TRUE(c.fiches.empty());
    EXPECT_EQ(c.listesRemises, 0);
    EXPECT_TRUE(c.progression.empty());

    // Borne inférieure au-dessus de 0 : aucune combinaison de six numéros n'est sortie.
    const ParametresBornes sorties{1, 5, false, Disposition(6, 2), {}, {}};
    EXPECT_FALSE(RefusRechercheBornes(t, sorties));
    const Collecte aucune = Rechercher(t, sorties);
    EXPECT_TRUE(aucune.fiches.empty());
    // A lower bound of 1 is accepted but finds nothing, since no draw holds six numbers, yet all
    // 44 steps are still walked.
    EXPECT_EQ(aucune.progression.size(), 44u);
    // Une sélection qui réduit le nombre : accepté.
    EXPECT_FALSE(RefusRechercheBornes(t, {0, 0, false, Disposition(6, 2), {1}, {}})); // 1 712 304
    // A negative lower bound still lets 0 in, so the search is refused.
    EXPECT_TRUE(RefusRechercheBornes(t, {-3, 0, false, Disposition(6, 2), {}, {}}));
    // Cinq numéros : 1 906 884 combinaisons, sous la limite.
    EXPECT_FALSE(RefusRechercheBornes(t, {0, 4, false, Disposition(5, 0), {}, {}}));
}
