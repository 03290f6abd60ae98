// Le rangement sur place des fiches selon un ordre, comparé à la recopie dans un second bloc, pour
// chaque forme de permutation : cycles qui passent par des repères ou non, points fixes, cycles
// de deux, un seul grand cycle, et moins de fiches que de curseurs.

#include "AidesListes.h"
#include "core/lists/PermutationSurPlace.h"
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>

namespace
{

using permutation_sur_place::Espacement;

// A named way to build an order of n indices, possibly using the random generator.
struct FormePermutation {
    const char *nom;
    std::function<std::vector<std::uint32_t>(std::size_t n, std::mt19937 &alea)> ordre;
};

// The OrdreFiches is sized for all the indices and takes them in the given order.
OrdreFiches Ordre(const std::vector<std::uint32_t> &indices)
{
    OrdreFiches ordre(indices.size());
    for (const std::uint32_t i : indices)
        ordre.Ajouter(i);
    return ordre;
}

std::vector<std::uint32_t> Identite(std::size_t n)
{
    std::vector<std::uint32_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), 0u);
    return ordre;
}

// Each shape returns a permutation of 0..n−1. Entry j names the old fiche that must end up at
// place j, as the expected copy below shows.
const FormePermutation Formes[] = {
    {"identité", [](std::size_t n, std::mt19937 &) { return Identite(n); }},
    {"à rebours",
     [](std::size_t n, std::mt19937 &) {
         auto o = Identite(n);
         std::ranges::reverse(o);
         return o;
     }},
    {"au hasard",
     [](std::size_t n, std::mt19937 &alea) {
         auto o = Identite(n);
         std::ranges::shuffle(o, alea);
         return o;
     }},
    {"un seul cycle",
     [](std::size_t n, std::mt19937 &) {
         auto o = Identite(n);
         // Rotating by one gives a single cycle through every place. For n = 1 the offset stays 0,
         // which leaves the identity.
         std::ranges::rotate(o, o.begin() + std::ptrdiff_t(n > 1 ? 1 : 0));
         return o;
     }},
    {"de repère en repère",
     [](std::size_t n, std::mt19937 &) {
         auto o = Identite(n);
         // Rotating by Espacement sends each multiple of Espacement to another multiple, so the
         // cycles go from marker to marker. The min keeps the offset inside the vector when n <
         // Espacement.
         std::ranges::rotate(o, o.begin() + std::ptrdiff_t(std::min(n, Espacement)));
         return o;
     }},
    {"cycles de deux au hasard",
     [](std::size_t n, std::mt19937 &alea) {
         // Places are paired off in a random order and swapped, which gives cycles of two. With an
         // odd n, one place stays fixed.
         auto places = Identite(n), o = Identite(n);
         std::ranges::shuffle(places, alea);
         for (std::size_t i = 0; i + 1 < n; i += 2)
             std::swap(o[places[i]], o[places[i + 1]]);
         return o;
     }},
    {"cycles sans repère",
     [](std::size_t n, std::mt19937 &alea) {
         // Les places hors repères mêlées entre elles, les repères à leur place.
         std::vector<std::uint32_t> libres;
         // Multiples of Espacement are the markers. Only the other places are shuffled, so no
         // cycle goes through a marker.
         for (std::uint32_t i = 0; i < n; ++i)
             if (i % Espacement != 0)
                 libres.push_back(i);
         auto melangees = libres;
         std::ranges::shuffle(melangees, alea);
         auto o = Identite(n);
         for (std::size_t k = 0; k < libres.size(); ++k)
             o[libres[k]] = melangees[k];
         return o;
     }},
};

} // namespace

// Every shape is tried at two fiche widths and at sizes on either side of 64 and 128. This
// includes sizes smaller than Espacement-based cursors would need.
TEST(PermutationSurPlace, ChaqueFormeCommeLaRecopie)
{
    std::mt19937 alea(7);
    for (const std::size_t largeur : {std::size_t(1), std::size_t(35)})
        for (const std::size_t n : {1, 2, 15, 63, 64, 65, 129, 4000})
            for (const FormePermutation &forme : Formes) {
                SCOPED_TRACE(testing::Message()
                             << forme.nom << ", " << n << " fiches de " << largeur << " mots");
                std::vector<std::uint16_t> mots(n * largeur);
                for (std::size_t m = 0; m < mots.size(); ++m)
                    mots[m] = std::uint16_t(alea());
                const std::vector<std::uint32_t> ordre = forme.ordre(n, alea);
                // The expected result copies fiche ordre[j] into place j, one after another, into
                // a second buffer.
                std::vector<std::uint16_t> attendu;
                for (const std::uint32_t i : ordre)
                    attendu.insert(attendu.end(), mots.begin() + std::ptrdiff_t(i * largeur),
                                   mots.begin() + std::ptrdiff_t((i + 1) * largeur));
                OrdreFiches consomme = Ordre(ordre);
                PermuterSurPlace(mots.data(), largeur, consomme);
                EXPECT_EQ(mots, attendu);
            }
}

// Reordonner must permute the fiches within the list's own word block and keep only the fiches
// that the order names.
TEST(PermutationSurPlace, ReordonnerRangeDansLeMemeBlocEtRetireLesAbsentes)
{
    // All pairs a < b with a up to 40 and b up to 49, each given the value (a·b) mod 7.
    std::vector<CombinaisonEssai> paires;
    for (int a = 1; a <= 40; ++a)
        for (int b = a + 1; b <= 49; ++b)
            paires.push_back({{a, b}, (a * b) % 7});
    const ListeCombinaisons depart = ListeEssai(2, paires);
    const auto n = std::uint32_t(depart.Nombre());
    // Toutes les fiches, à rebours : rangées sans changer de bloc.
    ListeCombinaisons liste = depart;
    // The block address is kept so that the check below can show no new buffer was allocated.
    const std::uint16_t *bloc = liste.Mots().data();
    std::vector<std::uint32_t> rebours(n);
    // Filling through reverse iterators puts n−1 down to 0 into rebours.
    std::iota(rebours.rbegin(), rebours.rend(), 0u);
    liste.Reordonner(Ordre(rebours));
    EXPECT_EQ(liste.Mots().data(), bloc);
    for (std::uint32_t j = 0; j < n; ++j)
        ASSERT_TRUE(std::ranges::equal(liste.Fiche(j), depart.Fiche(n - 1 - j))) << j;
    // Une fiche sur trois, dans l'ordre inverse : les autres retirées.
    liste = depart;
    std::vector<std::uint32_t> tiers;
    // The loop counts i down from n−1 to 0 and keeps multiples of 3. The order is therefore
    // descending and holds about a third of the fiches.
    for (std::uint32_t i = n; i-- > 0;)
        if (i % 3 == 0)
            tiers.push_back(i);
    // The order is sized for n but holds fewer entries, so the list must shrink to tiers.size().
    OrdreFiches ordreTiers(n);
    for (const std::uint32_t i : tiers)
        ordreTiers.Ajouter(i);
    liste.Reordonner(std::move(ordreTiers));
    ASSERT_EQ(liste.Nombre(), qsizetype(tiers.size()));
    for (std::size_t j = 0; j < tiers.size(); ++j)
        ASSERT_TRUE(std::ranges::equal(liste.Fiche(qsizetype(j)), depart.Fiche(tiers[j]))) << j;
}
