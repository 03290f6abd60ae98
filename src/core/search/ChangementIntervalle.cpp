/*
 * Chooses where a new interval's bounds come from, and rebuilds them when they are not read from
 * the file.
 */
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
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        bornes.Tirages(k) = k <= 5 ? TiragesBornesAucun : longueur;
        // Outside series mode, sizes 2 and 3 get {0, 2}, sizes 4 and 5 get {0, 1}, and sizes 6 to
        // 10 get {0, 0}; in series mode every size gets {0, 0}.
        bornes.Borne(k) = {0, series || k > 5 ? 0 : k <= 3 ? 2 : 1};
    }
}
