// Vitesse du rapport « Analyses N » sur les 100 tirages de la table compilée : sa construction
// seule, puis sa construction, sa mise en forme et son affichage mis en page dans la vue
// (cible : moins de 100 ms).
#include "core/analyses/RapportAnalyses.h"
#include "ui/analyses/RenduRapport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

QApplication &Application()
{
    static int argc = 1;
    static char nom[] = "bench_analyses";
    static char *argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void ConstruireRapport(benchmark::State &etat)
{
    for (auto _ : etat)
        benchmark::DoNotOptimize(ConstruireRapportAnalyses(TiragesCompiles(), 0, CapaciteTirages - 1));
}
BENCHMARK(ConstruireRapport)->Unit(benchmark::kMillisecond);

void ConstruireEtMontrerRapport(benchmark::State &etat)
{
    Application();
    VueRapport vue;
    vue.resize(1000, 700);
    vue.show();
    for (auto _ : etat) {
        const RapportAnalyses rapport = ConstruireRapportAnalyses(TiragesCompiles(), 0, CapaciteTirages - 1);
        vue.Afficher(RendreRapport(rapport.document, FeuilleStyle2(), 11));
        // Toute la mise en page, comme pour le premier défilement jusqu'à la fin.
        benchmark::DoNotOptimize(vue.document()->documentLayout()->documentSize());
        vue.viewport()->repaint();
    }
}
BENCHMARK(ConstruireEtMontrerRapport)->Unit(benchmark::kMillisecond);

} // namespace
