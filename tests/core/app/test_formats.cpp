/*
 * Tests French formatting and parsing of numbers and dates. Amounts get two decimals and
 * SeparateurMilliers between thousands, up to the largest finite double. Typed integers and
 * decimals are parsed strictly, and error messages quote the input, truncated when long. Finally,
 * the euro converter is checked, which keeps a rounded euro amount and derives francs from it.
 */
#include "core/app/Formats.h"
#include <gtest/gtest.h>

#include <limits>

namespace
{
// The expected strings are written with plain spaces; Nbsp swaps them for SeparateurMilliers so
// they match the formatter's output.
QString Nbsp(QString texte)
{
    return texte.replace(' ', SeparateurMilliers);
}
} // namespace

TEST(Formats, NombresFrancais)
{
    EXPECT_EQ(FormatMontant(1234.5), Nbsp("1 234,50"));
    EXPECT_EQ(FormatMontant(21000000), Nbsp("21 000 000,00"));
    EXPECT_EQ(FormatMontant(0), "0,00");
    EXPECT_EQ(FormatMontant(-6559.57), Nbsp("-6 559,57"));
    // As a double, 2.675 is stored slightly below 2.675, yet FormatMontant still gives 2,68.
    EXPECT_EQ(FormatMontant(2.675), "2,68");
    // Zero gives an empty grouped integer, unlike FormatMontant(0), which gives 0,00.
    EXPECT_EQ(FormatEntierGroupe(0), "");
    EXPECT_EQ(FormatEntierGroupe(230156), Nbsp("230 156"));
    EXPECT_EQ(FormatEntierGroupe(999), "999");
    EXPECT_EQ(FormatZeros(7, 2), "07");
    EXPECT_EQ(FormatZeros(2022, 4), "2022");
    EXPECT_EQ(FormatZeros(5, 4), "0005");
    EXPECT_EQ(TexteReel(2.2), "2,2");
    EXPECT_EQ(TexteReel(13.2), "13,2");
    EXPECT_EQ(TexteReel(18), "18");
    // 0.1 + 0.2 is 0.30000000000000004 in binary, and TexteReel still prints 0,3.
    EXPECT_EQ(TexteReel(0.1 + 0.2), "0,3");
    EXPECT_EQ(TexteFlux(2.2), "2.2");
    EXPECT_EQ(TexteFlux(3), "3");
}

TEST(Formats, NombresAuxLimites)
{
    // Au-delà de ce que tient un entier de 64 bits, jusqu'au plus grand double fini.
    EXPECT_EQ(FormatMontant(9.2e16), Nbsp("92 000 000 000 000 000,00"));
    EXPECT_EQ(FormatMontant(-9.3e18), Nbsp("-9 300 000 000 000 000 000,00"));
    EXPECT_EQ(FormatEntierGroupe(9.3e18), Nbsp("9 300 000 000 000 000 000"));
    EXPECT_EQ(FormatEntierGroupe(-9.3e18), Nbsp("-9 300 000 000 000 000 000"));
    EXPECT_EQ(FormatEntierGroupe(1e19), Nbsp("10 000 000 000 000 000 000"));
    const double plusGrand = std::numeric_limits<double>::max();
    for (const QString &texte : {FormatMontant(plusGrand), FormatEntierGroupe(plusGrand)}) {
        EXPECT_TRUE(texte.startsWith(Nbsp("179 769 313 486 231 570 814 527"))) << texte.toStdString();
        // A 309-digit integer part splits into 103 groups of three, hence 102 separators.
        EXPECT_EQ(texte.count(SeparateurMilliers), 102) << texte.toStdString(); // 309 chiffres
    }
    EXPECT_TRUE(FormatMontant(plusGrand).endsWith(Nbsp("858 368,00")));
    EXPECT_TRUE(FormatEntierGroupe(-plusGrand).endsWith(Nbsp("858 368")));
    // -0.001 rounds to zero and shows no minus sign, while 0.005 rounds up to 0,01.
    EXPECT_EQ(FormatMontant(-0.001), "0,00");
    EXPECT_EQ(FormatMontant(0.005), "0,01");
}

TEST(Formats, Dates)
{
    EXPECT_EQ(DateLongue(QDate(2023, 1, 25)), "mercredi 25 janvier 2023");
    EXPECT_EQ(DateLongue(QDate(2022, 8, 1)), QString::fromUtf8("lundi 1 août 2022"));
    EXPECT_EQ(DateCourte(QDate(2023, 1, 25)), "25/01/2023");
}

TEST(Formats, ConversionsDeTexteSaisi)
{
    EXPECT_EQ(LireEntier(" 42 ").valeur(), 42);
    EXPECT_EQ(LireReel("6,55957").valeur(), 6.55957);
    // La règle des nombres des champs : ni exposant, ni « + », ni chiffre d'une autre écriture.
    for (const char *mauvais : {"", "abc", "4a", "6.55957", "1e400", "1e17", "+5", "٣", "1 000", "12,"}) {
        const auto reel = LireReel(mauvais);
        EXPECT_FALSE(reel.ok()) << mauvais;
        EXPECT_TRUE(reel.erreur().contains(QString::fromUtf8(mauvais))) << mauvais;
    }
    EXPECT_FALSE(LireEntier("12,5").ok());
    EXPECT_FALSE(LireEntier("").ok());
    for (const char *mauvais : {"1e3", "+5", "٣", "-"})
        EXPECT_FALSE(LireEntierBorne(mauvais, -100000, 100000).ok()) << mauvais;
    EXPECT_EQ(LireEntier("-7").valeur(), -7);

    // Both bounds are inclusive, so 0 and 1000 pass. 1000,01, -0,5 and 10^17 get the range
    // message, with the bound shown as 1 000.
    EXPECT_EQ(LireReelBorne("1000", 0, 1000).valeur(), 1000);
    EXPECT_EQ(LireReelBorne("0", 0, 1000).valeur(), 0);
    for (const char *horsBornes : {"1000,01", "-0,5", "100000000000000000"}) {
        const auto reel = LireReelBorne(horsBornes, 0, 1000);
        ASSERT_FALSE(reel.ok()) << horsBornes;
        EXPECT_EQ(reel.erreur(), QStringLiteral("« %1 » n'est pas un nombre compris entre 0 et ")
                                         .arg(QString::fromUtf8(horsBornes)) +
                                     Nbsp("1 000."));
    }
    EXPECT_TRUE(LireReelBorne("abc", 0, 1000).erreur().contains("n'est pas un nombre décimal valide"));

    // Un message ne cite qu'un court morceau de ce qui a été tapé ou collé.
    const QString megaoctet(1'000'000, u'7');
    const QString cite = QString(LongueurCitation - 1, u'7') + QChar(0x2026);
    EXPECT_EQ(LireEntier(megaoctet).erreur(),
              QStringLiteral("« %1 » n'est pas un nombre entier valide.").arg(cite));
    EXPECT_EQ(LireReelBorne(megaoctet, 0, 1000).erreur(),
              QStringLiteral("« %1 » n'est pas un nombre décimal valide.").arg(cite));
    // Forty nines form a valid number above 1000, so the range message is used, with the same
    // truncated quotation.
    EXPECT_EQ(LireReelBorne(QString(40, u'9'), 0, 1000).erreur(),
              QStringLiteral("« %1… » n'est pas un nombre compris entre 0 et ")
                      .arg(QString(LongueurCitation - 1, u'9')) +
                  Nbsp("1 000."));
    EXPECT_EQ(Citation(QString(LongueurCitation, u'7')), QString(LongueurCitation, u'7'));
}

TEST(ConvertisseurEuro, ArrondisEtFrancs)
{
    ConvertisseurEuro euro(6.55957);
    struct Cas {
        double euros, gardes, francs;
    };
    // Euros are rounded to cents before conversion: 0.005 is kept as 0.01, giving 0.07 francs
    // (0.01 × 6.55957 ≈ 0.0656). 1.23456 is kept as 1.23, giving 8.07. 1e17 keeps the full product
    // 6.55957e17.
    const Cas cas[] = {{1000, 1000, 6559.57},   {2.2, 2.2, 14.43}, {0.005, 0.01, 0.07},
                       {1.23456, 1.23, 8.07},   {0, 0, 0},         {-2.2, -2.2, -14.43},
                       {1e17, 1e17, 6.55957e17}};
    for (const Cas &c : cas) {
        euro.FixerEuros(c.euros);
        EXPECT_DOUBLE_EQ(euro.Euros(), c.gardes) << c.euros;
        EXPECT_DOUBLE_EQ(euro.Francs(), c.francs) << c.euros;
    }
}
