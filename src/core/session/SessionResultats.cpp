// Les opérations de la session sur l'état de l'onglet « Résultats » et de ses grilles.
#include "core/session/Session.h"

// --- Le mode de « Résultats ».

template <class... Arguments>
bool Session::Transiter(bool (ModeResultats::*transition)(Arguments...), Arguments... arguments)
{
    const ModeResultats avant = mode_;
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

bool Session::EntrerSelectionGrilles(ListeTravail liste)
{
    if (!mode_.EntrerSelection(liste))
        return false;
    Panneau.RemettreComptes();
    emit modeResultatsChange();
    return true;
}

bool Session::PasserAuJoker()
{
    return Transiter(&ModeResultats::PasserAuJoker);
}

bool Session::TerminerSelectionGrilles()
{
    if (!mode_.TerminerSelection())
        return false;
    Panneau.RemettreComptes();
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
    Transiter(&ModeResultats::PermettreAjoutLibre, permis);
}

// --- La grille en saisie.

void Session::SaisirGrille(int indice)
{
    grilleEnSaisie_ = indice;
}

void Session::ChoisirSecondTirage(bool second)
{
    if (second == optionSecondTirage_)
        return;
    optionSecondTirage_ = second;
    emit optionSecondTirageChangee(second);
}
