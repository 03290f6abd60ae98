// Le chemin entier d'une grande recherche selon les bornes sur les 100 tirages de la base :
// recherche, tri simple par défaut (NbFois décroissant) et rangement dans la liste en mémoire,
// avec la mémoire de crête ; à côté, une référence directe qui construit la même liste dans la
// même exécution ; le tri seul (la plus longue étape sans test d'arrêt), ce qui reste au fil
// principal à la fin, et le délai entre une demande d'arrêt et la remise de la liste.
//
// Cas : toutes les combinaisons de 5 (1 906 884 fiches) ou de 4 numéros sorties au plus une
// fois, « Tous les rangs » ; 8 numéros parmi 20 cochés, jamais sortis (125 970 fiches).
//
// Mémoire : chaque allocation par new passe par le compteur de ce fichier ; crete_Mo est le
// plus haut des octets alloués pendant une itération, liste_Mo la taille de la liste finale.
#include "core/app/Tirages.h"
#include "core/search/Combinatoire.h"
#include "core/search/RechercheBornes.h"
#include "core/search/TriCombinaisons.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <numeric>
#include <thread>

namespace
{

std::atomic<std::size_t> octetsAlloues{0}, creteAllouee{0};

void *Allouer(std::size_t taille)
{
    void *p = std::malloc(taille == 0 ? 1 : taille);
    if (!p)
        throw std::bad_alloc();
    const std::size_t courant = octetsAlloues += malloc_usable_size(p);
    std::size_t crete = creteAllouee.load();
    while (courant > crete && !creteAllouee.compare_exchange_weak(crete, courant)) {
    }
    return p;
}

void Liberer(void *p) noexcept
{
    if (!p)
        return;
    octetsAlloues -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void *operator new(std::size_t taille)
{
    return Allouer(taille);
}
void *operator new[](std::size_t taille)
{
    return Allouer(taille);
}
void operator delete(void *p) noexcept
{
    Liberer(p);
}
void operator delete[](void *p) noexcept
{
    Liberer(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    Liberer(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    Liberer(p);
}

namespace
{

constexpr double Mo = 1024.0 * 1024.0;

// Un rapport qui ne fait que recevoir la liste remise, dans le fil de l'appelant.
class RapportListe : public RapportRecherche
{
public:
    explicit RapportListe(const std::atomic<bool> *arret = nullptr) : arret_(arret) {}
    bool ArretDemande() const override { return arret_ && arret_->load(std::memory_order_relaxed); }
    void AjouterResultat(std::span<const std::uint16_t>) override {}
    void AjouterLigne(const QString &) override {}
    void AfficherProgression(int) override {}
    void EcrireBornes(int, std::optional<int>, int) override {}
    void CompterFiches(qsizetype) override {}
    void RemettreListe(ListeCombinaisons l) override { liste = std::move(l); }
    ListeCombinaisons liste;

private:
    const std::atomic<bool> *arret_;
};

const InstantaneTirages &Base()
{
    static const BaseTirages base = BaseCompilee();
    static const InstantaneTirages tirages = InstantaneDeBase(base, 1, base.NbTirages);
    return tirages;
}

DispositionFiche TousLesRangs(int K)
{
    return CalculerDisposition(K, TousRangsStockes, TableGains{}).valeur();
}

ParametresBornes Cas(int cas)
{
    if (cas == 8) {
        std::vector<std::uint16_t> coches(20);
        std::iota(coches.begin(), coches.end(), 1);
        return {0, 0, false, TousLesRangs(8), coches, {}};
    }
    return {0, 1, false, TousLesRangs(cas), {}, {}};
}

const ParametresTri TriParDefaut{0, false, 0};

// Le chemin du programme : la recherche range et trie dans son fil, puis la fin de l'onglet
// applique le tri des options à la liste reçue (qui ne bouge plus).
ListeCombinaisons Chemin(const ParametresBornes &p, const std::atomic<bool> *arret = nullptr)
{
    RapportListe rapport(arret);
    RechercherBornes(Base(), p, TriParDefaut, rapport);
    EtatTriMemoire etat;
    TrierListeMemoire(rapport.liste, GenreTri::Simple, TriParDefaut, {}, etat);
    return std::move(rapport.liste);
}

// La référence directe : les combinaisons de K numéros sorties (leurs tirages, par clé),
// puis les mots de la liste écrits une seule fois, à leur taille : d'abord les sorties une
// fois (NbFois 1), puis les jamais sorties, chacune dans l'ordre des numéros.
std::vector<std::uint16_t> Reference(int K)
{
    const InstantaneTirages &t = Base();
    const DispositionFiche d = TousLesRangs(K);
    const CombinaisonsSorties sorties(t, K);
    std::size_t uneFois = 0;
    for (std::size_t i = 0; i < sorties.size(); ++i)
        uneFois += sorties.NbFois(i) == 1;
    const std::size_t nombre = uneFois + NbCombinaisons(49, K) - sorties.size();
    std::vector<std::uint16_t> mots(nombre * std::size_t(d.NbMots));
    std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 0);
    for (int w = 1; w < d.DebutBlocHaut; w += NbMotsBloc)
        fiche[std::size_t(w)] = 0xFFFF;
    std::size_t place = 0;
    auto ecrire = [&](std::span<const std::uint16_t> numeros, std::span<const std::uint16_t> tirages) {
        const auto bloc = CalculerEcartsSuites(tirages, t.TirageInf, t.TirageSup);
        std::copy(bloc.begin(), bloc.end(), fiche.begin() + d.DebutBlocHaut);
        std::copy(numeros.begin(), numeros.end(), fiche.begin() + d.DebutNumeros);
        std::copy(fiche.begin(), fiche.end(), mots.begin() + std::ptrdiff_t(place++ * fiche.size()));
    };
    NumerosCombinaison numeros{};
    const std::span<std::uint16_t> n(numeros.data(), std::size_t(K));
    for (std::size_t i = 0; i < sorties.size(); ++i)
        if (sorties.NbFois(i) == 1) {
            NumerosDeCle(sorties.Cle(i), n);
            ecrire(n, sorties.Tirages(i));
        }
    std::array<int, TailleMaxCombinaison> choix{};
    const std::span<int> c(choix.data(), std::size_t(K));
    std::iota(c.begin(), c.end(), 0);
    std::size_t prochaine = 0; // la prochaine combinaison sortie, dans l'ordre des clés
    do {
        for (int j = 0; j < K; ++j)
            n[std::size_t(j)] = std::uint16_t(c[std::size_t(j)] + 1);
        if (prochaine < sorties.size() && sorties.Cle(prochaine) == CleCombinaison(n))
            ++prochaine;
        else
            ecrire(n, {});
    } while (CombinaisonSuivante(c, 49));
    return mots;
}

void Compter(benchmark::State &etat, std::size_t avant, std::span<const std::uint16_t> mots)
{
    const double listeMo = double(mots.size_bytes()) / Mo;
    const double creteMo = double(creteAllouee.load() - avant) / Mo;
    etat.counters["liste_Mo"] = listeMo;
    etat.counters["crete_Mo"] = creteMo;
    etat.counters["crete_sur_liste"] = creteMo / listeMo;
}

void CheminComplet(benchmark::State &etat)
{
    const ParametresBornes p = Cas(int(etat.range(0)));
    if (p.Coches.empty()) {
        // Une fois : la liste du chemin est celle de la référence.
        if (!std::ranges::equal(Chemin(p).Mots(), Reference(p.Disposition.K)))
            etat.SkipWithError("la liste du chemin diffère de la référence");
    }
    for (auto _ : etat) {
        const std::size_t avant = octetsAlloues.load();
        creteAllouee = avant;
        const ListeCombinaisons liste = Chemin(p);
        etat.PauseTiming();
        Compter(etat, avant, liste.Mots());
        etat.counters["fiches"] = double(liste.Nombre());
        etat.ResumeTiming();
    }
}
BENCHMARK(CheminComplet)->Arg(5)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Le tri de la liste trouvée, dans le fil de la recherche : tant qu'il dure, un arrêt attend.
void TriDeLaListeTrouvee(benchmark::State &etat)
{
    RapportListe rapport;
    RechercherBornes(Base(), Cas(int(etat.range(0))), std::nullopt, rapport);
    for (auto _ : etat) {
        etat.PauseTiming();
        ListeCombinaisons liste = rapport.liste;
        etat.ResumeTiming();
        TrierListeSimple(liste, TriParDefaut);
        benchmark::DoNotOptimize(liste.Mots().data());
    }
}
BENCHMARK(TriDeLaListeTrouvee)->Arg(5)->Arg(4)->Unit(benchmark::kMillisecond);

// Ce que la fin de la recherche fait dans le fil principal : le tri des options appliqué à la
// liste reçue, déjà triée ainsi (elle ne bouge pas).
void FinDansLeFilPrincipal(benchmark::State &etat)
{
    ListeCombinaisons liste = Chemin(Cas(int(etat.range(0))));
    for (auto _ : etat) {
        EtatTriMemoire tri;
        TrierListeMemoire(liste, GenreTri::Simple, TriParDefaut, {}, tri);
        benchmark::DoNotOptimize(liste.Mots().data());
    }
}
BENCHMARK(FinDansLeFilPrincipal)->Arg(5)->Unit(benchmark::kMillisecond);

void ReferenceDirecte(benchmark::State &etat)
{
    const int K = int(etat.range(0));
    for (auto _ : etat) {
        const std::size_t avant = octetsAlloues.load();
        creteAllouee = avant;
        const std::vector<std::uint16_t> mots = Reference(K);
        etat.PauseTiming();
        Compter(etat, avant, mots);
        etat.ResumeTiming();
    }
}
BENCHMARK(ReferenceDirecte)->Arg(5)->Arg(4)->Unit(benchmark::kMillisecond);

// Délai entre la demande d'arrêt, tant de millisecondes après le lancement, et la liste remise
// (triée, les fiches trouvées jusque-là) : une demande après la fin n'attend rien.
void ArretDuCheminComplet(benchmark::State &etat)
{
    const ParametresBornes p = Cas(5);
    for (auto _ : etat) {
        std::atomic<bool> arret{false};
        std::atomic<bool> remise{false};
        std::thread fil([&] {
            Chemin(p, &arret);
            remise = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(etat.range(0)));
        const auto demande = std::chrono::steady_clock::now();
        arret.store(true);
        fil.join();
        etat.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - demande).count());
        benchmark::DoNotOptimize(remise.load());
    }
}
BENCHMARK(ArretDuCheminComplet)
    ->Arg(20)
    ->Arg(50)
    ->Arg(150)
    ->Arg(400)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
