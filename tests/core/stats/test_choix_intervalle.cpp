// Dialogue de l'intervalle : texte de la plage, décision du bouton OK, fermeture.
#include "core/stats/ChoixIntervalle.h"

#include "commun/ImpressionQt.h"
#include <gtest/gtest.h>

TEST(ChoixIntervalle, TexteDeLaPlage)
{
    const BaseTirages base = BaseCompilee();
    EXPECT_EQ(TextePlageIntervalle(base, 1, 100),
              "Statistiques sur 100 Tirage(s)\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023");
    // Un seul tirage : la même date deux fois.
    EXPECT_EQ(TextePlageIntervalle(base, 60, 60),
              "Statistiques sur 1 Tirage(s)\ndu samedi 10 décembre 2022\nau samedi 10 décembre 2022");
}

TEST(ChoixIntervalle, BoutonOkEtFermeture)
{
    struct Cas {
        int premier, dernier;
        DecisionIntervalle attendu;
        bool fermetureRefusee;
    };
    const Cas cas[] = {
        {1, 100, {2, false}, false}, // rien de changé
        {10, 100, {1, true}, false},
        {10, 10, {1, true}, false},
        {50, 40, {2, true}, true}, // inversé : refusé à la fermeture
    };
    for (const Cas &c : cas) {
        const DecisionIntervalle d = ValiderIntervalle(c.premier, c.dernier, 1, 100);
        EXPECT_EQ(d, c.attendu) << c.premier << ".." << c.dernier;
        EXPECT_EQ(FermetureIntervalleRefusee(c.premier, c.dernier, d.Validation), c.fermetureRefusee);
    }
    // Après « Annuler », la validation retombe et l'intervalle inversé ne bloque plus.
    EXPECT_FALSE(FermetureIntervalleRefusee(50, 40, false));
}
