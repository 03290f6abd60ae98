/*
 * Splits a key space into packets and leaves using a sorted sample, and sorts keys by radix on the
 * bits that vary above their low bitsIndice index bits. Decoupage records, for each packet, its
 * first leaf and its cut keys. TrierCles reorders keys in place, using the buffer as scratch
 * space.
 */
#include "core/lists/OrdreStable.h"

namespace ordre_stable
{

namespace
{

int BitsBas(Cle valeur)
{
    const auto bas = std::uint64_t(valeur);
    // A zero value gives 128, because countr_zero of a zero half is 64.
    return bas != 0 ? std::countr_zero(bas) : 64 + std::countr_zero(std::uint64_t(valeur >> 64));
}

int Largeur(Cle valeur)
{
    const auto haut = std::uint64_t(valeur >> 64);
    return haut != 0 ? 64 + int(std::bit_width(haut)) : int(std::bit_width(std::uint64_t(valeur)));
}

} // namespace

Decoupage::Decoupage(int bitsPaquet, int bitsSousPaquet, const std::vector<Cle> &echantillon, std::size_t n)
    : premieres_((std::size_t(1) << bitsPaquet) + 1)
{
    // Les clés de l'échantillon entre deux coupes : une demi-feuille de fiches en moyenne.
    const std::size_t pas =
        std::max<std::size_t>(1, echantillon.size() * TailleFeuille(n) / (2 * std::max<std::size_t>(n, 1)));
    std::uint32_t feuilles = 0;
    auto debut = echantillon.begin();
    for (std::size_t paquet = 0; paquet + 1 < premieres_.size(); ++paquet) {
        premieres_[paquet] = feuilles;
        // Packet p takes the sample keys below (p + 1) << bitsSousPaquet; lower_bound requires the
        // sample to be sorted.
        const auto fin = std::lower_bound(debut, echantillon.end(), Cle(paquet + 1) << bitsSousPaquet);
        const auto dans = std::size_t(fin - debut);
        for (std::size_t coupe = pas; coupe < dans; coupe += pas)
            coupes_.push_back(debut[std::ptrdiff_t(coupe)]);
        // A packet with dans ≤ pas, even an empty one, still gets one leaf. With dans 7 and pas 3
        // the cuts fall at keys 3 and 6, giving (7 - 1) / 3 + 1 = 3 leaves.
        feuilles += std::uint32_t(dans > pas ? (dans - 1) / pas + 1 : 1);
        debut = fin;
    }
    // The last entry holds the total, so packet p owns leaves premieres_[p] to premieres_[p + 1] -
    // 1.
    premieres_.back() = feuilles;
}

void TrierCles(std::vector<Cle> &cles, std::vector<Cle> &tampon, int bitsIndice)
{
    Cle toutes = ~Cle(0), une = 0;
    for (const Cle cle : cles) {
        toutes &= cle;
        une |= cle;
    }
    // Bits set in some keys but not all are the only ones worth sorting on. The index bits are
    // shifted out.
    const Cle varient = (toutes ^ une) >> bitsIndice;
    if (varient == 0)
        return; // des clés égales, dans l'ordre de leurs indices
    // Short lists are compared on the whole key, index bits included.
    if (cles.size() <= 256) {
        std::sort(cles.begin(), cles.end());
        return;
    }
    // Par dénombrement, des bits faibles aux forts, BitsChiffre bits à la fois.
    constexpr int BitsChiffre = 11;
    std::array<std::uint32_t, std::size_t(1) << BitsChiffre> places;
    tampon.resize(cles.size());
    const int haut = bitsIndice + Largeur(varient);
    // Each pass is a stable counting sort on one digit, from the lowest varying bit upward. Ties
    // keep the order of the previous pass, so the last pass leaves the keys fully ordered, with
    // equal keys in input order.
    for (int bas = bitsIndice + BitsBas(varient); bas < haut; bas += BitsChiffre) {
        const std::size_t masque = (std::size_t(1) << std::min(BitsChiffre, haut - bas)) - 1;
        const auto chiffre = [&](Cle cle) { return std::size_t(cle >> bas) & masque; };
        std::fill_n(places.begin(), masque + 1, 0u);
        for (const Cle cle : cles)
            ++places[chiffre(cle)];
        std::uint32_t place = 0;
        // Turns counts into starting places; for example, counts {2, 0, 3} become {0, 2, 2}.
        for (std::size_t c = 0; c <= masque; ++c)
            place += std::exchange(places[c], place);
        for (const Cle cle : cles)
            tampon[places[chiffre(cle)]++] = cle;
        // After each pass the sorted keys are swapped into cles, so the result ends in cles
        // whatever the number of passes.
        cles.swap(tampon);
    }
}

} // namespace ordre_stable
