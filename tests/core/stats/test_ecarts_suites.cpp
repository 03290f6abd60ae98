// Écarts et suites : cas limites et référence par force brute, pour chaque noyau.
#include "core/stats/EcartsSuites.h"
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

// Affichage lisible des résultats dans les messages d'échec.
void PrintTo(const EcartsSuites &r, std::ostream *os)
{
    *os << "{NbFois " << r.NbFois << ", Ecart " << r.Ecart << ", EcartMax " << r.EcartMax << " ("
        << r.NbEcartMax << " fin " << r.FinEcartMax << "), Suite " << r.Suite << ", SuiteMax " << r.SuiteMax
        << " (" << r.NbSuiteMax << " fin " << r.FinSuiteMax << "), EcartPrecedent " << r.EcartPrecedent
        << ", SuitePrecedente " << r.SuitePrecedente << ", SommeEcarts " << r.SommeEcarts << "}";
}

namespace
{

// Quantités calculées par leur définition, sur les apparitions de la plage s..e.
EcartsSuites Reference(const std::vector<int> &toutes, int s, int e)
{
    // Only apparitions inside s..e count, in the order they have in toutes.
    std::vector<int> a;
    for (const int x : toutes)
        if (x >= s && x <= e)
            a.push_back(x);
    // n draws in the range, k apparitions among them; e.g. 0..20 with {3, 7, 12} gives n 21 and k
    // 3.
    const int n = e - s + 1;
    const int k = static_cast<int>(a.size());
    EcartsSuites r;
    // No apparition: the whole range is one gap of n ending at s, e.g. s 5, e 20 gives Ecart,
    // EcartMax and SommeEcarts 16 and FinEcartMax 5.
    if (k == 0) {
        r.Ecart = r.EcartMax = n;
        r.NbEcartMax = r.NbSuiteMax = 1;
        r.FinEcartMax = s;
        r.SommeEcarts = n;
        return r;
    }
    // A gap or run; fin is the 1-based number (index + 1) of the apparition that closes the gap or
    // ends the run.
    struct Morceau {
        int longueur;
        int fin; // numéro de tirage
    };
    // The first gap runs from s to the first apparition and may be 0 long; the first run starts
    // with that apparition.
    std::vector<Morceau> ecarts{{a[0] - s, a[0] + 1}}; // candidats, dans l'ordre des tirages
    std::vector<Morceau> suites{{1, a[0] + 1}};
    for (int i = 1; i < k; ++i) {
        // Apparitions at least 2 apart close a gap of a[i] - a[i-1] - 1 and open a new run;
        // adjacent ones lengthen the run. For {3, 4, 7, 8} from 0 this gives gaps 3 and 2 and runs
        // 2 and 2.
        if (a[i] - a[i - 1] >= 2) {
            ecarts.push_back({a[i] - a[i - 1] - 1, a[i] + 1});
            suites.push_back({1, a[i] + 1});
        } else {
            ++suites.back().longueur;
            suites.back().fin = a[i] + 1;
        }
    }
    // Draws after the last apparition up to e; 0 when the range ends on an apparition.
    const int ecartFinal = e - a.back();
    // Read before the final gap is appended, so it is the last gap that ended at an apparition.
    r.EcartPrecedent = ecarts.back().longueur;
    if (ecartFinal > 0)
        ecarts.push_back({ecartFinal, a.back() + 1});
    // One pass for gaps, one for runs: find the longest, count how many reach it, keep the fin of
    // the last in draw order. {3, 7} over 0..10 gives gaps 3, 3, 3, so EcartMax 3, NbEcartMax 3,
    // FinEcartMax 8.
    for (const auto &[liste, max, nb, fin] :
         {std::tuple{&ecarts, &r.EcartMax, &r.NbEcartMax, &r.FinEcartMax},
          std::tuple{&suites, &r.SuiteMax, &r.NbSuiteMax, &r.FinSuiteMax}}) {
        *max = 0;
        for (const Morceau &m : *liste)
            *max = std::max<int>(*max, m.longueur);
        for (const Morceau &m : *liste)
            if (m.longueur == *max) {
                ++*nb;
                *fin = m.fin;
            }
    }
    r.NbFois = k;
    r.Ecart = ecartFinal;
    // A current run exists only when e itself is an apparition.
    r.Suite = ecartFinal == 0 ? suites.back().longueur : 0;
    // If the range ends in a gap, the last run is already finished; otherwise the previous run is
    // the one before the current run.
    if (ecartFinal > 0)
        r.SuitePrecedente = suites.back().longueur;
    else if (suites.size() >= 2)
        r.SuitePrecedente = suites[suites.size() - 2].longueur;
    // Every draw in the range without an apparition belongs to some gap, so the gaps add up to n -
    // k.
    r.SommeEcarts = n - k;
    return r;
}

struct Liste {
    ListesNumeros listes{};
    CompteursNumeros nb{};
    explicit Liste(const std::vector<int> &apparitions)
    {
        nb[0] = static_cast<std::uint16_t>(apparitions.size());
        for (std::size_t i = 0; i < apparitions.size(); ++i)
            listes[0][i] = static_cast<std::uint16_t>(apparitions[i]);
    }
};

// Les noyaux incrémentaux nourris des apparitions de la plage, dans l'ordre.
EcartsSuites ParPaireComplete(const std::vector<int> &toutes, int s, int e)
{
    // Apparitions go in as 0-based indices while the range start is passed as s + 1, and the end
    // as e + 1 below.
    EtatEcartsSuites etat;
    for (const int x : toutes)
        if (x >= s && x <= e)
            MettreAJourEcartsSuites(etat, x, s + 1);
    const EtatEcartsSuites avant = etat;
    TerminerEcartsSuites(etat, e + 1, s + 1);
    // Finishing the range must leave the count, the last apparition and the previous gap as they
    // were.
    EXPECT_EQ(etat.NbFois, avant.NbFois);
    EXPECT_EQ(etat.DernierTirage, avant.DernierTirage);
    EXPECT_EQ(etat.EcartPrecedent, avant.EcartPrecedent);
    EcartsSuites r{etat.NbFois,          0,
                   etat.EcartMax,        etat.NbEcartMax,
                   etat.FinEcartMax,     etat.Suite,
                   etat.SuiteMax,        etat.NbSuiteMax,
                   etat.FinSuiteMax,     etat.EcartPrecedent,
                   etat.SuitePrecedente, 0};
    // Ecart is derived: the whole range when nothing appeared, otherwise e minus the last
    // apparition, e.g. 20 - 12 = 8.
    r.Ecart = etat.DernierTirage == PasEncoreSorti ? e - s + 1 : e + 1 - (etat.DernierTirage + 1);
    r.SommeEcarts = (e - s + 1) - r.NbFois;
    return r;
}

// La paire réduite : {NbFois, Ecart, EcartMax, Suite, SuiteMax}.
std::array<std::uint16_t, 5> ParPaireSimple(const std::vector<int> &toutes, int s, int e)
{
    // Slot order {NbFois, Ecart, EcartMax, Suite, SuiteMax}; the Ecart slot starts at
    // PasEncoreSorti.
    std::array<std::uint16_t, 5> bloc{0, PasEncoreSorti, 0, 0, 0};
    for (const int x : toutes)
        if (x >= s && x <= e)
            MettreAJourEcartsSuitesSimple(bloc[0], bloc[1], bloc[2], bloc[3], bloc[4], x, s + 1);
    TerminerEcartsSuitesSimple(bloc[1], bloc[2], bloc[3], bloc[4], e + 1, s + 1);
    return bloc;
}

// Passe un cas dans chaque noyau et compare à ce qui est attendu.
void VerifierTousLesNoyaux(const std::vector<int> &apparitions, int s, int e, const EcartsSuites &attendu)
{
    const Liste liste(apparitions);
    EXPECT_EQ(CalculerEcartsSuitesIntervalle(liste.listes, liste.nb, 0, s, e), attendu) << "Intervalle";
    // Sans apparition, la paire complète laisse FinEcartMax à 0.
    EcartsSuites complet = attendu;
    if (attendu.NbFois == 0)
        complet.FinEcartMax = 0;
    EXPECT_EQ(ParPaireComplete(apparitions, s, e), complet) << "paire complète";
    const std::array<std::uint16_t, 5> simple{attendu.NbFois, attendu.Ecart, attendu.EcartMax, attendu.Suite,
                                              attendu.SuiteMax};
    EXPECT_EQ(ParPaireSimple(apparitions, s, e), simple) << "paire simple";
}

} // namespace

TEST(EcartsSuites, CasLimitesDansChaqueNoyau)
{
    struct Cas {
        const char *nom;
        std::vector<int> apparitions;
        int s, e;
        EcartsSuites attendu; // dans l'ordre des champs
    };
    // Indices 0 to 20, so « à chaque tirage » is one run of 21 with no gap.
    std::vector<int> toutes(21);
    std::iota(toutes.begin(), toutes.end(), 0);
    // Field order: NbFois, Ecart, EcartMax, NbEcartMax, FinEcartMax, Suite, SuiteMax, NbSuiteMax,
    // FinSuiteMax, EcartPrecedent, SuitePrecedente, SommeEcarts.
    const Cas cas[] = {
        {"3 7 12", {3, 7, 12}, 0, 20, {3, 8, 8, 1, 13, 0, 1, 3, 13, 4, 1, 18}},
        {"3 4 7 8", {3, 4, 7, 8}, 0, 20, {4, 12, 12, 1, 9, 0, 2, 2, 9, 2, 2, 17}},
        {"écarts égaux", {3, 7}, 0, 10, {2, 3, 3, 3, 8, 0, 1, 2, 8, 3, 1, 9}},
        {"19 20", {19, 20}, 0, 20, {2, 0, 19, 1, 20, 2, 2, 1, 21, 19, 0, 19}},
        {"à chaque tirage", toutes, 0, 20, {21, 0, 0, 1, 1, 21, 21, 1, 21, 0, 0, 0}},
        {"seulement au premier", {0}, 0, 20, {1, 20, 20, 1, 1, 0, 1, 1, 1, 0, 1, 20}},
        {"avant la plage", {2}, 5, 20, {0, 16, 16, 1, 5, 0, 0, 1, 0, 0, 0, 16}},
        {"jamais", {}, 0, 20, {0, 21, 21, 1, 0, 0, 0, 1, 0, 0, 0, 21}},
        {"après t", {15}, 0, 10, {0, 11, 11, 1, 0, 0, 0, 1, 0, 0, 0, 11}},
        {"seulement au dernier", {20}, 0, 20, {1, 0, 20, 1, 21, 1, 1, 1, 21, 20, 0, 20}},
        {"deux suites de 1 puis une de 3", {2, 5, 9, 10, 11}, 0, 20, {5, 9, 9, 1, 12, 0, 3, 1, 12, 3, 3, 16}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Checking the reference against hand values first gives confidence in it before the
        // random test relies on it alone.
        EXPECT_EQ(Reference(c.apparitions, c.s, c.e), c.attendu) << "référence";
        VerifierTousLesNoyaux(c.apparitions, c.s, c.e, c.attendu);
    }
}

TEST(EcartsSuites, ChaqueNoyauEgaleLaReferenceSurDesListesAleatoires)
{
    std::mt19937 alea(2024);
    for (int essai = 0; essai < 4000; ++essai) {
        const int n = std::uniform_int_distribution<int>(1, CapaciteTirages)(alea);
        // Densités variées : de rares apparitions à presque tous les tirages.
        std::bernoulli_distribution sort(std::uniform_real_distribution<double>(0.0, 1.0)(alea));
        std::vector<int> apparitions;
        for (int d = 0; d < n; ++d)
            if (sort(alea))
                apparitions.push_back(d);
        const int s = std::uniform_int_distribution<int>(0, n - 1)(alea);
        const int e = std::uniform_int_distribution<int>(s, n - 1)(alea);
        SCOPED_TRACE(testing::Message() << "essai " << essai << " s=" << s << " e=" << e);
        VerifierTousLesNoyaux(apparitions, s, e, Reference(apparitions, s, e));
        // The second check starts at 0, so ranges opening on the first draw are always covered.
        VerifierTousLesNoyaux(apparitions, 0, e, Reference(apparitions, 0, e));
        // Stops at the first failing trial instead of repeating its trace up to 4000 times.
        if (HasFailure())
            return;
    }
}

TEST(EcartsSuites, BullesDesBoutonsDuPremierTirage)
{
    // Tirage 0 de la table compilée : 7 20 23 31 40, chance 1.
    const BaseTirages base = BaseCompilee();
    CompteursNumeros nb;
    CompterSortiesNumeros(base, nb, base.NbTirages);
    const ListesNumeros listes = ListerSortiesNumeros(base, nb, base.NbTirages);
    // Index 6 is number 7 and the range 0..0 is the first draw alone, where 7 appears once.
    const EcartsSuites sept = CalculerEcartsSuitesIntervalle(listes, nb, 6, 0, 0);
    EXPECT_EQ(sept.NbFois, 1);
    EXPECT_EQ(sept.Suite, 1);
    EXPECT_EQ(sept.EcartPrecedent, 0);
    EXPECT_EQ(sept.SuitePrecedente, 0);
    // Number 1 is index 0; it is not among the first draw's numbers, so the single draw is a gap
    // of 1.
    const EcartsSuites un = CalculerEcartsSuitesIntervalle(listes, nb, 0, 0, 0);
    EXPECT_EQ(un.NbFois, 0);
    EXPECT_EQ(un.Ecart, 1);
    EXPECT_EQ(un.SuitePrecedente, 0);
}

TEST(EcartsSuites, PaireCompleteSansApparitionReplieLaFinSurSeizeBits)
{
    EtatEcartsSuites etat;
    // With no apparition, the range 11..40 is one gap of 40 - 11 + 1 = 30; every other field keeps
    // its default.
    TerminerEcartsSuites(etat, 40, 11);
    EtatEcartsSuites attendu;
    attendu.EcartMax = 30;
    attendu.NbEcartMax = 1;
    attendu.NbSuiteMax = 1;
    EXPECT_EQ(etat, attendu);
}
