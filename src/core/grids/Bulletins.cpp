#include "core/grids/Bulletins.h"

#include <algorithm>

int NombreBulletins(int nbGrilles)
{
    return std::max(1, (nbGrilles + GrillesParBulletin - 1) / GrillesParBulletin);
}

void EtatBulletins::Actualiser(int nbGrilles)
{
    NbGrillesBulletins = nbGrilles;
    NbBulletins = NombreBulletins(nbGrilles);
    PremierImprime = 1;
    DernierImprime = NbBulletins;
    BulletinAffiche = NbBulletins;
}

void EtatBulletins::ActualiserApresSuppression(int nbGrilles)
{
    const int ancienDernier = NbBulletins;
    Actualiser(nbGrilles);
    if (nbGrilles == 0)
        OublierOptions();
    else if (NbBulletins != ancienDernier)
        Options[ancienDernier] = OptionsBulletin{};
}
