// Chaque bouton de la fenêtre qui lit « STOP » pendant sa commande (les recherches « COMB k »,
// « &Trier Liste », « &Rangs », « Ouvrir I/II/III », « 00! ») l'arrête à tout moment et n'en lance
// jamais une autre, par de vrais événements de la souris : au premier moment (aussitôt après le clic
// qui la lance, avant que ses listes ne soient prises), au milieu (sa liste prise, sa progression
// montrée, son travail retenu à ses points d'arrêt jusqu'à ce que le fil principal l'y voie), enfoncé
// pendant la commande puis relâché après sa fin, et cliqué juste après sa fin (un clic décidé devant
// « STOP »). Arrêtée au milieu, elle laisse ce qu'elle change tel qu'avant elle, ou la partie faite là
// où elle la garde, jamais fini. La visite de la fenêtre refuse un bouton « STOP » qui n'a pas sa
// ligne dans la table, et essaie de même chaque commande des menus des listes tampons dont un bouton
// devient « STOP » : une commande nouvelle des listes y entre par le seul fait d'exister.

#include "commun/ArchivesEssai.h"
#include "commun/AttenteEvenements.h"
#include "commun/FenetreEssai.h"
#include "commun/Gestes.h"
#include "commun/ListesEssai.h"
#include "core/grids/FormesNC.h"
#include "core/search/BornesRecherche.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/PageOptionsCalcul.h"

#include <QGuiApplication>
#include <QMenu>
#include <QProgressBar>
#include <QStyleHints>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <set>

namespace
{

// Plus de fiches qu'une boîte n'en montre : la liste prise par un traitement se voit à sa vitrine.
constexpr int GrandNombre = CapaciteListeDefaut + 7264;
// Le délai du double-clic pendant les essais : un clic qui lance une commande vient au moins ce
// temps après la fin de la précédente.
constexpr int DoubleClic = 250;
// Le délai du double-clic pour un clic juste après la fin d'une commande.
constexpr int DoubleClicLong = 10000;

class BoutonsArretEssai;

// Une commande dont le bouton devient « STOP » : ce qui la rend possible (ses listes, son mode, sa
// page montrée), ce que le fil principal voit d'elle au milieu de son travail (sans rien de tel, son
// travail retenu à un point d'arrêt en tient lieu), et ce qu'elle change (ses listes, ses lignes).
struct CommandeArretable {
    std::string bouton;
    std::function<void(BoutonsArretEssai &)> preparer;
    std::function<bool(BoutonsArretEssai &)> auMilieu;
    std::function<QByteArray(BoutonsArretEssai &)> changees;
    // Arrêtée avant d'avoir pris sa liste (au premier moment), elle la laisse telle qu'elle était.
    bool priseDansUnTraitement = false;
    // Arrêtée, elle garde ce qu'elle a déjà fait (« &Rangs » les fiches passées, une recherche ses
    // fiches trouvées, « 00! » ses lignes) ; sinon elle laisse ce qu'elle change tel qu'avant elle ou
    // le rend fait, jamais à moitié.
    bool garde = false;
    // Le geste qui la lance ; sans lui, un clic de la souris sur son bouton.
    std::function<void(BoutonsArretEssai &)> lancer = {};
};
void PrintTo(const CommandeArretable &commande, std::ostream *sortie)
{
    *sortie << commande.bouton;
}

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
        retenue_.Relacher(); // la fenêtre attend la fin de chaque fil
        FenetreEssai::TearDown();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClic_);
    }
    // Les traitements de la fenêtre retenus à leurs points d'arrêt pendant le milieu d'une commande.
    std::unique_ptr<TKenoMainForm> CreerFenetre() override
    {
        auto fenetre = FenetreEssai::CreerFenetre();
        fenetre->Traitements().SurPointArret = [this](IdTraitement) { retenue_.Attendre(); };
        return fenetre;
    }
    using FenetreEssai::Chemin;
    using FenetreEssai::Controle;
    using FenetreEssai::Couture;
    using FenetreEssai::Donnees;

    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }

    // Les bornes de chaque taille calculées sur la base (de 0 à 5), au mode selon les bornes, et
    // douze numéros choisis : chaque recherche passe par son fil, sur peu de combinaisons.
    void SelonLesBornes()
    {
        Page(PageFenetre::CombinaisonsN);
        BornesRecherche bornes;
        bornes.TiragesBornes.fill(100);
        bornes.Bornes.fill(BorneInfSup{0, 5});
        Donnees().ChangerBornes(bornes);
        ChoisirMode(ModeCombinaisons::Etat::SelonBornes);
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
        Page(PageFenetre::CombinaisonsN);
        ChoisirMode(ModeCombinaisons::Etat::Manipulation);
        QByteArray texte = QByteArray::number(GrandNombre) + " 2 0 1 100\n";
        for (int i = 0; i < GrandNombre; ++i)
            texte += QByteArray::number(i % 7) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + " 49\n";
        EcrireArchive(Chemin("Paires.lst"), {{"Paires.tmp", texte}});
        Donnees().ViderListe(tampon);
        Couture().AjouterChoixFichier(Chemin("Paires.lst"));
    }
    // Des combinaisons de cinq numéros tirées au hasard en mémoire pour « 00! », qui les examine par
    // étapes et en garde celles qu'aucun des dix tirages de l'intervalle ne tient par deux, et sa liste
    // vidée par le choix d'une forme de six numéros.
    void CinqNumeros()
    {
        Donnees().ChangerIntervalle(91, 100);
        std::mt19937 alea(7);
        std::array<int, 49> numeros;
        std::iota(numeros.begin(), numeros.end(), 1);
        std::vector<CombinaisonEssai> combinaisons;
        for (int i = 0; i < 640; ++i) {
            std::shuffle(numeros.begin(), numeros.end(), alea);
            std::sort(numeros.begin(), numeros.begin() + 5);
            combinaisons.push_back({{numeros.begin(), numeros.begin() + 5}, 0});
        }
        Donnees().RemplacerListe(ListeStockee::Memoire, ListeEssai(5, combinaisons, 91, 100));
        Page(PageFenetre::CombinaisonsNC);
        Choisir(Controle<QComboBox>("ComboBox6"), PremierIndexFormeNC(6));
    }
    // Une grande liste de paires dans la liste nommée, toutes les rangées de sa boîte choisies, les
    // autres listes vides, au mode « Manipulation de listes ».
    void GrandeListeDans(ListeStockee liste)
    {
        static const ListeCombinaisons grande = [] {
            std::vector<CombinaisonEssai> paires;
            for (int i = 0; i < GrandNombre; ++i)
                paires.push_back({{1 + i % 48, 49}, i % 7});
            return ListeEssai(2, paires);
        }();
        Page(PageFenetre::CombinaisonsN);
        ChoisirMode(ModeCombinaisons::Etat::Manipulation);
        for (const ListeStockee l :
             {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II, ListeStockee::III})
            if (l == liste)
                Donnees().RemplacerListe(l, grande);
            else
                Donnees().ViderListe(l);
        Controle<ListesTampons>("Manipulation")->Boite(liste)->SelectionnerTout();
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

    // Les mots des listes nommées, bout à bout.
    QByteArray Mots(const std::vector<ListeStockee> &listes)
    {
        QByteArray mots;
        for (const ListeStockee liste : listes) {
            const auto fiches = Donnees().Liste(liste).Mots();
            mots.append(reinterpret_cast<const char *>(fiches.data()), qsizetype(fiches.size_bytes()));
            mots.append('|');
        }
        return mots;
    }
    // Les lignes de la liste N + C, bout à bout.
    QByteArray LignesNC()
    {
        const ModeleLignes *modele = Controle<ListeLignes>("ListBox4")->Modele();
        QByteArray lignes;
        for (int i = 0; i < modele->rowCount(); ++i)
            lignes += modele->data(modele->index(i), Qt::DisplayRole).toString().toUtf8() + '|';
        return lignes;
    }

    // Le travail de la commande lancée retenu à ses points d'arrêt, un passage à la fois, jusqu'à ce que
    // le fil principal la voie au milieu (« 00! », sur le fil principal, avance d'une étape par tour de
    // la boucle) : il ne passe plus ensuite le point suivant avant d'être relâché.
    void VoirAuMilieu(const CommandeArretable &commande)
    {
        const auto auMilieu = [&] {
            return commande.auMilieu ? commande.auMilieu(*this) : retenue_.UnTraitementAttend();
        };
        for (;;) {
            ASSERT_TRUE(
                AttendreQue([&] { return auMilieu() || retenue_.UnTraitementAttend() || Termine(); }));
            if (auMilieu())
                return;
            QCoreApplication::processEvents(); // ce que le travail a confié avant son point d'arrêt
            if (auMilieu())
                return;
            ASSERT_FALSE(Termine()) << "finie sans être vue au milieu : aucun point d'arrêt ne l'a retenue";
            retenue_.Avancer();
        }
    }

    // La commande lancée puis arrêtée par son bouton à chaque moment : au premier, au milieu (quand
    // le fil principal l'y voit), enfoncé pendant elle et relâché après sa fin, cliqué juste après
    // sa fin. Chaque fois, rien d'autre ne se lance et ses listes restent entières.
    void ArreterAToutMoment(const CommandeArretable &commande)
    {
        auto *bouton = Controle<BoutonArret>(commande.bouton.c_str());
        ASSERT_NE(bouton, nullptr);
        const QString texte = bouton->text();
        const auto lancer = [&] {
            if (commande.lancer)
                commande.lancer(*this);
            else
                QTest::mouseClick(bouton, Qt::LeftButton);
        };

        // Allée au bout : la liste faite ; pendant qu'elle tourne, le seul bouton « STOP » est le sien.
        commande.preparer(*this);
        const QByteArray avant = commande.changees(*this);
        lancer();
        EXPECT_EQ(BoutonsStop(), QStringList{QString::fromStdString(commande.bouton)});
        ASSERT_TRUE(Fini());
        const QByteArray faite = commande.changees(*this);
        ASSERT_NE(faite, avant);

        enum class Moment { Premier, Milieu, EnfonceAvantLaFin, JusteApresLaFin };
        for (const Moment moment :
             {Moment::Premier, Moment::Milieu, Moment::EnfonceAvantLaFin, Moment::JusteApresLaFin}) {
            SCOPED_TRACE(moment == Moment::Premier  ? "au premier moment"
                         : moment == Moment::Milieu ? "au milieu"
                         : moment == Moment::EnfonceAvantLaFin
                             ? "enfoncé pendant la commande, relâché après sa fin"
                             : "cliqué juste après sa fin");
            commande.preparer(*this);
            ASSERT_EQ(commande.changees(*this), avant);
            QTest::qWait(DoubleClic); // un clic décidé devant son texte
            if (moment == Moment::Milieu)
                retenue_.Retenir();
            lancer();
            ASSERT_EQ(bouton->text(), "STOP");
            Couture().EffacerJournaux(); // le dialogue du fichier d'« Ouvrir »
            if (moment == Moment::Milieu) {
                ASSERT_NO_FATAL_FAILURE(VoirAuMilieu(commande));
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
            retenue_.Relacher(); // le travail retenu au milieu lit l'arrêt demandé
            if (moment == Moment::EnfonceAvantLaFin || moment == Moment::JusteApresLaFin) {
                EXPECT_TRUE(Termine()) << BoutonsStop().join(", ").toStdString();
            }
            // Aucune autre commande : rien ne tourne ni ne se lance, aucun message ni dialogue.
            ASSERT_TRUE(Fini());
            EXPECT_EQ(bouton->text(), texte);
            EXPECT_TRUE(Messages().isEmpty());
            EXPECT_TRUE(Couture().DialoguesFichiersAffiches().isEmpty());
            const QByteArray apres = commande.changees(*this);
            if (moment == Moment::Premier && commande.priseDansUnTraitement) {
                EXPECT_EQ(apres, avant);
            }
            if (moment == Moment::Milieu) {
                EXPECT_NE(apres, faite) << "arrêtée au milieu, elle est allée au bout";
                if (!commande.garde) {
                    EXPECT_EQ(apres, avant);
                }
            }
            if (!commande.garde) {
                EXPECT_TRUE(apres == avant || apres == faite);
            }
        }
    }

private:
    int doubleClic_ = 0;
    RetenueTraitements retenue_;
};

// Ce que change une commande : les listes nommées, ou les lignes de la liste N + C.
std::function<QByteArray(BoutonsArretEssai &)> Listes(std::vector<ListeStockee> listes)
{
    return [listes](BoutonsArretEssai &e) { return e.Mots(listes); };
}

std::vector<CommandeArretable> Commandes()
{
    std::vector<CommandeArretable> commandes;
    const auto memoirePrise = [](BoutonsArretEssai &e) { return e.ListePrise(ListeStockee::Memoire); };
    const auto progression = [](BoutonsArretEssai &e) { return e.Progression() > 0; };
    for (int k = 2; k <= 10; ++k)
        commandes.push_back({.bouton = "Comb" + std::to_string(k) + "Search",
                             .preparer =
                                 [](BoutonsArretEssai &e) {
                                     e.SelonLesBornes();
                                     e.Donnees().ViderListe(ListeStockee::Memoire);
                                 },
                             .auMilieu = progression,
                             .changees = Listes({ListeStockee::Memoire}),
                             .garde = true});
    commandes.push_back({.bouton = "ButtonTri",
                         .preparer = [](BoutonsArretEssai &e) { e.GrandeListeATrier(false); },
                         .auMilieu = memoirePrise,
                         .changees = Listes({ListeStockee::Memoire}),
                         .priseDansUnTraitement = true});
    commandes.push_back({.bouton = "ButtonTriProfondeur",
                         .preparer = [](BoutonsArretEssai &e) { e.GrandeListeATrier(true); },
                         .auMilieu = memoirePrise,
                         .changees = Listes({ListeStockee::Memoire}),
                         .priseDansUnTraitement = true,
                         .garde = true});
    for (const auto &[nom, tampon] :
         {std::pair{"BitBtnWithColor9", ListeStockee::I}, std::pair{"BitBtnWithColor11", ListeStockee::II},
          std::pair{"BitBtnWithColor13", ListeStockee::III}})
        commandes.push_back({.bouton = nom,
                             .preparer = [tampon](BoutonsArretEssai &e) { e.FichierAOuvrir(tampon); },
                             .auMilieu = progression,
                             .changees = Listes({tampon})});
    commandes.push_back({.bouton = "Button67",
                         .preparer = [](BoutonsArretEssai &e) { e.CinqNumeros(); },
                         .auMilieu = progression,
                         .changees = [](BoutonsArretEssai &e) { return e.LignesNC(); },
                         .garde = true});
    return commandes;
}

class ChaqueBoutonArret : public BoutonsArretEssai, public ::testing::WithParamInterface<CommandeArretable>
{
};

} // namespace

TEST_P(ChaqueBoutonArret, ArreteAToutMomentSansJamaisLancerUneAutreCommande)
{
    ArreterAToutMoment(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BoutonsArret, ChaqueBoutonArret, ::testing::ValuesIn(Commandes()));

// Chaque bouton « STOP » de la fenêtre a sa ligne dans la table, et chaque ligne son bouton.
TEST_F(BoutonsArretEssai, AucunBoutonArretNEchappeALaTable)
{
    std::set<std::string> dansLaTable;
    for (const CommandeArretable &commande : Commandes())
        dansLaTable.insert(commande.bouton);
    std::set<std::string> dansLaFenetre;
    for (const BoutonArret *bouton : fenetre_->findChildren<BoutonArret *>()) {
        const std::string nom = bouton->objectName().toStdString();
        dansLaFenetre.insert(nom);
        EXPECT_TRUE(dansLaTable.contains(nom))
            << nom << " : un BoutonArret sans ligne ; sa ligne dans Commandes() de "
            << "tests/ui/fenetre/test_boutons_arret.cpp : {\"" << nom
            << "\", ce qui rend sa commande possible, ce que le fil principal en voit au milieu, les listes "
               "qu'elle change}";
    }
    for (const std::string &nom : dansLaTable)
        EXPECT_TRUE(dansLaFenetre.contains(nom)) << nom << " : une ligne de Commandes() sans BoutonArret";
}

// Les commandes des menus des listes tampons qui n'ont rien à arrêter, ou dont le « STOP » est ailleurs.
const std::pair<const char *, const char *> CommandesSansArret[] = {
    {"&Annuler", "ferme le menu"},
    {"Sélectionner &tout", "choisit les rangées de la boîte"},
    {"&Vider la Liste", "la liste vidée aussitôt, son bloc libéré hors du fil principal"},
    {"Copier vers Liste Principale", "son « STOP » est « &Trier Liste », au mode selon les bornes (ligne "
                                     "ButtonTri, et ArretCommande de bench_commandes_listes)"},
    {"Déplacer vers Liste principale", "comme « Copier vers Liste Principale »"},
};

// La visite : chaque commande des menus des trois listes tampons (une fois chaque texte), faite sur une
// grande liste dans la liste du menu, toutes ses rangées choisies. Le bouton qui devient alors « STOP »
// l'arrête à chaque moment, comme une ligne de la table ; une commande qui ne fait lire « STOP » à aucun
// bouton est un échec, sauf mise à part ci-dessus.
TEST_F(BoutonsArretEssai, ChaqueCommandeDesListesTamponsSArreteParSonBouton)
{
    const std::vector<ListeStockee> toutes = {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II,
                                              ListeStockee::III};
    std::set<QString> vues;
    for (const ListeStockee liste : {ListeStockee::I, ListeStockee::II, ListeStockee::III}) {
        const QString nomMenu = QStringLiteral("PopupMenu%1").arg(3 + int(liste));
        auto *menu = Controle<QMenu>(nomMenu.toLatin1().constData());
        ASSERT_NE(menu, nullptr) << nomMenu.toStdString();
        for (QAction *action : menu->actions()) {
            const QString texte = action->text();
            if (action->isSeparator() || !action->isEnabled() || vues.contains(texte) ||
                std::ranges::any_of(CommandesSansArret, [&](const auto &m) { return texte == m.first; }))
                continue;
            vues.insert(texte);
            SCOPED_TRACE(QStringLiteral("%1 « %2 »").arg(nomMenu, texte).toStdString());
            const auto preparer = [liste](BoutonsArretEssai &e) { e.GrandeListeDans(liste); };
            // Le bouton qui devient « STOP », et la liste du menu vue prise au milieu de la commande.
            preparer(*this);
            action->trigger();
            const QStringList stop = BoutonsStop();
            bool vueAuMilieu = false;
            ASSERT_TRUE(AttendreQue([&] {
                vueAuMilieu = vueAuMilieu || ListePrise(liste);
                return Termine();
            }));
            ASSERT_EQ(stop.size(), 1) << "aucun bouton ne lit « STOP » pendant la commande : une commande "
                                         "qui change une liste passe par un traitement de fond "
                                         "(ListesTampons::ChangerListe, TraitementsListes), ou, sans rien à "
                                         "arrêter, sa mise à part avec sa raison dans CommandesSansArret de "
                                         "tests/ui/fenetre/test_boutons_arret.cpp";
            CommandeArretable commande{.bouton = stop[0].toStdString(),
                                       .preparer = preparer,
                                       .auMilieu = nullptr,
                                       .changees = Listes(toutes),
                                       .priseDansUnTraitement = true,
                                       .lancer = [action](BoutonsArretEssai &) { action->trigger(); }};
            if (vueAuMilieu)
                commande.auMilieu = [liste](BoutonsArretEssai &e) { return e.ListePrise(liste); };
            ArreterAToutMoment(commande);
        }
    }
    EXPECT_FALSE(vues.empty());
}
