#pragma once
// L'onglet « Combinaisons N » seul, avec ses deux dialogues (intervalle du calcul, tri par
// écart avancé) tenus par le montage, et les gestes que ses tests partagent.

#include "commun/Gestes.h"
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

    // Le mode choisi dans ComboBox1 : 0 les plus ou moins sorties, 1 selon les bornes,
    // 2 la manipulation de listes.
    void ChoisirMode(int mode) { Choisir(Controle<QComboBox>("ComboBox1"), mode); }
    // Un clic sur une rangée d'une liste (ListBox, ListBox1...).
    void CliquerRangee(const char *liste, int rangee)
    {
        ::CliquerRangee(Controle<ListeLignes>(liste), rangee);
    }
    // La commande de ce texte dans le menu d'une liste (PopupMenu3 pour la liste en mémoire,
    // PopupMenu4 à 6 pour les listes tampons I à III).
    void Commande(const char *menu, const QString &texte) { Declencher(Controle<QMenu>(menu), texte); }
    // Un glisser-déposer des rangées choisies de la source sur la destination.
    void Deposer(const char *destination, const char *source)
    {
        ::Deposer(Controle<ListeLignes>(destination), source);
    }

    std::unique_ptr<TChoixIntervalle> intervalle_;
    std::unique_ptr<TTriEcartAvanceBox> triEcart_;
};
