/*
 * Reports stop requests and posts gauge progress from a background job to the main thread.
 */
#include "ui/commun/SuiviBarreEtat.h"

#include "platform/traitements/ControleurTraitements.h"
#include "ui/commun/ServicesFenetre.h"

SuiviBarreEtat::SuiviBarreEtat(ContexteTraitement &contexte, ServicesFenetre &services, Echelle echelle)
    : contexte_(contexte), services_(services), echelle_(echelle)
{
}

bool SuiviBarreEtat::ArretDemande() const
{
    return contexte_.ArretDemande();
}

void SuiviBarreEtat::Progression(qint64 position, qint64 maximum) const
{
    // Position 250 of 1000 gives part 125 of 500, and a maximum of 0 gives part 0.
    const qint64 part = maximum > 0 ? position * PartsJaugeBarreEtat / maximum : 0;
    // part_ starts at -1, so the first call always posts.
    if (part == part_)
        return;
    part_ = part;
    const bool enParts = echelle_ == Echelle::Parts;
    const int montree = int(enParts ? part : position);
    const int plage = int(enParts ? PartsJaugeBarreEtat : maximum);
    contexte_.Poster(
        [&services = services_, montree, plage] { services.AfficherProgression(montree, plage); });
}
