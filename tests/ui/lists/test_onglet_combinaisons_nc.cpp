// Onglet « Combinaisons N + C » : sélection et ses refus, liste N + C, filtres, « 00! »,
// fichiers ".dat", ajout aux grilles, impression ; la fermeture pendant « 00! ».

#include "commun/FenetreEssai.h"
#include "commun/ImprimantePdf.h"
#include "commun/ListesEssai.h"
#include "commun/OngletEssai.h"
#include "commun/RatioImprime.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/TablesGains.h"
#include "core/lists/ListeNC.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/liste/ListeACocher.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/ImpressionStats.h"
#include "ui/lists/OngletCombinaisonsNC.h"
#include "ui/lists/PageStatsNC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <random>

namespace
{

// Five ascending numbers used as the N part of most selections below; "liste.dat" is written from
// them with two chances, giving the 45 lines checked in FichierDatAllerRetourEtRefus.
const std::vector<int> Cinq = {3, 12, 25, 33, 41};

// La liste en mémoire : n combinaisons de cinq numéros tirés au hasard, sur l'intervalle du calcul.
void RemplirListeMemoire(Session &session, int n, unsigned graine)
{
    // A fixed seed makes each call with the same `graine` build the same list, so the counts
    // checked in the tests stay stable from run to run.
    std::mt19937 alea(graine);
    std::array<int, 49> numeros;
    // Fills the pool with 1 to 49; each pass shuffles it and keeps the first five. That gives five
    // distinct numbers, sorted so they are ascending like the combinations typed into the tab.
    std::iota(numeros.begin(), numeros.end(), 1);
    std::vector<CombinaisonEssai> combinaisons;
    for (int i = 0; i < n; ++i) {
        std::shuffle(numeros.begin(), numeros.end(), alea);
        std::sort(numeros.begin(), numeros.begin() + 5);
        combinaisons.push_back({{numeros.begin(), numeros.begin() + 5}, 0});
    }
    // The list is built on the session's current draw interval, so `ChangerIntervalle` must be
    // called before this, as ZeroZeroGardeLesCombinaisonsJamaisSortiesParDeux does.
    session.RemplacerListe(ListeStockee::Memoire,
                           ListeEssai(5, combinaisons, session.TirageInf(), session.TirageSup()));
}

// Les lignes que « 00! » doit garder, comptées tirage par tirage.
QStringList LignesAttendues(const Session &session, qsizetype examinees)
{
    // Ten chances, 1 to 10, because « 00! » switches the form to « 05 + 10C »; every kept line
    // therefore carries all ten.
    static const std::vector<std::uint16_t> dix = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QStringList lignes;
    const ListeCombinaisons &memoire = session.Listes().ListeMemoire;
    // Only the first `examinees` combinations of the memory list are checked. Their order is kept,
    // so the result is compared line by line with the tab's list.
    for (qsizetype i = 0; i < examinees; ++i) {
        const auto numeros = memoire.Numeros(i);
        bool deux = false;
        // Walks every draw from TirageInf to TirageSup inclusive and stops at the first one that
        // shares at least two numbers with the combination.
        for (int t = session.TirageInf(); t <= session.TirageSup() && !deux; ++t) {
            // Draws are numbered from 1, so draw t is found at index t - 1.
            const TTirage &tirage = session.Base().Tirages[std::size_t(t - 1)];
            // Counts how many of the combination's numbers are among the draw's five. For example,
            // {3, 12, 25, 33, 41} against a draw holding 12 and 41 gives 2, and that combination
            // is dropped.
            deux = std::count_if(numeros.begin(), numeros.end(), [&tirage](int n) {
                       return std::find(tirage.Numeros, tirage.Numeros + 5, n) != tirage.Numeros + 5;
                   }) >= 2;
        }
        // A combination is expected only if no draw of the interval holds two of its numbers.
        if (!deux)
            lignes << LigneNC(numeros, dix);
    }
    return lignes;
}

} // namespace

class OngletNC : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        // The tab and its controls are looked up by object name; every helper below goes through
        // these four pointers.
        onglet = Creer<OngletCombinaisonsNC>();
        cases = Controle<ListeACocher>("RxCheckListBox3");
        liste = Controle<ListeLignes>("ListBox4");
        grille = Controle<GrilleChaines>("AdvStringGrid7");
    }

    void CocherNumero(int numero, bool coche = true)
    {
        // Numbers 1 to 49 sit at items 0 to 48 of the check list.
        cases->FixerEtat(numero - 1, coche ? ListeACocher::Coche : ListeACocher::Decoche);
    }
    // Chance c is item 49 + c, so chance 3 is item 52; CasesRefuseesDecocheesEtComptees uses the
    // same offset to find the refused box.
    void CocherChance(int chance) { cases->FixerEtat(49 + chance, ListeACocher::Coche); }
    void Valider(const std::vector<int> &numeros, const std::vector<int> &chances)
    {
        // Button61 clears the selection first, so only the numbers and chances given here are
        // checked when Button62 validates.
        Controle<QPushButton>("Button61")->click();
        for (int n : numeros)
            CocherNumero(n);
        for (int c : chances)
            CocherChance(c);
        Controle<QPushButton>("Button62")->click();
    }
    QString Texte(const char *etiquette) { return Controle<QLabel>(etiquette)->text(); }
    // Reads the display text of a row of the N + C list as it is shown, trailing blank included.
    QString Ligne(int rangee) { return liste->Modele()->index(rangee).data().toString(); }
    // Setting the current index is what the tests use as a click on a line; it updates Label81 and
    // Label70.
    void CliquerLigne(int rangee) { liste->setCurrentIndex(liste->Modele()->index(rangee)); }
    int SommeNbFois()
    {
        int somme = 0;
        // Adds column 1 of grid rows 1 to 12. The tests expect the size of the draw interval, 100
        // by default, so each draw is counted in exactly one row.
        for (int r = 1; r <= 12; ++r)
            somme += grille->Cellule(1, r).toInt();
        return somme;
    }
    void AttendreFinConstruction()
    {
        // Runs pending events until the construction ends, with a bound of 10000 passes; the
        // ASSERT then fails the test instead of letting it hang.
        for (int i = 0; i < 10000 && onglet->ConstructionEnCours(); ++i)
            QCoreApplication::processEvents();
        ASSERT_FALSE(onglet->ConstructionEnCours());
    }

    OngletCombinaisonsNC *onglet = nullptr;
    ListeACocher *cases = nullptr;
    ListeLignes *liste = nullptr;
    GrilleChaines *grille = nullptr;
};

TEST_F(OngletNC, IntervalleDuCalculMontreALaPage)
{
    EXPECT_EQ(Texte("RxLabel23"), "Statistiques sur 100 tirages\ndu 03/10/2022 au 25/01/2023");
    // Narrowing to draws 91 to 100 gives 10 draws. Hiding and showing the tab again is what
    // refreshes the label here.
    session_.ChangerIntervalle(91, 100);
    onglet->hide();
    onglet->show();
    EXPECT_TRUE(Texte("RxLabel23").startsWith("Statistiques sur 10 tirages\ndu "));
}

TEST_F(OngletNC, CasesRefuseesDecocheesEtComptees)
{
    struct Cas {
        std::vector<int> numeros, chances; // cochés dans cet ordre, le dernier refusé
        bool derniereChance;
        const char *refus;
    };
    const Cas cas[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, false, "Vous ne pouvez pas cocher plus de 9 numéros."},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 2},
         true,
         "Vous avez coché 9 numéros, vous ne pouvez pas cocher plus de 1 chances."},
        {{1, 2, 3, 4, 5, 6, 7},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         true,
         "Vous avez coché 7 numéros, vous ne pouvez pas cocher plus de 8 chances."},
    };
    for (const Cas &c : cas) {
        Controle<QPushButton>("Button61")->click();
        // Logs are cleared for each case, so exactly one refusal message is expected from the box
        // that goes over the limit.
        Couture().EffacerJournaux();
        for (int n : c.numeros)
            CocherNumero(n);
        for (int ch : c.chances)
            CocherChance(ch);
        ASSERT_EQ(Messages().size(), 1) << c.refus;
        EXPECT_EQ(Messages()[0].instruction, c.refus);
        EXPECT_EQ(Messages()[0].titre, "Attention");
        // Item of the refused box. In the first case the tenth number is refused, so item 10 - 1 =
        // 9; in the second, chance 2 is refused, so item 49 + 2 = 51.
        const int dernier = c.derniereChance ? 49 + c.chances.back() : c.numeros.back() - 1;
        EXPECT_EQ(cases->EtatElement(dernier), ListeACocher::Decoche);
        // The refused box is not counted. The first case shows « Numéros: 9 » and the third shows
        // « Chances: 8 » after nine chances were clicked.
        EXPECT_EQ(Texte("Label73"),
                  QStringLiteral("Numéros: %1").arg(c.numeros.size() - (c.derniereChance ? 0 : 1)));
        EXPECT_EQ(Texte("Label71"),
                  QStringLiteral("Chances: %1").arg(c.chances.size() - (c.derniereChance ? 1 : 0)));
    }
    // Dix chances d'abord : le septième numéro est refusé ; « V&ider » remet tout à zéro.
    Controle<QPushButton>("Button61")->click();
    Couture().EffacerJournaux();
    // Ten chances first; this time the seventh number is the box refused, with a limit of 6
    // numbers.
    for (int ch = 1; ch <= 10; ++ch)
        CocherChance(ch);
    for (int n = 1; n <= 7; ++n)
        CocherNumero(n);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              "Vous avez coché 10 chances, vous ne pouvez pas cocher plus de 6 numéros.");
    Controle<QPushButton>("Button61")->click();
    EXPECT_EQ(Texte("Label73"), "Numéros: 0");
    EXPECT_EQ(Texte("Label71"), "Chances: 0");

    // « &Aléatoire » coche la forme choisie.
    Controle<QComboBox>("ComboBox5")->setCurrentIndex(27); // « 07 + 08C »
    // A programmatic setCurrentIndex does not emit `activated` in Qt, so the signal is sent by
    // hand to reach the tab's handler.
    emit Controle<QComboBox>("ComboBox5")->activated(27);
    Controle<QPushButton>("Button63")->click();
    EXPECT_EQ(Texte("Label73"), "Numéros: 7");
    EXPECT_EQ(Texte("Label71"), "Chances: 8");
    // Une liste d'une autre forme ouverte : la liste change de forme, pas le choix d'« &Aléatoire ».
    ASSERT_TRUE(EcrireOctets(Chemin("six.dat"),
                             OctetsLignes(LignesListeNE(std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}, 2)))
                    .isEmpty());
    // The queued path is the answer given to the next file dialog, here the one opened by
    // Button68.
    Couture().AjouterChoixFichier(Chemin("six.dat"));
    Controle<QPushButton>("Button68")->click();
    ASSERT_EQ(session_.FormeListeNC(), (FormeNC{6, 2}));
    // After the list took the form 06 + 02C, « &Aléatoire » still draws the 07 + 08C chosen
    // earlier.
    Controle<QPushButton>("Button63")->click();
    EXPECT_EQ(Texte("Label73"), "Numéros: 7");
    EXPECT_EQ(Texte("Label71"), "Chances: 8");
}

TEST_F(OngletNC, ValiderListeEtFiltreC)
{
    Valider(Cinq, {3, 7});
    // Five numbers with two chances among ten give C(10, 2) = 45 lines, one per pair of chances,
    // starting with 01 02.
    EXPECT_EQ(liste->NbRangees(), 45);
    EXPECT_EQ(Texte("Label74"), "45");
    EXPECT_EQ(Controle<QComboBox>("ComboBox6")->currentText(), "05 + 02C");
    EXPECT_EQ(Ligne(0), "N: 03 12 25 33 41   C: 01 02 ");
    EXPECT_EQ(Texte("Label70"), "[05 + 02C] -->  N:  3 12 25 33 41  C:  3 7");
    EXPECT_EQ(SommeNbFois(), 100);
    EXPECT_TRUE(Controle<QPushButton>("Button60")->isEnabled());

    // Button64 keeps only the lines whose chances are the checked ones, 3 and 7, so one line is
    // left.
    Controle<QPushButton>("Button64")->click();
    ASSERT_EQ(liste->NbRangees(), 1);
    EXPECT_EQ(Ligne(0), "N: 03 12 25 33 41   C: 03 07 ");
    EXPECT_EQ(Texte("Label74"), "1");

    // Une forme d'un autre N vide la liste.
    auto *formes = Controle<QComboBox>("ComboBox6");
    formes->setCurrentIndex(10);
    // The form handler is called directly after the index change.
    onglet->ComboBox6Change();
    EXPECT_EQ(liste->NbRangees(), 0);
    EXPECT_EQ(Texte("Label74"), "0");

    // Sélection incomplète : quatre numéros, ou aucune chance.
    for (const auto &[numeros, chances] : {std::pair{std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 2}},
                                           std::pair{std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{}}}) {
        Couture().EffacerJournaux();
        Valider(numeros, chances);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, "Votre sélection n'est pas complète...");
    }
}

// Received combinations of six numbers take the first form of that size, « 06 + 01C », which has
// one line for each of the ten chances.
TEST_F(OngletNC, CombinaisonRecueClicDeLigneEtFiltre0)
{
    onglet->RecevoirCombinaison({2, 9, 14, 20, 31, 45});
    EXPECT_EQ(Controle<QComboBox>("ComboBox6")->currentText(), "06 + 01C");
    EXPECT_EQ(liste->NbRangees(), 10);
    // Même N : les chances par ligne de la forme choisie restent.
    auto *formes = Controle<QComboBox>("ComboBox6");
    formes->setCurrentIndex(11);
    onglet->ComboBox6Change();
    // Index 11 is « 06 + 02C », as the title checked below shows, so the list grows to the 45
    // pairs of chances.
    EXPECT_EQ(liste->NbRangees(), 45);
    onglet->RecevoirCombinaison({1, 5, 7, 22, 30, 48});
    EXPECT_EQ(liste->NbRangees(), 45);
    // The last line of a 45-line list holds the last pair of chances, 09 10.
    EXPECT_EQ(Ligne(44), "N: 01 05 07 22 30 48   C: 09 10 ");

    CliquerLigne(44);
    // Label81 shows the clicked row counted from 1, so row 44 shows 45.
    EXPECT_EQ(Texte("Label81"), "45");
    EXPECT_EQ(Texte("Label70"), "[06 + 02C] -->  N:  1 5 7 22 30 48  C:  9 10");
    EXPECT_EQ(SommeNbFois(), 100);

    // Les numéros d'un tirage de l'intervalle sont sortis ensemble : « Filtre 0 » vide la liste.
    const TTirage &dernier = session_.Base().Tirages[99];
    onglet->RecevoirCombinaison(std::vector<std::uint16_t>(dernier.Numeros, dernier.Numeros + 5));
    Controle<QPushButton>("Button65")->click();
    EXPECT_EQ(liste->NbRangees(), 0);
    EXPECT_EQ(Texte("Label74"), "0");
}

TEST_F(OngletNC, FichierDatAllerRetourEtRefus)
{
    Valider(Cinq, {3, 7});
    Couture().AjouterChoixFichier(Chemin("liste.dat"));
    Controle<QPushButton>("Button69")->click();
    const auto octets = LireOctets(Chemin("liste.dat"));
    ASSERT_TRUE(octets.ok());
    // The saved file is byte for byte what LignesListeNE writes for the same five numbers with two
    // chances.
    EXPECT_EQ(octets.valeur(), OctetsLignes(LignesListeNE(std::vector<std::uint16_t>{3, 12, 25, 33, 41}, 2)));

    auto *formes = Controle<QComboBox>("ComboBox6");
    // Index 20 is a form with another N, so the list empties before the file is reopened.
    formes->setCurrentIndex(20);
    onglet->ComboBox6Change();
    ASSERT_EQ(liste->NbRangees(), 0);
    Couture().AjouterChoixFichier(Chemin("liste.dat"));
    Controle<QPushButton>("Button68")->click();
    EXPECT_EQ(liste->NbRangees(), 45);
    EXPECT_EQ(Texte("Label74"), "45");
    // La boîte des formes montre la forme de la liste ouverte, que lisent les commandes.
    EXPECT_EQ(formes->currentText(), "05 + 02C");
    EXPECT_EQ(session_.FormeListeNC(), (FormeNC{5, 2}));
    CliquerLigne(2);
    // The pairs of chances are listed in order (1,2), (1,3), (1,4), so row 2 carries chances 1 and
    // 4.
    EXPECT_EQ(Texte("Label70"), "[05 + 02C] -->  N:  3 12 25 33 41  C:  1 4");
    // Une combinaison reçue ensuite d'une autre taille prend la première forme de sa taille.
    onglet->RecevoirCombinaison({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(formes->currentText(), "07 + 01C");
    EXPECT_EQ(liste->NbRangees(), 10);
    EXPECT_EQ(Ligne(0), "N: 01 02 03 04 05 06 07   C: 01 ");
    onglet->RecevoirCombinaison({1, 2, 3, 4, 5});
    EXPECT_EQ(formes->currentText(), "05 + 01C");

    Couture().AjouterChoixFichier(Chemin("liste.dat"));
    Controle<QPushButton>("Button68")->click();
    ASSERT_EQ(liste->NbRangees(), 45);

    // Fichiers refusés : la liste reste.
    const QByteArray refuses[] = {"N: 01 02 03 04   C: 04 \r\n",
                                  "ligne écrite à la main\r\nN: 01 02 03 04 05   C: 04 \r\n"};
    for (const QByteArray &refuse : refuses) {
        ASSERT_TRUE(EcrireOctets(Chemin("refus.dat"), refuse).isEmpty());
        Couture().EffacerJournaux();
        Couture().AjouterChoixFichier(Chemin("refus.dat"));
        Controle<QPushButton>("Button68")->click();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, "Cette liste ne peut pas être ouverte.");
        // The message body names the refused file.
        EXPECT_TRUE(Messages()[0].contenu.contains("refus.dat"));
        EXPECT_EQ(liste->NbRangees(), 45);
    }
}

// Un fichier retouché à la main : la première ligne sans son blanc final, puis des lignes
// d'autres formes, montrées telles quelles ; un clic ou un filtre ne lit que les lignes de la
// forme de la liste, et dit qu'il a laissé les autres.
TEST_F(OngletNC, FichierRetoucheALaMain)
{
    // The first line has no trailing blank, the third has six numbers and the fourth is free text.
    // The file still opens, and each line is shown exactly as written.
    ASSERT_TRUE(EcrireOctets(Chemin("main.dat"), "N: 03 12 25 33 41   C: 03 07\r\n"
                                                 "N: 03 12 25 33 41   C: 01 02 \r\n"
                                                 "N: 03 12 25 33 41 44   C: 03 \r\n"
                                                 "à garder\r\n")
                    .isEmpty());
    Couture().AjouterChoixFichier(Chemin("main.dat"));
    Controle<QPushButton>("Button68")->click();
    ASSERT_TRUE(Messages().isEmpty()) << Messages()[0].contenu.toStdString();
    ASSERT_EQ(liste->NbRangees(), 4);
    EXPECT_EQ(Ligne(0), "N: 03 12 25 33 41   C: 03 07");
    EXPECT_EQ(Ligne(3), "à garder");
    EXPECT_EQ(Texte("Label74"), "4");
    const QString titre = "[05 + 02C] -->  N:  3 12 25 33 41  C:  3 7";
    CliquerLigne(0);
    EXPECT_EQ(Texte("Label70"), titre);
    EXPECT_EQ(SommeNbFois(), 100);
    for (const int rangee : {2, 3}) {
        SCOPED_TRACE(rangee);
        Couture().EffacerJournaux();
        CliquerLigne(rangee);
        // Even a refused line updates Label81, while Label70 keeps the last title shown.
        EXPECT_EQ(Texte("Label81"), QString::number(rangee + 1));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, "Cette ligne n'est pas de la forme de la liste (05 + 02C) : ses "
                                             "statistiques ne peuvent pas être montrées.");
        EXPECT_EQ(Messages()[0].contenu,
                  QStringLiteral("Ligne %1 : « %2 »").arg(rangee + 1).arg(Ligne(rangee)));
        EXPECT_EQ(Texte("Label70"), titre);
    }

    // The boxes are checked without Button61, so only the chances 3 and 7 and Cinq are checked
    // when the C filter runs.
    for (const int numero : Cinq)
        CocherNumero(numero);
    CocherChance(3);
    CocherChance(7);
    Couture().EffacerJournaux();
    Controle<QPushButton>("Button64")->click();
    // The C filter drops row 1 (chances 01 02), keeps row 0 (03 07) and leaves rows 2 and 3
    // untouched: three lines, and a message counting 2 lines set aside.
    EXPECT_EQ(liste->NbRangees(), 3);
    EXPECT_EQ(Ligne(0), "N: 03 12 25 33 41   C: 03 07");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              "2 lignes ne sont pas de la forme de la liste (05 + 02C) : le filtre les "
              "a laissées telles quelles.");
    Couture().EffacerJournaux();
    // « Filtre 0 » also leaves the free line in place, so it is still last.
    Controle<QPushButton>("Button65")->click();
    EXPECT_EQ(Ligne(liste->NbRangees() - 1), "à garder");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].instruction.startsWith("2 lignes ne sont pas de la forme de la liste"));
}

TEST_F(OngletNC, ZeroZeroGardeLesCombinaisonsJamaisSortiesParDeux)
{
    // Ten draws, with 5000 random combinations built on that interval; seed 7 fixes the list.
    session_.ChangerIntervalle(91, 100);
    RemplirListeMemoire(session_, 5000, 7);
    auto *zero = Controle<QPushButton>("Button67");
    // While « 00! » runs, the button reads STOP, the shared guard is taken and Button62 is
    // disabled.
    zero->click();
    EXPECT_EQ(zero->text(), "STOP");
    EXPECT_FALSE(services_.garde.TraitementLibre());
    EXPECT_EQ(Controle<QComboBox>("ComboBox6")->currentText(), "05 + 10C");
    EXPECT_FALSE(Controle<QPushButton>("Button62")->isEnabled());
    // Pendant la construction, une combinaison reçue ne change pas la liste.
    onglet->RecevoirCombinaison({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Controle<QComboBox>("ComboBox6")->currentText(), "05 + 10C");
    AttendreFinConstruction();

    // The expected lines are recomputed independently from the first 3273 memory combinations. The
    // guard on their count keeps the comparison from passing on a nearly empty result.
    const QStringList attendues = LignesAttendues(session_, 3273);
    ASSERT_GT(attendues.size(), 100);
    ASSERT_EQ(liste->NbRangees(), attendues.size());
    for (int i = 0; i < attendues.size(); ++i)
        ASSERT_EQ(Ligne(i), attendues[i]) << i;
    EXPECT_EQ(Texte("Label74"), QString::number(attendues.size()));
    EXPECT_EQ(zero->text(), "00!");
    EXPECT_TRUE(services_.garde.TraitementLibre());
    EXPECT_TRUE(Controle<QPushButton>("Button62")->isEnabled());
    // The progress request is reset to 0/100 after the run, and 100/100 was reported along the
    // way.
    EXPECT_EQ(services_.demandes.last(), "Progression 0/100");
    EXPECT_TRUE(services_.demandes.contains("Progression 100/100"));
    // La forme est celle des lignes : un clic montre la combinaison et ses dix chances.
    CliquerLigne(0);
    EXPECT_TRUE(Texte("Label70").startsWith("[05 + 10C] -->  N: "));

    // « STOP » après une étape : les lignes trouvées restent.
    zero->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(onglet->ConstructionEnCours());
    zero->click();
    EXPECT_FALSE(onglet->ConstructionEnCours());
    EXPECT_EQ(zero->text(), "00!");
    EXPECT_TRUE(services_.garde.TraitementLibre());
    EXPECT_LT(liste->NbRangees(), attendues.size());
    EXPECT_EQ(Texte("Label74"), QString::number(liste->NbRangees()));
    for (int i = 0; i < liste->NbRangees(); ++i)
        ASSERT_EQ(Ligne(i), attendues[i]) << i;
}

TEST_F(OngletNC, ZeroZeroRefuse)
{
    auto *zero = Controle<QPushButton>("Button67");
    // With the memory list empty, the first click gives « Combinaisons manquantes... ».
    zero->click(); // liste en mémoire vide
    // While `recherche` lives, the next click is refused with « Attendez la fin du traitement en
    // cours... » even though the list is now filled.
    const TraitementRetenu recherche(services_.controleur);
    RemplirListeMemoire(session_, 10, 1);
    zero->click();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[0].instruction, "Combinaisons manquantes...");
    EXPECT_EQ(Messages()[1].instruction, "Attendez la fin du traitement en cours...");
    EXPECT_EQ(zero->text(), "00!");
    EXPECT_FALSE(onglet->ConstructionEnCours());
}

TEST_F(OngletNC, AjoutAuxGrillesAuChoix)
{
    auto *ajout = Controle<QPushButton>("Button60");
    // With no statistics shown, the handler adds nothing and says nothing.
    onglet->Stats().Button60Click(); // aucune statistique montrée
    EXPECT_TRUE(session_.Grilles().GrillesChoix.empty());
    EXPECT_TRUE(Messages().isEmpty());

    Valider(Cinq, {3, 7});
    QSignalSpy ajoutees(onglet, &OngletCombinaisonsNC::grillesChoixAjoutees);
    ajout->click();
    ASSERT_EQ(session_.Grilles().GrillesChoix.size(), 1u);
    // The grid added holds the tariffs for 5 numbers with 2 chances, the five numbers and the
    // chances 3 and 7. The same grid also appears in Grilles.
    EXPECT_EQ(session_.Grilles().GrillesChoix[0], (TGrille{TarifsGrilles(5, 2), Cinq, {3, 7}}));
    EXPECT_EQ(session_.Grilles().Grilles, session_.Grilles().GrillesChoix);
    EXPECT_EQ(ajoutees.size(), 1);
    EXPECT_FALSE(ajout->isEnabled());
    Valider(Cinq, {3, 7});
    // Validating the same selection again leaves the button disabled because the grid is already
    // among the choice grids.
    EXPECT_FALSE(ajout->isEnabled()); // déjà parmi les grilles au choix

    Valider(Cinq, {3});
    // In selection mode the add is refused with the first message. After leaving it, the choice
    // grids are filled to CapaciteGrilles and the add is refused with the second message.
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    ajout->click();
    ASSERT_TRUE(session_.TerminerSelectionGrilles());
    session_.ModifierGrillesBulletins(
        [](EtatGrilles &etat) { RemplacerGrillesChoix(etat, ListeGrilles(CapaciteGrilles)); });
    ajout->click();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[0].instruction,
              "Pas d'ajout de combinaisons possible dans les bulletins en Mode Sélection...");
    EXPECT_EQ(Messages()[1].instruction,
              "Vous avez atteint la capacité maximum pour la mise en mémoire de grilles...");
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 9999u);
}

TEST_F(OngletNC, RangsRatioEtDoubleClic)
{
    Valider(Cinq, {3, 7});
    // « L » cache les issues « 1 » et « 0 » ; « T » les remontre.
    Controle<QRadioButton>("ChoixRangsL")->click();
    EXPECT_TRUE(grille->RangeeMasquee(11));
    EXPECT_TRUE(grille->RangeeMasquee(12));
    EXPECT_FALSE(grille->RangeeMasquee(10));
    Controle<QRadioButton>("ChoixRangsT")->click();
    EXPECT_FALSE(grille->RangeeMasquee(11));

    auto *ratio = Controle<QCheckBox>("CheckBoxRE");
    EXPECT_TRUE(grille->EstProgression(2, 12));
    // Checking the ratio box turns the progress cells into text ending in "% ".
    ratio->click();
    EXPECT_FALSE(grille->EstProgression(2, 12));
    EXPECT_TRUE(grille->Cellule(2, 12).endsWith("% "));
    EXPECT_EQ(ratio->toolTip(), "Cochez cette case pour afficher un Ratio Graphique");

    // L'issue « 5 + C » n'est jamais sortie ; l'issue « 0 » a un dernier tirage.
    ASSERT_EQ(grille->Cellule(1, 1), "0");
    // Row 1 has count 0, so a double click on column 0 only reports that this rank never came out.
    onglet->Stats().AdvStringGrid7DblClickCell(0, 1);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Rang non sorti sur la période...");
    // A double click on column 3 of that row adds no grid.
    onglet->Stats().AdvStringGrid7DblClickCell(3, 1);
    EXPECT_TRUE(session_.Grilles().GrillesChoix.empty());
    QSignalSpy consultation(onglet, &OngletCombinaisonsNC::consultationDemandee);
    // On row 12, column 4, the signal carries 100 minus the cell's value; for a cell of 3 that is
    // 97, with 0 as second argument. The combination is added to the choice grids first.
    onglet->Stats().AdvStringGrid7DblClickCell(4, 12);
    ASSERT_EQ(consultation.size(), 1);
    EXPECT_EQ(consultation[0][0].toInt(), 100 - grille->Cellule(4, 12).toInt());
    EXPECT_EQ(consultation[0][1].toInt(), 0);
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 1u); // la combinaison ajoutée d'abord
}

TEST_F(OngletNC, ImpressionSansFichierIntermediaire)
{
    Valider(Cinq, {3, 7});
    const QStringList lignes = LignesImpressionGrille(session_, *grille, Texte("Label70"));
    EXPECT_TRUE(lignes[0].startsWith("<center><b>Statistiques sur 100 tirages du "));
    EXPECT_EQ(lignes[2], "<center><b>[05 + 02C] -->  N:  3 12 25 33 41  C:  3 7<BR><BR> </b></center>");
    EXPECT_TRUE(lignes[5].startsWith("5 + Numéro Chance")) << lignes[5].toStdString();
    EXPECT_EQ(lignes.size(), 4 + 13);
    VerifierRatiosImprimes(lignes, 5, *grille, 12);
    VerifierUneLigneParRangeeSurA4(lignes);

    // A cancelled printer dialog prints nothing and leaves the status empty.
    Couture().AjouterAnnulationImprimante();
    Controle<QPushButton>("BitBtn5")->click();
    EXPECT_TRUE(services_.statut.isEmpty());
    Couture().AjouterChoixImprimante(Chemin("stats.pdf"));
    Controle<QPushButton>("BitBtn5")->click();
    EXPECT_EQ(CompterPagesPdf(Chemin("stats.pdf")), 1);
    EXPECT_FALSE(PremierePagePdfEnPaysage(Chemin("stats.pdf")));
    EXPECT_EQ(services_.statut, "Impression terminée");
    // No spool file is left, neither in the test folder nor in the working directory.
    EXPECT_FALSE(QFile::exists(Chemin("printer.spl")));
    EXPECT_FALSE(QFile::exists("printer.spl"));

    // L'orientation des réglages d'impression de la session reste celle des suivantes.
    ReglagesImpression paysage = session_.Impression();
    paysage.Paysage = true;
    session_.ChangerReglagesImpression(paysage);
    Couture().AjouterChoixImprimante(Chemin("paysage.pdf"));
    Controle<QPushButton>("BitBtn5")->click();
    EXPECT_TRUE(PremierePagePdfEnPaysage(Chemin("paysage.pdf")));
    Couture().AjouterChoixImprimante(Chemin("encore.pdf"));
    Controle<QPushButton>("BitBtn5")->click();
    EXPECT_TRUE(PremierePagePdfEnPaysage(Chemin("encore.pdf")));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OngletNC, ImpressionManqueeDitQuoiEtPourquoiSansSeDireTerminee)
{
    Valider(Cinq, {3, 7});
    // A path inside a missing folder makes the PDF impossible to create. The error names only the
    // file and leaves the status empty.
    Couture().AjouterChoixImprimante(Chemin("absent/stats.pdf"));
    Controle<QPushButton>("BitBtn5")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].fonction, "MessageErreur");
    EXPECT_EQ(Messages()[0].instruction, "L'impression a échoué.");
    EXPECT_EQ(Messages()[0].contenu,
              "Le travail d'impression n'a pas pu commencer : le fichier « stats.pdf » "
              "n'a pas pu être créé (dossier absent ou protégé, ou disque plein).");
    EXPECT_EQ(services_.statut, "");
}

TEST_F(FenetreEssai, FermetureDemandeePendantZeroZero)
{
    // The window's own session gets 3000 combinations, so « 00! » is still running when close is
    // asked.
    RemplirListeMemoire(Donnees(), 3000, 3);
    auto *zero = Controle<QPushButton>("Button67");
    zero->click();
    ASSERT_EQ(zero->text(), "STOP");
    // Pendant la construction, les autres commandes gardées refusent.
    EXPECT_TRUE(fenetre_->Occupe());

    Couture().AjouterReponse(100);
    // Close is refused at once and the run is stopped. The quit question only comes after the next
    // event pass, and with the queued answer 100 the window ends hidden.
    EXPECT_FALSE(fenetre_->close());
    EXPECT_EQ(zero->text(), "00!");
    EXPECT_TRUE(fenetre_->isVisible());
    EXPECT_TRUE(Messages().isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Souhaitez vous quitter l'application ?");
    EXPECT_FALSE(fenetre_->isVisible());
}

TEST_F(FenetreEssai, FermetureRefuseeApresZeroZero)
{
    RemplirListeMemoire(Donnees(), 3000, 3);
    auto *zero = Controle<QPushButton>("Button67");
    zero->click();
    // With the queued answer 101 the window stays visible and is no longer busy after the
    // question.
    Couture().AjouterReponse(101);
    EXPECT_FALSE(fenetre_->close());
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(fenetre_->isVisible());
    EXPECT_FALSE(fenetre_->Occupe());
    // La fermeture refusée est oubliée : la construction suivante, arrêtée, ne la redemande pas.
    zero->click();
    ASSERT_EQ(zero->text(), "STOP");
    zero->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zero->text(), "00!");
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_TRUE(fenetre_->isVisible());
}

TEST_F(FenetreEssai, TirageDUneCelluleMontreSurResultats)
{
    auto *pages = Controle<QTabWidget>("PageControl1");
    // From tab 4, the consultation signal switches PageControl1 to tab 0 and puts draw 42 into
    // EditTirGlob.
    pages->setCurrentIndex(4);
    emit Controle<OngletCombinaisonsNC>("Keno5")->consultationDemandee(42, 0);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "42");
}
