/*
 * Tests the lists of combinations: the layout that CalculerDisposition gives for each K and
 * storage mode, the marking of rank blocks, checked adding and writing of sheets, copying and
 * moving selected rows between lists under a capacity and a type rule, deleting rows,
 * lexicographic sorting and the removal of multiple occurrences. Lists are built through the
 * helpers Fiche, Disposition, ListePaires and Lignes. Several tests check a fast path against a
 * general one: the SansSonOrdre copy, which has lost its known order, or std::stable_sort on plain
 * vectors. The known-order flag is followed through every kind of change, with the rule that
 * whatever it says must hold.
 */
#include "AidesListes.h"
#include "commun/SuiviEssai.h"
#include "core/lists/EtatListes.h"
#include "core/lists/FichierListe.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

// In every accepted row, DebutNumeros is 5 × NbBlocs, DebutBlocHaut is DebutNumeros − 5 and NbMots
// is DebutNumeros + K. For example, K=6 in mode 2 has 7 blocks, which gives 30, 35 and 41. A row
// with 0 blocks must be refused with a non-empty error: K of 1 or 11, mode 3 or −1, or mode 1 on
// the gapped table.
TEST(DispositionFiche, TableDesDispositions)
{
    // On the gapped table, K=4 pays on ranks 2 and 4 only and K=5 pays on no rank. Mode 1 refuses
    // both, while mode 2 still lays out K=4.
    TableGains troue = GainsLivres();
    troue.NbRangsGain[4] = 2; // 2 et 4 paient, 3 non
    troue.PremierRangGain[4] = 2;
    troue.NbRangsGain[5] = 0;
    troue.PremierRangGain[5] = -1;
    struct Cas {
        int k, mode;
        // A reference is enough because livres and troue both outlive the case array.
        const TableGains &gains;
        int blocs, debutBlocHaut, debutNumeros, nbMots; // blocs 0 : refusé
    };
    const TableGains livres = GainsLivres();
    const Cas cas[] = {
        {2, 0, livres, 1, 0, 5, 7},     {2, 1, livres, 1, 0, 5, 7},      {2, 2, livres, 3, 10, 15, 17},
        {6, 0, livres, 1, 0, 5, 11},    {6, 1, livres, 5, 20, 25, 31},   {6, 2, livres, 7, 30, 35, 41},
        {10, 1, livres, 9, 40, 45, 55}, {10, 2, livres, 11, 50, 55, 65}, {4, 1, troue, 0, 0, 0, 0},
        {5, 1, troue, 0, 0, 0, 0},      {4, 2, troue, 5, 20, 25, 29},    {1, 0, livres, 0, 0, 0, 0},
        {11, 2, livres, 0, 0, 0, 0},    {5, 3, livres, 0, 0, 0, 0},      {5, -1, livres, 0, 0, 0, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << "K=" << c.k << " mode=" << c.mode);
        const auto d = CalculerDisposition(c.k, c.mode, c.gains);
        if (c.blocs == 0) {
            EXPECT_FALSE(d.ok());
            EXPECT_FALSE(d.erreur().isEmpty());
            continue;
        }
        // ASSERT ends the test here, so a refused result is never dereferenced by the lines below.
        ASSERT_TRUE(d.ok()) << d.erreur().toStdString();
        EXPECT_EQ(d->NbBlocs, c.blocs);
        EXPECT_EQ(d->DebutBlocHaut, c.debutBlocHaut);
        EXPECT_EQ(d->DebutNumeros, c.debutNumeros);
        EXPECT_EQ(d->NbMots, c.nbMots);
    }
    // La même ligne dans tous les modes.
    for (const int mode : {0, 1, 2})
        EXPECT_EQ(TexteLigneFiche(Fiche(Disposition(2, mode), {3, 17}, 5, 9), Disposition(2, mode)),
                  "03 17  (05)");
    // Numbers are written on two digits and the count on at least two, so 100 prints whole.
    EXPECT_EQ(TexteLigneCombinaison(std::vector<std::uint16_t>{1, 2, 49}, 100), "01 02 49  (100)");
}

TEST(DispositionFiche, MarqueDesRangsNonCalcules)
{
    // For K=2 in mode 2 the sheet has 17 words: two lower blocks at 0 and 5, the high block at 10,
    // and the numbers at 15.
    const DispositionFiche d = Disposition(2, TousRangsStockes);
    std::vector<std::uint16_t> fiche = Fiche(d, {3, 17}, 5, 7);
    // With false, only the lower blocks are marked: each reads 0, 0xFFFF, 0, 0, 0, and the high
    // block 5, 7, 7, 7, 7 stays untouched.
    MarquerBlocsRangs(fiche, d, false);
    EXPECT_EQ(fiche,
              (std::vector<std::uint16_t>{0, 0xFFFF, 0, 0, 0, 0, 0xFFFF, 0, 0, 0, 5, 7, 7, 7, 7, 3, 17}));
    EXPECT_TRUE(RangsACalculer(fiche, d));
    // With true, the high block is marked as well: word 10 drops to 0 and word 11 becomes 0xFFFF.
    MarquerBlocsRangs(fiche, d, true);
    EXPECT_EQ(fiche[11], 0xFFFF);
    EXPECT_EQ(fiche[10], 0);
    // Mode 1 à un seul rang : rien à marquer, le mot 1 est l'écart du bloc le plus haut.
    const DispositionFiche seul = Disposition(2, RangsGainStockes);
    std::vector<std::uint16_t> unRang = Fiche(seul, {3, 17}, 5);
    unRang[1] = 0xFFFF;
    EXPECT_FALSE(RangsACalculer(unRang, seul));
}

TEST(ListeCombinaisons, AjoutControleEtTypeFige)
{
    // The list has K=3 in mode 2, so each sheet is 4 blocks plus 3 numbers, 23 words.
    ListeCombinaisons liste(Disposition(3, TousRangsStockes), 1, 100);
    // The refused inputs are a repeated number, numbers out of order, 50 (49 is accepted below),
    // 0, and ten words that do not make up a whole 23-word sheet.
    const std::vector<std::vector<std::uint16_t>> refusees = {
        Fiche(liste.Disposition(), {3, 3, 9}, 1), Fiche(liste.Disposition(), {9, 3, 12}, 1),
        Fiche(liste.Disposition(), {3, 9, 50}, 1), Fiche(liste.Disposition(), {0, 9, 12}, 1),
        std::vector<std::uint16_t>(10, 1)};
    for (const auto &fiche : refusees)
        EXPECT_THROW(liste.Ajouter(fiche), std::invalid_argument);
    // A refused add leaves nothing behind: the list is still empty.
    EXPECT_TRUE(liste.EstVide());
    std::vector<std::uint16_t> deux = Fiche(liste.Disposition(), {1, 2, 3}, 4);
    const std::vector<std::uint16_t> autre = Fiche(liste.Disposition(), {7, 8, 49}, 5);
    deux.insert(deux.end(), autre.begin(), autre.end());
    // Ajouter takes several sheets laid end to end in one vector.
    liste.Ajouter(deux);
    EXPECT_EQ(Lignes(liste), (QStringList{"01 02 03  (04)", "07 08 49  (05)"}));
    // Once the list holds sheets, its layout and size are fixed, and both calls throw logic_error.
    EXPECT_THROW(liste.FixerDisposition(Disposition(2, 0)), std::logic_error);
    EXPECT_THROW(liste.Dimensionner(2), std::logic_error);

    // Le rangement par places, sur une liste vide : chaque fiche écrite à sa place, avec la même
    // règle des numéros.
    const DispositionFiche &d = liste.Disposition();
    ListeCombinaisons places(d, 1, 100);
    // Placed writing needs an empty list sized beforehand. EcrireFiche then takes the lower
    // blocks, the high block of NbMotsBloc words and the numbers as three separate spans.
    places.Dimensionner(2);
    const auto ecrire = [&](qsizetype i, std::span<const std::uint16_t> fiche) {
        places.EcrireFiche(i, fiche.first(std::size_t(d.DebutBlocHaut)),
                           fiche.subspan(std::size_t(d.DebutBlocHaut)).first<NbMotsBloc>(),
                           fiche.subspan(std::size_t(d.DebutNumeros)));
    };
    // Only the refused inputs that are a single whole sheet can be split into the three spans.
    for (const auto &fiche : refusees)
        if (fiche.size() == std::size_t(d.NbMots)) {
            EXPECT_THROW(ecrire(0, fiche), std::invalid_argument);
        }
    // The rows are written out of order, index 1 before index 0, and each lands at its own index.
    ecrire(1, std::span(deux).first(std::size_t(d.NbMots)));
    ecrire(0, autre);
    EXPECT_EQ(Lignes(places), (QStringList{"07 08 49  (05)", "01 02 03  (04)"}));
    // Emptying the list also clears its type, so FixerDisposition is allowed again.
    liste.Vider();
    EXPECT_TRUE(liste.SansType()); // la liste du départ
    EXPECT_EQ(liste.Type(), TypeListe{});
    liste.FixerDisposition(Disposition(2, 0));
    EXPECT_EQ(liste.K(), 2);
    // A list built with no arguments has no layout, so any add is refused.
    EXPECT_THROW(ListeCombinaisons().Ajouter(std::vector<std::uint16_t>(5, 0)), std::invalid_argument);
}

TEST(ListeCombinaisons, CapaciteDesListesTampons)
{
    constexpr qsizetype Capacite = 32736;
    // The source holds ten pairs {1, b} with count b, for b from 2 to 11.
    ListeCombinaisons source = ListePaires({});
    for (int b = 2; b <= 11; ++b)
        source.Ajouter(Fiche(source.Disposition(), {1, b}, b));
    const std::vector<int> toutes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    ListeCombinaisons presquePleine = ListePaires({});
    // Only 6 free places are left below the capacity, for 10 selected rows.
    for (qsizetype i = 0; i < Capacite - 6; ++i)
        presquePleine.Ajouter(Fiche(presquePleine.Disposition(), {20, 30}, 1));
    // The first 6 rows (b = 2 to 7) fit, so the last line is the pair 01 07 with count 07. The
    // copy is accepted but flagged as having reached the capacity.
    BilanTransfert bilan = CopierSelection(source, toutes, presquePleine, Capacite);
    EXPECT_TRUE(bilan.Accepte);
    EXPECT_EQ(bilan.Transferees, 6);
    EXPECT_TRUE(bilan.CapaciteAtteinte);
    EXPECT_EQ(presquePleine.Nombre(), Capacite);
    EXPECT_EQ(presquePleine.TexteLigne(Capacite - 1), "01 07  (07)");
    EXPECT_EQ(TexteCapaciteAtteinte(bilan.Transferees, false), "6 combinaisons copiées...");

    // The list is already full: nothing moves, yet CapaciteAtteinte is still set so that the
    // message is shown.
    bilan = CopierSelection(source, toutes, presquePleine, Capacite);
    EXPECT_EQ(bilan.Transferees, 0);
    EXPECT_TRUE(bilan.CapaciteAtteinte);
    EXPECT_EQ(TexteCapaciteAtteinte(0, false), "0 combinaisons copiées...");
    EXPECT_EQ(TexteCapaciteAtteinte(1, true), "1 combinaison déplacée...");

    // Vers la liste en mémoire : aucune limite ; exactement la place : pas de message.
    bilan = CopierVersListePrincipale(source, toutes, presquePleine);
    EXPECT_EQ(bilan.Transferees, 10);
    EXPECT_FALSE(bilan.CapaciteAtteinte);
    ListeCombinaisons juste = ListePaires({});
    for (qsizetype i = 0; i < Capacite - 10; ++i)
        juste.Ajouter(Fiche(juste.Disposition(), {20, 30}, 1));
    // When exactly 10 places are free for 10 rows, the capacity counts as not reached. The move
    // also empties the source.
    bilan = DeplacerSelection(source, toutes, juste, Capacite);
    EXPECT_EQ(bilan.Transferees, 10);
    EXPECT_FALSE(bilan.CapaciteAtteinte);
    EXPECT_TRUE(source.EstVide());
}

TEST(ListeCombinaisons, RegleDuType)
{
    ListeCombinaisons source = ListePaires({{3, 17, 5}, {4, 9, 2}});
    const std::vector<int> rangees = {1};
    // This pair list, built with 99, has a different type from the source, so copying and moving
    // to it are refused and neither list changes.
    ListeCombinaisons autreFin = ListePaires({{1, 2, 3}}, 99);
    EXPECT_FALSE(CopierSelection(source, rangees, autreFin, 32736).Accepte);
    EXPECT_FALSE(DeplacerVersListePrincipale(source, rangees, autreFin).Accepte);
    EXPECT_EQ(autreFin.Nombre(), 1);
    EXPECT_EQ(source.Nombre(), 2);

    // An empty destination takes on the source's type even though its K is 5.
    ListeCombinaisons autreK(Disposition(5, TousRangsStockes), 1, 50); // vide : accepte tout
    const BilanTransfert bilan = CopierSelection(source, rangees, autreK, 32736);
    EXPECT_TRUE(bilan.Accepte);
    EXPECT_EQ(autreK.Type(), source.Type());
    EXPECT_EQ(Lignes(autreK), QStringList{"04 09  (02)"});

    // Rien de sélectionné : une destination vide prend quand même le type de la source.
    ListeCombinaisons vide(Disposition(5, 0), 1, 50);
    EXPECT_TRUE(CopierSelection(source, {}, vide, 32736).Accepte);
    EXPECT_EQ(vide.Type(), source.Type());
    EXPECT_TRUE(vide.EstVide());
}

// The moved rows 2 and 5 are appended after the destination's own row in their source order, and
// the source keeps its remaining rows in order.
TEST(ListeCombinaisons, DeplacementEtSuppressionDesRangeesSelectionnees)
{
    ListeCombinaisons source =
        ListePaires({{1, 2, 0}, {1, 3, 1}, {1, 4, 2}, {1, 5, 3}, {1, 6, 4}, {1, 7, 5}});
    ListeCombinaisons destination = ListePaires({{9, 10, 9}});
    const std::vector<int> rangees = {2, 5};
    const BilanTransfert bilan = DeplacerSelection(source, rangees, destination, 32736);
    EXPECT_EQ(bilan.Transferees, 2);
    EXPECT_EQ(Lignes(destination), (QStringList{"09 10  (09)", "01 04  (02)", "01 07  (05)"}));
    EXPECT_EQ(Lignes(source), (QStringList{"01 02  (00)", "01 03  (01)", "01 05  (03)", "01 06  (04)"}));

    // Rangées hors de la liste, en double ou en désordre : ignorées.
    const std::vector<int> desordre = {0, 0, 3, 1, 40};
    // Only entries above the last one taken count. 0 is taken, the second 0 is skipped, 3 is
    // taken, then 1 (below 3) and 40 (out of range) are skipped, so 2 rows go.
    EXPECT_EQ(SupprimerSelectionListe(source, desordre), 2);
    EXPECT_EQ(Lignes(source), (QStringList{"01 03  (01)", "01 05  (03)"}));
    EXPECT_EQ(SupprimerSelectionListe(source, {}), 0);
    EXPECT_EQ(source.Nombre(), 2);
}

TEST(ListeCombinaisons, OrdreLexicographiqueEtOccurrencesMultiples)
{
    ListeCombinaisons liste = ListePaires({{2, 3, 1}, {1, 20, 2}});
    TrierLexicographique(liste, true);
    EXPECT_EQ(Lignes(liste), (QStringList{"01 20  (02)", "02 03  (01)"}));
    TrierLexicographique(liste, false);
    EXPECT_EQ(Lignes(liste), (QStringList{"02 03  (01)", "01 20  (02)"}));

    // The three {1, 2} sheets collapse to one, 2 are removed, and the result comes out in
    // ascending order.
    ListeCombinaisons doublons = ListePaires({{1, 5, 9}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}});
    EXPECT_EQ(RetirerOccurrencesMultiples(doublons), 2);
    EXPECT_EQ(Lignes(doublons), (QStringList{"01 02  (03)", "01 05  (09)"})); // la dernière de la suite reste
    // An empty list and a one-sheet list have nothing to remove.
    ListeCombinaisons vide;
    EXPECT_EQ(RetirerOccurrencesMultiples(vide), 0);
    ListeCombinaisons une = ListePaires({{4, 5, 1}});
    EXPECT_EQ(RetirerOccurrencesMultiples(une), 0);
}

namespace
{

// This checks each adjacent pair, so an empty or one-sheet list counts as ordered.
bool EnOrdreCroissant(const ListeCombinaisons &liste)
{
    for (qsizetype i = 1; i < liste.Nombre(); ++i)
        if (ComparerLexicographique(liste.Fiche(i - 1), liste.Fiche(i), liste.Disposition()) > 0)
            return false;
    return true;
}

// La même liste, fiche pour fiche, qui ne sait rien de son ordre.
ListeCombinaisons SansSonOrdre(const ListeCombinaisons &liste)
{
    // The same sheets are re-added in one Ajouter call, so the copy is identical word for word but
    // does not know its order.
    ListeCombinaisons copie(liste.Disposition(), liste.TirageInf(), liste.TirageSup());
    if (!liste.EstVide())
        copie.Ajouter(liste.Mots());
    return copie;
}

} // namespace

// Une liste ne se sait dans l'ordre lexicographique croissant qu'après un tri croissant ou un retrait
// des occurrences multiples ; chaque changement qui peut défaire cet ordre l'oublie, et ce qu'elle en
// dit est toujours vrai.
TEST(ListeCombinaisons, OrdreLexicographiqueSuOublieParChaqueChangement)
{
    const ListeCombinaisons desordre = ListePaires({{7, 9, 1}, {1, 5, 2}, {3, 4, 3}, {1, 2, 4}, {2, 8, 5}});
    EXPECT_FALSE(desordre.EnOrdreLexicographique());
    ListeCombinaisons triee = desordre;
    ASSERT_TRUE(TrierLexicographique(triee, true));
    ASSERT_TRUE(triee.EnOrdreLexicographique());
    ListeCombinaisons retiree = desordre;
    // The result is an optional: it holds a value once the pass has finished, which is what ASSERT
    // tests here.
    ASSERT_TRUE(RetirerOccurrencesMultiples(retiree));
    EXPECT_TRUE(retiree.EnOrdreLexicographique());
    // Des fiches dans l'ordre, qu'elle ne sait pas : lues d'un fichier, ou ajoutées une à une.
    QByteArray texte = QByteArray::number(triee.Nombre()) + " 2 0 1 100\n";
    for (const std::uint16_t mot : triee.Mots())
        texte += QByteArray::number(mot) + ' ';
    const Resultat<ListeCombinaisons> lue = LireTexteListe(texte, GainsLivres(), 100);
    ASSERT_TRUE(lue.ok()) << lue.erreur().toStdString();
    EXPECT_TRUE(std::ranges::equal(lue->Mots(), triee.Mots()));
    // A list read from text never knows its order, even when its sheets are sorted.
    EXPECT_FALSE(lue->EnOrdreLexicographique());
    EXPECT_FALSE(SansSonOrdre(triee).EnOrdreLexicographique());

    // Rows 1 and 3 of the five-sheet sorted copy.
    const std::vector<int> deux = {1, 3};
    struct Cas {
        const char *changement;
        std::function<void(ListeCombinaisons &)> changer;
        // Only changes that remove sheets, change the interval, or stop a sort early keep the
        // flag.
        bool su; // la liste se sait encore dans l'ordre
    };
    const ListeCombinaisons autre = ListePaires({{1, 3, 8}, {6, 7, 9}});
    const Cas cas[] = {
        {"une fiche ajoutée",
         [](ListeCombinaisons &l) {
             l.Ajouter(Fiche(l.Disposition(), {1, 2}, 0));
         },
         false},
        {"une fiche copiée d'une autre liste", [&](ListeCombinaisons &l) { l.AjouterCopie(autre, 1); },
         false},
        {"des rangées copiées vers elle", [&](ListeCombinaisons &l) { CopierSelection(autre, deux, l, 100); },
         false},
        {"des rangées déplacées vers elle",
         [&](ListeCombinaisons &l) {
             ListeCombinaisons source = autre;
             // All of the copied source's rows are moved into the list under test.
             DeplacerSelection(source, std::vector{0, 1}, l, 100);
         },
         false},
        {"une copie vers la liste en mémoire",
         [&](ListeCombinaisons &l) { CopierVersListePrincipale(autre, deux, l); }, false},
        {"des numéros écrits par la fiche modifiable",
         [](ListeCombinaisons &l) { l.Fiche(0)[std::size_t(l.Disposition().DebutNumeros) + 1] = 49; }, false},
        {"un tri selon un autre critère (l'ordre des statistiques)",
         [](ListeCombinaisons &l) {
             // The built order lists the indices from last to first, so Reordonner reverses the
             // list.
             OrdreFiches inverse(std::size_t(l.Nombre()));
             for (qsizetype i = l.Nombre(); i-- > 0;)
                 inverse.Ajouter(std::uint32_t(i));
             l.Reordonner(std::move(inverse));
         },
         false},
        {"un tri décroissant", [](ListeCombinaisons &l) { TrierLexicographique(l, false); }, false},
        {"vidée", [](ListeCombinaisons &l) { l.Vider(); }, false},
        {"vidée puis dimensionnée",
         [](ListeCombinaisons &l) {
             const DispositionFiche d = l.Disposition();
             l.Vider();
             l.FixerDisposition(d);
             l.Dimensionner(1);
             // With no lower blocks and a zeroed high block, only the numbers 4 and 5 are written.
             l.EcrireFiche(0, {}, std::array<std::uint16_t, NbMotsBloc>{}, std::vector<std::uint16_t>{4, 5});
         },
         false},
        {"des rangées supprimées", [&](ListeCombinaisons &l) { SupprimerSelectionListe(l, deux); }, true},
        {"des rangées déplacées ailleurs",
         [&](ListeCombinaisons &l) {
             // An untyped default list accepts the moved rows.
             ListeCombinaisons destination;
             DeplacerSelection(l, deux, destination, 100);
         },
         true},
        {"son intervalle changé", [](ListeCombinaisons &l) { l.FixerIntervalle(1, 50); }, true},
        {"un tri croissant arrêté",
         [](ListeCombinaisons &l) { TrierLexicographique(l, true, SuiviEssai(1)); }, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.changement);
        ListeCombinaisons liste = triee;
        // Each change is applied to a fresh copy of the sorted list.
        c.changer(liste);
        EXPECT_EQ(liste.EnOrdreLexicographique(), c.su);
        // Whatever the flag says must be true: if it is set, the sheets really are ascending.
        EXPECT_TRUE(!liste.EnOrdreLexicographique() || EnOrdreCroissant(liste));
        // Ce qu'elle sait ou non, le retrait des occurrences multiples donne les fiches du cas général.
        ListeCombinaisons sansDoubles = liste, general = SansSonOrdre(liste);
        // The fast and general removal paths must agree on the count and the words, and afterwards
        // both lists know their order.
        EXPECT_EQ(RetirerOccurrencesMultiples(sansDoubles), RetirerOccurrencesMultiples(general));
        EXPECT_TRUE(std::ranges::equal(sansDoubles.Mots(), general.Mots()));
        EXPECT_TRUE(sansDoubles.EnOrdreLexicographique());
    }
}

// Une liste qui se sait dans l'ordre est nettoyée en une passe : la dernière fiche de chaque suite
// reste, les mêmes fiches que le cas général, qui calcule son ordre.
TEST(ListeCombinaisons, OccurrencesMultiplesDUneListeEnOrdre)
{
    // In the first case, the runs {1,2}×2 and {2,3}×3 lose 1 and 2 sheets, so 3 are removed. Three
    // equal sheets lose 2.
    struct Cas {
        const char *nom;
        ListeCombinaisons liste;
        qsizetype retirees;
    };
    Cas cas[] = {
        {"des suites",
         ListePaires({{1, 2, 1}, {1, 2, 2}, {1, 5, 3}, {2, 3, 4}, {2, 3, 5}, {2, 3, 6}, {4, 9, 7}}), 3},
        {"aucun double", ListePaires({{1, 2, 1}, {1, 5, 3}, {4, 9, 7}}), 0},
        {"toutes égales", ListePaires({{3, 8, 1}, {3, 8, 2}, {3, 8, 3}}), 2},
        {"une fiche", ListePaires({{3, 8, 1}}), 0},
        {"vide", ListeCombinaisons(Disposition(2, PremierRangStocke), 1, 100), 0},
    };
    for (Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The general copy is taken before sorting, so it goes through the path that has to work
        // out its own order.
        ListeCombinaisons general = SansSonOrdre(c.liste);
        ASSERT_TRUE(TrierLexicographique(c.liste, true));
        ASSERT_TRUE(c.liste.EnOrdreLexicographique());
        EXPECT_EQ(RetirerOccurrencesMultiples(c.liste), c.retirees);
        EXPECT_EQ(RetirerOccurrencesMultiples(general), c.retirees);
        EXPECT_TRUE(std::ranges::equal(c.liste.Mots(), general.Mots()));
        EXPECT_TRUE(EnOrdreCroissant(c.liste));
    }
}

TEST(ListeCombinaisons, TrisEgauxAuTriStableParLaComparaisonEtArretSansDegat)
{
    // Fiches de six numéros en mode 2, tirées au hasard dans un petit ensemble pour avoir
    // des égalités ; le compte du rang haut numérote les fiches pour suivre leur ordre.
    const DispositionFiche d = Disposition(6, TousRangsStockes);
    // The fixed seed makes the 3000 sheets the same on every run.
    std::mt19937 hasard(7);
    std::vector<std::vector<std::uint16_t>> fiches;
    ListeCombinaisons liste(d, 1, 100);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::uint16_t> numeros = {1, 2, 4, 5, 6, 7};
        // Only the second, fifth and sixth numbers vary: 2 or 3, 6 to 25, and 1 to 3 above the
        // fifth. The numbers therefore stay ascending and there are many ties.
        numeros[1] = std::uint16_t(2 + hasard() % 2);
        numeros[4] = std::uint16_t(6 + hasard() % 20);
        numeros[5] = std::uint16_t(numeros[4] + 1 + hasard() % 3);
        std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 0);
        // The first word of the high block holds the index i, which keeps tied sheets
        // distinguishable when their order is compared.
        fiche[std::size_t(d.DebutBlocHaut)] = std::uint16_t(i);
        std::copy(numeros.begin(), numeros.end(), fiche.begin() + d.DebutNumeros);
        fiches.push_back(fiche);
        liste.Ajouter(fiche);
    }
    const auto egales = [](const ListeCombinaisons &a, const ListeCombinaisons &b) {
        return std::ranges::equal(a.Mots(), b.Mots());
    };
    for (const bool croissant : {true, false}) {
        auto attendu = fiches;
        // The expected order is a stable sort with the same comparison, so tied sheets keep their
        // insertion order.
        std::stable_sort(attendu.begin(), attendu.end(), [&](const auto &a, const auto &b) {
            return ComparerLexicographique(a, b, d, croissant) < 0;
        });
        // Arrêté à chacun de ses points d'arrêt, le tri laisse la liste telle qu'elle était.
        const ListeCombinaisons triee = ArreterAChaquePoint(
            liste,
            [&](ListeCombinaisons &l, const SuiviTraitement &suivi) {
                return TrierLexicographique(l, croissant, suivi);
            },
            egales);
        for (qsizetype i = 0; i < triee.Nombre(); ++i)
            ASSERT_TRUE(std::ranges::equal(triee.Fiche(i), attendu[std::size_t(i)])) << i;
        // Sorting a list that is already sorted succeeds and changes no word.
        ListeCombinaisons encore = triee;
        EXPECT_TRUE(TrierLexicographique(encore, croissant));
        EXPECT_TRUE(std::ranges::equal(encore.Mots(), triee.Mots()));
    }
    // Retirer les occurrences multiples : tri croissant, puis la dernière de chaque suite.
    std::vector<std::vector<std::uint16_t>> uniques;
    // Each distinct set of numbers keeps the position of its first sheet, but its content is
    // overwritten by the latest one, so the last of each run survives.
    for (const auto &fiche : fiches) {
        const auto numeros = [&](const std::vector<std::uint16_t> &f) {
            return std::span(f).subspan(std::size_t(d.DebutNumeros));
        };
        const auto meme = std::ranges::find_if(
            uniques, [&](const auto &u) { return std::ranges::equal(numeros(u), numeros(fiche)); });
        if (meme == uniques.end())
            uniques.push_back(fiche);
        else
            *meme = fiche;
    }
    std::ranges::sort(uniques,
                      [&](const auto &a, const auto &b) { return ComparerLexicographique(a, b, d) < 0; });
    // The removal is also stopped at each point and must leave the list unchanged, then match
    // uniques once run to the end.
    const ListeCombinaisons sansDoubles = ArreterAChaquePoint(
        liste,
        [](ListeCombinaisons &l, const SuiviTraitement &suivi) {
            return RetirerOccurrencesMultiples(l, suivi).has_value();
        },
        egales);
    ASSERT_EQ(sansDoubles.Nombre(), qsizetype(uniques.size()));
    for (qsizetype i = 0; i < sansDoubles.Nombre(); ++i)
        ASSERT_TRUE(std::ranges::equal(sansDoubles.Fiche(i), uniques[std::size_t(i)])) << i;
    // Un ordre aux indices répétés, hors de la liste, ou fait pour une autre liste.
    EXPECT_THROW(liste.Reordonner(OrdreFiches(3000, 3000)), std::invalid_argument);
    OrdreFiches horsListe(3000);
    horsListe.Ajouter(3000);
    EXPECT_THROW(liste.Reordonner(std::move(horsListe)), std::invalid_argument);
    EXPECT_THROW(liste.Reordonner(OrdreFiches(2999, 2999)), std::invalid_argument);
}

TEST(EtatListes, DepartVideEtTriOublie)
{
    EtatListes etat;
    EXPECT_TRUE(etat.ListeMemoire.EstVide());
    EXPECT_EQ(etat.ListeTampon(Tampon::II).Type(), TypeListe{});
    EXPECT_EQ(&etat.ListeTampon(Tampon::III), &etat.ListeTamponIII);
    EXPECT_EQ(etat.TriMemoire.TypeTriMemoire, AucunTri);
    etat.TriMemoire.TypeTriMemoire = 1;
    // Forgetting the sort resets both sort fields to AucunTri and records the given mode.
    etat.TriMemoire.OublierTri(TousRangsStockes);
    EXPECT_EQ(etat.TriMemoire, (EtatTriMemoire{AucunTri, AucunTri, TousRangsStockes}));
}
