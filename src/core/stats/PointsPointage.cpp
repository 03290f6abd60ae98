/*
 * Turns the base into the points of the tally graph in one pass over the last draws: each number
 * adds a point in its own column, colored by its selection state, and the draw's chance number
 * then adds a yellow point in columns 50 to 59.
 */
#include "core/stats/PointsPointage.h"

GraphePointage PointsPointage(const BaseTirages &base, const EtatsSelectionNumeros &etats,
                              const CouleursPointage &couleurs)
{
    const int n = base.NbTirages;
    // With 100 draws, rows 71 to 100 (30 draws) are used; with 12 draws, rows 1 to 12 are used.
    GraphePointage graphe{n < NbTiragesPointage ? 1 : n - NbTiragesPointage + 1, n, {}};
    for (int i = graphe.minimum; i <= n; ++i) {
        const TTirage &tirage = base.Tirages[i - 1];
        for (const int numero : tirage.Numeros) {
            // The state is read at numero - 1, so every draw number must be 1 to 49.
            switch (etats[numero - 1]) {
            case -1:
                graphe.points.push_back({numero, i, numero, couleurs.neutres});
                break;
            case 0:
                graphe.points.push_back({numero, i, numero, couleurs.prioriteAbsolue});
                break;
            case 1:
                graphe.points.push_back({numero, i, numero, couleurs.prioriteSecondaire});
                break;
            default:
                break;
            }
        }
        // A chance of 0 adds no point; chance 3 goes to column 49 + 3 = 52 with the label 3.
        if (tirage.Chance != 0)
            graphe.points.push_back({NbNumeros + tirage.Chance, i, tirage.Chance, CouleursGraphes::Jaune});
    }
    return graphe;
}
