#pragma once
// Tables de tirages aléatoires (graine fixe), comptes par force brute et collecte de ce
// qu'une recherche rapporte, pour comparer les recherches à des références.

#include "core/lists/Combinaisons.h"
#include "core/search/Combinatoire.h"
#include "core/search/RapportRecherche.h"
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// n tirages de cinq numéros distincts croissants.
inline std::vector<NumerosTirage> TiragesAleatoires(std::mt19937 &alea, int n)
{
    std::vector<NumerosTirage> tirages(n);
    std::array<int, 49> numeros;
    std::iota(numeros.begin(), numeros.end(), 1);
    for (NumerosTirage &tirage : tirages) {
        std::shuffle(numeros.begin(), numeros.end(), alea);
        std::sort(numeros.begin(), numeros.begin() + 5);
        std::copy_n(numeros.begin(), 5, tirage.begin());
    }
    return tirages;
}

inline bool Contient(const NumerosTirage &tirage, int numero)
{
    return std::find(tirage.begin(), tirage.end(), numero) != tirage.end();
}

// Tirages d'indice debut à fin qui contiennent tous les numéros, par force brute.
inline std::vector<std::uint16_t> TiragesDe(const InstantaneTirages &t,
                                            std::span<const std::uint16_t> numeros, int debut, int fin)
{
    std::vector<std::uint16_t> resultat;
    for (int d = debut; d <= fin; ++d)
        if (std::all_of(numeros.begin(), numeros.end(), [&](int x) { return Contient(t.Numeros[d], x); }))
            resultat.push_back(static_cast<std::uint16_t>(d));
    return resultat;
}

// Écarts et suites d'une liste de tirages, pas à pas comme la règle les décrit.
inline std::array<std::uint16_t, 5> EcartsSuitesReference(const std::vector<std::uint16_t> &liste,
                                                          int premier, int dernier)
{
    int suite = 1, suiteMax = 1, ecart = 0, ecartMax = 0, precedent = -1;
    if (liste.empty()) {
        precedent = premier - 1;
        suite = ecartMax = suiteMax = 0;
    }
    for (const int d : liste) {
        if (precedent < 0) {
            ecartMax = d + 1 - premier;
        } else {
            ecart = d - precedent;
            if (ecart == 0) {
                ++suite;
            } else {
                suiteMax = std::max(suiteMax, suite);
                suite = 1;
                ecartMax = std::max(ecartMax, ecart);
            }
        }
        precedent = d + 1;
    }
    ecart = dernier - precedent;
    if (suite > 1)
        suiteMax = std::max(suiteMax, suite);
    if (ecart != 0) {
        suite = 0;
        ecartMax = std::max(ecartMax, ecart);
    }
    return {std::uint16_t(liste.size()), std::uint16_t(ecart), std::uint16_t(ecartMax), std::uint16_t(suite),
            std::uint16_t(suiteMax)};
}

using Fiche = std::vector<std::uint16_t>;

// Tout ce qu'une recherche a remis, dans l'ordre, et un arrêt demandé à la demande. Les
// fiches d'une liste remise entière s'ajoutent aux fiches.
struct Collecte {
    QStringList lignes;
    std::vector<Fiche> fiches;
    std::vector<int> progression;
    std::vector<qsizetype> comptes;
    int listesRemises = 0;
    std::vector<std::tuple<int, std::optional<int>, int>> bornes;
    // Arrêt demandé dès que la dernière progression remise vaut ce nombre.
    std::optional<int> arretApres;

    RecepteurRecherche Recepteur()
    {
        RecepteurRecherche r;
        r.Lignes = [this](const QStringList &l) { lignes += l; };
        r.Resultats = [this](const LotFiches &lot) {
            for (std::size_t i = 0; i < lot.size(); ++i)
                fiches.emplace_back(lot[i].begin(), lot[i].end());
        };
        r.Progression = [this](int p) { progression.push_back(p); };
        r.Bornes = [this](int k, std::optional<int> inf, int sup) { bornes.emplace_back(k, inf, sup); };
        r.FichesTrouvees = [this](qsizetype n) { comptes.push_back(n); };
        r.Liste = [this](ListeCombinaisons &liste) {
            ++listesRemises;
            for (qsizetype i = 0; i < liste.Nombre(); ++i)
                fiches.emplace_back(liste.Fiche(i).begin(), liste.Fiche(i).end());
        };
        return r;
    }
    bool Arret() const { return arretApres && !progression.empty() && progression.back() == *arretApres; }
};

// Exécute la recherche sur le fil de l'appelant et rend ce qu'elle a remis.
template <class Recherche>
Collecte Executer(Recherche recherche, std::optional<int> arretApres = std::nullopt)
{
    Collecte collecte;
    collecte.arretApres = arretApres;
    const RecepteurRecherche recepteur = collecte.Recepteur();
    RapportDirect rapport(recepteur, [&] { return collecte.Arret(); });
    recherche(rapport);
    return collecte;
}

// Table des gains dont les rangs gagnants de K vont de premier à K (ou aucun : nb = 0).
inline TableGains GainsDeRangs(int K, int premier)
{
    TableGains gains;
    gains.NbRangsGain[std::size_t(K)] = std::int16_t(premier < 0 ? 0 : K - premier + 1);
    gains.PremierRangGain[std::size_t(K)] = std::int16_t(premier);
    return gains;
}

inline DispositionFiche Disposition(int K, int mode, int premierRang = -1)
{
    return CalculerDisposition(K, mode, GainsDeRangs(K, premierRang)).valeur();
}
