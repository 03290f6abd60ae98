/*
 * Checks the slip printing helpers: mark rectangles per number and size, slip counts and bounds,
 * Joker box codes, the second-draw option and the stake it changes, applying one slip's settings
 * to all slips, and rewriting printer offsets into INI text. The second-draw and all-slips tests
 * share one grid state and one results mode, so later assertions depend on the stakes set by
 * earlier calls and on the mode having been switched to consultation.
 */
#include "core/grids/Bulletins.h"

#include "core/app/FichierIni.h"

#include <gtest/gtest.h>

namespace
{
// Builds grids of five numbers spaced by ten, each with lucky number 1; the expected base stake in
// this file is 2.2.
ListeGrilles Grilles(int nombre)
{
    ListeGrilles grilles;
    for (int i = 0; i < nombre; ++i)
        grilles.push_back(ConstruireGrille({1 + i, 10 + i, 20 + i, 30 + i, 40 + i}, {1}, false));
    return grilles;
}
} // namespace

TEST(Bulletins, MarquesDesQuatreTailles)
{
    struct Cas {
        bool chance;
        int valeur;
        int taille;
        RectangleMarque attendu;
    };
    // For number 1, the gap between the first and third values grows 6, 8, 10 and 13 across sizes
    // 1 to 4.
    const Cas cas[] = {
        {false, 1, 1, {43, 65, 49, 71}},      {false, 1, 2, {42, 64, 50, 72}},
        {false, 1, 3, {41, 63, 51, 73}},      {false, 1, 4, {39, 61, 52, 74}},
        {false, 25, 3, {193, 211, 203, 221}}, {false, 49, 3, {155, 396, 165, 406}},
        {true, 1, 3, {60, 467, 70, 477}},     {true, 10, 4, {172, 502, 185, 515}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(c.chance ? MarqueChance(c.valeur, c.taille) : MarqueNumero(c.valeur, c.taille), c.attendu)
            << c.valeur << " taille " << c.taille;
}

TEST(Bulletins, NombresEtBornes)
{
    // A slip holds six grids, with at least one slip: 9999 grids round up to 1667.
    for (const auto &[grilles, bulletins] : {std::pair{0, 1}, {6, 1}, {7, 2}, {13, 3}, {9999, 1667}})
        EXPECT_EQ(NombreBulletins(grilles), bulletins) << grilles;
    EtatBulletins etat;
    // Refreshing with 13 grids sets both the shown slip and the last printed slip to the last of
    // 3.
    etat.Actualiser(13);
    EXPECT_EQ(etat.BulletinAffiche, 3);
    EXPECT_EQ(etat.DernierImprime, 3);

    // The text is clamped to 1 through the maximum, and empty text reads as 1.
    EXPECT_EQ(BornerNumero("0", 3), 1);
    EXPECT_EQ(BornerNumero("9999", 3), 3);
    EXPECT_EQ(BornerNumero("", 3), 1);
}

TEST(Bulletins, CodesJoker)
{
    // « + ou -1 » sans montant : refusé ; « 2€ » puis « + ou -1 » : 3 ; décocher « 2€ » : -1.
    EXPECT_FALSE(CodeJokerApresClic(-1, 2, true));
    // Checking the 1 € box from no code gives code 1.
    EXPECT_EQ(CodeJokerApresClic(-1, 1, true), 1);
    EXPECT_EQ(CodeJokerApresClic(1, 2, true), 3);
    EXPECT_EQ(CodeJokerApresClic(3, 1, false), -1);
    // « 1€ » et « + ou -1 », puis « 2€ » : 3 ; décocher « + ou -1 » : 1.
    EXPECT_EQ(CodeJokerApresClic(2, 1, true), 3);
    EXPECT_EQ(CodeJokerApresClic(3, 2, false), 1);
    // Les cases d'un code ; un code hors des bornes se lit comme aucun.
    const CasesJoker trois = CasesDuCode(3);
    EXPECT_TRUE(trois.Deux && trois.PlusOuMoins1 && !trois.Un);
    const CasesJoker zero = CasesDuCode(0);
    EXPECT_TRUE(zero.Un && !zero.Deux && !zero.PlusOuMoins1);
    const CasesJoker horsBornes = CasesDuCode(7);
    EXPECT_FALSE(horsBornes.Un || horsBornes.Deux || horsBornes.PlusOuMoins1);
    // Checking gives 5 for 3 and unchecking gives -1.
    EXPECT_EQ(SemainesApresClic(3, true), 5);
    EXPECT_EQ(SemainesApresClic(3, false), -1);
}

TEST(Bulletins, SecondTirageEtTous)
{
    EtatGrilles etat;
    ModeResultats mode; // « Résultats » en mode normal : les bulletins lisent les grilles au choix
    etat.GrillesChoix = Grilles(8);
    etat.GrillesChoix[1] = ConstruireGrille({2, 9, 14, 20, 31, 40, 47}, {3, 8}, false);
    // Une combinaison de dix numéros copiée d'une liste : sa forme ne se joue pas.
    etat.GrillesChoix[2] = TGrille{0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}};
    // Five numbers and one chance move from 2.2 to 3.0 with the second draw.
    FixerSecondTirageBulletin(etat, mode, 0, true);
    EXPECT_DOUBLE_EQ(etat.GrillesChoix[0].Mise, 3.0);
    // Seven numbers and two chances cost 92.4 without and 109.2 with it: the extra 16.8 is 21 ×
    // 0.80.
    FixerSecondTirageBulletin(etat, mode, 1, true);
    EXPECT_DOUBLE_EQ(etat.GrillesChoix[1].Mise, 109.2);
    FixerSecondTirageBulletin(etat, mode, 1, false);
    EXPECT_EQ(etat.GrillesChoix[1].Mise, 92.4);
    // A grid whose stake is 0 stays at 0.
    FixerSecondTirageBulletin(etat, mode, 2, true);
    EXPECT_EQ(etat.GrillesChoix[2].Mise, 0.0);
    FixerSecondTirageBulletin(etat, mode, 99, true); // aucune grille : rien

    // En consultation des grilles au choix, la copie de travail suit.
    etat.Grilles = etat.GrillesChoix;
    // In consultation of the chosen grids, both the chosen list and the working copy get the new
    // stake.
    ASSERT_TRUE(mode.EntrerConsultation(ListeTravail::Choix));
    FixerSecondTirageBulletin(etat, mode, 4, true);
    EXPECT_DOUBLE_EQ(etat.GrillesChoix[4].Mise, 3.0);
    EXPECT_DOUBLE_EQ(etat.Grilles[4].Mise, 3.0);

    // « &Tous » avec 8 grilles, bulletin 1 montré, second tirage aux positions 1 et 4.
    EtatBulletins bulletins;
    bulletins.Actualiser(8);
    bulletins.BulletinAffiche = 1;
    bulletins.Options[1] = {3, 1, -1, 1, -1, 1};
    bulletins.Options[2].Joker2 = 2;
    // Positions 0 and 3 apply on each six-grid slip, so grids 0, 3 and 6 get 3.0 and the others
    // stay at 2.2; grid 2, with its ten numbers, is not checked.
    AppliquerATousLesBulletins(bulletins, etat, mode, {true, false, false, true, false, false});
    for (int g = 0; g < 8; ++g) {
        if (g != 1 && g != 2) {
            EXPECT_DOUBLE_EQ(etat.GrillesChoix[g].Mise, g == 0 || g == 3 || g == 6 ? 3.0 : 2.2) << g;
        }
    }
    EXPECT_EQ(etat.GrillesChoix[1].Mise, 92.4);
    // Slip 2's options are overwritten with the shown slip's options.
    EXPECT_EQ(bulletins.Options[2], bulletins.Options[1]);

    // La liste lue est bornée par sa taille, quel que soit le compte des bulletins.
    bulletins.NbGrillesBulletins = 20;
    // With 20 requested but 8 grids listed, the count is 8 and index 8 has no grid.
    EXPECT_EQ(NombreGrillesBulletins(bulletins, etat, mode), 8);
    EXPECT_EQ(GrilleBulletin(bulletins, etat, mode, 8), nullptr);
    EXPECT_NE(GrilleBulletin(bulletins, etat, mode, 7), nullptr);
}

TEST(Bulletins, FichierDesDecalages)
{
    const QString ancien = QStringLiteral("; réglages d'impression\n[General]\nMonnaie=€\n[CONFIGURATION]\n"
                                          "; décalages\nAutre=1\nDecalageImprimanteBordHaut=9\n");
    // Offsets are written with a decimal comma, other keys and comment lines are kept, and empty
    // text still gets both offset keys.
    const FichierIni ini = FichierIni::DepuisTexte(TexteConfigurationDecalages(ancien, 1.5, -0.3));
    EXPECT_EQ(ini.Valeur("CONFIGURATION", "DecalageImprimanteBordHaut"), "1,5");
    EXPECT_EQ(ini.Valeur("CONFIGURATION", "DecalageImprimanteBordGauche"), "-0,3");
    EXPECT_EQ(ini.Valeur("CONFIGURATION", "Autre"), "1");
    EXPECT_EQ(ini.Valeur("General", "Monnaie"), "€");
    EXPECT_TRUE(ini.Texte().contains("; réglages d'impression"));
    EXPECT_TRUE(ini.Texte().contains("; décalages"));
    EXPECT_TRUE(TexteConfigurationDecalages(QString(), 0.0, 0.0).contains("DecalageImprimanteBordHaut=0"));
}
