// Textes du graphique des statistiques : titre et bulles (seuil de 90 %, côté de la bulle).
#include "core/stats/RecalculTables.h"
#include "core/stats/TextesGraphes.h"
#include <algorithm>
#include <gtest/gtest.h>

#include "commun/ImpressionQt.h"

namespace
{

// Douze tirages : le 1 dans tous, le 2 à partir du deuxième, le 3 à partir du troisième ;
// les autres numéros au plus une fois, le 49 jamais ; les chances 1 à 9.
BaseTirages PetiteBase()
{
    BaseTirages base;
    base.NbTirages = 12;
    int bouche = 4;
    for (int d = 0; d < 12; ++d) {
        TTirage &tirage = base.Tirages[d];
        std::vector<int> numeros{1};
        if (d >= 1)
            numeros.push_back(2);
        if (d >= 2)
            numeros.push_back(3);
        while (numeros.size() < 5)
            numeros.push_back(bouche++);
        std::copy(numeros.begin(), numeros.end(), tirage.Numeros);
        tirage.Chance = d % 9 + 1; // la chance 10 jamais
        tirage.Date = 20230101 + d;
        tirage.TirageDuJour = 1;
    }
    return base;
}

struct Graphe {
    BaseTirages base;
    TablesTirages tables;
    TableLignesStats lignes{};
    explicit Graphe(BaseTirages b) : base(std::move(b)) { RecalculerTablesTirages(base, tables, true, 0); }
    BulleGraphe Bulle(int premier, int dernier, int position)
    {
        RemplirLignesStats(lignes, tables, premier, dernier);
        return DecrireBulleGraphique(lignes, tables, premier, dernier, position);
    }
};

int NbLignes(const QString &texte)
{
    return static_cast<int>(texte.count('@')) + 1;
}

} // namespace

TEST(TextesGraphes, TitreSurUnOuPlusieursTirages)
{
    const BaseTirages base = BaseCompilee();
    EXPECT_EQ(TitreGraphiqueStats(base, 1, 1),
              "Graphe de Statistiques (sur 1 tirage, le lundi 3 octobre 2022)");
    EXPECT_EQ(
        TitreGraphiqueStats(base, 1, 100),
        "Graphe de Statistiques (sur 100 tirages, du lundi 3 octobre 2022 au mercredi 25 janvier 2023)");
}

TEST(TextesGraphes, PourcentageTronqueEtSeuilDuTexteCompact)
{
    EXPECT_EQ(PourcentageHauteur(10, 0, 11), 90); // 90,9 tronqué
    EXPECT_EQ(PourcentageHauteur(11, 0, 12), 91);
    EXPECT_EQ(PourcentageHauteur(5, 5, 18), 0);
    EXPECT_EQ(PourcentageHauteur(3, 3, 3), 0);

    Graphe g(PetiteBase());
    // Tirages 1 à 12 : le 2 sort 11 fois sur un maximum de 12 (le 1), minimum 0 (le 49).
    const BulleGraphe a91 = g.Bulle(0, 11, 1);
    EXPECT_EQ(NbLignes(a91.texte), 5);
    EXPECT_TRUE(a91.texte.startsWith("Numéro 2   |   Sorties ->   11@")) << a91.texte.toStdString();
    // Tirages 2 à 12 : le 3 sort 10 fois sur un maximum de 11 : 90 %, texte haut.
    const BulleGraphe a90 = g.Bulle(1, 11, 2);
    EXPECT_EQ(NbLignes(a90.texte), 9);
    EXPECT_TRUE(a90.texte.startsWith("Numéro 3  ! @@Sorties ->   10@")) << a90.texte.toStdString();
}

TEST(TextesGraphes, CoteDeLaBulleEtNumerosChance)
{
    Graphe g(PetiteBase());
    EXPECT_EQ(g.Bulle(0, 11, 0).bulle, 1);
    EXPECT_EQ(g.Bulle(0, 11, 29).bulle, 1);
    EXPECT_EQ(g.Bulle(0, 11, 30).bulle, 2);
    const BulleGraphe chance = g.Bulle(0, 11, 58); // chance 10 : jamais sortie
    EXPECT_EQ(chance.bulle, 2);
    EXPECT_EQ(chance.texte,
              "Chance 10  ! @@Sorties ->   0@Ecart ->     12@EcartMax ->  12  (1  0)@"
              "Suite ->     0@SuiteMax ->  0  (1  0)@Suite précédente ->  0@Ecart précédent ->    0");
}

TEST(TextesGraphes, NumeroSeptSurLesCentTirages)
{
    Graphe g(BaseCompilee());
    const BulleGraphe bulle = g.Bulle(0, 99, 6);
    EXPECT_EQ(bulle.bulle, 1);
    // 12 sorties entre 3 et 18 : 60 %, texte haut.
    EXPECT_EQ(bulle.texte,
              "Numéro 7  ! @@Sorties ->   12@Ecart ->     7@EcartMax ->  21  (1  80)@"
              "Suite ->     0@SuiteMax ->  2  (2  83)@Suite précédente ->  1@Ecart précédent ->    9");
    const EcartsSuites r =
        CalculerEcartsSuitesIntervalle(g.tables.ListesSorties, g.tables.NbSorties, 6, 0, 99);
    EXPECT_EQ(TextesBulleGraphique(false, 7, r).compact,
              "Numéro 7   |   Sorties ->   12@Ecart ->     7   |   EcartMax ->  21  (1  80)@"
              "Suite ->     0   |   SuiteMax ->  2  (2  83)@Suite précédente ->  1@Ecart précédent ->    9");
}
