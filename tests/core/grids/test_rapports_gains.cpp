#include "AidesTests.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/RapportBilanGains.h"
#include "core/grids/RapportVerifGains.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

const ReglagesMonnaie Euros{QStringLiteral("€"), 6.55957};
const ReglagesMonnaie FrancsSuisses{QStringLiteral("CHF"), 6.55957};

// G1 : 5 numéros + 1 chance avec l'option second tirage ; G2 : 7 numéros + 2 chances sans l'option.
const TGrille G1 = ConstruireGrille({7, 20, 23, 31, 41}, {1}, true);
const TGrille G2 = ConstruireGrille({14, 17, 20, 23, 24, 35, 41}, {1, 7}, false);

// Compare au fichier de référence ; en cas d'écart le texte obtenu est écrit à côté
// de l'exécutable (nom.obtenu) pour le comparer.
void ComparerReference(const QString &nom, const QString &obtenu)
{
    const auto attendu = LireTexte(QDir(BRISAMUND_DONNEES_TESTS).filePath(nom));
    if (!attendu || attendu.valeur() != obtenu)
        EcrireTexte(QDir::current().filePath(nom + ".obtenu"), obtenu);
    ASSERT_TRUE(attendu) << attendu.erreur().toStdString();
    EXPECT_EQ(attendu.valeur().toStdString(), obtenu.toStdString()) << nom.toStdString();
}

QString Verif(const BaseTirages &base, const ListeGrilles &grilles, const std::vector<TJoker> &jokers,
              int position, const ReglagesMonnaie &monnaie)
{
    const auto texte = TexteVerifGains(DemandeVerifTirage(base, grilles, jokers, position, monnaie));
    EXPECT_TRUE(texte) << texte.erreur().toStdString();
    return texte ? texte.valeur() : QString();
}

QString Bilan(const BaseTirages &base, const ListeGrilles &grilles, int premier, int dernier,
              const ReglagesMonnaie &monnaie)
{
    const QString titre = QStringLiteral("Tirages n°%1 à n°%2").arg(premier).arg(dernier);
    return TexteBilanGains(titre, grilles, CalculerBilan(base, grilles, premier, dernier), monnaie);
}

TTirage Tirage(std::vector<int> numeros, int chance, int date, int tirageDuJour)
{
    TTirage t{};
    std::copy(numeros.begin(), numeros.end(), t.Numeros);
    t.Chance = chance;
    t.Date = date;
    t.TirageDuJour = tirageDuJour;
    return t;
}

// Base de deux tirages encadrant le changement de règles du 6 mars 2017, rapports 1 € × rang.
BaseTirages BaseAutour2017()
{
    BaseTirages base;
    base.Tirages[0] = Tirage({1, 2, 3, 4, 5}, 3, 20170304, 1);
    base.Tirages[1] = Tirage({1, 2, 3, 4, 5}, 3, 20170306, 1);
    for (auto &rapport : base.Rapports)
        for (int r = 0; r < NbRangsRapport; ++r)
            rapport.Rangs[r].Rapport = r + 1;
    base.NbTirages = 2;
    return base;
}

} // namespace

TEST(RapportsGains, VerifGainsReferences)
{
    const BaseTirages base = BaseCompilee();
    const std::vector<TJoker> jokers = {TJoker{{2, 1, 0, 3, 6, 0, 0}, 1}, TJoker{{9, 9, 9, 9, 6, 1, 5}, 3}};
    // Tirage 1 : premier tirage du 3 octobre 2022 ; le second tirage (2) suit.
    ComparerReference("Lotoveri-une-grille.dat", Verif(base, {G1}, {}, 1, Euros));
    // Tirage 2 affiché : le second tirage, le premier le précède.
    ComparerReference("Lotoveri-deux-grilles.dat", Verif(base, {G1, G2}, jokers, 2, Euros));
    ComparerReference("Lotoveri-deux-grilles-CHF.dat", Verif(base, {G1, G2}, jokers, 2, FrancsSuisses));
}

TEST(RapportsGains, BilanReferences)
{
    const BaseTirages base = BaseCompilee();
    // Tirages 2 à 6 : second tirage seul du 3 octobre, puis les deux tirages des 5 et 8 octobre.
    ComparerReference("Bilan-une-grille.dat", Bilan(base, {G1}, 2, 6, Euros));
    ComparerReference("Bilan-deux-grilles.dat", Bilan(base, {G1, G2}, 2, 6, Euros));
    ComparerReference("Bilan-deux-grilles-CHF.dat", Bilan(base, {G1, G2}, 2, 6, FrancsSuisses));
}

TEST(RapportsGains, InvestissementCompteChaqueJeuUneFois)
{
    const BaseTirages base = BaseCompilee();
    const TGrille simple = ConstruireGrille({1, 2, 3, 4, 5}, {1}, false);
    const TGrille avecOption = ConstruireGrille({1, 2, 3, 4, 5}, {1}, true);
    // Dix tirages : cinq jours de deux tirages.
    const BilanGains dix = CalculerBilan(base, {simple, avecOption}, 1, 10);
    EXPECT_DOUBLE_EQ(Investissement(simple, dix), 11.0);
    EXPECT_DOUBLE_EQ(Investissement(avecOption, dix), 15.0);
    const QString texte = Bilan(base, {simple, avecOption}, 1, 10, Euros);
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Pour 2,2 Euros sur toute la période; Investissement= 11,00 Euros  (")));
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Pour 3 Euros sur toute la période; Investissement= 15,00 Euros  (")));
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Investissement total pour toutes les grilles = 26,00 Euros  (170,55 F)")));
    // Un second tirage seul ne coûte qu'aux grilles qui le jouent.
    const BilanGains secondSeul = CalculerBilan(base, {simple, avecOption}, 2, 2);
    EXPECT_DOUBLE_EQ(Investissement(simple, secondSeul), 0.0);
    EXPECT_DOUBLE_EQ(Investissement(avecOption, secondSeul), 3.0);
    // Positions hors de la table ramenées dans la table.
    EXPECT_EQ(CalculerBilan(base, {simple}, -5, 1000).JoursPremierTirage, 50);
}

TEST(RapportsGains, PlagesParticulieres)
{
    BaseTirages base = BaseCompilee();
    // Que des seconds tirages : le détail passe directement à l'option second tirage.
    EXPECT_TRUE(Bilan(base, {G1}, 2, 2, Euros)
                    .contains(QStringLiteral("Détail des rangs de gain :\nOption 2nd Tirage :\n")));
    // Que des premiers tirages : pas de section du second tirage.
    EXPECT_FALSE(Bilan(base, {G1}, 1, 1, Euros).contains(QStringLiteral("Option 2nd Tirage")));
    // Un tirage daté d'après le 4 novembre 2019 sans marque 1 ou 2 ne compte nulle part.
    base.Tirages[0].TirageDuJour = 0;
    const BilanGains bilan = CalculerBilan(base, {G1}, 1, 1);
    EXPECT_FALSE(bilan.AvecPremierTirage);
    EXPECT_FALSE(bilan.AvecSecondTirage);
    EXPECT_EQ(Investissement(G1, bilan), 0.0);
    EXPECT_EQ(bilan.Grilles[0].Total(), 0.0);
}

TEST(RapportsGains, MiseDuSecondTirageSeulementSansPremierTirage)
{
    BaseTirages base = BaseCompilee();
    const auto recap = [](const QString &texte) {
        return texte.mid(texte.indexOf(QStringLiteral("Récapitulatif")));
    };
    // Les deux tirages du jour : la mise de 3,00 est comptée une fois.
    EXPECT_TRUE(recap(Verif(base, {G1}, {}, 2, Euros)).contains(QStringLiteral("Mise totale= 3,00 Euros")));
    // Base réduite aux seconds tirages : la mise est comptée au second tirage.
    BaseTirages seconds;
    for (int p = 1; p <= base.NbTirages; ++p)
        if (base.Tirages[p - 1].TirageDuJour == 2) {
            seconds.Tirages[seconds.NbTirages] = base.Tirages[p - 1];
            seconds.Rapports[seconds.NbTirages++] = base.Rapports[p - 1];
        }
    const QString texte = Verif(seconds, {G1, G2}, {}, 1, Euros);
    EXPECT_FALSE(texte.contains(QStringLiteral("1er Tirage")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\n2nd Tirage n°1 du lundi 3 octobre 2022 :\n\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Combinaison 2 non participante...\n\n")));
    EXPECT_TRUE(recap(texte).contains(QStringLiteral("Mise totale= 3,00 Euros")));
    // Dernier tirage de la table, premier du jour : pas de section du second tirage.
    base.NbTirages = 3;
    const QString dernier = Verif(base, {G1}, {}, 3, Euros);
    EXPECT_TRUE(dernier.contains(QStringLiteral("1er Tirage n°3")));
    EXPECT_FALSE(dernier.contains(QStringLiteral("2nd Tirage")));
}

TEST(RapportsGains, ReglesAvantEtDepuis2017)
{
    const BaseTirages base = BaseAutour2017();
    const ListeGrilles grilles = {ConstruireGrille({1, 2, 3, 4, 5, 6}, {3}, false),
                                  TGrille{1.0, {1, 2, 3, 40}, {}}, TGrille{1.0, {1, 40, 41, 42}, {}}};
    const QString avant = Verif(base, grilles, {}, 1, Euros);
    EXPECT_TRUE(avant.contains(QStringLiteral("\nTirage n°1 du samedi 4 mars 2017 :\n\n")));
    EXPECT_TRUE(
        avant.contains(QStringLiteral("BRAVO!! Vous gagnez pour les rangs suivants:\n"
                                      "Rang1 (5N + C)   --> 1 fois; soit la somme de 1,00 Euros (6,56 F)\n"
                                      "Rang4 (4N)       --> 5 fois; soit la somme de 20,00 Euros (131,19 F)\n"
                                      "Rang9(1 + C ou C)--> 5 fois; soit la somme de 45,00 Euros (295,18 F)\n"
                                      "Soit la somme cumulative de 66,00 Euros (432,93 F)\n\n")));
    // Quatre numéros sans chance : trois trouvés, rang 6 ; un seul trouvé, perdu sans ligne vide avant.
    EXPECT_TRUE(avant.contains(
        QStringLiteral("Chances sorties pour la combinaison 2:  Aucunes; \n\n"
                       "Euro Millions: Vous gagnez pour le rang 6 (3N); 6,00 Euros (39,36 F)\n"
                       "BRAVO!! Vous gagnez pour cette grille un total de 6,00 Euros (39,36 F)\n\n")));
    EXPECT_TRUE(
        avant.contains(QStringLiteral("Numéros sortis pour la combinaison 3:  1  soit 1 sur 4; \n"
                                      "Chances sorties pour la combinaison 3:  Aucunes; \nperdu...\n\n")));
    EXPECT_TRUE(avant.contains(QStringLiteral("Gain= 72,00 Euros ; Mise totale= 15,20 Euros donc "
                                              "Gain effectif= 56,80 Euros (372,58 F)\n\n")));
    const QString depuis = Verif(base, grilles, {}, 2, Euros);
    EXPECT_TRUE(
        depuis.contains(QStringLiteral("Rang1 (5N + C)   --> 1 fois; soit la somme de 1,00 Euros (6,56 F)\n"
                                       "Rang3 (4N + C)   --> 5 fois; soit la somme de 15,00 Euros (98,39 F)\n"
                                       "Soit la somme cumulative de 16,00 Euros (104,95 F)\n\n")));
}

TEST(RapportsGains, TestsDeMonnaie)
{
    const BaseTirages base = BaseCompilee();
    const ReglagesMonnaie euroLong{QStringLiteral("€uro"), 6.55957};
    const QString verif = Verif(base, {G1}, {}, 1, euroLong);
    EXPECT_TRUE(verif.startsWith(
        QStringLiteral("Combinaison 1 (5N + 1C) N: 7  20 23 31 41  C: 1  (Mise: 3 Euros)\n")));
    const QString bilan = Bilan(base, {G1, G2}, 1, 2, euroLong);
    EXPECT_TRUE(bilan.contains(QStringLiteral("C: 1  (Mise: 3 €uro)\nPour 3 €uro sur toute la période; "
                                              "Investissement= 3,00 €uro  (19,68 F)\n")));
    EXPECT_TRUE(bilan.contains(Insecables("Rang3 (4N + C)   --> 1 fois ; gain= 6_290,00 Euros\n")));
    EXPECT_TRUE(
        bilan.endsWith(Insecables("Cumul des gains de toutes les grilles = 6_494,20 €uro  (42_599,16 F)")));
    // Une mise de 1,50 s'écrit « Euro » (la partie entière vaut 1).
    EXPECT_TRUE(
        LigneGrilleVerif(1, TGrille{1.5, {1}, {}}, QStringLiteral("€"), true).endsWith("(Mise: 1,5 Euro)"));
}

TEST(RapportsGains, AucuneGrilleEtTirageAbsent)
{
    const BaseTirages base = BaseCompilee();
    EXPECT_EQ(
        Bilan(base, {}, 1, 4, Euros),
        QStringLiteral("Tirages n°1 à n°4\n\n\n\n"
                       "BILAN DES GAINS (pour toutes les combinaisons et tous les rangs de gain) :\n\n"));
    const ListeGrilles grilles = {G1};
    for (const int position : {0, 101})
        EXPECT_FALSE(TexteVerifGains(DemandeVerifTirage(base, grilles, {}, position, Euros))) << position;
}
