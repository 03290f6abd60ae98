/*
 * Runs search tasks and list treatments on the worker thread of ControleurTraitements and checks
 * what reaches the main thread. Reports must arrive in order, all before the end callback. A stop
 * must give a prefix of the full result, with no bounds and a single end. A failure must still
 * deliver what was already sent. A list held during a treatment must come back whole, either as it
 * was or fully done. Reception gathers the reports and notes how many had arrived when the end
 * came. TacheRetenue pins the moment of the stop to a given progression step so the results do not
 * depend on timing. Each check compares against the same task run directly with Executer.
 */
#include "../../commun/AttenteEvenements.h"
#include "AidesRecherche.h"
#include "core/lists/FichierListe.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/lists/TraitementsDeListe.h"
#include "core/search/TachesRecherche.h"
#include "core/search/TriCombinaisons.h"
#include "platform/traitements/ControleurTraitements.h"
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace
{

// Ce que le fil principal reçoit d'une recherche lancée dans le contrôleur.
struct Reception {
    Collecte collecte;
    std::vector<FinTraitement> fins;
    // Counts copied inside the end callback. Comparing them with the final totals proves every
    // report was delivered before the end.
    std::size_t fichesAvantFin = 0, lignesAvantFin = 0, bornesAvantFin = 0;
    // Built from collecte so every report lands in it. It is shared because the task body keeps a
    // reference while it runs.
    std::shared_ptr<const RecepteurRecherche> recepteur =
        std::make_shared<const RecepteurRecherche>(collecte.Recepteur());

    IdTraitement Lancer(ControleurTraitements &controleur, std::shared_ptr<const TCombThread> tache)
    {
        return controleur.Lancer(CorpsTraitement<ContexteTraitement>(std::move(tache), recepteur),
                                 [this](const FinTraitement &fin) {
                                     fichesAvantFin = collecte.fiches.size();
                                     lignesAvantFin = collecte.lignes.size();
                                     bornesAvantFin = collecte.bornes.size();
                                     fins.push_back(fin);
                                 });
    }
    bool Finie() const { return !fins.empty(); }
};

// Draws generated from a fixed seed, with a snapshot covering all of them, from 1 to nbTirages, so
// every run of a test sees the same data.
std::shared_ptr<const InstantaneTirages> Instantane(int nbTirages, unsigned graine)
{
    std::mt19937 alea(graine);
    return std::make_shared<const InstantaneTirages>(
        InstantaneDeTirages(TiragesAleatoires(alea, nbTirages), 1, nbTirages));
}

// Une tâche qui en exécute une autre en attendant, au pas donné (0 : avant de commencer), que
// le fil principal demande l'arrêt : l'arrêt tombe ainsi toujours au même point.
class TacheRetenue : public TCombThread
{
public:
    TacheRetenue(std::shared_ptr<const TCombThread> tache, int pas)
        : TCombThread(nullptr), tache_(std::move(tache)), pas_(pas)
    {
    }
    void Execute(RapportRecherche &rapport) const override
    {
        Relais relais(rapport, pas_);
        // With step 0 the task does no work before the stop, so the stop arrives before any
        // report.
        if (pas_ == 0)
            relais.AttendreArret();
        tache_->Execute(relais);
    }

private:
    class Relais : public RapportRecherche
    {
    public:
        Relais(RapportRecherche &rapport, int pas) : rapport_(rapport), pas_(pas) {}
        bool ArretDemande() const override { return rapport_.ArretDemande(); }
        void AjouterResultat(std::span<const std::uint16_t> mots) override { rapport_.AjouterResultat(mots); }
        void AjouterLigne(const QString &ligne) override { rapport_.AjouterLigne(ligne); }
        void AfficherProgression(int position) override
        {
            rapport_.AfficherProgression(position);
            // The step is forwarded first, so the main thread's receiver can see it and ask for
            // the stop. Only then does the task wait, so nothing after that step is computed
            // before the stop.
            if (position == pas_)
                AttendreArret();
        }
        void EcrireBornes(int taille, std::optional<int> inf, int sup) override
        {
            rapport_.EcrireBornes(taille, inf, sup);
        }
        void CompterFiches(qsizetype nombre) override { rapport_.CompterFiches(nombre); }
        void RemettreListe(ListeCombinaisons liste) override { rapport_.RemettreListe(std::move(liste)); }
        void AttendreArret() const
        {
            // Busy wait that yields the processor; it ends only once the main thread has asked the
            // controller to stop.
            while (!rapport_.ArretDemande())
                std::this_thread::yield();
        }

    private:
        RapportRecherche &rapport_;
        int pas_;
    };
    std::shared_ptr<const TCombThread> tache_;
    int pas_;
};

// Une tâche qui remet des fiches puis échoue.
class TacheQuiEchoue : public TCombThread
{
public:
    TacheQuiEchoue() : TCombThread(nullptr) {}

protected:
    void Rechercher(RapportRecherche &rapport) const override
    {
        // Two identical fiches are sent before the exception, so the test can check that reports
        // made before a failure still arrive, both of them.
        const std::uint16_t fiche[] = {1, 2, 3};
        rapport.AjouterResultat(fiche);
        rapport.AjouterResultat(fiche);
        throw std::runtime_error("échec voulu");
    }
};

} // namespace

TEST(TraitementsRecherche, LesRapportsArriventDansLOrdreAvantLaFin)
{
    const auto tirages = Instantane(300, 31);
    ControleurTraitements controleur;
    // Both the plain search and the series search must behave the same way through the controller.
    for (const bool series : {false, true}) {
        const auto tache = CreerRechercheExtremes(tirages, 2, series, 3);
        Reception reception;
        reception.Lancer(controleur, tache);
        ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
        // Reference: the same task run synchronously, whose reports the threaded run must match in
        // content and order.
        const Collecte direct = Executer([&](RapportRecherche &r) { tache->Execute(r); });
        ASSERT_EQ(reception.fins.size(), 1u);
        EXPECT_EQ(reception.fins[0].Issue, IssueTraitement::Termine);
        EXPECT_EQ(reception.collecte.fiches, direct.fiches);
        EXPECT_EQ(reception.collecte.progression, direct.progression);
        EXPECT_EQ(reception.collecte.bornes, direct.bornes);
        // The whole list of fiches and the single bounds report were already received when the end
        // callback ran.
        EXPECT_EQ(reception.fichesAvantFin, direct.fiches.size());
        EXPECT_EQ(reception.bornesAvantFin, 1u);
    }
    // Les maxima seuls rapportent des lignes, et la taille 3 passe par le même chemin.
    const auto court = Instantane(120, 37);
    for (const int taille : {2, 3}) {
        Reception reception;
        reception.Lancer(controleur, CreerRechercheExtremes(court, taille, false, 0));
        ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
        const Collecte direct = Executer(
            [&](RapportRecherche &r) { CreerRechercheExtremes(court, taille, false, 0)->Execute(r); });
        EXPECT_EQ(reception.collecte.lignes, direct.lignes);
        EXPECT_EQ(reception.lignesAvantFin, direct.lignes.size());
    }
}

// 3000 draws give the size-3 search enough progression steps for a stop at step 3 to fall well
// before its end.
TEST(TraitementsRecherche, UnArretDonneUnPrefixeSansBornesEtUneSeuleFin)
{
    const auto tirages = Instantane(3000, 41);
    const auto tache = CreerRechercheExtremes(tirages, 3, false, 0);
    const Collecte entier = Executer([&](RapportRecherche &r) { tache->Execute(r); });
    ControleurTraitements controleur;
    for (const int arretApres : {0, 3}) {
        Reception reception;
        // The progression callback captures id by reference. It runs on the main thread after
        // Lancer has returned, so by then it sees the real id.
        IdTraitement id = AucunTraitement;
        // Arrêt demandé dès le lancement, ou à la troisième progression reçue.
        auto recepteur = reception.collecte.Recepteur();
        recepteur.Progression = [&](int p) {
            reception.collecte.progression.push_back(p);
            if (p == arretApres)
                controleur.DemanderArret(id);
        };
        reception.recepteur = std::make_shared<const RecepteurRecherche>(recepteur);
        // La tâche attend la demande d'arrêt à ce pas : la charge de la machine n'y change rien.
        id = reception.Lancer(controleur, std::make_shared<const TacheRetenue>(tache, arretApres));
        // For step 0 the stop is requested right after launch, while the task is still waiting
        // before its first report.
        if (arretApres == 0)
            controleur.DemanderArret(id);
        ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
        // Pending events are handled once more, so a late report or a second end would be counted
        // by the checks below.
        QCoreApplication::processEvents();
        ASSERT_EQ(reception.fins.size(), 1u);
        EXPECT_EQ(reception.fins[0].Issue, IssueTraitement::Arrete);
        EXPECT_TRUE(reception.collecte.bornes.empty());
        ASSERT_FALSE(reception.collecte.progression.empty()); // le premier pas se fait quand même
        const int dernier = reception.collecte.progression.back();
        // The last step received is below the total number of steps, proving the search stopped
        // early.
        EXPECT_LT(dernier, PasRechercheExtremes(3));
        std::vector<Fiche> prefixe;
        // Expected prefix: the fiches of the full search whose word 1 does not exceed the last
        // step reached.
        for (const Fiche &f : entier.fiches)
            if (f[1] <= dernier)
                prefixe.push_back(f);
        EXPECT_EQ(reception.collecte.fiches, prefixe);
        EXPECT_EQ(reception.fichesAvantFin, prefixe.size());
    }
}

TEST(TraitementsRecherche, UneTacheQuiEchoueRendCeQuElleARemis)
{
    ControleurTraitements controleur;
    Reception reception;
    reception.Lancer(controleur, std::make_shared<TacheQuiEchoue>());
    ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(reception.fins.size(), 1u);
    EXPECT_EQ(reception.fins[0].Issue, IssueTraitement::Echec);
    // The exception message becomes the error of the end.
    EXPECT_EQ(reception.fins[0].Erreur, QStringLiteral("échec voulu"));
    EXPECT_EQ(reception.collecte.fiches, (std::vector<Fiche>{{1, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(reception.fichesAvantFin, 2u);
}

TEST(TraitementsRecherche, LaFinEffaceLaReference)
{
    RecherchesEnCours enCours;
    enCours.RechercheComb2Max = 7;
    enCours.RechercheComb[2] = 7;
    enCours.RechercheRangs = 8;
    // Every reference equal to 7 is reset to 0, and a different one (8) stays.
    enCours.Effacer(7);
    EXPECT_EQ(enCours.RechercheComb2Max, 0u);
    EXPECT_EQ(enCours.RechercheComb[2], 0u);
    EXPECT_EQ(enCours.RechercheRangs, 8u);
    // Clearing 0 leaves non-zero references unchanged.
    enCours.Effacer(0);
    EXPECT_EQ(enCours.RechercheRangs, 8u);
}

TEST(TraitementsRecherche, FichesDesBornesPuisRangsRemplisSurLaListePrise)
{
    const auto tirages = Instantane(100, 43);
    const DispositionFiche disposition = Disposition(3, TousRangsStockes);
    ControleurTraitements controleur;

    // La recherche selon les bornes remet sa liste entière au fil principal, triée dans son
    // fil (tri simple sur EcartMax croissant), sans aucune fiche avant.
    ListeCombinaisons memoire;
    // Shared so the same receiver serves the bounds search and then the fill of ranks.
    auto recepteur = std::make_shared<RecepteurRecherche>();
    std::size_t lots = 0;
    // Counts batches of fiches. The bounds search must send none and deliver everything through
    // the Liste callback.
    recepteur->Resultats = [&](const LotFiches &) { ++lots; };
    recepteur->Liste = [&](ListeCombinaisons &liste) { memoire = std::move(liste); };
    std::vector<FinTraitement> fins;
    const ParametresBornes parametres{1, 3, false, disposition, {}, {}};
    const ParametresTri tri{2, true, 0};
    controleur.Lancer(
        CorpsTraitement<ContexteTraitement>(CreerRechercheBornes(tirages, parametres, tri), recepteur),
        [&](const FinTraitement &fin) {
            // Checked inside the end callback, to prove the list had been handed over before the
            // end.
            EXPECT_EQ(memoire.Type(), (TypeListe{3, TousRangsStockes, 1, 100}));
            fins.push_back(fin);
        });
    ASSERT_TRUE(AttendreQue([&] { return !fins.empty(); }));
    EXPECT_EQ(lots, 0u);
    Collecte direct =
        Executer([&](RapportRecherche &r) { RechercherBornes(*tirages, parametres, std::nullopt, r); });
    // The sort the task is asked for, redone here on word 15 + 2 in ascending order. The stable
    // sort keeps search order among ties.
    std::stable_sort(direct.fiches.begin(), direct.fiches.end(),
                     [](const Fiche &a, const Fiche &b) { return a[15 + 2] < b[15 + 2]; });
    ASSERT_EQ(memoire.Nombre(), qsizetype(direct.fiches.size()));
    // More than 100 fiches, so the comparison covers a real sort.
    ASSERT_GT(memoire.Nombre(), 100);
    for (qsizetype i = 0; i < memoire.Nombre(); ++i)
        ASSERT_TRUE(std::ranges::equal(memoire.Fiche(i), direct.fiches[std::size_t(i)]));

    // « &Rangs » sur la liste prise le temps du traitement, remplie sur place dans son fil ; le
    // nombre de fiches passées arrive au fil principal.
    ListeCombinaisons attendue = memoire;
    {
        const RecepteurRecherche aucun;
        RapportDirect rapport(aucun);
        // Expected result, computed synchronously on a copy with a receiver that ignores every
        // report.
        RemplirRangs(*tirages, attendue, GenreRemplissage::Rangs, rapport);
    }
    // The list leaves memoire for the whole run. The task fills it in place on its thread, and the
    // end callback moves it back.
    auto prise = std::make_shared<ListeCombinaisons>(std::move(memoire));
    qsizetype passees = 0;
    recepteur->FichesTrouvees = [&](qsizetype n) { passees = n; };
    fins.clear();
    controleur.Lancer(
        CorpsTraitement<ContexteTraitement>(std::make_shared<TRemplirRangsSearch>(tirages, prise), recepteur),
        [&](const FinTraitement &fin) {
            memoire = std::move(*prise);
            fins.push_back(fin);
        });
    ASSERT_TRUE(AttendreQue([&] { return !fins.empty(); }));
    EXPECT_EQ(fins[0].Issue, IssueTraitement::Termine);
    EXPECT_EQ(passees, memoire.Nombre());
    EXPECT_TRUE(std::ranges::equal(memoire.Mots(), attendue.Mots()));
}

// Les traitements d'une liste entière qu'offre un « STOP », dans le fil du contrôleur, sur la
// liste qu'ils tiennent seuls, arrêtés du fil principal à des moments divers (tôt, au milieu,
// tard, jamais) : chacun rend la liste entière, celle d'avant ou la nouvelle, jamais à moitié
// faite ; sa progression, quand il en rapporte une, arrive au fil principal.
TEST(TraitementsRecherche, TraitementsDeListesArretesDansLeurFil)
{
    // Le suivi dans le fil : l'arrêt du contrôleur, la progression confiée au fil principal.
    class Suivi final : public SuiviTraitement
    {
    public:
        Suivi(ContexteTraitement &contexte, std::atomic<int> &progressions)
            : contexte_(contexte), progressions_(progressions)
        {
        }
        // The stop flag read by the treatment is the controller's own.
        bool ArretDemande() const override { return contexte_.ArretDemande(); }
        void Progression(qint64, qint64) const override
        {
            // Each progression is posted to the main thread, where an atomic counter is increased.
            // Only a reference to the counter is captured, never the Suivi itself.
            contexte_.Poster([&progressions = progressions_] { ++progressions; });
        }

    private:
        ContexteTraitement &contexte_;
        std::atomic<int> &progressions_;
    };
    const DispositionFiche d = Disposition(4, TousRangsStockes);
    std::mt19937 alea(59);
    ListeCombinaisons depart(d, 1, 100);
    // 200000 fiches make each treatment last long enough for stops after 1 ms or 20 ms to land
    // mid-way.
    for (int i = 0; i < 200000; ++i) {
        std::vector<std::uint16_t> fiche(std::size_t(d.NbMots));
        for (int w = 0; w < d.DebutNumeros; ++w)
            fiche[std::size_t(w)] = std::uint16_t(alea() % 50);
        // Numbers start between 1 and 30 and grow by 1 to 4, so the four numbers are strictly
        // increasing and at most 30 + 3 × 4 = 42.
        int numero = 1 + int(alea() % 30);
        for (int j = 0; j < 4; ++j, numero += 1 + int(alea() % 4))
            fiche[std::size_t(d.DebutNumeros + j)] = std::uint16_t(numero);
        depart.Ajouter(fiche);
    }
    TableGains gains = GainsDeRangs(4, 2);
    for (int r = 2; r <= 4; ++r)
        gains.GainsRangs[4][std::size_t(r)][1] = double(r * r);
    // Chargée dans une liste tampon : le texte d'un fichier de 70 000 paires.
    QByteArray texte = "70000 2 0 1 100\n";
    // Each record is built from i, with the first value cycling 0 to 8 and the sixth cycling 1 to
    // 48.
    for (int i = 0; i < 70000; ++i)
        texte += QByteArray::number(i % 9) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + " 49\n";
    // Les traitements des listes (TraitementsDeListe.h), et ceux qui tiennent aux recherches.
    const TraitementDeListe recherches[] = {
        {"tri simple",
         [](ListeCombinaisons &l, const SuiviTraitement &s) {
             return TrierListe(l, GenreTri::Simple, {1, true, 0}, {}, s);
         }},
        {"tri approfondi",
         [](ListeCombinaisons &l, const SuiviTraitement &s) {
             return TrierListe(l, GenreTri::Profondeur, {2, true, 4}, {}, s);
         }},
        {"tri par gains",
         [&gains](ListeCombinaisons &l, const SuiviTraitement &s) {
             return TrierListe(l, GenreTri::Gains, {0, false, 0}, gains, s);
         }},
        {"chargement",
         [&texte](ListeCombinaisons &l, const SuiviTraitement &s) {
             AnalyseurValeurs analyseur(texte);
             // Read into a separate list. l is replaced only on success, so a stopped load leaves
             // the held list as it was.
             Resultat<ListeCombinaisons> lue = LireListe(analyseur, texte.size(), {}, 100, s);
             if (lue.ok())
                 l = std::move(lue).valeur();
             return lue.ok();
         }},
    };
    std::vector<TraitementDeListe> travaux = TraitementsDeListe();
    travaux.insert(travaux.end(), std::begin(recherches), std::end(recherches));
    ControleurTraitements controleur;
    // Each treatment carries a name, its function, and whether it is expected to report
    // progression.
    for (const auto &[nom, travail, progression] : travaux) {
        ListeCombinaisons nouvelle = depart;
        // Reference result of an uninterrupted run, without follow-up.
        ASSERT_TRUE(travail(nouvelle, SansSuivi));
        // Stops right away, after 1 ms, after 20 ms, or never (-1).
        for (const int attenteUs : {0, 1000, 20000, -1}) { // -1 : jamais
            SCOPED_TRACE(testing::Message() << nom << ", arrêt après " << attenteUs << " µs");
            // A fresh copy per run, shared with the body so it outlives the lambda. It is read
            // only after fini is set.
            auto tenue = std::make_shared<ListeCombinaisons>(depart);
            std::atomic<int> progressions{0};
            bool fini = false;
            const IdTraitement id = controleur.Lancer(
                [tenue, &travail, &progressions](ContexteTraitement &contexte) {
                    travail(*tenue, Suivi(contexte, progressions));
                },
                [&fini](const FinTraitement &) { fini = true; });
            if (attenteUs >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(attenteUs));
                controleur.DemanderArret(id);
            }
            ASSERT_TRUE(AttendreQue([&] { return fini; }));
            // Whatever the moment of the stop, the list is never half done: it is exactly the
            // starting list or exactly the finished one.
            EXPECT_TRUE(std::ranges::equal(tenue->Mots(), depart.Mots()) ||
                        std::ranges::equal(tenue->Mots(), nouvelle.Mots()));
            if (attenteUs < 0) {
                EXPECT_TRUE(std::ranges::equal(tenue->Mots(), nouvelle.Mots()));
                // Progressions arrive only from treatments that declare them, and those must
                // report at least one when run to the end.
                EXPECT_EQ(progressions > 0, progression);
            }
        }
    }
}

// La recherche selon les bornes et « &Rangs » dans le fil du contrôleur, arrêtés du fil principal à
// des moments divers (tôt, au milieu, tard, jamais). La recherche remet une seule liste : un début
// des fiches de la recherche entière, trié. « &Rangs » garde remplies les fiches qu'il a passées et
// laisse les autres telles qu'elles étaient, chacune entière.
TEST(TraitementsRecherche, RechercheEtRangsArretesDansLeurFil)
{
    const auto tirages = Instantane(100, 61);
    const ParametresBornes parametres{0, 2, false, Disposition(3, TousRangsStockes), {}, {}};
    // Index of the word that holds NbFois in this layout, the key of the requested sort.
    const std::size_t motNbFois = std::size_t(parametres.Disposition.DebutBlocHaut);
    const Collecte entiere =
        Executer([&](RapportRecherche &r) { RechercherBornes(*tirages, parametres, std::nullopt, r); });
    // Le tri simple demandé : NbFois décroissant, stable.
    const auto trier = [&](std::vector<Fiche> fiches) {
        // Stable, so fiches with the same NbFois keep search order, as the search's own sort must.
        std::ranges::stable_sort(fiches, std::greater{}, [&](const Fiche &f) { return f[motNbFois]; });
        return fiches;
    };
    const ParametresTri tri{0, false, 0};
    ListeCombinaisons triee(parametres.Disposition, 1, 100);
    for (const Fiche &f : trier(entiere.fiches))
        triee.Ajouter(f);
    // Reference for the fill: the full sorted list with every rank filled.
    ListeCombinaisons remplie = triee;
    {
        const RecepteurRecherche aucun;
        RapportDirect rapport(aucun);
        RemplirRangs(*tirages, remplie, GenreRemplissage::Rangs, rapport);
    }

    ControleurTraitements controleur;
    for (const int attenteUs : {0, 1000, 20000, -1}) { // -1 : jamais
        SCOPED_TRACE(testing::Message() << "arrêt après " << attenteUs << " µs");
        std::vector<ListeCombinaisons> remises;
        qsizetype passees = -1;
        auto recepteur = std::make_shared<RecepteurRecherche>();
        recepteur->Liste = [&](ListeCombinaisons &liste) { remises.push_back(std::move(liste)); };
        recepteur->FichesTrouvees = [&](qsizetype n) { passees = n; };
        const auto lancerEtArreter = [&](std::shared_ptr<const TCombThread> tache) {
            bool fini = false;
            const IdTraitement id =
                controleur.Lancer(CorpsTraitement<ContexteTraitement>(std::move(tache), recepteur),
                                  [&fini](const FinTraitement &) { fini = true; });
            if (attenteUs >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(attenteUs));
                controleur.DemanderArret(id);
            }
            // Waits for the end whether or not a stop was requested, and fails if it never comes.
            return AttendreQue([&] { return fini; });
        };

        ASSERT_TRUE(lancerEtArreter(CreerRechercheBornes(tirages, parametres, tri)));
        ASSERT_EQ(remises.size(), 1u);
        const ListeCombinaisons &remise = remises[0];
        ASSERT_LE(remise.Nombre(), qsizetype(entiere.fiches.size()));
        // The first remise.Nombre() fiches of the full search, sorted. Matching them shows the
        // search stopped first and sorted only what it had found.
        const std::vector<Fiche> debut =
            trier({entiere.fiches.begin(), entiere.fiches.begin() + std::ptrdiff_t(remise.Nombre())});
        for (qsizetype i = 0; i < remise.Nombre(); ++i)
            ASSERT_TRUE(std::ranges::equal(remise.Fiche(i), debut[std::size_t(i)])) << i;
        if (attenteUs < 0) {
            EXPECT_EQ(remise.Nombre(), triee.Nombre());
        }

        auto prise = std::make_shared<ListeCombinaisons>(triee);
        passees = -1;
        // passees starts at -1, so receiving any count, even 0, proves the count reached the main
        // thread.
        ASSERT_TRUE(lancerEtArreter(std::make_shared<TRemplirRangsSearch>(tirages, prise)));
        ASSERT_GE(passees, 0);
        for (qsizetype i = 0; i < prise->Nombre(); ++i)
            ASSERT_TRUE(std::ranges::equal(prise->Fiche(i), (i < passees ? remplie : triee).Fiche(i))) << i;
        if (attenteUs < 0) {
            EXPECT_EQ(passees, triee.Nombre());
        }
    }
}
