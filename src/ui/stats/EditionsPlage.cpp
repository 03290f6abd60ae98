/*
 * One helper gives every draw-range edit the same numeric settings and tooltip.
 */
#include "ui/stats/EditionsPlage.h"

#include "platform/Controles.h"

EditeurNumerique *CreerEditionPlage(QWidget *parent, const char *nom, const QString &bulle)
{
    return CreerEditeurNumerique(parent, QString::fromLatin1(nom), 4, 1, 1, bulle);
}
