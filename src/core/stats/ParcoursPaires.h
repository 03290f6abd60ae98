#pragma once
// Parcours des paires d'un numéro : pour chaque tirage d de la liste (dans l'ordre) et chaque
// numéro b + 1 > a + 1 de ce tirage, action(b, d). Le masque du tirage (bit k : numéro k + 1)
// donne directement les numéros plus grands, comme les cases qui suivent celle de a + 1.

#include <bit>
#include <cstdint>
#include <span>

template <class Action>
void ParcourirPaires(std::span<const std::uint64_t> masques, std::span<const std::uint16_t> tirages, int a,
                     Action action)
{
    for (const int d : tirages)
        for (std::uint64_t suivants = masques[d] >> (a + 1); suivants != 0; suivants &= suivants - 1)
            action(a + 1 + std::countr_zero(suivants), d);
}
