/*
 * Edits the shared EtatGrilles list in place and keeps courante_ as an index into it. In receipt
 * mode, entering clears the receipt lists and leaves the bulletins alone; otherwise the list
 * starts as a copy of GrillesChoix and the bulletins follow every change in size. Conserver writes
 * the list back when the selection ends.
 */
#include "core/grids/SelectionGrilles.h"

#include <algorithm>

void SelectionGrilles::Entrer()
{
    if (Recu()) {
        etat_.Grilles.clear();
        etat_.GrillesRecu.clear();
        etat_.Jokers.clear();
    } else {
        etat_.Grilles = etat_.GrillesChoix;
    }
    // No blank grid is added to a full list, so the list never grows past CapaciteGrilles.
    if (NbGrilles() < CapaciteGrilles)
        etat_.Grilles.emplace_back();
    courante_ = std::max(0, NbGrilles() - 1);
}

void SelectionGrilles::Ranger(const TGrille &grille)
{
    // The list must not be empty, and courante_ must be a valid index.
    etat_.Grilles[courante_] = grille;
    if (!Recu())
        bulletins_.Actualiser(NbGrilles());
}

SelectionGrilles::Ajout SelectionGrilles::Ajouter(const TGrille &panneau)
{
    if (NbGrilles() >= CapaciteGrilles)
        return Ajout::Pleine;
    // Storing into an empty list would index past its end, so the panel is only stored when a
    // current grid exists.
    if (!Vide())
        Ranger(panneau);
    etat_.Grilles.emplace_back();
    courante_ = NbGrilles() - 1;
    return Ajout::Ajoutee;
}

void SelectionGrilles::Supprimer()
{
    etat_.Grilles.erase(etat_.Grilles.begin() + courante_);
    // Example: with 3 grids, removing index 2 leaves 2 grids and the current index becomes 1;
    // removing the only grid leaves index 0 on an empty list.
    courante_ = std::min(courante_, std::max(0, NbGrilles() - 1));
    SuivreBulletinsApresSuppression();
}

void SelectionGrilles::SupprimerTout()
{
    etat_.Grilles.clear();
    courante_ = 0;
    if (!Recu()) {
        bulletins_.Actualiser(0);
        bulletins_.OublierOptions();
    }
}

bool SelectionGrilles::Terminer(const TGrille &panneau, bool incomplete)
{
    // On an empty list nothing is removed or stored, and the method returns false.
    const bool retiree = incomplete && !Vide();
    if (retiree)
        etat_.Grilles.erase(etat_.Grilles.begin() + courante_);
    else if (!Vide())
        etat_.Grilles[courante_] = panneau;
    courante_ = std::min(courante_, std::max(0, NbGrilles() - 1));
    SuivreBulletinsApresSuppression();
    return retiree;
}

bool SelectionGrilles::Conserver()
{
    if (Recu()) {
        etat_.GrillesRecu = etat_.Grilles;
        return false;
    }
    // The comparison runs before GrillesChoix is overwritten; otherwise the result would always be
    // false.
    const bool modifiees = etat_.Grilles != etat_.GrillesChoix;
    etat_.GrillesChoix = etat_.Grilles;
    return modifiees;
}

void SelectionGrilles::SuivreBulletinsApresSuppression()
{
    if (!Recu())
        bulletins_.ActualiserApresSuppression(NbGrilles());
}
