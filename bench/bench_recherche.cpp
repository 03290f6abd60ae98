// Vitesse du moteur de recherche : recherches des extrêmes (paires et cinq numéros) sur 100
// et 5 000 tirages, recherche selon les bornes de toutes les paires avec le tri de la liste
// (le chemin entier des grandes recherches : bench_chemin_bornes),
// adaptation de listes de six numéros en mode 2 (32 736 et 1 000 000 de fiches), et délai de
// réponse à une demande d'arrêt pendant l'adaptation.
#include "../tests/core/search/AidesRecherche.h"
#include "core/search/RechercheBornes.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/RemplissageRangs.h"
#include "core/search/TriCombinaisons.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

// Un rapport qui ne garde rien : on ne mesure que le calcul.
class RapportMuet : public RapportRecherche
{
public:
    explicit RapportMuet(const std::atomic<bool> *arret = nullptr) : arret_(arret) {}
    bool ArretDemande() const override { return arret_ && arret_->load(std::memory_order_relaxed); }
    void AjouterResultat(std::span<const std::uint16_t> mots) override { nbMots += mots.size(); }
    void AjouterLigne(const QString &ligne) override { nbMots += std::size_t(ligne.size()); }
    void AfficherProgression(int) override {}
    void EcrireBornes(int, std::optional<int>, int) override {}
    void CompterFiches(qsizetype) override {}
    void RemettreListe(ListeCombinaisons liste) override { nbMots += liste.Mots().size(); }
    std::size_t nbMots = 0;

private:
    const std::atomic<bool> *arret_;
};

InstantaneTirages Tirages(int n)
{
    std::mt19937 alea(2024);
    return InstantaneDeTirages(TiragesAleatoires(alea, n), 1, n);
}

void Extremes(benchmark::State &etat, int taille)
{
    const int n = int(etat.range(0));
    const InstantaneTirages t = Tirages(n);
    const ParametresExtremes p{taille, false, n <= SeuilMaximaSeuls, 0};
    for (auto _ : etat) {
        RapportMuet rapport;
        RechercherExtremes(t, p, rapport);
        benchmark::DoNotOptimize(rapport.nbMots);
    }
}
void RecherchePaires(benchmark::State &etat)
{
    Extremes(etat, 2);
}
void RechercheCinqNumeros(benchmark::State &etat)
{
    Extremes(etat, 5);
}
BENCHMARK(RecherchePaires)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(RechercheCinqNumeros)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// Toutes les paires d'un compte de 0 à 100, en mode 2, rangées dans la liste et triées.
void BornesPairesAvecTri(benchmark::State &etat)
{
    const InstantaneTirages t = Tirages(100);
    const ParametresBornes p{0, 100, false, Disposition(2, TousRangsStockes), {}, {}};
    for (auto _ : etat) {
        RapportMuet rapport;
        RechercherBornes(t, p, ParametresTri{1, false, 0}, rapport);
        benchmark::DoNotOptimize(rapport.nbMots);
    }
}
BENCHMARK(BornesPairesAvecTri)->Unit(benchmark::kMillisecond);

// n fiches de six numéros au hasard, « Tous les rangs », leurs rangs à calculer.
ListeCombinaisons SixNumeros(qsizetype n)
{
    std::mt19937 alea(7);
    const DispositionFiche d = Disposition(6, TousRangsStockes);
    ListeCombinaisons liste(d, 1, 100);
    liste.Reserver(n);
    std::array<std::uint16_t, 49> tous;
    std::iota(tous.begin(), tous.end(), 1);
    std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 0);
    for (qsizetype i = 0; i < n; ++i) {
        std::shuffle(tous.begin(), tous.end(), alea);
        std::sort(tous.begin(), tous.begin() + 6);
        std::copy_n(tous.begin(), 6, fiche.begin() + d.DebutNumeros);
        MarquerBlocsRangs(fiche, d, false);
        liste.Ajouter(fiche);
    }
    return liste;
}

void AdaptationSixNumeros(benchmark::State &etat)
{
    const InstantaneTirages t = Tirages(100);
    ListeCombinaisons liste = SixNumeros(etat.range(0));
    for (auto _ : etat) {
        RapportMuet rapport;
        RemplirRangs(t, liste, GenreRemplissage::Adaptation, rapport);
        benchmark::DoNotOptimize(liste.Mots().data());
    }
}
BENCHMARK(AdaptationSixNumeros)->Arg(32736)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Délai entre la demande d'arrêt et le retour de l'adaptation d'un million de fiches.
void ArretDeLAdaptation(benchmark::State &etat)
{
    const InstantaneTirages t = Tirages(100);
    ListeCombinaisons liste = SixNumeros(1000000);
    for (auto _ : etat) {
        std::atomic<bool> arret{false};
        std::thread fil([&] {
            RapportMuet rapport(&arret);
            RemplirRangs(t, liste, GenreRemplissage::Adaptation, rapport);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto demande = std::chrono::steady_clock::now();
        arret.store(true);
        fil.join();
        etat.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - demande).count());
    }
}
BENCHMARK(ArretDeLAdaptation)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
