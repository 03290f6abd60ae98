#pragma once
// Petits ensembles de numéros (au plus 64) tenus dans un masque de bits, et leur rang
// dans l'ordre colex (l'ordre croissant des masques de même taille).

#include "core/systems/VerificationGarantie.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>

using Masque = std::uint64_t;
using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point depuis)
{
    return std::chrono::duration<double>(Horloge::now() - depuis).count();
}

inline Horloge::time_point Echeance(double secondes)
{
    return Horloge::now() +
           std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(secondes));
}

inline double Restant(Horloge::time_point fin)
{
    return std::chrono::duration<double>(fin - Horloge::now()).count();
}

inline Masque Bit(int element)
{
    return Masque{1} << element;
}

inline Masque Premiers(int n)
{
    return n >= 64 ? ~Masque{0} : Bit(n) - 1;
}

inline std::uint64_t RangMasque(Masque masque)
{
    std::uint64_t rang = 0;
    int i = 0;
    while (masque) {
        rang += Binomial(std::countr_zero(masque), ++i);
        masque &= masque - 1;
    }
    return rang;
}

inline Masque MasqueDuRang(std::uint64_t rang, int taille)
{
    Masque masque = 0;
    int a = 63;
    for (int i = taille; i >= 1; --i) {
        while (Binomial(a, i) > rang)
            --a;
        masque |= Bit(a);
        rang -= Binomial(a, i);
        --a;
    }
    return masque;
}

// Masque suivant de même taille dans l'ordre croissant (rang suivant).
inline Masque Suivant(Masque masque)
{
    const Masque bas = masque & -masque;
    const Masque haut = masque + bas;
    return haut | (((masque ^ haut) >> 2) / bas);
}

// Sous-ensembles de taille `taille` d'un masque (appel de f pour chacun).
template <typename F> void SousEnsembles(Masque masque, int taille, F &&f)
{
    std::array<int, 64> elements{};
    int n = 0;
    for (Masque m = masque; m; m &= m - 1)
        elements[n++] = std::countr_zero(m);
    if (taille == 0) {
        f(Masque{0});
        return;
    }
    if (taille > n)
        return;
    std::array<int, 8> idx{};
    for (int i = 0; i < taille; ++i)
        idx[i] = i;
    while (true) {
        Masque s = 0;
        for (int i = 0; i < taille; ++i)
            s |= Bit(elements[idx[i]]);
        f(s);
        int i = taille - 1;
        while (i >= 0 && idx[i] == n - taille + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < taille; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

// Recouvrement L(v, k, m, t) : sur v numéros, des blocs de k numéros tels que tout
// m-sous-ensemble rencontre un bloc en t numéros au moins (m = t : recouvrement C(v, k, t)).
struct Probleme {
    int v, k, t, m;
};

// Cibles (m-sous-ensembles de 0..v-1) qu'un bloc rencontre en t éléments au moins.
template <typename F> void CiblesDuBloc(const Probleme &p, Masque bloc, F &&f)
{
    const Masque dehors = Premiers(p.v) & ~bloc;
    for (int j = p.t; j <= p.m && j <= p.k; ++j)
        SousEnsembles(bloc, j, [&](Masque dedans) {
            SousEnsembles(dehors, p.m - j, [&](Masque s) { f(dedans | s); });
        });
}
