// Volet des sélections : lignes, fichier ".sel", sélection aléatoire.

#include "core/app/FichiersTexte.h"
#include "core/app/HasardRuntime.h"
#include "core/lists/ListeSelections.h"
#include <gtest/gtest.h>

#include <QByteArray>

// Checks that a selection line is formatted only for 2 to 35 numbers: each number on two digits,
// one space between them, then two spaces and the count in parentheses. Any other count gives an
// empty optional.
TEST(ListeSelections, LignesDeDeuxATrenteCinqNumeros)
{
    EXPECT_EQ(LigneSelection(std::vector<std::uint16_t>{5, 12}), "05 12  (2 N°)");
    EXPECT_EQ(LigneSelection(std::vector<std::uint16_t>{3, 17, 25}), "03 17 25  (3 N°)");
    // The numbers run from 1 to 36, so first(35) is the largest accepted input and the whole
    // vector is one number too many.
    std::vector<std::uint16_t> numeros;
    for (std::uint16_t n = 1; n <= 36; ++n)
        numeros.push_back(n);
    EXPECT_TRUE(LigneSelection(std::span(numeros).first(35)).has_value());
    EXPECT_FALSE(LigneSelection(numeros).has_value());
    EXPECT_FALSE(LigneSelection(std::span(numeros).first(1)).has_value());
    EXPECT_FALSE(LigneSelection({}).has_value());
}

// Each line is read up to its first '(' only. A refused line must also carry a non-empty error
// message.
TEST(ListeSelections, NumerosRelusAvantLaParenthese)
{
    struct Cas {
        const char *ligne;
        std::vector<std::uint16_t> numeros; // vide : refusée
    };
    // The accepted cases show what is tolerated: the text after '(' is ignored, as in "(n'importe
    // quoi" or "(05)", leading and repeated spaces are allowed, and single digits are allowed. The
    // refused cases are a missing '(', one number, a duplicate, 50, 00, a non-digit, 36 numbers,
    // or no numbers at all.
    const Cas cas[] = {
        {"03 17 25  (3 N°)", {3, 17, 25}},
        {"3 17 25(n'importe quoi", {3, 17, 25}},
        {"  7   41  (05)", {7, 41}},
        {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 "
         "34 35 (",
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
          19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},
        {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 "
         "34 35 36 (",
         {}},
        {"03 17 25", {}},
        {"07  (1 N°)", {}},
        {"05 12 05  (3 N°)", {}},
        {"03 50  (2 N°)", {}},
        {"00 17  (2 N°)", {}},
        {"03 x7  (2 N°)", {}},
        {"  (0 N°)", {}},
        {"", {}},
    };
    for (const Cas &c : cas) {
        const auto numeros = NumerosAvantParenthese(QString::fromUtf8(c.ligne));
        EXPECT_EQ(numeros.ok(), !c.numeros.empty()) << c.ligne;
        if (numeros.ok())
            EXPECT_EQ(numeros.valeur(), c.numeros) << c.ligne;
        else
            EXPECT_FALSE(numeros.erreur().isEmpty());
    }
}

TEST(ListeSelections, FichierAllerRetourEtLignesFautives)
{
    // The third line ends in "(3 NF<)", which shows that the text inside the parentheses is kept
    // verbatim on both writing and reading.
    const QStringList lignes = {"05 12  (2 N°)", "03 17 25  (3 N°)", "01 02 03  (3 NF<)"};
    const QByteArray octets = OctetsLignes(lignes);
    // OctetsLignes puts CRLF after every line, including the last one, and encodes the result as
    // UTF-8.
    EXPECT_EQ(octets, QStringLiteral("05 12  (2 N°)\r\n03 17 25  (3 N°)\r\n01 02 03  (3 NF<)\r\n").toUtf8());
    const auto lues = LireFichierSelections(octets);
    ASSERT_TRUE(lues.ok()) << lues.erreur().toStdString();
    EXPECT_EQ(lues.valeur(), lignes);
    EXPECT_EQ(OctetsLignes(lues.valeur()), octets);
    // Bare LF separators and a missing final line ending are accepted too.
    EXPECT_EQ(LireFichierSelections(QByteArray("05 12  (2)\n07 09  (2)")).valeur(),
              (QStringList{"05 12  (2)", "07 09  (2)"}));
    // Empty bytes read as an empty list, not as an error.
    EXPECT_TRUE(LireFichierSelections({}).valeur().isEmpty());

    // The three faulty files are a line without '(', an empty line, and the number 62, which is
    // out of range.
    for (const QByteArray &fautif : {QByteArray("05 12  (2)\r\n07 09\r\n"),
                                     QByteArray("05 12  (2)\r\n\r\n07 (1)"), QByteArray("05 62  (2)\r\n")}) {
        const auto lu = LireFichierSelections(fautif);
        ASSERT_FALSE(lu.ok());
        EXPECT_TRUE(lu.erreur().startsWith("ligne ")) << lu.erreur().toStdString();
    }
    // The error gives the 1-based number of the bad line and quotes it: here the second line, « 07
    // 09 ».
    EXPECT_TRUE(LireFichierSelections("05 12  (2)\r\n07 09\r\n").erreur().startsWith("ligne 2 (« 07 09 »)"));
}

TEST(ListeSelections, SelectionAleatoireEtComptes)
{
    // Worked from these numbers: the absolute count is clamped to the range 1 to 49 minus the
    // secondaries, and the secondaries to the range 0 to 49 minus the absolutes. For example, 49 −
    // 6 = 43 and 49 − 20 = 29. For (5, 49) the cap would be 0, yet the floor of 1 wins.
    EXPECT_EQ(CorrigerNbSecondaires(48, 6), 43);
    EXPECT_EQ(CorrigerNbAbsolus(0, 3), 1);
    EXPECT_EQ(CorrigerNbAbsolus(40, 20), 29);
    EXPECT_EQ(CorrigerNbAbsolus(60, 0), 49);
    EXPECT_EQ(CorrigerNbSecondaires(-2, 6), 0);
    EXPECT_EQ(CorrigerNbAbsolus(5, 49), 1);

    HasardRuntime hasard(11);
    const auto tirer = [&](int n) { return hasard.Tirer(n); };
    // For each pair (absolutes, secondaries), exactly that many cells must come out checked and
    // greyed. The pairs include the extremes 1 with 0 and 49 with 0.
    for (const auto &[a, s] : {std::pair{6, 3}, std::pair{1, 0}, std::pair{30, 19}, std::pair{49, 0}}) {
        const CasesSelection cases = CasesAleatoires(a, s, tirer);
        EXPECT_EQ(std::ranges::count(cases, EtatCase::Cochee), a);
        EXPECT_EQ(std::ranges::count(cases, EtatCase::Grisee), s);
    }
    // Here 40 secondaries with 40 absolutes exceed the cap, which is 49 − 40 = 9.
    const CasesSelection corrigee = CasesAleatoires(40, 40, tirer); // S ramené à 9
    EXPECT_EQ(std::ranges::count(corrigee, EtatCase::Grisee), 9);
}
