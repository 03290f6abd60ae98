/*
 * Maps list indices to modes and performs the named transitions, each of which goes through
 * Passer; Passer refuses a move to the current mode.
 */
#include "core/lists/ModeCombinaisons.h"

std::optional<ModeCombinaisons::Etat> ModeCombinaisons::DeIndice(int indice)
{
    // Manipulation is the last enumerator, so valid indices are 0 to 2.
    if (indice < 0 || indice > int(Etat::Manipulation))
        return std::nullopt;
    return Etat(indice);
}

bool ModeCombinaisons::Passer(Etat vers)
{
    if (etat_ == vers)
        return false;
    etat_ = vers;
    return true;
}

bool ModeCombinaisons::PasserAuxPlusOuMoinsSorties()
{
    return Passer(Etat::PlusOuMoinsSorties);
}

bool ModeCombinaisons::PasserAuxBornes()
{
    return Passer(Etat::SelonBornes);
}

bool ModeCombinaisons::PasserALaManipulation()
{
    return Passer(Etat::Manipulation);
}

bool ModeCombinaisons::Choisir(Etat etat)
{
    switch (etat) {
    case Etat::PlusOuMoinsSorties:
        return PasserAuxPlusOuMoinsSorties();
    case Etat::SelonBornes:
        return PasserAuxBornes();
    case Etat::Manipulation:
        // This falls through to the shared return after the switch, which also handles a value
        // outside the three enumerators.
        break;
    }
    return PasserALaManipulation();
}
