#include "core/lists/OrdreFiches.h"

#include <algorithm>
#include <bit>
#include <new>
#include <stdexcept>

OrdreFiches::OrdreFiches(std::size_t nbFiches, std::size_t taille)
    : OrdreFiches(nbFiches, taille, BitsPlace(nbFiches))
{
}

OrdreFiches::OrdreFiches(std::size_t nbFiches, std::size_t taille, unsigned largeur)
    : nbFiches_(nbFiches), taille_(taille), largeur_(largeur), masque_((std::uint64_t(1) << largeur) - 1)
{
    if (nbFiches >= MaxFiches)
        throw std::length_error("liste trop longue pour être rangée");
    bloc_ = BlocMemoire(TailleBloc(), true);
}

unsigned OrdreFiches::BitsPlace(std::size_t nbFiches)
{
    return unsigned(std::bit_width(std::max<std::size_t>(nbFiches, 2) - 1));
}

OrdreFiches OrdreFiches::Large(std::size_t nbFiches)
{
    return OrdreFiches(nbFiches, nbFiches, 32);
}

void OrdreFiches::Tasser()
{
    // Chaque mot tassé est écrit après la lecture des indices larges qu'il recouvre.
    const std::uint32_t *larges = Larges();
    largeur_ = BitsPlace(nbFiches_);
    masque_ = (std::uint64_t(1) << largeur_) - 1;
    EcrireALaSuite(0, taille_, [larges](std::size_t k) { return larges[k]; });
    try {
        bloc_.Redimensionner(TailleBloc());
    } catch (const std::bad_alloc &) {
        // La fin du bloc, qui ne sert plus, reste prise.
    }
}
