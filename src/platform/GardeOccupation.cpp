/*
 * Decides whether a command may run: it is refused while the controller counts a background job or
 * any stepwise job holds the guard, and the refusal shows an info message.
 */
#include "platform/GardeOccupation.h"

#include "platform/Messagerie.h"
#include "platform/traitements/ControleurTraitements.h"

bool GardeOccupation::Occupe() const
{
    return traitements_.NbEnCours() != 0 || !TraitementLibre();
}

void GardeOccupation::FixerTraitementLibre(const QObject *travail, bool libre)
{
    // Keyed by the job's object in a set, so a job that starts twice is held once and ending it
    // removes only its own entry.
    if (libre)
        travaux_.erase(travail);
    else
        travaux_.insert(travail);
}

bool GardeOccupation::TraitementPossible() const
{
    if (!Occupe())
        return true;
    messages_.MessageInfo(QStringLiteral("Attendez la fin du traitement en cours..."),
                          QStringLiteral("Message"), QString());
    return false;
}
