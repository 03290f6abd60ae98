#pragma once
// Pages des colonnes du graphique de pointage : p points (colonnes) par page, la page k
// montrant les colonnes (k - 1)·p + 1 à min(k·p, 59). L'état est gardé en entiers ; les
// étiquettes de page et l'état des quatre boutons en sont tirés.
//
// Chaque commande rend les colonnes à montrer (appliquées par FixerPageGraphique, qui annule
// d'abord tout zoom ou défilement), ou rien quand la page ne change pas.

#include <optional>

constexpr int NbColonnesGraphe = 59;

struct ColonnesGraphe {
    int minimum, maximum;
    bool operator==(const ColonnesGraphe &) const = default;
};

class PaginationGraphique
{
public:
    int PointsParPage() const { return p_; }
    int Page() const { return page_; }
    int TotalPages() const { return total_; }
    // Boutons « Page précédente » / « Première page », « Page suivante » / « Dernière page ».
    bool RetourPossible() const { return retour_; }
    bool AvancePossible() const { return avance_; }
    // Vrai dès qu'une page d'un point a été choisie : les points hors des bornes ne sont plus
    // écrêtés, et ne le seront plus jamais.
    bool EcretageCoupe() const { return ecretageCoupe_; }

    // Nouveau nombre de points par page (1 à 59) : retour à la page 1. Rien s'il ne change pas.
    std::optional<ColonnesGraphe> ChangerPointsParPage(int p);
    std::optional<ColonnesGraphe> Precedente();
    std::optional<ColonnesGraphe> Suivante();
    ColonnesGraphe Premiere();
    ColonnesGraphe Derniere();

    // Raccourcis : les numéros seuls (49 par page, page 1), les chances seules (49 par page,
    // page 2), tout (59 par page).
    std::optional<ColonnesGraphe> NumerosSeuls();
    std::optional<ColonnesGraphe> ChancesSeules();
    std::optional<ColonnesGraphe> Tout() { return ChangerPointsParPage(NbColonnesGraphe); }

private:
    static constexpr int NbNumerosPage = 49;

    int p_ = NbColonnesGraphe;
    int page_ = 1;
    int total_ = 1;
    int minimum_ = 1; // colonnes de la page montrée
    int maximum_ = NbColonnesGraphe;
    bool retour_ = false;
    bool avance_ = false;
    bool ecretageCoupe_ = false;

    ColonnesGraphe Montrer(int minimum, int maximum);
};
