/*
 * Stored extremes are reread only when the interval length equals the stored draw count and the
 * file can be read.
 */
#include "core/search/LancementRecherche.h"

CheminExtremes CheminLancementExtremes(int longueur, int tiragesBornes, bool fichierLisible)
{
    return longueur == tiragesBornes && fichierLisible ? CheminExtremes::Reutiliser
                                                       : CheminExtremes::Rechercher;
}
