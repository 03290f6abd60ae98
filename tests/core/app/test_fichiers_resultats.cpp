#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {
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

    MettreDeCoteFichiersResultats(d);
    EXPECT_TRUE(FichiersResultatsDeCote(d));
    EXPECT_EQ(Lire(d, "COMBCALC.INI"), "<absent>");
    // La base filtrée écrit ses propres fichiers.
    EcrireTexte(d.filePath("COMBCALC.INI"), "filtré");
    EcrireTexte(d.filePath("comb2.dat"), "paires filtrées");
    EcrireTexte(d.filePath("comb3.dat"), "triplets filtrés");

    RemettreFichiersResultats(d);
    EXPECT_FALSE(FichiersResultatsDeCote(d));
    EXPECT_EQ(Lire(d, "COMBCALC.INI"), "total");
    EXPECT_EQ(Lire(d, "comb2.dat"), "paires totales");
    EXPECT_EQ(Lire(d, "comb3.dat"), "<absent>");
}

TEST(FichiersResultats, CopieAncienneRemplacee)
{
    QTemporaryDir temporaire;
    const QDir d(temporaire.path());
    EcrireTexte(d.filePath("comb2.~da"), "vieille copie");
    EcrireTexte(d.filePath("comb2.dat"), "récent");
    MettreDeCoteFichiersResultats(d);
    EXPECT_EQ(Lire(d, "comb2.~da"), QString::fromUtf8("récent"));
}
