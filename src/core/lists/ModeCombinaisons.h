#pragma once
// Le mode de l'onglet « Combinaisons N », une seule valeur : les combinaisons les plus ou
// moins sorties (au départ), les combinaisons selon les bornes, la manipulation de listes,
// dans l'ordre de la liste des modes de l'onglet. Il change par des transitions nommées ;
// passer au mode où l'on est déjà est refusé (faux) et ne change rien : l'appelant tente la
// transition avant de disposer l'onglet pour le nouveau mode.

#include <optional>

class ModeCombinaisons
{
public:
    enum class Etat { PlusOuMoinsSorties, SelonBornes, Manipulation };

    Etat Valeur() const { return etat_; }
    bool Est(Etat etat) const { return etat_ == etat; }
    // Sa place dans la liste des modes (0, 1, 2).
    int Indice() const { return int(etat_); }
    // Le mode d'une place de la liste des modes ; rien hors des trois.
    static std::optional<Etat> DeIndice(int indice);

    [[nodiscard]] bool PasserAuxPlusOuMoinsSorties();
    [[nodiscard]] bool PasserAuxBornes();
    [[nodiscard]] bool PasserALaManipulation();
    // La transition vers le mode choisi dans la liste des modes.
    [[nodiscard]] bool Choisir(Etat etat);

private:
    bool Passer(Etat vers);

    Etat etat_ = Etat::PlusOuMoinsSorties;
};
