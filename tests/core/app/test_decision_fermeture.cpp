/*
 * Drives DeciderFermeture over a table of closing states and scripted answers, recording every
 * question it asks through the callback. Helpers build an EtatFermeture with 100 draws, optionally
 * switched into selection, update or free-choice mode. Each case checks which questions were
 * asked, whether the window closes, which grids are saved and whether result files are restored. A
 * second test covers the finer flags: the grid being typed, stopping the NC construction,
 * restarting and writing empty bounds.
 */
#include "core/app/DecisionFermeture.h"
#include <gtest/gtest.h>

#include <vector>

namespace
{
// One table row: the state and the single answer given to every question, then the expected
// questions in order and the expected decision fields.
struct Cas {
    const char *nom;
    EtatFermeture etat;
    int reponse;
    std::vector<QuestionFermeture> questions;
    bool fermer;
    SauvegardeGrilles sauvegarde;
    bool restaurer;
};

// NbTirages is set to 100 so that the closing question is asked. A default-constructed state with
// no draws closes without asking anything, as the sansTirage row shows.
EtatFermeture Normal(int grillesChoix = 0, bool filtre = false)
{
    EtatFermeture e;
    e.NbTirages = 100;
    e.NbGrillesChoix = grillesChoix;
    e.FiltreActif = filtre;
    return e;
}

// Entering selection on the Choix list must succeed, otherwise the case would silently test normal
// mode. saisie is the index of the grid being typed, and numeros is how many numbers it holds.
EtatFermeture Selection(int grilles, int saisie, int numeros)
{
    EtatFermeture e = Normal();
    EXPECT_TRUE(e.Mode.EntrerSelection(ListeTravail::Choix));
    e.NbGrilles = grilles;
    e.GrilleEnSaisie = saisie;
    e.NbNumerosSaisis = numeros;
    return e;
}
} // namespace

TEST(DecisionFermeture, TableDesCas)
{
    using Q = QuestionFermeture;
    using S = SauvegardeGrilles;
    EtatFermeture sansTirage;
    EtatFermeture ajoutLibre = Normal(3, true);
    ASSERT_TRUE(ajoutLibre.Mode.EntrerMiseAJour(true));
    // La mise à jour sans ajout libre (« Mode Mise à jour ») se quitte comme le mode normal.
    EtatFermeture miseAJour = Normal(3);
    ASSERT_TRUE(miseAJour.Mode.EntrerMiseAJour(false));
    EtatFermeture choixLibre = Normal(3);
    ASSERT_TRUE(choixLibre.Mode.OuvrirChoixLibre());
    EtatFermeture redemarrage = Normal(3);
    redemarrage.RedemarrageDemande = true;
    EtatFermeture selectionRecu = Normal(2);
    ASSERT_TRUE(selectionRecu.Mode.EntrerSelection(ListeTravail::Recu));

    // The answers act as codes: 100 accepts, 101 declines and 2 is the escape key, which keeps the
    // window open like 101. An active filter makes an accepted close restore the result files.
    // Ajout libre asks Redemarrer instead of Quitter. In selection, three grids save Grilles, a
    // single grid saves nothing, and the Recu list saves GrillesChoix.
    const Cas cas[] = {
        {"normal, non", Normal(3), 101, {Q::Quitter}, false, S::Aucune, false},
        {"normal, échap", Normal(3), 2, {Q::Quitter}, false, S::Aucune, false},
        {"normal, oui, sans grille", Normal(), 100, {Q::Quitter}, true, S::Aucune, false},
        {"normal, oui, grilles", Normal(3), 100, {Q::Quitter}, true, S::GrillesChoix, false},
        {"normal, oui, filtre", Normal(0, true), 100, {Q::Quitter}, true, S::Aucune, true},
        {"sans tirage", sansTirage, 100, {}, true, S::Aucune, false},
        {"redémarrage demandé", redemarrage, 101, {}, true, S::Aucune, false},
        {"ajout libre, annuler", ajoutLibre, 101, {Q::Redemarrer}, false, S::Aucune, false},
        {"ajout libre, ok", ajoutLibre, 100, {Q::Redemarrer}, true, S::Aucune, true},
        {"mise à jour, non", miseAJour, 101, {Q::Quitter}, false, S::Aucune, false},
        {"mise à jour, oui", miseAJour, 100, {Q::Quitter}, true, S::GrillesChoix, false},
        {"choix libre, oui", choixLibre, 100, {Q::Quitter}, true, S::GrillesChoix, false},
        {"sélection, annuler", Selection(3, 2, 5), 101, {Q::AbandonnerSelection}, false, S::Aucune, false},
        {"sélection, ok", Selection(3, 2, 5), 100, {Q::AbandonnerSelection}, true, S::Grilles, false},
        {"sélection, une grille", Selection(1, 0, 5), 100, {Q::AbandonnerSelection}, true, S::Aucune, false},
        {"sélection, reçu", selectionRecu, 100, {Q::AbandonnerSelection}, true, S::GrillesChoix, false},
    };
    for (const Cas &c : cas) {
        std::vector<QuestionFermeture> posees;
        // The callback records each question and returns the row's answer, so comparing the vector
        // proves both which questions were asked and how many.
        const auto d = DeciderFermeture(c.etat, [&](QuestionFermeture q) {
            posees.push_back(q);
            return c.reponse;
        });
        EXPECT_EQ(posees, c.questions) << c.nom;
        EXPECT_EQ(d.Fermer, c.fermer) << c.nom;
        EXPECT_EQ(d.Sauvegarde, c.sauvegarde) << c.nom;
        EXPECT_EQ(d.RestaurerFichiersResultats, c.restaurer) << c.nom;
    }
}

TEST(DecisionFermeture, GrilleEnSaisieEtConstructionNC)
{
    auto repondreOk = [](QuestionFermeture) { return 100; };
    // Selection(3, 2, 3): the grid being typed has 3 numbers and is rebuilt. With only 2 numbers
    // it is removed, but only when it is the last grid (index 2 of 3). A short grid at index 0 is
    // neither removed nor rebuilt.
    auto longue = DeciderFermeture(Selection(3, 2, 3), repondreOk);
    EXPECT_TRUE(longue.ReconstruireGrilleEnSaisie);
    EXPECT_FALSE(longue.RetirerDerniereGrille);
    auto courteDerniere = DeciderFermeture(Selection(3, 2, 2), repondreOk);
    EXPECT_TRUE(courteDerniere.RetirerDerniereGrille);
    auto courteAuMilieu = DeciderFermeture(Selection(3, 0, 2), repondreOk);
    EXPECT_FALSE(courteAuMilieu.RetirerDerniereGrille);
    EXPECT_FALSE(courteAuMilieu.ReconstruireGrilleEnSaisie);

    // With TraitementLibre false, closing only asks to stop the NC construction: the counter shows
    // that no question is asked, and the window stays open even though the callback would accept.
    EtatFermeture construction = Normal();
    construction.TraitementLibre = false;
    int questions = 0;
    auto d = DeciderFermeture(construction, [&](QuestionFermeture) { return ++questions, 100; });
    EXPECT_TRUE(d.ArreterConstructionNC);
    EXPECT_FALSE(d.Fermer);
    EXPECT_EQ(questions, 0);

    // An accepted close in ajout libre mode both writes empty bounds and requests a restart.
    EtatFermeture ajout = Normal();
    ASSERT_TRUE(ajout.Mode.EntrerMiseAJour(true));
    auto redemarrer = DeciderFermeture(ajout, repondreOk);
    EXPECT_TRUE(redemarrer.EcrireBornesVides);
    EXPECT_TRUE(redemarrer.Redemarrer);
    // Sans ajout libre, le programme se quitte sans redémarrer ; une base changée garde ses
    // bornes à recalculer.
    EtatFermeture miseAJour = Normal();
    miseAJour.BaseModifiee = true;
    ASSERT_TRUE(miseAJour.Mode.EntrerMiseAJour(false));
    auto quitter = DeciderFermeture(miseAJour, repondreOk);
    EXPECT_TRUE(quitter.EcrireBornesVides);
    EXPECT_FALSE(quitter.Redemarrer);

    // Une base modifiée puis le mode quitté : les résultats stockés depuis ne valent pas pour
    // la base du prochain démarrage.
    EtatFermeture modifiee = Normal();
    modifiee.BaseModifiee = true;
    EXPECT_TRUE(DeciderFermeture(modifiee, repondreOk).EcrireBornesVides);
    // An unmodified base in normal mode writes no empty bounds.
    EXPECT_FALSE(DeciderFermeture(Normal(), repondreOk).EcrireBornesVides);
}
