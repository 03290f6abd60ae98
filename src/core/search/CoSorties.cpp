/*
 * For each draw in which the number at position i appeared, tests that draw's bit mask for every
 * later number of the selection and records the matches.
 */
#include "core/search/CoSorties.h"

void ListerCoSortiesSelection(const InstantaneTirages &tirages, std::span<const std::uint16_t> apparitions,
                              std::vector<ListeTirages> &listes, std::vector<std::uint16_t> &nb, int i,
                              std::span<const std::uint16_t> selection)
{
    const int k = static_cast<int>(selection.size());
    nb.assign(k, 0);
    listes.resize(k);
    for (ListeTirages &liste : listes)
        liste.clear();
    for (const int d : apparitions) {
        const std::uint64_t masque = tirages.Masques[d];
        // j is zero-based, so starting at i skips position i and every position before it; those
        // entries stay at 0 and empty.
        for (int j = i; j < k; ++j) // positions i + 1 à k, base 1
            if ((masque >> (selection[j] - 1)) & 1) {
                ++nb[j];
                listes[j].push_back(static_cast<std::uint16_t>(d));
            }
    }
}
