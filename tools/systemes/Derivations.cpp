/*
 * Derives covering designs from designs that are already stored instead of searching for new ones.
 * There are three ways: dropping one element from a covering, appending j new numbers to a smaller
 * covering, or splitting the selection into parts that are each covered by a stored X/X plan. Each
 * result is passed through Completer, so every block ends up with k elements and no block appears
 * twice. An empty result means the construction does not apply.
 */
#include "Derivations.h"

#include "Plans.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

std::vector<Masque> Completer(std::vector<Masque> blocs, int v, int k)
{
    // Only bits that are absent raise the popcount, so the block gets the smallest missing
    // elements until it reaches k. For example, with v = 6 and k = 3, {4} becomes {0, 1, 4}.
    for (Masque &bloc : blocs)
        for (int e = 0; std::popcount(bloc) < k && e < v; ++e)
            bloc |= Bit(e);
    // Blocks that differed before completion can become equal after it, so sorting and removing
    // duplicates is what makes the returned blocks distinct.
    std::sort(blocs.begin(), blocs.end());
    blocs.erase(std::unique(blocs.begin(), blocs.end()), blocs.end());
    return blocs;
}

std::vector<Masque> SansUnElement(const std::vector<Masque> &blocs, int v, int k)
{
    const std::unordered_set<Masque> existants(blocs.begin(), blocs.end());
    // A truncated block is dropped if adding some single element y to it gives another existing
    // block. In that case the other block already covers every t-subset of the truncated block.
    auto contenuAilleurs = [&](Masque ampute, Masque bloc) {
        for (int y = 0; y <= v; ++y)
            if (!(ampute & Bit(y)) && (ampute | Bit(y)) != bloc && existants.count(ampute | Bit(y)))
                return true;
        return false;
    };
    int retire = 0;
    std::size_t restants = SIZE_MAX;
    // Each element of 0..v is tried in turn, and the one that leaves the fewest blocks is kept.
    // With the strict comparison, ties go to the lowest x.
    for (int x = 0; x <= v; ++x) {
        std::size_t n = blocs.size();
        for (const Masque bloc : blocs)
            n -= (bloc & Bit(x)) && contenuAilleurs(bloc & ~Bit(x), bloc);
        if (n < restants) {
            restants = n;
            retire = x;
        }
    }
    std::vector<Masque> derives;
    for (const Masque bloc : blocs) {
        if ((bloc & Bit(retire)) && contenuAilleurs(bloc & ~Bit(retire), bloc))
            continue;
        const Masque bas = bloc & (Bit(retire) - 1);
        // Bits below the removed element stay in place, and bits above it move down one position.
        // For example, removing 2 from {0, 3, 5} gives {0, 2, 4}.
        derives.push_back(bas | ((bloc >> (retire + 1)) << retire));
    }
    return Completer(std::move(derives), v, k);
}

namespace
{

// Recouvrement C(v, k, t) : évident (un bloc quand t = 0 ou v <= k, des blocs disjoints
// quand t = 1), sinon le plan X/X stocké qui s'y ramène (B = 5 - k numéros de base) ;
// vide sans plan.
std::vector<Masque> Recouvrement(const std::string &dossierPlans, int v, int k, int t)
{
    // When t = 0, or when every element fits in one block, a single block is enough. When t = 1,
    // consecutive runs of k elements are used, and the last run may be shorter until Completer
    // fills it.
    if (t == 0 || v <= k)
        return {Premiers(std::min(v, k))};
    if (t == 1) {
        std::vector<Masque> blocs;
        for (int debut = 0; debut < v; debut += k)
            blocs.push_back(Premiers(std::min(k, v - debut)) << debut);
        return blocs;
    }
    // B = 5 - k base numbers reduce the covering to a stored X/X plan with X = t + B on v + B
    // numbers. If B is negative or X is above 4, the result is empty.
    const int B = 5 - k;
    return B >= 0 && t + B <= 4 ? BlocsStockes(dossierPlans, t + B, t + B, B, v + B) : std::vector<Masque>{};
}

} // namespace

std::vector<Masque> AvecNouveaux(const std::string &dossierPlans, int X, int B, int S)
{
    const Probleme p = ProblemeDe(X, X, B, S);
    std::vector<Masque> meilleur;
    // The j new numbers are the last ones, anciens..v-1. The loop does not run when t < 2, and
    // then the result is empty.
    for (int j = 1; j < p.k && j < p.v && p.t >= 2; ++j) {
        const int anciens = p.v - j;
        std::vector<Masque> blocs = Recouvrement(dossierPlans, anciens, p.k, p.t);
        const std::vector<Masque> avecNouveaux = Recouvrement(dossierPlans, anciens, p.k - j, p.t - 1);
        if (blocs.empty() || avecNouveaux.empty())
            continue;
        for (const Masque reste : avecNouveaux)
            blocs.push_back(reste | (Premiers(p.v) & ~Premiers(anciens)));
        if (meilleur.empty() || blocs.size() < meilleur.size())
            meilleur = std::move(blocs);
    }
    return Completer(std::move(meilleur), p.v, p.k);
}

std::vector<Masque> Partage(const std::string &dossierPlans, int X, int Y, int B, int S)
{
    const Probleme p = ProblemeDe(X, Y, B, S);
    if (p.m == p.t)
        return {};
    // This value is a quarter of the maximum, so adding two costs in the recurrence cannot
    // overflow.
    constexpr std::size_t Impossible = std::numeric_limits<std::size_t>::max() / 4;
    // Coût d'une part de a numéros : le plan X/X sur a numéros hors base.
    std::vector<std::vector<Masque>> couvertures(static_cast<std::size_t>(p.v + 1));
    std::vector<std::size_t> cout(static_cast<std::size_t>(p.v + 1), Impossible);
    for (int a = 0; a <= p.v; ++a) {
        // A part with fewer than t numbers costs 0 blocks. A part of at most k numbers fits in a
        // single block. Larger parts need a stored plan, and without one the cost is Impossible.
        if (a < p.t) {
            cout[a] = 0;
        } else if (a <= p.k) {
            couvertures[a] = {Premiers(a)};
            cout[a] = 1;
        } else if (couvertures[a] = BlocsStockes(dossierPlans, X, X, B, a + B); !couvertures[a].empty()) {
            cout[a] = couvertures[a].size();
        }
    }
    const int partsMax = p.t == 1 ? 1 : (p.m - 1) / (p.t - 1);
    std::size_t meilleurCout = Impossible;
    std::vector<int> meilleur;
    for (int parts = 1; parts <= partsMax; ++parts) {
        // n is the count of numbers placed in parts, and d = v - n are left aside, with parts(t-1)
        // + d = m - 1. For m = 6 and t = 3, at most 2 parts are allowed. With two parts d = 1, and
        // two parts of 2 plus 1 left aside make 5, so a 6-draw must put 3 numbers in one part.
        const int n = p.v - (p.m - 1 - parts * (p.t - 1));
        // plusPetit[j][s] : coût minimal de s numéros en j parts ; taille[j][s] : la dernière part.
        std::vector<std::vector<std::size_t>> plusPetit(parts + 1,
                                                        std::vector<std::size_t>(n + 1, Impossible));
        std::vector<std::vector<int>> taille(parts + 1, std::vector<int>(n + 1, 0));
        plusPetit[0][0] = 0;
        for (int j = 1; j <= parts; ++j)
            for (int s = 0; s <= n; ++s)
                for (int a = 0; a <= s; ++a)
                    if (plusPetit[j - 1][s - a] + cout[a] < plusPetit[j][s]) {
                        plusPetit[j][s] = plusPetit[j - 1][s - a] + cout[a];
                        taille[j][s] = a;
                    }
        if (plusPetit[parts][n] < meilleurCout) {
            meilleurCout = plusPetit[parts][n];
            meilleur.clear();
            // The walk goes back from the last part, so meilleur lists the part sizes in reverse
            // order. The order does not change the cost.
            for (int j = parts, s = n; j > 0; s -= taille[j][s], --j)
                meilleur.push_back(taille[j][s]);
        }
    }
    std::vector<Masque> blocs;
    int debut = 0;
    // Each part gets the next run of numbers starting at debut. Parts smaller than t add no
    // blocks, and the numbers from n to v-1 are not placed in any part.
    for (const int a : meilleur) {
        for (const Masque b : couvertures[a])
            blocs.push_back(b << debut);
        debut += a;
    }
    return Completer(std::move(blocs), p.v, p.k);
}
