/*
 * Converts between stored plan files and block masks. Numbers above B become elements 0..S-B-1,
 * and the base numbers 1..B sit in every grid. BlocsStockes reads a plan, checks its header and
 * runs the exhaustive verification before returning blocks. PlanDesBlocs goes back from blocks to
 * grids, and EcrirePlan writes a temporary file and then renames it.
 */
#include "Plans.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

Probleme ProblemeDe(int X, int Y, int B, int S)
{
    // For X=3, Y=5, B=2, S=12 this gives the values 10, 3, 1, 3 in that order.
    return {S - B, 5 - B, X - B, Y - B};
}

std::string CheminPlan(const std::string &dossier, int X, int Y, int B, int S)
{
    char nom[32];
    // S is padded to two digits: X=3, Y=5, B=2, S=9 gives "/sys35/B2_S09.txt".
    std::snprintf(nom, sizeof nom, "/sys%d%d/B%d_S%02d.txt", X, Y, B, S);
    return dossier + nom;
}

bool LirePlan(const std::string &chemin, Plan &plan)
{
    std::ifstream f(chemin);
    int g = 0;
    // A negative grid count, a short file or a number outside 1..S returns false, possibly leaving
    // `plan` partly filled.
    if (!(f >> plan.X >> plan.Y >> plan.B >> plan.S >> g) || g < 0)
        return false;
    plan.grilles.resize(static_cast<std::size_t>(g));
    for (auto &grille : plan.grilles)
        for (int &n : grille)
            if (!(f >> n) || n < 1 || n > plan.S)
                return false;
    return true;
}

// Écrit à côté puis renomme : un plan stocké n'est jamais laissé à moitié écrit.
bool EcrirePlan(const std::string &chemin, const Plan &plan)
{
    const std::string temporaire = chemin + ".part";
    {
        std::ofstream f(temporaire);
        f << plan.X << ' ' << plan.Y << ' ' << plan.B << ' ' << plan.S << ' ' << plan.grilles.size() << '\n';
        for (const auto &grille : plan.grilles)
            f << grille[0] << ' ' << grille[1] << ' ' << grille[2] << ' ' << grille[3] << ' ' << grille[4]
              << '\n';
        // The stream is flushed and checked, then closed at the end of this block, before the
        // rename.
        if (!f.flush())
            return false;
    }
    std::error_code erreur;
    std::filesystem::rename(temporaire, chemin, erreur);
    return !erreur;
}

std::string VerifierPlan(const Plan &plan)
{
    GarantieSysteme g{plan.X, plan.Y, {}, {}};
    for (int n = 1; n <= plan.S; ++n)
        (n <= plan.B ? g.Base : g.Selection).push_back(n);
    return VerifierGarantie(g, plan.grilles);
}

std::vector<Masque> BlocsDuPlan(const Plan &plan)
{
    std::vector<Masque> blocs;
    for (const GrilleSysteme &grille : plan.grilles) {
        Masque bloc = 0;
        for (const int n : grille)
            if (n > plan.B)
                bloc |= Bit(n - plan.B - 1);
        blocs.push_back(bloc);
    }
    return blocs;
}

Plan PlanDesBlocs(int X, int Y, int B, int S, const std::vector<Masque> &blocs)
{
    Plan plan{X, Y, B, S, {}};
    for (const Masque bloc : blocs) {
        GrilleSysteme grille{};
        int i = 0;
        for (int n = 1; n <= B; ++n)
            grille[i++] = n;
        // Base numbers fill the first B slots, then the block's elements follow in increasing
        // order. The `i < 5` test stops at five numbers.
        for (Masque m = bloc; m && i < 5; m &= m - 1)
            grille[i++] = B + 1 + std::countr_zero(m);
        plan.grilles.push_back(grille);
    }
    return plan;
}

std::vector<Masque> BlocsStockes(const std::string &dossier, int X, int Y, int B, int S)
{
    Plan plan;
    // A header that does not match, or a failed verification, counts as having no stored plan.
    if (!LirePlan(CheminPlan(dossier, X, Y, B, S), plan) || plan.X != X || plan.Y != Y || plan.B != B ||
        plan.S != S || !VerifierPlan(plan).empty())
        return {};
    return BlocsDuPlan(plan);
}
