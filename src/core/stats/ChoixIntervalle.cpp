#include "core/stats/ChoixIntervalle.h"

#include "core/app/Formats.h"

namespace
{
QString DateLongueTirage(const BaseTirages &base, int numero)
{
    if (numero < 1 || numero > base.NbTirages)
        return {};
    const auto date = EntierVersDate(base.Tirages[numero - 1].Date);
    return date ? DateLongue(*date) : QString();
}
} // namespace

QString TextePlageIntervalle(const BaseTirages &base, int premier, int dernier)
{
    return QStringLiteral("Statistiques sur %1 Tirage(s)\ndu ").arg(dernier - premier + 1) +
           DateLongueTirage(base, premier) + QStringLiteral("\nau ") + DateLongueTirage(base, dernier);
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
