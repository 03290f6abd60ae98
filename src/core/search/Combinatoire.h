#pragma once
// Combinaisons de k numéros (1 à 49, croissants) : clé numérique dans l'ordre
// lexicographique, parcours dans cet ordre, sous-ensembles d'un tirage, et les combinaisons
// sorties dans un intervalle, rangées par clé avec leurs tirages.

#include "core/search/InstantaneTirages.h"
#include <array>
#include <cstdint>
#include <span>
#include <vector>

constexpr int TailleMaxCombinaison = 10;
using NumerosCombinaison = std::array<std::uint16_t, TailleMaxCombinaison>;

// Six bits par numéro, le premier en poids fort : pour une même taille, l'ordre des clés est
// l'ordre lexicographique des combinaisons.
inline std::uint64_t CleCombinaison(std::span<const std::uint16_t> numeros)
{
    std::uint64_t cle = 0;
    for (const std::uint16_t numero : numeros)
        cle = (cle << 6) | numero;
    return cle;
}
void NumerosDeCle(std::uint64_t cle, std::span<std::uint16_t> numeros);

// Nombre de combinaisons de k éléments parmi n (0 si k > n).
std::uint64_t NbCombinaisons(int n, int k);

// Passe à la combinaison suivante, dans l'ordre lexicographique, des éléments de `valeurs`
// (croissants, sans doublon) choisis par les indices croissants de `choix` ; faux après la
// dernière.
constexpr bool CombinaisonSuivante(std::span<int> choix, int nbValeurs)
{
    const int k = static_cast<int>(choix.size());
    int i = k - 1;
    while (i >= 0 && choix[i] == nbValeurs - k + i)
        --i;
    if (i < 0)
        return false;
    ++choix[i];
    for (int j = i + 1; j < k; ++j)
        choix[j] = choix[j - 1] + 1;
    return true;
}

// Les sous-ensembles de k des cinq positions d'un tirage (0 <= k <= 5), dans l'ordre
// lexicographique : au plus C(5, 2) = 10.
struct SousEnsemblesDeCinq {
    int Nombre = 0;
    std::array<std::array<std::uint8_t, 5>, 10> Positions{};
};
constexpr std::array<SousEnsemblesDeCinq, 6> TableSousEnsembles = [] {
    std::array<SousEnsemblesDeCinq, 6> table{};
    for (int k = 0; k <= 5; ++k) {
        std::array<int, 5> choix{0, 1, 2, 3, 4};
        SousEnsemblesDeCinq &sous = table[std::size_t(k)];
        do {
            for (int i = 0; i < k; ++i)
                sous.Positions[std::size_t(sous.Nombre)][std::size_t(i)] =
                    std::uint8_t(choix[std::size_t(i)]);
            ++sous.Nombre;
        } while (CombinaisonSuivante(std::span(choix.data(), std::size_t(k)), 5));
    }
    return table;
}();

// Les combinaisons de k numéros sorties au moins une fois dans l'intervalle, par clé
// croissante, chacune avec ses tirages (indices croissants).
class CombinaisonsSorties
{
public:
    CombinaisonsSorties(const InstantaneTirages &tirages, int k);
    std::size_t size() const { return cles_.size(); }
    std::uint64_t Cle(std::size_t i) const { return cles_[i]; }
    int NbFois(std::size_t i) const { return static_cast<int>(debuts_[i + 1] - debuts_[i]); }
    std::span<const std::uint16_t> Tirages(std::size_t i) const
    {
        return std::span(tirages_).subspan(debuts_[i], debuts_[i + 1] - debuts_[i]);
    }
    // Premier indice dont la clé est au moins cle (size() s'il n'y en a pas).
    std::size_t Chercher(std::uint64_t cle) const;

private:
    std::vector<std::uint64_t> cles_;
    std::vector<std::uint32_t> debuts_; // size() + 1 entrées
    std::vector<std::uint16_t> tirages_;
};
