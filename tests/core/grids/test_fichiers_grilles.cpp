/*
 * Checks the byte format of grid lists and of receipt files (grids followed by a JOKER+ block) in
 * both directions. Writing must give the exact example bytes, and reading must give back equal
 * grids. Other tests cover how chanceless grids are written, the highest stake that still reads
 * back, LF line ends, a table of malformed inputs whose error must contain a fragment, and saving
 * then loading through a temporary directory.
 */
#include "core/app/FichiersTexte.h"
#include "core/grids/FichiersGrilles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Tracing the first grid line: stake 2.2, then 5 numbers (3 12 25 33 41), then 1 chance (7). The
// leading 2 is the grid count, and each line ends with CRLF.
const QByteArray ExempleGrilles = "2\r\n"
                                  "2.2 5 3 12 25 33 41 1 7\r\n"
                                  "109.2 7 2 9 14 20 31 40 47 2 3 8\r\n";
// A receipt is a grid block as above, then a JOKER+ count line. Each JOKER+ line holds its seven
// digits, the option and a trailing blank before CRLF.
const QByteArray ExempleRecu = "1\r\n"
                               "2.2 5 3 12 25 33 41 1 7\r\n"
                               "1\r\n"
                               "0 1 2 3 4 5 6 3 \r\n";

// Builds new grids on each call. The second grid plays the second draw, which gives 109.2: 21
// combinations of five × 2.20 × 2 chances + 21 × 0.80.
ListeGrilles GrillesExemple()
{
    return {ConstruireGrille({3, 12, 25, 33, 41}, {7}, false),
            ConstruireGrille({2, 9, 14, 20, 31, 40, 47}, {3, 8}, true)};
}

} // namespace

TEST(FichiersGrilles, ExempleDeGrillesOctetPourOctet)
{
    EXPECT_EQ(EcrireGrilles(GrillesExemple()), ExempleGrilles);
    const auto lues = LireGrilles(ExempleGrilles);
    ASSERT_TRUE(lues) << lues.erreur().toStdString();
    ASSERT_EQ(lues->size(), 2U);
    // The first grid must read back fully equal; the second is checked by its numbers plus an
    // exact stake of 109.2 parsed from text.
    EXPECT_EQ(lues.valeur()[0], GrillesExemple()[0]);
    EXPECT_TRUE(MemesNumeros(lues.valeur()[1], GrillesExemple()[1]));
    EXPECT_EQ(lues.valeur()[1].Mise, 109.2);
    EXPECT_EQ(EcrireGrilles(lues.valeur()), ExempleGrilles);
}

TEST(FichiersGrilles, ExempleDeRecuOctetPourOctet)
{
    const ContenuRecu recu{{ConstruireGrille({3, 12, 25, 33, 41}, {7}, false)},
                           {TJoker{{0, 1, 2, 3, 4, 5, 6}, 3}}};
    EXPECT_EQ(EcrireRecu(recu), ExempleRecu);
    const auto lu = LireGrillesEtJokers(ExempleRecu);
    ASSERT_TRUE(lu) << lu.erreur().toStdString();
    EXPECT_EQ(lu->Grilles, recu.Grilles);
    EXPECT_EQ(lu->Jokers, recu.Jokers);

    const ContenuRecu sansJoker{recu.Grilles, {}};
    const QByteArray octets = EcrireRecu(sansJoker);
    // With no JOKER+ the count line still appears as 0; the malformed-input table shows that a
    // receipt lacking this block is refused.
    EXPECT_TRUE(octets.endsWith("\r\n0\r\n"));
    const auto relu = LireGrillesEtJokers(octets);
    ASSERT_TRUE(relu);
    EXPECT_TRUE(relu->Jokers.empty());
    // The receipt file name is the integer followed by .rdj.
    EXPECT_EQ(NomFichierRecu(20230125), QStringLiteral("20230125.rdj"));
}

TEST(FichiersGrilles, FormesParticulieres)
{
    // Chances 1 et 10 ; la mise avec l'option s'écrit « 3 ».
    EXPECT_EQ(EcrireGrilles({ConstruireGrille({1, 2, 3, 4, 5}, {1, 10}, false)}),
              "1\r\n4.4 5 1 2 3 4 5 2 1 10\r\n");
    // The option makes 5 + 1 cost 2.20 + 0.80 = 3, written without decimals. Two chances double
    // the plain 2.20 to 4.4.
    EXPECT_EQ(EcrireGrilles({ConstruireGrille({1, 2, 3, 4, 5}, {1}, true)}), "1\r\n3 5 1 2 3 4 5 1 1\r\n");
    // Sans chance : « 0 » et un blanc, sans fin de ligne ; la grille suivante continue la ligne.
    const ListeGrilles copiees = {TGrille{1.0, {4, 8, 15, 16}, {}}, TGrille{0.0, {}, {}},
                                  TGrille{0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}}, GrillesExemple()[0]};
    // Tracing the output: stake 1, 4 numbers, 4 8 15 16, then 0 chances and a blank. The empty
    // grid writes 0 0 0, and the ten-number grid ends with 0. Only the last grid, which has
    // chances, closes the single line with CRLF.
    const QByteArray octets = EcrireGrilles(copiees);
    EXPECT_EQ(octets, "4\r\n1 4 4 8 15 16 0 0 0 0 0 10 1 2 3 4 5 6 7 8 9 10 0 2.2 5 3 12 25 33 41 1 7\r\n");
    const auto lues = LireGrilles(octets);
    ASSERT_TRUE(lues) << lues.erreur().toStdString();
    EXPECT_EQ(lues.valeur(), copiees);
}

TEST(FichiersGrilles, MiseJusquALaFormeLaPlusChere)
{
    // 8 numéros et 3 chances avec le second tirage : 56 × 2,20 × 3 + 56 × 0,80.
    EXPECT_DOUBLE_EQ(MiseMaximaleGrille(), 414.4);
    // Eight numbers give 56 combinations: 56 × 2.20 × 3 + 56 × 0.80 = 369.6 + 44.8 = 414.4. That
    // is the cap the reader accepts; the malformed table shows 414.41 refused.
    const TGrille plusChere = ConstruireGrille({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3}, true);
    const auto lues = LireGrilles(EcrireGrilles({plusChere}));
    ASSERT_TRUE(lues) << lues.erreur().toStdString();
    EXPECT_TRUE(MemesNumeros(lues.valeur()[0], plusChere));
    EXPECT_EQ(lues.valeur()[0].Mise, 414.4);
}

TEST(FichiersGrilles, FinsDeLigneLFAcceptees)
{
    QByteArray lf = ExempleRecu;
    lf.replace("\r\n", "\n");
    const auto lu = LireGrillesEtJokers(lf);
    ASSERT_TRUE(lu) << lu.erreur().toStdString();
    // LF-only input is accepted, and writing restores CRLF, so the output matches the original
    // example.
    EXPECT_EQ(EcrireRecu(lu.valeur()), ExempleRecu);
}

TEST(FichiersGrilles, FichiersMalformesRefuses)
{
    struct Cas {
        const char *nom;
        QByteArray octets;
        bool recu;
        const char *attendu; // morceau du message
    };
    // The cases show the rules. Counts run from 0 to 9999, with at most ten numbers and ten
    // chances. Numbers 0 and 50 and chance 11 are refused, and so are repeats. Stakes must be
    // finite, written with a dot, and at most 414.4. JOKER+ digits run from 0 to 9, options 0 and
    // 5 are refused, and nothing may follow the last item. The 1e17 inputs show that blanks alone
    // can separate tokens.
    const std::vector<Cas> cas = {
        {"vide", "", false, "s'arrête avant le nombre de grilles"},
        {"compte illisible", "deux\r\n", false, "nombre de grilles"},
        {"compte négatif", "-1\r\n", false, "entier de 0 à 9999"},
        {"compte trop grand", "10000\r\n", false, "entier de 0 à 9999"},
        {"compte énorme", "99999999999999999999\r\n", false, "entier de 0 à 9999"},
        {"compte décimal", "1.5\r\n2.2 5 1 2 3 4 5 1 1\r\n", false, "nombre de grilles"},
        {"moins de grilles qu'annoncé", "2\r\n2.2 5 3 12 25 33 41 1 7\r\n", false,
         "s'arrête avant la mise de la grille 2"},
        {"grille tronquée", "1\r\n2.2 5 3 12 25\r\n", false, "s'arrête avant un numéro de la grille 1"},
        {"onze numéros", "1\r\n0 11 1 2 3 4 5 6 7 8 9 10 11 0 \r\n", false,
         "nombre de numéros de la grille 1"},
        {"onze chances", "1\r\n0 5 1 2 3 4 5 11 1 2 3 4 5 6 7 8 9 10 1\r\n", false, "nombre de chances"},
        {"numéro 50", "1\r\n2.2 5 1 2 3 4 50 1 1\r\n", false, "« 50 »"},
        {"numéro 0", "1\r\n2.2 5 0 2 3 4 5 1 1\r\n", false, "« 0 »"},
        {"numéro décimal", "1\r\n2.2 5 1.5 2 3 4 5 1 1\r\n", false, "« 1.5 »"},
        {"numéro répété", "1\r\n2.2 5 1 2 3 3 5 1 1\r\n", false, "3 figure deux fois"},
        {"chance 11", "1\r\n2.2 5 1 2 3 4 5 1 11\r\n", false, "« 11 »"},
        {"chance répétée", "1\r\n4.4 5 1 2 3 4 5 2 7 7\r\n", false, "7 figure deux fois"},
        {"mise négative", "1\r\n-2.2 5 1 2 3 4 5 1 1\r\n", false, "« -2.2 »"},
        {"mise infinie", "1\r\ninf 5 1 2 3 4 5 1 1\r\n", false, "« inf »"},
        {"mise non numérique", "1\r\nNaN 5 1 2 3 4 5 1 1\r\n", false, "« NaN »"},
        {"mise avec virgule", "1\r\n2,2 5 1 2 3 4 5 1 1\r\n", false, "« 2,2 »"},
        {"mise démesurée", "1 1e17 0 0", false, "« 1e17 » n'est pas un montant de 0 à 414,4"},
        {"mise au-delà de la forme la plus chère", "1\r\n414.41 5 1 2 3 4 5 1 1\r\n", false, "« 414.41 »"},
        {"reçu à mise démesurée", "1 1e17 0 0 0", true, "« 1e17 »"},
        {"contenu en trop", "1\r\n2.2 5 1 2 3 4 5 1 1\r\n7\r\n", false, "contenu inattendu"},
        {"reçu sans bloc JOKER+", "1\r\n2.2 5 1 2 3 4 5 1 1\r\n", true, "nombre de numéros JOKER+"},
        {"JOKER+ tronqué", "0\r\n1\r\n0 1 2 3 \r\n", true, "s'arrête avant un chiffre du numéro JOKER+ 1"},
        {"chiffre 10", "0\r\n1\r\n0 1 2 10 4 5 6 1 \r\n", true, "« 10 »"},
        {"option 5", "0\r\n1\r\n0 1 2 3 4 5 6 5 \r\n", true, "« 5 »"},
        {"option 0", "0\r\n1\r\n0 1 2 3 4 5 6 0 \r\n", true, "« 0 »"},
        {"JOKER+ en trop", "0\r\n1\r\n0 1 2 3 4 5 6 1 \r\n0 1 2 3 4 5 6 1 \r\n", true, "contenu inattendu"},
        {"JOKER+ négatifs", "0\r\n-3\r\n", true, "entier de 0 à 9999"},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Each case is checked twice: first parsed from memory, then written to a file and loaded,
    // where the error must open with the file name. One .grl name and one .rdj name are reused
    // across all cases.
    for (const Cas &c : cas) {
        const QString message =
            c.recu ? LireGrillesEtJokers(c.octets).erreur() : LireGrilles(c.octets).erreur();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.attendu)))
            << c.nom << " : " << message.toStdString();

        // Chargé depuis un fichier : refusé avec son nom.
        const QString chemin = QDir(dossier.path()).filePath(c.recu ? "mauvais.rdj" : "mauvais.grl");
        ASSERT_EQ(EcrireOctets(chemin, c.octets), QString());
        const QString erreur = c.recu ? ChargerRecu(chemin).erreur() : ChargerGrilles(chemin).erreur();
        EXPECT_TRUE(erreur.startsWith(QStringLiteral("Le fichier « mauvais."))) << erreur.toStdString();
    }
}

TEST(FichiersGrilles, EnregistrerPuisOuvrir)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString grl = QDir(dossier.path()).filePath(NomSauvegardeGrilles);
    const QString rdj = QDir(dossier.path()).filePath(NomFichierRecu(20230125));
    ASSERT_EQ(EnregistrerGrilles(grl, GrillesExemple()), QString());
    EXPECT_EQ(LireOctets(grl).valeur(), ExempleGrilles);
    const ContenuRecu recu{{GrillesExemple()[0]}, {TJoker{{0, 1, 2, 3, 4, 5, 6}, 3}}};
    ASSERT_EQ(EnregistrerRecu(rdj, recu), QString());
    EXPECT_EQ(LireOctets(rdj).valeur(), ExempleRecu);

    const ContenuRecu relu = ChargerRecu(rdj).valeur();
    EXPECT_EQ(relu.Grilles, recu.Grilles);
    EXPECT_EQ(relu.Jokers, recu.Jokers);
    EXPECT_EQ(ChargerGrilles(grl).valeur(), GrillesExemple());

    // Un fichier absent ou un dossier inexistant : erreur rapportée.
    EXPECT_FALSE(ChargerGrilles(QDir(dossier.path()).filePath("absent.grl")).ok());
    // Saving into a directory that does not exist returns a non-empty error rather than creating
    // the directory.
    EXPECT_FALSE(
        EnregistrerGrilles(QDir(dossier.path()).filePath("absent/x.grl"), GrillesExemple()).isEmpty());
}
