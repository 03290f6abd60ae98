#include "../../commun/AttenteEvenements.h"
#include "AidesRecherche.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/search/TachesRecherche.h"
#include "platform/traitements/ControleurTraitements.h"
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace
{

// Ce que le fil principal reçoit d'une recherche lancée dans le contrôleur.
struct Reception {
    Collecte collecte;
    std::vector<FinTraitement> fins;
    std::size_t fichesAvantFin = 0, lignesAvantFin = 0, bornesAvantFin = 0;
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
    for (const bool series : {false, true}) {
        const auto tache = CreerRechercheExtremes(tirages, 2, series, 3);
        Reception reception;
        reception.Lancer(controleur, tache);
        ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
        const Collecte direct = Executer([&](RapportRecherche &r) { tache->Execute(r); });
        ASSERT_EQ(reception.fins.size(), 1u);
        EXPECT_EQ(reception.fins[0].Issue, IssueTraitement::Termine);
        EXPECT_EQ(reception.collecte.fiches, direct.fiches);
        EXPECT_EQ(reception.collecte.progression, direct.progression);
        EXPECT_EQ(reception.collecte.bornes, direct.bornes);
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

TEST(TraitementsRecherche, UnArretDonneUnPrefixeSansBornesEtUneSeuleFin)
{
    const auto tirages = Instantane(3000, 41);
    const auto tache = CreerRechercheExtremes(tirages, 3, false, 0);
    const Collecte entier = Executer([&](RapportRecherche &r) { tache->Execute(r); });
    ControleurTraitements controleur;
    for (const int arretApres : {0, 3}) {
        Reception reception;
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
        if (arretApres == 0)
            controleur.DemanderArret(id);
        ASSERT_TRUE(AttendreQue([&] { return reception.Finie(); }));
        QCoreApplication::processEvents();
        ASSERT_EQ(reception.fins.size(), 1u);
        EXPECT_EQ(reception.fins[0].Issue, IssueTraitement::Arrete);
        EXPECT_TRUE(reception.collecte.bornes.empty());
        ASSERT_FALSE(reception.collecte.progression.empty()); // le premier pas se fait quand même
        const int dernier = reception.collecte.progression.back();
        EXPECT_LT(dernier, PasRechercheExtremes(3));
        std::vector<Fiche> prefixe;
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
    enCours.Effacer(7);
    EXPECT_EQ(enCours.RechercheComb2Max, 0u);
    EXPECT_EQ(enCours.RechercheComb[2], 0u);
    EXPECT_EQ(enCours.RechercheRangs, 8u);
    enCours.Effacer(0);
    EXPECT_EQ(enCours.RechercheRangs, 8u);
}

TEST(TraitementsRecherche, FichesDesBornesPuisRangsRemplisDansLeFilPrincipal)
{
    const auto tirages = Instantane(100, 43);
    const DispositionFiche disposition = Disposition(3, TousRangsStockes);
    ControleurTraitements controleur;

    // La recherche selon les bornes remet sa liste entière au fil principal, triée dans son
    // fil (tri simple sur EcartMax croissant), sans aucune fiche avant.
    ListeCombinaisons memoire;
    auto recepteur = std::make_shared<RecepteurRecherche>();
    std::size_t lots = 0;
    recepteur->Resultats = [&](const LotFiches &) { ++lots; };
    recepteur->Liste = [&](ListeCombinaisons &liste) { memoire = std::move(liste); };
    std::vector<FinTraitement> fins;
    const ParametresBornes parametres{1, 3, false, disposition, {}, {}};
    const ParametresTri tri{2, true, 0};
    controleur.Lancer(
        CorpsTraitement<ContexteTraitement>(CreerRechercheBornes(tirages, parametres, tri), recepteur),
        [&](const FinTraitement &fin) {
            EXPECT_EQ(memoire.Type(), (TypeListe{3, TousRangsStockes, 1, 100}));
            fins.push_back(fin);
        });
    ASSERT_TRUE(AttendreQue([&] { return !fins.empty(); }));
    EXPECT_EQ(lots, 0u);
    Collecte direct =
        Executer([&](RapportRecherche &r) { RechercherBornes(*tirages, parametres, std::nullopt, r); });
    std::stable_sort(direct.fiches.begin(), direct.fiches.end(),
                     [](const Fiche &a, const Fiche &b) { return a[15 + 2] < b[15 + 2]; });
    ASSERT_EQ(memoire.Nombre(), qsizetype(direct.fiches.size()));
    ASSERT_GT(memoire.Nombre(), 100);
    for (qsizetype i = 0; i < memoire.Nombre(); ++i)
        ASSERT_TRUE(std::ranges::equal(memoire.Fiche(i), direct.fiches[std::size_t(i)]));

    // « &Rangs » sur une copie des numéros ; les blocs reviennent dans l'ordre des fiches.
    ListeCombinaisons attendue = memoire;
    {
        RetourRangs retour;
        const FichesARemplir fiches = FichesDe(attendue);
        RecepteurRecherche direct;
        direct.Resultats = [&](const LotFiches &lot) { retour.Recevoir(attendue, lot); };
        RapportDirect rapport(direct);
        RemplirRangs(*tirages, fiches, GenreRemplissage::Rangs, rapport);
    }
    RetourRangs retour;
    recepteur->Resultats = [&](const LotFiches &lot) { retour.Recevoir(memoire, lot); };
    fins.clear();
    controleur.Lancer(CorpsTraitement<ContexteTraitement>(
                          std::make_shared<TRemplirRangsSearch>(
                              tirages, std::make_shared<const FichesARemplir>(FichesDe(memoire))),
                          recepteur),
                      [&](const FinTraitement &fin) { fins.push_back(fin); });
    ASSERT_TRUE(AttendreQue([&] { return !fins.empty(); }));
    EXPECT_EQ(fins[0].Issue, IssueTraitement::Termine);
    EXPECT_EQ(retour.Passees(), memoire.Nombre());
    EXPECT_TRUE(std::ranges::equal(memoire.Mots(), attendue.Mots()));
}
