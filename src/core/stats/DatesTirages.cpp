/*
 * Formats draw dates from the base. DateTirage checks the index, converts the stored integer date
 * with EntierVersDate and applies the long or short formatter. It returns an empty string when the
 * index is out of range or the date is invalid. PlageDatesLongues joins two long dates into a
 * two-line range.
 */
#include "core/stats/DatesTirages.h"

#include "core/app/Formats.h"

namespace
{

template <class Format> QString DateTirage(const BaseTirages &base, int d, Format format)
{
    if (d < 0 || d >= base.NbTirages)
        return {};
    const auto date = EntierVersDate(base.Tirages[d].Date);
    // A date that EntierVersDate cannot convert gives an empty text instead of a formatted one.
    return date ? format(*date) : QString();
}

} // namespace

QString DateLongueTirage(const BaseTirages &base, int d)
{
    return DateTirage(base, d, DateLongue);
}

QString DateCourteTirage(const BaseTirages &base, int d)
{
    return DateTirage(base, d, DateCourte);
}

QString PlageDatesLongues(const BaseTirages &base, int premier, int dernier)
{
    // An out-of-range index leaves its line as just "du " or "au ".
    return QStringLiteral("du ") + DateLongueTirage(base, premier) + QStringLiteral("\nau ") +
           DateLongueTirage(base, dernier);
}
