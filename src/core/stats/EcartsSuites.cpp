// Noyaux des écarts et des suites : passage unique sur une liste d'apparitions, ou mise à
// jour apparition par apparition puis fermeture en fin de plage.
#include "core/stats/EcartsSuites.h"
#include <algorithm>

namespace
{

using Mot = std::uint16_t;

// Les valeurs sont des mots de 16 bits comparés comme entiers signés.
std::int16_t Signe(Mot valeur)
{
    return static_cast<std::int16_t>(valeur);
}
Mot EnMot(int valeur)
{
    return static_cast<Mot>(valeur);
}

// Pendant le parcours, la suite en cours se termine : une nouvelle suite commence au tirage
// d'indice x, p est le numéro du dernier tirage de la suite qui se termine. Les suites de
// longueur 1 sont comptées d'avance : NbSuiteMax part de 1 et la suite qui commence en x est
// comptée tant que SuiteMax vaut 1.
template <class Etat> void CloreSuiteEnCours(Etat &etat, int p, int x)
{
    const std::int16_t suite = Signe(etat.Suite);
    const std::int16_t suiteMax = Signe(etat.SuiteMax);
    if (suite > suiteMax) {
        etat.SuiteMax = etat.Suite;
        etat.NbSuiteMax = 1;
        etat.FinSuiteMax = EnMot(p);
    } else if (suite == suiteMax) {
        ++etat.NbSuiteMax;
        etat.FinSuiteMax = EnMot(suiteMax == 1 ? x + 1 : p);
    }
    etat.SuitePrecedente = etat.Suite;
    etat.Suite = 1;
}

// La dernière suite de la plage est candidate ; une suite de longueur 1 est déjà comptée.
template <class Etat> void CloreDerniereSuite(Etat &etat, Mot fin)
{
    const std::int16_t suite = Signe(etat.Suite);
    const std::int16_t suiteMax = Signe(etat.SuiteMax);
    if (suite > suiteMax) {
        etat.SuiteMax = etat.Suite;
        etat.NbSuiteMax = 1;
        etat.FinSuiteMax = fin;
    } else if (suite == suiteMax) {
        if (suiteMax != 1)
            ++etat.NbSuiteMax;
        etat.FinSuiteMax = fin;
    }
}

// Un écart candidat à EcartMax, qui se termine (ou commence, pour l'écart final) à fin.
template <class Etat> void ProposerEcart(Etat &etat, int ecart, Mot fin)
{
    const std::int16_t g = static_cast<std::int16_t>(ecart);
    if (g > Signe(etat.EcartMax)) {
        etat.EcartMax = EnMot(g);
        etat.NbEcartMax = 1;
        etat.FinEcartMax = fin;
    } else if (g == Signe(etat.EcartMax)) {
        ++etat.NbEcartMax;
        etat.FinEcartMax = fin;
    }
}

} // namespace

EcartsSuites CalculerEcartsSuitesIntervalle(std::span<const LigneTirages> listes,
                                            std::span<const std::uint16_t> nb, int ligne, int premier,
                                            int dernier)
{
    const auto longueur = std::size_t(std::min<int>(nb[ligne], CapaciteTirages));
    return CalculerEcartsSuitesApparitions(std::span(listes[ligne].data(), longueur), premier, dernier);
}

EcartsSuites CalculerEcartsSuitesApparitions(std::span<const std::uint16_t> apparitions, int premier,
                                             int dernier)
{
    const int s = premier;
    const int e = dernier;
    const int longueur = static_cast<int>(apparitions.size());

    EcartsSuites r;
    r.Suite = r.SuiteMax = r.NbEcartMax = r.NbSuiteMax = 1;
    int i = 0;
    while (i < longueur && apparitions[i] < s)
        ++i;
    // p : numéro du tirage de la dernière apparition rencontrée, PasEncoreSorti avant la première.
    Mot p = PasEncoreSorti;
    if (i == longueur || apparitions[i] > e) {
        r.Suite = r.EcartMax = r.SuiteMax = r.FinSuiteMax = 0;
        p = EnMot(s);
    }
    for (; i < longueur && apparitions[i] <= e; ++i) {
        const int x = apparitions[i];
        if (p == PasEncoreSorti) {
            const int ecartInitial = x - s;
            r.EcartPrecedent = r.EcartMax = EnMot(ecartInitial);
            r.SommeEcarts += ecartInitial;
            r.FinEcartMax = r.FinSuiteMax = EnMot(x + 1);
        } else {
            const int g = x - p;
            r.SommeEcarts += g;
            if (g == 0) {
                ++r.Suite;
            } else {
                r.EcartPrecedent = EnMot(g);
                CloreSuiteEnCours(r, p, x);
                ProposerEcart(r, g, EnMot(x + 1));
            }
        }
        p = EnMot(x + 1);
        ++r.NbFois;
    }
    r.Ecart = EnMot(e + 1 - p);
    r.SommeEcarts += r.Ecart;
    if (Signe(r.Ecart) > 0) {
        r.SuitePrecedente = r.Suite;
        if (r.Suite > 1)
            CloreDerniereSuite(r, p);
        r.Suite = 0;
        ProposerEcart(r, r.Ecart, p);
    } else if (r.Ecart == 0 && r.Suite > 1) {
        CloreDerniereSuite(r, p);
    }
    return r;
}

EcartsSuites CalculerEcartsSuitesElement(const TablesTirages &tables, bool chance, int ligne, int premier,
                                         int dernier)
{
    return chance ? CalculerEcartsSuitesIntervalle(tables.ListesSortiesChances, tables.NbSortiesChances,
                                                   ligne, premier, dernier)
                  : CalculerEcartsSuitesIntervalle(tables.ListesSorties, tables.NbSorties, ligne, premier,
                                                   dernier);
}

void MettreAJourEcartsSuites(EtatEcartsSuites &etat, int d, int debut)
{
    if (etat.DernierTirage == PasEncoreSorti) {
        etat.EcartPrecedent = etat.EcartMax = EnMot(d - (debut - 1));
        ++etat.NbEcartMax;
        etat.FinEcartMax = EnMot(d + 1);
        etat.SuiteMax = etat.Suite = 1;
        ++etat.NbSuiteMax;
        etat.FinSuiteMax = EnMot(d + 1);
    } else {
        const int p = etat.DernierTirage + 1;
        const int g = d - p;
        if (g == 0) {
            ++etat.Suite;
        } else {
            etat.EcartPrecedent = EnMot(g);
            CloreSuiteEnCours(etat, p, d);
            ProposerEcart(etat, g, EnMot(d + 1));
        }
    }
    etat.DernierTirage = EnMot(d);
    ++etat.NbFois;
}

void TerminerEcartsSuites(EtatEcartsSuites &etat, int fin, int debut)
{
    const int ecartFinal = EcartFinal(etat.DernierTirage, fin, debut);
    const Mot finDerniereSuite = EnMot(etat.DernierTirage + 1); // 0 sans apparition
    if (ecartFinal == 0) {
        CloreDerniereSuite(etat, EnMot(fin));
    } else if (ecartFinal > 0) {
        etat.SuitePrecedente = etat.Suite;
        CloreDerniereSuite(etat, finDerniereSuite);
        etat.Suite = 0;
        ProposerEcart(etat, ecartFinal, finDerniereSuite);
    }
}

std::array<std::uint16_t, 5> CalculerBlocEcartsSuites(std::span<const std::uint16_t> apparitions, int debut,
                                                      int fin)
{
    // Le mot Ecart tient le dernier tirage pendant le parcours.
    std::array<std::uint16_t, 5> bloc{0, PasEncoreSorti, 0, 0, 0};
    for (const std::uint16_t d : apparitions)
        MettreAJourEcartsSuitesSimple(bloc[0], bloc[1], bloc[2], bloc[3], bloc[4], d, debut);
    TerminerEcartsSuitesSimple(bloc[1], bloc[2], bloc[3], bloc[4], fin, debut);
    return bloc;
}
