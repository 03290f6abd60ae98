/*
 * Filters the draw base by draw kind, month, day of month and weekday, and saves or loads a filter
 * as a line of 0/1 values. TiragesGardes asks GarderTirage about each draw and returns the kept
 * indices in base order. AppliquerFiltreBase copies the full base into TiragesComplets and
 * RapportsComplets and moves the kept draws to the front; RetirerFiltreBase copies them back.
 * NbTiragesTotal marks an active filter: it is nonzero while a filter is applied and reset to 0 on
 * removal. Calls to these two functions must therefore alternate.
 */
#include "core/app/FiltreBase.h"
#include "core/app/Formats.h"

#include <QList>
#include <algorithm>

namespace
{
// A list restricts only when some but not all of its boxes are ticked. For example, 3 of 12 months
// restricts, while 0 or 12 does not.
template <std::size_t N> bool Restrictive(const std::array<bool, N> &coches)
{
    const auto n = std::count(coches.begin(), coches.end(), true);
    return n != 0 && n != static_cast<long>(N);
}

// A genre outside the enum, such as -1 when a filter file ticks no kind, matches no case and
// passes every draw, just like Tous.
bool PasseGenre(int genre, const TTirage &t)
{
    const bool depuis2019 = t.Date >= DateSecondTirage;
    switch (static_cast<GenreFiltre>(genre)) {
    case GenreFiltre::AvecChance:
        return t.Chance != 0;
    case GenreFiltre::Depuis2019:
        return depuis2019;
    case GenreFiltre::AvecChanceDepuis2019:
        return depuis2019 && t.Chance != 0;
    case GenreFiltre::SecondDepuis2019:
        // Un second tirage se reconnaît à l'absence de numéro chance.
        return depuis2019 && t.Chance == 0;
    case GenreFiltre::Tous:
        break;
    }
    return true;
}

// Maps Qt weekdays to the three weekday boxes. Any other day gives -1, and GarderTirage drops such
// a draw when the weekday list restricts.
int IndiceJourSemaine(int jourSemaine)
{
    switch (jourSemaine) {
    case Qt::Monday:
        return 0;
    case Qt::Wednesday:
        return 1;
    case Qt::Saturday:
        return 2;
    default:
        return -1;
    }
}

template <std::size_t N> void AjouterValeurs(QList<QByteArray> &valeurs, const std::array<bool, N> &coches)
{
    for (bool coche : coches)
        valeurs.append(coche ? "1" : "0");
}

// i carries over between calls, so the lists must be read in file order: months, then days, then
// weekdays.
template <std::size_t N>
void LireValeurs(const std::array<bool, NbValeursFichierFiltre> &cochees, int &i, std::array<bool, N> &coches)
{
    for (bool &coche : coches)
        coche = cochees[std::size_t(i++)];
}
} // namespace

// A draw whose date does not convert is never kept, even by a filter that restricts nothing else.
bool GarderTirage(const FiltreBase &filtre, const TTirage &tirage)
{
    if (!PasseGenre(filtre.Genre, tirage))
        return false;
    const auto date = EntierVersDate(tirage.Date);
    if (!date)
        return false;
    // month() and day() start at 1, hence the -1 to index the arrays.
    if (Restrictive(filtre.Mois) && !filtre.Mois[date->month() - 1])
        return false;
    if (Restrictive(filtre.Jours) && !filtre.Jours[date->day() - 1])
        return false;
    if (Restrictive(filtre.JoursSemaine)) {
        const int jour = IndiceJourSemaine(date->dayOfWeek());
        return jour >= 0 && filtre.JoursSemaine[jour];
    }
    return true;
}

// True only for Tous with no restrictive list. Even then, GarderTirage would still drop draws
// whose date cannot be converted.
bool FiltreGardeTout(const FiltreBase &filtre)
{
    return filtre.Genre == static_cast<int>(GenreFiltre::Tous) && !Restrictive(filtre.Mois) &&
           !Restrictive(filtre.Jours) && !Restrictive(filtre.JoursSemaine);
}

std::vector<int> TiragesGardes(const BaseTirages &base, const FiltreBase &filtre)
{
    std::vector<int> gardes;
    for (int d = 0; d < base.NbTirages; ++d)
        if (GarderTirage(filtre, base.Tirages[d]))
            gardes.push_back(d);
    return gardes;
}

// gardes must hold increasing indices below NbTirages. Reading from the saved copies while writing
// to the front keeps the compaction correct even though source and destination overlap.
void AppliquerFiltreBase(BaseTirages &base, const std::vector<int> &gardes)
{
    // Saving the count here is also what marks the filter as active for RetirerFiltreBase.
    base.NbTiragesTotal = base.NbTirages;
    base.TiragesComplets.assign(base.Tirages.begin(), base.Tirages.begin() + base.NbTirages);
    base.RapportsComplets.assign(base.Rapports.begin(), base.Rapports.begin() + base.NbTirages);
    int ecriture = 0;
    for (int d : gardes) {
        base.Tirages[ecriture] = base.TiragesComplets[d];
        base.Rapports[ecriture] = base.RapportsComplets[d];
        ++ecriture;
    }
    base.NbTirages = ecriture;
}

void RetirerFiltreBase(BaseTirages &base)
{
    // NbTiragesTotal at 0 means no filter is applied, so nothing is restored.
    if (base.NbTiragesTotal <= 0)
        return;
    std::copy(base.TiragesComplets.begin(), base.TiragesComplets.end(), base.Tirages.begin());
    std::copy(base.RapportsComplets.begin(), base.RapportsComplets.end(), base.Rapports.begin());
    base.NbTirages = base.NbTiragesTotal;
    base.NbTiragesTotal = 0;
    base.TiragesComplets.clear();
    base.RapportsComplets.clear();
}

QByteArray TexteFichierFiltre(const FiltreBase &filtre)
{
    QList<QByteArray> valeurs;
    // The genre becomes five values with at most one "1". A Genre of -1 writes five zeros, which
    // LireFichierFiltre reads back as -1.
    for (int g = 0; g < NbGenresFiltre; ++g)
        valeurs.append(g == filtre.Genre ? "1" : "0");
    AjouterValeurs(valeurs, filtre.Mois);
    AjouterValeurs(valeurs, filtre.Jours);
    AjouterValeurs(valeurs, filtre.JoursSemaine);
    return valeurs.join(' ');
}

Resultat<FiltreBase> LireFichierFiltre(const QByteArray &contenu)
{
    // simplified() trims the content and collapses runs of blanks, so tabs or newlines between
    // values are accepted. Empty content still splits into one empty item, hence the explicit
    // count of 0.
    const QList<QByteArray> valeurs = contenu.simplified().split(' ');
    const qsizetype nombre = contenu.simplified().isEmpty() ? 0 : valeurs.size();
    if (nombre != NbValeursFichierFiltre)
        return Resultat<FiltreBase>::Erreur(
            QStringLiteral("il contient %1 valeurs au lieu de %2").arg(nombre).arg(NbValeursFichierFiltre));
    // Un entier égal à 1 coche sa case, tout autre la laisse décochée.
    std::array<bool, NbValeursFichierFiltre> cochees{};
    for (std::size_t i = 0; i < cochees.size(); ++i) {
        bool entier = false;
        // toInt accepts any integer, so values such as "2" or "-1" are allowed and simply leave
        // the box unticked. Only values that are not integers are refused.
        cochees[i] = valeurs[qsizetype(i)].toInt(&entier) == 1;
        if (!entier)
            return Resultat<FiltreBase>::Erreur(
                QStringLiteral("il contient la valeur « %1 », qui n'est pas un nombre entier")
                    .arg(Citation(QString::fromUtf8(valeurs[qsizetype(i)]))));
    }
    FiltreBase filtre;
    // Genre stays -1 when the file ticks no genre, which is the field's value for "none ticked".
    filtre.Genre = -1;
    for (int g = 0; g < NbGenresFiltre; ++g) {
        if (!cochees[std::size_t(g)])
            continue;
        if (filtre.Genre != -1)
            return Resultat<FiltreBase>::Erreur(
                QStringLiteral("il coche plusieurs genres de tirages : un seul est permis"));
        filtre.Genre = g;
    }
    // The boxes after the five genres are read in the same order TexteFichierFiltre writes them.
    int i = NbGenresFiltre;
    LireValeurs(cochees, i, filtre.Mois);
    LireValeurs(cochees, i, filtre.Jours);
    LireValeurs(cochees, i, filtre.JoursSemaine);
    return filtre;
}
