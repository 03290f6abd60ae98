/*
 * Prices grids and keeps the lists of EtatGrilles in step. MiseGrille gives a shape's stake,
 * ConstruireGrille stamps it on a new grid, and JoueSecondTirage later reads the option back from
 * that stake alone. The list functions replace or extend GrillesRecu or GrillesChoix, then copy
 * the result into Grilles, so Grilles mirrors whichever list was changed last.
 */
#include "core/grids/Grilles.h"

#include "core/grids/TablesGains.h"

#include <algorithm>
#include <utility>

double MiseGrille(int n, int m, bool optionSecondTirage)
{
    const double prix = TarifsGrilles(n, m);
    // An n outside the binomial table returns the bare price, which also keeps the lookup in
    // bounds. Example with the option: n = 6 adds C(6,5) = 6 simple grids × 0.80 = 4.80.
    if (!optionSecondTirage || n < 0 || n >= static_cast<int>(CoefficientsBinomiaux().size()))
        return prix;
    return prix + CoefficientsBinomiaux()[n][5] * SupplementSecondTirage;
}

double MiseMaximaleGrille()
{
    // Computed once, on the first call, and kept in the function-local static.
    static const double maximum = [] {
        double mise = 0.0;
        for (int n = 0; n <= MaxNumerosTarif; ++n)
            for (int m = 0; m <= MaxChancesTarif; ++m)
                mise = std::max(mise, MiseGrille(n, m, true));
        return mise;
    }();
    return maximum;
}

TGrille ConstruireGrille(std::vector<int> numeros, std::vector<int> chances, bool optionSecondTirage)
{
    TGrille grille;
    // The stake is computed before the vectors are moved, while their sizes can still be read.
    grille.Mise =
        MiseGrille(static_cast<int>(numeros.size()), static_cast<int>(chances.size()), optionSecondTirage);
    grille.Numeros = std::move(numeros);
    grille.Chances = std::move(chances);
    return grille;
}

bool JoueSecondTirage(const TGrille &grille)
{
    // Exact double comparison with the bare price; a shape where C(n,5) = 0 adds nothing, so it
    // reads as not playing even with the option.
    return grille.Mise != TarifsGrilles(grille.NbNumeros(), grille.NbChances());
}

bool MemesNumeros(const TGrille &a, const TGrille &b)
{
    return a.Numeros == b.Numeros && a.Chances == b.Chances;
}

int ChercherGrille(const ListeGrilles &grillesChoix, const TGrille &grille)
{
    for (int i = 0; i < static_cast<int>(grillesChoix.size()); ++i)
        if (MemesNumeros(grillesChoix[i], grille))
            return i;
    return -1;
}

void RemplacerParRecu(EtatGrilles &etat, ContenuRecu recu)
{
    etat.GrillesRecu = std::move(recu.Grilles);
    etat.Jokers = std::move(recu.Jokers);
    etat.Grilles = etat.GrillesRecu;
}

void RemplacerGrillesChoix(EtatGrilles &etat, ListeGrilles grilles)
{
    etat.GrillesChoix = std::move(grilles);
    etat.Grilles = etat.GrillesChoix;
}

bool AjouterGrilleChoix(EtatGrilles &etat, TGrille grille)
{
    return AjouterGrillesChoix(etat, {std::move(grille)}) == 1;
}

int AjouterGrillesChoix(EtatGrilles &etat, const ListeGrilles &grilles)
{
    const int place = CapaciteGrilles - static_cast<int>(etat.GrillesChoix.size());
    // place is negative when the list already exceeds capacity; max(0, place) keeps clamp's bounds
    // ordered. Example: 9998 grids and 5 offered give place 1, so one grid is added.
    const int nombre = std::clamp(static_cast<int>(grilles.size()), 0, std::max(0, place));
    if (nombre == 0)
        return 0;
    etat.GrillesChoix.insert(etat.GrillesChoix.end(), grilles.begin(), grilles.begin() + nombre);
    etat.Grilles = etat.GrillesChoix;
    return nombre;
}

ListeGrilles SansGrillesVides(const ListeGrilles &grilles)
{
    ListeGrilles tapees;
    std::copy_if(grilles.begin(), grilles.end(), std::back_inserter(tapees),
                 [](const TGrille &grille) { return !GrilleVide(grille); });
    return tapees;
}
