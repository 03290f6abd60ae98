#pragma once
// Le générateur pseudo-aléatoire du runtime, amorcé une fois au démarrage avec l'heure :
// congruentiel linéaire sur 32 bits, état := état × 22695477 + 1 (modulo 2^32), chaque
// tirage rend les bits 16 à 30 du nouvel état, de 0 à 32767. Un seul état, sur le fil de
// l'interface (grilles au hasard, sélection au hasard des systèmes).

#include <cstdint>

class HasardRuntime
{
public:
    explicit HasardRuntime(std::uint32_t graine = 0) : etat_(graine) {}

    void Amorcer(std::uint32_t graine) { etat_ = graine; }
    // Valeur suivante, de 0 à 32767.
    int Suivant()
    {
        etat_ = etat_ * 22695477u + 1u;
        return static_cast<int>((etat_ >> 16) & 32767u);
    }
    // Valeur suivante modulo n (n de 1 à 32768).
    int Tirer(int n) { return Suivant() % n; }

private:
    std::uint32_t etat_;
};
