/*
 * Keeps a set of k-blocks together with its coverage, updated on each change. multiplicite_ counts
 * the blocks holding each t-subset. When m > t, compte_ counts the covered t-subsets inside each
 * m-target. nonCouvertes_ with position_ forms an indexed set of uncovered targets, so Cout is
 * O(1). Glouton completes a partial cover, Recuit applies annealed swap moves, Reduire removes
 * blocks in batches, and ExisteCouverture is the depth-first search behind ProuverImpossible.
 */
#include "Recouvrement.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace
{

// Recouvrement L(v, k, m, t) tenu à jour pendant les mouvements du recuit.
class Recouvrement
{
public:
    Recouvrement(Probleme p, std::uint64_t graine) : p_(p), alea_(graine)
    {
        tous_ = Premiers(p_.v);
        multiplicite_.assign(Binomial(p_.v, p_.t), 0);
        nbCibles_ = Binomial(p_.v, p_.m);
        // When m == t a target is itself a t-subset, so compte_ is not needed.
        if (p_.m > p_.t)
            compte_.assign(nbCibles_, 0);
        position_.resize(nbCibles_);
        nonCouvertes_.resize(nbCibles_);
        // At the start every target is uncovered and sits at its own index.
        for (std::uint64_t i = 0; i < nbCibles_; ++i) {
            position_[i] = static_cast<std::int64_t>(i);
            nonCouvertes_[i] = i;
        }
    }

    const Probleme &P() const { return p_; }
    std::size_t Cout() const { return nonCouvertes_.size(); }
    const std::vector<Masque> &Blocs() const { return blocs_; }

    void AjouterBloc(Masque bloc)
    {
        blocs_.push_back(bloc);
        SousEnsembles(bloc, p_.t, [&](Masque s) { Incrementer(s); });
    }
    void RetirerBloc(std::size_t i)
    {
        // Moves the last block into slot i, so block order is not preserved.
        SousEnsembles(blocs_[i], p_.t, [&](Masque s) { Decrementer(s); });
        blocs_[i] = blocs_.back();
        blocs_.pop_back();
    }
    void Charger(const std::vector<Masque> &blocs)
    {
        while (!blocs_.empty())
            RetirerBloc(blocs_.size() - 1);
        for (const Masque b : blocs)
            AjouterBloc(b);
    }
    // Échange de l'élément `sortant` du bloc i contre `entrant`.
    void Echanger(std::size_t i, int sortant, int entrant)
    {
        const Masque ancien = blocs_[i];
        const Masque nouveau = (ancien & ~Bit(sortant)) | Bit(entrant);
        // Only t-subsets holding `entrant` are gained and only those holding `sortant` are lost.
        // Gains are applied first, so a target covered both ways never passes through
        // nonCouvertes_. `sortant` must be in the block and `entrant` must not.
        SousEnsembles(nouveau & ~Bit(entrant), p_.t - 1, [&](Masque s) { Incrementer(s | Bit(entrant)); });
        SousEnsembles(ancien & ~Bit(sortant), p_.t - 1, [&](Masque s) { Decrementer(s | Bit(sortant)); });
        blocs_[i] = nouveau;
    }

    // Bloc le moins utile : le moins de T-sous-ensembles qu'il est seul à couvrir.
    std::size_t BlocMoinsUtile()
    {
        std::size_t meilleur = 0;
        int meilleurCompte = 1 << 30;
        for (std::size_t i = 0; i < blocs_.size(); ++i) {
            int seuls = 0;
            SousEnsembles(blocs_[i], p_.t, [&](Masque s) { seuls += multiplicite_[RangMasque(s)] == 1; });
            // The count is scaled by 1024 and a random 0..1023 is added, so a lower count always
            // wins and ties are broken at random.
            seuls = seuls * 1024 + static_cast<int>(alea_() % 1024);
            if (seuls < meilleurCompte) {
                meilleurCompte = seuls;
                meilleur = i;
            }
        }
        return meilleur;
    }

    // Recuit guidé : une cible non couverte tirée au hasard, le bloc qui la rencontre
    // le plus, un échange qui l'en rapproche. Refroidissements successifs de plus en plus
    // longs jusqu'à la couverture complète (vrai) ou la fin de la durée (faux).
    bool Recuit(double duree)
    {
        constexpr double t0 = 0.6, tFin = 0.05;
        const auto debut = Horloge::now();
        std::uniform_real_distribution<double> uniforme(0.0, 1.0);
        double temperature = t0;
        // Each cycle doubles, from 50,000 up to 20,000,000 iterations. The temperature restarts at
        // t0 and decays geometrically to tFin over the cycle; halfway through it is
        // 0.6·(0.05/0.6)^0.5 ≈ 0.173.
        for (std::uint64_t cycle = 50'000;; cycle = std::min<std::uint64_t>(cycle * 2, 20'000'000)) {
            for (std::uint64_t iteration = 0; iteration < cycle; ++iteration) {
                if (Cout() == 0)
                    return true;
                // The clock and temperature are refreshed only every 256 iterations.
                if ((iteration & 255) == 0) {
                    if (Secondes(debut) >= duree)
                        return false;
                    temperature =
                        t0 * std::pow(tFin / t0, static_cast<double>(iteration) / static_cast<double>(cycle));
                }
                Mouvement(temperature, uniforme(alea_));
            }
        }
    }

    void Mouvement(double temperature, double tirage)
    {
        // Needs Cout() > 0; Recuit checks this first.
        const Masque cible = MasqueDuRang(nonCouvertes_[alea_() % Cout()], p_.m);
        std::size_t choisi = 0;
        int meilleure = -1, ex = 0;
        for (std::size_t i = 0; i < blocs_.size(); ++i) {
            const int inter = std::popcount(blocs_[i] & cible);
            if (inter > meilleure) {
                meilleure = inter;
                choisi = i;
                ex = 1;
            } else if (inter == meilleure && alea_() % ++ex == 0) {
                choisi = i;
            }
        }
        const int entrant = ElementAuHasard(cible & ~blocs_[choisi]);
        const int sortant = ElementAuHasard(blocs_[choisi] & ~cible);
        // Nothing to swap when the block already contains the target or lies inside it.
        if (entrant < 0 || sortant < 0)
            return;
        const auto avant = static_cast<double>(Cout());
        Echanger(choisi, sortant, entrant);
        const double delta = static_cast<double>(Cout()) - avant;
        // Metropolis rule: a worse move is undone by the reverse swap unless the draw falls below
        // exp(-delta/T). With delta=1 and T=0.6 it is kept about 19% of the time.
        if (delta > 0 && tirage >= std::exp(-delta / temperature))
            Echanger(choisi, entrant, sortant);
    }

    // Glouton : pour une cible non couverte, le meilleur de quelques blocs qui la couvrent.
    void Glouton(int essais)
    {
        while (Cout() > 0) {
            const Masque cible = MasqueDuRang(nonCouvertes_[alea_() % Cout()], p_.m);
            Masque meilleur = 0;
            std::size_t meilleurCout = SIZE_MAX;
            for (int e = 0; e < essais; ++e) {
                Masque bloc = 0;
                // Each candidate takes t elements of the target, so it covers the target and the
                // loop always progresses.
                while (std::popcount(bloc) < p_.t)
                    bloc |= Bit(ElementAuHasard(cible & ~bloc));
                while (std::popcount(bloc) < p_.k)
                    bloc |= Bit(ElementAuHasard(tous_ & ~bloc));
                AjouterBloc(bloc);
                if (Cout() < meilleurCout) {
                    meilleurCout = Cout();
                    meilleur = bloc;
                }
                RetirerBloc(blocs_.size() - 1);
            }
            AjouterBloc(meilleur);
        }
    }

    int ElementAuHasard(Masque masque)
    {
        const int n = std::popcount(masque);
        if (n == 0)
            return -1;
        // Drops the lowest bits a random number of times, then returns the next one.
        for (int i = static_cast<int>(alea_() % static_cast<unsigned>(n)); i > 0; --i)
            masque &= masque - 1;
        return std::countr_zero(masque);
    }

    std::uint64_t PremiereNonCouverte() const
    {
        // Needs at least one uncovered target; ExisteCouverture checks this first.
        return *std::min_element(nonCouvertes_.begin(), nonCouvertes_.end());
    }

private:
    void Incrementer(Masque tEnsemble)
    {
        const auto rang = RangMasque(tEnsemble);
        // Only the transition from 0 to 1 changes coverage.
        if (multiplicite_[rang]++ != 0)
            return;
        if (p_.m == p_.t)
            Sortir(rang);
        else
            Cibles(tEnsemble, [&](std::uint64_t c) {
                if (compte_[c]++ == 0)
                    Sortir(c);
            });
    }
    void Decrementer(Masque tEnsemble)
    {
        const auto rang = RangMasque(tEnsemble);
        if (--multiplicite_[rang] != 0)
            return;
        if (p_.m == p_.t)
            Entrer(rang);
        else
            Cibles(tEnsemble, [&](std::uint64_t c) {
                if (--compte_[c] == 0)
                    Entrer(c);
            });
    }
    template <typename F> void Cibles(Masque tEnsemble, F f)
    {
        // Enumerates the C(v-t, m-t) m-supersets of the t-subset.
        SousEnsembles(tous_ & ~tEnsemble, p_.m - p_.t, [&](Masque s) { f(RangMasque(s | tEnsemble)); });
    }
    void Sortir(std::uint64_t cible)
    {
        // Swap-remove in O(1); -1 marks the target as covered.
        const auto pos = position_[cible];
        const auto dernier = nonCouvertes_.back();
        nonCouvertes_[pos] = dernier;
        position_[dernier] = pos;
        nonCouvertes_.pop_back();
        position_[cible] = -1;
    }
    void Entrer(std::uint64_t cible)
    {
        position_[cible] = static_cast<std::int64_t>(nonCouvertes_.size());
        nonCouvertes_.push_back(cible);
    }

    Probleme p_;
    std::mt19937_64 alea_;
    Masque tous_ = 0;
    std::uint64_t nbCibles_ = 0;
    std::vector<std::uint32_t> multiplicite_;
    std::vector<std::uint8_t> compte_;
    std::vector<std::int64_t> position_;
    std::vector<std::uint64_t> nonCouvertes_;
    std::vector<Masque> blocs_;
};

// Réduit une couverture complète : retire des blocs par lots (un lot qui échoue est
// rendu et le lot suivant est deux fois plus petit) tant que le recuit retrouve une
// couverture complète.
std::vector<Masque> Reduire(Recouvrement &r, Horloge::time_point fin)
{
    std::vector<Masque> meilleur = r.Blocs();
    // For example, 100 blocks give a first batch of 6.
    std::size_t lot = std::max<std::size_t>(1, meilleur.size() / 16);
    const std::size_t borne = BorneInferieure(r.P());
    while (Horloge::now() < fin && meilleur.size() > borne) {
        // A batch never takes the size below the lower bound.
        lot = std::min(lot, meilleur.size() - borne);
        for (std::size_t i = 0; i < lot; ++i)
            r.RetirerBloc(r.BlocMoinsUtile());
        // Each attempt gets a third of the remaining time, at least 0.05 s.
        if (r.Recuit(std::max(0.05, Restant(fin) / 3))) {
            meilleur = r.Blocs();
        } else if (lot == 1) {
            break;
        } else {
            // Restores the best cover and halves the batch.
            r.Charger(meilleur);
            lot /= 2;
        }
    }
    return meilleur;
}

// Borne inférieure simple : une cible couverte par bloc au mieux.
bool ExisteCouverture(Recouvrement &r, const std::vector<Masque> &candidats, int reste,
                      std::uint64_t maxParBloc, std::uint64_t &noeuds)
{
    if (r.Cout() == 0)
        return true;
    // `reste` blocks cover at most reste·maxParBloc targets. When the node budget reaches 0 the
    // search stops, and false then proves nothing.
    if (reste == 0 || static_cast<std::uint64_t>(reste) * maxParBloc < r.Cout() || --noeuds == 0)
        return false;
    // Any cover must contain a block meeting this target in at least t elements, so only those
    // candidates are tried.
    const Masque cible = MasqueDuRang(r.PremiereNonCouverte(), r.P().m);
    for (const Masque b : candidats) {
        if (std::popcount(b & cible) < r.P().t)
            continue;
        r.AjouterBloc(b);
        const bool trouve = ExisteCouverture(r, candidats, reste - 1, maxParBloc, noeuds);
        r.RetirerBloc(r.Blocs().size() - 1);
        if (trouve || noeuds == 0)
            return trouve;
    }
    return false;
}

} // namespace

std::size_t BorneInferieure(Probleme p)
{
    // The blocks must leave at most m-1 elements uncovered. For v=10, m=3, k=3 this gives
    // ceil(8/3) = 3.
    if (p.t == 1)
        return static_cast<std::size_t>((p.v - p.m + 1 + p.k - 1) / p.k);
    if (p.m != p.t)
        return 1;
    std::uint64_t borne = 1;
    // Nested ceilings from the inside out. For v=7, k=3, t=2: i=1 gives ceil(6/2) = 3, then i=0
    // gives ceil(7·3/3) = 7.
    for (int i = p.t - 1; i >= 0; --i) {
        const std::uint64_t n = static_cast<std::uint64_t>(p.v - i), k = static_cast<std::uint64_t>(p.k - i);
        borne = (n * borne + k - 1) / k;
    }
    return static_cast<std::size_t>(borne);
}

std::vector<Masque> ReduireParRecuit(Probleme p, const std::vector<Masque> &depart, Horloge::time_point fin,
                                     std::uint64_t graine)
{
    if (p.k >= p.v)
        return {Premiers(p.v)};
    Recouvrement r(p, graine);
    for (const Masque b : depart)
        r.AjouterBloc(b);
    if (r.Cout() > 0)
        r.Glouton(p.v > 30 ? 8 : 24);
    return Reduire(r, fin);
}

// Le premier bloc est fixé (symétrie des numéros) ; budget de nœuds borné.
bool ProuverImpossible(Probleme p, int g)
{
    // Returns true only for g < 1; for v > 9 the search is not tried.
    if (p.v > 9 || g < 1)
        return g < 1;
    std::vector<Masque> candidats;
    SousEnsembles(Premiers(p.v), p.k, [&](Masque b) { candidats.push_back(b); });
    std::uint64_t maxParBloc = 0;
    for (int j = p.t; j <= std::min(p.k, p.m); ++j)
        maxParBloc += Binomial(p.k, j) * Binomial(p.v - p.k, p.m - j);
    Recouvrement r(p, 1);
    // The first candidate is forced into every cover the search tries.
    r.AjouterBloc(candidats.front());
    std::uint64_t noeuds = 2'000'000;
    const bool trouve = ExisteCouverture(r, candidats, g - 1, maxParBloc, noeuds);
    // True only when the search ran to completion within its budget without finding a cover.
    return !trouve && noeuds > 0;
}
