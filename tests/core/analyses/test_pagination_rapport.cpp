// Ce que les lignes du rapport demandent aux coupures de pages : un titre reste avec ce qu'il
// annonce, une boîte reste entière.
#include "core/analyses/PaginationRapport.h"

#include <gtest/gtest.h>

TEST(PaginationRapport, TitresEtBoitesGardesAvecLaSuite)
{
    using enum GenreLigne;
    // Un titre de section, une boîte, un sous-titre et son texte, un retour, un saut.
    EXPECT_EQ(
        LignesGardeesAvecLaSuivante(
            {Titre, Vide, Boite, Boite, Boite, Vide, Titre, Vide, Texte, Vide, Texte, Texte}),
        (std::vector<bool>{true, true, true, true, false, false, true, true, false, false, false, false}));
}
