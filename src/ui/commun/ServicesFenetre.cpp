/*
 * Returns the base's shown draw; when none is shown, it informs the user and returns nullptr.
 */
#include "ui/commun/ServicesFenetre.h"

#include "core/app/Tirages.h"
#include "platform/Messagerie.h"

const TTirage *TirageActif(ServicesFenetre &services, const BaseTirages &base)
{
    const int tirage = services.TirageMontre();
    // Draw numbers 1 to NbTirages map to index numero - 1, and 0 falls outside.
    if (tirage >= 1 && tirage <= base.NbTirages)
        return &base.Tirages[std::size_t(tirage - 1)];
    services.Messages().MessageInfo(QStringLiteral("Pas de tirage actif dans l'onglet Résultats..."),
                                    QStringLiteral("Message"), QString());
    return nullptr;
}
