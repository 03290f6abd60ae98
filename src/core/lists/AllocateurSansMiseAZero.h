#pragma once
// Un allocateur dont l'agrandissement d'un vecteur (resize, ou sa construction à n éléments)
// laisse les nouveaux éléments tels que le système les donne, sans les mettre à zéro : les pages
// d'un grand bloc ne sont prises qu'à l'écriture de ses éléments, au fil d'un traitement qui teste
// l'arrêt, et non d'un seul tenant à l'allocation. Chaque élément doit être écrit avant d'être lu.
// Sa mémoire est celle d'un BlocMemoire : un grand vecteur tient de grandes pages.

#include "core/lists/BlocMemoire.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

template <class T> class AllocateurSansMiseAZero : public std::allocator<T>
{
public:
    template <class U> struct rebind {
        using other = AllocateurSansMiseAZero<U>;
    };
    AllocateurSansMiseAZero() = default;
    template <class U> AllocateurSansMiseAZero(const AllocateurSansMiseAZero<U> &) noexcept {}
    T *allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(PrendreMemoire(n * sizeof(T), false));
    }
    void deallocate(T *p, std::size_t n) noexcept { RendreMemoire(p, n * sizeof(T)); }
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... Valeurs> void construct(U *p, Valeurs &&...valeurs)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Valeurs>(valeurs)...);
    }
};
