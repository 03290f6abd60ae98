/*
 * Checks JOKER+ scoring. EvaluerJoker compares a played seven-digit number with the drawn one and
 * yields a left and a right series, each with a length, a tolerance flag and an amount.
 * VerifierGainsJoker writes the report for several numbers into a RedactionGains and returns the
 * total won. The helpers turn text into digit arrays and capture the report text and the total.
 */
#include "AidesTests.h"
#include "core/grids/GainsJoker.h"

#include <gtest/gtest.h>

namespace
{

// Reads the first seven characters as digits without any check, so the text must hold seven digit
// characters.
ChiffresJokerTirage Chiffres(const char *texte)
{
    ChiffresJokerTirage chiffres{};
    for (int i = 0; i < 7; ++i)
        chiffres[i] = texte[i] - '0';
    return chiffres;
}

TJoker Joker(const char *texte, int option)
{
    return TJoker{Chiffres(texte), option};
}

QString Rapport(const std::vector<TJoker> &jokers, const char *tirage, const QString &monnaie,
                double *total = nullptr)
{
    // 6.55957 is the factor behind the franc figures in parentheses: 249 999 × 6.55957 = 1 639
    // 885.94 in the first report.
    RedactionGains redaction(ReglagesMonnaie{monnaie, 6.55957});
    const double gagne = VerifierGainsJoker(jokers, Chiffres(tirage), redaction);
    if (total)
        *total = gagne;
    return redaction.Texte();
}

const QString Euro = QStringLiteral("€");

} // namespace

TEST(GainsJoker, SeriesEtMontants)
{
    // Each case gives the played number and option, the draw, then the expected length, tolerance
    // and amount of the left and right series. Options 3 and 4 let a digit differ by one, with 9
    // and 0 as neighbours, and a series stops at a second such digit. For example, 1234567 against
    // 2234568 keeps 6 tolerant digits worth 3000, not 7 worth 30000.
    struct Cas {
        const char *joue;
        int option;
        const char *tirage;
        int gauche;
        bool toleranceGauche;
        int droite;
        bool toleranceDroite;
        double montantGauche;
        double montantDroite;
    };
    const std::vector<Cas> cas = {
        {"1234567", 1, "1234567", 7, false, 7, false, 250000, 250000},
        {"1234567", 2, "1234567", 7, false, 7, false, 500000, 500000},
        {"1234567", 1, "1234560", 6, false, 0, false, 25000, 0},
        {"1234567", 3, "1234560", 6, false, 0, false, 25000, 0}, // 0 n'est pas voisin de 7
        {"1234567", 3, "1234568", 7, true, 0, false, 30000, 0},
        {"1234567", 1, "1234568", 6, false, 0, false, 25000, 0},
        {"1234567", 3, "2234568", 6, true, 0, false, 3000, 0}, // la gauche garde la tolérance
        {"9234560", 3, "0234569", 6, true, 0, false, 3000, 0}, // 9 et 0 sont voisins
        {"1000000", 1, "2000005", 0, false, 0, false, 0, 0},
        {"1299997", 1, "1288887", 2, false, 1, false, 5, 1},
        {"1299997", 4, "1288886", 3, true, 0, false, 12, 0},  // la droite se replie sur rien
        {"1299999", 3, "2288889", 2, true, 1, false, 1.5, 1}, // à égalité, la droite se replie
        {"1234567", 3, "9934599", 0, false, 0, false, 0, 0},
        {"5555555", 3, "5555655", 7, true, 3, false, 30000, 50},
        {"1222223", 3, "1999993", 1, false, 1, false, 1, 1},
        {"1222223", 4, "2999993", 1, true, 1, false, 2, 2}, // mise unitaire 2 : 2 × 1 avec tolérance
        {"1200000", 3, "1300000", 7, true, 7, false, 30000, 250000},
    };
    for (const Cas &c : cas) {
        const ResultatJoker r = EvaluerJoker(Joker(c.joue, c.option), Chiffres(c.tirage));
        const std::string nom =
            std::string(c.joue) + " / " + c.tirage + " option " + std::to_string(c.option);
        EXPECT_EQ(r.Gauche.Longueur, c.gauche) << nom;
        EXPECT_EQ(r.Gauche.Tolerance, c.toleranceGauche) << nom;
        // Right-side values are only compared when the left series is shorter than seven.
        if (c.gauche < 7) {
            EXPECT_EQ(r.Droite.Longueur, c.droite) << nom;
            EXPECT_EQ(r.Droite.Tolerance, c.toleranceDroite) << nom;
            EXPECT_EQ(r.MontantDroite, c.montantDroite) << nom;
        }
        EXPECT_EQ(r.MontantGauche, c.montantGauche) << nom;
    }
}

TEST(GainsJoker, LignesDuRapport)
{
    double total = 0.0;
    // Montants entiers, groupés par milliers, sans décimales ; les francs en ont deux.
    EXPECT_EQ(Rapport({Joker("1234567", 1)}, "1234567", Euro, &total),
              Insecables("JOKER+ DU JOUR : 1 2 3 4 5 6 7 \n"
                         "JOKER+ N°1 GAGNANT! BRAVO! JOKER+!!!! (250_000 Euros)\n"
                         "Gain=250_000 Euros , Mise totale=1 Euros donc Gain=249_999 Euros "
                         "(1_639_885,94 F)\n\n"));
    // The returned total is the gross 250 000, not the 249 999 left after the stake of 1.
    EXPECT_EQ(total, 250000.0);

    // Gains des deux côtés, tolérance à 1,50 € : un montant qui a des centimes garde ses deux
    // décimales (sans elles, il s'écrirait faux) ; « Euro » au singulier pour 1 €.
    const QString texte = Rapport({Joker("1299997", 3), Joker("1000000", 1)}, "1388887", Euro, &total);
    // Tracing the report: the first number (option 3, stake 2) wins 1.50 for an exact 1 then 2 and
    // 3 as neighbours, plus 1 for the final 7, 2.50 in all. The second wins 1 for its leading 1.
    // 3.50 won against 3 staked nets 0.50, or 3.28 F.
    EXPECT_EQ(texte,
              QStringLiteral("JOKER+ DU JOUR : 1 3 8 8 8 8 7 \n"
                             "JOKER+ N°1 GAGNANT AVEC OPTION +OU-1 ! LES 2 PREMIERS (1,50 Euros)\n"
                             "JOKER+ N°1 GAGNANT! LE DERNIER (1 Euro)\n"
                             "JOKER+ N°1 Vous gagnez 2,50 Euros au total pour ce numéro\n"
                             "JOKER+ N°2 GAGNANT! LE PREMIER (1 Euro)\n"
                             "Gain=3,50 Euros , Mise totale=3 Euros donc Gain=0,50 Euros (3,28 F)\n\n"));
    EXPECT_EQ(total, 3.5);

    // Rien de gagné, autre monnaie ; un gain net nul s'écrit 0.
    EXPECT_EQ(Rapport({Joker("1000000", 2)}, "2000005", QStringLiteral("FCFA")),
              QStringLiteral("JOKER+ DU JOUR : 2 0 0 0 0 0 5 \n"
                             "Perdu...\n"
                             "Gain= 0 FCFA , Mise totale=2 FCFA donc Perte=2 FCFA (13,12 F)\n\n"));
    // A win equal to the stake of 1 nets zero and is still written as a gain.
    EXPECT_TRUE(Rapport({Joker("1000000", 1)}, "1999999", Euro)
                    .endsWith(QStringLiteral("Mise totale=1 Euros donc Gain=0 Euros (0,00 F)\n\n")));
    // Avec « +ou-1 » le même numéro gagne six premiers chiffres (1 et 2 sont voisins).
    EXPECT_TRUE(Rapport({Joker("1000000", 4)}, "2000005", Euro)
                    .contains(QStringLiteral("JOKER+ N°1 GAGNANT AVEC OPTION +OU-1 ! LES 6 PREMIERS (6")));
    // Un chiffre à 2 € de mise unitaire : « Euros ».
    EXPECT_TRUE(
        Rapport({Joker("1000000", 2)}, "1999999", Euro).contains(QStringLiteral("LE PREMIER (2 Euros)")));
    EXPECT_TRUE(Rapport({Joker("1000000", 1)}, "1999999", QStringLiteral("$"))
                    .contains(QStringLiteral("LE PREMIER (1 $)")));
}
