// Règles des deux éditions de bornes d'une taille : frappe, sortie, flèches, "NC".
#include "core/search/EditionsBornes.h"

#include <gtest/gtest.h>

namespace
{

// Bornes calculées 2 à 10, éditions sur inf et sup.
EtatEditionsBornes Etat(int inf, int sup)
{
    EtatEditionsBornes e;
    e.Minimum = 2;
    e.Maximum = 10;
    e.TexteInf = QString::number(inf);
    e.TexteSup = QString::number(sup);
    e.PositionInf = inf;
    e.PositionSup = sup;
    return e;
}

void Verifier(const Resultat<EtatEditionsBornes> &r, const QString &inf, const QString &sup)
{
    ASSERT_TRUE(r.ok()) << r.erreur().toStdString();
    EXPECT_EQ(r->TexteInf, inf);
    EXPECT_EQ(r->TexteSup, sup);
}

} // namespace

TEST(EditionsBornes, FrappeDansLaBorneInferieure)
{
    // Au-dessus du maximum : le maximum, et la borne supérieure suit.
    auto r = SaisieBorneInf(Etat(3, 6), "15");
    Verifier(r, "10", "10");
    EXPECT_EQ(r->PositionSup, 10);
    // Sous la borne supérieure : rien d'autre ne bouge.
    Verifier(SaisieBorneInf(Etat(3, 6), "5"), "5", "6");
    // Sous le minimum : laissée telle quelle à la frappe ; à la sortie, le minimum.
    r = SaisieBorneInf(Etat(3, 6), "1");
    Verifier(r, "1", "6");
    Verifier(SortieBorneInf(r.valeur()), "2", "6");
}

TEST(EditionsBornes, FrappeDansLaBorneSuperieure)
{
    // Sous la borne inférieure sans passer le minimum : la borne inférieure descend aussi.
    Verifier(SaisieBorneSup(Etat(5, 8), "3"), "3", "3");
    // Sous le minimum : la borne inférieure reste ; à la sortie, la position de ses flèches.
    auto r = SaisieBorneSup(Etat(5, 8), "1");
    Verifier(r, "5", "1");
    Verifier(SortieBorneSup(r.valeur()), "5", "5");
    // Au-dessus du maximum : le maximum.
    Verifier(SaisieBorneSup(Etat(5, 8), "40"), "5", "10");
}

TEST(EditionsBornes, FlechesDesDeuxBornes)
{
    // Monter la borne inférieure au-dessus de la supérieure l'entraîne.
    auto r = FlecheBorneInf(Etat(6, 6), Fleche::Haut);
    Verifier(r, "7", "7");
    // Descendre la borne supérieure sous l'inférieure l'entraîne.
    Verifier(FlecheBorneSup(Etat(6, 6), Fleche::Bas), "5", "5");
    // La flèche basse de l'inférieure et la haute de la supérieure ne touchent pas l'autre.
    Verifier(FlecheBorneInf(Etat(6, 6), Fleche::Bas), "5", "6");
    Verifier(FlecheBorneSup(Etat(6, 6), Fleche::Haut), "6", "7");
    // Les flèches restent dans leurs limites.
    Verifier(FlecheBorneSup(Etat(4, 10), Fleche::Haut), "4", "10");
    Verifier(FlecheBorneInf(Etat(2, 10), Fleche::Bas), "2", "10");
}

TEST(EditionsBornes, NonCalculeResteNonCalcule)
{
    EtatEditionsBornes nc = Etat(0, 0);
    nc.TexteInf = nc.TexteSup = TexteNonCalcule;
    for (const auto &r :
         {SortieBorneInf(nc), SortieBorneSup(nc), SaisieBorneInf(nc, "NC"), SaisieBorneSup(nc, "NC")})
        EXPECT_EQ(r.valeur(), nc);
}

TEST(EditionsBornes, TexteQuiNEstPasUnNombre)
{
    const auto r = SaisieBorneInf(Etat(3, 6), "7a");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erreur().contains("7a"));
    EXPECT_FALSE(SaisieBorneSup(Etat(3, 6), "").ok());
}
