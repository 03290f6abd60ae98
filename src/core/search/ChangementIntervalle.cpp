#include "core/search/ChangementIntervalle.h"

SourceBornesIntervalle SourceBornes(int longueur, int nbTirages, bool series)
{
    if (longueur != nbTirages)
        return SourceBornesIntervalle::Remises;
    return series ? SourceBornesIntervalle::RemisesSeries : SourceBornesIntervalle::Fichier;
}

bool RevaliderSelection(SourceBornesIntervalle source)
{
    return source != SourceBornesIntervalle::RemisesSeries;
}

void RemettreBornesIntervalle(BornesRecherche &bornes, int longueur, bool series)
{
    for (int k = 2; k <= 10; ++k) {
        bornes.TiragesBornes[k - 2] = k <= 5 ? TiragesBornesAucun : longueur;
        bornes.Bornes[k - 2] = {0, series || k > 5 ? 0 : k <= 3 ? 2 : 1};
    }
}

int TailleBornesNonCalculees(const BornesRecherche &bornes, int longueur, int nbTirages)
{
    if (longueur != nbTirages)
        return 0;
    for (int k = 2; k <= 10; ++k)
        if (bornes.TiragesBornes[k - 2] != longueur)
            return k;
    return 0;
}
