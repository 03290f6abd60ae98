/*
 * Draws random grids by rejection: each value comes from tirer and is drawn again when already
 * taken. AjouterGrillesAleatoires then sorts each draw, prices it without the option and appends
 * it in place of the grid being typed.
 */
#include "core/grids/GrillesAleatoires.h"

#include "core/grids/Bulletins.h"

#include <algorithm>
#include <array>

namespace
{

// Tire nombre valeurs distinctes de 1 à maximum, dans l'ordre du tirage.
std::vector<int> TirerValeurs(const std::function<int(int)> &tirer, int nombre, int maximum)
{
    // One table per call, so numbers and chances are tracked apart; its 49 slots cover maximum up
    // to 49, and nombre must not exceed maximum or the loop never ends.
    std::array<bool, 49> prises{};
    std::vector<int> valeurs;
    valeurs.reserve(nombre);
    while (static_cast<int>(valeurs.size()) < nombre) {
        const int r = tirer(maximum);
        if (prises[r])
            continue;
        prises[r] = true;
        valeurs.push_back(r + 1);
    }
    return valeurs;
}

} // namespace

GrilleTiree TirerGrille(const std::function<int(int)> &tirer, const FormeNC &forme)
{
    GrilleTiree grille;
    grille.Numeros = TirerValeurs(tirer, forme.N, 49);
    grille.Chances = TirerValeurs(tirer, forme.K, 10);
    return grille;
}

int BornerNombreAleatoire(const QString &texte, int nbGrilles)
{
    return BornerNumero(texte, PlaceAleatoire(nbGrilles));
}

void AjouterGrillesAleatoires(ListeGrilles &grilles, const FormeNC &forme, int nombre,
                              const std::function<int(int)> &tirer)
{
    // The last grid is the one being typed and is dropped; max(0, …) covers an empty list.
    // Example: 3 grids give depart 2, so nombre is capped at 9997.
    const int depart = std::max(0, static_cast<int>(grilles.size()) - 1);
    nombre = std::min(nombre, CapaciteGrilles - depart);
    grilles.resize(depart);
    for (int j = 0; j < nombre; ++j) {
        GrilleTiree tiree = TirerGrille(tirer, forme);
        std::sort(tiree.Numeros.begin(), tiree.Numeros.end());
        std::sort(tiree.Chances.begin(), tiree.Chances.end());
        grilles.push_back(ConstruireGrille(std::move(tiree.Numeros), std::move(tiree.Chances), false));
    }
}
