/*
 * Fills, sorts and plots the statistics table: RemplirLignesStats writes one row per number and
 * per chance number, TrierBlocsLignesStats reorders each block by one column, and
 * PointsGraphiqueStats reads the rows in their current order.
 */
#include "core/stats/LignesStats.h"

#include "core/stats/EcartsSuites.h"
#include <utility>

namespace
{

std::int16_t Signe(std::uint16_t mot)
{
    // Reinterprets the 16-bit count as signed, so values above 32767 wrap to negative.
    return static_cast<std::int16_t>(mot);
}

} // namespace

void RemplirLignesStats(TableLignesStats &lignes, const TablesTirages &tables, int premier, int dernier)
{
    for (int i = 0; i < NbLignesStats; ++i) {
        LigneStats &ligne = lignes[i];
        const bool chance = i >= NbNumeros;
        // Rows 49 to 58 hold chance numbers, so row 50 is chance 2.
        ligne[ColonneNumero] = static_cast<std::int16_t>(chance ? i - NbNumeros + 1 : i + 1);
        const EcartsSuites r =
            CalculerEcartsSuitesElement(tables, chance, chance ? i - NbNumeros : i, premier, dernier);
        ligne[ColonneNbFois] = Signe(r.NbFois);
        ligne[ColonneEcart] = Signe(r.Ecart);
        ligne[ColonneEcartMax] = Signe(r.EcartMax);
        ligne[ColonneSuite] = Signe(r.Suite);
        ligne[ColonneSuiteMax] = Signe(r.SuiteMax);
        ligne[ColonneEcartPrecedent] = Signe(r.EcartPrecedent);
        ligne[ColonneSuitePrecedente] = Signe(r.SuitePrecedente);
    }
}

std::int16_t PartitionnerLignesStats(TableLignesStats &lignes, std::int16_t premiere, std::int16_t derniere,
                                     int cle)
{
    // The pivot row itself stops the first downward scan, and after each swap the swapped rows
    // stop later scans, so neither index leaves the range.
    const std::int16_t pivot = lignes[premiere][cle];
    int i = premiere - 1;
    int j = derniere + 1;
    for (;;) {
        do
            --j;
        while (lignes[j][cle] > pivot);
        do
            ++i;
        while (lignes[i][cle] < pivot);
        if (j <= i)
            return static_cast<std::int16_t>(j);
        std::swap(lignes[i], lignes[j]);
    }
}

void TrierLignesStats(TableLignesStats &lignes, std::int16_t premiere, std::int16_t derniere, int cle)
{
    if (derniere <= premiere)
        return;
    const std::int16_t coupure = PartitionnerLignesStats(lignes, premiere, derniere, cle);
    // With the first row as pivot the cut stays below derniere, so both halves shrink and the
    // recursion ends.
    TrierLignesStats(lignes, premiere, coupure, cle);
    TrierLignesStats(lignes, static_cast<std::int16_t>(coupure + 1), derniere, cle);
}

void TrierBlocsLignesStats(TableLignesStats &lignes, int cle)
{
    // Sorting the blocks apart keeps numbers in rows 0 to 48, which PointsGraphiqueStats relies on
    // to choose the colour rule.
    TrierLignesStats(lignes, 0, NbNumeros - 1, cle);
    TrierLignesStats(lignes, NbNumeros, NbLignesStats - 1, cle);
}

std::vector<PointGraphe> PointsGraphiqueStats(const TableLignesStats &lignes, const BaseTirages &base,
                                              int dernier, std::uint32_t couleurSortis,
                                              std::uint32_t couleurNonSortis)
{
    std::vector<PointGraphe> points;
    points.reserve(NbLignesStats);
    for (int p = 0; p < NbLignesStats; ++p) {
        const int numero = lignes[p][ColonneNumero];
        std::uint32_t couleur;
        if (p < NbNumeros)
            couleur = ChercherNumeroTirage(base, dernier, numero) >= 0 ? couleurSortis : couleurNonSortis;
        else
            couleur = ChercherChanceTirage(base, dernier, numero) >= 0 ? CouleursGraphes::Bleu
                                                                       : CouleursGraphes::Jaune;
        // x follows the row's position after sorting, not the element's number.
        points.push_back({p + 1, lignes[p][ColonneNbFois], numero, couleur});
    }
    return points;
}
