// Comptage et listes des apparitions des numéros et des numéros chance sur une plage de tirages.
#include "core/stats/TablesTirages.h"
#include <algorithm>

namespace
{

// Plage d'indices de tirages [debut, fin[, limitée aux tirages de la base.
struct Plage {
    // debut is an inclusive draw index and fin is exclusive. After bounding, a range with debut >=
    // fin is empty and the loops do not run.
    int debut;
    int fin;
};

Plage PlageBornee(const BaseTirages &base, int debut, int fin)
{
    // A negative start is raised to 0 and an end past the base is cut to NbTirages.
    return {std::max(debut, 0), std::min(fin, base.NbTirages)};
}

// Les n premiers tirages.
Plage PlageDebut(const BaseTirages &base, int n)
{
    return PlageBornee(base, 0, n);
}

// Les tirages de numéros premier à dernier.
Plage PlageIntervalle(const BaseTirages &base, int premier, int dernier)
{
    // Draw numbers start at 1 and the bounds are inclusive. For example, premier 3 and dernier 5
    // give [2, 5[, which is indices 2, 3 and 4.
    return PlageBornee(base, premier - 1, dernier);
}

// La même plage, sans les tirages d'avant le premier qui peut porter un numéro chance.
Plage DepuisChance(Plage plage, int premierTirageChance)
{
    // premierTirageChance is an index; draws before it are skipped even if the range starts
    // earlier.
    return {std::max(plage.debut, premierTirageChance), plage.fin};
}

void CompterNumeros(const BaseTirages &base, CompteursNumeros &nb, Plage plage)
{
    // Counters are cleared first, so they reflect only this range.
    nb.fill(0);
    for (int d = plage.debut; d < plage.fin; ++d)
        for (const int numero : base.Tirages[d].Numeros)
            ++nb[numero - 1];
}

void CompterChances(const BaseTirages &base, CompteursChances &nb, Plage plage)
{
    nb.fill(0);
    for (int d = plage.debut; d < plage.fin; ++d)
        if (const int chance = base.Tirages[d].Chance; chance != 0)
            ++nb[chance - 1];
}

// Écrit d au curseur de la ligne tant que la ligne n'a pas atteint la longueur annoncée.
template <std::size_t N>
void Inscrire(std::array<LigneTirages, N> &listes, const std::array<std::uint16_t, N> &nb,
              std::array<std::uint16_t, N> &curseurs, int ligne, int d)
{
    // nb gives the length of each list; entries beyond it are dropped. Slots past the written
    // entries stay 0 when nb is larger than the real occurrences.
    if (curseurs[ligne] < nb[ligne])
        listes[ligne][curseurs[ligne]++] = static_cast<std::uint16_t>(d);
}

ListesNumeros ListerNumeros(const BaseTirages &base, const CompteursNumeros &nb, Plage plage)
{
    // Value-initialised so any unwritten slot holds 0.
    ListesNumeros listes{};
    CompteursNumeros curseurs{};
    for (int d = plage.debut; d < plage.fin; ++d)
        for (const int numero : base.Tirages[d].Numeros)
            Inscrire(listes, nb, curseurs, numero - 1, d);
    return listes;
}

ListesChances ListerChances(const BaseTirages &base, const CompteursChances &nb, Plage plage)
{
    ListesChances listes{};
    CompteursChances curseurs{};
    for (int d = plage.debut; d < plage.fin; ++d)
        if (const int chance = base.Tirages[d].Chance; chance != 0)
            Inscrire(listes, nb, curseurs, chance - 1, d);
    return listes;
}

} // namespace

void CompterSortiesNumeros(const BaseTirages &base, CompteursNumeros &nb, int n)
{
    CompterNumeros(base, nb, PlageDebut(base, n));
}

void CompterSortiesChances(const BaseTirages &base, CompteursChances &nb, int n)
{
    CompterChances(base, nb, PlageDebut(base, n));
}

void CompterSortiesChancesDepuisChance(const BaseTirages &base, CompteursChances &nb, int n,
                                       int premierTirageChance)
{
    // The start of the first n draws is raised to premierTirageChance; for example n 50 and
    // premierTirageChance 20 count indices 20 to 49.
    CompterChances(base, nb, DepuisChance(PlageDebut(base, n), premierTirageChance));
}

void CompterSortiesNumerosIntervalle(const BaseTirages &base, CompteursNumeros &nb, int premier, int dernier)
{
    CompterNumeros(base, nb, PlageIntervalle(base, premier, dernier));
}

void CompterSortiesChancesIntervalle(const BaseTirages &base, CompteursChances &nb, int premier, int dernier)
{
    CompterChances(base, nb, PlageIntervalle(base, premier, dernier));
}

void CompterSortiesChancesIntervalleDepuisChance(const BaseTirages &base, CompteursChances &nb, int premier,
                                                 int dernier, int premierTirageChance)
{
    CompterChances(base, nb, DepuisChance(PlageIntervalle(base, premier, dernier), premierTirageChance));
}

ListesNumeros ListerSortiesNumeros(const BaseTirages &base, const CompteursNumeros &nb, int n)
{
    return ListerNumeros(base, nb, PlageDebut(base, n));
}

ListesChances ListerSortiesChances(const BaseTirages &base, const CompteursChances &nb, int n)
{
    return ListerChances(base, nb, PlageDebut(base, n));
}

ListesChances ListerSortiesChancesDepuisChance(const BaseTirages &base, const CompteursChances &nb, int n,
                                               int premierTirageChance)
{
    return ListerChances(base, nb, DepuisChance(PlageDebut(base, n), premierTirageChance));
}

ListesNumeros ListerSortiesNumerosIntervalle(const BaseTirages &base, const CompteursNumeros &nb, int premier,
                                             int dernier)
{
    return ListerNumeros(base, nb, PlageIntervalle(base, premier, dernier));
}

ListesChances ListerSortiesChancesIntervalle(const BaseTirages &base, const CompteursChances &nb, int premier,
                                             int dernier)
{
    return ListerChances(base, nb, PlageIntervalle(base, premier, dernier));
}

ListesChances ListerSortiesChancesIntervalleDepuisChance(const BaseTirages &base, const CompteursChances &nb,
                                                         int premier, int dernier, int premierTirageChance)
{
    return ListerChances(base, nb,
                         DepuisChance(PlageIntervalle(base, premier, dernier), premierTirageChance));
}

// The bounds are stored, then counted, then listed. The listing must come after the count because
// the counts set the list lengths.
void ChangerIntervalle(const BaseTirages &base, TablesTirages &tables, int tirageInf, int tirageSup)
{
    tables.TirageInf = tirageInf;
    tables.TirageSup = tirageSup;
    CompterSortiesNumerosIntervalle(base, tables.NbSortiesIntervalle, tirageInf, tirageSup);
    tables.ListesSortiesIntervalle =
        ListerSortiesNumerosIntervalle(base, tables.NbSortiesIntervalle, tirageInf, tirageSup);
}
