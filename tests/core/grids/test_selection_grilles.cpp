#include "core/app/HasardRuntime.h"
#include "core/grids/GrillesAleatoires.h"
#include "core/grids/SelectionGrilles.h"

#include <gtest/gtest.h>

namespace
{

TGrille Simple(int premier)
{
    return ConstruireGrille({premier, premier + 1, premier + 2, premier + 3, premier + 4}, {1}, false);
}

ListeGrilles GrillesSimples(int nombre)
{
    ListeGrilles grilles;
    for (int i = 0; i < nombre; ++i)
        grilles.push_back(Simple(1 + i % 40));
    return grilles;
}

// Comme « &Sélection » : « Résultats » passe en sélection de cette liste (la sélection d'avant
// terminée par « &Terminer »), puis le modèle y entre.
void Entrer(SelectionGrilles &selection, ModeResultats &mode, ListeTravail liste)
{
    if (mode.Est(ModeResultats::Etat::Selection)) {
        ASSERT_TRUE(mode.TerminerSelection());
    }
    ASSERT_TRUE(mode.EntrerSelection(liste));
    selection.Entrer();
}

} // namespace

TEST(SelectionGrilles, EntreeAjoutEtFin)
{
    EtatGrilles etat;
    EtatBulletins bulletins;
    etat.GrillesChoix = GrillesSimples(3);
    ModeResultats mode;
    SelectionGrilles selection(etat, bulletins, mode);
    Entrer(selection, mode, ListeTravail::Choix);
    // Trois grilles deviennent quatre : la quatrième, vide, est la grille en saisie.
    EXPECT_EQ(selection.NbGrilles(), 4);
    EXPECT_EQ(selection.Courante(), 3);
    EXPECT_EQ(selection.GrilleCourante(), TGrille{});
    EXPECT_EQ(PlaceAleatoire(selection.NbGrilles()), 9996);
    EXPECT_FALSE(selection.Recu());

    // Une quatrième grille incomplète est retirée ; les trois autres restent les grilles au choix.
    EXPECT_TRUE(selection.Terminer(ConstruireGrille({1, 2, 3}, {}, false), true));
    EXPECT_FALSE(selection.Conserver());
    EXPECT_EQ(etat.GrillesChoix, GrillesSimples(3));

    // Complète, elle est gardée avec les autres.
    Entrer(selection, mode, ListeTravail::Choix);
    EXPECT_FALSE(selection.Terminer(Simple(30), false));
    EXPECT_TRUE(selection.Conserver());
    EXPECT_EQ(etat.GrillesChoix.size(), 4U);
    EXPECT_EQ(etat.GrillesChoix.back(), Simple(30));

    // Ajouter range la grille du panneau et ouvre une grille vide en dernier.
    Entrer(selection, mode, ListeTravail::Choix);
    selection.Aller(1);
    EXPECT_EQ(selection.Ajouter(Simple(20)), SelectionGrilles::Ajout::Ajoutee);
    EXPECT_EQ(etat.Grilles[1], Simple(20));
    EXPECT_EQ(selection.NbGrilles(), 6);
    EXPECT_EQ(selection.Courante(), 5);
}

TEST(SelectionGrilles, SuppressionsEtBulletins)
{
    EtatGrilles etat;
    EtatBulletins bulletins;
    etat.GrillesChoix = GrillesSimples(6);
    ModeResultats mode;
    SelectionGrilles selection(etat, bulletins, mode);
    Entrer(selection, mode, ListeTravail::Choix);
    // La septième grille tapée et rangée : deux bulletins, options posées sur le second.
    selection.Ranger(Simple(10));
    EXPECT_EQ(bulletins.NbBulletins, 2);
    EXPECT_EQ(bulletins.BulletinAffiche, 2);
    bulletins.Options[1].Semaines = 3;
    bulletins.Options[2].Joker1 = 1;

    // La septième supprimée : un seul bulletin ; le second, qui était le dernier, perd ses options.
    selection.Supprimer();
    EXPECT_EQ(selection.Courante(), 5);
    EXPECT_EQ(bulletins.NbBulletins, 1);
    EXPECT_EQ(bulletins.Options[2], OptionsBulletin{});
    EXPECT_EQ(bulletins.Options[1].Semaines, 3);

    // Au milieu : la grille suivante prend la place.
    selection.Aller(2);
    selection.Supprimer();
    EXPECT_EQ(selection.Courante(), 2);
    EXPECT_EQ(selection.GrilleCourante(), Simple(4));
    EXPECT_EQ(bulletins.Options[1].Semaines, 3);

    selection.SupprimerTout();
    EXPECT_TRUE(selection.Vide());
    EXPECT_EQ(bulletins.NbBulletins, 1);
    EXPECT_EQ(bulletins.NbGrillesBulletins, 0);
    EXPECT_EQ(bulletins.Options[1], OptionsBulletin{});
}

TEST(SelectionGrilles, RecuEtCapacite)
{
    EtatGrilles etat;
    EtatBulletins bulletins;
    etat.GrillesRecu = GrillesSimples(2);
    etat.Jokers = {TJoker{}};
    etat.GrillesChoix = GrillesSimples(7);
    ModeResultats mode;
    SelectionGrilles selection(etat, bulletins, mode);
    Entrer(selection, mode, ListeTravail::Recu);
    EXPECT_EQ(selection.NbGrilles(), 1);
    EXPECT_TRUE(etat.GrillesRecu.empty());
    EXPECT_TRUE(etat.Jokers.empty());
    // Un reçu ne touche pas aux bulletins.
    selection.Ranger(Simple(1));
    EXPECT_EQ(bulletins.NbGrillesBulletins, 0);

    // 9999 grilles au choix : aucune grille vide n'est ajoutée, et l'ajout refuse.
    etat.GrillesChoix = GrillesSimples(CapaciteGrilles);
    Entrer(selection, mode, ListeTravail::Choix);
    EXPECT_EQ(selection.NbGrilles(), CapaciteGrilles);
    EXPECT_EQ(selection.Courante(), CapaciteGrilles - 1);
    EXPECT_EQ(selection.Ajouter(Simple(2)), SelectionGrilles::Ajout::Pleine);
    EXPECT_EQ(selection.NbGrilles(), CapaciteGrilles);
}

TEST(SelectionGrilles, NumerosBornes)
{
    struct Cas {
        const char *texte;
        int nbGrilles;
        int attendu;
    };
    for (const Cas &cas :
         {Cas{"12", 5, 5}, Cas{"", 5, 1}, Cas{"0", 5, 1}, Cas{"3", 5, 3}, Cas{"99999999999999999999", 7, 7}})
        EXPECT_EQ(BornerNumero(cas.texte, cas.nbGrilles), cas.attendu) << cas.texte;
    for (const Cas &cas : {Cas{"0", 4, 1}, Cas{"", 4, 1}, Cas{"12000", 1, 9999}, Cas{"5", 9999, 1},
                           Cas{"99999999999999999999", 4, 9996}})
        EXPECT_EQ(BornerNombreAleatoire(cas.texte, cas.nbGrilles), cas.attendu) << cas.texte;
}

TEST(GrillesAleatoires, FormesEtTirages)
{
    const auto &formes = FormesNC();
    ASSERT_EQ(formes.size(), 32U);
    EXPECT_EQ(TexteFormeNC(formes.front()), "05 + 01C");
    EXPECT_EQ(TexteFormeNC(formes[20]), "07 + 01C");
    EXPECT_EQ(TexteFormeNC(formes.back()), "09 + 01C");

    // Le générateur du runtime : le premier tirage après la graine 1 est (22695478 >> 16) & 32767.
    HasardRuntime hasard(1);
    EXPECT_EQ(hasard.Suivant(), (22695478u >> 16) & 32767u);

    // Cinq grilles en saisie (quatre entrées) et trois tirées en « 06 + 02C » : sept grilles.
    ListeGrilles grilles = GrillesSimples(4);
    grilles.emplace_back();
    hasard.Amorcer(12345);
    const auto tirer = [&](int n) { return hasard.Tirer(n); };
    AjouterGrillesAleatoires(grilles, {6, 2}, 3, tirer);
    ASSERT_EQ(grilles.size(), 7U);
    EXPECT_EQ(PlaceAleatoire(7), 9993);
    for (std::size_t i = 4; i < 7; ++i) {
        const TGrille &g = grilles[i];
        EXPECT_EQ(g.Mise, 26.4);
        ASSERT_EQ(g.NbNumeros(), 6);
        ASSERT_EQ(g.NbChances(), 2);
        EXPECT_TRUE(std::is_sorted(g.Numeros.begin(), g.Numeros.end()));
        EXPECT_EQ(std::adjacent_find(g.Numeros.begin(), g.Numeros.end()), g.Numeros.end());
        EXPECT_GE(g.Numeros.front(), 1);
        EXPECT_LE(g.Numeros.back(), 49);
        EXPECT_LT(g.Chances[0], g.Chances[1]);
        EXPECT_LE(g.Chances[1], 10);
    }
    // Les mêmes grilles pour la même graine.
    ListeGrilles encore = GrillesSimples(4);
    encore.emplace_back();
    hasard.Amorcer(12345);
    AjouterGrillesAleatoires(encore, {6, 2}, 3, tirer);
    EXPECT_EQ(encore, grilles);

    // Dix chances sur dix : toutes, dans l'ordre du tirage ; les numéros distincts.
    const GrilleTiree dix = TirerGrille(tirer, {5, 10});
    std::vector<int> chances = dix.Chances;
    std::sort(chances.begin(), chances.end());
    EXPECT_EQ(chances, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}
