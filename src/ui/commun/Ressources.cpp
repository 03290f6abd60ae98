/*
 * Registers the resources compiled from the ressources file with Qt.
 */
#include "ui/commun/Ressources.h"

#include <QtGlobal>

void InitialiserRessources()
{
    Q_INIT_RESOURCE(ressources);
}
