/*
 * Turns the main window's state into one closing decision, asking at most one question through
 * poser; only an answer of 100 accepts. The checks run in this order: a running N + C
 * construction, then no draws or a requested restart, then update with free addition, then the
 * other modes.
 */
#include "core/app/DecisionFermeture.h"

DecisionFermeture DeciderFermeture(const EtatFermeture &etat,
                                   const std::function<int(QuestionFermeture)> &poser)
{
    DecisionFermeture decision;
    // While the construction runs, nothing closes; only its stop is requested.
    if (!etat.TraitementLibre) {
        decision.ArreterConstructionNC = true;
        return decision;
    }
    // With no draws, or a restart already requested, the window closes with no question and no
    // save.
    if (etat.NbTirages == 0 || etat.RedemarrageDemande) {
        decision.Fermer = true;
        return decision;
    }
    using Etat = ModeResultats::Etat;
    if (etat.Mode.AjoutLibre()) {
        // Any answer other than 100 leaves every field false, so the window stays open.
        if (poser(QuestionFermeture::Redemarrer) != 100)
            return decision;
        decision.Fermer = true;
        decision.RestaurerFichiersResultats = etat.FiltreActif;
        decision.EcrireBornesVides = true;
        decision.Redemarrer = true;
        return decision;
    }
    if (etat.Mode.SansSaisie() || etat.Mode.Est(Etat::MiseAJour)) {
        if (poser(QuestionFermeture::Quitter) != 100)
            return decision;
        if (etat.NbGrillesChoix > 0)
            decision.Sauvegarde = SauvegardeGrilles::GrillesChoix;
    } else {
        if (poser(QuestionFermeture::AbandonnerSelection) != 100)
            return decision;
        if (etat.Mode.Est(Etat::Selection, ListeTravail::Choix)) {
            // Avec 0 ou 1 grille, rien n'est écrit.
            if (etat.NbGrilles > 1) {
                // With more than two numbers entered, the grid in entry is rebuilt. With two or
                // fewer, it is dropped only if it is the last grid, for example GrilleEnSaisie 4
                // with NbGrilles 5.
                decision.ReconstruireGrilleEnSaisie = etat.NbNumerosSaisis > 2;
                decision.RetirerDerniereGrille =
                    etat.NbNumerosSaisis <= 2 && etat.GrilleEnSaisie + 1 == etat.NbGrilles;
                decision.Sauvegarde = SauvegardeGrilles::Grilles;
            }
        } else if (etat.NbGrillesChoix > 0) {
            decision.Sauvegarde = SauvegardeGrilles::GrillesChoix;
        }
    }
    decision.Fermer = true;
    decision.RestaurerFichiersResultats = etat.FiltreActif;
    // Les résultats stockés depuis un changement de la base ont été comptés sur une base que
    // le prochain démarrage n'aura pas.
    decision.EcrireBornesVides = etat.BaseModifiee;
    return decision;
}
