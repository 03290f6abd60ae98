#include "core/lists/BlocMots.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

BlocMots::BlocMots(const BlocMots &autre)
{
    Reallouer(autre.taille_);
    if (autre.taille_ > 0)
        std::memcpy(mots_, autre.mots_, autre.taille_ * sizeof(std::uint16_t));
    taille_ = autre.taille_;
}

BlocMots::BlocMots(BlocMots &&autre) noexcept
    : mots_(std::exchange(autre.mots_, nullptr)), taille_(std::exchange(autre.taille_, 0)),
      capacite_(std::exchange(autre.capacite_, 0))
{
}

BlocMots &BlocMots::operator=(BlocMots autre) noexcept
{
    std::swap(mots_, autre.mots_);
    std::swap(taille_, autre.taille_);
    std::swap(capacite_, autre.capacite_);
    return *this;
}

BlocMots::~BlocMots()
{
    std::free(mots_);
}

void BlocMots::Reallouer(std::size_t capacite)
{
    if (capacite == capacite_)
        return;
    if (capacite == 0) {
        Vider();
        return;
    }
    if (capacite > SIZE_MAX / sizeof(std::uint16_t))
        throw std::bad_alloc();
    void *nouveau = std::realloc(mots_, capacite * sizeof(std::uint16_t));
    if (!nouveau)
        throw std::bad_alloc();
    mots_ = static_cast<std::uint16_t *>(nouveau);
    capacite_ = capacite;
}

void BlocMots::Reserver(std::size_t capacite)
{
    if (capacite > capacite_)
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
    if (taille_ + mots.size() > capacite_)
        Reallouer(std::max(taille_ + mots.size(), capacite_ + capacite_ / 2));
    std::memcpy(mots_ + taille_, mots.data(), mots.size_bytes());
    taille_ += mots.size();
}

void BlocMots::Ajuster()
{
    Reallouer(taille_);
}

void BlocMots::Vider()
{
    std::free(std::exchange(mots_, nullptr));
    taille_ = 0;
    capacite_ = 0;
}
