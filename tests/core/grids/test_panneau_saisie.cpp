#include "core/grids/PanneauSaisie.h"

#include <gtest/gtest.h>

namespace
{

// Le mode de sélection des grilles, où le panneau est le clavier des grilles.
const ModeResultats Selection = [] {
    ModeResultats mode;
    EXPECT_TRUE(mode.EntrerSelection(ListeTravail::Choix));
    return mode;
}();

// Un panneau pour le mode Selection, tous les boutons ouverts à la saisie.
PanneauSaisie PanneauEnSelection()
{
    PanneauSaisie panneau;
    panneau.FixerAspectTous(AspectBouton::Selection);
    return panneau;
}

// Presse n numéros (1, 2, ...) et m chances ; chaque pression doit passer.
void Saisir(PanneauSaisie &panneau, int n, int m)
{
    for (int v = 1; v <= n; ++v)
        ASSERT_EQ(panneau.Presser(PanneauSaisie::ControleDeNumero(v), true, Selection).Issue,
                  IssuePression::Saisie);
    for (int c = 1; c <= m; ++c)
        ASSERT_EQ(panneau.Presser(PanneauSaisie::ControleDeChance(c), true, Selection).Issue,
                  IssuePression::Saisie);
}

// Plus de chances permises avec n numéros (formes jouables : 5 ou 6 numéros jusqu'à dix
// chances, 7 jusqu'à huit, 8 jusqu'à trois, 9 une seule ; moins de cinq : en chemin).
int ChancesPermises(int n)
{
    static const int maximum[] = {10, 10, 10, 10, 10, 10, 10, 8, 3, 1};
    return maximum[n];
}

} // namespace

TEST(PanneauSaisie, ChaqueFormeEtSonRefus)
{
    for (int n = 0; n <= 9; ++n)
        for (int m = 0; m <= ChancesPermises(n); ++m) {
            SCOPED_TRACE(testing::Message() << n << " + " << m);
            PanneauSaisie panneau = PanneauEnSelection();
            Saisir(panneau, n, m);
            // Un numéro de plus : au plus neuf, et pas plus de chances que la forme n'en permet.
            const bool numeroPermis = n < 9 && m <= ChancesPermises(n + 1);
            const ReponsePression numero =
                panneau.Presser(PanneauSaisie::ControleDeNumero(30), true, Selection);
            if (numeroPermis) {
                EXPECT_EQ(numero.Issue, IssuePression::Saisie);
                EXPECT_EQ(panneau.NbNumerosSaisis(), n + 1);
                panneau.Presser(PanneauSaisie::ControleDeNumero(30), false, Selection);
            } else {
                EXPECT_EQ(numero.Issue, IssuePression::Refusee);
                EXPECT_FALSE(panneau.Enfonce(PanneauSaisie::ControleDeNumero(30)));
                EXPECT_EQ(numero.Message,
                          m > 1 ? QStringLiteral("Vous avez coché %1 chances, vous ne pouvez pas cocher plus "
                                                 "de %2 numéros.")
                                      .arg(m)
                                      .arg(n)
                                : QStringLiteral("Vous ne pouvez pas cocher plus de %1 numéros.").arg(n));
            }
            if (m == 10)
                continue; // les dix chances sont pressées : pas d'onzième bouton
            const ReponsePression chance =
                panneau.Presser(PanneauSaisie::ControleDeChance(10), true, Selection);
            if (m < ChancesPermises(n)) {
                EXPECT_EQ(chance.Issue, IssuePression::Saisie);
            } else {
                EXPECT_EQ(chance.Issue, IssuePression::Refusee);
                EXPECT_EQ(chance.Message,
                          QStringLiteral("Vous avez coché %1 numéros, vous ne pouvez pas cocher plus de %2 "
                                         "chances.")
                              .arg(n)
                              .arg(m));
            }
            EXPECT_EQ(panneau.NbNumerosSaisis(), n);
        }
}

TEST(PanneauSaisie, EtiquettesFormeEtGrille)
{
    PanneauSaisie panneau = PanneauEnSelection();
    EXPECT_EQ(panneau.TexteForme(), "");
    panneau.Presser(PanneauSaisie::ControleDeNumero(17), true, Selection);
    panneau.Presser(PanneauSaisie::ControleDeNumero(3), true, Selection);
    EXPECT_EQ(panneau.NumerosEnfonces(), (std::vector<int>{3, 17}));
    panneau.Presser(PanneauSaisie::ControleDeNumero(3), false, Selection);
    EXPECT_EQ(panneau.NumerosEnfonces(), (std::vector<int>{17}));
    EXPECT_EQ(panneau.TexteForme(), "1 + 0C");
    EXPECT_TRUE(panneau.GrilleIncomplete());

    for (int v : {40, 2, 33, 21, 9})
        panneau.Presser(PanneauSaisie::ControleDeNumero(v), true, Selection);
    for (int c : {7, 2})
        panneau.Presser(PanneauSaisie::ControleDeChance(c), true, Selection);
    EXPECT_EQ(panneau.TexteForme(), "6 + 2C");
    EXPECT_FALSE(panneau.GrilleIncomplete());
    EXPECT_EQ(panneau.ChancesEnfoncees(), (std::vector<int>{2, 7}));
    EXPECT_EQ(panneau.GrilleSaisie(false), (TGrille{26.4, {2, 9, 17, 21, 33, 40}, {2, 7}}));
    EXPECT_DOUBLE_EQ(panneau.GrilleSaisie(true).Mise, 26.4 + 6 * 0.8);

    // Une pression répétée ne compte pas deux fois ; un bouton gris ne se presse pas.
    panneau.Presser(PanneauSaisie::ControleDeNumero(40), true, Selection);
    EXPECT_EQ(panneau.NbNumerosSaisis(), 6);
    panneau.FixerAspect(PanneauSaisie::ControleDeNumero(44), AspectBouton::Neutre);
    EXPECT_EQ(panneau.Presser(PanneauSaisie::ControleDeNumero(44), true, Selection).Issue,
              IssuePression::Grise);
    EXPECT_FALSE(panneau.Enfonce(PanneauSaisie::ControleDeNumero(44)));
}

TEST(PanneauSaisie, SelectionLibreMiseDeCoteEtReappliquee)
{
    PanneauSaisie panneau;
    EtatsBoutons etat{};
    for (int b : {1, 7, 23, 49, 50, 59})
        etat[b] = 1;
    const EtatsBoutons avant = etat;
    // Le tirage affiché : les numéros 7 et 23 et la chance 1 (bouton 50).
    panneau.FixerAspect(6, AspectBouton::NumeroTire);
    panneau.FixerAspect(22, AspectBouton::NumeroTire);
    panneau.FixerAspect(49, AspectBouton::ChanceTiree);

    EXPECT_EQ(panneau.SauverSelection(etat), (std::vector<int>{0, 6, 22, 48, 49, 58}));
    etat.fill(0);
    // Au mode normal, une pression fait suivre la sélection libre, sans compte.
    EXPECT_EQ(panneau.Presser(6, true, ModeResultats()).Issue, IssuePression::Libre);
    EXPECT_EQ(panneau.NbNumerosSaisis(), 0);

    // Seuls les boutons du tirage affiché se pressent de nouveau ; la sélection revient entière.
    EXPECT_EQ(panneau.ReappliquerSelection(etat), (std::vector<int>{6, 22, 49}));
    EXPECT_EQ(etat, avant);
}
