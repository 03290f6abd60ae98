// Les grandes listes, chemin par chemin, chacun contre une référence écrite à part
// (ReferenceGrandesListes.h) et vérifiée égale, fiche pour fiche et dans le même ordre, dans la
// même exécution :
// - la recherche selon les bornes sur les 100 tirages de la base, tout son chemin : la tâche du
//   programme (CreerRechercheBornes), son rapport par lots et la remise de la liste triée, pour
//   chaque K de 2 à 10 avec les bornes qui donnent les plus grandes listes (de 1 176 à 1 961 256
//   fiches ; au-delà de cinq numéros, des numéros cochés, sans quoi la recherche est refusée) ;
// - à 1 906 884 fiches : le chargement d'un fichier « .lst », les deux tris lexicographiques, les
//   tris simple, approfondi et par gains (rangs remplis), le retrait des occurrences multiples.
// Chaque mesure alterne le chemin et sa référence (Repetitions fois) : chemin_ms et reference_ms
// sont leurs médianes, rapport = chemin_ms / reference_ms. La charge de la machine est dans
// l'en-tête du banc (Load Average) : une machine chargée allonge surtout la première écriture de
// chaque page neuve, que paient la liste du chemin et les blocs de la référence.
//
// Mémoire (MemoireCrete.h : toute allocation de la glibc, new, QByteArray et libzip compris) :
// crete_sur_liste est le plus haut de la mémoire que le chemin tient (la liste qu'il traite
// comprise) sur la mémoire de la liste finale.
//
// Ensuite, sans référence : la copie de 32 736 rangées vers une liste en mémoire de 1 906 884
// fiches (le chemin d'un traitement de fond), leur déplacement et leur suppression (qui restent
// sur le fil principal), et le délai entre une demande d'arrêt et la fin de la recherche ou d'un
// traitement de la liste en mémoire.
#include "MemoireCrete.h"
#include "ReferenceGrandesListes.h"

#include "core/app/Tirages.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/search/RechercheBornes.h"
#include "core/search/RemplissageRangs.h"
#include "core/search/TachesRecherche.h"
#include "core/search/TriCombinaisons.h"
#include "ui/lists/ChargementListe.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{

// Le seuil de la glibc au-delà duquel un bloc est pris au système (mmap) et lui est rendu à sa
// libération, fixé à sa valeur de départ : sans quoi il monte avec les blocs libérés, et qu'un
// bloc de quelques mégaoctets vienne de pages neuves ou de pages qu'un passage de l'autre côté
// vient de libérer dépendrait de l'ordre des passages. Ainsi chaque grand bloc, du chemin comme
// de la référence, paie la première écriture de ses pages, comme une grande liste du programme ;
// les petits restent dans le tas.
const bool seuilFixe = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;

constexpr int Repetitions = 7;
constexpr double DureePassage = 0.02; // secondes
constexpr int Capacite = 32736;
using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

double Mediane(std::vector<double> valeurs)
{
    std::nth_element(valeurs.begin(), valeurs.begin() + std::ptrdiff_t(valeurs.size() / 2), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

std::size_t OctetsDe(const ListeCombinaisons &liste)
{
    return liste.Mots().empty() ? 0 : malloc_usable_size(const_cast<std::uint16_t *>(liste.Mots().data()));
}

const BaseTirages &Base()
{
    static const BaseTirages base = BaseCompilee();
    return base;
}

std::shared_ptr<const InstantaneTirages> Instantane()
{
    static const auto tirages =
        std::make_shared<const InstantaneTirages>(InstantaneDeBase(Base(), 1, Base().NbTirages));
    return tirages;
}

// Les tirages de la base pour les références : leurs numéros, croissants.
const std::vector<reference::Tirage> &TiragesReference()
{
    static const std::vector<reference::Tirage> tirages = [] {
        std::vector<reference::Tirage> t(std::size_t(Base().NbTirages));
        for (std::size_t d = 0; d < t.size(); ++d) {
            std::copy_n(Base().Tirages[d].Numeros, 5, t[d].begin());
            std::sort(t[d].begin(), t[d].end());
        }
        return t;
    }();
    return tirages;
}

DispositionFiche TousLesRangs(int K)
{
    return CalculerDisposition(K, TousRangsStockes, TableGains{}).valeur();
}

// Un cas de recherche : K, les numéros cochés (1 à coches ; 0 : aucun, les 49 numéros) et les
// bornes.
struct CasRecherche {
    int K, coches, inf, sup;
    ParametresBornes Parametres() const
    {
        std::vector<std::uint16_t> numeros(static_cast<std::size_t>(coches));
        std::iota(numeros.begin(), numeros.end(), 1);
        return {inf, sup, false, TousLesRangs(K), numeros, {}};
    }
    std::vector<int> Candidats() const
    {
        std::vector<int> candidats(std::size_t(coches == 0 ? 49 : coches));
        std::iota(candidats.begin(), candidats.end(), 1);
        return candidats;
    }
};

// Le contexte d'un traitement de fond, dans le fil du banc : ce qui serait confié au fil principal
// y est fait tout de suite.
struct ContexteBanc {
    const std::atomic<bool> *arret = nullptr;
    bool ArretDemande() const { return arret && arret->load(std::memory_order_relaxed); }
    void Poster(std::function<void()> appel) { appel(); }
};

const ParametresTri TriParDefaut{0, false, 0};

// Le chemin du programme : la tâche de la recherche, par son rapport par lots ; la liste triée
// dans le fil de la recherche, puis remise et prise (std::move) comme par la liste en mémoire.
ListeCombinaisons Chemin(const ParametresBornes &p, const std::atomic<bool> *arret = nullptr)
{
    ListeCombinaisons prise;
    auto recepteur = std::make_shared<RecepteurRecherche>();
    recepteur->Liste = [&prise](ListeCombinaisons &liste) { prise = std::move(liste); };
    ContexteBanc contexte{arret};
    CorpsTraitement<ContexteBanc>(CreerRechercheBornes(Instantane(), p, TriParDefaut), recepteur)(contexte);
    return prise;
}

// La liste de toutes les combinaisons de 5 numéros sorties au plus une fois (1 906 884 fiches).
const ListeCombinaisons &GrandeListe()
{
    static const ListeCombinaisons liste = Chemin(CasRecherche{5, 0, 0, 1}.Parametres());
    return liste;
}

// La même, ses rangs remplis par « &Rangs » : le tri approfondi et celui par gains la lisent.
const ListeCombinaisons &GrandeListeRangs()
{
    static const ListeCombinaisons liste = [] {
        ListeCombinaisons l = GrandeListe();
        const RecepteurRecherche aucun;
        RapportDirect rapport(aucun);
        RemplirRangs(*Instantane(), l, GenreRemplissage::Rangs, rapport);
        return l;
    }();
    return liste;
}

// Les gains des rangs 2 à 5 de cinq numéros.
TableGains GainsCinq()
{
    TableGains gains;
    gains.NbRangsGain[5] = 4;
    gains.PremierRangGain[5] = 2;
    for (int r = 2; r <= 5; ++r)
        gains.GainsRangs[5][std::size_t(r)][1] = double(r * r * r);
    return gains;
}

// Mesure alternée : le chemin puis sa référence, Repetitions fois. Chaque mesure rend la durée d'un
// appel ; un passage en fait assez pour durer DureePassage (un cas de quelques dizaines de
// microsecondes en fait des centaines, qu'un seul à-coup de la machine ne décide pas) et rend
// leur moyenne.
void Alterner(benchmark::State &etat, const std::function<double()> &chemin,
              const std::function<double()> &reference)
{
    const int tours = std::max(1, int(DureePassage / std::max(chemin(), reference())));
    const auto passage = [tours](const std::function<double()> &mesure) {
        double total = 0.0;
        for (int t = 0; t < tours; ++t)
            total += mesure();
        return total / tours;
    };
    etat.counters["appels_par_passage"] = tours;
    for (auto _ : etat) {
        std::vector<double> c, r;
        for (int i = 0; i < Repetitions; ++i) {
            c.push_back(passage(chemin));
            r.push_back(passage(reference));
        }
        const double mc = Mediane(c), mr = Mediane(r);
        etat.SetIterationTime(mc);
        etat.counters["chemin_ms"] = mc * 1e3;
        etat.counters["reference_ms"] = mr * 1e3;
        etat.counters["rapport"] = mc / mr;
    }
}

// La crête et la taille de la liste finale d'un chemin parti de `avant` octets en usage.
void NoterMemoire(benchmark::State &etat, std::size_t avant, const ListeCombinaisons &liste)
{
    etat.counters["crete_sur_liste"] = double(Crete() - avant) / double(OctetsDe(liste));
    etat.counters["liste_Mo"] = double(OctetsDe(liste)) / (1024.0 * 1024.0);
    etat.counters["fiches"] = double(liste.Nombre());
}

// Un chemin qui fait une liste (recherche, chargement) ; la crête compte tout ce qu'il alloue.
double MesurerCreation(benchmark::State &etat, const std::function<ListeCombinaisons()> &creer)
{
    const std::size_t avant = OctetsEnUsage();
    RemettreCrete();
    const auto debut = Horloge::now();
    const ListeCombinaisons liste = creer();
    const double duree = Secondes(debut);
    NoterMemoire(etat, avant, liste);
    return duree;
}

// Le chemin d'une commande sur une copie de la liste source (la copie hors mesure) ; la crête
// compte la liste traitée.
double MesurerSurCopie(benchmark::State &etat, const ListeCombinaisons &source,
                       const std::function<void(ListeCombinaisons &)> &commande)
{
    ListeCombinaisons liste = source;
    const std::size_t avant = OctetsEnUsage() - OctetsDe(liste);
    RemettreCrete();
    const auto debut = Horloge::now();
    commande(liste);
    const double duree = Secondes(debut);
    NoterMemoire(etat, avant, liste);
    return duree;
}

double MesurerReference(const std::function<void()> &reference)
{
    const auto debut = Horloge::now();
    reference();
    return Secondes(debut);
}

void RechercheSelonLesBornes(benchmark::State &etat)
{
    const CasRecherche c{int(etat.range(0)), int(etat.range(1)), int(etat.range(2)), int(etat.range(3))};
    const ParametresBornes p = c.Parametres();
    const auto calculerReference = [&] {
        return reference::ListeBornes(TiragesReference(), c.K, c.Candidats(), c.inf, c.sup);
    };
    const ListeCombinaisons liste = Chemin(p);
    if (!std::ranges::equal(liste.Mots(), calculerReference())) {
        etat.SkipWithError("la liste du chemin diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(liste.Nombre());
    Alterner(
        etat, [&] { return MesurerCreation(etat, [&] { return Chemin(p); }); },
        [&] { return MesurerReference([&] { benchmark::DoNotOptimize(calculerReference().data()); }); });
}
BENCHMARK(RechercheSelonLesBornes)
    ->ArgNames({"K", "coches", "inf", "sup"})
    ->Args({2, 0, 0, 100})
    ->Args({3, 0, 0, 100})
    ->Args({4, 0, 0, 1})
    ->Args({4, 0, 0, 100})
    ->Args({5, 0, 0, 1})
    ->Args({6, 36, 0, 0})
    ->Args({7, 29, 0, 0})
    ->Args({8, 26, 0, 0})
    ->Args({9, 24, 0, 0})
    ->Args({10, 24, 0, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void ChargementDUnFichier(benchmark::State &etat)
{
    const ListeCombinaisons &source = GrandeListeRangs();
    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath("Grande.lst");
    const reference::Mots mots(source.Mots().begin(), source.Mots().end());
    if (!reference::EcrireArchive(chemin, "Grande.tmp",
                                  reference::TexteFichier(5, TousRangsStockes, 1, 100, mots))) {
        etat.SkipWithError("le fichier n'a pas pu être écrit");
        return;
    }
    const auto charger = [&] { return ChargerFichierListe(chemin, TableGains{}, Base().NbTirages); };
    const Resultat<ListeCombinaisons> lue = charger();
    const std::optional<reference::Mots> reference = reference::LireFichier(chemin);
    if (!lue || !reference || !std::ranges::equal(lue->Mots(), *reference) || *reference != mots) {
        etat.SkipWithError("la liste chargée diffère de la référence");
        return;
    }
    etat.counters["fichier_Mo"] = double(QFileInfo(chemin).size()) / (1024.0 * 1024.0);
    Alterner(
        etat, [&] { return MesurerCreation(etat, [&] { return charger().valeur(); }); },
        [&] { return MesurerReference([&] { benchmark::DoNotOptimize(reference::LireFichier(chemin)); }); });
}
BENCHMARK(ChargementDUnFichier)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Un tri de la grande liste (rangs remplis) contre le tri par clé de la référence (la clé de
// chaque fiche selon la même règle).
template <class Cle>
void Tri(benchmark::State &etat, const std::function<void(ListeCombinaisons &)> &trier, Cle cle)
{
    const ListeCombinaisons &source = GrandeListeRangs();
    const reference::Mots mots(source.Mots().begin(), source.Mots().end());
    const std::size_t largeur = reference::LongueurFiche(5);
    ListeCombinaisons triee = source;
    trier(triee);
    if (!std::ranges::equal(triee.Mots(), reference::TriParCle(mots, largeur, cle))) {
        etat.SkipWithError("la liste triée diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(triee.Nombre());
    Alterner(
        etat, [&] { return MesurerSurCopie(etat, source, trier); },
        [&] {
            return MesurerReference(
                [&] { benchmark::DoNotOptimize(reference::TriParCle(mots, largeur, cle).data()); });
        });
}

void TriLexicographique(benchmark::State &etat)
{
    const bool croissant = etat.range(0) == 1;
    Tri(
        etat, [croissant](ListeCombinaisons &l) { TrierLexicographique(l, croissant); },
        reference::CleNumeros(5, croissant));
}
BENCHMARK(TriLexicographique)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Les tris des statistiques, par défaut NbFois décroissant : simple (le bloc du rang 5),
// approfondi (du rang 5 au rang 0, le premier qui diffère), par gains (les rangs 2 à 5).
void TriDesStatistiques(benchmark::State &etat)
{
    const auto genre = GenreTri(etat.range(0));
    const TableGains gains = GainsCinq();
    const auto trier = [&](ListeCombinaisons &l) { TrierListe(l, genre, {0, false, 5}, gains); };
    const auto cle = [](const std::uint16_t *fiche, int bloc) {
        return reference::CleDecroissante(fiche[5 * bloc]);
    };
    switch (genre) {
    case GenreTri::Simple:
        Tri(etat, trier, [&](const std::uint16_t *fiche) { return cle(fiche, 5); });
        break;
    case GenreTri::Profondeur:
        Tri(etat, trier, [&](const std::uint16_t *fiche) {
            std::array<std::uint16_t, 6> cles{};
            for (int r = 5; r >= 0; --r)
                cles[std::size_t(5 - r)] = cle(fiche, r);
            return cles;
        });
        break;
    case GenreTri::Gains:
        Tri(etat, trier, [&](const std::uint16_t *fiche) {
            double total = 0.0;
            for (int r = 2; r <= 5; ++r)
                total += double(fiche[5 * r]) * gains.GainsRangs[5][std::size_t(r)][1];
            return -total;
        });
        break;
    }
}
BENCHMARK(TriDesStatistiques)
    ->Arg(int(GenreTri::Simple))
    ->Arg(int(GenreTri::Profondeur))
    ->Arg(int(GenreTri::Gains))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void RetraitDesOccurrencesMultiples(benchmark::State &etat)
{
    // Une fiche sur quatre prend les numéros de la précédente : 476 721 occurrences multiples.
    static const ListeCombinaisons source = [] {
        ListeCombinaisons l = GrandeListe();
        const DispositionFiche &d = l.Disposition();
        for (qsizetype i = 1; i < l.Nombre(); i += 4)
            std::ranges::copy(l.Numeros(i - 1), l.Fiche(i).begin() + d.DebutNumeros);
        return l;
    }();
    const reference::Mots mots(source.Mots().begin(), source.Mots().end());
    ListeCombinaisons sansDoublons = source;
    RetirerOccurrencesMultiples(sansDoublons);
    if (!std::ranges::equal(sansDoublons.Mots(), reference::SansDoublons(mots, 5))) {
        etat.SkipWithError("la liste sans doublons diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(sansDoublons.Nombre());
    Alterner(
        etat,
        [&] {
            return MesurerSurCopie(etat, source,
                                   [](ListeCombinaisons &l) { RetirerOccurrencesMultiples(l); });
        },
        [&] {
            return MesurerReference(
                [&] { benchmark::DoNotOptimize(reference::SansDoublons(mots, 5).data()); });
        });
}
BENCHMARK(RetraitDesOccurrencesMultiples)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ce qui se fait sur le fil principal à 1 906 884 fiches, sans référence : chaque commande sur une
// copie de la grande liste en mémoire, 32 736 rangées sélectionnées.
void FilPrincipal(benchmark::State &etat)
{
    std::vector<int> rangees(Capacite);
    std::iota(rangees.begin(), rangees.end(), 0);
    const ListeCombinaisons &source = GrandeListe();
    ListeCombinaisons tampon(source.Disposition(), source.TirageInf(), source.TirageSup());
    CopierSelection(source, rangees, tampon, Capacite);
    std::vector<double> durees;
    for (auto _ : etat) {
        etat.PauseTiming();
        ListeCombinaisons memoire = source, arrivee;
        etat.ResumeTiming();
        const auto debut = Horloge::now();
        switch (etat.range(0)) {
        case 0:
            CopierVersListePrincipale(tampon, rangees, memoire);
            break;
        case 1:
            DeplacerSelection(memoire, rangees, arrivee, Capacite);
            break;
        case 2:
            SupprimerSelectionListe(memoire, rangees);
            break;
        }
        durees.push_back(Secondes(debut));
        etat.PauseTiming();
        memoire = {};
        etat.ResumeTiming();
    }
    etat.counters["mediane_ms"] = Mediane(durees) * 1e3;
}
BENCHMARK(FilPrincipal)
    ->ArgName("copie0_deplacement1_suppression2")
    ->DenseRange(0, 2)
    ->Iterations(Repetitions)
    ->Unit(benchmark::kMillisecond);

// Délai entre une demande d'arrêt et la fin d'un traitement qui tourne dans un autre fil. La
// demande vient à tant de pour cent de la durée du traitement mené sans arrêt, mesurée d'abord
// (sans_arret_ms) : tôt, au milieu, tard. preparer() fait hors mesure ce que le traitement prend
// (une copie de la liste) ; lancer(arret) le mène. Le temps du banc est la moyenne des délais ;
// pire_ms, le plus long.
void MesurerArret(benchmark::State &etat, int pourcent, const std::function<void()> &preparer,
                  const std::function<void(const std::atomic<bool> &)> &lancer)
{
    const std::atomic<bool> jamais{false};
    preparer();
    const auto debut = Horloge::now();
    lancer(jamais);
    const double sansArret = Secondes(debut);
    const auto attente = std::chrono::duration<double>(sansArret * double(pourcent) / 100.0);
    double pire = 0.0;
    for (auto _ : etat) {
        preparer();
        std::atomic<bool> arret{false};
        std::thread fil([&] { lancer(arret); });
        std::this_thread::sleep_for(attente);
        const auto demande = Horloge::now();
        arret.store(true);
        fil.join();
        const double delai = Secondes(demande);
        etat.SetIterationTime(delai);
        pire = std::max(pire, delai);
    }
    etat.counters["sans_arret_ms"] = sansArret * 1e3;
    etat.counters["pire_ms"] = pire * 1e3;
}

// La recherche : la liste remise (les fiches trouvées jusque-là, triées).
void ArretDeLaRecherche(benchmark::State &etat)
{
    const ParametresBornes p = CasRecherche{5, 0, 0, 1}.Parametres();
    MesurerArret(
        etat, int(etat.range(0)), [] {},
        [&](const std::atomic<bool> &arret) { benchmark::DoNotOptimize(Chemin(p, &arret).Nombre()); });
}
BENCHMARK(ArretDeLaRecherche)
    ->ArgName("attente_pourcent")
    ->Arg(5)
    ->Arg(50)
    ->Arg(95)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Les traitements de la liste en mémoire (1 906 884 fiches, rangs remplis) qu'offre un « STOP » :
// le tri approfondi, le retrait des occurrences multiples, la copie de 32 736 fiches vers elle ;
// chacun sur une copie de la liste faite hors mesure.
void ArretDesTraitementsDeListe(benchmark::State &etat)
{
    class Suivi final : public SuiviTraitement
    {
    public:
        explicit Suivi(const std::atomic<bool> &arret) : arret_(arret) {}
        bool ArretDemande() const override { return arret_.load(std::memory_order_relaxed); }

    private:
        const std::atomic<bool> &arret_;
    };
    const ListeCombinaisons &source = GrandeListeRangs();
    ListeCombinaisons ajout(source.Disposition(), source.TirageInf(), source.TirageSup());
    for (qsizetype i = 0; i < Capacite; ++i)
        ajout.AjouterCopie(source, i);
    const std::function<bool(ListeCombinaisons &, const SuiviTraitement &)> travaux[] = {
        [](ListeCombinaisons &l, const SuiviTraitement &s) {
            return TrierListe(l, GenreTri::Profondeur, {0, false, 5}, {}, s);
        },
        [](ListeCombinaisons &l, const SuiviTraitement &s) {
            return RetirerOccurrencesMultiples(l, s).has_value();
        },
        [&ajout](ListeCombinaisons &l, const SuiviTraitement &s) {
            return AjouterVersListePrincipale(ajout, l, s);
        },
    };
    const auto &travail = travaux[etat.range(0)];
    ListeCombinaisons liste;
    MesurerArret(
        etat, int(etat.range(1)), [&] { liste = ListeCombinaisons(source); }, // un bloc juste à sa taille
        [&](const std::atomic<bool> &arret) { benchmark::DoNotOptimize(travail(liste, Suivi(arret))); });
}
BENCHMARK(ArretDesTraitementsDeListe)
    ->ArgNames({"approfondi0_doublons1_copie2", "attente_pourcent"})
    ->ArgsProduct({{0, 1, 2}, {5, 50, 95}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
