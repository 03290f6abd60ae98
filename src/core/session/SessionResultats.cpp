// Les opérations de la session sur l'état de l'onglet « Résultats » et de ses grilles.
#include "core/session/Session.h"

#include <algorithm>

// --- Le mode de « Résultats ».

template <class... Arguments>
bool Session::Transiter(bool (ModeResultats::*transition)(Arguments...), Arguments... arguments)
{
    // The mode is copied before the transition so the two can be compared afterwards; the signal
    // is sent only when the transition really changed the mode.
    const ModeResultats avant = mode_;
    // Calls the given ModeResultats member on mode_; if it refuses, no signal is sent and false is
    // returned. Arguments must match the member's parameter types exactly, because the pack is
    // deduced from both.
    if (!(mode_.*transition)(arguments...))
        return false;
    if (mode_ != avant)
        emit modeResultatsChange();
    return true;
}

bool Session::OuvrirChoixLibre()
{
    return Transiter(&ModeResultats::OuvrirChoixLibre);
}

bool Session::FermerChoixLibre()
{
    return Transiter(&ModeResultats::FermerChoixLibre);
}

bool Session::EntrerConsultation(ListeTravail liste)
{
    return Transiter(&ModeResultats::EntrerConsultation, liste);
}

bool Session::ConsulterListe(ListeTravail liste)
{
    return Transiter(&ModeResultats::ConsulterListe, liste);
}

bool Session::QuitterConsultation()
{
    return Transiter(&ModeResultats::QuitterConsultation);
}

// Does not go through Transiter. On success it resets the panel counts and always emits
// modeResultatsChange, even if the mode compares equal to before.
bool Session::EntrerSelectionGrilles(ListeTravail liste)
{
    if (!mode_.EntrerSelection(liste))
        return false;
    panneau_.RemettreComptes();
    emit modeResultatsChange();
    return true;
}

bool Session::PasserAuJoker()
{
    return Transiter(&ModeResultats::PasserAuJoker);
}

bool Session::OuvrirNumerosJoker()
{
    return Transiter(&ModeResultats::OuvrirNumerosJoker);
}

bool Session::RevenirAuNombreJoker()
{
    return Transiter(&ModeResultats::RevenirAuNombreJoker);
}

bool Session::PasserALaDateRecu()
{
    return Transiter(&ModeResultats::PasserALaDateRecu);
}

bool Session::TerminerSelectionGrilles()
{
    // Same pattern as EntrerSelectionGrilles: the panel counts are reset and the signal is emitted
    // whenever the selection is ended.
    if (!mode_.TerminerSelection())
        return false;
    panneau_.RemettreComptes();
    emit modeResultatsChange();
    return true;
}

bool Session::EntrerMiseAJour(bool ajoutLibre)
{
    return Transiter(&ModeResultats::EntrerMiseAJour, ajoutLibre);
}

bool Session::QuitterMiseAJour()
{
    return Transiter(&ModeResultats::QuitterMiseAJour);
}

void Session::PermettreAjoutLibre(bool permis)
{
    // The refusal result is ignored; the signal still fires only on a real change.
    Transiter(&ModeResultats::PermettreAjoutLibre, permis);
}

// --- Le panneau de saisie.

void Session::DonnerAspectBouton(int controle, AspectBouton aspect)
{
    panneau_.FixerAspect(controle, aspect);
}

void Session::EnfoncerBoutonPanneau(int controle, bool enfonce)
{
    panneau_.FixerEnfonce(controle, enfonce);
}

ReponsePression Session::PresserBoutonPanneau(int controle, bool enfonce)
{
    // The current mode is passed so the panel's answer to a press depends on the Résultats state.
    return panneau_.Presser(controle, enfonce, mode_);
}

// --- La sélection libre.

void Session::CocherBouton(int controle, bool coche)
{
    // Slots are shifted by one, so control -1 maps to slot 0; each slot stores 1 for checked and 0
    // for unchecked.
    etatBoutons_[controle + 1] = coche ? 1 : 0;
}

std::vector<int> Session::MettreDeCoteSelectionLibre()
{
    // The panel must save from etatBoutons_ before the array is cleared; after fill(0) there would
    // be nothing left to save.
    std::vector<int> aRelacher = panneau_.SauverSelection(etatBoutons_);
    etatBoutons_.fill(0);
    // Each control returned by the save is released on the panel, and the same list goes back to
    // the caller.
    for (const int controle : aRelacher)
        panneau_.FixerEnfonce(controle, false);
    return aRelacher;
}

std::vector<int> Session::ReprendreSelectionLibre()
{
    // Rebuilds from the current etatBoutons_; this is all zeros right after
    // MettreDeCoteSelectionLibre unless buttons were checked since.
    return panneau_.ReappliquerSelection(etatBoutons_);
}

// --- « Option 2nd Tirage ».

void Session::ChoisirSecondTirage(bool second)
{
    // Setting the same value again changes nothing and sends no signal.
    if (second == optionSecondTirage_)
        return;
    optionSecondTirage_ = second;
    emit optionSecondTirageChangee(second);
}

// --- Grilles de jeu.

void Session::OuvrirRecu(ContenuRecu recu)
{
    // recu is captured by reference and moved inside the callback, so it is consumed by the grid
    // edit.
    ModifierGrillesBulletins([&](EtatGrilles &etat) { RemplacerParRecu(etat, std::move(recu)); });
}

void Session::PreparerListeConsultee(ListeTravail liste)
{
    ModifierGrillesBulletins([&](EtatGrilles &etat) {
        // Grilles gets a copy of the received grids only for Recu; any other list value takes the
        // choice grids.
        etat.Grilles = liste == ListeTravail::Recu ? etat.GrillesRecu : etat.GrillesChoix;
    });
}

// --- Bulletins.

void Session::RecompterBulletins()
{
    // The bulletin count comes from the number of grid sets the current mode yields from grilles_.
    bulletins_.Actualiser(static_cast<int>(GrillesBulletins(grilles_, mode_).size()));
}

void Session::MontrerBulletin(int bulletin)
{
    // Clamped to 1..NbBulletins, for example 5 gives 3 and 0 gives 1 when there are 3 bulletins.
    // std::clamp requires NbBulletins to be at least 1.
    ChangerBulletins([&] { bulletins_.BulletinAffiche = std::clamp(bulletin, 1, bulletins_.NbBulletins); });
}

void Session::ChoisirBulletinsAImprimer(int premier, int dernier)
{
    ChangerBulletins([&] {
        // The print bounds are stored as given, with no order or range check here.
        bulletins_.PremierImprime = premier;
        bulletins_.DernierImprime = dernier;
    });
}

void Session::ChangerOptionsBulletin(const OptionsBulletin &options)
{
    // Options are kept per bulletin, keyed by the bulletin currently shown.
    ChangerBulletins([&] { bulletins_.Options[bulletins_.BulletinAffiche] = options; });
}

void Session::FixerSecondTirageBulletin(int g, bool second)
{
    // The :: prefix calls the free function of the same name, not this method.
    ChangerBulletins([&] { ::FixerSecondTirageBulletin(grilles_, mode_, g, second); });
}

void Session::AppliquerATousLesBulletins(const std::array<bool, GrillesParBulletin> &secondTirage)
{
    ChangerBulletins([&] { ::AppliquerATousLesBulletins(bulletins_, grilles_, mode_, secondTirage); });
}

// --- Sélection des grilles.

void Session::PreparerGrillesSelection()
{
    ChangerBulletins([&] { selectionGrilles_.Entrer(); });
}

void Session::AllerALaGrille(int indice)
{
    // Only moves the position in the selection, so it is not wrapped in ChangerBulletins.
    selectionGrilles_.Aller(indice);
}

void Session::RangerGrille(const TGrille &grille)
{
    ChangerBulletins([&] { selectionGrilles_.Ranger(grille); });
}

SelectionGrilles::Ajout Session::AjouterGrille(const TGrille &panneau)
{
    // ChangerBulletins passes back the lambda's result, here the outcome of the addition.
    return ChangerBulletins([&] { return selectionGrilles_.Ajouter(panneau); });
}

void Session::SupprimerGrille()
{
    ChangerBulletins([&] { selectionGrilles_.Supprimer(); });
}

void Session::SupprimerToutesLesGrilles()
{
    ChangerBulletins([&] { selectionGrilles_.SupprimerTout(); });
}

bool Session::TerminerGrilles(const TGrille &panneau, bool incomplete)
{
    return ChangerBulletins([&] { return selectionGrilles_.Terminer(panneau, incomplete); });
}

bool Session::ConserverGrilles()
{
    return ChangerBulletins([&] { return selectionGrilles_.Conserver(); });
}
