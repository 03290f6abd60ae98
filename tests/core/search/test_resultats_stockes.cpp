/*
 * Tests how search results are stored as text. One line holds the numbers and a count, and the
 * count can be read back from it. The file name depends on the kind of result. Files are read back
 * whatever their line endings or a leading byte order mark, any malformed line is refused with its
 * line number, and lists are filtered and built for extreme searches. Each test calls the
 * functions directly and compares with literal expected text.
 */
#include "AidesRecherche.h"
#include "core/app/FichiersTexte.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/SelectionExtremes.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(ResultatsStockes, LignesEtNoms)
{
    const std::uint16_t paire[] = {3, 17}, triple[] = {3, 17, 25};
    // Each number is written on two digits and followed by two spaces. The count in parentheses is
    // padded to at least two digits, so 5 becomes "05" while 100 keeps its three digits.
    EXPECT_EQ(TexteLigneCombinaison(paire, 5), QStringLiteral("03 17  (05)"));
    EXPECT_EQ(TexteLigneCombinaison(paire, 100), QStringLiteral("03 17  (100)"));
    EXPECT_EQ(TexteLigneCombinaison(triple, 2), QStringLiteral("03 17 25  (02)"));

    const struct {
        const char *ligne;
        std::optional<int> nbFois;
    } cas[] = {
        {"03 17  (05)", 5},      {"03 17  (05) N", 5},        {"03 17 25  (123)", 123},
        {"03 17", std::nullopt}, {"03 (x) 17", std::nullopt}, {"03 )17( 2)", std::nullopt},
        {"", std::nullopt},
    };
    // A trailing " N" after the parentheses still yields the count. A line without parentheses,
    // with text inside them, with misplaced parentheses or empty gives no value.
    for (const auto &c : cas)
        EXPECT_EQ(NbFoisLigne(QString::fromUtf8(c.ligne)), c.nbFois) << c.ligne;

    EXPECT_EQ(NomFichierResultats(2, GenreResultats::Base), QStringLiteral("comb2.dat"));
    EXPECT_EQ(NomFichierResultats(3, GenreResultats::Intervalle), QStringLiteral("cmbtmp3.dat"));
    EXPECT_EQ(NomFichierResultats(10, GenreResultats::Series), QStringLiteral("succ10.dat"));
    // The true flag gives Series even when the other two values are equal. Without it, equal
    // values (100, 100) give Base and 99 against 100 gives Intervalle.
    EXPECT_EQ(GenreDesResultats(false, 100, 100), GenreResultats::Base);
    EXPECT_EQ(GenreDesResultats(false, 99, 100), GenreResultats::Intervalle);
    EXPECT_EQ(GenreDesResultats(true, 100, 100), GenreResultats::Series);
}

TEST(ResultatsStockes, FichierEnCrLfLuAvecToutesLesFins)
{
    const QStringList lignes{QStringLiteral("03 17  (05) N"), QStringLiteral("04 09  (105)")};
    // The same two lines come out of CRLF, of LF without a final newline, of CR alone, and of a
    // leading byte order mark followed by mixed endings.
    for (const char *texte :
         {"03 17  (05) N\r\n04 09  (105)\r\n", "03 17  (05) N\n04 09  (105)", "03 17  (05) N\r04 09  (105)\r",
          "\xEF\xBB\xBF"
          "03 17  (05) N\r\n04 09  (105)\n"})
        EXPECT_EQ(LignesResultats(texte, 2).valeur(), lignes) << texte;
    EXPECT_TRUE(LignesResultats("", 2).valeur().isEmpty());

    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(NomFichierResultats(2, GenreResultats::Base));
    EXPECT_FALSE(LireResultats(chemin, 2).ok()); // absent : une erreur, pas une liste vide
    ASSERT_EQ(EcrireResultats(chemin, lignes), QString());
    // Writing always ends every line with CRLF, the last one included.
    EXPECT_EQ(LireOctets(chemin).valeur(), QByteArray("03 17  (05) N\r\n04 09  (105)\r\n"));
    EXPECT_EQ(LireResultats(chemin, 2).valeur(), lignes);
    // Lines written for two numbers are refused when three are expected.
    EXPECT_FALSE(LireResultats(chemin, 3).ok());       // les lignes d'une autre taille
    ASSERT_EQ(EcrireResultats(chemin, {}), QString()); // un résultat vide donne un fichier vide
    EXPECT_TRUE(LireResultats(chemin, 2).valeur().isEmpty());
    // An empty string means success. Writing into a folder that does not exist returns a non-empty
    // message.
    EXPECT_FALSE(EcrireResultats(QDir(dossier.path()).filePath("absent/comb2.dat"), lignes).isEmpty());
}

TEST(ResultatsStockes, LignesRefusees)
{
    // Chaque ligne doit être exactement celle qu'écrit une recherche de trois numéros.
    for (const char *ligne : {"03 17  (05)",     "03 17 25 (05)",       "03 17 25   (05)",
                              "03 17 25  (5)",   "03 17 25  ()",        "03 17 25  (-1)",
                              "3 17 25  (05)",   "03 17 25  (05) X",    "03 17 25  (05)N",
                              "17 03 25  (05)",  "03 03 25  (05)",      "00 17 25  (05)",
                              "03 17 50  (05)",  "03 17 25 26  (05)",   "03 17 25  (1234567890)",
                              " 03 17 25  (05)", "03 17 25  (05) N N",  "",
                              "03\t17 25  (05)", "\xD9\xA3 17 25  (05)"}) {
        const QByteArray octets = QByteArray("01 02 03  (07)\r\n") + ligne + "\r\n";
        const Resultat<QStringList> lues = LignesResultats(octets, 3);
        ASSERT_FALSE(lues.ok()) << ligne;
        EXPECT_TRUE(lues.erreur().contains(QStringLiteral("ligne 2"))) << lues.erreur().toStdString();
    }
    // Boundary check: 49 is an accepted number and a count of 00 is accepted, while 50 and 00 as
    // numbers are refused above.
    EXPECT_TRUE(LignesResultats("01 02 03  (07)\r\n47 48 49  (00)\r\n", 3).ok());
}

TEST(ResultatsStockes, FiltresDesExtremes)
{
    const QStringList lignes{QStringLiteral("01 02  (07)"), QStringLiteral("01 03  (05)"),
                             QStringLiteral("01 04  (02)"), QStringLiteral("01 05  (07) N"),
                             QStringLiteral("illisible")};
    QStringList deux = lignes;
    // The unreadable line is dropped. Lines whose count is 2 or 7 are kept in their order, and the
    // single-value filter keeps only count 7.
    FiltrerListeDeuxValeurs(deux, 2, 7);
    EXPECT_EQ(deux, (QStringList{lignes[0], lignes[2], lignes[3]}));
    QStringList une = lignes;
    FiltrerListeValeur(une, 7);
    EXPECT_EQ(une, (QStringList{lignes[0], lignes[3]}));

    LotFiches fiches;
    for (const Fiche &f : {Fiche{3, 1, 2}, Fiche{0, 1, 3}, Fiche{5, 4, 9}, Fiche{0, 7, 8, 9}})
        fiches.Ajouter(f);
    // Fiches whose first word is 3 are dropped, so only 0 and 5 pass. The remaining words become
    // the numbers and the first word becomes the count, with as many numbers as the fiche holds,
    // three for {0, 7, 8, 9}.
    EXPECT_EQ(RemplirListeExtremes(fiches, 0, 5),
              (QStringList{QStringLiteral("01 03  (00)"), QStringLiteral("04 09  (05)"),
                           QStringLiteral("07 08 09  (00)")}));
    EXPECT_TRUE(RemplirListeExtremes({}, 0, 5).isEmpty());
}
