/*
 * Tests editing the draw table. It covers inserting a draw at a date, with later draws of the same
 * year renumbered in their identifiers, and tracking the index of the first draw with a chance
 * number through insertions and deletions. It also checks the table's size limits, the order in
 * which validation refusals are reported, and when a chance number is required or allowed. The
 * remaining tests build a draw record and validate report cells, with bounds and rewritten text.
 */
#include "commun/ImpressionQt.h"
#include "core/app/Formats.h"
#include "core/app/MiseAJour.h"
#include <gtest/gtest.h>

namespace
{
// Une petite base : (date, genre, identifiant) ; l'identifiant garde la forme à huit chiffres.
BaseTirages Base(std::initializer_list<std::array<int, 3>> tirages)
{
    // Draws are appended in the given order; genre 1 gets chance 3 and any other genre gets 0.
    // Each report's first-rank winner count is set to its 1-based slot, so a moved record can be
    // recognised by its report.
    BaseTirages base;
    for (const auto &[date, genre, id] : tirages) {
        TTirage &t = base.Tirages[base.NbTirages];
        t.Date = date;
        t.TirageDuJour = genre;
        t.NumeroTirage = id;
        t.Chance = genre == 1 ? 3 : 0;
        base.Rapports[base.NbTirages].Rangs[0].Gagnants = base.NbTirages + 1; // marque le rapport
        ++base.NbTirages;
    }
    return base;
}
} // namespace

TEST(MiseAJour, InsertionEtRenumerotation)
{
    const BaseTirages depart = Base({{20221229, 1, 20222151},
                                     {20221231, 1, 20222152},
                                     {20230102, 1, 20233001},
                                     {20230102, 2, 20233001},
                                     {20230104, 1, 20233002}});
    // Position is the slot after which the new draw goes (-1 for the start), and NumeroJour and
    // Annee are what the new draw will carry. In the first row, inserting 3 January 2023 after
    // slot 3 gives day 2. The old 4 January draw moves to slot 5 and becomes 20233003, while slot
    // 4 still holds a copy. At the end of the table, nothing shifts into slot 5, so it stays 0.
    const struct {
        const char *nom;
        int index; // dernier tirage avant la date, ou tirage du jour
        int cle;
        bool second;
        int position, jour, annee;
        std::vector<int> identifiants; // après l'insertion (la nouvelle place est une copie)
    } cas[] = {
        {"jour nouveau dans l'année",
         3,
         20230103,
         false,
         3,
         2,
         2023,
         {20222151, 20222152, 20233001, 20233001, 20233002, 20233003}},
        {"premier jour d'une année, en fin de table",
         4,
         20240101,
         false,
         4,
         1,
         2024,
         {20222151, 20222152, 20233001, 20233001, 20233002, 0}},
        {"jour de début d'année avant des tirages de l'année",
         1,
         20230101,
         false,
         1,
         1,
         2023,
         {20222151, 20222152, 20233001, 20233002, 20233002, 20233003}},
        {"avant tout tirage",
         -1,
         20221201,
         false,
         -1,
         151,
         2022,
         {20222151, 20222152, 20222153, 20233001, 20233001, 20233002}},
        {"second tirage du jour",
         4,
         20230104,
         true,
         4,
         2,
         2023,
         {20222151, 20222152, 20233001, 20233001, 20233002, 0}},
        {"premier tirage avant le second du jour",
         3,
         20230102,
         false,
         2,
         1,
         2023,
         {20222151, 20222152, 20233001, 20233001, 20233001, 20233002}},
    };
    // Inserting before all draws takes day 151 and shifts both 2022 identifiers up by one, while
    // the 2023 ones stay. Pointing at the second draw of 2 January without the second flag moves
    // the position back to 2, so the new draw shares day 1 and nothing is renumbered.
    for (const auto &c : cas) {
        BaseTirages base = depart;
        int premier = 0;
        const auto r = InsererTirage(base, c.index, c.cle, c.second, true, premier);
        ASSERT_TRUE(r.ok()) << c.nom;
        EXPECT_EQ(r->Position, c.position) << c.nom;
        EXPECT_EQ(r->NumeroJour, c.jour) << c.nom;
        EXPECT_EQ(r->Annee, c.annee) << c.nom;
        ASSERT_EQ(base.NbTirages, 6) << c.nom;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(base.Tirages[k].NumeroTirage, c.identifiants[k]) << c.nom << " place " << k;
        // Chaque enregistrement déplacé garde son propre rapport.
        if (c.position < 4) {
            EXPECT_EQ(base.Rapports[5].Rangs[0].Gagnants, 5) << c.nom;
        }
        // With the fifth argument true, as for the recent-base deletion below, the first-chance
        // index stays at 0.
        EXPECT_EQ(premier, 0) << c.nom;
    }
}

TEST(MiseAJour, PremierTirageChanceSuitLesInsertionsEtSuppressions)
{
    // premier starts at 1. Inserting after slot 0 pushes the first chance draw to slot 2,
    // inserting after slot 3 leaves it there, and deleting slot 0 pulls it back to 1.
    BaseTirages base = Base({{20081001, 1, 20088001}, {20081008, 1, 20088002}, {20081011, 1, 20088003}});
    int premier = 1; // le tirage du 8 octobre 2008 est le premier avec une chance
    ASSERT_TRUE(InsererTirage(base, 0, 20081004, false, false, premier).ok());
    EXPECT_EQ(premier, 2);
    base.Tirages[1].Date = 20081004; // la validation écrit la nouvelle place
    ASSERT_TRUE(InsererTirage(base, 3, 20081015, false, false, premier).ok());
    EXPECT_EQ(premier, 2);
    ASSERT_TRUE(SupprimerTirage(base, 0, false, premier).ok());
    EXPECT_EQ(premier, 1);
    EXPECT_EQ(base.NbTirages, 4);
    EXPECT_EQ(base.Tirages[0].Date, 20081004);
    ASSERT_TRUE(SupprimerTirage(base, 3, true, premier).ok()); // base récente : rien ne bouge
    EXPECT_EQ(premier, 1);
}

TEST(MiseAJour, LimitesDeLaTable)
{
    // The compiled base is already full, so the insertion is refused with a message containing
    // "pleine" and the count stays at 100.
    BaseTirages pleine = BaseCompilee();
    int premier = 0;
    const auto r = InsererTirage(pleine, 50, 20221201, false, true, premier);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erreur().contains("pleine"));
    EXPECT_EQ(pleine.NbTirages, 100);

    BaseTirages deux = Base({{20230102, 1, 20233001}, {20230104, 1, 20233002}});
    // Deleting from a two-draw table is refused, because the table must keep at least 2 draws.
    const auto s = SupprimerTirage(deux, 0, true, premier);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.erreur().contains("au moins 2 tirages"));
    EXPECT_EQ(deux.NbTirages, 2);
}

TEST(MiseAJour, OrdreDesVerifications)
{
    // The checks run in a fixed order: a wrong count of numbers is reported before anything else,
    // then the chance, then the report fields, then the Joker. The last two rows are combinations
    // that pass.
    const struct {
        SaisieValidation saisie;
        RefusValidation refus;
    } cas[] = {
        {{4, false, true, true, true}, RefusValidation::CinqNumeros},
        {{5, false, true, true, true}, RefusValidation::UneChance},
        {{5, false, false, true, true}, RefusValidation::ChampsRapports},
        {{5, true, true, true, true}, RefusValidation::ChampsRapports},
        {{5, true, true, false, true}, RefusValidation::Joker},
        {{5, true, true, false, false}, RefusValidation::Aucun},
        {{5, false, false, false, false}, RefusValidation::Aucun},
    };
    for (const auto &c : cas)
        EXPECT_EQ(VerifierValidation(c.saisie), c.refus);
    EXPECT_EQ(TexteRefus(RefusValidation::CinqNumeros).first, QString::fromUtf8("5 numéros par tirage..."));
    EXPECT_EQ(TexteRefus(RefusValidation::ChampsRapports).second, "Veuillez tous les renseigner.");

    // Chance requise : pas pour un second tirage depuis le 4/11/2019, ni avant le premier tirage chance.
    EXPECT_TRUE(ChanceRequise(20191104, false, true, 10, 0));
    EXPECT_FALSE(ChanceRequise(20191104, true, true, 10, 0));
    EXPECT_TRUE(ChanceRequise(20191102, true, true, 10, 0));
    EXPECT_FALSE(ChanceRequise(20080101, false, false, 3, 5));
    EXPECT_FALSE(ChancesPermises(20080101, false, false));
    EXPECT_FALSE(ChancesPermises(20230102, true, true));
    EXPECT_TRUE(ChancesPermises(20081006, false, true));
}

TEST(MiseAJour, EnregistrementValide)
{
    // The year and day number 5 give NumeroTirage 2023005, and the date is packed as 20230104.
    // TirageDuJour is 1 because the second-draw flag is false. NumeroJourTirage reads day 5 back
    // from both 2023005 and 20233005.
    const TTirage t = ConstruireTirage({3, 9, 21, 33, 48}, 7, QDate(2023, 1, 4), 2023, 5, false, 280745);
    EXPECT_EQ(t.NumeroTirage, 2023005);
    EXPECT_EQ(t.Date, 20230104);
    EXPECT_EQ(t.DatePlusDeuxMois, 44989); // 4 mars 2023 en jours depuis le 30/12/1899
    EXPECT_EQ(t.TirageDuJour, 1);
    EXPECT_EQ(t.Chance, 7);
    EXPECT_EQ(t.Numeros[4], 48);
    EXPECT_EQ(NumeroJourTirage(t), 5);
    EXPECT_EQ(NumeroJourTirage(TTirage{{}, 0, 0, 20233005, 20230104, 1, 0}), 5);
}

TEST(MiseAJour, CellulesDesRapports)
{
    // Row 3, column 1 writes the winner count into Rangs[2], so rows are 1-based, and returns the
    // count grouped with SeparateurMilliers. Column 2 writes Rapport and returns it with two
    // decimals, a space and the currency.
    TRapport rapport;
    const QString nbsp(SeparateurMilliers);
    auto r = ValiderCelluleRapport(rapport, 3, 1, "1234", QString::fromUtf8("€"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valeur(), "1" + nbsp + "234");
    EXPECT_EQ(rapport.Rangs[2].Gagnants, 1234);
    EXPECT_EQ(ValiderCelluleRapport(rapport, 3, 1, "0", "").valeur(), "0");
    r = ValiderCelluleRapport(rapport, 9, 2, "6290,5", QString::fromUtf8("€"));
    EXPECT_EQ(r.valeur(), "6" + nbsp + QString::fromUtf8("290,50 €"));
    // Le texte réécrit se relit tel quel.
    EXPECT_TRUE(ValiderCelluleRapport(rapport, 9, 2, r.valeur(), QString::fromUtf8("€")).ok());
    EXPECT_EQ(rapport.Rangs[8].Rapport, 6290.5);
    // A refused cell returns an error quoting the text and leaves the stored 6290.5 untouched.
    const auto refus = ValiderCelluleRapport(rapport, 9, 2, "abc", QString::fromUtf8("€"));
    ASSERT_FALSE(refus.ok());
    EXPECT_TRUE(refus.erreur().contains("abc"));
    EXPECT_EQ(rapport.Rangs[8].Rapport, 6290.5);
}

TEST(MiseAJour, CellulesDesRapportsBornees)
{
    TRapport rapport;
    // Rank 1 starts at 3 winners and 5 000 000, so that each refused case below can prove nothing
    // was overwritten. It is reset after the two boundary writes change it.
    rapport.Rangs[0] = {3, 5000000};
    const QString nbsp(SeparateurMilliers);
    // Les bornes mêmes passent, et le texte réécrit se relit.
    auto r = ValiderCelluleRapport(rapport, 1, 1, "1000000000", "");
    EXPECT_EQ(r.valeur(), "1" + nbsp + "000" + nbsp + "000" + nbsp + "000");
    r = ValiderCelluleRapport(rapport, 1, 2, "1000000000", QString::fromUtf8("€"));
    EXPECT_EQ(r.valeur(), "1" + nbsp + "000" + nbsp + "000" + nbsp + QString::fromUtf8("000,00 €"));
    EXPECT_TRUE(ValiderCelluleRapport(rapport, 1, 2, r.valeur(), QString::fromUtf8("€")).ok());
    rapport.Rangs[0] = {3, 5000000};
    // Hors des bornes, ou des gagnants qui ne sont pas un nombre entier : rien ne change.
    const QString bornes = QStringLiteral(" n'est pas un nombre compris entre 0 et 1") + nbsp + "000" + nbsp +
                           "000" + nbsp + "000.";
    const QString entier = QStringLiteral(" n'est pas un nombre entier valide.");
    const QString decimal = QStringLiteral(" n'est pas un nombre décimal valide."); // pas d'exposant
    struct Cas {
        int colonne;
        const char *texte;
        QString fin;
    };
    // Both columns accept 0 to 1 000 000 000. Winners reject any non-integer text with the integer
    // message, even 2,0 and 1e19. Amounts reject exponent forms with the decimal message.
    // 99999999999 exceeds 32 bits, yet it still gets the range message.
    const Cas cas[] = {{1, "1000000001", bornes},    {1, "99999999999", bornes}, {1, "-1", bornes},
                       {1, "1,5", entier},           {1, "1e19", entier},        {1, "2,0", entier},
                       {2, "1000000000,01", bornes}, {2, "1e17", decimal},       {2, "1e300", decimal},
                       {2, "-0,01", bornes}};
    for (const Cas &c : cas) {
        const auto refus = ValiderCelluleRapport(rapport, 1, c.colonne, c.texte, QString::fromUtf8("€"));
        ASSERT_FALSE(refus.ok()) << c.texte;
        EXPECT_EQ(refus.erreur(), QStringLiteral("« %1 »").arg(QString::fromUtf8(c.texte)) + c.fin);
        EXPECT_EQ(rapport.Rangs[0].Gagnants, 3) << c.texte;
        EXPECT_EQ(rapport.Rangs[0].Rapport, 5000000) << c.texte;
    }
}
