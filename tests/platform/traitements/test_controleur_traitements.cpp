/*
 * Tests that ControleurTraitements runs each body on its own thread, delivers the closures the
 * body posts in posting order, and reports one end (finished, stopped or failed) after the last
 * delivered value. Recu gathers what the main thread received. Compter builds a body that posts 0
 * to n - 1 while checking the stop flag. AttendreFin blocks until an end has arrived. The tests
 * cover thread priority, stop requests before and during work, exceptions from bodies and from
 * posted closures, shutdown through ArreterEtAttendreTout or the destructor, and Liberer
 * destroying objects away from the main thread.
 */
#include "../../commun/AttenteEvenements.h"
#include "commun/TraitementRetenu.h"
#include "platform/traitements/ControleurTraitements.h"
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QThread>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

// Ce que le fil principal a reçu d'un traitement.
struct Recu {
    std::vector<int> valeurs;
    std::vector<FinTraitement> fins;
    // Set to the number of values received when the end callback runs; tests compare it with the
    // final count to show that no value is delivered after the end.
    std::size_t valeursAvantFin = 0;

    ControleurTraitements::SurFin SurFin()
    {
        // Captures this, so the Recu must outlive every traitement whose end it receives.
        return [this](const FinTraitement &fin) {
            valeursAvantFin = valeurs.size();
            fins.push_back(fin);
        };
    }
};

// Confie 0, 1, ..., n - 1 au fil principal, en testant l'arrêt avant chaque valeur.
ControleurTraitements::Corps Compter(Recu &recu, int n)
{
    // The stop flag is read before each post, so a stop requested before the first check yields no
    // value at all.
    return [&recu, n](ContexteTraitement &contexte) {
        for (int i = 0; i < n && !contexte.ArretDemande(); ++i)
            contexte.Poster([&recu, i] { recu.valeurs.push_back(i); });
    };
}

void AttendreFin(const Recu &recu)
{
    // A failed ASSERT here only leaves this helper, so callers still check fins.size() before
    // indexing fins[0].
    ASSERT_TRUE(AttendreQue([&] { return !recu.fins.empty(); }));
}

} // namespace

TEST(ControleurTraitements, LivreDansLOrdrePuisLaFinUneFois)
{
    ControleurTraitements controleur;
    Recu a, b;
    const IdTraitement idA = controleur.Lancer(Compter(a, 5000), a.SurFin());
    const IdTraitement idB = controleur.Lancer(Compter(b, 3000), b.SurFin());
    EXPECT_NE(idA, idB);
    // Right after both launches nothing has been delivered yet, and both still count as running.
    EXPECT_EQ(controleur.NbEnCours(), 2);
    AttendreFin(a);
    AttendreFin(b);
    for (const Recu *recu : {&a, &b}) {
        ASSERT_EQ(recu->fins.size(), 1u);
        EXPECT_EQ(recu->fins[0].Issue, IssueTraitement::Termine);
        EXPECT_EQ(recu->valeursAvantFin, recu->valeurs.size()); // la fin vient après le dernier envoi
        for (std::size_t i = 0; i < recu->valeurs.size(); ++i)
            ASSERT_EQ(recu->valeurs[i], static_cast<int>(i));
    }
    EXPECT_EQ(a.valeurs.size(), 5000u);
    EXPECT_EQ(a.fins[0].Id, idA);
    EXPECT_FALSE(controleur.EnCours(idA));
    EXPECT_EQ(controleur.NbEnCours(), 0);
    // Rien de plus n'arrive ensuite.
    QCoreApplication::processEvents();
    EXPECT_EQ(a.fins.size(), 1u);
}

TEST(ControleurTraitements, ChaqueFilTourneALaPlusHautePriorite)
{
    ControleurTraitements controleur;
    Recu recu;
    controleur.Lancer(
        [&recu](ContexteTraitement &contexte) {
            const int priorite = QThread::currentThread()->priority();
            contexte.Poster([&recu, priorite] { recu.valeurs.push_back(priorite); });
        },
        recu.SurFin());
    AttendreFin(recu);
    EXPECT_EQ(recu.valeurs, std::vector<int>{QThread::HighestPriority});
}

TEST(ControleurTraitements, ArretAvantLePremierPasOuPendantLeTravail)
{
    ControleurTraitements controleur;
    Recu recu;
    // L'arrêt est demandé avant que le corps ne commence : il rend la main sans rien envoyer.
    std::atomic<bool> partir{false};
    const IdTraitement id = controleur.Lancer(
        [&](ContexteTraitement &contexte) {
            // Spinning until partir guarantees that DemanderArret (below) happens before the
            // body's first stop check, so the outcome is Arrete with no values.
            while (!partir.load())
                std::this_thread::yield();
            Compter(recu, 1000000)(contexte);
        },
        recu.SurFin());
    controleur.DemanderArret(id);
    partir.store(true);
    AttendreFin(recu);
    ASSERT_EQ(recu.fins.size(), 1u);
    EXPECT_EQ(recu.fins[0].Issue, IssueTraitement::Arrete);
    EXPECT_TRUE(recu.valeurs.empty());

    // Arrêt au milieu : un préfixe des valeurs, puis la fin.
    Recu milieu;
    const IdTraitement id2 = controleur.Lancer(
        [&](ContexteTraitement &contexte) {
            for (int i = 0; !contexte.ArretDemande(); ++i) {
                contexte.Poster([&milieu, i] { milieu.valeurs.push_back(i); });
                // Slows posting so that the stop arrives mid-work; the loop has no bound other
                // than the stop flag.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        },
        milieu.SurFin());
    // Waiting for at least 10 values makes the stop land after work has started, so a non-empty
    // prefix is checked.
    ASSERT_TRUE(AttendreQue([&] { return milieu.valeurs.size() >= 10; }));
    controleur.DemanderArret(id2);
    AttendreFin(milieu);
    EXPECT_EQ(milieu.fins[0].Issue, IssueTraitement::Arrete);
    EXPECT_EQ(milieu.valeursAvantFin, milieu.valeurs.size());
    for (std::size_t i = 0; i < milieu.valeurs.size(); ++i)
        ASSERT_EQ(milieu.valeurs[i], static_cast<int>(i));
    controleur.DemanderArret(id2); // traitement fini : sans effet
}

// SurPointArret est appelée à chaque test de la demande d'arrêt, avant la lecture du drapeau : un
// corps retenu là lit, en repartant, l'arrêt demandé pendant qu'il attendait.
TEST(ControleurTraitements, UnCorpsRetenuASonPointDArretLitLArretDemandeEntreTemps)
{
    RetenueTraitements retenue;
    ControleurTraitements controleur;
    // Releases the hold if an ASSERT leaves early, so a worker thread blocked in SurPointArret
    // cannot hang the controller's destructor.
    const auto relacher = qScopeGuard([&retenue] { retenue.Relacher(); });
    // Every stop check now blocks in retenue.Attendre until the test lets it continue.
    controleur.SurPointArret = [&retenue](IdTraitement) { retenue.Attendre(); };
    retenue.Retenir();
    Recu recu;
    const IdTraitement id = controleur.Lancer(Compter(recu, 1000000), recu.SurFin());
    // Three passes let the checks for i = 0, 1 and 2 through, each followed by one post; the
    // fourth check is held while the stop is requested, then reads it on release, giving exactly
    // {0, 1, 2}.
    for (int passage = 0; passage < 3; ++passage) {
        ASSERT_TRUE(AttendreQue([&] { return retenue.UnTraitementAttend(); }));
        retenue.Avancer();
    }
    ASSERT_TRUE(AttendreQue([&] { return retenue.UnTraitementAttend(); }));
    controleur.DemanderArret(id);
    retenue.Relacher();
    AttendreFin(recu);
    EXPECT_EQ(recu.fins[0].Issue, IssueTraitement::Arrete);
    EXPECT_EQ(recu.valeurs, (std::vector<int>{0, 1, 2}));
}

TEST(ControleurTraitements, UneExceptionDuCorpsEstUnEchecRapporte)
{
    ControleurTraitements controleur;
    Recu recu;
    controleur.Lancer(
        [&](ContexteTraitement &contexte) {
            Compter(recu, 3)(contexte);
            // Values posted before the throw are still delivered; the exception's text becomes the
            // end's Erreur.
            throw std::runtime_error("Nombre de combinaisons trop grand : 2 118 760.");
        },
        recu.SurFin());
    AttendreFin(recu);
    ASSERT_EQ(recu.fins.size(), 1u);
    EXPECT_EQ(recu.fins[0].Issue, IssueTraitement::Echec);
    EXPECT_EQ(recu.fins[0].Erreur, QStringLiteral("Nombre de combinaisons trop grand : 2 118 760."));
    EXPECT_EQ(recu.valeurs, (std::vector<int>{0, 1, 2}));

    Recu inconnu;
    // An exception that is not a std::exception still gives Echec, with a non-empty message.
    controleur.Lancer([](ContexteTraitement &) { throw 42; }, inconnu.SurFin());
    AttendreFin(inconnu);
    EXPECT_EQ(inconnu.fins[0].Issue, IssueTraitement::Echec);
    EXPECT_FALSE(inconnu.fins[0].Erreur.isEmpty());
}

TEST(ControleurTraitements, UneExceptionDUnEnvoiNEmpecheNiLesSuivantsNiLaFin)
{
    ControleurTraitements controleur;
    QStringList signalees;
    // Receives the message of an exception thrown by a posted closure; later closures and the end
    // are still delivered.
    controleur.SurException = [&](const QString &message) { signalees.append(message); };
    Recu recu;
    controleur.Lancer(
        [&](ContexteTraitement &contexte) {
            contexte.Poster([] { throw std::runtime_error("ligne refusée"); });
            Compter(recu, 2)(contexte);
        },
        recu.SurFin());
    AttendreFin(recu);
    EXPECT_EQ(signalees, QStringList{QStringLiteral("ligne refusée")});
    EXPECT_EQ(recu.valeurs, (std::vector<int>{0, 1}));
    EXPECT_EQ(recu.fins[0].Issue, IssueTraitement::Termine);
}

TEST(ControleurTraitements, LaFermetureArreteAttendEtNeLivrePlusRien)
{
    Recu recu;
    std::atomic<int> envoyes{0};
    {
        ControleurTraitements controleur;
        controleur.Lancer(
            [&](ContexteTraitement &contexte) {
                while (!contexte.ArretDemande()) {
                    contexte.Poster([&recu] { recu.valeurs.push_back(0); });
                    envoyes.fetch_add(1);
                }
            },
            recu.SurFin());
        // Waiting for 100 posts means the shutdown happens while posted closures are still
        // pending.
        while (envoyes.load() < 100)
            std::this_thread::yield();
        controleur.ArreterEtAttendreTout();
        EXPECT_EQ(controleur.NbEnCours(), 0);
        QCoreApplication::processEvents();
        // After ArreterEtAttendreTout, neither the pending values nor the end are delivered, even
        // once events are processed.
        EXPECT_TRUE(recu.fins.empty());
        EXPECT_TRUE(recu.valeurs.empty());

        // Le contrôleur sert encore après : un nouveau traitement va au bout.
        Recu apres;
        controleur.Lancer(Compter(apres, 3), apres.SurFin());
        AttendreFin(apres);
        EXPECT_EQ(apres.valeurs.size(), 3u);

        // Le destructeur arrête et attend un traitement qui ne s'arrêterait pas de lui-même.
        controleur.Lancer(
            [](ContexteTraitement &contexte) {
                while (!contexte.ArretDemande())
                    std::this_thread::yield();
            },
            recu.SurFin());
    }
    // The destructor likewise drops the end of the traitement it stopped.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recu.fins.empty());
}

// Un objet libéré l'est dans le fil des libérations, pas dans le fil principal ; la fermeture
// attend tout ce qui reste à libérer, et le contrôleur libère encore après elle.
TEST(ControleurTraitements, LesLiberationsHorsDuFilPrincipalAttenduesALaFermeture)
{
    // Counts its destructions and clears horsDuFilPrincipal if any destruction runs on the thread
    // that built it.
    struct Temoin {
        std::shared_ptr<std::atomic<int>> detruits;
        std::shared_ptr<std::atomic<bool>> horsDuFilPrincipal;
        std::thread::id principal;
        ~Temoin()
        {
            // The defaulted move leaves detruits empty in the source, so moved-from copies are
            // skipped and each witness counts once.
            if (!detruits)
                return; // déplacé
            if (std::this_thread::get_id() == principal)
                horsDuFilPrincipal->store(false);
            detruits->fetch_add(1);
        }
        Temoin(std::shared_ptr<std::atomic<int>> d, std::shared_ptr<std::atomic<bool>> h)
            : detruits(std::move(d)), horsDuFilPrincipal(std::move(h)), principal(std::this_thread::get_id())
        {
        }
        Temoin(Temoin &&autre) noexcept = default;
    };
    auto detruits = std::make_shared<std::atomic<int>>(0);
    auto horsDuFilPrincipal = std::make_shared<std::atomic<bool>>(true);
    ControleurTraitements controleur;
    for (int fois = 0; fois < 2; ++fois) {
        for (int i = 0; i < 3; ++i)
            controleur.Liberer(Temoin(detruits, horsDuFilPrincipal));
        // Objects handed to Liberer do not count as running traitements.
        EXPECT_EQ(controleur.NbEnCours(), 0);
        controleur.ArreterEtAttendreTout();
        // The count reaches 3, then 6, showing that every pending release is awaited and that
        // releasing still works after a shutdown.
        EXPECT_EQ(detruits->load(), 3 * (fois + 1));
    }
    EXPECT_TRUE(horsDuFilPrincipal->load());
}
