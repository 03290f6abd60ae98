/*
 * Finds a low-cost set of columns that covers every row of a sparse matrix. MatriceCouverture
 * stores each column's cost and row list; after Indexer it can also list each row's columns.
 * RechercheCouverture builds a first cover greedily, then runs a local search on it. That search
 * adds a column for a random uncovered row, drops the least useful columns, and raises the weight
 * of rows that stay uncovered. CouvertureMinimale restarts this search with new seeds until the
 * deadline or the target cost is reached.
 */
#include "Couverture.h"

#include <algorithm>

// Row indices are stored back to back, and debutColonne_ records where each column's list ends, so
// Indexer must be called again after any new column.
void MatriceCouverture::AjouterColonne(std::uint32_t cout, const std::vector<std::uint32_t> &lignes)
{
    cout_.push_back(cout);
    lignes_.insert(lignes_.end(), lignes.begin(), lignes.end());
    debutColonne_.push_back(lignes_.size());
}

// Builds the row-to-column index with a counting sort. It counts each row's entries, turns the
// counts into start offsets, then fills colonnes_. Because columns are visited in increasing
// order, each row's column list comes out sorted.
void MatriceCouverture::Indexer()
{
    debutLigne_.assign(nbLignes_ + 1, 0);
    for (const std::uint32_t l : lignes_)
        ++debutLigne_[l + 1];
    for (std::uint32_t l = 0; l < nbLignes_; ++l)
        debutLigne_[l + 1] += debutLigne_[l];
    colonnes_.resize(lignes_.size());
    // These are write cursors, one per row, starting at each row's offset. For example, if rows 0
    // and 1 have 2 and 3 entries, the cursors are 0 and 2.
    std::vector<std::uint64_t> position(debutLigne_.begin(), debutLigne_.end() - 1);
    for (std::uint32_t c = 0; c < NbColonnes(); ++c)
        Lignes(c, [&](std::uint32_t l) { colonnes_[position[l]++] = c; });
}

std::uint64_t CoutTotal(const MatriceCouverture &matrice, const std::vector<std::uint32_t> &colonnes)
{
    std::uint64_t total = 0;
    for (const std::uint32_t c : colonnes)
        total += matrice.Cout(c);
    return total;
}

namespace
{

// Marks "no column", both for an empty choice and for an index not yet placed.
constexpr std::uint32_t Aucune = UINT32_MAX;
// Une recherche qui n'a rien gagné depuis deux fois le temps qu'elle a mis à trouver son
// meilleur (et au moins ce délai) s'arrête ; la suivante repart, une fois sur deux de ce
// meilleur, une fois sur deux de rien, avec d'autres tirages.
constexpr Horloge::duration Patience = std::chrono::milliseconds(500);

// All rows start uncovered with weight 1. A column outside the solution scores the total weight of
// the uncovered rows it would cover. A column inside scores minus the weight of the rows only it
// covers, and Ajouter and Retirer keep these values up to date.
class RechercheCouverture
{
public:
    RechercheCouverture(const MatriceCouverture &m, std::uint64_t graine)
        : m_(m), alea_(graine), dans_(m.NbColonnes(), 0), permise_(m.NbColonnes(), 1),
          score_(m.NbColonnes(), 0), date_(m.NbColonnes(), 0), positionSolution_(m.NbColonnes(), Aucune),
          compte_(m.NbLignes(), 0), somme_(m.NbLignes(), 0), poids_(m.NbLignes(), 1),
          positionDecouverte_(m.NbLignes())
    {
        for (std::uint32_t l = 0; l < m.NbLignes(); ++l) {
            positionDecouverte_[l] = l;
            decouvertes_.push_back(l);
        }
        for (std::uint32_t c = 0; c < m.NbColonnes(); ++c)
            m.Lignes(c, [&](std::uint32_t) { ++score_[c]; });
    }

    std::vector<std::uint32_t> Resoudre(const std::vector<std::uint32_t> &depart, Horloge::time_point fin,
                                        std::uint64_t borne)
    {
        // A row with no column can never be covered, so the empty result means there is no cover.
        for (std::uint32_t l = 0; l < m_.NbLignes(); ++l) {
            bool couvrable = false;
            m_.Colonnes(l, [&](std::uint32_t) { couvrable = true; });
            if (!couvrable)
                return {};
        }
        // The starting columns may contain duplicates, and adding a column twice would count its
        // cost twice.
        for (const std::uint32_t c : depart)
            if (!dans_[c])
                Ajouter(c);
        Glouton();
        std::vector<std::uint32_t> meilleure = solution_;
        std::uint64_t meilleurCout = cout_;
        std::uint32_t dernier = Aucune;
        const auto debut = Horloge::now();
        auto progres = debut;
        for (std::uint64_t pas = 1; meilleurCout > borne; ++pas) {
            // The clock is read only every 64 steps. The patience grows with the time taken to
            // find the best so far: a best found 300 ms after the start allows 600 ms without
            // progress, while one found at 100 ms still allows 500 ms.
            if ((pas & 63) == 0) {
                const auto maintenant = Horloge::now();
                if (maintenant >= fin || maintenant - progres > std::max(2 * (progres - debut), Patience))
                    break;
            }
            // Every row is covered, so this is a full cover. It is kept if it is cheaper than the
            // best, then one column is dropped so the search goes on.
            if (decouvertes_.empty()) {
                if (cout_ < meilleurCout) {
                    meilleure = solution_;
                    meilleurCout = cout_;
                    progres = Horloge::now();
                }
                Sortir(MoinsUtile(Aucune), pas);
                continue;
            }
            const std::uint32_t ligne = decouvertes_[alea_() % decouvertes_.size()];
            dernier = MeilleureEntrante(ligne);
            Ajouter(dernier);
            date_[dernier] = pas;
            // Keeps removing columns until the current solution is cheaper than the best. The
            // column just added is never removed here.
            while (cout_ >= meilleurCout && solution_.size() > 1)
                Sortir(MoinsUtile(dernier), pas);
            // Rows that stay uncovered get heavier. Every column covering them gains the same
            // amount, and all those columns are outside the solution.
            for (const std::uint32_t l : decouvertes_) {
                ++poids_[l];
                m_.Colonnes(l, [&](std::uint32_t c) { ++score_[c]; });
            }
        }
        return meilleure;
    }

private:
    // Score par unité de coût : a meilleur que b ; à égalité, le plus ancien.
    bool Meilleure(std::uint32_t a, std::uint32_t b) const
    {
        if (b == Aucune)
            return true;
        // The costs are cross-multiplied to avoid division. A score of 6 at cost 3 beats 5 at cost
        // 3, because 6*3 > 5*3.
        const std::int64_t gauche = score_[a] * m_.Cout(b), droite = score_[b] * m_.Cout(a);
        return gauche != droite ? gauche > droite : date_[a] < date_[b];
    }

    // Inside the solution, scores are zero or negative. The highest ratio therefore belongs to the
    // column whose removal uncovers the least weight per unit of cost.
    std::uint32_t MoinsUtile(std::uint32_t exclue) const
    {
        std::uint32_t choisie = Aucune;
        for (const std::uint32_t c : solution_)
            if (c != exclue && Meilleure(c, choisie))
                choisie = c;
        return choisie;
    }

    // A column removed by Retirer is skipped until one of its rows changes state. If every
    // candidate for the row is blocked, the best one is used anyway.
    std::uint32_t MeilleureEntrante(std::uint32_t ligne) const
    {
        std::uint32_t permise = Aucune, toute = Aucune;
        m_.Colonnes(ligne, [&](std::uint32_t c) {
            if (Meilleure(c, toute))
                toute = c;
            if (permise_[c] && Meilleure(c, permise))
                permise = c;
        });
        return permise != Aucune ? permise : toute;
    }

    void Glouton()
    {
        while (!decouvertes_.empty())
            Ajouter(MeilleureEntrante(decouvertes_[alea_() % decouvertes_.size()]));
        // A zero score means every row of the column is also covered by another column. The index
        // is checked again because Retirer moves the last column into the freed place.
        for (std::size_t i = solution_.size(); i-- > 0;)
            if (i < solution_.size() && score_[solution_[i]] == 0)
                Retirer(solution_[i]);
    }

    void Sortir(std::uint32_t c, std::uint64_t pas)
    {
        if (c == Aucune)
            return;
        Retirer(c);
        date_[c] = pas;
    }

    void Ajouter(std::uint32_t c)
    {
        dans_[c] = 1;
        cout_ += m_.Cout(c);
        score_[c] = -score_[c];
        positionSolution_[c] = static_cast<std::uint32_t>(solution_.size());
        solution_.push_back(c);
        m_.Lignes(c, [&](std::uint32_t l) {
            // somme_ adds up the indices of the columns covering a row. When a single column
            // covers the row, somme_ is that column's index: covered by 3 and 7, the sum is 10,
            // and removing 7 leaves 3.
            somme_[l] += c;
            if (++compte_[l] == 1) {
                Couvrir(l);
                m_.Colonnes(l, [&](std::uint32_t autre) {
                    permise_[autre] = 1;
                    if (autre != c)
                        score_[autre] -= poids_[l];
                });
            } else {
                // The column that covered the row alone is no longer its only cover, so removing
                // it would cost less.
                if (compte_[l] == 2)
                    score_[somme_[l] - c] += poids_[l];
                m_.Colonnes(l, [&](std::uint32_t autre) { permise_[autre] = 1; });
            }
        });
    }

    void Retirer(std::uint32_t c)
    {
        dans_[c] = 0;
        cout_ -= m_.Cout(c);
        score_[c] = -score_[c];
        const std::uint32_t pos = positionSolution_[c];
        solution_[pos] = solution_.back();
        positionSolution_[solution_[pos]] = pos;
        solution_.pop_back();
        positionSolution_[c] = Aucune;
        m_.Lignes(c, [&](std::uint32_t l) {
            somme_[l] -= c;
            if (--compte_[l] == 0) {
                Decouvrir(l);
                m_.Colonnes(l, [&](std::uint32_t autre) {
                    permise_[autre] = 1;
                    if (autre != c)
                        score_[autre] += poids_[l];
                });
            } else {
                if (compte_[l] == 1)
                    score_[somme_[l]] -= poids_[l];
                m_.Colonnes(l, [&](std::uint32_t autre) { permise_[autre] = 1; });
            }
        });
        // Blocks re-entry until Ajouter or Retirer touches one of this column's rows.
        permise_[c] = 0;
    }

    // Removes the row by swapping it with the last one and popping, which keeps
    // positionDecouverte_ in step.
    void Couvrir(std::uint32_t l)
    {
        const std::uint32_t pos = positionDecouverte_[l];
        decouvertes_[pos] = decouvertes_.back();
        positionDecouverte_[decouvertes_[pos]] = pos;
        decouvertes_.pop_back();
    }
    void Decouvrir(std::uint32_t l)
    {
        positionDecouverte_[l] = static_cast<std::uint32_t>(decouvertes_.size());
        decouvertes_.push_back(l);
    }

    const MatriceCouverture &m_;
    std::mt19937_64 alea_;
    std::vector<std::uint8_t> dans_, permise_;
    std::vector<std::int64_t> score_;
    std::vector<std::uint64_t> date_;
    std::vector<std::uint32_t> positionSolution_, solution_;
    std::vector<std::uint32_t> compte_;
    std::vector<std::uint64_t> somme_;
    std::vector<std::int64_t> poids_;
    std::vector<std::uint32_t> positionDecouverte_, decouvertes_;
    std::uint64_t cout_ = 0;
};

} // namespace

// Attempt 0 starts from depart, odd attempts start from the best cover so far, and even attempts
// start from nothing. If fin has already passed, no attempt runs and the result is empty.
std::vector<std::uint32_t> CouvertureMinimale(const MatriceCouverture &matrice,
                                              const std::vector<std::uint32_t> &depart,
                                              Horloge::time_point fin, std::uint64_t borne,
                                              std::uint64_t graine)
{
    std::vector<std::uint32_t> meilleure;
    std::uint64_t meilleurCout = UINT64_MAX;
    for (std::uint64_t essai = 0; Horloge::now() < fin && meilleurCout > borne; ++essai) {
        RechercheCouverture recherche(matrice, graine + essai);
        std::vector<std::uint32_t> colonnes = recherche.Resoudre(essai == 0  ? depart
                                                                 : essai % 2 ? meilleure
                                                                             : std::vector<std::uint32_t>{},
                                                                 fin, borne);
        // An empty result stops the restarts and is returned as is.
        if (colonnes.empty())
            return {};
        if (const std::uint64_t cout = CoutTotal(matrice, colonnes); cout < meilleurCout) {
            meilleure = std::move(colonnes);
            meilleurCout = cout;
        }
    }
    return meilleure;
}
