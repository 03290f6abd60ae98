/*
 * Runs the statistics chart animation in three steps. Demarrer keeps the upper draw minus one and
 * returns the lower draw as the first upper bound. Pas raises that bound by one each tick until
 * Cible. Arreter or Terminer then return the upper draw to restore.
 */
#include "core/stats/AnimationGraphique.h"

#include <algorithm>

int AnimationGraphique::Cible(int maximum) const
{
    // Example: started with superieur 120, so tirageFin_ is 119 and the target is 120; if maximum
    // has dropped to 100, the target becomes 100.
    return std::min(tirageFin_ + 1, maximum);
}

int AnimationGraphique::Demarrer(int inferieur, int superieur)
{
    tirageFin_ = superieur - 1;
    enCours_ = true;
    return inferieur;
}

std::optional<int> AnimationGraphique::Pas(int superieur, int maximum) const
{
    if (!enCours_ || superieur >= Cible(maximum))
        return std::nullopt;
    return superieur + 1;
}

int AnimationGraphique::Arreter(int maximum)
{
    enCours_ = false;
    return Cible(maximum);
}

int AnimationGraphique::Terminer(int maximum)
{
    const int superieur = Arreter(maximum);
    tirageFin_ = 0;
    return superieur;
}
