#include "AidesRecherche.h"
#include "core/search/MiseAJourResultats.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/SelectionExtremes.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(ResultatsStockes, LignesEtNoms)
{
    const std::uint16_t paire[] = {3, 17}, triple[] = {3, 17, 25};
    EXPECT_EQ(TexteLigneCombinaison(paire, 5), QStringLiteral("03 17  (05)"));
    EXPECT_EQ(TexteLigneCombinaison(paire, 100), QStringLiteral("03 17  (100)"));
    EXPECT_EQ(TexteLigneCombinaison(triple, 2), QStringLiteral("03 17 25  (02)"));

    const struct {
        const char *ligne;
        std::optional<int> nbFois;
        const char *cle;
    } cas[] = {
        {"03 17  (05)", 5, "03 17"},
        {"03 17  (05) N", 5, "03 17"},
        {"03 17 25  (123)", 123, "03 17 25"},
        {"03 17", std::nullopt, "03 17"},
        {"03 (x) 17", std::nullopt, "03"},
        {"03 )17( 2)", std::nullopt, "03 )17"},
        {"", std::nullopt, ""},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(NbFoisLigne(QString::fromUtf8(c.ligne)), c.nbFois) << c.ligne;
        EXPECT_EQ(CleLigne(QString::fromUtf8(c.ligne)), QString::fromUtf8(c.cle)) << c.ligne;
    }

    EXPECT_EQ(NomFichierResultats(2, GenreResultats::Base), QStringLiteral("comb2.dat"));
    EXPECT_EQ(NomFichierResultats(3, GenreResultats::Intervalle), QStringLiteral("cmbtmp3.dat"));
    EXPECT_EQ(NomFichierResultats(10, GenreResultats::Series), QStringLiteral("succ10.dat"));
    EXPECT_EQ(GenreDesResultats(false, 100, 100), GenreResultats::Base);
    EXPECT_EQ(GenreDesResultats(false, 99, 100), GenreResultats::Intervalle);
    EXPECT_EQ(GenreDesResultats(true, 100, 100), GenreResultats::Series);
}

TEST(ResultatsStockes, FichierEnCrLfLuAvecToutesLesFins)
{
    const QStringList lignes{QStringLiteral("03 17  (05) N"), QStringLiteral("04 09  (05)")};
    EXPECT_EQ(TexteResultats(lignes), QByteArray("03 17  (05) N\r\n04 09  (05)\r\n"));
    EXPECT_EQ(TexteResultats({}), QByteArray());
    for (const char *texte : {"03 17  (05) N\r\n04 09  (05)\r\n", "03 17  (05) N\n04 09  (05)",
                              "03 17  (05) N\r04 09  (05)\r", "03 17  (05) N\r\n04 09  (05)\n"})
        EXPECT_EQ(LignesDuTexte(texte), lignes) << texte;
    EXPECT_TRUE(LignesDuTexte("").isEmpty());

    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(NomFichierResultats(2, GenreResultats::Base));
    EXPECT_FALSE(LireResultats(chemin).ok()); // absent : une erreur, pas une liste vide
    ASSERT_EQ(EcrireResultats(chemin, lignes), QString());
    EXPECT_EQ(LireResultats(chemin).valeur(), lignes);
    ASSERT_EQ(EcrireResultats(chemin, {}), QString()); // un résultat vide donne un fichier vide
    EXPECT_TRUE(LireResultats(chemin).valeur().isEmpty());
    EXPECT_FALSE(EcrireResultats(QDir(dossier.path()).filePath("absent/comb2.dat"), lignes).isEmpty());
}

TEST(ResultatsStockes, CoupeEtFusion)
{
    QStringList lignes{QStringLiteral("03 17  (05) N"), QStringLiteral("04 09  (05)"),
                       QStringLiteral("sans")};
    CouperApresParenthese(lignes);
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("03 17  (05)"), QStringLiteral("04 09  (05)"), QString()}));

    // Triées : la plus récente (marquée) suit l'ancienne et reste seule.
    QStringList triees{QStringLiteral("01 02  (03)"), QStringLiteral("01 02  (04) N"),
                       QStringLiteral("05 09  (02)"), QStringLiteral("05 09  (02) N"),
                       QStringLiteral("07 08  (04)")};
    int minimum = 3, maximum = -1;
    FusionNouveauxTirages(triees, minimum, maximum);
    EXPECT_EQ(triees, (QStringList{QStringLiteral("01 02  (04) N"), QStringLiteral("05 09  (02) N"),
                                   QStringLiteral("07 08  (04)")}));
    EXPECT_EQ(minimum, 2);
    EXPECT_EQ(maximum, 4);
    minimum = 0; // un minimum de 0 n'est jamais relevé
    FusionNouveauxTirages(triees, minimum, maximum);
    EXPECT_EQ(minimum, 0);
    QStringList vide;
    FusionNouveauxTirages(vide, minimum, maximum);
    EXPECT_EQ(maximum, 0);
}

TEST(ResultatsStockes, FiltresDesExtremes)
{
    const QStringList lignes{QStringLiteral("01 02  (07)"), QStringLiteral("01 03  (05)"),
                             QStringLiteral("01 04  (02)"), QStringLiteral("01 05  (07) N"),
                             QStringLiteral("illisible")};
    QStringList deux = lignes;
    FiltrerListeDeuxValeurs(deux, 2, 7);
    EXPECT_EQ(deux, (QStringList{lignes[0], lignes[2], lignes[3]}));
    QStringList une = lignes;
    FiltrerListeValeur(une, 7);
    EXPECT_EQ(une, (QStringList{lignes[0], lignes[3]}));

    LotFiches fiches;
    for (const Fiche &f : {Fiche{3, 1, 2}, Fiche{0, 1, 3}, Fiche{5, 4, 9}, Fiche{0, 7, 8, 9}})
        fiches.Ajouter(f);
    EXPECT_EQ(RemplirListeExtremes(fiches, 0, 5),
              (QStringList{QStringLiteral("01 03  (00)"), QStringLiteral("04 09  (05)"),
                           QStringLiteral("07 08 09  (00)")}));
    EXPECT_TRUE(RemplirListeExtremes({}, 0, 5).isEmpty());
}

namespace
{

// Lignes de CombNewSearch par force brute : chaque sous-ensemble du tirage n dans l'ordre
// lexicographique des cases, compté sur les tirages 1 à n.
QStringList NouvellesReference(const InstantaneTirages &t, int k, const BorneInfSup &bornes, int n)
{
    QStringList lignes;
    if (k > 5)
        return lignes;
    int maximum = bornes.Sup;
    ParcourirSousEnsembles(t.Numeros[n - 1], k, [&](std::span<const std::uint16_t> numeros) {
        const int c = static_cast<int>(TiragesDe(t, numeros, 0, n - 1).size());
        const QString ligne = TexteLigneCombinaison(numeros, c) + MarqueNouvelle;
        if (k <= 3) {
            if (c >= bornes.Sup)
                lignes.append(ligne);
            if (c - 1 == bornes.Inf)
                lignes.append(ligne);
        } else if (c >= maximum) {
            maximum = c;
            lignes.append(ligne);
        }
    });
    return lignes;
}

// Lignes extrêmes qu'une recherche fraîche sur toute la base garderait.
QStringList Gardees(const InstantaneTirages &t, int k, const BorneInfSup &bornes, int &inf, int &sup)
{
    const bool maxima = t.Longueur() <= SeuilMaximaSeuls;
    Collecte c = Executer([&](RapportRecherche &r) {
        RechercherExtremes(t, {k, false, maxima, bornes.Sup}, r);
    });
    const auto &[taille, infCalculee, supCalculee] = c.bornes.at(0);
    sup = supCalculee;
    inf = infCalculee.value_or(bornes.Inf);
    if (maxima) {
        FiltrerListeDeuxValeurs(c.lignes, inf, sup);
        return c.lignes;
    }
    LotFiches fiches;
    for (const Fiche &f : c.fiches)
        fiches.Ajouter(f);
    return RemplirListeExtremes(fiches, inf, sup);
}

} // namespace

TEST(ResultatsStockes, LignesApporteesParUnTirage)
{
    std::mt19937 alea(17);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 1, 100);
    for (int k = 2; k <= 10; ++k)
        for (const BorneInfSup bornes : {BorneInfSup{0, 1}, BorneInfSup{1, 2}, BorneInfSup{0, 3}})
            for (const int n : {1, 50, 77, 100})
                EXPECT_EQ(CombNewSearch(t, k, bornes, n), NouvellesReference(t, k, bornes, n))
                    << "k " << k << " n " << n << " sup " << bornes.Sup;
    // Un tirage qui revient : ses combinaisons comptent 2 et atteignent le maximum.
    const InstantaneTirages double_ = InstantaneDeTirages({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, 1, 2);
    EXPECT_EQ(CombNewSearch(double_, 5, {0, 1}, 2), QStringList{QStringLiteral("01 02 03 04 05  (02) N")});
    EXPECT_EQ(CombNewSearch(double_, 3, {1, 2}, 2).size(), 20); // chaque triple : >= 2 et 2 - 1 = 1
}

TEST(ResultatsStockes, MiseAJourParRecompteEtMarques)
{
    std::mt19937 alea(23);
    for (const int nbTirages : {100, 300}) {
        const std::vector<NumerosTirage> tirages = TiragesAleatoires(alea, nbTirages);
        const int stockes = nbTirages - 10;
        // Au-delà de 250 tirages, minima et maxima : les paires et les triples suffisent.
        for (int k = 2; k <= (nbTirages > SeuilMaximaSeuls ? 3 : 4); ++k) {
            SCOPED_TRACE(testing::Message() << "tirages " << nbTirages << " taille " << k);
            // Les résultats stockés : une recherche sur les premiers tirages.
            const InstantaneTirages avant =
                InstantaneDeTirages({tirages.begin(), tirages.begin() + stockes}, 1, stockes);
            BorneInfSup bornes{0, 1};
            int inf = 0, sup = 0;
            const QStringList stockees = Gardees(avant, k, bornes, inf, sup);
            bornes = {inf, sup};

            const InstantaneTirages base = InstantaneDeTirages(tirages, 1, nbTirages);
            const ResultatsMisAJour maj = MettreAJourResultats(base, k, bornes, stockes, stockees);
            int infAttendue = 0, supAttendue = 0;
            QStringList attendues = Gardees(base, k, bornes, infAttendue, supAttendue);
            EXPECT_TRUE(maj.AEcrire);
            EXPECT_EQ(maj.Sup, supAttendue);
            EXPECT_EQ(maj.Inf.value_or(bornes.Inf), infAttendue);
            QStringList sansMarque = maj.Lignes;
            CouperApresParenthese(sansMarque);
            EXPECT_EQ(sansMarque, attendues);
            // Marquées : des combinaisons des nouveaux tirages ; toute ligne du maximum qui
            // vient d'un nouveau tirage l'est.
            for (const QString &ligne : maj.Lignes) {
                const QStringList numeros = CleLigne(ligne).split(' ');
                bool dansNouveau = false;
                for (int d = stockes; d < nbTirages; ++d)
                    dansNouveau |= std::all_of(numeros.begin(), numeros.end(), [&](const QString &x) {
                        return Contient(tirages[d], x.toInt());
                    });
                if (ligne.endsWith(MarqueNouvelle)) {
                    EXPECT_TRUE(dansNouveau) << ligne.toStdString();
                }
                if (dansNouveau && NbFoisLigne(ligne) == maj.Sup) {
                    EXPECT_TRUE(ligne.endsWith(MarqueNouvelle)) << ligne.toStdString();
                }
            }

            // Rien de nouveau : les lignes stockées reviennent sans marque, rien à écrire.
            const ResultatsMisAJour rien = MettreAJourResultats(base, k, bornes, nbTirages, maj.Lignes);
            EXPECT_FALSE(rien.AEcrire);
            EXPECT_EQ(rien.Lignes, sansMarque);
            EXPECT_EQ(rien.Sup, bornes.Sup);
        }
    }
}
