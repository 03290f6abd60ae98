/*
 * Scores grids against single draws and adds the results up over a range of draws.
 * EvaluerPremierTirage and EvaluerSecondTirage count the numbers and chance numbers found. A
 * four-number grid without chance goes straight to a rank; every other grid builds a key from its
 * shape and its matches and reads winners per rank from the row of a table of multiple grids.
 * CalculerBilan walks the positions of the range and sends each draw to the first-draw or
 * second-draw accumulator, which adds winners and winners × payout into one BilanGrille per grid.
 * It also collects distinct dates, which Investissement multiplies by the stake.
 */
#include "core/grids/EvaluationGains.h"

#include <algorithm>
#include <set>

namespace
{

// Adds one result into the per-rank totals. Each rank index r that has winners adds its count, and
// count × the payout of rank r + 1 at position p; a non-winning result adds nothing. For example,
// 2 winners at index 3 with a payout of 10.5 add 2 winners and 21.0.
void Ajouter(BilanRangs &bilan, const ResultatGrille &resultat, const BaseTirages &base, int p, int nbRangs)
{
    if (!resultat.Gagnante)
        return;
    for (int r = 0; r < nbRangs; ++r)
        if (const int gagnants = resultat.Gagnants[r]) {
            bilan.Gagnants[r] += gagnants;
            bilan.Montants[r] += gagnants * RapportRang(base, p, r + 1);
        }
}

// Une grille aux numéros ou chances répétés pourrait composer la clé d'une autre
// forme : au-delà de cinq numéros ou d'une chance trouvés, ou hors des formes
// couvertes, aucune ligne ne s'applique.
bool CleValide(const TGrille &grille, const ResultatGrille &resultat)
{
    return resultat.NumerosTrouves <= 5 && resultat.ChancesTrouvees <= 1 &&
           grille.NbNumeros() <= MaxNumerosTarif && grille.NbChances() <= MaxChancesTarif;
}

// Les gagnants par rang de la ligne trouvée dans la table ; rien quand aucune ligne.
void RelireGagnants(const TableGrillesMultiples &table, int ligne, ResultatGrille &resultat)
{
    // A negative row means the key is absent from the table, so the result keeps Gagnante false
    // and zero winners.
    if (ligne < 0)
        return;
    resultat.Gagnante = true;
    // Table ranks start at 1 and Gagnants starts at index 0. Only the first NbRangs entries are
    // written; the others stay zero.
    for (int r = 1; r <= table.NbRangs(); ++r)
        resultat.Gagnants[r - 1] = table.Gagnants(ligne, r);
}

} // namespace

bool EstGrilleQuatreNumeros(const TGrille &grille)
{
    return grille.NbNumeros() == 4 && grille.NbChances() == 0;
}

int NumerosTrouves(const TGrille &grille, const TTirage &tirage)
{
    return static_cast<int>(std::count_if(grille.Numeros.begin(), grille.Numeros.end(),
                                          [&tirage](int numero) { return NumeroSorti(numero, tirage); }));
}

int ChancesTrouvees(const TGrille &grille, const TTirage &tirage)
{
    return static_cast<int>(std::count(grille.Chances.begin(), grille.Chances.end(), tirage.Chance));
}

ResultatGrille EvaluerPremierTirage(const TGrille &grille, const TTirage &tirage)
{
    ResultatGrille resultat;
    resultat.NumerosTrouves = NumerosTrouves(grille, tirage);
    resultat.ChancesTrouvees = ChancesTrouvees(grille, tirage);
    // The row of RangsGain is the matches capped at 5, and column 0 is the no-chance column. A
    // rank at or past NbRangsPremierTirage leaves the grid non-winning.
    if (EstGrilleQuatreNumeros(grille)) {
        const int rang = RangsGain[std::min(resultat.NumerosTrouves, 5)][0];
        if (rang < NbRangsPremierTirage) {
            resultat.Gagnante = true;
            resultat.Gagnants[rang] = 1;
        }
        return resultat;
    }
    if (!CleValide(grille, resultat))
        return resultat;
    // The table depends on the draw's date, and its key is built from the count of numbers, the
    // numbers found, the count of chances and the chances found.
    const TableGrillesMultiples &table = TablePremierTirage(tirage.Date);
    RelireGagnants(table,
                   table.Chercher(CleGrillesMultiples(grille.NbNumeros(), resultat.NumerosTrouves,
                                                      grille.NbChances(), resultat.ChancesTrouvees)),
                   resultat);
    return resultat;
}

ResultatGrille EvaluerSecondTirage(const TGrille &grille, const TTirage &tirage)
{
    ResultatGrille resultat;
    resultat.NumerosTrouves = NumerosTrouves(grille, tirage);
    // ChancesTrouvees stays 0 here, so only the numbers enter the second-draw key.
    if (!CleValide(grille, resultat))
        return resultat;
    const TableGrillesMultiples &table = GrillesMultiples2nd();
    RelireGagnants(table, table.Chercher(CleGrillesMultiples2nd(grille.NbNumeros(), resultat.NumerosTrouves)),
                   resultat);
    return resultat;
}

double RapportRang(const BaseTirages &base, int p, int rang)
{
    return base.Rapports[p - 1].Rangs[rang - 1].Rapport;
}

double BilanGrille::Total() const
{
    double total = 0.0;
    for (const double montant : PremierTirage.Montants)
        total += montant;
    for (const double montant : SecondTirage.Montants)
        total += montant;
    return total;
}

void CumulerGainsTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                        std::vector<BilanGrille> &bilans)
{
    const TTirage &tirage = base.Tirages[p - 1];
    // bilans is indexed in step with grilles and must hold at least one entry per grid.
    for (std::size_t i = 0; i < grilles.size(); ++i)
        Ajouter(bilans[i].PremierTirage, EvaluerPremierTirage(grilles[i], tirage), base, p,
                NbRangsPremierTirage);
}

void CumulerGains2ndTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                           std::vector<BilanGrille> &bilans)
{
    const TTirage &tirage = base.Tirages[p - 1];
    for (std::size_t i = 0; i < grilles.size(); ++i)
        if (JoueSecondTirage(grilles[i]))
            Ajouter(bilans[i].SecondTirage, EvaluerSecondTirage(grilles[i], tirage), base, p,
                    NbRangsSecondTirage);
}

BilanGains CalculerBilan(const BaseTirages &base, const ListeGrilles &grilles, int premier, int dernier)
{
    BilanGains bilan;
    bilan.Grilles.resize(grilles.size());
    std::set<int> joursPremier;
    std::set<int> joursSecond;
    // Positions are clamped to 1..NbTirages. With 1200 draws, premier 0 and dernier 5000 run
    // 1..1200. premier > dernier gives an empty bilan with zero days.
    for (int p = std::max(premier, 1); p <= std::min(dernier, base.NbTirages); ++p) {
        const TTirage &tirage = base.Tirages[p - 1];
        // A draw that is neither a first nor a second draw adds nothing, and its date is not
        // recorded.
        if (EstPremierTirage(tirage)) {
            CumulerGainsTirage(base, grilles, p, bilan.Grilles);
            bilan.AvecPremierTirage = true;
            joursPremier.insert(tirage.Date);
        } else if (EstSecondTirage(tirage)) {
            CumulerGains2ndTirage(base, grilles, p, bilan.Grilles);
            bilan.AvecSecondTirage = true;
            joursSecond.insert(tirage.Date);
        }
    }
    bilan.JoursPremierTirage = static_cast<int>(joursPremier.size());
    // Second-only days are the second-draw dates with no first draw. First draws on dates A and B
    // plus second draws on B and C give 2 first days and 1 second-only day.
    bilan.JoursSecondTirageSeul = static_cast<int>(std::count_if(
        joursSecond.begin(), joursSecond.end(), [&](int jour) { return !joursPremier.contains(jour); }));
    return bilan;
}

double Investissement(const TGrille &grille, const BilanGains &bilan)
{
    // With 2 first days and 1 second-only day, a grid with a stake of 2.2 that plays the second
    // draw invests 6.6; one that does not play it invests 4.4.
    const int jours = bilan.JoursPremierTirage + (JoueSecondTirage(grille) ? bilan.JoursSecondTirageSeul : 0);
    return grille.Mise * jours;
}
