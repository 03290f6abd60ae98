// Liste N + C : lignes, ensembles de chances, relecture, fichier ".dat", filtre « 00! ».

#include "AidesListes.h"
#include "core/app/FichiersTexte.h"
#include "core/lists/ListeNC.h"
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>

namespace
{

// Five ascending numbers shared by the tests below.
const std::vector<std::uint16_t> Cinq = {3, 12, 25, 33, 41};

} // namespace

TEST(ListeNC, LignesEtEnsemblesDeChances)
{
    // The numbers are separated by single spaces, three spaces come before "C:", and every chance,
    // the last included, is followed by a space.
    EXPECT_EQ(LigneNC(Cinq, std::vector<std::uint16_t>{2, 7}), "N: 03 12 25 33 41   C: 02 07 ");
    // Chances 1 to 10 are taken k at a time, so the counts are the binomial coefficients C(10, k).
    // k=0 gives nothing, and k=11 gives an empty list.
    const int attendus[] = {0, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(LignesListeNE(Cinq, k).size(), attendus[k]) << k;
    EXPECT_TRUE(LignesListeNE(Cinq, 11).isEmpty());
    const QStringList un = LignesListeNE(Cinq, 1);
    EXPECT_EQ(un.first(), "N: 03 12 25 33 41   C: 01 ");
    EXPECT_EQ(un.last(), "N: 03 12 25 33 41   C: 10 ");
    const QStringList deux = LignesListeNE(Cinq, 2);
    EXPECT_TRUE(deux[0].endsWith("C: 01 02 "));
    // The pairs come in lexicographic order: 01 goes with 02 to 10 at indices 0 to 8, so index 9
    // is 02 03.
    EXPECT_TRUE(deux[9].endsWith("C: 02 03 "));
    EXPECT_TRUE(deux[44].endsWith("C: 09 10 "));
    EXPECT_EQ(LignesListeNE(Cinq, 10), QStringList{"N: 03 12 25 33 41   C: 01 02 03 04 05 06 07 08 09 10 "});
}

TEST(ListeNC, RelectureDesLignes)
{
    // Avec ou sans le blanc qui suit le dernier numéro chance (un éditeur retire les blancs de fin).
    for (const char *ligne : {"N: 01 02 03 04 05 06 07   C: 04 ", "N: 01 02 03 04 05 06 07   C: 04"}) {
        const auto lue = LireLigneNC(ligne);
        ASSERT_TRUE(lue.has_value()) << ligne;
        EXPECT_EQ(lue->Numeros, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(lue->Chances, std::vector<std::uint16_t>{4});
        // When a form {numbers, chances} is given, the line must match it exactly.
        EXPECT_TRUE(LireLigneNC(ligne, {7, 1}).has_value());
        EXPECT_FALSE(LireLigneNC(ligne, {7, 2}).has_value());
        EXPECT_FALSE(LireLigneNC(ligne, {5, 1}).has_value());
    }
    // Each line breaks one rule of the format: two spaces before "C:", a missing part, an extra
    // trailing blank, a single digit, trailing junk, the number 50, chance 11, a repeated number
    // or chance, a missing "N:", eleven numbers, or an empty line.
    for (const char *fautive :
         {"N: 01 02 03 04 05  C: 04 ", "N: 01 02 03 04 05   C: ", "N:   C: 04 ",
          "N: 01 02 03 04 05   C: 04  ", "N: 01 02 03 04 05   C: 0", "N: 01 02 03 04 05   C: 04 0",
          "N: 01 02 03 04 05", "N: 01 02 03 04 50   C: 04 ", "N: 01 02 03 04 05   C: 11 ",
          "N: 01 01 03 04 05   C: 04 ", "N: 01 02 03 04 05   C: 04 04 ", "01 02   C: 04 ",
          "N: 1 02 03 04 05   C: 04 ", "N: 01 02 03 04 05   C: 04 x",
          "N: 01 02 03 04 05 06 07 08 09 10 11   C: 04 ", ""})
        EXPECT_FALSE(LireLigneNC(fautive).has_value()) << fautive;
}

// La forme vient de la première ligne ; les lignes suivantes, de toute forme, restent telles quelles.
TEST(ListeNC, FichierAllerRetourEtLignesDAutresFormes)
{
    const QStringList lignes = LignesListeNE(Cinq, 2);
    // OctetsLignes ends every line with CRLF, and reading the bytes back gives the same lines and
    // the same bytes.
    const QByteArray octets = OctetsLignes(lignes);
    EXPECT_TRUE(octets.startsWith("N: 03 12 25 33 41   C: 01 02 \r\nN: 03 12 25 33 41   C: 01 03 \r\n"));
    const auto lue = LireFichierNC(octets);
    ASSERT_TRUE(lue.ok()) << lue.erreur().toStdString();
    EXPECT_EQ(lue->Lignes, lignes);
    EXPECT_EQ(OctetsLignes(lue->Lignes), octets);

    struct Cas {
        const char *nom;
        QByteArray octets;
        FormeNC forme;
        qsizetype lignes;
    };
    // The empty file gives the form {0, 0} and no lines. In the last case, 45 written lines are
    // followed by a 5/1 line, a blank line, a hand-written line and a 4/1 line, 49 in all.
    const Cas acceptes[] = {
        {"liste écrite", octets, {5, 2}, 45},
        {"vide", {}, {0, 0}, 0},
        {"première ligne sans le blanc final",
         "N: 03 12 25 33 41   C: 01 02\r\nN: 03 12 25 33 41   C: 01 03 \r\n",
         {5, 2},
         2},
        {"sept numéros", "N: 01 02 03 04 05 06 07   C: 04 \r\n", {7, 1}, 1},
        {"lignes d'autres formes ensuite",
         octets + "N: 03 12 25 33 41   C: 01 \r\n\r\nligne écrite à la main\r\nN: 01 02 03 04   C: 04 \r\n",
         {5, 2},
         49},
    };
    for (const Cas &c : acceptes) {
        SCOPED_TRACE(c.nom);
        const auto lu = LireFichierNC(c.octets);
        ASSERT_TRUE(lu.ok()) << lu.erreur().toStdString();
        EXPECT_EQ((FormeNC{lu->NbNumeros, lu->NbChances}), c.forme);
        EXPECT_EQ(lu->Lignes.size(), c.lignes);
        EXPECT_EQ(OctetsLignes(lu->Lignes), c.octets);
    }
    // Index 47 comes after the 45 written lines, the 5/1 line (45) and the blank line (46).
    EXPECT_EQ(LireFichierNC(acceptes[4].octets)->Lignes[47], "ligne écrite à la main");

    // Une première ligne qui n'est pas une combinaison, ou d'une forme que la liste n'offre pas :
    // le fichier est refusé.
    for (const char *fautif : {"texte quelconque\r\n", "\r\nN: 03 12 25 33 41   C: 01 02 \r\n"})
        EXPECT_TRUE(LireFichierNC(fautif).erreur().startsWith("la première ligne ")) << fautif;
    // Four numbers with one chance, and eight numbers with four chances, are refused as forms,
    // while 5/2 and 7/1 are accepted above.
    for (const char *autreForme :
         {"N: 01 02 03 04   C: 04 \r\n", "N: 01 02 03 04 05 06 07 08   C: 01 02 03 04 \r\n"})
        EXPECT_TRUE(LireFichierNC(autreForme).erreur().contains("n'est pas une forme de la liste"))
            << autreForme;
}

// Les filtres ne lisent que les lignes de la forme de la liste ; les autres restent, comptées.
TEST(ListeNC, FiltresDesChancesCocheesEtDesCombinaisonsSorties)
{
    QStringList lignes = LignesListeNE(Cinq, 2);
    lignes << "N: 03 12 25 33 41   C: 02 "
           << "N: 03 12 25 33 41   C: 03 07";
    std::array<bool, NbChances> cochees{};
    cochees[2] = cochees[6] = true; // 3 et 7
    // Among the 5/2 lines, only those whose chances are exactly 3 and 7 survive. The return value
    // counts the lines of another form, here "C: 02 ", which stays untouched.
    EXPECT_EQ(FiltrerChancesCochees(lignes, {5, 2}, cochees), 1);
    EXPECT_EQ(lignes, (QStringList{"N: 03 12 25 33 41   C: 03 07 ", "N: 03 12 25 33 41   C: 02 ",
                                   "N: 03 12 25 33 41   C: 03 07"}));

    // Trois tirages : 2 et 9 ensemble ; 5 avec la chance 4 ; 11, 12, 13 sans les autres.
    BaseTirages base;
    base.NbTirages = 3;
    const int numeros[3][5] = {{2, 9, 20, 30, 40}, {5, 21, 31, 41, 45}, {11, 12, 13, 22, 23}};
    for (int d = 0; d < 3; ++d) {
        std::copy_n(numeros[d], 5, base.Tirages[std::size_t(d)].Numeros);
        base.Tirages[std::size_t(d)].Chance = d == 1 ? 4 : 1;
    }
    TablesTirages tables;
    // The tables are built from the three draws and then read by the filter below.
    RecalculerTablesTirages(base, tables, true, 0);
    QStringList liste = {"N: 02 05 09 14 15   C: 04 ",    "N: 05 09 11 14 15   C: 04 ",
                         "N: 01 02 03 04 05 06   C: 01 ", "N: 11 12 33 34 35   C: 02 ",
                         "ligne écrite à la main",        "N: 02 09 14 15 16   C: 04"};
    // A line goes when two of its numbers came out in the same draw: 2 and 9, or 11 and 12,
    // including the 02 09 line with no final blank. In the kept 5/1 line, 5, 9 and 11 each come
    // from a different draw. The 6-number line and the hand-written line are of another form, so 2
    // is returned.
    EXPECT_EQ(FiltrerJamaisSorties(liste, {5, 1}, tables), 2);
    EXPECT_EQ(liste, (QStringList{"N: 05 09 11 14 15   C: 04 ", "N: 01 02 03 04 05 06   C: 01 ",
                                  "ligne écrite à la main"}));
    // Sur le seul dernier tirage, 2 et 9 ne comptent plus.
    ChangerIntervalle(base, tables, 3, 3);
    QStringList intervalle = {"N: 02 05 09 14 15   C: 04 ", "N: 11 12 33 34 35   C: 02 "};
    EXPECT_EQ(FiltrerJamaisSorties(intervalle, {5, 1}, tables), 0);
    EXPECT_EQ(intervalle, QStringList{"N: 02 05 09 14 15   C: 04 "});
}

TEST(ListeNC, FiltreJamaisSortiesCompareAuDecompteDirect)
{
    std::mt19937 alea(9);
    const BaseTirages base = BaseSerree(alea, 100, 49);
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    // The interval 21 to 60 covers the draws at indices 20 to 59, the range the direct count loops
    // over.
    ChangerIntervalle(base, tables, 21, 60);

    const DispositionFiche d = Disposition(5, TousRangsStockes);
    ListeCombinaisons memoire(d, 21, 60);
    std::vector<std::array<std::uint16_t, 5>> attendues;
    for (int i = 0; i < 5000; ++i) {
        std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 0);
        std::array<int, 49> numeros;
        std::iota(numeros.begin(), numeros.end(), 1);
        std::shuffle(numeros.begin(), numeros.end(), alea);
        // Sorting the first five shuffled numbers keeps the sheet's numbers ascending.
        std::sort(numeros.begin(), numeros.begin() + 5);
        std::copy_n(numeros.begin(), 5, fiche.begin() + d.DebutNumeros);
        memoire.Ajouter(fiche);
        if (i >= 3273)
            continue; // au-delà de CapaciteListe / 10 : ignorées
        int plus = 0;
        // A sheet is expected when no draw of the interval contains two or more of its numbers.
        for (int t = 20; t < 60; ++t)
            plus = std::max<int>(plus, std::count_if(numeros.begin(), numeros.begin() + 5, [&](int n) {
                                     return Contient(base.Tirages[std::size_t(t)], n);
                                 }));
        if (plus < 2)
            attendues.push_back({std::uint16_t(numeros[0]), std::uint16_t(numeros[1]),
                                 std::uint16_t(numeros[2]), std::uint16_t(numeros[3]),
                                 std::uint16_t(numeros[4])});
    }
    ASSERT_GT(attendues.size(), 10u);

    // The filter reads only the first 3273 sheets of the 5000. It reports progress out of 100 and
    // returns the surviving lines in batches of up to 500 sheets.
    FiltreJamaisSorties filtre(memoire, 32736, tables);
    EXPECT_EQ(filtre.NbFiches(), 3273);
    EXPECT_EQ(filtre.ProgressionMaximum(), 100);
    QStringList lignes;
    while (!filtre.Termine()) {
        lignes += filtre.Avancer(500);
        EXPECT_LE(filtre.ProgressionPosition(), 100);
    }
    EXPECT_EQ(filtre.ProgressionPosition(), 100);
    ASSERT_EQ(lignes.size(), qsizetype(attendues.size()));
    static const std::vector<std::uint16_t> dix = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < attendues.size(); ++i)
        EXPECT_EQ(lignes[qsizetype(i)], LigneNC(attendues[i], dix));
    // DerniersNumeros holds the numbers of the last sheet read, at index 3272.
    EXPECT_TRUE(std::ranges::equal(filtre.DerniersNumeros(), memoire.Numeros(3272)));

    // Peu de fiches : un pas de progression par fiche ; une liste de paires : rien.
    ListeCombinaisons petite(d, 21, 60);
    for (qsizetype i = 0; i < 40; ++i)
        petite.AjouterCopie(memoire, i);
    // With 40 sheets, progress runs to 40, so Avancer(7) reaches exactly 7.
    FiltreJamaisSorties courte(petite, 32736, tables);
    EXPECT_EQ(courte.ProgressionMaximum(), 40);
    courte.Avancer(7);
    EXPECT_EQ(courte.ProgressionPosition(), 7);
    // A list of pairs gives the filter no sheets.
    EXPECT_EQ(FiltreJamaisSorties(ListePaires({{1, 2, 3}}), 32736, tables).NbFiches(), 0);
}
