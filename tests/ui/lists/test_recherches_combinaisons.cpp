// Recherches de l'onglet « Combinaisons N » dans l'onglet réel : paires les plus sorties et
// leurs fichiers, réutilisation, arrêt, recherche selon les bornes, « &Rangs », adaptation
// de la liste en mémoire à un nouvel intervalle, garde d'occupation.

#include "commun/AttenteEvenements.h"
#include "commun/ListesEssai.h"
#include "commun/MontageOngletCombinaisons.h"
#include "core/app/FichiersTexte.h"
#include "core/app/MiseAJour.h"
#include "core/lists/ResumeTraitement.h"
#include "core/search/RechercheBornes.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/TriCombinaisons.h"
#include "core/session/Session.h"
#include "platform/DialogueTache.h"
#include "platform/alerte/FenetreAlerte.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/RecherchesCombinaisons.h"
#include "ui/lists/TriEcartAvance.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <ranges>

namespace
{

using Paire = std::pair<int, int>;

class RecherchesCombinaisonsEssai : public MontageOngletCombinaisons
{
protected:
    // Le compte de chaque paire sur les tirages premier à dernier.
    std::map<Paire, int> ComptesPaires(int premier, int dernier) const
    {
        std::map<Paire, int> comptes;
        for (int t = premier; t <= dernier; ++t) {
            const TTirage &tirage = session_.Base().Tirages[std::size_t(t - 1)];
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    ++comptes[{tirage.Numeros[i], tirage.Numeros[j]}];
        }
        return comptes;
    }
    void Cliquer(const char *nom) { Controle<QPushButton>(nom)->click(); }
    bool Fini()
    {
        return AttendreQue([this] { return services_.controleur.NbEnCours() == 0; });
    }
    QStringList Rangees()
    {
        QStringList rangees;
        auto *liste = Controle<ListeLignes>("ListBox");
        for (int i = 0; i < liste->NbRangees(); ++i)
            rangees << liste->model()->index(i, 0).data().toString();
        return rangees;
    }
    QByteArray Octets(const QString &nom) { return LireOctets(Chemin(nom)).valeur(); }
    // La recherche des paires entre les deux bornes, au mode « Combinaisons selon les bornes »,
    // lancée (les bornes de la base : 0 et 9).
    void LancerPairesSelonLesBornes(const QString &inf, const QString &sup)
    {
        BornesRecherche bornes;
        bornes.Tirages(2) = 100;
        bornes.Borne(2) = {0, 9};
        session_.ChangerBornes(bornes);
        CreerOnglet();
        ChoisirMode(1);
        TaperSurTout(Controle<QLineEdit>("Edit2"), inf);
        TaperSurTout(Controle<QLineEdit>("Edit6"), sup);
        Cliquer("Comb2Search");
    }
};

// Triée par le tri simple par défaut (NbFois décroissant), l'ordre de la recherche (celui des
// numéros) à compte égal.
bool TrieeParNbFoisPuisNumeros(const ListeCombinaisons &liste)
{
    for (qsizetype i = 1; i < liste.Nombre(); ++i) {
        const auto avant = liste.NbFois(i - 1), apres = liste.NbFois(i);
        if (avant < apres ||
            (avant == apres && !std::ranges::lexicographical_compare(liste.Numeros(i - 1), liste.Numeros(i))))
            return false;
    }
    return true;
}

} // namespace

TEST_F(RecherchesCombinaisonsEssai, PairesLesPlusSortiesEtLeursFichiers)
{
    CreerOnglet();
    const std::map<Paire, int> comptes = ComptesPaires(1, 100);
    int maximum = 0;
    for (const auto &[paire, n] : comptes)
        maximum = std::max(maximum, n);

    Cliquer("Comb2Search");
    EXPECT_EQ(Controle<QPushButton>("Comb2Search")->text(), "STOP");
    // Pendant sa recherche, la taille garde ce qu'elle montrait ; sa fin montre ses bornes.
    EXPECT_EQ(Controle<QLineEdit>("Edit2")->text(), "NC");
    ASSERT_TRUE(Fini());
    EXPECT_EQ(Controle<QPushButton>("Comb2Search")->text(), "COMB &2");
    EXPECT_TRUE(Controle<QLabel>("LabelTemps")->text().startsWith("Temps de calcul : "));
    // Les paires de compte maximal y sont toutes, et seules les deux bornes restent.
    const QStringList lignes = Rangees();
    int auMaximum = 0;
    for (const QString &ligne : lignes) {
        const int n = NbFoisLigne(ligne).value_or(-1);
        EXPECT_TRUE(n == maximum || n == session_.Bornes().Borne(2).Inf) << ligne.toStdString();
        auMaximum += n == maximum;
    }
    EXPECT_EQ(auMaximum,
              std::count_if(comptes.begin(), comptes.end(), [&](auto &c) { return c.second == maximum; }));
    EXPECT_EQ(Controle<QLabel>("LabelCombEnListe")->text(), QString::number(lignes.size()));
    EXPECT_EQ(Controle<QLineEdit>("Edit6")->text(), QString::number(maximum));
    EXPECT_EQ(Octets("comb2.dat"), OctetsLignes(lignes));
    const QByteArray combcalc = Octets("COMBCALC.INI");
    EXPECT_TRUE(combcalc.startsWith(QStringLiteral("100 0 %1\n").arg(maximum).toUtf8()))
        << combcalc.toStdString();

    // Second clic : le fichier est relu, sans recherche.
    Controle<ListeLignes>("ListBox")->Rafraichir();
    Cliquer("Comb2Search");
    EXPECT_EQ(services_.controleur.NbEnCours(), 0);
    EXPECT_EQ(Rangees(), lignes);

    // Un fichier abîmé n'est pas montré : la recherche est refaite et le réécrit.
    ASSERT_EQ(EcrireOctets(Chemin("comb2.dat"), "03 17  (05)\r\nabîmé\r\n"), QString());
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    EXPECT_EQ(Rangees(), lignes);
    EXPECT_EQ(Octets("comb2.dat"), OctetsLignes(lignes));

    // Une recherche arrêtée ne touche à aucun fichier et ne compte pas.
    BornesRecherche bornes = session_.Bornes();
    bornes.Tirages(2) = 0;
    session_.ChangerBornes(bornes);
    Cliquer("Comb2Search");
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    EXPECT_EQ(Controle<QPushButton>("Comb2Search")->text(), "COMB &2");
    EXPECT_EQ(session_.Bornes().Tirages(2), 0);
    EXPECT_EQ(Octets("comb2.dat"), OctetsLignes(lignes));
    EXPECT_EQ(Octets("COMBCALC.INI"), combcalc);
}

// Des bornes déjà comptées sur l'intervalle, sans leur fichier : la recherche est refaite ;
// arrêtée, elle ne laisse pas ces bornes passer pour calculées.
TEST_F(RecherchesCombinaisonsEssai, UneRechercheArreteeMontreSesBornes)
{
    BornesRecherche bornes;
    bornes.Tirages(2) = 100;
    bornes.Borne(2) = {0, 9};
    session_.ChangerBornes(bornes);
    CreerOnglet();
    ASSERT_EQ(Controle<QLineEdit>("Edit2")->text(), "0");
    Cliquer("Comb2Search");
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    EXPECT_FALSE(session_.Bornes().AJour(2, 100));
    EXPECT_EQ(Controle<QLineEdit>("Edit2")->text(), "NC");
}

// La fin d'une recherche de l'onglet n'attend que ses traitements : un autre, lancé ailleurs
// et qui tourne encore, ne la retarde pas.
TEST_F(RecherchesCombinaisonsEssai, LaFinNAttendQueLesTraitementsDeLOnglet)
{
    CreerOnglet();
    Cliquer("Comb2Search");
    TraitementRetenu autre(services_.controleur);
    ASSERT_TRUE(AttendreQue([this] { return services_.controleur.NbEnCours() == 1; }));
    EXPECT_EQ(Controle<QPushButton>("Comb2Search")->text(), "COMB &2");
    EXPECT_TRUE(Controle<QLabel>("LabelTemps")->text().startsWith("Temps de calcul : "));
    EXPECT_FALSE(Rangees().isEmpty());
}

// Le temps de calcul est celui des rangées de la liste : la liste vidée par un changement
// d'intervalle, ou sans rangée au mode selon les bornes (liste en mémoire vide), il s'efface.
TEST_F(RecherchesCombinaisonsEssai, AucunTempsSousUneListeVide)
{
    BornesRecherche bornes;
    bornes.TiragesBornes.fill(100);
    session_.ChangerBornes(bornes);
    CreerOnglet();
    ChoisirMode(0);
    auto *temps = Controle<QLabel>("LabelTemps");
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    ASSERT_TRUE(temps->text().startsWith("Temps de calcul : "));
    QTimer::singleShot(0, intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats2, "50");
        intervalle_->BitBtn1->click();
    });
    Cliquer("BitBtnWithColor4");
    ASSERT_EQ(session_.TirageSup(), 50);
    EXPECT_TRUE(Rangees().isEmpty());
    EXPECT_TRUE(temps->text().isEmpty()) << temps->text().toStdString();

    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    ASSERT_FALSE(temps->text().isEmpty());
    ChoisirMode(1);
    EXPECT_TRUE(Rangees().isEmpty());
    EXPECT_TRUE(temps->text().isEmpty()) << temps->text().toStdString();

    // Une taille sans combinaison possible vide la liste sans rien chercher.
    ChoisirMode(0);
    Cliquer("Comb3Search");
    ASSERT_TRUE(Fini());
    ASSERT_FALSE(temps->text().isEmpty());
    Cliquer("Comb6Search");
    EXPECT_TRUE(Rangees().isEmpty());
    EXPECT_TRUE(temps->text().isEmpty()) << temps->text().toStdString();
}

// Une ligne de "COMBCALC.INI" qui ne vaut pas pour la base ne met que sa taille en attente :
// la recherche des paires réécrit le fichier avec les bornes lues des autres tailles.
TEST_F(RecherchesCombinaisonsEssai, LesAutresTaillesDuFichierDesBornesRestent)
{
    const QByteArray autres = "100 0 3\n100 0 2\n100 0 1\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n";
    ASSERT_TRUE(EcrireOctets(Chemin("COMBCALC.INI"), "150 0 6\n" + autres).isEmpty());
    session_.ChangerBornes(session_.BornesDuFichier(session_.Bornes()));
    CreerOnglet();
    ChoisirMode(0);
    EXPECT_EQ(Controle<QLineEdit>("Edit2")->text(), "NC");
    EXPECT_EQ(Controle<QLineEdit>("Edit7")->text(), "3");
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    const QByteArray ecrit = Octets("COMBCALC.INI");
    EXPECT_TRUE(ecrit.startsWith("100 0 ")) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.endsWith("\n" + autres)) << ecrit.toStdString();
}

// Sur un intervalle d'un seul tirage, aucune paire n'atteint la borne supérieure remise (2) :
// la borne devient le plus grand compte, 1, et ce sont les dix paires du tirage qui l'atteignent.
TEST_F(RecherchesCombinaisonsEssai, IntervalleDUnSeulTirage)
{
    BornesRecherche bornes;
    bornes.TiragesBornes.fill(100);
    session_.ChangerBornes(bornes);
    CreerOnglet();
    ChoisirMode(0);
    QTimer::singleShot(0, intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats2, "2");
        TaperSurTout(intervalle_->RxSpinEditStats, "2");
        intervalle_->BitBtn1->click();
    });
    Cliquer("BitBtnWithColor4");
    ASSERT_EQ(session_.LongueurIntervalle(), 1);
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    QStringList paires;
    for (const auto &[paire, compte] : ComptesPaires(2, 2))
        paires << QStringLiteral("%1 %2  (01)")
                      .arg(paire.first, 2, 10, QLatin1Char('0'))
                      .arg(paire.second, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(paires.size(), 10);
    EXPECT_EQ(Rangees(), paires);
    EXPECT_EQ(Controle<QLineEdit>("Edit2")->text(), "0");
    EXPECT_EQ(Controle<QLineEdit>("Edit6")->text(), "1");
    EXPECT_EQ(Controle<QLabel>("LabelCombEnListe")->text(), "10");
}

// En « Mode Séries », sur un intervalle d'un seul tirage sans série de k numéros, chaque série
// de 3, 4 ou 5 numéros atteint la borne 0, comme les 48 paires consécutives : la liste les
// montre toutes, d'accord avec les bornes.
TEST_F(RecherchesCombinaisonsEssai, IntervalleDUnSeulTirageEnSeries)
{
    BornesRecherche bornes;
    bornes.TiragesBornes.fill(100);
    session_.ChangerBornes(bornes);
    CreerOnglet();
    ChoisirMode(0);
    QTimer::singleShot(0, intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats, "100");
        intervalle_->BitBtn1->click();
    });
    Cliquer("BitBtnWithColor4");
    ASSERT_EQ(session_.LongueurIntervalle(), 1);
    Controle<QCheckBox>("CheckBoxSeries")->click();
    ASSERT_TRUE(session_.ModeSeries());
    const TTirage &tirage = session_.Base().Tirages[99];
    for (int i = 0; i < 4; ++i)
        ASSERT_GT(tirage.Numeros[i + 1], tirage.Numeros[i] + 1)
            << "le tirage essayé n'a aucune paire consécutive";
    struct Cas {
        int k;
        const char *bouton, *inf, *sup;
    };
    for (const Cas &c : {Cas{3, "Comb3Search", "Edit3", "Edit7"}, Cas{4, "Comb4Search", "Edit4", "Edit8"},
                         Cas{5, "Comb5Search", "Edit5", "Edit9"}}) {
        SCOPED_TRACE(c.bouton);
        Cliquer(c.bouton);
        ASSERT_TRUE(Fini());
        QStringList series;
        for (int a = 1; a + c.k - 1 <= 49; ++a) {
            QString ligne;
            for (int x = a; x < a + c.k; ++x)
                ligne += QStringLiteral("%1 ").arg(x, 2, 10, QLatin1Char('0'));
            series << ligne + QStringLiteral(" (00)");
        }
        EXPECT_EQ(Rangees(), series);
        EXPECT_EQ(Controle<QLineEdit>(c.inf)->text(), "0");
        EXPECT_EQ(Controle<QLineEdit>(c.sup)->text(), "0");
        EXPECT_EQ(Controle<QLabel>("LabelCombEnListe")->text(), QString::number(50 - c.k));
    }
}

TEST_F(RecherchesCombinaisonsEssai, TirageSupprimeApresLeCompte)
{
    CreerOnglet();
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    // Le dernier tirage disparaît : les paires stockées en comptent un de trop.
    ASSERT_TRUE(session_.SupprimerTirage(99).ok());
    // La liste vidée ne garde ni son compte ni le temps de son calcul.
    EXPECT_TRUE(Controle<QLabel>("LabelCombEnListe")->text().isEmpty());
    EXPECT_TRUE(Controle<QLabel>("LabelTemps")->text().isEmpty());
    Cliquer("Comb2Search");
    EXPECT_EQ(services_.controleur.NbEnCours(), 1);
    ASSERT_TRUE(Fini());
    const std::map<Paire, int> comptes = ComptesPaires(1, 99);
    const int maximum = std::max_element(comptes.begin(), comptes.end(), [](auto &a, auto &b) {
                            return a.second < b.second;
                        })->second;
    EXPECT_EQ(session_.Bornes().Tirages(2), 99);
    EXPECT_EQ(session_.Bornes().Borne(2).Sup, maximum);
    for (const QString &ligne : Rangees()) {
        const QStringList numeros = ligne.left(5).split(' ');
        EXPECT_EQ(NbFoisLigne(ligne), comptes.at({numeros[0].toInt(), numeros[1].toInt()}))
            << ligne.toStdString();
    }
}

TEST_F(RecherchesCombinaisonsEssai, SixNumerosNeSortentJamaisEnsemble)
{
    CreerOnglet();
    Cliquer("Comb6Search");
    EXPECT_EQ(services_.controleur.NbEnCours(), 0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].instruction.contains("6"));
    EXPECT_EQ(Controle<QLineEdit>("Edit12")->text(), "0");
    EXPECT_EQ(Controle<QLineEdit>("Edit13")->text(), "0");
}

TEST_F(RecherchesCombinaisonsEssai, SelonLesBornesRangsEtCommandeRefusee)
{
    LancerPairesSelonLesBornes("2", "3");
    // Pendant la recherche, ce qui changerait la liste ou l'intervalle est refusé.
    Couture().EffacerJournaux();
    Cliquer("BitBtnWithColor4");
    ChoisirMode(2);
    ASSERT_EQ(Messages().size(), 2);
    for (const MessageAffiche &message : Messages())
        EXPECT_EQ(message.instruction, "Attendez la fin du traitement en cours...");
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 1);
    ASSERT_TRUE(Fini());

    // Toutes les paires sorties 2 ou 3 fois, triées par NbFois décroissant.
    const std::map<Paire, int> comptes = ComptesPaires(1, 100);
    const auto attendues =
        std::count_if(comptes.begin(), comptes.end(), [](auto &c) { return c.second == 2 || c.second == 3; });
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    ASSERT_EQ(memoire.Nombre(), attendues);
    for (qsizetype i = 1; i < memoire.Nombre(); ++i)
        EXPECT_GE(memoire.NbFois(i - 1), memoire.NbFois(i));
    EXPECT_EQ(Rangees().size(), attendues);
    EXPECT_EQ(Controle<QLabel>("LabelCombEnMemoire")->text(),
              QStringLiteral("%1 à 2 numéros").arg(attendues));
    EXPECT_EQ(session_.Listes().TriMemoire.TypeTriMemoire, 0);

    // « &Rangs » remplit les blocs de rangs (mode 2 : tous les rangs) ; le tri approfondi s'ouvre.
    EXPECT_TRUE(RangsACalculer(memoire.Fiche(0), memoire.Disposition()));
    auto *rangs = Controle<QPushButton>("ButtonTriProfondeur");
    ASSERT_TRUE(rangs->isVisibleTo(onglet_.get()));
    rangs->click();
    ASSERT_TRUE(Fini());
    EXPECT_FALSE(rangs->isVisibleTo(onglet_.get()));
    EXPECT_EQ(rangs->text(), "&Rangs");
    for (qsizetype i = 0; i < memoire.Nombre(); ++i)
        EXPECT_FALSE(RangsACalculer(memoire.Fiche(i), memoire.Disposition()));
}

TEST_F(RecherchesCombinaisonsEssai, SelonLesBornesArreteeAToutMoment)
{
    BornesRecherche bornes;
    bornes.Tirages(2) = bornes.Tirages(4) = 100;
    bornes.Borne(2) = {0, 9};
    bornes.Borne(4) = {0, 1};
    session_.ChangerBornes(bornes);
    CreerOnglet();
    ChoisirMode(1);
    auto *bouton = Controle<QPushButton>("Comb4Search");
    auto *jauge = Controle<QProgressBar>("CGauge");
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;

    // Jusqu'au bout : toutes les combinaisons de quatre numéros sorties au plus une fois, triées.
    bouton->click();
    ASSERT_TRUE(Fini());
    const qsizetype total = memoire.Nombre();
    EXPECT_EQ(std::uint64_t(total), DenombrerBornes(InstantaneDeBase(session_.Base(), 1, 100),
                                                    {0, 1, false, memoire.Disposition(), {}, {}})
                                        .Fiches());
    EXPECT_TRUE(TrieeParNbFoisPuisNumeros(memoire));
    ListeCombinaisons ordreRecherche = memoire;
    TrierLexicographique(ordreRecherche, true);

    // « STOP » dès le lancement, au pas 10, au dernier pas (la recherche peut être finie).
    for (const int pas : {0, 10, 46}) {
        SCOPED_TRACE(testing::Message() << "pas " << pas);
        bouton->click();
        ASSERT_EQ(bouton->text(), "STOP");
        AttendreQue([&] { return jauge->value() >= pas || services_.controleur.NbEnCours() == 0; });
        const int pasVu = jauge->value();
        if (bouton->text() == "STOP") {
            // Une commande gardée est refusée, et ne s'exécute pas après.
            Couture().EffacerJournaux();
            Cliquer("Comb2Search");
            ASSERT_EQ(Messages().size(), 1);
            EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
            bouton->click();
        }
        ASSERT_TRUE(Fini());
        QCoreApplication::processEvents();
        EXPECT_EQ(services_.controleur.NbEnCours(), 0);
        EXPECT_EQ(bouton->text(), "COMB &4");
        EXPECT_TRUE(Controle<QLabel>("LabelTemps")->text().startsWith("Temps de calcul : "));
        // Les fiches trouvées jusque-là : un début de la recherche (au moins tout ce qui précède
        // le pas vu, et jamais rien quand l'arrêt vient tôt : le premier pas commence toujours),
        // entier, montré, trié et son tri noté.
        ASSERT_EQ(memoire.K(), 4);
        const qsizetype n = memoire.Nombre();
        ASSERT_LE(n, total);
        EXPECT_GT(n, 0);
        EXPECT_EQ(session_.Listes().TriMemoire.TypeTriMemoire, 0);
        EXPECT_TRUE(TrieeParNbFoisPuisNumeros(memoire));
        ListeCombinaisons trouvees = memoire;
        TrierLexicographique(trouvees, true);
        EXPECT_TRUE(std::ranges::equal(trouvees.Mots(), ordreRecherche.Mots().first(trouvees.Mots().size())));
        EXPECT_TRUE(n == total || ordreRecherche.Numeros(n)[0] >= pasVu);
        EXPECT_EQ(Rangees().size(), std::min<qsizetype>(n, session_.Config().CapaciteListe));
        EXPECT_EQ(Controle<QLabel>("LabelCombEnMemoire")->text(),
                  n == 0 ? QString() : QStringLiteral("%1 à 4 numéros").arg(n));
    }
}

// « &Trier Liste » trie la liste en mémoire dans un traitement de fond : le bouton lit « STOP » et
// l'arrête, « &Détails » dit le compte de la liste et l'arrête aussi ; la liste revient entière,
// triée et son tri noté, ou telle qu'elle était avec son tri d'avant.
TEST_F(RecherchesCombinaisonsEssai, TrierListeEnTraitementDeFondArretable)
{
    LancerPairesSelonLesBornes("0", "3");
    ASSERT_TRUE(Fini());
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    const ListeCombinaisons avant = memoire;
    const ParametresTri ecartCroissant{1, true, 0};
    const auto triee = [&] {
        for (qsizetype i = 1; i < memoire.Nombre(); ++i)
            if (ComparerCombinaisonsSimple(memoire.Fiche(i - 1), memoire.Fiche(i), memoire.Disposition(),
                                           ecartCroissant) > 0)
                return false;
        return true;
    };
    ASSERT_FALSE(triee());
    Controle<QAbstractButton>("RadioGroupTri_1")->click();   // « Ecart »
    Controle<QAbstractButton>("RadioGroupOrdre_0")->click(); // « Croissant »
    auto *trier = Controle<QPushButton>("ButtonTri");

    // Arrêté par « STOP », puis par « &Détails » : entière, l'une ou l'autre.
    for (const bool parDetails : {false, true}) {
        SCOPED_TRACE(parDetails ? "arrêté par « &Détails »" : "arrêté par « STOP »");
        trier->click();
        EXPECT_EQ(trier->text(), "STOP");
        if (parDetails) {
            Couture().AjouterReponse(DialogueTache::PremiereReponse); // « Stopper le calcul en cours »
            Cliquer("BitBtnWithColor1");
            ASSERT_FALSE(Messages().isEmpty());
            EXPECT_EQ(Messages().back().contenu, TexteNombreCombinaisons(avant.Nombre()));
        } else {
            trier->click();
        }
        ASSERT_TRUE(Fini());
        EXPECT_EQ(trier->text(), "&Trier Liste");
        EXPECT_TRUE(std::ranges::equal(memoire.Mots(), avant.Mots()) || triee());
    }
    trier->click();
    ASSERT_TRUE(Fini());
    EXPECT_TRUE(triee());
    EXPECT_EQ(memoire.Nombre(), avant.Nombre());
    EXPECT_EQ(session_.Listes().TriMemoire.TypeTriMemoire, 0);
    EXPECT_EQ(Rangees().size(), avant.Nombre());

    // « &Détails » dit le tri appliqué à la liste, pas les options cochées depuis.
    Controle<QAbstractButton>("RadioGroupTri_0")->click();   // « NbFois »
    Controle<QAbstractButton>("RadioGroupOrdre_1")->click(); // « Décroissant »
    Couture().EffacerJournaux();
    Cliquer("BitBtnWithColor1");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contenu.endsWith("Critère de Tri :  Ecart\n"
                                               "                                   Ordre :  Croissant"))
        << Messages()[0].contenu.toStdString();
}

TEST_F(RecherchesCombinaisonsEssai, LaFinSuitLeModeDeLOngletEtNonLeChoixAffiche)
{
    CreerOnglet();
    Cliquer("Comb2Search");
    // Le choix des modes montre un autre mode que celui de l'onglet.
    Controle<QComboBox>("ComboBox1")->setCurrentIndex(1);
    ASSERT_TRUE(Fini());
    // La fin des combinaisons les plus ou moins sorties : leurs lignes et leur fichier.
    EXPECT_FALSE(Rangees().isEmpty());
    EXPECT_TRUE(QFile::exists(Chemin("comb2.dat")));
}

TEST_F(RecherchesCombinaisonsEssai, AdaptationAuNouvelIntervalle)
{
    BornesRecherche bornes;
    bornes.TiragesBornes.fill(100);
    bornes.Borne(2) = {0, 9};
    session_.ChangerBornes(bornes);
    CreerOnglet();
    TaperSurTout(Controle<QLineEdit>("Edit2"), "3");
    Cliquer("Comb2Search");
    ASSERT_TRUE(Fini());
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    ASSERT_GT(memoire.Nombre(), 0);

    QTimer::singleShot(0, intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats2, "50");
        TaperSurTout(intervalle_->RxSpinEditStats, "1");
        intervalle_->BitBtn1->click();
    });
    Couture().AjouterReponse(100); // « Oui » : la liste est adaptée
    Cliquer("BitBtnWithColor4");
    EXPECT_FALSE(Controle<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_EQ(services_.statut, "Adaptation de la liste en mémoire pour nouvel intervalle en cours...");
    ASSERT_TRUE(Fini());
    EXPECT_TRUE(Controle<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_TRUE(services_.statut.isEmpty());
    EXPECT_TRUE(Controle<FenetreAlerte>("AdvAlertWindow1")->isVisible());
    // Les comptes valent pour les tirages 1 à 50.
    const std::map<Paire, int> comptes = ComptesPaires(1, 50);
    for (qsizetype i = 0; i < memoire.Nombre(); ++i) {
        const auto n = memoire.Numeros(i);
        const auto it = comptes.find({n[0], n[1]});
        EXPECT_EQ(memoire.NbFois(i), it == comptes.end() ? 0 : it->second);
    }
}

// « &Rangs » prend la liste en mémoire sans la recopier sur le fil principal : quand le clic rend la
// main, la session la tient encore entière (sa vitrine se fait dans un traitement) ; à la fin, ses
// rangs sont remplis. Un « STOP » aussitôt arrête ce premier pas : rien n'est rempli.
TEST_F(RecherchesCombinaisonsEssai, RangsPrendLaListeHorsDuFilPrincipal)
{
    CreerOnglet();
    ChoisirMode(1);
    // Plus de paires qu'une boîte n'en montre, tous les rangs stockés, à calculer.
    const DispositionFiche d = Disposition(2, TousRangsStockes);
    ListeCombinaisons paires(d, 1, 100);
    std::vector<std::uint16_t> fiche = Fiche(d, {3, 17}, 5);
    MarquerBlocsRangs(fiche, d, false);
    for (int i = 0; i < CapaciteListeDefaut + 100; ++i)
        paires.Ajouter(fiche);
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    const auto aCalculer = [&] {
        return std::ranges::count_if(std::views::iota(qsizetype(0), memoire.Nombre()),
                                     [&](qsizetype i) { return RangsACalculer(memoire.Fiche(i), d); });
    };
    auto *recherches = Controle<RecherchesCombinaisons>("Recherches");
    auto *rangs = Controle<QPushButton>("ButtonTriProfondeur");

    session_.RemplacerListe(ListeStockee::Memoire, paires);
    recherches->ButtonTriProfondeurClick();
    EXPECT_EQ(memoire.Nombre(), paires.Nombre());
    EXPECT_EQ(rangs->text(), "STOP");
    ASSERT_TRUE(Fini());
    EXPECT_EQ(memoire.Nombre(), paires.Nombre());
    EXPECT_EQ(aCalculer(), 0);

    session_.RemplacerListe(ListeStockee::Memoire, paires);
    recherches->ButtonTriProfondeurClick();
    recherches->ButtonTriProfondeurClick(); // « STOP »
    ASSERT_TRUE(Fini());
    EXPECT_EQ(rangs->text(), "&Rangs");
    EXPECT_EQ(memoire.Nombre(), paires.Nombre());
    EXPECT_EQ(aCalculer(), paires.Nombre());
}

// Après une recherche dont la taille a le tri par écart avancé, la liste trouvée est adaptée dans un
// traitement : quand elle revient adaptée, « Mode » est encore éteinte, l'état le dit et l'alerte
// « terminée » n'est pas encore montrée ; ils ne suivent qu'à la fin.
TEST_F(RecherchesCombinaisonsEssai, AdaptationDuTriParEcartAvanceFinieASaFin)
{
    BornesRecherche bornes;
    bornes.Tirages(4) = 100;
    bornes.Borne(4) = {1, 1};
    session_.ChangerBornes(bornes);
    OngletCombinaisons *onglet = CreerOnglet();
    Q_UNUSED(onglet);
    ChoisirMode(1);
    QTimer::singleShot(0, triEcart_.get(), [this] {
        triEcart_->ComboBox3->setCurrentIndex(0); // COMB4
        triEcart_->ComboBox3Change(0);
        if (!triEcart_->CheckBoxTri->isChecked())
            triEcart_->CheckBoxTri->click();
        triEcart_->BitBtnOK->click();
    });
    Cliquer("ButtonTEA");
    ASSERT_TRUE(Controle<QLabel>("RxLabel13")->isVisibleTo(onglet_.get())); // « TEA » de COMB 4

    auto *mode = Controle<QComboBox>("ComboBox1");
    auto *alerte = Controle<FenetreAlerte>("AdvAlertWindow1");
    struct Etat {
        bool modeAllume, alerteMontree;
        QString statut;
    };
    std::vector<Etat> etats; // à chaque liste en mémoire annoncée : la trouvée..., l'adaptée la dernière
    QObject::connect(&session_, &Session::listeChangee, onglet_.get(), [&](ListeStockee quelle) {
        if (quelle == ListeStockee::Memoire)
            etats.push_back({mode->isEnabled(), alerte->isVisible(), services_.statut});
    });
    Cliquer("Comb4Search");
    ASSERT_TRUE(Fini());
    ASSERT_GE(etats.size(), 2u);
    EXPECT_FALSE(etats.back().modeAllume);
    EXPECT_FALSE(etats.back().alerteMontree);
    EXPECT_EQ(etats.back().statut, "Adaptation de la liste en mémoire pour nouvel intervalle en cours...");
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_TRUE(alerte->isVisible());
    EXPECT_TRUE(services_.statut.isEmpty());
}
