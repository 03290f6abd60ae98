/*
 * Turns the state of the number boxes into a selection and lists the draws linked to it.
 * ValiderSelection reads the boxes through EtatsBruts and fills the checked, complement and greyed
 * lists and the two maps from a number to its row. Then, depending on how many numbers are
 * checked, it finds the draws that hold the selection and spreads them over the rows with Ajouter.
 */
#include "core/lists/Selection.h"

#include <algorithm>

namespace
{

// Appends draw d to row ligne and counts it in nb. The row is the number's place in the complement
// or in the greyed list, as a carte gives it.
void Ajouter(std::array<LigneTirages, 48> &lignes, std::array<std::uint16_t, NbNumeros> &nb,
             std::uint16_t ligne, int d)
{
    lignes[ligne][nb[ligne]] = std::uint16_t(d);
    ++nb[ligne];
}

// Les deux variantes à un seul numéro coché : tous les autres numéros du tirage, ou ceux
// de la carte seulement.
void ListerSortiesNumero(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                         std::array<std::uint16_t, NbNumeros> &nb, const std::array<std::uint16_t, 50> &carte,
                         const ListesNumeros &listes, const CompteursNumeros &nbListes,
                         const TSelection &selection, bool filtre)
{
    nb.fill(0);
    // selection[1] is the only checked number; listes[a - 1] holds the draws where it came out.
    const int a = selection[1];
    for (int i = 0; i < nbListes[std::size_t(a - 1)]; ++i) {
        const int d = listes[std::size_t(a - 1)][std::size_t(i)];
        for (const std::int32_t m : base.Tirages[std::size_t(d)].Numeros) {
            // The checked number itself is never counted. Without filtre, every other number has a
            // row in the map; with filtre, only mapped numbers are kept.
            if (m == a || (filtre && carte[std::size_t(m)] == HorsSelection))
                continue;
            Ajouter(lignes, nb, carte[std::size_t(m)], d);
        }
    }
}

} // namespace

// Walks draws 0 to n - 1 once, with one cursor per checked number, as a merge of their draw lists
// read in ascending order; a draw is kept when every cursor sits on it. With 3 and 7 checked,
// lists [1, 4, 9] and [4, 5, 9] keep draws 4 and 9, and selection[49] becomes 2.
void ListerTiragesSelection(const ListesNumeros &listes, const CompteursNumeros &nb, LigneTirages &tirages,
                            TSelection &selection, int n)
{
    const int k = selection[0];
    std::array<int, NbNumeros> curseurs{};
    int trouves = 0;
    for (int d = 0; d < n; ++d) {
        int egaux = 0;
        for (int j = 1; j <= k; ++j) {
            const std::size_t m = selection[std::size_t(j)] - 1u;
            int &curseur = curseurs[m];
            if (curseur < nb[m] && listes[m][std::size_t(curseur)] == d) {
                ++egaux;
                ++curseur;
            }
        }
        if (egaux == k)
            tirages[std::size_t(trouves++)] = std::uint16_t(d);
    }
    selection[49] = std::uint16_t(trouves);
}

void ListerSortiesAvecNumero(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                             std::array<std::uint16_t, NbNumeros> &nb,
                             const std::array<std::uint16_t, 50> &carte, const ListesNumeros &listes,
                             const CompteursNumeros &nbListes, const TSelection &selection)
{
    ListerSortiesNumero(base, lignes, nb, carte, listes, nbListes, selection, false);
}

void ListerSortiesAvecNumeroFiltre(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                                   std::array<std::uint16_t, NbNumeros> &nb,
                                   const std::array<std::uint16_t, 50> &carte, const ListesNumeros &listes,
                                   const CompteursNumeros &nbListes, const TSelection &selection)
{
    ListerSortiesNumero(base, lignes, nb, carte, listes, nbListes, selection, true);
}

// For each draw kept in tirages (selection[49] of them), counts every number of that draw that has
// a row in carte. With CasesCochees the checked numbers are HorsSelection, so only the others are
// counted.
void ListerSortiesAvecSelection(const BaseTirages &base, std::array<LigneTirages, 48> &lignes,
                                std::array<std::uint16_t, NbNumeros> &nb,
                                const std::array<std::uint16_t, 50> &carte, const TSelection &selection,
                                const LigneTirages &tirages)
{
    nb.fill(0);
    for (int i = 0; i < selection[49]; ++i) {
        const int d = tirages[std::size_t(i)];
        for (const std::int32_t m : base.Tirages[std::size_t(d)].Numeros)
            if (carte[std::size_t(m)] != HorsSelection)
                Ajouter(lignes, nb, carte[std::size_t(m)], d);
    }
}

// bruts[0] counts the boxes in the given state, and bruts[n] is 1 for each such number n; this is
// the layout compared with the file selection.
std::array<std::uint16_t, 50> EtatsBruts(const CasesSelection &cases, EtatCase etat)
{
    std::array<std::uint16_t, 50> bruts{};
    for (int n = 1; n <= NbNumeros; ++n)
        if (cases[std::size_t(n - 1)] == etat) {
            bruts[std::size_t(n)] = 1;
            ++bruts[0];
        }
    return bruts;
}

BilanValidation ValiderSelection(const CasesSelection &cases, const BaseTirages &base,
                                 const TablesTirages &tables, SelectionNumeros &s)
{
    const std::array<std::uint16_t, 50> cochees = EtatsBruts(cases, EtatCase::Cochee);
    const std::array<std::uint16_t, 50> grisees = EtatsBruts(cases, EtatCase::Grisee);
    BilanValidation bilan;
    bilan.K = cochees[0];
    bilan.G = grisees[0];
    // Greyed numbers with nothing checked are refused before anything in s is changed.
    if (bilan.K == 0 && bilan.G > 0) {
        bilan.Refusee = true;
        return bilan;
    }
    // Saving is offered only when something is checked and the checked or greyed set differs from
    // the file's.
    bilan.SauverActive =
        bilan.K > 0 && (cochees != s.SelectionFichier || grisees != s.SelectionFichierGrisee);

    // Répartition des numéros dans les trois sélections et les deux cartes.
    s.Selection[0] = std::uint16_t(bilan.K);
    s.SelectionComplement[0] = std::uint16_t(NbNumeros - bilan.K);
    s.SelectionSecondaire[0] = std::uint16_t(bilan.G);
    s.CasesCochees[0] = std::uint16_t(bilan.K);
    s.CasesGrisees[0] = std::uint16_t(bilan.G);
    int k = 0, c = 0, g = 0;
    for (int n = 1; n <= NbNumeros; ++n) {
        const auto numero = std::size_t(n);
        if (cochees[numero]) {
            s.Selection[std::size_t(++k)] = std::uint16_t(n);
            s.CasesCochees[numero] = HorsSelection;
            s.CasesGrisees[numero] = HorsSelection;
            s.EtatsSelection[numero - 1] = 0;
            continue;
        }
        // Sans aucun coché, le 49e numéro du complément tombe dans la case [49].
        s.SelectionComplement[std::size_t(++c)] = std::uint16_t(n);
        // The value is the number's place in the complement, counted from 0: with 3 and 7 checked,
        // 5 is the fourth unchecked number and gets 3.
        s.CasesCochees[numero] = std::uint16_t(c - 1);
        if (grisees[numero]) {
            s.SelectionSecondaire[std::size_t(++g)] = std::uint16_t(n);
            s.CasesGrisees[numero] = std::uint16_t(g - 1);
            s.EtatsSelection[numero - 1] = 1;
        } else {
            s.CasesGrisees[numero] = HorsSelection;
            s.EtatsSelection[numero - 1] = -1;
        }
    }

    // Tirages de la sélection sur l'intervalle du calcul.
    if (bilan.K >= 2 && bilan.K <= 10) {
        // Draws are listed only for 2 to 10 checked numbers; with none, or more than 10, the draw
        // tables in s keep their contents.
        ListerTiragesSelection(tables.ListesSortiesIntervalle, tables.NbSortiesIntervalle, s.TiragesSelection,
                               s.Selection, base.NbTirages);
        ListerSortiesAvecSelection(base, s.ListesSortiesSelection, s.NbSortiesSelection, s.CasesCochees,
                                   s.Selection, s.TiragesSelection);
        if (bilan.G > 0)
            ListerSortiesAvecSelection(base, s.ListesSortiesSecondaire, s.NbSortiesSecondaire, s.CasesGrisees,
                                       s.Selection, s.TiragesSelection);
    } else if (bilan.K == 1) {
        // One checked number needs no merge, since its own draw list gives the draws directly.
        ListerSortiesAvecNumero(base, s.ListesSortiesSelection, s.NbSortiesSelection, s.CasesCochees,
                                tables.ListesSortiesIntervalle, tables.NbSortiesIntervalle, s.Selection);
        if (bilan.G > 0)
            ListerSortiesAvecNumeroFiltre(base, s.ListesSortiesSecondaire, s.NbSortiesSecondaire,
                                          s.CasesGrisees, tables.ListesSortiesIntervalle,
                                          tables.NbSortiesIntervalle, s.Selection);
    }
    return bilan;
}

// etatBoutons is indexed by number from 1, and only state 1 checks a box; a short span leaves the
// higher boxes at their default.
CasesSelection CasesChoixLibre(std::span<const int> etatBoutons)
{
    CasesSelection cases{};
    for (int n = 1; n <= NbNumeros && n < int(etatBoutons.size()); ++n)
        if (etatBoutons[std::size_t(n)] == 1)
            cases[std::size_t(n - 1)] = EtatCase::Cochee;
    return cases;
}

// Numbers outside 1 to NbNumeros are ignored.
CasesSelection CasesTirage(const TTirage &tirage)
{
    CasesSelection cases{};
    for (const std::int32_t numero : tirage.Numeros)
        if (numero >= 1 && numero <= NbNumeros)
            cases[std::size_t(numero - 1)] = EtatCase::Cochee;
    return cases;
}
