#pragma once
// Grilles au hasard de la sélection des grilles au choix : le tirage des numéros d'une
// grille d'une des 32 formes jouables (FormesNC, « 05 + 01C » à « 09 + 01C », dans l'ordre
// des boutons) et le remplissage de la liste en saisie.

#include "core/grids/FormesNC.h"
#include "core/grids/Grilles.h"

#include <QString>
#include <functional>
#include <vector>

// tirer(n) : une valeur au hasard de 0 à n - 1 (le générateur du runtime).

// Une grille tirée : ses numéros et ses chances dans l'ordre du tirage, tous distincts
// (un tirage qui retombe sur une valeur déjà prise est jeté et refait).
struct GrilleTiree {
    std::vector<int> Numeros;
    std::vector<int> Chances;
};
GrilleTiree TirerGrille(const std::function<int(int)> &tirer, const FormeNC &forme);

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
void AjouterGrillesAleatoires(ListeGrilles &grilles, const FormeNC &forme, int nombre,
                              const std::function<int(int)> &tirer);
