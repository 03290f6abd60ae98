// Construction, vérification et mise en catalogue des plans des systèmes réducteurs.
//
//   plans_systemes construire X Y B S secondes fichier   construit un plan et l'écrit
//   plans_systemes harmoniser dossier_plans               plans tirés des autres plans
//   plans_systemes groupes X Y B S secondes [groupe...]   recouvrements invariants, groupe par groupe
//   plans_systemes verifier fichier...                    revérifie des plans stockés
//   plans_systemes catalogues dossier_plans dossier_data  écrit les catalogues sysXY.dat
//
// Un plan sur la sélection 1..S (numéros de base 1..B) se ramène à un recouvrement :
// sur les v = S - B numéros hors base, des blocs de k = 5 - B numéros tels que tout
// m-sous-ensemble (m = Y - B) rencontre un bloc en t = X - B numéros au moins.
// Construction : le plus petit des départs (le plan déjà stocké, le plan de S + 1 privé
// d'un numéro, le partage de la sélection en parts couvertes par les plans X/X, les
// recouvrements invariants sous des groupes de permutations), puis recuit simulé qui
// retire des blocs ; recherche exacte pour prouver le minimum des plus petits cas.
// Chaque plan écrit est revérifié par la vérification exhaustive du programme.

#include "Derivations.h"
#include "Orbites.h"
#include "Plans.h"
#include "Recouvrement.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

// Le catalogue écrit le nombre de grilles sur quatre chiffres.
constexpr std::size_t GrillesMax = 9999;

std::string Ligne(int X, int Y, int B, int S)
{
    return std::to_string(X) + '/' + std::to_string(Y) + " B" + std::to_string(B) + " S" + std::to_string(S);
}

std::string DossierDesPlans(const std::string &chemin)
{
    return std::filesystem::path(chemin).parent_path().parent_path().string();
}

// Recouvrements invariants sous les groupes nommés, en trois tours : chaque groupe un
// court moment, puis le meilleur quart, puis les trois meilleurs, chacun reprenant son
// meilleur recouvrement ; le plus petit.
std::vector<Masque> MeilleurInvariant(const Probleme &p, const std::vector<std::string> &noms, double duree,
                                      std::mt19937_64 &hasard, bool detail)
{
    struct Essai {
        std::string nom;
        std::vector<Masque> blocs;
    };
    const auto debut = Horloge::now();
    const std::size_t borne = BorneInferieure(p);
    std::vector<Essai> essais;
    for (const std::string &nom : noms)
        essais.push_back({nom, {}});
    const double finsDesTours[] = {0.25, 0.55, 1.0};
    const std::size_t gardes[] = {essais.size(), std::max<std::size_t>(3, essais.size() / 4), 3};
    bool atteinte = false;
    for (int tour = 0; tour < 3 && !atteinte; ++tour) {
        essais.resize(std::min(essais.size(), gardes[tour]));
        const auto fin = debut + std::chrono::duration_cast<Horloge::duration>(
                                     std::chrono::duration<double>(duree * finsDesTours[tour]));
        for (std::size_t i = 0; i < essais.size() && !atteinte; ++i) {
            const auto depuis = Horloge::now();
            std::vector<Masque> blocs =
                RecouvrementInvariant(p, *GroupeDuNom(essais[i].nom, p.v), essais[i].blocs,
                                      Echeance(Restant(fin) / double(essais.size() - i)), borne, hasard());
            if (detail)
                std::cout << essais[i].nom << " : " << blocs.size() << " blocs en " << Secondes(depuis)
                          << " s\n";
            if (!blocs.empty() && (essais[i].blocs.empty() || blocs.size() < essais[i].blocs.size()))
                essais[i].blocs = std::move(blocs);
            atteinte = !essais[i].blocs.empty() && essais[i].blocs.size() <= borne;
        }
        // Les groupes dont le problème réduit ne tient pas en mémoire sortent.
        std::erase_if(essais, [](const Essai &e) { return e.blocs.empty(); });
        std::stable_sort(essais.begin(), essais.end(),
                         [](const Essai &a, const Essai &b) { return a.blocs.size() < b.blocs.size(); });
    }
    return essais.empty() ? std::vector<Masque>{} : essais.front().blocs;
}

int CommandeConstruire(int X, int Y, int B, int S, double duree, const std::string &chemin)
{
    const Probleme p = ProblemeDe(X, Y, B, S);
    const auto debut = Horloge::now();
    const std::string dossier = DossierDesPlans(chemin);
    if (p.m == p.t && BorneInferieure(p) > GrillesMax) {
        std::cout << Ligne(X, Y, B, S) << " : plus de " << GrillesMax << " grilles\n";
        return 0;
    }
    // Graines tirées à chaque lancement : relancer l'outil explore d'autres plans.
    std::random_device source;
    std::mt19937_64 hasard(source());
    const std::vector<Masque> ancien = BlocsStockes(dossier, X, Y, B, S);
    std::vector<Masque> depart = ancien;
    auto garder = [&](std::vector<Masque> blocs) {
        if (!blocs.empty() && (depart.empty() || blocs.size() < depart.size()))
            depart = std::move(blocs);
    };
    if (const std::vector<Masque> plus = BlocsStockes(dossier, X, Y, B, S + 1); !plus.empty())
        garder(SansUnElement(plus, p.v, p.k));
    garder(Partage(dossier, X, Y, B, S));
    if (X == Y)
        garder(AvecNouveaux(dossier, X, B, S));
    const std::size_t borne = BorneInferieure(p);
    if (p.k < p.v && (depart.empty() || depart.size() > borne))
        garder(MeilleurInvariant(p, GroupesCandidats(p.v), duree * 0.7, hasard, false));
    const std::vector<Masque> blocs =
        !depart.empty() && depart.size() <= borne
            ? depart
            : ReduireParRecuit(p, depart, Echeance(duree - Secondes(debut)), hasard());
    const Plan plan = PlanDesBlocs(X, Y, B, S, blocs);
    if (const std::string erreur = VerifierPlan(plan); !erreur.empty()) {
        std::cerr << "ERREUR " << Ligne(X, Y, B, S) << " : " << erreur << '\n';
        return 1;
    }
    if (!ancien.empty() && ancien.size() <= blocs.size()) {
        std::cout << Ligne(X, Y, B, S) << " : " << blocs.size() << " (garde " << ancien.size() << ")\n";
        return 0;
    }
    if (!EcrirePlan(chemin, plan)) {
        std::cerr << chemin << " : écriture impossible\n";
        return 1;
    }
    const bool optimal = blocs.size() <= borne || ProuverImpossible(p, int(blocs.size()) - 1);
    std::cout << Ligne(X, Y, B, S) << " : " << blocs.size() << (optimal ? " optimal" : "") << " en "
              << Secondes(debut) << " s\n";
    return 0;
}

int CommandeGroupes(int X, int Y, int B, int S, double duree, std::vector<std::string> noms)
{
    std::random_device source;
    std::mt19937_64 hasard(source());
    const Probleme p = ProblemeDe(X, Y, B, S);
    for (const std::string &nom : noms)
        if (!GroupeDuNom(nom, p.v)) {
            std::cerr << nom << " : groupe inconnu sur " << p.v << " numéros\n";
            return 2;
        }
    if (noms.empty())
        noms = GroupesCandidats(p.v);
    const std::vector<Masque> blocs = MeilleurInvariant(p, noms, duree, hasard, true);
    std::cout << Ligne(X, Y, B, S) << " : " << blocs.size() << " au mieux\n";

    return 0;
}

// Remplace le plan stocké de la ligne par le plus petit des candidats s'il est plus petit ;
// le nombre de plans remplacés (0 ou 1), -1 en cas d'erreur.
int Remplacer(const std::string &dossier, int X, int Y, int B, int S,
              std::vector<std::vector<Masque>> candidats)
{
    const std::vector<Masque> stocke = BlocsStockes(dossier, X, Y, B, S);
    std::vector<Masque> blocs = stocke;
    for (std::vector<Masque> &autre : candidats)
        if (!autre.empty() && (blocs.empty() || autre.size() < blocs.size()))
            blocs = std::move(autre);
    if (stocke.empty() || blocs.size() >= stocke.size())
        return 0;
    const Plan plan = PlanDesBlocs(X, Y, B, S, blocs);
    if (!VerifierPlan(plan).empty() || !EcrirePlan(CheminPlan(dossier, X, Y, B, S), plan)) {
        std::cerr << "ERREUR " << Ligne(X, Y, B, S) << '\n';
        return -1;
    }
    std::cout << Ligne(X, Y, B, S) << " : " << stocke.size() << " -> " << blocs.size() << '\n';
    return 1;
}

// Pour chaque suite de plans (X, Y, B), les plans tirés des autres remplacent les plans
// stockés plus grands : pour X = Y, de la plus petite sélection à la plus grande, le plan
// de S - j augmenté de j numéros ; puis de la plus grande à la plus petite, le plan de
// S + 1 privé d'un numéro et, pour Y > X, le partage en parts couvertes par les plans X/X.
// Les suites X/X d'abord, celles de plus de numéros de base en tête (les ajouts en
// dépendent) ; le tout jusqu'à ce que rien ne change.
int CommandeHarmoniser(const std::string &dossier)
{
    std::vector<std::array<int, 3>> suites;
    for (int X = 2; X <= 4; ++X)
        for (int Y = X; Y <= 5; ++Y)
            for (int B = 0; B < X && B <= 2; ++B)
                suites.push_back({X, Y, B});
    std::stable_sort(suites.begin(), suites.end(), [](const auto &a, const auto &b) {
        return std::tuple(a[0] != a[1], -a[2]) < std::tuple(b[0] != b[1], -b[2]);
    });
    int remplaces = 0;
    for (int tour = 0, avant = -1; remplaces != avant; ++tour) {
        avant = remplaces;
        for (const auto &[X, Y, B] : suites) {
            for (int S = 6; S <= 49 && X == Y; ++S) {
                const int n = Remplacer(dossier, X, Y, B, S, {AvecNouveaux(dossier, X, B, S)});
                if (n < 0)
                    return 1;
                remplaces += n;
            }
            for (int S = 49; S >= 6; --S) {
                const Probleme p = ProblemeDe(X, Y, B, S);
                const std::vector<Masque> plus = BlocsStockes(dossier, X, Y, B, S + 1);
                const int n = Remplacer(
                    dossier, X, Y, B, S,
                    {plus.empty() ? plus : SansUnElement(plus, p.v, p.k), Partage(dossier, X, Y, B, S)});
                if (n < 0)
                    return 1;
                remplaces += n;
            }
        }
    }
    std::cout << remplaces << " plans remplacés\n";
    return 0;
}

int CommandeVerifier(int argc, char **argv)
{
    int echecs = 0;
    for (int i = 0; i < argc; ++i) {
        Plan plan{};
        const std::string erreur = LirePlan(argv[i], plan) ? VerifierPlan(plan) : "plan illisible";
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
        if (!VerifierPlan(plan).empty() || plan.grilles.size() > GrillesMax) {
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
        if (!f.flush()) {
            std::cerr << "sys" << type << ".dat : écriture impossible\n";
            return 1;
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
    if (commande == "groupes" && argc >= 7)
        return CommandeGroupes(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                               std::stod(argv[6]), {argv + 7, argv + argc});
    if (commande == "harmoniser" && argc == 3)
        return CommandeHarmoniser(argv[2]);
    if (commande == "verifier")
        return CommandeVerifier(argc - 2, argv + 2);
    if (commande == "catalogues" && argc == 4)
        return CommandeCatalogues(argv[2], argv[3]);
    std::cerr << "usage : plans_systemes construire X Y B S secondes fichier | harmoniser dossier_plans | "
                 "groupes X Y B S secondes [groupe...] | verifier fichier... | catalogues dossier_plans "
                 "dossier_data\n";
    return 2;
}
