/*
 * Checks the text and index helpers that show a reduction system, and the conversion of a system
 * into a stored combination list. SystemeDeTrois supplies a six-number selection and three
 * five-number grids, one of them unsorted, shared by the summary and import tests. The import test
 * builds the same grids in both storage modes, compares their numbers, then breaks the
 * winning-rank table to see mode 1 refused while mode 0 still works.
 */
#include "core/lists/AidesListes.h"
#include "core/systems/AffichageSysteme.h"
#include "core/systems/ImportSysteme.h"

#include <gtest/gtest.h>

namespace
{

TSysteme SystemeDeTrois()
{
    TSysteme s;
    s.Selection = {3, 17, 22, 40, 49, 8};
    // Grid 0 is given unsorted; the import stores it as 3 17 22 40 49.
    s.Grilles = {{49, 3, 40, 17, 22}, {3, 8, 17, 22, 40}, {8, 17, 22, 40, 49}};
    return s;
}

} // namespace

TEST(AffichageSysteme, LigneResumeEtGrilleTapee)
{
    // Each number is printed on two digits and followed by a space.
    EXPECT_EQ(LigneGrilleSysteme({3, 17, 22, 40, 49}, 5), QStringLiteral("03 17 22 40 49 "));
    TSysteme s = SystemeDeTrois();
    s.TailleSelection = 12;
    s.GarantieX = 3;
    s.ConditionY = 5;
    s.NbBase = 2;
    // The summary shows TailleSelection (12), not the six numbers held in Selection. The grid
    // count is padded to four digits.
    EXPECT_EQ(ResumeSysteme(s), QStringLiteral("Sélection 12 Garantie 3/5 Base 2 Grilles 0003"));

    struct Cas {
        const char *texte;
        int nbGrilles, index;
    };
    // Typed text becomes a zero-based index clamped to 0 through nbGrilles - 1. Empty text and "0"
    // give 0, "75" with 40 grids gives 39, and leading zeros are ignored, so "0007" gives 6.
    for (const Cas &c : {Cas{"", 40, 0}, Cas{"0", 40, 0}, Cas{"1", 40, 0}, Cas{"40", 40, 39},
                         Cas{"75", 40, 39}, Cas{"9999", 9999, 9998}, Cas{"0007", 40, 6}, Cas{"3", 1, 0}})
        EXPECT_EQ(IndexGrilleTapee(QString::fromLatin1(c.texte), c.nbGrilles), c.index) << c.texte;
}

TEST(AffichageSysteme, JaugeDeFinalisation)
{
    // Sous 100 grilles : une position par grille.
    EXPECT_EQ(MaximumJaugeSysteme(40), 40);
    for (int g = 0; g < 40; ++g)
        EXPECT_EQ(PositionJaugeSysteme(40, g), g + 1);
    // 250 grilles : maximum 100, pas de 2, positions 1 à 125 aux grilles 2, 4, ..., 250.
    EXPECT_EQ(MaximumJaugeSysteme(250), 100);
    std::vector<int> positions;
    for (int g = 0; g < 250; ++g)
        if (const int p = PositionJaugeSysteme(250, g); p >= 0) {
            EXPECT_EQ((g + 1) % 2, 0);
            positions.push_back(p);
        }
    ASSERT_EQ(positions.size(), 125u);
    EXPECT_EQ(positions.front(), 1);
    EXPECT_EQ(positions.back(), 125);
    // At exactly 100 grids the gauge still advances once per grid.
    EXPECT_EQ(PositionJaugeSysteme(100, 99), 100);
}

TEST(ImportSysteme, FichesDesDeuxModesDeStockage)
{
    const TSysteme s = SystemeDeTrois();
    // « Le premier rang » : un bloc à zéro puis les numéros, croissants.
    const Resultat<ListeCombinaisons> premier = ListeDuSysteme(s, 0, GainsLivres(), 1, 100);
    ASSERT_TRUE(premier.ok()) << premier.erreur().toStdString();
    ASSERT_EQ(premier->Nombre(), 3);
    // The type carries K = 5, the storage mode, and the last two arguments of ListeDuSysteme.
    EXPECT_EQ(premier->Type(), (TypeListe{5, PremierRangStocke, 1, 100}));
    const auto fiche0 = premier->Fiche(0);
    EXPECT_EQ(std::vector<std::uint16_t>(fiche0.begin(), fiche0.end()),
              (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 3, 17, 22, 40, 49}));
    EXPECT_EQ(premier->TexteLigne(1), QStringLiteral("03 08 17 22 40  (00)"));

    // « Tous les rangs » : le mode 1, un bloc par rang gagnant (4 pour K = 5), chacun marqué.
    const Resultat<ListeCombinaisons> rangs = ListeDuSysteme(s, 1, GainsLivres(), 5, 80);
    ASSERT_TRUE(rangs.ok()) << rangs.erreur().toStdString();
    EXPECT_EQ(rangs->Type(), (TypeListe{5, RangsGainStockes, 5, 80}));
    // Four rank blocks of five words, plus the five numbers: 25 words.
    ASSERT_EQ(rangs->Disposition().NbMots, 5 * 4 + 5);
    for (qsizetype i = 0; i < rangs->Nombre(); ++i) {
        const auto fiche = rangs->Fiche(i);
        for (int mot = 0; mot < 20; ++mot)
            EXPECT_EQ(fiche[std::size_t(mot)], mot % 5 == 1 ? MarqueBlocNonCalcule : 0) << i << ' ' << mot;
        EXPECT_TRUE(std::ranges::equal(rangs->Numeros(i), premier->Numeros(i)));
    }

    // Sans rangs gagnants qui se suivent jusqu'à 5, le mode 1 est refusé ; le mode 0 reste.
    TableGains troue = GainsLivres();
    troue.NbRangsGain[5] = 2;
    // The table entries at index 5 are altered so the winning ranks no longer follow one another
    // up to 5.
    troue.PremierRangGain[5] = 2;
    const Resultat<ListeCombinaisons> refus = ListeDuSysteme(s, 1, troue, 1, 100);
    ASSERT_FALSE(refus.ok());
    EXPECT_TRUE(refus.erreur().contains(QStringLiteral("mode de stockage 1")))
        << refus.erreur().toStdString();
    EXPECT_TRUE(ListeDuSysteme(s, 0, troue, 1, 100).ok());
}
