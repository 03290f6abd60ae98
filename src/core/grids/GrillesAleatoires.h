#pragma once
// Grilles au hasard de la sélection des grilles au choix : les 32 formes jouables
// proposées, le tirage des numéros d'une grille et le remplissage de la liste en saisie.

#include "core/app/HasardRuntime.h"
#include "core/grids/Grilles.h"

#include <QString>
#include <vector>

struct FormeGrille {
    int Numeros = 5;
    int Chances = 1;
    bool operator==(const FormeGrille &) const = default;
};

// Les 32 formes dont le prix est un vrai prix, dans l'ordre des boutons : « 05 + 01C » à
// « 05 + 10C », « 06 + 01C » à « 06 + 10C », « 07 + 01C » à « 07 + 08C », « 08 + 01C » à
// « 08 + 03C », « 09 + 01C ».
const std::vector<FormeGrille> &FormesAleatoires();
// « 06 + 02C ».
QString LibelleForme(const FormeGrille &forme);

// Une grille tirée : ses numéros et ses chances dans l'ordre du tirage, tous distincts
// (un tirage qui retombe sur une valeur déjà prise est jeté et refait).
struct GrilleTiree {
    std::vector<int> Numeros;
    std::vector<int> Chances;
};
GrilleTiree TirerGrille(HasardRuntime &hasard, const FormeGrille &forme);

// Place laissée aux grilles au hasard : 10000 − nbGrilles (la grille en saisie comptée).
inline int PlaceAleatoire(int nbGrilles)
{
    return CapaciteGrilles + 1 - nbGrilles;
}
// Edit24Change : le nombre tapé (vide ou 0 : 1), ramené entre 1 et 10000 − nbGrilles.
int BornerNombreAleatoire(const QString &texte, int nbGrilles);

// nombre ≥ 2 grilles tirées dans la liste en saisie : la première prend la place de la
// grille en saisie (la dernière), chacune au prix de sa forme, numéros et chances
// croissants ; la dernière tirée devient la grille en saisie. Le nombre est borné par la
// place restante.
void AjouterGrillesAleatoires(ListeGrilles &grilles, const FormeGrille &forme, int nombre,
                              HasardRuntime &hasard);
