// Les grandes listes, chemin par chemin, chacun contre une référence écrite à part
// (ReferenceGrandesListes.h) et vérifiée égale, fiche pour fiche et dans le même ordre, dans la
// même exécution :
// - la recherche selon les bornes sur les 100 tirages de la base, tout son chemin : la tâche du
//   programme (CreerRechercheBornes), son rapport par lots et la remise de la liste triée, pour
//   chaque K de 2 à 10 avec les bornes qui donnent les plus grandes listes (de 1 176 à 1 961 256
//   fiches ; au-delà de cinq numéros, des numéros cochés, sans quoi la recherche est refusée) ;
// - à 1 906 884 fiches : le chargement d'un fichier « .lst », le remplissage des rangs (« &Rangs »),
//   les deux tris lexicographiques, les tris simple, approfondi et par gains (rangs remplis), le
//   retrait des occurrences multiples, et celui d'une liste déjà dans l'ordre, qui s'y sait (une
//   passe) ou non (le cas général).
// Chaque mesure alterne le chemin et sa référence (Repetitions fois) : chemin_ms et reference_ms
// sont leurs médianes, rapport = chemin_ms / reference_ms. Chacun écrit dans de la mémoire neuve,
// comme une liste du programme : la référence prend ses blocs dans les mêmes conditions (grandes
// pages demandées, rien mis à zéro), et rend son résultat après la mesure, comme le chemin sa liste.
// À côté de chaque temps, ce que la mémoire a coûté (Cout) : les fautes de page (chemin_fautes,
// reference_fautes) et le temps passé dans le système (chemin_systeme_ms, reference_systeme_ms), et
// la référence nue, l'écriture des octets de la liste dans de la mémoire neuve (PremierToucher) en
// pages ordinaires (nu_ms, nu_fautes) et en grandes pages (nu_grandes_pages_ms, ..._fautes) : un
// chemin proche de la première, avec ses dizaines de milliers de fautes, est lié à la mémoire, non
// au calcul. La charge de la machine est dans l'en-tête du banc (Load Average) : une machine chargée
// allonge surtout la première écriture de chaque page neuve.
//
// Mémoire (MemoireCrete.h : la mémoire résidente du processus) : crete_sur_liste est le plus haut
// de la mémoire que le chemin tient (la liste qu'il traite comprise) sur la mémoire de la plus
// grande des listes qu'il reçoit et rend, à côté de l'objectif (objectif_crete = 1,2).
//
// Les commandes elles-mêmes, dans la fenêtre (pas du fil principal, délai d'un « STOP »,
// mémoire) : bench_commandes_listes.
#include "GrandesListes.h"
#include "MemoireCrete.h"

#include "core/search/RechercheBornes.h"
#include "core/search/TriCombinaisons.h"
#include "ui/lists/ChargementListe.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

using namespace grandes_listes;

constexpr int Repetitions = 7;
constexpr double DureePassage = 0.02; // secondes
constexpr double ObjectifCrete = 1.2;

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

// Mesure alternée : le chemin puis sa référence, Repetitions fois. Chaque mesure rend le coût d'un
// appel ; un passage en fait assez pour durer DureePassage (un cas de quelques dizaines de
// microsecondes en fait des centaines, qu'un seul à-coup de la machine ne décide pas) et rend
// leur moyenne. À côté : la référence nue de la mémoire, l'écriture des octets de la liste dans de la
// mémoire neuve, en pages ordinaires et en grandes pages (PremierToucher).
void Alterner(benchmark::State &etat, const std::function<Cout()> &chemin,
              const std::function<Cout()> &reference, std::size_t octetsListe)
{
    const int tours = std::max(1, int(DureePassage / std::max(chemin().secondes, reference().secondes)));
    const auto passage = [tours](const std::function<Cout()> &mesure) {
        Cout total;
        for (int t = 0; t < tours; ++t) {
            const Cout c = mesure();
            total = {total.secondes + c.secondes, total.fautes + c.fautes, total.systemeMs + c.systemeMs};
        }
        return Cout{total.secondes / tours, total.fautes / tours, total.systemeMs / tours};
    };
    etat.counters["appels_par_passage"] = tours;
    for (auto _ : etat) {
        std::vector<Cout> c, r, nu, nuGrandes;
        for (int i = 0; i < Repetitions; ++i) {
            c.push_back(passage(chemin));
            r.push_back(passage(reference));
            nu.push_back(PremierToucher(octetsListe, false));
            nuGrandes.push_back(PremierToucher(octetsListe, true));
        }
        const Cout mc = Medianes(c), mr = Medianes(r), mn = Medianes(nu), mg = Medianes(nuGrandes);
        etat.SetIterationTime(mc.secondes);
        etat.counters["chemin_ms"] = mc.secondes * 1e3;
        etat.counters["reference_ms"] = mr.secondes * 1e3;
        etat.counters["rapport"] = mc.secondes / mr.secondes;
        etat.counters["chemin_fautes"] = mc.fautes;
        etat.counters["chemin_systeme_ms"] = mc.systemeMs;
        etat.counters["reference_fautes"] = mr.fautes;
        etat.counters["reference_systeme_ms"] = mr.systemeMs;
        etat.counters["nu_ms"] = mn.secondes * 1e3;
        etat.counters["nu_fautes"] = mn.fautes;
        etat.counters["nu_grandes_pages_ms"] = mg.secondes * 1e3;
        etat.counters["nu_grandes_pages_fautes"] = mg.fautes;
    }
}

// La crête d'un chemin parti de `avant` octets en usage, sur la mémoire de sa plus grande liste
// (`octetsListe`), et la liste qu'il rend.
void NoterMemoire(benchmark::State &etat, std::size_t avant, std::size_t octetsListe,
                  const ListeCombinaisons &liste)
{
    etat.counters["crete_sur_liste"] = double(Crete() - avant) / double(octetsListe);
    etat.counters["objectif_crete"] = ObjectifCrete;
    etat.counters["liste_Mo"] = double(OctetsDe(liste)) / (1024.0 * 1024.0);
    etat.counters["fiches"] = double(liste.Nombre());
}

// Un chemin qui fait une liste (recherche, chargement) ; la crête compte tout ce qu'il écrit. La liste
// est rendue après la mesure.
Cout MesurerCreation(benchmark::State &etat, const std::function<ListeCombinaisons()> &creer)
{
    const std::size_t avant = OctetsEnUsage();
    RemettreCrete();
    const ReleveCout releve;
    const ListeCombinaisons liste = creer();
    const Cout cout = releve.Fin();
    NoterMemoire(etat, avant, OctetsDe(liste), liste);
    return cout;
}

// Le chemin d'une commande sur une copie de la liste source (la copie hors mesure) ; la crête
// compte la liste traitée.
Cout MesurerSurCopie(benchmark::State &etat, const ListeCombinaisons &source,
                     const std::function<void(ListeCombinaisons &)> &commande)
{
    ListeCombinaisons liste = source;
    const std::size_t recue = OctetsDe(liste);
    const std::size_t avant = OctetsEnUsage() - recue;
    RemettreCrete();
    const ReleveCout releve;
    commande(liste);
    const Cout cout = releve.Fin();
    NoterMemoire(etat, avant, std::max(recue, OctetsDe(liste)), liste);
    return cout;
}

// La référence, dont le résultat est rendu après la mesure, comme la liste du chemin.
template <class Reference> Cout MesurerReference(const Reference &reference)
{
    const ReleveCout releve;
    const auto resultat = reference();
    const Cout cout = releve.Fin();
    benchmark::DoNotOptimize(&resultat);
    return cout;
}

void RechercheSelonLesBornes(benchmark::State &etat)
{
    const CasRecherche c{int(etat.range(0)), int(etat.range(1)), int(etat.range(2)), int(etat.range(3))};
    const ParametresBornes p = c.Parametres();
    const auto calculerReference = [&] {
        return reference::ListeBornes(TiragesReference(), c.K, c.Candidats(), c.inf, c.sup, TousRangsStockes);
    };
    const ListeCombinaisons liste = Chemin(p);
    if (!std::ranges::equal(liste.Mots(), calculerReference())) {
        etat.SkipWithError("la liste du chemin diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(liste.Nombre());
    Alterner(
        etat, [&] { return MesurerCreation(etat, [&] { return Chemin(p); }); },
        [&] { return MesurerReference(calculerReference); }, OctetsDe(liste));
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
        [&] { return MesurerReference([&] { return reference::LireFichier(chemin); }); }, OctetsDe(source));
}
BENCHMARK(ChargementDUnFichier)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// « &Rangs » sur la grande liste telle que la recherche la rend : chaque fiche reçoit ses blocs sous
// le rang le plus haut, sur les 100 tirages.
void RemplissageDesRangs(benchmark::State &etat)
{
    const ListeCombinaisons &source = GrandeListe();
    const reference::Mots mots = MotsDe(source);
    ListeCombinaisons remplie = source;
    RemplirLesRangs(remplie);
    reference::Mots attendues = mots;
    reference::RemplirRangs(TiragesReference(), attendues, 5);
    if (!std::ranges::equal(remplie.Mots(), attendues)) {
        etat.SkipWithError("les rangs remplis diffèrent de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(remplie.Nombre());
    Alterner(
        etat, [&] { return MesurerSurCopie(etat, source, RemplirLesRangs); },
        [&] {
            reference::Mots copie = mots;
            return MesurerReference([&] {
                reference::RemplirRangs(TiragesReference(), copie, 5);
                return copie.size();
            });
        },
        OctetsDe(source));
}
BENCHMARK(RemplissageDesRangs)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Un cas par mode des grandes listes : des fiches de 70 octets (mode 2) et de 20 (mode 0).
void ChaqueMode(benchmark::internal::Benchmark *banc)
{
    banc->ArgName("mode")
        ->Arg(TousRangsStockes)
        ->Arg(PremierRangStocke)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// La grande liste d'un mode : rangs remplis en mode 2 (le tri approfondi et celui par gains les
// lisent), le premier rang seul en mode 0 (des fiches de 20 octets).
const ListeCombinaisons &GrandeListeDuMode(int mode)
{
    return mode == TousRangsStockes ? GrandeListeRangs() : GrandeListe(PremierRangStocke);
}

// Un tri d'une grande liste contre le tri par clé de la référence (la clé de chaque fiche selon la
// même règle).
template <class Cle>
void Tri(benchmark::State &etat, const ListeCombinaisons &source,
         const std::function<void(ListeCombinaisons &)> &trier, Cle cle)
{
    const reference::Mots mots = MotsDe(source);
    const auto largeur = std::size_t(source.Disposition().NbMots);
    ListeCombinaisons triee = source;
    trier(triee);
    if (!std::ranges::equal(triee.Mots(), reference::TriParCle(mots, largeur, cle))) {
        etat.SkipWithError("la liste triée diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(triee.Nombre());
    etat.counters["octets_fiche"] = double(2 * largeur);
    Alterner(
        etat, [&] { return MesurerSurCopie(etat, source, trier); },
        [&] { return MesurerReference([&] { return reference::TriParCle(mots, largeur, cle); }); },
        OctetsDe(source));
}

void TriLexicographique(benchmark::State &etat)
{
    const bool croissant = etat.range(0) == 1;
    const auto mode = int(etat.range(1));
    Tri(
        etat, GrandeListeDuMode(mode),
        [croissant](ListeCombinaisons &l) { TrierLexicographique(l, croissant); },
        reference::CleNumeros(5, mode, croissant));
}
BENCHMARK(TriLexicographique)
    ->ArgNames({"croissant", "mode"})
    ->Args({1, TousRangsStockes})
    ->Args({0, TousRangsStockes})
    ->Args({1, PremierRangStocke})
    ->Args({0, PremierRangStocke})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Les tris des statistiques de la grande liste aux rangs remplis, par défaut NbFois décroissant :
// simple (le bloc du rang 5), approfondi (du rang 5 au rang 0, le premier qui diffère), par gains (les
// rangs 2 à 5).
void TriDesStatistiques(benchmark::State &etat)
{
    const auto genre = GenreTri(etat.range(0));
    const TableGains gains = GainsCinq();
    const auto trier = [&](ListeCombinaisons &l) { TrierListe(l, genre, {0, false, 5}, gains); };
    const auto cle = [](const std::uint16_t *fiche, int bloc) {
        return reference::CleDecroissante(fiche[5 * bloc]);
    };
    const ListeCombinaisons &source = GrandeListeRangs();
    switch (genre) {
    case GenreTri::Simple:
        Tri(etat, source, trier, [&](const std::uint16_t *fiche) { return cle(fiche, 5); });
        break;
    case GenreTri::Profondeur:
        Tri(etat, source, trier, [&](const std::uint16_t *fiche) {
            std::array<std::uint16_t, 6> cles{};
            for (int r = 5; r >= 0; --r)
                cles[std::size_t(5 - r)] = cle(fiche, r);
            return cles;
        });
        break;
    case GenreTri::Gains:
        Tri(etat, source, trier, [&](const std::uint16_t *fiche) {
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

// Le tri simple selon l'écart croissant (le bloc du rang le plus haut), dans chaque mode : ses fiches
// changent toutes de place.
void TriSimpleEcart(benchmark::State &etat)
{
    const auto mode = int(etat.range(0));
    const ListeCombinaisons &source = GrandeListeDuMode(mode);
    const std::size_t ecart = std::size_t(source.Disposition().DebutBlocHaut) + 1;
    Tri(
        etat, source,
        [](ListeCombinaisons &l) {
            TrierListe(l, GenreTri::Simple, {1, true, 5}, TableGains{});
        },
        [ecart](const std::uint16_t *fiche) { return std::int16_t(fiche[ecart]); });
}
BENCHMARK(TriSimpleEcart)->Apply(ChaqueMode);

// Le retrait des occurrences multiples d'une liste, vérifié égal aux fiches attendues, puis mesuré en
// alternance avec sa référence (qui rend son coût).
void Retrait(benchmark::State &etat, const ListeCombinaisons &source, const reference::Mots &attendues,
             const std::function<Cout()> &reference)
{
    ListeCombinaisons sansDoublons = source;
    RetirerOccurrencesMultiples(sansDoublons);
    if (!std::ranges::equal(sansDoublons.Mots(), attendues)) {
        etat.SkipWithError("la liste sans doublons diffère de la référence");
        return;
    }
    etat.counters["fiches_egales"] = double(sansDoublons.Nombre());
    etat.counters["octets_fiche"] = double(2 * sansDoublons.Disposition().NbMots);
    Alterner(
        etat,
        [&] {
            return MesurerSurCopie(etat, source,
                                   [](ListeCombinaisons &l) { RetirerOccurrencesMultiples(l); });
        },
        reference, OctetsDe(source));
}

void RetraitDesOccurrencesMultiples(benchmark::State &etat)
{
    const auto mode = int(etat.range(0));
    const ListeCombinaisons &source = GrandeListeDoublons(mode);
    const reference::Mots mots = MotsDe(source);
    Retrait(etat, source, reference::SansDoublons(mots, 5, mode),
            [&] { return MesurerReference([&] { return reference::SansDoublons(mots, 5, mode); }); });
}
BENCHMARK(RetraitDesOccurrencesMultiples)->Apply(ChaqueMode);

// Le retrait des occurrences multiples d'une liste déjà dans l'ordre lexicographique, qui se sait dans
// cet ordre (sue = 1 : triée par le programme, nettoyée en une passe) ou non (sue = 0 : les mêmes
// fiches, lues sans leur ordre, le cas général qui le calcule), contre une passe sur place qui garde
// la dernière fiche de chaque suite ; les fiches gardées sont celles du cas le plus général.
void RetraitDUneListeEnOrdre(benchmark::State &etat)
{
    const auto mode = int(etat.range(0));
    const ListeCombinaisons &enOrdre = GrandeListeDoublonsEnOrdre(mode);
    ListeCombinaisons nonSue(enOrdre.Disposition(), enOrdre.TirageInf(), enOrdre.TirageSup());
    if (etat.range(1) == 0)
        nonSue.Ajouter(enOrdre.Mots());
    const reference::Mots mots = MotsDe(enOrdre);
    reference::Mots attendues = mots;
    reference::RetirerDoublonsEnOrdre(attendues, 5, mode);
    if (attendues != reference::SansDoublons(MotsDe(GrandeListeDoublons(mode)), 5, mode)) {
        etat.SkipWithError("la passe de la référence diffère du retrait de la liste en désordre");
        return;
    }
    Retrait(etat, etat.range(1) == 1 ? enOrdre : nonSue, attendues, [&] {
        reference::Mots copie = mots;
        return MesurerReference([&] {
            reference::RetirerDoublonsEnOrdre(copie, 5, mode);
            return copie.size();
        });
    });
}
BENCHMARK(RetraitDUneListeEnOrdre)
    ->ArgNames({"mode", "sue"})
    ->Args({TousRangsStockes, 1})
    ->Args({TousRangsStockes, 0})
    ->Args({PremierRangStocke, 1})
    ->Args({PremierRangStocke, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
