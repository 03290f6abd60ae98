/*
 * Keeps a count of 16-bit words on top of a BlocMemoire whose byte size is the capacity. Ajouter
 * grows the capacity by half when it runs short, Reserver only ever grows it, and Ajuster shrinks
 * it down to the count. Every change of size goes through Reallouer, which refuses any word count
 * whose byte size would overflow.
 */
#include "core/lists/BlocMots.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

BlocMots::BlocMots(const BlocMots &autre)
    : bloc_(autre.taille_ * sizeof(std::uint16_t)), taille_(autre.taille_)
{
    if (taille_ > 0)
        std::memcpy(Donnees(), autre.Donnees(), taille_ * sizeof(std::uint16_t));
}

BlocMots::BlocMots(BlocMots &&autre) noexcept
    : bloc_(std::move(autre.bloc_)), taille_(std::exchange(autre.taille_, 0))
{
}

// The parameter is taken by value, so the copy or move is made at the call. The swap then hands
// the old contents to the parameter, which releases them when it goes away.
BlocMots &BlocMots::operator=(BlocMots autre) noexcept
{
    std::swap(bloc_, autre.bloc_);
    std::swap(taille_, autre.taille_);
    return *this;
}

namespace
{

// Le plus de mots dont le compte en octets tienne dans un std::size_t.
constexpr std::size_t MaxMots = SIZE_MAX / sizeof(std::uint16_t);

} // namespace

void BlocMots::Reallouer(std::size_t capacite)
{
    if (capacite > MaxMots)
        throw std::bad_alloc();
    bloc_.Redimensionner(capacite * sizeof(std::uint16_t));
}

void BlocMots::Reserver(std::size_t capacite)
{
    if (capacite > Capacite())
        Reallouer(capacite);
}

void BlocMots::Redimensionner(std::size_t taille)
{
    Reserver(taille);
    taille_ = taille;
}

void BlocMots::Ajouter(std::span<const std::uint16_t> mots)
{
    if (mots.empty())
        return;
    // This is checked before the addition so that taille_ + mots.size() below cannot wrap.
    if (mots.size() > MaxMots - taille_)
        throw std::bad_alloc();
    if (const std::size_t taille = taille_ + mots.size(); taille > Capacite())
        Reallouer(std::max(taille, Capacite() + Capacite() / 2));
    std::memcpy(Donnees() + taille_, mots.data(), mots.size_bytes());
    taille_ += mots.size();
}

void BlocMots::Ajuster()
{
    Reallouer(taille_);
}

void BlocMots::Vider()
{
    bloc_.Rendre();
    taille_ = 0;
}
