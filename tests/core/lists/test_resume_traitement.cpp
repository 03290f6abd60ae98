// Résumé « &Détails » de la liste en mémoire.
#include "core/lists/ResumeTraitement.h"

#include <gtest/gtest.h>

namespace
{

// Shared header for a non-empty list: 12 combinations of 2 numbers, then the memory label, to
// which each case appends its storage text. The labels are right-aligned so that their colons line
// up.
const QString Debut = QStringLiteral("\n\nNombre de combinaisons :  12 à 2 numéros"
                                     "\n                             Mémoire :  ");
const QString TypeTri = QStringLiteral("                        Type de Tri :  ");
const QString Critere = QStringLiteral("                      Critère de Tri :  ");
const QString Ordre = QStringLiteral("                                   Ordre :  ");

// The storage mode picks the storage text: 0 gives "Premier rang stocké", 1 "Rangs de gain
// stockés", and 2 "Tous les rangs stockés". The type picks the sort type line.
ParametresResume Liste(std::uint16_t mode, std::uint16_t type)
{
    ParametresResume p;
    p.NbFiches = 12;
    p.K = 2;
    p.Tri.ModeStockageTriMemoire = mode;
    p.Tri.TypeTriMemoire = type;
    return p;
}

} // namespace

TEST(ResumeTraitement, QuatreCas)
{
    // Default parameters give the empty-list message alone.
    EXPECT_EQ(ResumeTraitement({}), "La Liste en mémoire est vide...");

    // Jamais triée : rien après « Sans ».
    EXPECT_EQ(ResumeTraitement(Liste(2, AucunTri)), Debut + "Tous les rangs stockés\n" + TypeTri + "Sans");

    // Tri approfondi depuis le rang 3, mode 1, sur l'écart, croissant.
    ParametresResume p = Liste(1, 1);
    p.Tri.RangDebutTriMemoire = 3;
    p.CritereTri = 1;
    // Type 1 adds the starting rank line. CritereTri 1 prints "Ecart". The order is left at its
    // default and prints "Croissant".
    EXPECT_EQ(ResumeTraitement(p), Debut + "Rangs de gain stockés\n" + TypeTri +
                                       "Profondeur sur les rangs de gain uniquement\n"
                                       "         Rang de début de tri :  3\n" +
                                       Critere + "Ecart\n" + Ordre + "Croissant");

    // Tri par gains : pas de critère ; tri simple décroissant sur SuiteMax.
    p = Liste(0, 2);
    // Reassigning p from Liste resets the earlier rank and criterion. Type 2 prints no criterion
    // line.
    p.OrdreCroissantTri = false;
    EXPECT_EQ(ResumeTraitement(p),
              Debut + "Premier rang stocké\n" + TypeTri + "Gain\n" + Ordre + "Décroissant");
    // The order is back at its default here. CritereTri 4 prints "SuiteMax".
    p = Liste(0, 0);
    p.CritereTri = 4;
    EXPECT_EQ(ResumeTraitement(p), Debut + "Premier rang stocké\n" + TypeTri +
                                       "Simple sur le premier rang\n" + Critere + "SuiteMax\n" + Ordre +
                                       "Croissant");
}
