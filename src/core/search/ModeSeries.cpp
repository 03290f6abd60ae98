/*
 * Swaps search bounds when entering or leaving series mode. Each direction saves the current
 * bounds, with their interval, into its own copy. It then restores the other mode's copy only if
 * that copy was saved for the same interval; otherwise it resets the bounds through
 * RemettreBornesIntervalle. Forgetting resets both copies to their defaults, so no later restore
 * matches.
 */
#include "core/search/ModeSeries.h"

#include "core/search/ChangementIntervalle.h"

namespace
{

void Garder(BornesModeCalcul &copie, const BornesRecherche &bornes, int tirageInf, int tirageSup)
{
    copie.IntervalleInf = tirageInf;
    copie.IntervalleSup = tirageSup;
    copie.TiragesBornes = bornes.TiragesBornes;
    copie.Bornes = bornes.Bornes;
}

// Rend les bornes gardées pour cet intervalle ; faux quand elles valent pour un autre.
bool Rendre(const BornesModeCalcul &copie, BornesRecherche &bornes, int tirageInf, int tirageSup)
{
    if (copie.IntervalleInf != tirageInf || copie.IntervalleSup != tirageSup)
        return false;
    bornes.TiragesBornes = copie.TiragesBornes;
    bornes.Bornes = copie.Bornes;
    return true;
}

} // namespace

void EntrerModeSeries(CopiesModesCalcul &copies, BornesRecherche &bornes, int tirageInf, int tirageSup,
                      const CasesSelection &cases)
{
    Garder(copies.Normal, bornes, tirageInf, tirageSup);
    copies.EtatsCasesNormal = cases;
    if (!Rendre(copies.Series, bornes, tirageInf, tirageSup))
        RemettreBornesIntervalle(bornes, tirageSup - tirageInf + 1, true);
}

bool QuitterModeSeries(CopiesModesCalcul &copies, BornesRecherche &bornes, int tirageInf, int tirageSup,
                       int nbTirages)
{
    Garder(copies.Series, bornes, tirageInf, tirageSup);
    const int longueur = tirageSup - tirageInf + 1;
    // On the whole base the normal copy is skipped. Bounds are reset, and true tells the caller to
    // reload them from its file.
    if (longueur == nbTirages) {
        RemettreBornesIntervalle(bornes, longueur, false);
        return true;
    }
    if (!Rendre(copies.Normal, bornes, tirageInf, tirageSup))
        RemettreBornesIntervalle(bornes, longueur, false);
    return false;
}

void OublierBornesGardees(CopiesModesCalcul &copies)
{
    copies.Normal = {};
    copies.Series = {};
}
