// Les traitements de fond des listes : la liste prise le temps du traitement (la session en
// montre les premières fiches, faites dans le fil), rendue entière à la fin, changée ou telle
// qu'elle était ; le chargement d'un fichier qui ne remplace la liste tampon qu'à sa fin.

#include "commun/ArchivesEssai.h"
#include "commun/ListesEssai.h"
#include "commun/OngletEssai.h"
#include "ui/lists/TraitementsListes.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

class TraitementsListesEssai : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        QObject::connect(&session_, &Session::listeChangee,
                         [this](ListeStockee quelle) { annonces_.push_back(quelle); });
    }
    // 40 000 paires de tirages 1 à 100, dans un ordre qu'un tri change.
    static ListeCombinaisons Grande()
    {
        std::vector<CombinaisonEssai> paires;
        for (int i = 0; i < 40000; ++i)
            paires.push_back({{1 + i % 48, 49}, i % 7});
        return ListeEssai(2, paires);
    }
    // Un travail qui attend d'être relâché ou arrêté ; relâché, il trie par ordre décroissant.
    TraitementsListes::Travail TravailRetenu()
    {
        return [this](auto prises, const SuiviTraitement &suivi) {
            while (!relache_ && !suivi.ArretDemande())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !suivi.ArretDemande() && TrierLexicographique(*prises[0], false, suivi);
        };
    }

    TraitementsListes traitements_{session_, services_};
    std::atomic<bool> relache_{false};
    std::vector<ListeStockee> annonces_;
    std::vector<bool> fins_;
};

} // namespace

// Pendant le traitement, la session montre les premières fiches de la liste, du même type, sans
// rien annoncer ; la garde refuse ; « STOP » rend la liste d'avant, relâché le traitement rend
// la liste triée. Arrêté avant d'avoir pris la liste, il ne la prend pas.
TEST_F(TraitementsListesEssai, ListePriseRendueEntiereArreteeOuChangee)
{
    const ListeCombinaisons grande = Grande();
    ListeCombinaisons triee = grande;
    TrierLexicographique(triee, false);
    const auto prise = [this] { return session_.Liste(ListeStockee::II).Nombre() == CapaciteListeDefaut; };
    for (const bool arrete : {true, false}) {
        SCOPED_TRACE(arrete ? "arrêté" : "allé au bout");
        session_.RemplacerListe(ListeStockee::II, grande);
        annonces_.clear();
        relache_ = false;
        traitements_.Changer({ListeStockee::II}, QStringLiteral("Opération en cours"), TravailRetenu(),
                             [this](bool fait) { fins_.push_back(fait); });
        EXPECT_TRUE(traitements_.EnCours());
        EXPECT_EQ(traitements_.ListeEnCours(), ListeStockee::II);
        EXPECT_EQ(traitements_.NombreEnCours(), 40000);
        EXPECT_EQ(services_.statut, "Opération en cours");
        // La vitrine se fait dans le fil : le fil principal n'a encore rien copié ni pris.
        EXPECT_EQ(session_.Liste(ListeStockee::II).Nombre(), 40000);
        ASSERT_TRUE(AttendreQue(prise));
        const ListeCombinaisons &vitrine = session_.Liste(ListeStockee::II);
        EXPECT_EQ(vitrine.Type(), grande.Type());
        EXPECT_EQ(vitrine.Nombre(), CapaciteListeDefaut);
        EXPECT_EQ(vitrine.TexteLigne(7), grande.TexteLigne(7));
        EXPECT_FALSE(services_.TraitementPossible());
        if (arrete)
            traitements_.Arreter();
        else
            relache_ = true;
        ASSERT_TRUE(TraitementsFinis());
        EXPECT_FALSE(traitements_.EnCours());
        EXPECT_EQ(fins_, std::vector<bool>{!arrete});
        EXPECT_EQ(annonces_, std::vector<ListeStockee>{ListeStockee::II});
        EXPECT_TRUE(
            std::ranges::equal(session_.Liste(ListeStockee::II).Mots(), (arrete ? grande : triee).Mots()));
        EXPECT_EQ(services_.statut, "");
        fins_.clear();
    }
    annonces_.clear();
    traitements_.Changer({ListeStockee::II}, QStringLiteral("Opération en cours"), TravailRetenu(),
                         [this](bool fait) { fins_.push_back(fait); });
    traitements_.Arreter();
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(fins_, std::vector<bool>{false});
    EXPECT_TRUE(annonces_.empty());
    EXPECT_TRUE(std::ranges::equal(session_.Liste(ListeStockee::II).Mots(), triee.Mots()));
}

// Un travail qui échoue : le message, et la liste d'avant.
TEST_F(TraitementsListesEssai, EchecDuTravailRendLaListeDAvant)
{
    session_.RemplacerListe(ListeStockee::Memoire, ListePaires({{3, 17, 5}, {8, 40, 4}}));
    traitements_.Changer(
        {ListeStockee::Memoire}, QStringLiteral("Opération"),
        [](auto, const SuiviTraitement &) -> bool { throw std::runtime_error("plus de mémoire"); });
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Le calcul a échoué.");
    EXPECT_EQ(session_.Liste(ListeStockee::Memoire).Nombre(), 2);
}

// Le chargement : une liste tampon remplacée entière à la fin ; un fichier refusé ou un chargement
// arrêté ne la changent pas.
TEST_F(TraitementsListesEssai, ChargementRemplaceLaListeAPeineFiniOuNeChangeRien)
{
    session_.RemplacerListe(ListeStockee::I, ListePaires({{3, 17, 5}}));
    const ListeCombinaisons avant = session_.Liste(ListeStockee::I);
    QByteArray texte = "40000 2 0 1 100\n";
    for (int i = 0; i < 40000; ++i)
        texte += QByteArray::number(i % 7) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + " 49\n";
    EcrireArchive(Chemin("Grande.lst"), {{"Grande.tmp", texte}});
    EcrireArchive(Chemin("Abimee.lst"), {{"Abimee.tmp", texte.chopped(8)}});

    // Arrêté dès son lancement : l'ancienne liste, ou la nouvelle entière s'il a fini avant son
    // dernier point d'arrêt.
    traitements_.Charger(Tampon::I, Chemin("Grande.lst"));
    EXPECT_EQ(services_.statut, "Chargement en cours...");
    traitements_.Arreter();
    ASSERT_TRUE(TraitementsFinis());
    const qsizetype arrete = session_.Liste(ListeStockee::I).Nombre();
    EXPECT_TRUE(arrete == 1 || arrete == 40000) << arrete;
    EXPECT_TRUE(Messages().isEmpty());

    traitements_.Charger(Tampon::I, Chemin("Abimee.lst"));
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Cette liste ne peut pas être ouverte.");
    EXPECT_EQ(session_.Liste(ListeStockee::I).Nombre(), arrete);

    annonces_.clear();
    traitements_.Charger(Tampon::I, Chemin("Grande.lst"));
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.Liste(ListeStockee::I).Nombre(), 40000);
    EXPECT_EQ(session_.Liste(ListeStockee::I).TexteLigne(8), "09 49  (01)");
    EXPECT_EQ(annonces_, std::vector<ListeStockee>{ListeStockee::I});
}

// Une commande demandée pendant qu'une autre tourne (le tri qui suit une recherche, pendant le
// chargement qu'elle a laissé faire) attend sa fin : sa liste n'est prise qu'ensuite, et son
// « STOP » est alors offert et l'arrête.
TEST_F(TraitementsListesEssai, CommandeDemandeePendantUneAutreAttendSonTour)
{
    const ListeCombinaisons grande = Grande();
    session_.RemplacerListe(ListeStockee::Memoire, grande);
    std::atomic<bool> chargementRelache{false};
    traitements_.Remplacer(ListeStockee::I, QStringLiteral("Chargement en cours..."),
                           [&](const SuiviTraitement &) -> Resultat<ListeCombinaisons> {
                               while (!chargementRelache)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                               return ListePaires({{3, 17, 5}});
                           });
    traitements_.Changer({ListeStockee::Memoire}, QStringLiteral("Opération en cours"), TravailRetenu(),
                         [this](bool fait) { fins_.push_back(fait); });
    EXPECT_EQ(traitements_.ListeEnCours(), ListeStockee::I);
    EXPECT_EQ(services_.statut, "Chargement en cours...");

    chargementRelache = true;
    ASSERT_TRUE(AttendreQue([this] { return session_.Liste(ListeStockee::I).Nombre() == 1; }));
    EXPECT_TRUE(traitements_.EnCours());
    EXPECT_EQ(traitements_.ListeEnCours(), ListeStockee::Memoire);
    EXPECT_EQ(services_.statut, "Opération en cours");
    traitements_.Arreter();
    relache_ = true; // sans effet sur un travail déjà arrêté
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_FALSE(traitements_.EnCours());
    EXPECT_EQ(fins_, std::vector<bool>{false});
    EXPECT_TRUE(std::ranges::equal(session_.Liste(ListeStockee::Memoire).Mots(), grande.Mots()));
}
