// Bilan des gains de 9 999 grilles de formes mêlées sur les 100 tirages de la table
// (objectif : moins de 200 ms, calcul et texte de « Bilan.dat » compris).

#include "core/grids/RapportBilanGains.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

// Formes jouables (numéros, chances) tirées tour à tour, la moitié avec l'option second tirage,
// plus quelques grilles de quatre numéros sans chance.
ListeGrilles GrillesMelees()
{
    const std::pair<int, int> formes[] = {{5, 1}, {5, 3}, {6, 2},  {7, 1}, {7, 8},
                                          {8, 3}, {9, 1}, {5, 10}, {4, 0}};
    std::mt19937 generateur(2023);
    ListeGrilles grilles;
    for (int i = 0; i < CapaciteGrilles; ++i) {
        const auto [n, m] = formes[i % std::size(formes)];
        std::vector<int> numeros(49);
        std::iota(numeros.begin(), numeros.end(), 1);
        std::shuffle(numeros.begin(), numeros.end(), generateur);
        numeros.resize(n);
        std::vector<int> chances(10);
        std::iota(chances.begin(), chances.end(), 1);
        std::shuffle(chances.begin(), chances.end(), generateur);
        chances.resize(m);
        grilles.push_back(ConstruireGrille(std::move(numeros), std::move(chances), i % 2 == 0));
    }
    return grilles;
}

void BilanNeufMilleGrilles(benchmark::State &etat)
{
    const BaseTirages base = BaseCompilee();
    const ListeGrilles grilles = GrillesMelees();
    const ReglagesMonnaie monnaie{QStringLiteral("€"), 6.55957};
    for (auto _ : etat) {
        const BilanGains bilan = CalculerBilan(base, grilles, 1, base.NbTirages);
        const QString texte = TexteBilanGains(QStringLiteral("Tirages n°1 à n°100"), grilles, bilan, monnaie);
        benchmark::DoNotOptimize(texte.size());
    }
}

void CalculSeul(benchmark::State &etat)
{
    const BaseTirages base = BaseCompilee();
    const ListeGrilles grilles = GrillesMelees();
    for (auto _ : etat)
        benchmark::DoNotOptimize(CalculerBilan(base, grilles, 1, base.NbTirages).Grilles.data());
}

} // namespace

BENCHMARK(BilanNeufMilleGrilles)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculSeul)->Unit(benchmark::kMillisecond);
