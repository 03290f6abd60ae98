#pragma once
// L'onglet « Combinaisons N » seul, avec ses deux dialogues (intervalle du calcul, tri par
// écart avancé) tenus par le montage.

#include "commun/OngletEssai.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/stats/Intervalle.h"

#include <memory>

class MontageOngletCombinaisons : public OngletEssai
{
protected:
    OngletCombinaisons *CreerOnglet()
    {
        auto *onglet = Creer<OngletCombinaisons>();
        intervalle_ = std::make_unique<TChoixIntervalle>();
        triEcart_ = std::make_unique<TTriEcartAvanceBox>();
        onglet->FixerDialogues(intervalle_.get(), triEcart_.get());
        return onglet;
    }

    std::unique_ptr<TChoixIntervalle> intervalle_;
    std::unique_ptr<TTriEcartAvanceBox> triEcart_;
};
