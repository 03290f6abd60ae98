/*
 * Refreshes stored extreme combinations once the base has more draws than the stored results.
 * MettreAJourResultats recounts the whole base through RechercherExtremes. It uses a direct report
 * whose receiver gathers lines, records and bounds into locals. It then asks CombNewSearch, for
 * each newly added draw, which of that draw's combinations reach the thresholds, and marks the
 * matching recounted lines. MiseAJourTirage walks the k-subsets of one draw's five boxes in nested
 * order. Each depth narrows the co-occurrence lists or counts before the next position is chosen.
 */
#include "core/search/MiseAJourResultats.h"
#include "core/search/CoSorties.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/SelectionExtremes.h"
#include <QSet>
#include <algorithm>

namespace
{

// Combinaisons de k cases p1 < ... < pk du tirage n, dans l'ordre imbriqué ; chaque
// profondeur m - 1 tient, pour les cases après pm, les tirages (1 à n) qui contiennent les m
// numéros choisis et celui de la case.
class MiseAJourTirage
{
public:
    MiseAJourTirage(const InstantaneTirages &tirages, int k, const BorneInfSup &bornes, int n)
        : tirages_(tirages), k_(k), bornes_(bornes), n_(n), tirage_(tirages.Numeros[n - 1]),
          maximum_(bornes.Sup)
    {
    }

    // Size 2 uses the pair count, and sizes 3 to 5 recurse from position 1. Any larger size leaves
    // the list empty, because a draw holds only five numbers.
    QStringList Lignes()
    {
        if (k_ == 2)
            Paires();
        else if (k_ <= 5)
            Choisir(1, 0);
        return lignes_;
    }

private:
    struct Profondeur {
        ListesCases listes;
        CompteursCases nb{};
    };

    // For each first box i from 0 to 3, one call fills nb for every later box s. nb[s] is then the
    // count of the pair formed by boxes i and s.
    void Paires()
    {
        CompteursCases nb{};
        for (int i = 0; i < 4; ++i) {
            positions_[0] = i;
            CompterCoSortiesPaires(tirages_.ListesSorties, tirages_, nb, tirage_[i] - 1, i, n_);
            for (int s = i + 1; s < 5; ++s) {
                positions_[1] = s;
                Examiner(nb[s]);
            }
        }
    }

    // Position m (base 1) de la combinaison, sur les cases debut à 5 - (k - m) - 1.
    void Choisir(int m, int debut)
    {
        // Leaves room for the k - m positions still to choose. For example, with k = 3 and m = 1,
        // p stops at box 2, so boxes 3 and 4 remain for positions 2 and 3.
        for (int p = debut; p <= std::min(4, 4 - (k_ - m)); ++p) {
            positions_[m - 1] = p;
            if (m == k_) {
                // The last position reads the count that the level before it computed for box p.
                Examiner(profondeurs_[k_ - 2].nb[p]);
                continue;
            }
            // Position 1 builds lists from the whole-base occurrences of one number. Middle
            // positions narrow the previous depth's list for box p. The position before last only
            // counts, since no deeper list is needed.
            if (m == 1) {
                ListerCoSortiesIntervalle(tirages_, tirages_.ListesSorties, profondeurs_[0].listes,
                                          profondeurs_[0].nb, tirage_[p] - 1, p, n_);
            } else if (m <= k_ - 2) {
                ListerCoSorties(tirages_, profondeurs_[m - 2].listes[p], profondeurs_[m - 1].listes,
                                profondeurs_[m - 1].nb, p, n_);
            } else {
                if (k_ >= 4 && profondeurs_[k_ - 3].nb[p] < maximum_)
                    continue; // aucune extension ne peut atteindre le maximum
                CompterCoSorties(profondeurs_[k_ - 3].listes[p], tirages_, profondeurs_[k_ - 2].nb, p, n_);
            }
            Choisir(m + 1, p + 1);
        }
    }

    // Sizes 4 and 5 keep a running maximum, so a later line must at least equal the best count
    // already given. For example, with Sup 3 and counts 4, 3, 5 in turn, only the lines counted 4
    // and 5 are added.
    void Examiner(int nbFois)
    {
        if (k_ <= 3) {
            if (nbFois >= bornes_.Sup)
                Ajouter(nbFois);
            if (nbFois - 1 == bornes_.Inf)
                Ajouter(nbFois);
        } else if (nbFois >= maximum_) {
            maximum_ = nbFois;
            Ajouter(nbFois);
        }
    }

    void Ajouter(int nbFois)
    {
        // Numbers are read through positions_, so each line lists the draw's numbers in increasing
        // box order.
        std::array<std::uint16_t, 5> numeros{};
        for (int i = 0; i < k_; ++i)
            numeros[i] = tirage_[positions_[i]];
        lignes_.append(TexteLigneCombinaison(std::span(numeros.data(), k_), nbFois) + MarqueNouvelle);
    }

    const InstantaneTirages &tirages_;
    const int k_;
    const BorneInfSup bornes_;
    const int n_;
    const NumerosTirage &tirage_;
    int maximum_;
    std::array<int, 5> positions_{};
    std::array<Profondeur, 4> profondeurs_;
    QStringList lignes_;
};

} // namespace

QStringList CombNewSearch(const InstantaneTirages &tirages, int taille, const BorneInfSup &bornes, int n)
{
    return MiseAJourTirage(tirages, taille, bornes, n).Lignes();
}

ResultatsMisAJour MettreAJourResultats(const InstantaneTirages &base, int taille, const BorneInfSup &bornes,
                                       int tiragesStockes, const QStringList &lignesStockees)
{
    ResultatsMisAJour resultat;
    resultat.Sup = bornes.Sup;
    const int nbTirages = base.NbTirages;
    // When there is nothing new to count, or the size gets a message from MessageTailleSansTirage,
    // stored lines come back with their marks cut. AEcrire stays false and Inf stays empty.
    if (tiragesStockes >= nbTirages || MessageTailleSansTirage(taille)) {
        resultat.Lignes = lignesStockees;
        CouperApresParenthese(resultat.Lignes);
        return resultat;
    }

    // Recompte sur toute la base, puis les lignes que la fin d'une recherche garderait.
    const bool maximaSeuls = nbTirages <= SeuilMaximaSeuls;
    QStringList lignes;
    LotFiches fiches;
    std::optional<int> inf;
    RecepteurRecherche recepteur;
    // RapportDirect calls these lambdas synchronously, so the captured locals are complete when
    // RechercherExtremes returns.
    recepteur.Lignes = [&](const QStringList &recues) { lignes += recues; };
    recepteur.Resultats = [&](const LotFiches &lot) {
        for (std::size_t i = 0; i < lot.size(); ++i)
            fiches.Ajouter(lot[i]);
    };
    recepteur.Bornes = [&](int, std::optional<int> infCalculee, int sup) {
        inf = infCalculee;
        resultat.Sup = sup;
    };
    RapportDirect rapport(recepteur);
    RechercherExtremes(base, {taille, false, maximaSeuls, bornes.Sup}, rapport);
    if (maximaSeuls) {
        FiltrerListeDeuxValeurs(lignes, bornes.Inf, resultat.Sup);
    } else {
        // This dereferences inf, so the recount must have reported bounds with a lower bound.
        lignes = RemplirListeExtremes(fiches, *inf, resultat.Sup);
        resultat.Inf = inf;
    }

    QSet<QString> apportees;
    // Scans draws T + 1 to N, never below 1. Lines are matched by their CleLigne key, not by full
    // text.
    for (int n = std::max(tiragesStockes + 1, 1); n <= nbTirages; ++n)
        for (const QString &ligne : CombNewSearch(base, taille, bornes, n))
            apportees.insert(CleLigne(ligne));
    for (QString &ligne : lignes)
        if (apportees.contains(CleLigne(ligne)))
            ligne += MarqueNouvelle;
    resultat.Lignes = lignes;
    resultat.AEcrire = true;
    return resultat;
}
