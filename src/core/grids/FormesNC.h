#pragma once
// Formes de la liste « Combinaisons N + C » et règles de sa sélection de numéros.
//
// Une forme est N numéros avec k numéros chance par ligne ; les listes de choix de l'onglet
// en offrent 32, écrites « 05 + 01C » (N aux caractères 1-2, k aux caractères 6-7) : toutes
// les formes d'au moins cinq numéros et un numéro chance dont le prix n'est pas nul, de
// « 05 + 01C » à « 09 + 01C ».
//
// La sélection (numéros et numéros chance cochés) reste permise tant que le prix de sa
// forme n'est pas nul : au plus 9 numéros ; avec 5 ou 6 numéros jusqu'à 10 chances, avec 7
// jusqu'à 8, avec 8 jusqu'à 3, avec 9 une seule.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct TGrille;

// Une combinaison de numéros (1 à 49) avec ses numéros chance (1 à 10).
struct CombinaisonNC {
    std::vector<std::uint16_t> Numeros;
    std::vector<std::uint16_t> Chances;
    bool operator==(const CombinaisonNC &) const = default;
};

struct FormeNC {
    int N = 0;
    int K = 0;
    bool operator==(const FormeNC &) const = default;
};

// Les 32 formes, N croissant puis k croissant.
const std::vector<FormeNC> &FormesNC();
// "05 + 02C".
QString TexteFormeNC(FormeNC forme);
// Indice de la forme parmi FormesNC(), ou -1.
int IndexFormeNC(FormeNC forme);
// Indice de la première forme de N numéros (0 pour 5, 10 pour 6, 20 pour 7, 28 pour 8,
// 31 pour 9), ou -1.
int PremierIndexFormeNC(int n);

// Refus d'une case qu'on vient de cocher : nbNumeros et nbChances comptent déjà cette case.
// Rend le texte du refus (« Vous ne pouvez pas cocher plus de 9 numéros. »...), ou rien
// quand la sélection reste permise.
std::optional<QString> RefusCocheNC(int nbNumeros, int nbChances, bool caseChance);
// Une sélection qui forme une grille : au moins cinq numéros et un numéro chance.
bool SelectionNCComplete(int nbNumeros, int nbChances);
// Une grille d'une forme jouable en combinaison N + C, numéros et chances croissants (les
// statistiques N + C d'une grille consultée) ; rien pour une forme qui ne se joue pas.
std::optional<CombinaisonNC> CombinaisonNCDeGrille(const TGrille &grille);
