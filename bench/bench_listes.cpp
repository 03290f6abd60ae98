// Vitesse des travaux sur les listes de combinaisons : tri, retrait des occurrences
// multiples et rangées visibles d'une liste d'un million de fiches de six numéros en
// mode 2 (41 mots par fiche), copie de 32 736 rangées sélectionnées vers une liste tampon.
// Cible : moins de 300 ms chacun ; la mémoire d'une liste est celle des mots de ses fiches
// (compteur « octets_par_fiche »), sans bloc alloué par fiche.
#include "core/lists/ListeCombinaisons.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

constexpr qsizetype NbFiches = 1'000'000;
constexpr int Capacite = 32736;

const DispositionFiche &SixNumerosModeDeux()
{
    static const DispositionFiche d = CalculerDisposition(6, TousRangsStockes, TableGains{}).valeur();
    return d;
}

// Un million de combinaisons de six numéros tirées au hasard (quelques doubles parmi elles).
const ListeCombinaisons &Million()
{
    static const ListeCombinaisons liste = [] {
        const DispositionFiche &d = SixNumerosModeDeux();
        ListeCombinaisons l(d, 1, 100);
        l.Reserver(NbFiches);
        std::mt19937 hasard(42);
        std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 0);
        std::array<std::uint16_t, 49> numeros{};
        for (int n = 0; n < 49; ++n)
            numeros[std::size_t(n)] = std::uint16_t(n + 1);
        for (qsizetype i = 0; i < NbFiches; ++i) {
            // Les 20 premiers numéros seulement : des doubles apparaissent.
            std::shuffle(numeros.begin(), numeros.begin() + 20, hasard);
            std::sort(numeros.begin(), numeros.begin() + 6);
            std::copy_n(numeros.begin(), 6, fiche.begin() + d.DebutNumeros);
            fiche[std::size_t(d.DebutBlocHaut)] = std::uint16_t(hasard() % 30);
            l.Ajouter(fiche);
        }
        return l;
    }();
    return liste;
}

void CompterMemoire(benchmark::State &etat, const ListeCombinaisons &liste)
{
    etat.counters["octets_par_fiche"] = double(liste.Mots().size_bytes()) / double(liste.Nombre());
}

void TriMillion(benchmark::State &etat)
{
    for (auto _ : etat) {
        etat.PauseTiming();
        ListeCombinaisons liste = Million();
        etat.ResumeTiming();
        TrierLexicographique(liste, true);
        benchmark::DoNotOptimize(liste.Fiche(0).data());
    }
    CompterMemoire(etat, Million());
}
BENCHMARK(TriMillion)->Unit(benchmark::kMillisecond);

void DoublonsMillion(benchmark::State &etat)
{
    ListeCombinaisons triee = Million();
    TrierLexicographique(triee, true);
    for (auto _ : etat) {
        etat.PauseTiming();
        ListeCombinaisons liste = triee;
        etat.ResumeTiming();
        benchmark::DoNotOptimize(RetirerOccurrencesMultiples(liste));
    }
}
BENCHMARK(DoublonsMillion)->Unit(benchmark::kMillisecond);

// Les rangées qu'une boîte de liste montre (une quarantaine), n'importe où dans la liste.
void RangeesVisiblesMillion(benchmark::State &etat)
{
    const ListeCombinaisons &liste = Million();
    qsizetype debut = 0;
    for (auto _ : etat) {
        for (qsizetype i = debut; i < debut + 40; ++i)
            benchmark::DoNotOptimize(liste.TexteLigne(i));
        debut = (debut + 997) % (Capacite - 40);
    }
}
BENCHMARK(RangeesVisiblesMillion)->Unit(benchmark::kMicrosecond);

// Toutes les rangées d'une boîte pleine, pour comparaison (ce que la boîte ne fait jamais).
void ToutesLesRangees(benchmark::State &etat)
{
    const ListeCombinaisons &liste = Million();
    for (auto _ : etat)
        for (qsizetype i = 0; i < Capacite; ++i)
            benchmark::DoNotOptimize(liste.TexteLigne(i));
}
BENCHMARK(ToutesLesRangees)->Unit(benchmark::kMillisecond);

void CopieSelectionVersTampon(benchmark::State &etat)
{
    const ListeCombinaisons &source = Million();
    std::vector<int> rangees(Capacite);
    for (int i = 0; i < Capacite; ++i)
        rangees[std::size_t(i)] = i * 30;
    for (auto _ : etat) {
        ListeCombinaisons tampon;
        const BilanTransfert bilan = CopierSelection(source, rangees, tampon, Capacite);
        benchmark::DoNotOptimize(bilan.Transferees);
    }
}
BENCHMARK(CopieSelectionVersTampon)->Unit(benchmark::kMillisecond);

} // namespace
