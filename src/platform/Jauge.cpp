#include "platform/Jauge.h"

#include "platform/Pourcentage.h"

QString Jauge::text() const
{
    if (value() < minimum() || maximum() <= minimum())
        return {};
    return TextePourcentage(PourcentageEntier(value(), minimum(), maximum()));
}
