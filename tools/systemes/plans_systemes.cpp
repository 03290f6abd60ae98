// Construction, vérification et mise en catalogue des plans des systèmes réducteurs.
//
//   plans_systemes construire X Y B S secondes fichier   construit un plan et l'écrit
//   plans_systemes verifier fichier...                    revérifie des plans stockés
//   plans_systemes catalogues dossier_plans dossier_data  écrit les catalogues sysXY.dat
//
// Un plan sur la sélection 1..S (numéros de base 1..B) se ramène à un recouvrement :
// sur les v = S - B numéros hors base, des blocs de k = 5 - B numéros tels que tout
// m-sous-ensemble (m = Y - B) rencontre un bloc en t = X - B numéros au moins.
// Construction : partition (principe des tiroirs) ou glouton, puis recuit simulé qui
// retire un bloc à la fois tant qu'il retrouve une couverture complète ; recherche
// exacte (séparation et évaluation) pour prouver le minimum des plus petits cas.
// Chaque plan écrit est revérifié par la vérification exhaustive du programme.

#include "core/systems/VerificationGarantie.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Masque = std::uint64_t;
using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point depuis)
{
    return std::chrono::duration<double>(Horloge::now() - depuis).count();
}

std::uint64_t RangMasque(Masque masque)
{
    std::uint64_t rang = 0;
    int i = 0;
    while (masque) {
        rang += Binomial(std::countr_zero(masque), ++i);
        masque &= masque - 1;
    }
    return rang;
}

Masque MasqueDuRang(std::uint64_t rang, int taille)
{
    Masque masque = 0;
    int a = 63;
    for (int i = taille; i >= 1; --i) {
        while (Binomial(a, i) > rang)
            --a;
        masque |= Masque{1} << a;
        rang -= Binomial(a, i);
        --a;
    }
    return masque;
}

// Sous-ensembles de taille `taille` d'un masque (appel de f pour chacun).
void SousEnsembles(Masque masque, int taille, const std::function<void(Masque)> &f)
{
    std::array<int, 64> elements{};
    int n = 0;
    for (Masque m = masque; m; m &= m - 1)
        elements[n++] = std::countr_zero(m);
    if (taille == 0) {
        f(0);
        return;
    }
    if (taille > n)
        return;
    std::array<int, 6> idx{};
    for (int i = 0; i < taille; ++i)
        idx[i] = i;
    while (true) {
        Masque s = 0;
        for (int i = 0; i < taille; ++i)
            s |= Masque{1} << elements[idx[i]];
        f(s);
        int i = taille - 1;
        while (i >= 0 && idx[i] == n - taille + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < taille; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

struct Probleme {
    int v, k, t, m;
};

// Recouvrement L(v, k, m, t) tenu à jour pendant les mouvements du recuit.
class Recouvrement
{
public:
    Recouvrement(Probleme p, std::uint64_t graine) : p_(p), alea_(graine)
    {
        const Masque tous = p_.v == 64 ? ~Masque{0} : (Masque{1} << p_.v) - 1;
        tous_ = tous;
        multiplicite_.assign(Binomial(p_.v, p_.t), 0);
        nbCibles_ = Binomial(p_.v, p_.m);
        if (p_.m > p_.t)
            compte_.assign(nbCibles_, 0);
        position_.resize(nbCibles_);
        nonCouvertes_.resize(nbCibles_);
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
        const Masque nouveau = (ancien & ~(Masque{1} << sortant)) | (Masque{1} << entrant);
        SousEnsembles(nouveau & ~(Masque{1} << entrant), p_.t - 1,
                      [&](Masque s) { Incrementer(s | (Masque{1} << entrant)); });
        SousEnsembles(ancien & ~(Masque{1} << sortant), p_.t - 1,
                      [&](Masque s) { Decrementer(s | (Masque{1} << sortant)); });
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
        for (std::uint64_t cycle = 50'000;; cycle = std::min<std::uint64_t>(cycle * 2, 20'000'000)) {
            for (std::uint64_t iteration = 0; iteration < cycle; ++iteration) {
                if (Cout() == 0)
                    return true;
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
        if (entrant < 0 || sortant < 0)
            return;
        const auto avant = static_cast<double>(Cout());
        Echanger(choisi, sortant, entrant);
        const double delta = static_cast<double>(Cout()) - avant;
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
                while (std::popcount(bloc) < p_.t)
                    bloc |= Masque{1} << ElementAuHasard(cible & ~bloc);
                while (std::popcount(bloc) < p_.k)
                    bloc |= Masque{1} << ElementAuHasard(tous_ & ~bloc);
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
        for (int i = static_cast<int>(alea_() % static_cast<unsigned>(n)); i > 0; --i)
            masque &= masque - 1;
        return std::countr_zero(masque);
    }

    std::uint64_t PremiereNonCouverte() const
    {
        return *std::min_element(nonCouvertes_.begin(), nonCouvertes_.end());
    }

private:
    void Incrementer(Masque tEnsemble)
    {
        const auto rang = RangMasque(tEnsemble);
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
        SousEnsembles(tous_ & ~tEnsemble, p_.m - p_.t, [&](Masque s) { f(RangMasque(s | tEnsemble)); });
    }
    void Sortir(std::uint64_t cible)
    {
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

// Borne inférieure connue : Schönheim quand m = t, le cas t = 1 exactement, 1 sinon.
std::size_t BorneInferieure(Probleme p)
{
    if (p.t == 1)
        return static_cast<std::size_t>((p.v - p.m + 1 + p.k - 1) / p.k);
    if (p.m != p.t)
        return 1;
    std::uint64_t borne = 1;
    for (int i = p.t - 1; i >= 0; --i) {
        const std::uint64_t n = static_cast<std::uint64_t>(p.v - i), k = static_cast<std::uint64_t>(p.k - i);
        borne = (n * borne + k - 1) / k;
    }
    return static_cast<std::size_t>(borne);
}

// Réduit une couverture complète : retire des blocs par lots (un lot qui échoue est
// rendu et le lot suivant est deux fois plus petit) tant que le recuit retrouve une
// couverture complète.
std::vector<Masque> Reduire(Recouvrement &r, Horloge::time_point fin)
{
    std::vector<Masque> meilleur = r.Blocs();
    std::size_t lot = std::max<std::size_t>(1, meilleur.size() / 16);
    const std::size_t borne = BorneInferieure(r.P());
    while (Horloge::now() < fin && meilleur.size() > borne) {
        lot = std::min(lot, meilleur.size() - borne);
        for (std::size_t i = 0; i < lot; ++i)
            r.RetirerBloc(r.BlocMoinsUtile());
        const double reste = std::chrono::duration<double>(fin - Horloge::now()).count();
        if (r.Recuit(std::max(0.05, reste / 3))) {
            meilleur = r.Blocs();
        } else if (lot == 1) {
            break;
        } else {
            r.Charger(meilleur);
            lot /= 2;
        }
    }
    return meilleur;
}

// Plus petit recouvrement trouvé dans la durée donnée, partant de `depart` s'il est
// donné (une couverture complète), sinon du glouton.
std::vector<Masque> Construire(Probleme p, double duree, const std::vector<Masque> &depart,
                               std::uint64_t graine)
{
    const auto fin =
        Horloge::now() + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(duree));
    Recouvrement r(p, graine);
    if (p.k >= p.v) {
        r.AjouterBloc((Masque{1} << p.v) - 1);
        return r.Blocs();
    }
    for (const Masque b : depart)
        r.AjouterBloc(b);
    if (r.Cout() > 0)
        r.Glouton(p.v > 30 ? 8 : 24);
    return Reduire(r, fin);
}

// Borne inférieure simple : une cible couverte par bloc au mieux.
bool ExisteCouverture(Recouvrement &r, const std::vector<Masque> &candidats, int reste,
                      std::uint64_t maxParBloc, std::uint64_t &noeuds)
{
    if (r.Cout() == 0)
        return true;
    if (reste == 0 || static_cast<std::uint64_t>(reste) * maxParBloc < r.Cout() || --noeuds == 0)
        return false;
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

// Recherche exacte : vrai quand elle prouve qu'aucun recouvrement de g blocs n'existe.
// Le premier bloc est fixé (symétrie des numéros) ; budget de nœuds borné.
bool ProuverImpossible(Probleme p, int g)
{
    if (p.v > 9 || g < 1)
        return g < 1;
    std::vector<Masque> candidats;
    SousEnsembles((Masque{1} << p.v) - 1, p.k, [&](Masque b) { candidats.push_back(b); });
    std::uint64_t maxParBloc = 0;
    for (int j = p.t; j <= std::min(p.k, p.m); ++j)
        maxParBloc += Binomial(p.k, j) * Binomial(p.v - p.k, p.m - j);
    Recouvrement r(p, 1);
    r.AjouterBloc(candidats.front());
    std::uint64_t noeuds = 2'000'000;
    const bool trouve = ExisteCouverture(r, candidats, g - 1, maxParBloc, noeuds);
    return !trouve && noeuds > 0;
}

// Partition en parts presque égales : quand T = X - B et m = Y - B le permettent, tout
// m-sous-ensemble met t éléments dans une même part ; chaque part est couverte seule.
std::vector<Masque> Partition(Probleme p, double duree, std::uint64_t graine)
{
    if (p.t < 2)
        return {};
    const int parts = (p.m - 1) / (p.t - 1);
    if (parts < 2)
        return {};
    std::vector<Masque> blocs;
    int debut = 0;
    for (int j = 0; j < parts; ++j) {
        const int n = p.v / parts + (j < p.v % parts ? 1 : 0);
        if (n >= p.t) {
            std::vector<Masque> locaux;
            if (n <= p.k)
                locaux.push_back((Masque{1} << n) - 1);
            else
                locaux = Construire({n, p.k, p.t, p.t}, duree / parts, {}, graine + j);
            for (Masque b : locaux) {
                Masque bloc = b << debut;
                for (int e = 0; std::popcount(bloc) < p.k; ++e)
                    bloc |= Masque{1} << ((debut + n + e) % p.v);
                blocs.push_back(bloc);
            }
        }
        debut += n;
    }
    return blocs;
}

struct Plan {
    int X, Y, B, S;
    std::vector<GrilleSysteme> grilles;
};

GarantieSysteme GarantieDuPlan(const Plan &plan)
{
    GarantieSysteme g{plan.X, plan.Y, {}, {}};
    for (int n = 1; n <= plan.S; ++n)
        (n <= plan.B ? g.Base : g.Selection).push_back(n);
    return g;
}

bool LirePlan(const std::string &chemin, Plan &plan)
{
    std::ifstream f(chemin);
    int g = 0;
    if (!(f >> plan.X >> plan.Y >> plan.B >> plan.S >> g))
        return false;
    plan.grilles.resize(g);
    for (auto &grille : plan.grilles)
        for (int &n : grille)
            if (!(f >> n))
                return false;
    return true;
}

// Premier nombre : X Y B S G ; puis une grille par ligne, numéros croissants.
bool EcrirePlan(const std::string &chemin, const Plan &plan)
{
    const std::string temporaire = chemin + ".part";
    {
        std::ofstream f(temporaire);
        f << plan.X << ' ' << plan.Y << ' ' << plan.B << ' ' << plan.S << ' ' << plan.grilles.size() << '\n';
        for (const auto &grille : plan.grilles)
            f << grille[0] << ' ' << grille[1] << ' ' << grille[2] << ' ' << grille[3] << ' ' << grille[4]
              << '\n';
        if (!f)
            return false;
    }
    std::filesystem::rename(temporaire, chemin);
    return true;
}

int CommandeConstruire(int X, int Y, int B, int S, double duree, const std::string &chemin)
{
    const Probleme p{S - B, 5 - B, X - B, Y - B};
    const auto debut = Horloge::now();
    Plan ancien{};
    const bool aAncien = LirePlan(chemin, ancien);
    // Graines tirées à chaque lancement : relancer l'outil explore d'autres plans.
    std::random_device hasard;
    std::vector<Masque> depart = Partition(p, duree / 4, hasard());
    std::vector<Masque> direct =
        Construire(p, (duree - Secondes(debut)) / (depart.empty() ? 1 : 2), {}, hasard());
    if (!depart.empty()) {
        depart = Construire(p, duree - Secondes(debut), depart, hasard());
        if (depart.size() < direct.size())
            direct = depart;
    }
    Plan plan{X, Y, B, S, {}};
    for (const Masque bloc : direct) {
        GrilleSysteme grille{};
        int i = 0;
        for (int n = 1; n <= B; ++n)
            grille[i++] = n;
        for (Masque m = bloc; m; m &= m - 1)
            grille[i++] = B + 1 + std::countr_zero(m);
        plan.grilles.push_back(grille);
    }
    const std::string erreur = VerifierGarantie(GarantieDuPlan(plan), plan.grilles);
    if (!erreur.empty()) {
        std::cerr << "ERREUR " << X << '/' << Y << " B" << B << " S" << S << " : " << erreur << '\n';
        return 1;
    }
    const bool optimal = plan.grilles.size() <= BorneInferieure(p) ||
                         ProuverImpossible(p, static_cast<int>(plan.grilles.size()) - 1);
    if (aAncien && ancien.grilles.size() <= plan.grilles.size()) {
        std::cout << X << '/' << Y << " B" << B << " S" << S << " : " << plan.grilles.size() << " (garde "
                  << ancien.grilles.size() << ")\n";
        return 0;
    }
    if (!EcrirePlan(chemin, plan))
        return 1;
    std::cout << X << '/' << Y << " B" << B << " S" << S << " : " << plan.grilles.size()
              << (optimal ? " optimal" : "") << " en " << Secondes(debut) << " s\n";
    return 0;
}

int CommandeVerifier(int argc, char **argv)
{
    int echecs = 0;
    for (int i = 0; i < argc; ++i) {
        Plan plan{};
        std::string erreur =
            LirePlan(argv[i], plan) ? VerifierGarantie(GarantieDuPlan(plan), plan.grilles) : "plan illisible";
        if (!erreur.empty()) {
            std::cerr << argv[i] << " : " << erreur << '\n';
            ++echecs;
        }
    }
    std::cout << argc - echecs << " plans vérifiés, " << echecs << " en échec\n";
    return echecs ? 1 : 0;
}

// Une ligne par plan, colonnes fixes : "Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 0003".
int CommandeCatalogues(const std::string &dossierPlans, const std::string &dossierData)
{
    std::map<std::string, std::vector<Plan>> parType;
    for (const auto &entree : std::filesystem::recursive_directory_iterator(dossierPlans)) {
        Plan plan{};
        if (entree.path().extension() != ".txt" || !LirePlan(entree.path().string(), plan))
            continue;
        if (!VerifierGarantie(GarantieDuPlan(plan), plan.grilles).empty() || plan.grilles.size() > 9999) {
            std::cerr << entree.path() << " refusé\n";
            return 1;
        }
        parType[std::to_string(plan.X) + std::to_string(plan.Y)].push_back(std::move(plan));
    }
    for (auto &[type, plans] : parType) {
        std::sort(plans.begin(), plans.end(),
                  [](const Plan &a, const Plan &b) { return std::tie(a.B, a.S) < std::tie(b.B, b.S); });
        std::ofstream f(dossierData + "/sys" + type + ".dat");
        for (const Plan &plan : plans) {
            char ligne[80];
            std::snprintf(ligne, sizeof ligne,
                          "S\xC3\xA9lection: %02d Garantie: %d/%d Base: %d Grilles: %04d\n", plan.S, plan.X,
                          plan.Y, plan.B, static_cast<int>(plan.grilles.size()));
            f << ligne;
        }
        std::cout << "sys" << type << ".dat : " << plans.size() << " lignes\n";
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string commande = argc > 1 ? argv[1] : "";
    if (commande == "construire" && argc == 8)
        return CommandeConstruire(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]),
                                  std::stoi(argv[5]), std::stod(argv[6]), argv[7]);
    if (commande == "verifier")
        return CommandeVerifier(argc - 2, argv + 2);
    if (commande == "catalogues" && argc == 4)
        return CommandeCatalogues(argv[2], argv[3]);
    std::cerr << "usage : plans_systemes construire X Y B S secondes fichier | verifier fichier... | "
                 "catalogues dossier_plans dossier_data\n";
    return 2;
}
