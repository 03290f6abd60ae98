/*
 * Checks the text helpers that turn the compiled result tables into display strings: payout rows
 * formatted with currency and non-breaking thousand separators, draw numbers split into day and
 * year, Joker digits joined by dots, and the label for each state of the results mode.
 */
#include "core/app/TextesResultats.h"
#include <gtest/gtest.h>

TEST(TextesResultats, Rapports)
{
    const auto &rapports = RapportsCompiles();
    // Asks for nine payout rows of the first compiled draw with the euro sign; rank 1 had no
    // winner, so it reads "0" and "0,00 €".
    const auto premier = TextesRapports(rapports[0], 9, QString::fromUtf8("€"));
    ASSERT_EQ(premier.size(), 9u);
    EXPECT_EQ(premier[0].gagnants, "0");
    EXPECT_EQ(premier[0].rapport, QString::fromUtf8("0,00 €"));
    // Counts of a thousand or more are grouped with a non-breaking space (0xA0), not a plain one.
    EXPECT_EQ(premier[8].gagnants, QString("230") + QChar(0xA0) + "156");
    EXPECT_EQ(premier[3].rapport, QString::fromUtf8("405,70 €"));
    // Only as many rows as requested are built, here four for draw 99 in francs.
    const auto second = TextesRapports(rapports[99], 4, "F");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0].rapport, QString("63") + QChar(0xA0) + "539,00 F");
}

TEST(TextesResultats, NumeroJourJokerEtMode)
{
    // The cases expect the day from the last three digits and the year from the leading four, with
    // seven or eight digits alike: 20233001 gives day 1 of 2023.
    EXPECT_EQ(JourEtAnneeDuNumero(20222119), (JourEtAnnee{119, 2022}));
    EXPECT_EQ(JourEtAnneeDuNumero(20233001), (JourEtAnnee{1, 2023}));
    EXPECT_EQ(JourEtAnneeDuNumero(2023005), (JourEtAnnee{5, 2023}));
    EXPECT_EQ(TexteJoker(280745), "0.2.8.0.7.4.5");
    ModeResultats mode;
    EXPECT_EQ(TexteMode(mode), "Mode Normal");
    // Opening free choice leaves the label at "Mode Normal"; every later step must succeed before
    // its label is checked.
    ASSERT_TRUE(mode.OuvrirChoixLibre());
    EXPECT_EQ(TexteMode(mode), "Mode Normal");
    ASSERT_TRUE(mode.FermerChoixLibre() && mode.EntrerConsultation(ListeTravail::Recu));
    EXPECT_EQ(TexteMode(mode), "Mode Consultation");
    ASSERT_TRUE(mode.QuitterConsultation() && mode.EntrerSelection(ListeTravail::Choix));
    EXPECT_EQ(TexteMode(mode), QString::fromUtf8("Mode Sélection"));
    // An update entered with free addition reads "Ajout Libre" until free addition is turned off.
    ASSERT_TRUE(mode.TerminerSelection() && mode.EntrerMiseAJour(true));
    EXPECT_EQ(TexteMode(mode), "Mode Ajout Libre");
    ASSERT_TRUE(mode.PermettreAjoutLibre(false));
    EXPECT_EQ(TexteMode(mode), QString::fromUtf8("Mode Mise à jour"));
}
