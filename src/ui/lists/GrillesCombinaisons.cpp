/*
 * Checks whether additions to the choice grids are allowed from the combination tabs, and performs
 * a single addition once they are.
 */
#include "ui/lists/GrillesCombinaisons.h"

#include "core/session/Session.h"
#include "platform/Messagerie.h"

bool AjoutGrillesPermis(const Session &session, Messagerie &messages, bool pleineRefusee)
{
    // La mise à jour de la base ne touche pas aux grilles : seule la sélection refuse.
    if (session.Mode().Est(ModeResultats::Etat::Selection)) {
        messages.MessageInfo(
            QStringLiteral("Pas d'ajout de combinaisons possible dans les bulletins en Mode Sélection..."),
            QStringLiteral("Message"),
            QStringLiteral(
                "Terminez le Mode Sélection dans l'onglet Résultats pour utiliser cette fonctionnalité."));
        return false;
    }
    // Example: with CapaciteGrilles grids already held and pleineRefusee true, the addition is
    // refused; with one grid fewer, it passes.
    if (pleineRefusee && session.Grilles().GrillesChoix.size() >= std::size_t(CapaciteGrilles)) {
        messages.MessageInfo(
            QStringLiteral("Vous avez atteint la capacité maximum pour la mise en mémoire de grilles..."),
            QStringLiteral("Message"),
            QStringLiteral("Vous devez supprimer des grilles dans l'Onglet Résultats en Mode Sélection pour "
                           "utiliser cette fonction."));
        return false;
    }
    return true;
}

bool AjouterCombinaisonGrillesChoix(Session &session, Messagerie &messages, const TGrille &grille)
{
    // The && means the session is modified only after both checks pass; callers get the result of
    // AjouterGrilleChoix.
    return AjoutGrillesPermis(session, messages, true) &&
           session.ModifierGrillesBulletins(
               [&](EtatGrilles &etat) { return AjouterGrilleChoix(etat, grille); });
}
