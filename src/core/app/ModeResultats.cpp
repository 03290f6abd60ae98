#include "core/app/ModeResultats.h"

bool ModeResultats::Passer(Etat depuis, Etat vers, ListeTravail liste)
{
    if (etat_ != depuis)
        return false;
    etat_ = vers;
    liste_ = liste;
    return true;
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

bool ModeResultats::TerminerSelection()
{
    return Passer(Etat::Selection, Etat::Normal);
}

bool ModeResultats::EntrerMiseAJour()
{
    return Passer(Etat::Normal, Etat::MiseAJour);
}

bool ModeResultats::QuitterMiseAJour()
{
    return Passer(Etat::MiseAJour, Etat::Normal);
}
