/*
 * Each mode transition goes through Passer or PasserALEtape. Both check the current state and make
 * no change on a refusal. Passer drops the JOKER+ step and closes the numbers, so entering or
 * leaving any state starts a receipt's last steps afresh. A transition that does not name a list
 * or a free-add flag sets them to Recu and false.
 */
#include "core/app/ModeResultats.h"

#include <algorithm>

bool ModeResultats::Passer(Etat depuis, Etat vers, ListeTravail liste, bool ajoutLibre)
{
    if (etat_ != depuis)
        return false;
    etat_ = vers;
    liste_ = liste;
    ajoutLibre_ = ajoutLibre;
    etape_.reset();
    numerosOuverts_ = false;
    return true;
}

bool ModeResultats::PasserALEtape(std::initializer_list<EtapeRecu> depuis, EtapeRecu vers)
{
    // JokerEnSaisie is tested first because it ensures etape_ holds a value before it is
    // dereferenced.
    if (!JokerEnSaisie() || std::find(depuis.begin(), depuis.end(), *etape_) == depuis.end())
        return false;
    // La date garde ce que l'étape d'avant ouvrait ; le nombre ferme les numéros.
    if (vers != EtapeRecu::Date)
        numerosOuverts_ = vers == EtapeRecu::Numeros;
    etape_ = vers;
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
    // Only allowed in the selection of a receipt with no step yet, so a second call is refused.
    if (!Est(Etat::Selection, ListeTravail::Recu) || etape_)
        return false;
    etape_ = EtapeRecu::Nombre;
    return true;
}

bool ModeResultats::OuvrirNumerosJoker()
{
    return PasserALEtape({EtapeRecu::Nombre}, EtapeRecu::Numeros);
}

bool ModeResultats::RevenirAuNombreJoker()
{
    return PasserALEtape({EtapeRecu::Numeros}, EtapeRecu::Nombre);
}

bool ModeResultats::PasserALaDateRecu()
{
    return PasserALEtape({EtapeRecu::Nombre, EtapeRecu::Numeros}, EtapeRecu::Date);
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
    // Staying in MiseAJour, only the free-add flag changes; the list goes back to Recu, which has
    // no use here.
    return Passer(Etat::MiseAJour, Etat::MiseAJour, ListeTravail::Recu, permis);
}

bool ModeResultats::QuitterMiseAJour()
{
    return Passer(Etat::MiseAJour, Etat::Normal);
}
