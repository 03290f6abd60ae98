#include "core/search/LancementRecherche.h"

GenreResultats ResultatsALire(int longueur, int tiragesBornes, int nbTirages, bool series)
{
    if (longueur < tiragesBornes)
        return GenreResultats::Base;
    return GenreDesResultats(series, longueur, nbTirages);
}

CheminExtremes CheminLancementExtremes(int longueur, int tiragesBornes, bool fichierLisible)
{
    if (longueur > tiragesBornes || !fichierLisible)
        return CheminExtremes::Rechercher;
    return longueur == tiragesBornes ? CheminExtremes::Reutiliser : CheminExtremes::MettreAJour;
}
