// Clé de tri des colonnes « Date » des grilles de statistiques.
#include "core/stats/ComparaisonDates.h"
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

// A full date gives year, month and day digits, with the day padded to two places: "mardi 1 août
// 2023" gives 20230801.
TEST(ComparaisonDates, Cles)
{
    struct Cas {
        const char *texte;
        // Held by reference, so each case must bind it to a marker constant that outlives the
        // array.
        const QString &marqueur;
        const char *cle;
    };
    // Text equal to the grid's own marker, whatever whitespace surrounds it, gives 00001225, below
    // every year-based key; empty or blank text gives "0", and a text that is neither a date nor
    // that marker yields a key that is not a date.
    const Cas cas[] = {
        {"samedi 5 novembre 2022", MarqueurPasEncoreSorti, "20221105"},
        {"jeudi 12 janvier 2023", MarqueurPasEncoreSorti, "20230112"},
        {"mardi 1 août 2023", MarqueurPasEncoreSorti, "20230801"},
        {"mardi 15 août 2023", MarqueurPasEncoreSorti, "20230815"},
        {"mercredi 31 décembre 2025", MarqueurPasEncoreSorti, "20251231"},
        {"lundi 2 février 2026", MarqueurJamaisSorti, "20260202"},
        {"Pas encore sorti ", MarqueurPasEncoreSorti, "00001225"},
        {"Pas encore sorti", MarqueurPasEncoreSorti, "00001225"},
        {"Jamais sorti ", MarqueurJamaisSorti, "00001225"},
        {" \tJamais sorti", MarqueurJamaisSorti, "00001225"},
        // Le marqueur d'une autre grille est un texte comme un autre (« mai » y devient « 05 »).
        {"Jamais sorti ", MarqueurPasEncoreSorti, "sort5sJa"},
        // Comparaison sensible à la casse : ni jour ni mois avec une majuscule.
        {"Samedi 5 Novembre 2022", MarqueurPasEncoreSorti, " 5 NedSa"},
        {"", MarqueurPasEncoreSorti, "0"},
        {"   ", MarqueurPasEncoreSorti, "0"},
    };
    // fromUtf8 keeps the accented month names such as « août » and « décembre » intact.
    for (const Cas &c : cas)
        EXPECT_EQ(CleDateCellule(QString::fromUtf8(c.texte), c.marqueur), QString::fromUtf8(c.cle))
            << c.texte;
}

TEST(ComparaisonDates, ResultatsInversesDeLOrdreDesCles)
{
    const QString novembre = QString::fromUtf8("samedi 5 novembre 2022");
    const QString janvier = QString::fromUtf8("jeudi 12 janvier 2023");
    const QString &m = MarqueurPasEncoreSorti;
    // The result is the reverse of key order: 20221105 is below 20230112, yet the November cell
    // compares as 1.
    EXPECT_EQ(ComparerDatesCellules(novembre, janvier, m), 1);
    EXPECT_EQ(ComparerDatesCellules(janvier, novembre, m), -1);
    EXPECT_EQ(ComparerDatesCellules(janvier, janvier, m), 0);
    // The marker key 00001225 is the smallest, so reversed it comes after any date.
    EXPECT_EQ(ComparerDatesCellules(novembre, "Pas encore sorti ", m), -1);
    EXPECT_EQ(ComparerDatesCellules("Pas encore sorti ", novembre, m), 1);
    EXPECT_EQ(ComparerDatesCellules("Pas encore sorti ", "Pas encore sorti", m), 0);
    // Une cellule vide passe après le marqueur dans l'ordre croissant.
    EXPECT_EQ(ComparerDatesCellules("", "Pas encore sorti ", m), 1);
}

TEST(ComparaisonDates, TriCroissantDateRecenteEnTeteJamaisSortisALaFin)
{
    QStringList colonne = {QString::fromUtf8("samedi 5 novembre 2022"), "Pas encore sorti ",
                           QString::fromUtf8("mercredi 25 janvier 2023"),
                           QString::fromUtf8("mardi 1 août 2023"), QString::fromUtf8("lundi 3 octobre 2022")};
    // La grille range a avant b quand la comparaison donne -1.
    std::stable_sort(colonne.begin(), colonne.end(), [](const QString &a, const QString &b) {
        // With the reversed result, an ascending sort puts the latest date first and the marker
        // last; stable_sort keeps equal keys in their input order.
        return ComparerDatesCellules(a, b, MarqueurPasEncoreSorti) < 0;
    });
    const QStringList attendu = {QString::fromUtf8("mardi 1 août 2023"),
                                 QString::fromUtf8("mercredi 25 janvier 2023"),
                                 QString::fromUtf8("samedi 5 novembre 2022"),
                                 QString::fromUtf8("lundi 3 octobre 2022"), "Pas encore sorti "};
    EXPECT_EQ(colonne, attendu);
}
