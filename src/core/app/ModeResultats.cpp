#include "core/app/ModeResultats.h"

bool ModeResultats::Passer(Etat depuis, Etat vers, ListeTravail liste, bool ajoutLibre)
{
    if (etat_ != depuis)
        return false;
    etat_ = vers;
    liste_ = liste;
    ajoutLibre_ = ajoutLibre;
    joker_ = false;
    return true;
}

bool ModeResultats::OuvrirChoixLibre()
{
    return Passer(Etat::Normal, Etat::ChoixLibre);
}

bool ModeResultats::FermerChoixLibre()
{
    return Passer(Etat::ChoixLibre, Etat::Normal);
}

bool ModeResultats::EntrerConsultation(ListeTravail liste)
{
    return Passer(Etat::Normal, Etat::Consultation, liste);
}

bool ModeResultats::ConsulterListe(ListeTravail liste)
{
    return Passer(Etat::Consultation, Etat::Consultation, liste);
}

bool ModeResultats::QuitterConsultation()
{
    return Passer(Etat::Consultation, Etat::Normal);
}

bool ModeResultats::EntrerSelection(ListeTravail liste)
{
    return Passer(Etat::Normal, Etat::Selection, liste);
}

bool ModeResultats::PasserAuJoker()
{
    if (!Est(Etat::Selection, ListeTravail::Recu) || joker_)
        return false;
    joker_ = true;
    return true;
}

bool ModeResultats::TerminerSelection()
{
    return Passer(Etat::Selection, Etat::Normal);
}

bool ModeResultats::EntrerMiseAJour(bool ajoutLibre)
{
    return Passer(Etat::Normal, Etat::MiseAJour, ListeTravail::Recu, ajoutLibre);
}

bool ModeResultats::PermettreAjoutLibre(bool permis)
{
    return Passer(Etat::MiseAJour, Etat::MiseAJour, ListeTravail::Recu, permis);
}

bool ModeResultats::QuitterMiseAJour()
{
    return Passer(Etat::MiseAJour, Etat::Normal);
}
