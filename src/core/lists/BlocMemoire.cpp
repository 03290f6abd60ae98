#include "core/lists/BlocMemoire.h"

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

bool EstGrand(std::size_t octets)
{
    return octets >= SeuilGrandBloc;
}

// `octets` arrondi au multiple suivant de `unite` ; une taille que l'arrondi ferait déborder ne se tient
// pas.
std::size_t Arrondi(std::size_t octets, std::size_t unite)
{
    if (octets > SIZE_MAX - (unite - 1))
        throw std::bad_alloc();
    return (octets + unite - 1) / unite * unite;
}

// La zone neuve d'un grand bloc s'arrête à la page qui suit son dernier octet.
std::size_t LongueurZone(std::size_t octets)
{
    static const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return Arrondi(octets, page);
}

// Une zone de `longueur` octets (des pages entières) alignée sur un morceau, aux droits donnés : prise
// un morceau plus longue, sa tête et sa queue rendues.
char *ZoneAlignee(std::size_t longueur, int droits)
{
    if (longueur > SIZE_MAX - MorceauGrandBloc)
        throw std::bad_alloc();
    void *zone = mmap(nullptr, longueur + MorceauGrandBloc, droits, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (zone == MAP_FAILED)
        throw std::bad_alloc();
    const auto debut = reinterpret_cast<std::uintptr_t>(zone);
    const std::uintptr_t alignee = Arrondi(debut, MorceauGrandBloc);
    if (alignee > debut)
        munmap(zone, alignee - debut);
    if (const std::uintptr_t reste = debut + MorceauGrandBloc - alignee; reste > 0)
        munmap(reinterpret_cast<void *>(alignee + longueur), reste);
    return reinterpret_cast<char *>(alignee);
}

// Les grandes pages demandées pour la zone ; là où le système n'en offre pas, le refus laisse des
// pages ordinaires.
void DemanderGrandesPages(char *zone, std::size_t longueur)
{
    madvise(zone, longueur, MADV_HUGEPAGE);
}

char *PrendreZone(std::size_t longueur)
{
    char *zone = ZoneAlignee(longueur, PROT_READ | PROT_WRITE); // à zéro, comme toute zone neuve
    DemanderGrandesPages(zone, longueur);
    return zone;
}

// La zone (son début aligné sur un morceau) rendue au système morceau par morceau, puis défaite.
void RendreZone(char *zone, std::size_t longueur) noexcept
{
    for (std::size_t fait = 0; fait < longueur; fait += MorceauGrandBloc)
        madvise(zone + fait, std::min(MorceauGrandBloc, longueur - fait), MADV_DONTNEED);
    munmap(zone, longueur);
}

// La zone agrandie : sur place quand la place qui la suit est libre, sinon ses pages déplacées, sans
// recopie, dans une zone alignée réservée sans droits, qu'elles remplacent. Quand ce déplacement est
// refusé, la zone reste à sa place, entière ; la réservation, elle, n'est plus sûrement à nous : le
// système la défait avant de vérifier qu'il peut déplacer la zone (la mémoire qu'il peut engager, le
// nombre de ses zones...), et un autre fil peut avoir déjà projeté autre chose à sa place. Elle n'est donc
// pas touchée : au pire, quand le refus vient avant, il reste une réservation sans droits, de l'espace
// d'adresses sans mémoire.
char *AgrandirZone(char *zone, std::size_t avant, std::size_t apres)
{
    char *nouvelle = zone;
    if (mremap(zone, avant, apres, 0) == MAP_FAILED) {
        nouvelle = ZoneAlignee(apres, PROT_NONE);
        if (mremap(zone, avant, apres, MREMAP_MAYMOVE | MREMAP_FIXED, nouvelle) == MAP_FAILED)
            throw std::bad_alloc();
    }
    DemanderGrandesPages(nouvelle, apres);
    return nouvelle;
}

void *PrendrePetit(std::size_t octets, bool aZero)
{
    const std::size_t pris = std::max<std::size_t>(octets, 1);
    void *debut = aZero ? std::calloc(pris, 1) : std::malloc(pris);
    if (!debut)
        throw std::bad_alloc();
    return debut;
}

} // namespace

void *PrendreMemoire(std::size_t octets, bool aZero)
{
    return EstGrand(octets) ? PrendreZone(LongueurZone(octets)) : PrendrePetit(octets, aZero);
}

void RendreMemoire(void *debut, std::size_t octets) noexcept
{
    if (EstGrand(octets))
        RendreZone(static_cast<char *>(debut), LongueurZone(octets));
    else
        std::free(debut);
}

BlocMemoire::BlocMemoire(std::size_t octets, bool aZero)
{
    if (octets == 0)
        return;
    debut_ = PrendreMemoire(octets, aZero);
    octets_ = octets;
    zone_ = EstGrand(octets) ? LongueurZone(octets) : 0;
}

BlocMemoire::BlocMemoire(BlocMemoire &&autre) noexcept
    : debut_(std::exchange(autre.debut_, nullptr)), octets_(std::exchange(autre.octets_, 0)),
      zone_(std::exchange(autre.zone_, 0))
{
}

BlocMemoire &BlocMemoire::operator=(BlocMemoire &&autre) noexcept
{
    if (this != &autre) {
        Rendre();
        debut_ = std::exchange(autre.debut_, nullptr);
        octets_ = std::exchange(autre.octets_, 0);
        zone_ = std::exchange(autre.zone_, 0);
    }
    return *this;
}

BlocMemoire::~BlocMemoire()
{
    Rendre();
}

void BlocMemoire::Redimensionner(std::size_t octets)
{
    if (octets == octets_)
        return;
    if (octets == 0 || !debut_) {
        *this = BlocMemoire(octets);
        return;
    }
    if (zone_ > 0 && EstGrand(octets)) {
        char *zone = static_cast<char *>(debut_);
        if (octets > zone_) {
            const std::size_t longueur = LongueurZone(octets);
            debut_ = AgrandirZone(zone, zone_, longueur);
            zone_ = longueur;
        } else if (const std::size_t gardee = Arrondi(octets, MorceauGrandBloc); gardee < zone_) {
            // Seuls des morceaux entiers sont rendus : le dernier entamé reste tel quel.
            RendreZone(zone + gardee, zone_ - gardee);
            zone_ = gardee;
        }
        octets_ = octets;
        return;
    }
    if (zone_ == 0 && !EstGrand(octets)) {
        void *nouveau = std::realloc(debut_, octets);
        if (!nouveau)
            throw std::bad_alloc();
        debut_ = nouveau;
        octets_ = octets;
        return;
    }
    // D'un petit bloc à un grand, ou l'inverse : au plus quelques mégaoctets recopiés.
    BlocMemoire autre(octets);
    std::memcpy(autre.debut_, debut_, std::min(octets_, octets));
    *this = std::move(autre);
}

void BlocMemoire::Rendre() noexcept
{
    if (zone_ > 0)
        RendreZone(static_cast<char *>(debut_), zone_);
    else
        std::free(debut_);
    debut_ = nullptr;
    octets_ = 0;
    zone_ = 0;
}
