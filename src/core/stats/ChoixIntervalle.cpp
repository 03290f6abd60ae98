/*
 * Builds the interval dialog text and decides the OK result. Unchanged bounds give 2 with no
 * validation. Changed bounds give 1 if they are in order, otherwise 2 with validation, so the
 * dialog refuses to close.
 */
#include "core/stats/ChoixIntervalle.h"

#include "core/stats/DatesTirages.h"

QString TextePlageIntervalle(const BaseTirages &base, int premier, int dernier)
{
    // Bounds are inclusive draw numbers, so 10 to 12 counts 3 draws; the dates use indices, hence
    // minus 1.
    return QStringLiteral("Statistiques sur %1 Tirage(s)\n").arg(dernier - premier + 1) +
           PlageDatesLongues(base, premier - 1, dernier - 1);
}

DecisionIntervalle ValiderIntervalle(int premier, int dernier, int infInitial, int supInitial)
{
    if (premier == infInitial && dernier == supInitial)
        return {2, false};
    return {dernier >= premier ? 1 : 2, true};
}

bool FermetureIntervalleRefusee(int premier, int dernier, bool validation)
{
    return validation && dernier < premier;
}
