// Ce que les lignes du rapport demandent aux coupures de pages : un titre reste avec ce qu'il
// annonce, une boîte reste entière.
#include "core/analyses/PaginationRapport.h"
#include "core/analyses/StylesRapport.h"

#include <gtest/gtest.h>

TEST(PaginationRapport, TitresEtBoitesGardesAvecLaSuite)
{
    DocumentRapport document;
    document.AjouterPointControle(QStringLiteral("section"));
    document.AjouterLigneCentree(QStringLiteral("Rayonnement N°16"), StyleSection); // 0
    document.AjouterLignes(QStringLiteral("  "), StyleCorps);                       // 1
    document.AjouterLigneCentree(QStringLiteral("┌───┐"), StyleBoite);              // 2
    document.AjouterLigneCentree(QStringLiteral("│ 3 │"), StyleBoite);              // 3
    document.AjouterLigneCentree(QStringLiteral("└───┘"), StyleBoite);              // 4
    document.AjouterLignes(QStringLiteral("  "), StyleCorps);                       // 5
    document.AjouterLignes(QStringLiteral("Choix des cases"), StyleSousTitre);      // 6
    document.AjouterTexte(QStringLiteral(" : \n \n"), StyleCorps);                  // 6 et 7
    document.AjouterLignes(QStringLiteral("Le numéro  3 est sorti"), StyleCorps);   // 8
    document.AjouterLignes(QStringLiteral(" "), StyleCorps);                        // 9
    document.AjouterPointChaud(1, true);                                            // 10
    document.Ajouter(QStringLiteral(" Retour"), StyleRetour);
    document.AjouterSaut(); // 11
    EXPECT_EQ(
        LignesGardeesAvecLaSuivante(document),
        (std::vector<bool>{true, true, true, true, false, false, true, true, false, false, false, false}));
}
