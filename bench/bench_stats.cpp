// Vitesse des tables des tirages et des noyaux d'écarts et de suites, sur la table compilée
// (argument 0) et sur une table synthétique de 100 tirages (argument 1), à côté d'une simple
// boucle par force brute sur les mêmes données, prise comme étalon.
#include "../tests/core/stats/BasesAleatoires.h"
#include "core/stats/EcartsSuites.h"
#include "core/stats/RecalculTables.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{

// Selects the data set from the benchmark argument. 0 gives the compiled table. Any other value
// gives a synthetic base built to CapaciteTirages by a generator seeded with 1, so every run
// measures the same draws.
BaseTirages BaseDeMesure(int argument)
{
    if (argument == 0)
        return BaseCompilee();
    std::mt19937 alea(1);
    return BaseAleatoire(alea, CapaciteTirages);
}

// Builds the tables once, outside the timed loops. The third argument is true here, while the
// timed rebuild in Reconstruction passes false.
TablesTirages TablesDe(const BaseTirages &base)
{
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    return tables;
}

// Registers each benchmark with argument 0 and then 1, so results for the compiled and synthetic
// bases appear side by side.
void Arguments(benchmark::internal::Benchmark *mesure)
{
    mesure->Arg(0)->Arg(1);
}

// --- Reconstruction complète.

void Reconstruction(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    // The tables are allocated once on the heap and rebuilt in place on each iteration. The timing
    // therefore covers the recomputation and not an allocation.
    auto tables = std::make_unique<TablesTirages>();
    for (auto _ : etat) {
        RecalculerTablesTirages(base, *tables, false, 0);
        // Reading one cell of the result keeps the compiler from discarding the rebuild.
        benchmark::DoNotOptimize(tables->ListesSortiesIntervalle[48][0]);
    }
}
BENCHMARK(Reconstruction)->Apply(Arguments);

// Baseline for the rebuild. For each draw it scans the five slots to find each number's position,
// or -1 when the number is absent, and marks the chance as slot 5. It then fills per-number and
// per-chance lists of draw indices by testing every draw.
void ReconstructionForceBrute(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const int n = base.NbTirages;
    std::vector<std::vector<int>> numeros(NbNumeros), chances(NbChances), intervalle(NbNumeros);
    std::vector<std::array<std::int16_t, NbNumeros>> positions(n);
    std::vector<std::array<std::int16_t, NbChances>> positionsChances(n);
    for (auto _ : etat) {
        for (int d = 0; d < n; ++d) {
            for (int k = 0; k < NbNumeros; ++k) {
                // If number 7 sits in slot 2 of draw d, positions[d][6] ends as 2. Absent numbers
                // stay at -1.
                positions[d][k] = -1;
                for (int s = 0; s < 5; ++s)
                    if (base.Tirages[d].Numeros[s] == k + 1)
                        positions[d][k] = static_cast<std::int16_t>(s);
            }
            for (int k = 0; k < NbChances; ++k)
                positionsChances[d][k] = base.Tirages[d].Chance == k + 1 ? 5 : -1;
        }
        // The same per-number lists are built twice, into numeros and into intervalle, so the
        // baseline does the work of both list sets.
        for (auto *listes : {&numeros, &intervalle})
            for (int k = 0; k < NbNumeros; ++k) {
                (*listes)[k].clear();
                for (int d = 0; d < n; ++d)
                    if (ContientNumero(base.Tirages[d], k + 1))
                        (*listes)[k].push_back(d);
            }
        for (int k = 0; k < NbChances; ++k) {
            chances[k].clear();
            for (int d = 0; d < n; ++d)
                if (base.Tirages[d].Chance == k + 1)
                    chances[k].push_back(d);
        }
        // Publishing the arrays and clobbering memory makes the writes count as observable, so the
        // loops above are not removed.
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(positionsChances.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ReconstructionForceBrute)->Apply(Arguments);

// --- Les 1176 comptages de paires sur l'intervalle (toute la base).

void Paires(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    CompteursNumeros compteurs;
    for (auto _ : etat) {
        // a stops at NbNumeros - 2 because the last number has no higher partner. Each unordered
        // pair is therefore counted once, from its lower number.
        for (int a = 0; a < NbNumeros - 1; ++a) {
            CompterSortiesPaires(tables, tables.ListesSortiesIntervalle, compteurs, a,
                                 tables.NbSortiesIntervalle[a]);
            benchmark::DoNotOptimize(compteurs.data());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Paires)->Apply(Arguments);

void PairesListees(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    auto travail = std::make_unique<TablesCoSorties>();
    for (auto _ : etat) {
        for (int a = 0; a < NbNumeros - 1; ++a) {
            // Slot 0 of the co-appearance work tables is reused for every a, so each call
            // overwrites the previous one.
            ListerSortiesPaires(tables, tables.ListesSortiesIntervalle, travail->ListesCoSorties[0],
                                travail->CoSorties[0], a, tables.NbSortiesIntervalle[a]);
            benchmark::DoNotOptimize(travail->CoSorties[0].data());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PairesListees)->Apply(Arguments);

void PairesForceBrute(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    CompteursNumeros compteurs;
    for (auto _ : etat) {
        for (int a = 0; a < NbNumeros - 1; ++a) {
            // The counters are reset for each a. Then, for each draw containing a, every higher
            // number b present adds 1, because the bool from ContientNumero converts to 0 or 1.
            compteurs.fill(0);
            for (int d = 0; d < base.NbTirages; ++d)
                if (ContientNumero(base.Tirages[d], a + 1))
                    for (int b = a + 1; b < NbNumeros; ++b)
                        compteurs[b] += ContientNumero(base.Tirages[d], b + 1);
            benchmark::DoNotOptimize(compteurs.data());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PairesForceBrute)->Apply(Arguments);

// --- Les 49 lignes d'écarts et de suites sur toute la base.

void EcartsSuitesIntervalle(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    for (auto _ : etat)
        for (int k = 0; k < NbNumeros; ++k)
            benchmark::DoNotOptimize(CalculerEcartsSuitesIntervalle(tables.ListesSorties, tables.NbSorties, k,
                                                                    0, base.NbTirages - 1));
}
BENCHMARK(EcartsSuitesIntervalle)->Apply(Arguments);

// Paires incrémentales nourries par un parcours des tirages, comme le font leurs appelants.
void EcartsSuitesIncrementaux(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    const int n = base.NbTirages;
    std::array<EtatEcartsSuites, NbNumeros> etats;
    for (auto _ : etat) {
        // All states are reset each iteration, so every pass rebuilds the gaps and runs from
        // scratch.
        etats.fill({});
        for (int d = 0; d < n; ++d)
            for (std::uint64_t masque = tables.MasquesTirages[d]; masque != 0; masque &= masque - 1)
                MettreAJourEcartsSuites(etats[std::countr_zero(masque)], d, 1);
        for (EtatEcartsSuites &e : etats)
            TerminerEcartsSuites(e, n, 1);
        benchmark::DoNotOptimize(etats.data());
    }
}
BENCHMARK(EcartsSuitesIncrementaux)->Apply(Arguments);

void EcartsSuitesSimples(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    const int n = base.NbTirages;
    std::array<std::array<std::uint16_t, 5>, NbNumeros> blocs;
    for (auto _ : etat) {
        // Each block holds five counters passed by reference. The second starts at PasEncoreSorti
        // and the others at 0.
        blocs.fill({0, PasEncoreSorti, 0, 0, 0});
        for (int d = 0; d < n; ++d)
            for (std::uint64_t masque = tables.MasquesTirages[d]; masque != 0; masque &= masque - 1) {
                auto &b = blocs[std::countr_zero(masque)];
                MettreAJourEcartsSuitesSimple(b[0], b[1], b[2], b[3], b[4], d, 1);
            }
        for (auto &b : blocs)
            TerminerEcartsSuitesSimple(b[1], b[2], b[3], b[4], n, 1);
        benchmark::DoNotOptimize(blocs.data());
    }
}
BENCHMARK(EcartsSuitesSimples)->Apply(Arguments);

// Étalon : chaque numéro, chaque tirage, écarts et suites comptés au fil des tirages.
void EcartsSuitesForceBrute(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const int n = base.NbTirages;
    for (auto _ : etat) {
        for (int k = 0; k < NbNumeros; ++k) {
            // ecart counts absences since the last appearance, or since the start. suite counts
            // consecutive appearances.
            int nbFois = 0, ecart = 0, ecartMax = 0, nbEcartMax = 0, suite = 0, suiteMax = 0, nbSuiteMax = 0;
            for (int d = 0; d < n; ++d) {
                if (ContientNumero(base.Tirages[d], k + 1)) {
                    // A gap is recorded only when a run starts. Once the number has appeared,
                    // suite == 0 implies ecart >= 1. Before its first appearance, the leading gap
                    // counts even when it is 0: a number present at draw 0 gives ecartMax 0 and
                    // nbEcartMax 1.
                    if (suite == 0 && (nbFois == 0 || ecart > 0)) {
                        // A new maximum resets its count to 1, and an equal one adds 1. Trace for
                        // absent, absent, present, present, absent, present: the gap of 2 sets
                        // ecartMax 2 and nbEcartMax 1. The run of 2 sets suiteMax 2. The later gap
                        // of 1 leaves both unchanged.
                        nbEcartMax = ecart > ecartMax ? 1 : nbEcartMax + (ecart == ecartMax);
                        ecartMax = std::max(ecart, ecartMax);
                    }
                    ++nbFois;
                    ++suite;
                    ecart = 0;
                } else {
                    if (suite > 0) {
                        nbSuiteMax = suite > suiteMax ? 1 : nbSuiteMax + (suite == suiteMax);
                        suiteMax = std::max(suite, suiteMax);
                    }
                    suite = 0;
                    ++ecart;
                }
            }
            // The run or gap still open at the last draw is not folded into the maxima. It only
            // enters this sum.
            benchmark::DoNotOptimize(nbFois + ecart + ecartMax + nbEcartMax + suite + suiteMax + nbSuiteMax);
        }
    }
}
BENCHMARK(EcartsSuitesForceBrute)->Apply(Arguments);

// --- Forme en distances.

void TableEcarts(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const TablesTirages tables = TablesDe(base);
    TableDistancesNumeros distances;
    for (auto _ : etat) {
        ConstruireTableEcarts(tables, distances);
        benchmark::DoNotOptimize(distances.data());
    }
}
BENCHMARK(TableEcarts)->Apply(Arguments);

void TableEcartsForceBrute(benchmark::State &etat)
{
    const BaseTirages base = BaseDeMesure(etat.range(0));
    const int n = base.NbTirages;
    TableDistancesNumeros distances;
    for (auto _ : etat) {
        for (int k = 0; k < NbNumeros; ++k) {
            // Walks the draws backwards, keeping the nearest later draw that contains the number,
            // or n if there is none.
            int suivant = n; // prochain tirage qui contient le numéro, en remontant
            for (int d = n - 1; d >= 0; --d) {
                const bool present = ContientNumero(base.Tirages[d], k + 1);
                // A present draw stores the positive distance to the next appearance, and an
                // absent one a negative distance. With n = 10 and the number present at draws 7
                // and 3: d 9 gives -1, d 7 gives 3, d 5 gives -2, d 3 gives 4.
                distances[d][k] = static_cast<std::int16_t>(present ? suivant - d : d - suivant);
                if (present)
                    suivant = d;
            }
        }
        benchmark::DoNotOptimize(distances.data());
    }
}
BENCHMARK(TableEcartsForceBrute)->Apply(Arguments);

} // namespace
