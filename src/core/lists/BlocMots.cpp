#include "core/lists/BlocMots.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace
{

// Un grand bloc se rend au système par morceaux. D'un seul appel (munmap, ou mremap qui le
// raccourcit), ses pages se défont en une seule opération du noyau, que rien n'interrompt : des
// dizaines de millisecondes pour cent mégaoctets sur une machine virtuelle, pendant lesquelles les
// autres fils du programme, et le serveur X qui partage le processeur, attendent. Par morceaux de
// 2 Mio (madvise), le système reprend la main entre deux.
constexpr std::size_t MorceauRendu = std::size_t(2) << 20;

// Les pages entières de [debut, debut + octets) rendues au système, morceau par morceau ; leurs mots
// sont perdus. Un bloc de moins de deux morceaux est laissé à free ou à realloc.
void RendrePages(void *debut, std::size_t octets) noexcept
{
    if (octets < 2 * MorceauRendu)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t fin = (adresse + octets) & ~(page - 1);
    for (std::uintptr_t morceau = (adresse + page - 1) & ~(page - 1); morceau < fin; morceau += MorceauRendu)
        madvise(reinterpret_cast<void *>(morceau), std::min<std::uintptr_t>(MorceauRendu, fin - morceau),
                MADV_DONTNEED);
}

} // namespace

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
    Vider();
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
    if (capacite < capacite_) // la fin rendue d'abord : realloc n'a plus que des pages vides à défaire
        RendrePages(mots_ + capacite, (capacite_ - capacite) * sizeof(std::uint16_t));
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
    RendrePages(mots_, capacite_ * sizeof(std::uint16_t));
    std::free(std::exchange(mots_, nullptr));
    taille_ = 0;
    capacite_ = 0;
}
