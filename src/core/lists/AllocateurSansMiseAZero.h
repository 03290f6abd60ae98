#pragma once
// Un allocateur dont l'agrandissement d'un vecteur (resize, ou sa construction à n éléments)
// laisse les nouveaux éléments tels que le système les donne, sans les mettre à zéro : les pages
// d'un grand bloc ne sont prises qu'à l'écriture de ses éléments, au fil d'un traitement qui teste
// l'arrêt, et non d'un seul tenant à l'allocation. Chaque élément doit être écrit avant d'être lu.

#include <memory>
#include <utility>

template <class T> class AllocateurSansMiseAZero : public std::allocator<T>
{
public:
    template <class U> struct rebind {
        using other = AllocateurSansMiseAZero<U>;
    };
    AllocateurSansMiseAZero() = default;
    template <class U> AllocateurSansMiseAZero(const AllocateurSansMiseAZero<U> &) noexcept {}
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... Valeurs> void construct(U *p, Valeurs &&...valeurs)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Valeurs>(valeurs)...);
    }
};
