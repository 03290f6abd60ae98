// Table « Pointage » : en-tête, lignes des tirages, fichier.
#include "core/stats/Pointage.h"

#include "commun/ImpressionQt.h"
#include "core/app/FichiersTexte.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
TTirage Tirage(std::array<int, 5> numeros, int chance)
{
    // The draw is value-initialised, so any field not set here is zero.
    TTirage t{};
    std::copy(numeros.begin(), numeros.end(), t.Numeros);
    t.Chance = chance;
    return t;
}
} // namespace

TEST(Pointage, EnTeteEtLigneExacte)
{
    const QString entete = EnTetePointage();
    EXPECT_TRUE(entete.startsWith("1_2_3_4_5_6_7_8_9_10_11_"));
    EXPECT_TRUE(entete.endsWith("48_49_"));
    // Numbers 1 to 49 are each followed by an underscore. The nine one-digit numbers take 2
    // characters each and the forty two-digit ones take 3, for 138 in all.
    EXPECT_EQ(entete.size(), 9 * 2 + 40 * 3);

    const QString ligne = LignePointage(Tirage({1, 2, 3, 4, 49}, 0));
    // A number that did not come out becomes as many underscores as its header cell: five pairs
    // for 5..9, then 39 triples for 10..48.
    EXPECT_EQ(ligne, "1_2_3_4_" + QString("__").repeated(5) + QString("___").repeated(39) + "49_");
    EXPECT_EQ(ligne.size(), entete.size());
    // Chaque numéro occupe la largeur de sa case d'en-tête.
    const QString milieu = LignePointage(Tirage({9, 10, 25, 31, 40}, 3));
    EXPECT_EQ(milieu.size(), entete.size());
    // 25 starts one character after the underscore before it in the header, so both line up.
    EXPECT_EQ(milieu.indexOf("25_"), entete.indexOf("_25_") + 1);
}

TEST(Pointage, LaChanceNEstPasMarquee)
{
    const QString ligne = LignePointage(Tirage({1, 2, 3, 4, 5}, 7));
    EXPECT_EQ(ligne, "1_2_3_4_5_" + QString("__").repeated(4) + QString("___").repeated(40));
}

TEST(Pointage, FluxEtFichier)
{
    BaseTirages base;
    base.NbTirages = 2;
    base.Tirages[0] = Tirage({1, 2, 3, 4, 49}, 0);
    base.Tirages[1] = Tirage({5, 6, 7, 8, 9}, 1);
    // The expected stream is the header, an empty line, then one line per draw.
    const QString attendu = EnTetePointage() + "\n\n" + LignePointage(base.Tirages[0]) + "\n" +
                            LignePointage(base.Tirages[1]) + "\n";
    QString texte;
    QTextStream flux(&texte);
    EcrirePointage(base.Tirages.data(), flux, 2);
    flux.flush();
    EXPECT_EQ(texte, attendu);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomFichierPointage);
    // An empty text means success; a failure returns a nonempty message.
    EXPECT_EQ(EcrireFichierPointage(chemin, base), "");
    EXPECT_EQ(LireTexte(chemin).valeur(), attendu);
    // Un dossier inexistant : l'échec est rapporté.
    EXPECT_FALSE(EcrireFichierPointage(dossier.filePath("absent/Pointage"), base).isEmpty());
}
