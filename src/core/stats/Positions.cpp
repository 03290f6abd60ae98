// Positions des numéros dans les tirages, forme en distances et recherches par dichotomie.
#include "core/stats/TablesTirages.h"
#include <cstdlib>

namespace
{

// Indice de valeur dans trie[bas..haut] (bornes comprises), ou -1.
int ChercherParDichotomie(const std::int32_t *trie, int valeur, int bas, int haut)
{
    // The range must be sorted in increasing order; an empty range (bas > haut) returns -1 without
    // reading the array.
    while (bas <= haut) {
        const int milieu = (bas + haut) / 2;
        if (trie[milieu] == valeur)
            return milieu;
        if (trie[milieu] > valeur)
            haut = milieu - 1;
        else
            bas = milieu + 1;
    }
    return -1;
}

} // namespace

void ConstruireTablesPositions(const BaseTirages &base, TablesTirages &tables)
{
    tables.NbTirages = base.NbTirages;
    // The sets are cleared first because Ajouter only ORs bits in.
    tables.TiragesNumeros.fill({});
    // Every row up to the capacity is rewritten, so rows past NbTirages left by a larger earlier
    // base go back to -1 and an empty mask.
    for (int d = 0; d < CapaciteTirages; ++d) {
        auto &positions = tables.PositionsNumeros[d];
        auto &chances = tables.PositionsChances[d];
        positions.fill(-1);
        chances.fill(-1);
        std::uint64_t masque = 0;
        if (d < base.NbTirages) {
            const TTirage &tirage = base.Tirages[d];
            for (int s = 0; s < 5; ++s) {
                const int k = tirage.Numeros[s] - 1;
                positions[k] = static_cast<std::int16_t>(s);
                masque |= std::uint64_t{1} << k;
                tables.TiragesNumeros[k].Ajouter(d);
            }
            // A chance outside 1 to 10, such as 0, leaves the whole chance row at -1.
            if (tirage.Chance >= 1 && tirage.Chance <= NbChances)
                chances[tirage.Chance - 1] = 5;
        }
        tables.MasquesTirages[d] = masque;
    }
}

// Needs the position tables and the whole-base NbSorties and ListesSorties built first; an empty
// base leaves distances untouched.
void ConstruireTableEcarts(const TablesTirages &tables, TableDistancesNumeros &distances)
{
    const int n = tables.NbTirages;
    if (n == 0)
        return;
    // Curseur de chaque numéro : indice, dans sa liste, de son apparition en cours.
    CompteursNumeros curseurs{};
    for (int k = 0; k < NbNumeros; ++k) {
        const auto &liste = tables.ListesSorties[k];
        const int nb = tables.NbSorties[k];
        int valeur;
        // Row 0 gives, when the number is present, the distance to its second appearance (or to n
        // if there is none), and otherwise the negated distance to its first appearance.
        if (tables.PositionsNumeros[0][k] >= 0) {
            if (nb > 1) {
                valeur = liste[1];
                curseurs[k] = 1;
            } else {
                valeur = n;
            }
        } else {
            valeur = nb == 0 ? -n : -liste[0];
        }
        distances[0][k] = static_cast<std::int16_t>(valeur);
    }
    // With 10 draws and a number in draws 2 and 6, the rows are -2, -1, 4, -3, -2, -1, 4, -3, -2,
    // -1.
    for (int r = 1; r < n; ++r) {
        for (int k = 0; k < NbNumeros; ++k) {
            const int precedente = std::abs(distances[r - 1][k]);
            int valeur;
            // A distance of 1 on the row above means draw r holds the number; the cursor then
            // steps to its next appearance, or with none left the distance runs to n.
            if (precedente == 1) {
                if (curseurs[k] + 1 >= tables.NbSorties[k]) {
                    valeur = n - r;
                } else {
                    valeur = tables.ListesSorties[k][curseurs[k] + 1] - r;
                    ++curseurs[k];
                }
            } else {
                // Otherwise draw r lacks the number, and the same next appearance is one draw
                // closer.
                valeur = -(precedente - 1);
            }
            distances[r][k] = static_cast<std::int16_t>(valeur);
        }
    }
}

int ChercherNumeroTirage(const BaseTirages &base, int d, int valeur)
{
    // The dichotomy requires the five numbers to be stored in increasing order.
    return ChercherParDichotomie(base.Tirages[d].Numeros, valeur, 0, 4);
}

int ChercherChanceTirage(const BaseTirages &base, int d, int valeur)
{
    // Les cases 5 et 6 du tirage : le numéro chance, puis une clé de date qu'aucune valeur
    // de 1 à 10 n'atteint.
    const TTirage &tirage = base.Tirages[d];
    const std::int32_t cases[2] = {tirage.Chance, tirage.DatePlusDeuxMois};
    const int indice = ChercherParDichotomie(cases, valeur, 0, 1);
    // Index 0 is the chance case, reported as column 5 to match PositionsChances.
    return indice < 0 ? -1 : 5 + indice;
}

bool ChercherEntierTrieBorne(const std::int32_t *trie, int valeur, int dernier)
{
    return ChercherParDichotomie(trie, valeur, 0, dernier) >= 0;
}
