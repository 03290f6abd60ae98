// Table du graphique des statistiques : remplissage, tri rapide (ordre exact des égalités),
// points et couleurs.
#include "core/stats/LignesStats.h"
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace
{

// Reads the number column of rows premiere to derniere inclusive, in table order.
std::vector<int> Numeros(const TableLignesStats &lignes, int premiere, int derniere)
{
    std::vector<int> numeros;
    for (int i = premiere; i <= derniere; ++i)
        numeros.push_back(lignes[i][ColonneNumero]);
    return numeros;
}

struct BaseCompileeEtTables {
    BaseTirages base = BaseCompilee();
    TablesTirages tables;
    BaseCompileeEtTables() { RecalculerTablesTirages(base, tables, true, 0); }
};

} // namespace

TEST(LignesStats, LesEgalitesSortentDansLOrdreDuPartageDeHoare)
{
    // Clés 2 1 2 1 2 1 pour les numéros 1 à 6 : le partage échange les égaux au pivot.
    TableLignesStats lignes{};
    // Each row gets only its number and key. With a quick sort, the order among equal keys depends
    // on the swaps made by the partition, not on the numbers.
    const std::int16_t cles[] = {2, 1, 2, 1, 2, 1};
    for (int i = 0; i < 6; ++i)
        lignes[i] = {static_cast<std::int16_t>(i + 1), cles[i]};
    TableLignesStats partage = lignes;
    // The partition over rows 0..5 returns split index 3 and leaves the rows as 6 2 5 4 3 1.
    EXPECT_EQ(PartitionnerLignesStats(partage, 0, 5, ColonneNbFois), 3);
    EXPECT_EQ(Numeros(partage, 0, 5), (std::vector<int>{6, 2, 5, 4, 3, 1}));
    TrierLignesStats(lignes, 0, 5, ColonneNbFois);
    // The full sort puts key 1 first (numbers 2 4 6), then key 2 (numbers 5 1 3), and neither
    // group is in number order.
    EXPECT_EQ(Numeros(lignes, 0, 5), (std::vector<int>{2, 4, 6, 5, 1, 3}));
    // Les lignes sont échangées entières.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lignes[i][ColonneNbFois], cles[lignes[i][ColonneNumero] - 1]);
}

TEST(LignesStats, TriDesCentTiragesParEcartPuisParNbFoisDepuisCetOrdre)
{
    const BaseCompileeEtTables b;
    TableLignesStats lignes{};
    TableLignesStats naturel{};
    // Both tables are filled identically over draws 0 to 99. One is sorted repeatedly; the other
    // is sorted once from its natural order.
    RemplirLignesStats(lignes, b.tables, 0, 99);
    RemplirLignesStats(naturel, b.tables, 0, 99);
    std::vector<int> numerosDansLOrdre(49), chancesDansLOrdre(10);
    std::iota(numerosDansLOrdre.begin(), numerosDansLOrdre.end(), 1);
    std::iota(chancesDansLOrdre.begin(), chancesDansLOrdre.end(), 1);
    // Tris successifs d'une même table : chacun part de l'ordre laissé par le précédent.
    struct Tri {
        TableLignesStats *table;
        int cle;
        std::vector<int> numeros;
        std::vector<int> chances; // vide : bloc des chances non vérifié
    };
    // Rows 0 to 48 hold the numbers and rows 49 to 58 the chances. Each block is sorted on its
    // own, so the two expected lists are checked separately.
    const Tri tris[] = {
        {&lignes,
         ColonneEcart,
         {13, 9, 19, 39, 33, 26, 18, 21, 44, 32, 6,  27, 8, 10, 35, 28, 22, 49, 17, 4,  45, 24, 41, 12, 48,
          11, 7, 42, 25, 31, 5,  20, 36, 40, 14, 47, 16, 3, 30, 1,  38, 37, 43, 34, 15, 23, 29, 46, 2},
         {10, 9, 6, 8, 4, 3, 5, 7, 2, 1}},
        // Les égalités dépendent de l'ordre d'avant le tri : depuis l'ordre des écarts...
        {&lignes,
         ColonneNbFois,
         {10, 22, 21, 29, 27, 36, 5,  37, 43, 3,  16, 32, 11, 15, 42, 18, 25, 31, 14, 8,  33, 34, 2,  9, 39,
          40, 47, 4,  12, 20, 46, 28, 30, 49, 13, 48, 7,  38, 1,  44, 45, 19, 17, 6,  26, 35, 41, 23, 24},
         {}},
        // ... ou depuis l'ordre naturel.
        {&naturel,
         ColonneNbFois,
         {22, 10, 5,  29, 21, 36, 27, 37, 15, 18, 42, 16, 43, 11, 3,  32, 34, 25, 2, 8,  14, 31, 33, 40, 12,
          9,  4,  39, 47, 46, 20, 28, 7,  13, 49, 48, 30, 44, 45, 17, 19, 1,  38, 6, 26, 41, 35, 23, 24},
         {2, 3, 6, 1, 8, 9, 4, 5, 10, 7}},
        // « Sans Tri » (colonne 0) rend l'ordre naturel, chaque bloc à sa place.
        {&lignes, ColonneNumero, numerosDansLOrdre, chancesDansLOrdre},
    };
    for (const Tri &tri : tris) {
        SCOPED_TRACE(::testing::Message() << "tri par la colonne " << tri.cle);
        // The sort works in place, so the next entry on the same table starts from the order it
        // leaves.
        TrierBlocsLignesStats(*tri.table, tri.cle);
        EXPECT_EQ(Numeros(*tri.table, 0, 48), tri.numeros);
        if (!tri.chances.empty()) {
            EXPECT_EQ(Numeros(*tri.table, 49, 58), tri.chances);
        }
    }
}

TEST(LignesStats, UnSeulTirageDonneLesHauteursEtLesCouleursDeCeTirage)
{
    const BaseCompileeEtTables b;
    TableLignesStats lignes{};
    // Tirage 1 : 7 20 23 31 40, chance 1 ; tirage 2 : sans chance.
    for (const int d : {0, 1}) {
        // Filling over the single draw d gives each number a height of 1 if it came out and 0
        // otherwise.
        RemplirLignesStats(lignes, b.tables, d, d);
        const auto points = PointsGraphiqueStats(lignes, b.base, d, 0x111111, 0x222222);
        ASSERT_EQ(points.size(), 59u);
        const TTirage &tirage = b.base.Tirages[d];
        for (int p = 0; p < 49; ++p) {
            const bool sorti = std::find(tirage.Numeros, tirage.Numeros + 5, p + 1) != tirage.Numeros + 5;
            // Points are {x, height, label, colour}. Number points have x equal to the number and
            // take the first colour when drawn, the second otherwise.
            EXPECT_EQ(points[p], (PointGraphe{p + 1, sorti ? 1 : 0, p + 1, sorti ? 0x111111u : 0x222222u}));
        }
        for (int c = 1; c <= 10; ++c) {
            const bool sortie = tirage.Chance == c;
            // Chance c sits at x 49+c with label c. A drawn chance is blue and the others are
            // yellow, so draw 2, which has no chance, shows all ten in yellow.
            EXPECT_EQ(points[48 + c], (PointGraphe{49 + c, sortie ? 1 : 0, c,
                                                   sortie ? CouleursGraphes::Bleu : CouleursGraphes::Jaune}));
        }
    }
}

TEST(LignesStats, UnTriGardeHauteursEtCouleursAvecLeurNumero)
{
    const BaseCompileeEtTables b;
    TableLignesStats lignes{};
    RemplirLignesStats(lignes, b.tables, 0, 99);
    TrierBlocsLignesStats(lignes, ColonneSuiteMax);
    const auto points =
        PointsGraphiqueStats(lignes, b.base, 99, CouleursGraphes::Rouge, CouleursGraphes::Lime);
    // Dernier tirage : 9 13 19 33 39, sans chance ; hauteur = apparitions sur les cent tirages.
    for (int p = 0; p < 59; ++p) {
        const int numero = points[p].etiquette;
        // Positions stay 1..59 in sorted order, while label, height and colour travel with the
        // number.
        EXPECT_EQ(points[p].x, p + 1);
        if (p < 49) {
            EXPECT_EQ(points[p].y, b.tables.NbSorties[numero - 1]);
            const bool sorti = numero == 9 || numero == 13 || numero == 19 || numero == 33 || numero == 39;
            EXPECT_EQ(points[p].couleur, sorti ? CouleursGraphes::Rouge : CouleursGraphes::Lime) << numero;
        } else {
            // The last draw has no chance, so every chance point is yellow.
            EXPECT_EQ(points[p].y, b.tables.NbSortiesChances[numero - 1]);
            EXPECT_EQ(points[p].couleur, CouleursGraphes::Jaune);
        }
    }
}
