/*
 * Pages the 59 graph columns: each command updates page_, total_ and the two button flags, then
 * goes through Montrer, which records the shown range so that Precedente and Suivante can step
 * from its bounds.
 */
#include "core/stats/PaginationGraphique.h"

#include <algorithm>

ColonnesGraphe PaginationGraphique::Montrer(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    return {minimum, maximum};
}

std::optional<ColonnesGraphe> PaginationGraphique::ChangerPointsParPage(int p)
{
    p = std::clamp(p, 1, NbColonnesGraphe);
    if (p == p_)
        return std::nullopt;
    p_ = p;
    page_ = 1;
    // One page of 59 shows everything, so both buttons are turned off.
    if (p == NbColonnesGraphe) {
        retour_ = avance_ = false;
        total_ = 1;
        return Montrer(1, NbColonnesGraphe);
    }
    // Nothing here or elsewhere in the class resets this flag once set.
    if (p == 1)
        ecretageCoupe_ = true;
    retour_ = false;
    avance_ = true;
    // Ceiling division: p = 7 gives (59 + 6) / 7 = 9 pages.
    total_ = (NbColonnesGraphe + p - 1) / p;
    return Montrer(1, p);
}

ColonnesGraphe PaginationGraphique::Premiere()
{
    page_ = 1;
    retour_ = false;
    avance_ = true;
    return Montrer(1, p_);
}

ColonnesGraphe PaginationGraphique::Derniere()
{
    page_ = total_;
    retour_ = true;
    avance_ = false;
    // With p = 7, 59 % 7 = 3, so the last page starts at 59 / 7 * 7 + 1 = 57 and is shorter than
    // the others.
    return NbColonnesGraphe % p_ == 0 ? Montrer(NbColonnesGraphe + 1 - p_, NbColonnesGraphe)
                                      : Montrer(NbColonnesGraphe / p_ * p_ + 1, NbColonnesGraphe);
}

std::optional<ColonnesGraphe> PaginationGraphique::Precedente()
{
    if (!retour_)
        return std::nullopt;
    // Leaving the last page makes going forward possible again.
    if (page_ == total_)
        avance_ = true;
    --page_;
    if (page_ == 1)
        return Premiere();
    // A middle page is the p columns just below the current minimum.
    return Montrer(minimum_ - p_, minimum_ - 1);
}

std::optional<ColonnesGraphe> PaginationGraphique::Suivante()
{
    if (!avance_)
        return std::nullopt;
    if (page_ == 1)
        retour_ = true;
    ++page_;
    if (page_ == total_)
        return Derniere();
    return Montrer(maximum_ + 1, maximum_ + p_);
}

std::optional<ColonnesGraphe> PaginationGraphique::NumerosSeuls()
{
    const auto colonnes = ChangerPointsParPage(NbNumerosPage);
    // retour_ is still true only when 49 per page was already set and page 2 is shown; stepping
    // back then gives columns 1 to 49.
    if (!retour_)
        return colonnes;
    return Precedente();
}

std::optional<ColonnesGraphe> PaginationGraphique::ChancesSeules()
{
    const auto colonnes = ChangerPointsParPage(NbNumerosPage);
    // With 49 per page there are two pages; from page 1, Suivante reaches Derniere, which shows
    // columns 59 / 49 * 49 + 1 = 50 to 59.
    if (!avance_)
        return colonnes;
    return Suivante();
}
