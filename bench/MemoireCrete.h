#pragma once
// Mémoire de crête d'un banc : malloc, calloc, realloc, free et les allocations alignées de la
// glibc passent par ce compteur, donc aussi new, les QByteArray et libzip. OctetsEnUsage() est
// la somme des blocs vivants (malloc_usable_size) ; Crete() le plus haut qu'elle a atteint
// depuis RemettreCrete(). Un realloc qui déplace un bloc du tas compte un instant l'ancien et le
// nouveau (il copie l'un dans l'autre) ; celui d'un bloc pris au système (mmap), que la glibc
// déplace par mremap sans copie ni second bloc, ne compte que la différence. Un seul fichier d'un
// exécutable peut l'inclure (il remplace les fonctions de la glibc).

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace memoire_crete
{

inline std::atomic<std::size_t> octets{0}, crete{0};

inline void Monter(std::size_t n)
{
    const std::size_t courant = octets.fetch_add(n) + n;
    std::size_t haut = crete.load();
    while (courant > haut && !crete.compare_exchange_weak(haut, courant)) {
    }
}

inline void *Compter(void *p)
{
    if (p)
        Monter(malloc_usable_size(p));
    return p;
}

// Le bloc a été pris au système par mmap : le bit IS_MMAPPED du mot de taille qui le précède.
inline bool PrisAuSysteme(void *p)
{
    return (static_cast<const std::size_t *>(p)[-1] & 2) != 0;
}

} // namespace memoire_crete

inline std::size_t OctetsEnUsage()
{
    return memoire_crete::octets.load();
}
inline std::size_t Crete()
{
    return memoire_crete::crete.load();
}
inline void RemettreCrete()
{
    memoire_crete::crete = memoire_crete::octets.load();
}

extern "C" {
void *malloc(std::size_t n)
{
    return memoire_crete::Compter(__libc_malloc(n));
}
void *calloc(std::size_t nombre, std::size_t taille)
{
    return memoire_crete::Compter(__libc_calloc(nombre, taille));
}
void free(void *p)
{
    if (p)
        memoire_crete::octets -= malloc_usable_size(p);
    __libc_free(p);
}
void *realloc(void *p, std::size_t n)
{
    const std::size_t avant = p ? malloc_usable_size(p) : 0;
    const bool remappe = p && memoire_crete::PrisAuSysteme(p);
    void *q = __libc_realloc(p, n);
    if (!q) {
        if (n == 0)
            memoire_crete::octets -= avant; // p est libéré ; sinon l'échec n'a rien changé
        return q;
    }
    if (q != p && !remappe) {
        memoire_crete::Monter(malloc_usable_size(q));
        memoire_crete::octets -= avant;
    } else {
        const std::size_t apres = malloc_usable_size(q);
        if (apres >= avant)
            memoire_crete::Monter(apres - avant);
        else
            memoire_crete::octets -= avant - apres;
    }
    return q;
}
void *memalign(std::size_t alignement, std::size_t n)
{
    return memoire_crete::Compter(__libc_memalign(alignement, n));
}
void *aligned_alloc(std::size_t alignement, std::size_t n)
{
    return memoire_crete::Compter(__libc_memalign(alignement, n));
}
int posix_memalign(void **resultat, std::size_t alignement, std::size_t n)
{
    void *p = __libc_memalign(alignement, n);
    if (!p)
        return ENOMEM;
    *resultat = memoire_crete::Compter(p);
    return 0;
}
}
