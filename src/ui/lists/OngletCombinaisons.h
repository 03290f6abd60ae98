#pragma once
// Onglet « Combinaisons N » : recherches de combinaisons sur l'intervalle du calcul et listes
// de combinaisons (à venir) ; « Sélectionner un &Intervalle » choisit cet intervalle.

#include "ui/app/Onglet.h"

class TChoixIntervalle;

class TOngletCombinaisons : public Onglet
{
    Q_OBJECT
public:
    TOngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Le dialogue de l'intervalle, créé par la fenêtre après elle.
    void FixerDialogueIntervalle(TChoixIntervalle *dialogue) { choixIntervalle_ = dialogue; }
    // « Sélectionner un &Intervalle » : dialogue de l'intervalle, puis tables de l'intervalle.
    void BitBtnWithColor4Click();

private:
    TChoixIntervalle *choixIntervalle_ = nullptr;
};
