#include "AidesRecherche.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/ResultatsStockes.h"
#include <gtest/gtest.h>

#include <bit>
#include <unordered_map>

namespace
{

// Comptes par force brute : chaque sous-ensemble de k numéros de chaque tirage de
// l'intervalle, rangé par son masque de numéros.
std::unordered_map<std::uint64_t, int> ComptesSousEnsembles(const InstantaneTirages &t, int k)
{
    std::unordered_map<std::uint64_t, int> comptes;
    for (int d = t.Debut(); d <= t.Fin(); ++d)
        for (int choix = 0; choix < 32; ++choix)
            if (std::popcount(unsigned(choix)) == k) {
                std::uint64_t masque = 0;
                for (int s = 0; s < 5; ++s)
                    if (choix >> s & 1)
                        masque |= std::uint64_t{1} << (t.Numeros[d][s] - 1);
                ++comptes[masque];
            }
    return comptes;
}

// Chaque combinaison de k numéros parmi debut à 49, dans l'ordre lexicographique.
template <class Action>
void ParcourirToutes(std::vector<std::uint16_t> &numeros, int debut, int k, Action &action)
{
    if (static_cast<int>(numeros.size()) == k) {
        action(std::span<const std::uint16_t>(numeros));
        return;
    }
    for (int x = debut; x <= 49; ++x) {
        numeros.push_back(static_cast<std::uint16_t>(x));
        ParcourirToutes(numeros, x + 1, k, action);
        numeros.pop_back();
    }
}

// La même recherche par force brute : toutes les combinaisons (ou séries) dans l'ordre
// lexicographique. Quand aucune n'atteint la borne Sup en place, celles du plus grand compte
// sont remises à la fin, dans cet ordre, et ce compte devient le maximum. Au-delà des paires,
// hors séries, une combinaison jamais sortie ne compte pas pour le maximum.
Collecte Reference(const InstantaneTirages &t, const ParametresExtremes &p)
{
    Collecte c;
    const int k = p.Taille;
    const auto comptes = ComptesSousEnsembles(t, k);
    int maximum = p.SupEnPlace, minimum = 1000;
    bool atteint = false;
    std::vector<std::pair<std::vector<std::uint16_t>, int>> candidates; // comptées pour le maximum
    auto remettre = [&](std::span<const std::uint16_t> numeros, int nbFois) {
        if (p.MaximaSeuls) {
            c.lignes.append(TexteLigneCombinaison(numeros, nbFois));
        } else {
            Fiche fiche{std::uint16_t(nbFois)};
            fiche.insert(fiche.end(), numeros.begin(), numeros.end());
            c.fiches.push_back(fiche);
        }
    };
    auto examiner = [&](std::span<const std::uint16_t> numeros) {
        if (p.Series && numeros[k - 1] - numeros[0] != k - 1)
            return;
        std::uint64_t masque = 0;
        for (const int x : numeros)
            masque |= std::uint64_t{1} << (x - 1);
        const auto trouve = comptes.find(masque);
        const int nbFois = trouve == comptes.end() ? 0 : trouve->second;
        const bool pourMaximum = k == 2 || p.Series || nbFois > 0;
        if (pourMaximum)
            candidates.emplace_back(std::vector<std::uint16_t>(numeros.begin(), numeros.end()), nbFois);
        if (nbFois >= maximum && pourMaximum) {
            maximum = nbFois;
            atteint = true;
            remettre(numeros, nbFois);
        }
        if (!p.MaximaSeuls && nbFois <= minimum) {
            minimum = nbFois;
            remettre(numeros, nbFois);
        }
    };
    if (p.MaximaSeuls && k > 2 && !p.Series) {
        // Au-delà des paires, hors séries, une combinaison jamais sortie ne donne pas de ligne :
        // les combinaisons sorties suffisent, rangées dans l'ordre lexicographique.
        std::vector<std::vector<std::uint16_t>> sorties;
        for (const auto &[masque, nbFois] : comptes) {
            std::vector<std::uint16_t> numeros;
            for (int x = 1; x <= 49; ++x)
                if (masque >> (x - 1) & 1)
                    numeros.push_back(static_cast<std::uint16_t>(x));
            sorties.push_back(numeros);
        }
        std::sort(sorties.begin(), sorties.end());
        for (const auto &numeros : sorties)
            examiner(numeros);
    } else {
        std::vector<std::uint16_t> numeros;
        ParcourirToutes(numeros, 1, k, examiner);
    }
    if (!atteint && !candidates.empty()) {
        maximum = std::max_element(candidates.begin(), candidates.end(), [](auto &a, auto &b) {
                      return a.second < b.second;
                  })->second;
        for (const auto &[numeros, nbFois] : candidates)
            if (nbFois == maximum)
                remettre(numeros, nbFois);
    }
    c.bornes.emplace_back(k, p.MaximaSeuls ? std::nullopt : std::optional<int>(minimum), maximum);
    return c;
}

Collecte Rechercher(const InstantaneTirages &t, const ParametresExtremes &p,
                    std::optional<int> arretApres = std::nullopt)
{
    return Executer([&](RapportRecherche &r) { RechercherExtremes(t, p, r); }, arretApres);
}

} // namespace

TEST(RechercheExtremes, EquivalenteALaForceBrute)
{
    std::mt19937 alea(3);
    struct Cas {
        int nbTirages, inf, sup, taille;
        bool series, maximaSeuls;
        int supEnPlace;
    };
    const Cas cas[] = {
        {100, 1, 100, 2, false, true, 0},
        {100, 13, 77, 2, false, false, 2},
        {300, 1, 300, 2, false, false, 9},
        {100, 1, 100, 2, true, true, 1},
        {300, 40, 300, 2, true, false, 0},
        {100, 1, 100, 3, false, true, 1},
        {60, 5, 60, 3, false, false, 0},
        {100, 1, 100, 3, true, false, 0},
        {100, 1, 100, 4, false, true, 0},
        {40, 1, 40, 4, false, false, 1},
        {90, 1, 90, 5, false, true, 1},
        {100, 1, 100, 5, true, false, 0},
        {25, 1, 25, 4, false, false, 2},
        // Une borne Sup en place qu'aucun compte n'atteint (un intervalle court après une remise).
        {100, 7, 7, 2, false, true, 2},
        {100, 30, 33, 2, false, false, 9},
        {100, 1, 4, 3, false, true, 5},
        {100, 50, 50, 5, false, true, 2},
        {100, 1, 100, 2, true, true, 40},
        // En séries, un intervalle d'un tirage : les séries jamais sorties font le maximum 0.
        {100, 60, 60, 3, true, true, 0},
        {100, 60, 60, 4, true, true, 0},
        {100, 60, 60, 5, true, false, 0},
        {100, 20, 21, 3, true, false, 2},
    };
    for (const Cas &c : cas) {
        const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, c.nbTirages), c.inf, c.sup);
        const ParametresExtremes p{c.taille, c.series, c.maximaSeuls, c.supEnPlace};
        const Collecte obtenu = Rechercher(t, p);
        const Collecte attendu = Reference(t, p);
        SCOPED_TRACE(testing::Message() << "taille " << c.taille << " séries " << c.series << " maxima "
                                        << c.maximaSeuls << " tirages " << c.nbTirages);
        EXPECT_EQ(obtenu.lignes, attendu.lignes);
        EXPECT_EQ(obtenu.fiches, attendu.fiches);
        EXPECT_EQ(obtenu.bornes, attendu.bornes);
        EXPECT_EQ(obtenu.progression.size(), std::size_t(PasRechercheExtremes(c.taille)));
    }
}

TEST(RechercheExtremes, OrdreDesRemisesSurUnPetitJeu)
{
    // Trois tirages : (1, 2) sort une fois, (3, 4) deux fois.
    const InstantaneTirages t =
        InstantaneDeTirages({{1, 2, 10, 20, 30}, {3, 4, 11, 21, 31}, {3, 4, 12, 22, 32}}, 1, 3);
    auto paires = [](const Collecte &c) {
        std::vector<std::array<int, 3>> r;
        for (const Fiche &f : c.fiches)
            r.push_back({f[0], f[1], f[2]});
        return r;
    };
    // Borne Sup en place 2 : (1, 2) est remise d'abord comme minimum (compte 1 <= 1000).
    Collecte c = Rechercher(t, {2, false, false, 2});
    ASSERT_GE(c.fiches.size(), 3u);
    EXPECT_EQ(paires(c)[0], (std::array<int, 3>{1, 1, 2}));
    EXPECT_EQ(paires(c)[1], (std::array<int, 3>{0, 1, 3})); // nouveau minimum
    // (3, 4) atteint le maximum 2.
    const auto toutes = paires(c);
    EXPECT_NE(std::find(toutes.begin(), toutes.end(), std::array<int, 3>{2, 3, 4}), toutes.end());
    EXPECT_EQ(c.bornes, (decltype(c.bornes){{2, 0, 2}}));

    // Borne Sup en place 1 : (1, 2) atteint aussi le maximum, et vient deux fois.
    c = Rechercher(t, {2, false, false, 1});
    EXPECT_EQ(paires(c)[0], (std::array<int, 3>{1, 1, 2}));
    EXPECT_EQ(paires(c)[1], (std::array<int, 3>{1, 1, 2}));

    // Une borne Sup au-dessus de tous les comptes : à la fin, la paire du plus grand compte est
    // remise et ce compte devient la borne Sup.
    c = Rechercher(t, {2, false, false, 5});
    EXPECT_EQ(paires(c).back(), (std::array<int, 3>{2, 3, 4}));
    EXPECT_EQ(std::get<2>(c.bornes.at(0)), 2);
    c = Rechercher(t, {2, false, true, 5});
    EXPECT_EQ(c.lignes, QStringList{QStringLiteral("03 04  (02)")});
    EXPECT_EQ(c.bornes, (decltype(c.bornes){{2, std::nullopt, 2}}));

    // Égalités remises : (10, 20) et (10, 30)... comptent 1 comme (1, 2), au maximum courant.
    c = Rechercher(t, {2, false, true, 0});
    EXPECT_EQ(c.lignes.first(), QStringLiteral("01 02  (01)"));
    EXPECT_TRUE(c.lignes.contains(QStringLiteral("01 10  (01)")));
    EXPECT_TRUE(c.lignes.contains(QStringLiteral("03 04  (02)")));

    // En séries, les bornes ne viennent que des 48 paires consécutives : (3, 4) et des zéros.
    c = Rechercher(t, {2, true, false, 0});
    EXPECT_EQ(c.bornes, (decltype(c.bornes){{2, 0, 2}}));
    c = Rechercher(InstantaneDeTirages({{1, 3, 10, 20, 30}}, 1, 1), {2, true, false, 0});
    EXPECT_EQ(c.bornes, (decltype(c.bornes){{2, 0, 0}}));
    // Les 47 séries de trois de ce tirage, aucune sortie : toutes au maximum 0, comme les paires.
    c = Rechercher(InstantaneDeTirages({{1, 3, 10, 20, 30}}, 1, 1), {3, true, true, 0});
    ASSERT_EQ(c.lignes.size(), 47);
    EXPECT_EQ(c.lignes.first(), QStringLiteral("01 02 03  (00)"));
    EXPECT_EQ(c.lignes.last(), QStringLiteral("47 48 49  (00)"));
    EXPECT_EQ(c.bornes, (decltype(c.bornes){{3, std::nullopt, 0}}));
}

TEST(RechercheExtremes, UnArretLaisseLePrefixeEtLesBornes)
{
    std::mt19937 alea(5);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 300), 1, 300);
    for (const ParametresExtremes p :
         {ParametresExtremes{2, false, false, 3}, ParametresExtremes{2, false, true, 3},
          ParametresExtremes{3, false, false, 0}}) {
        const Collecte entier = Rechercher(t, p);
        const Collecte arrete = Rechercher(t, p, 30);
        EXPECT_EQ(arrete.progression.back(), 30);
        EXPECT_TRUE(arrete.bornes.empty()); // les bornes ne sont pas écrites
        // Exactement les remises des numéros 1 à 30.
        std::vector<Fiche> prefixe;
        for (const Fiche &f : entier.fiches)
            if (f[1] <= 30)
                prefixe.push_back(f);
        EXPECT_EQ(arrete.fiches, prefixe);
        QStringList lignes;
        for (const QString &l : entier.lignes)
            if (l.left(2).toInt() <= 30)
                lignes.append(l);
        EXPECT_EQ(arrete.lignes, lignes);
        // Arrêt demandé avant le premier pas : le premier numéro est quand même examiné.
        const Collecte premier = Rechercher(t, p, 1);
        EXPECT_EQ(premier.progression, std::vector<int>{1});
    }
}

TEST(RechercheExtremes, TaillesSansTirage)
{
    for (int k = 2; k <= 5; ++k)
        EXPECT_FALSE(MessageTailleSansTirage(k));
    for (int k = 6; k <= 10; ++k)
        EXPECT_TRUE(MessageTailleSansTirage(k)->contains(QString::number(k)));
}
