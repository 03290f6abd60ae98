#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{
QString Lire(const QDir &d, const QString &nom)
{
    auto texte = LireTexte(d.filePath(nom));
    return texte ? texte.valeur() : QStringLiteral("<absent>");
}
} // namespace

TEST(FichiersResultats, MiseDeCoteEtRetour)
{
    QTemporaryDir temporaire;
    const QDir d(temporaire.path());
    EcrireTexte(d.filePath("COMBCALC.INI"), "total");
    EcrireTexte(d.filePath("comb2.dat"), "paires totales");
    EXPECT_FALSE(FichiersResultatsDeCote(d));

    EXPECT_EQ(MettreDeCoteFichiersResultats(d), QString());
    EXPECT_TRUE(FichiersResultatsDeCote(d));
    EXPECT_EQ(Lire(d, "COMBCALC.INI"), "<absent>");
    // La base filtrée écrit ses propres fichiers.
    EcrireTexte(d.filePath("COMBCALC.INI"), "filtré");
    EcrireTexte(d.filePath("comb2.dat"), "paires filtrées");
    EcrireTexte(d.filePath("comb3.dat"), "triplets filtrés");

    EXPECT_EQ(RemettreFichiersResultats(d), QString());
    EXPECT_FALSE(FichiersResultatsDeCote(d));
    EXPECT_EQ(Lire(d, "COMBCALC.INI"), "total");
    EXPECT_EQ(Lire(d, "comb2.dat"), "paires totales");
    EXPECT_EQ(Lire(d, "comb3.dat"), "<absent>");
}

TEST(FichiersResultats, CopieAncienneJamaisEcrasee)
{
    // Une copie restée d'une session précédente : rien n'est écrasé, les renommages
    // déjà faits sont défaits et la mise de côté est refusée avec un message.
    QTemporaryDir temporaire;
    const QDir d(temporaire.path());
    EcrireTexte(d.filePath("COMBCALC.INI"), "bornes");
    EcrireTexte(d.filePath("comb2.dat"), "paires");
    EcrireTexte(d.filePath("comb3.~da"), "vieille copie");
    EcrireTexte(d.filePath("comb3.dat"), QString::fromUtf8("récent"));
    const QString erreur = MettreDeCoteFichiersResultats(d);
    EXPECT_TRUE(erreur.contains("comb3.~da")) << erreur.toStdString();
    EXPECT_EQ(Lire(d, "COMBCALC.INI"), "bornes");
    EXPECT_EQ(Lire(d, "comb2.dat"), "paires");
    EXPECT_EQ(Lire(d, "comb2.~da"), "<absent>");
    EXPECT_EQ(Lire(d, "comb3.dat"), QString::fromUtf8("récent"));
    EXPECT_EQ(Lire(d, "comb3.~da"), "vieille copie");
}

TEST(FichiersResultats, FichiersManquantsIgnores)
{
    QTemporaryDir temporaire;
    const QDir d(temporaire.path());
    EXPECT_EQ(MettreDeCoteFichiersResultats(d), QString());
    EXPECT_FALSE(FichiersResultatsDeCote(d));
    // Un fichier écrit pendant le filtre sans copie de la base totale disparaît au retour.
    EcrireTexte(d.filePath("comb4.dat"), "filtré");
    EXPECT_EQ(RemettreFichiersResultats(d), QString());
    EXPECT_EQ(Lire(d, "comb4.dat"), "<absent>");
}
