/*
 * Turns the state at the end of an extremes search into a plan: which case applies, which lines to
 * keep, whether the count stays empty, and whether "COMBCALC.INI" is written.
 */
#include "core/search/FinRecherche.h"

#include "core/search/RechercheExtremes.h"

PlanFinExtremes PlanFinRechercheExtremes(int taille, bool series, int longueur, int nbTirages,
                                         int tiragesBornes, int nbTiragesSauve, int inf)
{
    PlanFinExtremes plan;
    // An unchanged draw count means the search was stopped, so the default plan (Rien) is
    // returned.
    if (tiragesBornes == nbTiragesSauve)
        return plan;
    plan.Cas = longueur == nbTirages ? CasFinExtremes::BaseEntiere : CasFinExtremes::Intervalle;
    // Above the threshold the search left its results as fiches, so they are shown from the
    // extremes list.
    const bool enFiches = longueur > SeuilMaximaSeuls;
    if (enFiches)
        plan.Choix = ChoixExtremes::AfficherListeExtremes;
    else if (series && (taille == 5 || inf == 0))
        plan.Choix = ChoixExtremes::FiltrerValeur;
    else
        plan.Choix = ChoixExtremes::FiltrerDeuxValeurs;
    const bool intervalleNormal = plan.Cas == CasFinExtremes::Intervalle && !series;
    // The count stays empty with fiches, or for size 5 on a shorter interval outside series mode.
    plan.CompteSansZero = enFiches || (taille == 5 && intervalleNormal);
    plan.EcrireCombcalc = plan.Cas == CasFinExtremes::BaseEntiere && !series;
    return plan;
}
