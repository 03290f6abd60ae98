/*
 * Chooses the task class for an extremes search or a bounds search from its parameters, and clears
 * finished task ids from RecherchesEnCours. Pairs get named classes and other sizes get the
 * generic ones. The returned task holds only its snapshot and parameters until the controller runs
 * it.
 */
#include "core/search/TachesRecherche.h"

std::shared_ptr<const TCombThread> CreerRechercheExtremes(std::shared_ptr<const InstantaneTirages> tirages,
                                                          int taille, bool series, int supEnPlace)
{
    // Up to SeuilMaximaSeuls draws, only maxima are searched, and every branch receives this same
    // flag.
    const bool maximaSeuls = tirages->Longueur() <= SeuilMaximaSeuls;
    // The named pair classes build the same parameters {2, series, maximaSeuls, supEnPlace} as the
    // generic task, so only the type differs.
    if (taille != 2)
        return std::make_shared<TacheRechercheExtremes>(
            std::move(tirages), ParametresExtremes{taille, series, maximaSeuls, supEnPlace});
    if (series) {
        if (maximaSeuls)
            return std::make_shared<TComb2SuccMaxOnlySearch>(std::move(tirages), supEnPlace);
        return std::make_shared<TComb2SuccSearch>(std::move(tirages), supEnPlace);
    }
    if (maximaSeuls)
        return std::make_shared<TComb2MaxOnlySearch>(std::move(tirages), supEnPlace);
    return std::make_shared<TComb2Search>(std::move(tirages), supEnPlace);
}

std::shared_ptr<const TCombThread> CreerRechercheBornes(std::shared_ptr<const InstantaneTirages> tirages,
                                                        const ParametresBornes &p,
                                                        std::optional<ParametresTri> tri)
{
    const auto k = p.Coches.size();
    // The generic search runs when the fiche size is not 2, or when exactly two numbers are
    // checked.
    if (p.Disposition.K != 2 || k == 2)
        return std::make_shared<TCombBornesNewThread>(std::move(tirages), p, tri);
    // Checking no number or all 49 both mean every pair. This is the only branch here that passes
    // the series choice on.
    if (k == 0 || k == 49) {
        if (p.Series)
            return std::make_shared<TComb2SuccBornesNewSearch>(std::move(tirages), p.BorneInf, p.BorneSup,
                                                               p.Disposition, tri);
        return std::make_shared<TComb2BornesNewSearch>(std::move(tirages), p.BorneInf, p.BorneSup,
                                                       p.Disposition, tri);
    }
    if (k == 1) {
        // With one checked number, it is paired with every other number, or only with the greyed
        // ones when some are greyed.
        if (p.Grises.empty())
            return std::make_shared<TSelect1BornesSearch>(std::move(tirages), p.BorneInf, p.BorneSup,
                                                          p.Disposition, p.Coches[0], tri);
        return std::make_shared<TSelect1ComplementaireBornesSearch>(
            std::move(tirages), p.BorneInf, p.BorneSup, p.Disposition, p.Coches[0], p.Grises, tri);
    }
    // The remaining cases, 3 to 48 checked numbers, search the pairs among those numbers.
    return std::make_shared<TCombinaison2BornesSearch>(std::move(tirages), p.BorneInf, p.BorneSup,
                                                       p.Disposition, p.Coches, tri);
}

void RecherchesEnCours::Effacer(std::uint64_t id)
{
    // 0 means no task, so there is nothing to clear.
    if (id == 0)
        return;
    // Every slot is checked, all eleven named ones and then the eight sizes, so no copy of the id
    // survives.
    for (std::uint64_t *reference :
         {&RechercheComb2, &RechercheComb2Max, &RechercheSucc2, &RechercheSucc2Max, &RechercheComb2Bornes,
          &RechercheSucc2Bornes, &RechercheSelect1, &RechercheSelect1Complement, &RechercheCombinaison2Bornes,
          &RechercheRangs, &RechercheRangsAdaptation})
        if (*reference == id)
            *reference = 0;
    for (std::uint64_t &reference : RechercheComb)
        if (reference == id)
            reference = 0;
}
