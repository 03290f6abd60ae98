// Chaque bouton de la fenêtre qui lit « STOP » pendant sa commande (les recherches « COMB k »,
// « &Trier Liste », « &Rangs », « Ouvrir I/II/III », « 00! ») l'arrête à tout moment et n'en lance
// jamais une autre, par de vrais événements de la souris : au premier moment (aussitôt après le clic
// qui la lance, avant que ses listes ne soient prises), au milieu (sa liste prise, sa progression
// montrée), enfoncé pendant la commande puis relâché après sa fin, et cliqué juste après sa fin (un
// clic décidé devant « STOP »). La visite de la fenêtre refuse un bouton « STOP » qui n'a pas sa
// ligne dans la table.

#include "commun/ArchivesEssai.h"
#include "commun/AttenteEvenements.h"
#include "commun/FenetreEssai.h"
#include "commun/Gestes.h"
#include "commun/ListesEssai.h"
#include "core/search/BornesRecherche.h"
#include "platform/bouton/BoutonArret.h"
#include "ui/lists/PageOptionsCalcul.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressBar>
#include <QStyleHints>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <numeric>

namespace
{

constexpr int PageCombinaisons = 3;
constexpr int PageCombinaisonsNC = 4;
constexpr int ModeSelonLesBornes = 1;
constexpr int ModeManipulation = 2;
// Plus de fiches qu'une boîte n'en montre : la liste prise par un traitement se voit à sa vitrine.
constexpr int GrandNombre = CapaciteListeDefaut + 7264;
// Le délai du double-clic pendant les essais : un clic qui lance une commande vient au moins ce
// temps après la fin de la précédente.
constexpr int DoubleClic = 250;
// Le délai du double-clic pour un clic juste après la fin d'une commande.
constexpr int DoubleClicLong = 10000;

class BoutonsArretEssai : public FenetreEssai
{
public:
    void SetUp() override
    {
        doubleClic_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(DoubleClic);
        FenetreEssai::SetUp();
    }
    void TearDown() override
    {
        FenetreEssai::TearDown();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClic_);
    }
    using FenetreEssai::Chemin;
    using FenetreEssai::Controle;
    using FenetreEssai::Couture;
    using FenetreEssai::Donnees;

    void Page(int page) { Controle<QTabWidget>("PageControl1")->setCurrentIndex(page); }
    void ChoisirMode(int mode) { Choisir(Controle<QComboBox>("ComboBox1"), mode); }
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }

    // Les bornes de chaque taille calculées sur la base (de 0 à 5), au mode selon les bornes, et
    // douze numéros choisis : chaque recherche passe par son fil, sur peu de combinaisons.
    void SelonLesBornes()
    {
        Page(PageCombinaisons);
        BornesRecherche bornes;
        bornes.TiragesBornes.fill(100);
        bornes.Bornes.fill(BorneInfSup{0, 5});
        Donnees().ChangerBornes(bornes);
        ChoisirMode(ModeSelonLesBornes);
        std::vector<std::uint16_t> numeros(12);
        std::iota(numeros.begin(), numeros.end(), std::uint16_t(1));
        Controle<PageOptionsCalcul>("Options")->ChoisirSelection(numeros);
    }
    // Une grande liste de paires en mémoire, montrée comme à la fin d'une recherche, et le tri
    // choisi par « NbFois » croissant, qui en change l'ordre ; ses rangs à calculer ou non.
    void GrandeListeATrier(bool rangsACalculer)
    {
        SelonLesBornes();
        const DispositionFiche d = Disposition(2, rangsACalculer ? TousRangsStockes : PremierRangStocke);
        ListeCombinaisons paires(d, 1, 100);
        for (int i = 0; i < GrandNombre; ++i) {
            std::vector<std::uint16_t> fiche = Fiche(d, {1 + i % 48, 49}, i % 7);
            if (rangsACalculer)
                MarquerBlocsRangs(fiche, d, false);
            paires.Ajouter(fiche);
        }
        Donnees().RemplacerListe(ListeStockee::Memoire, std::move(paires));
        Controle<PageOptionsCalcul>("Options")->ReinitialiserOptionsTri();
        Cliquer("RadioGroupTri_0");
        Cliquer("RadioGroupOrdre_0");
    }
    // La liste tampon vide, un fichier « .lst » de paires à ouvrir choisi d'avance.
    void FichierAOuvrir(ListeStockee tampon)
    {
        Page(PageCombinaisons);
        ChoisirMode(ModeManipulation);
        QByteArray texte = QByteArray::number(GrandNombre) + " 2 0 1 100\n";
        for (int i = 0; i < GrandNombre; ++i)
            texte += QByteArray::number(i % 7) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + " 49\n";
        EcrireArchive(Chemin("Paires.lst"), {{"Paires.tmp", texte}});
        Donnees().ViderListe(tampon);
        Couture().AjouterChoixFichier(Chemin("Paires.lst"));
    }
    // Des combinaisons de cinq numéros en mémoire pour « 00! », qui les examine par étapes.
    void CinqNumeros()
    {
        std::vector<CombinaisonEssai> combinaisons;
        for (int i = 0; i < 640; ++i)
            combinaisons.push_back({{1 + i % 40, 42, 44, 46, 48}, 0});
        Donnees().RemplacerListe(ListeStockee::Memoire, ListeEssai(5, combinaisons));
        Page(PageCombinaisonsNC);
    }

    // Les boutons qui lisent « STOP », et ceux d'entre eux qui ne sont pas des BoutonArret.
    QStringList BoutonsStop()
    {
        QStringList noms;
        for (QAbstractButton *bouton : fenetre_->findChildren<QAbstractButton *>())
            if (bouton->text() == "STOP")
                noms << bouton->objectName() +
                            (qobject_cast<BoutonArret *>(bouton) ? "" : " (pas un BoutonArret)");
        return noms;
    }
    // Plus rien ne tourne : ni traitement de fond, ni commande dont le bouton lit « STOP ».
    bool Termine() { return BoutonsStop().isEmpty() && fenetre_->Traitements().NbEnCours() == 0; }
    bool Fini()
    {
        return AttendreQue([this] { return Termine(); });
    }
    int Progression()
    {
        return std::max(Controle<QProgressBar>("PanneauProgression")->value(),
                        Controle<QProgressBar>("CGauge1")->value());
    }
    bool ListePrise(ListeStockee liste) { return Donnees().Liste(liste).Nombre() == CapaciteListeDefaut; }

private:
    int doubleClic_ = 0;
};

// Une commande dont le bouton devient « STOP » : ce qui la rend possible (ses listes, son mode, sa
// page montrée), ce que le fil principal voit d'elle au milieu de son travail (rien pour une
// recherche de quelques combinaisons, finie avant), et la liste qu'elle change.
struct CommandeArretable {
    const char *bouton;
    std::function<void(BoutonsArretEssai &)> preparer;
    std::function<bool(BoutonsArretEssai &)> auMilieu;
    std::optional<ListeStockee> liste;
    // Arrêtée avant d'avoir pris sa liste (au premier moment), elle la laisse telle qu'elle était.
    bool priseDansUnTraitement = false;
    // Arrêtée à tout moment, elle la laisse telle qu'elle était ou la rend faite, jamais à moitié
    // (« &Rangs » arrêté garde les fiches passées).
    bool entiereOuFaite = true;
};
void PrintTo(const CommandeArretable &commande, std::ostream *sortie)
{
    *sortie << commande.bouton;
}

std::vector<CommandeArretable> Commandes()
{
    std::vector<CommandeArretable> commandes;
    for (int k = 2; k <= 10; ++k) {
        static const std::string noms[] = {"Comb2Search", "Comb3Search", "Comb4Search",
                                           "Comb5Search", "Comb6Search", "Comb7Search",
                                           "Comb8Search", "Comb9Search", "Comb10Search"};
        commandes.push_back(
            {noms[k - 2].c_str(), [](BoutonsArretEssai &e) { e.SelonLesBornes(); }, nullptr, std::nullopt});
    }
    const auto memoirePrise = [](BoutonsArretEssai &e) { return e.ListePrise(ListeStockee::Memoire); };
    const auto progression = [](BoutonsArretEssai &e) { return e.Progression() > 0; };
    commandes.push_back({"ButtonTri", [](BoutonsArretEssai &e) { e.GrandeListeATrier(false); }, memoirePrise,
                         ListeStockee::Memoire, true});
    commandes.push_back({"ButtonTriProfondeur", [](BoutonsArretEssai &e) { e.GrandeListeATrier(true); },
                         memoirePrise, ListeStockee::Memoire, true, false});
    for (const auto &[nom, tampon] :
         {std::pair{"BitBtnWithColor9", ListeStockee::I}, std::pair{"BitBtnWithColor11", ListeStockee::II},
          std::pair{"BitBtnWithColor13", ListeStockee::III}})
        commandes.push_back(
            {nom, [tampon](BoutonsArretEssai &e) { e.FichierAOuvrir(tampon); }, progression, tampon});
    commandes.push_back(
        {"Button67", [](BoutonsArretEssai &e) { e.CinqNumeros(); }, progression, std::nullopt});
    return commandes;
}

class ChaqueBoutonArret : public BoutonsArretEssai, public ::testing::WithParamInterface<CommandeArretable>
{
protected:
    QByteArray Mots()
    {
        const std::optional<ListeStockee> liste = GetParam().liste;
        if (!liste)
            return {};
        const auto mots = Donnees().Liste(*liste).Mots();
        return QByteArray(reinterpret_cast<const char *>(mots.data()), qsizetype(mots.size_bytes()));
    }
};

} // namespace

TEST_P(ChaqueBoutonArret, ArreteAToutMomentSansJamaisLancerUneAutreCommande)
{
    const CommandeArretable &commande = GetParam();
    auto *bouton = Controle<BoutonArret>(commande.bouton);
    ASSERT_NE(bouton, nullptr);
    const QString texte = bouton->text();

    // Allée au bout : la liste faite ; pendant qu'elle tourne, le seul bouton « STOP » est le sien.
    commande.preparer(*this);
    const QByteArray avant = Mots();
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(BoutonsStop(), QStringList{commande.bouton});
    ASSERT_TRUE(Fini());
    const QByteArray faite = Mots();

    enum class Moment { Premier, Milieu, EnfonceAvantLaFin, JusteApresLaFin };
    for (const Moment moment :
         {Moment::Premier, Moment::Milieu, Moment::EnfonceAvantLaFin, Moment::JusteApresLaFin}) {
        if (moment == Moment::Milieu && !commande.auMilieu)
            continue;
        SCOPED_TRACE(moment == Moment::Premier  ? "au premier moment"
                     : moment == Moment::Milieu ? "au milieu"
                     : moment == Moment::EnfonceAvantLaFin
                         ? "enfoncé pendant la commande, relâché après sa fin"
                         : "cliqué juste après sa fin");
        commande.preparer(*this);
        ASSERT_EQ(Mots(), avant);
        QTest::qWait(DoubleClic); // un clic décidé devant son texte
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_EQ(bouton->text(), "STOP");
        Couture().EffacerJournaux(); // le dialogue du fichier d'« Ouvrir »
        if (moment == Moment::Milieu) {
            // Un tour de la boucle à la fois : « 00! » avance d'une étape par tour.
            QElapsedTimer attente;
            attente.start();
            while (!commande.auMilieu(*this) && !Termine() && attente.elapsed() < 10000)
                QCoreApplication::processEvents();
            ASSERT_FALSE(Termine()) << "finie avant d'être vue au milieu";
            ASSERT_TRUE(commande.auMilieu(*this));
        }
        if (moment == Moment::EnfonceAvantLaFin) {
            QTest::mousePress(bouton, Qt::LeftButton);
            ASSERT_TRUE(Fini());
            QTest::mouseRelease(bouton, Qt::LeftButton);
        } else if (moment == Moment::JusteApresLaFin) {
            ASSERT_TRUE(Fini());
            // Dans le délai du double-clic, quel que soit le temps que la machine chargée a mis à
            // voir la fin : ce clic est toujours « juste après ».
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(DoubleClicLong);
            QTest::mouseClick(bouton, Qt::LeftButton);
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(DoubleClic);
        } else {
            QTest::mouseClick(bouton, Qt::LeftButton);
        }
        if (moment == Moment::EnfonceAvantLaFin || moment == Moment::JusteApresLaFin) {
            EXPECT_TRUE(Termine()) << BoutonsStop().join(", ").toStdString();
        }
        // Aucune autre commande : rien ne tourne ni ne se lance, aucun message ni dialogue.
        ASSERT_TRUE(Fini());
        EXPECT_EQ(bouton->text(), texte);
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_TRUE(Couture().DialoguesFichiersAffiches().isEmpty());
        const QByteArray apres = Mots();
        if (moment == Moment::Premier && commande.priseDansUnTraitement) {
            EXPECT_EQ(apres, avant);
        }
        if (commande.entiereOuFaite) {
            EXPECT_TRUE(apres == avant || apres == faite);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoutonsArret, ChaqueBoutonArret, ::testing::ValuesIn(Commandes()));

// Chaque bouton « STOP » de la fenêtre a sa ligne dans la table.
TEST_F(BoutonsArretEssai, AucunBoutonArretNEchappeALaTable)
{
    QStringList dansLaTable;
    for (const CommandeArretable &commande : Commandes())
        dansLaTable << commande.bouton;
    QStringList dansLaFenetre;
    for (const BoutonArret *bouton : fenetre_->findChildren<BoutonArret *>())
        dansLaFenetre << bouton->objectName();
    dansLaTable.sort();
    dansLaFenetre.sort();
    EXPECT_EQ(dansLaFenetre, dansLaTable);
}
