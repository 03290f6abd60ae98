#pragma once
// L'ordre stable de n fiches selon une clé faite de chiffres de 16 bits, pour les tris d'une
// liste entière : ordre[j] est l'indice de la fiche qui vient à la place j ; à clés égales,
// l'ordre d'avant reste. Des fiches déjà dans l'ordre donnent un ordre vide (rien à déplacer).
//
// Tri par dénombrement, chiffre par chiffre, du plus faible (le dernier) au plus fort (le
// chiffre 0) : un temps proportionnel au nombre de fiches et de chiffres, et en mémoire un chiffre
// et un ordre par fiche, un second ordre dès la deuxième passe qui change l'ordre (6 à 10 octets),
// jamais une copie des fiches. Une passe dont toutes les fiches ont le même chiffre est sautée.
// chiffre(i, c) est appelé fiche après fiche.
//
// La liste n'est que lue : l'arrêt est testé au départ puis toutes les PasArretListe fiches, et
// rend std::nullopt ; les ordres ne sont pas mis à zéro (AllocateurSansMiseAZero.h), si bien que
// leurs pages se prennent entre deux tests. La progression va de 0 à nbChiffres × n.

#include "core/lists/AllocateurSansMiseAZero.h"
#include "core/lists/SuiviTraitement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

using OrdreFiches = std::vector<std::uint32_t, AllocateurSansMiseAZero<std::uint32_t>>;

template <class Chiffre>
std::optional<OrdreFiches> OrdreStable(std::size_t n, int nbChiffres, Chiffre chiffre,
                                       const SuiviTraitement &suivi)
{
    if (suivi.ArretDemande())
        return std::nullopt;
    // Des fiches déjà dans l'ordre (une liste triée de nouveau) : rien à allouer ni à déplacer.
    const auto avant = [&](std::size_t i) {
        for (int c = 0; c < nbChiffres; ++c)
            if (const std::uint16_t a = chiffre(i - 1, c), b = chiffre(i, c); a != b)
                return a < b;
        return true;
    };
    std::size_t dansLOrdre = 1;
    while (dansLOrdre < n && avant(dansLOrdre)) {
        if (dansLOrdre % PasArretListe == 0 && suivi.ArretDemande())
            return std::nullopt;
        ++dansLOrdre;
    }
    if (dansLOrdre >= n)
        return OrdreFiches();
    // L'ordre est d'abord celui des fiches, sans être écrit (identite) : la première passe qui le
    // change l'écrit entier.
    OrdreFiches ordre, suivant;
    bool identite = true;
    std::vector<std::uint16_t, AllocateurSansMiseAZero<std::uint16_t>> chiffres(n);
    std::vector<std::uint32_t> debuts(std::size_t(1) << 16);
    const auto total = qint64(n) * nbChiffres;
    for (int c = nbChiffres - 1; c >= 0; --c) {
        const auto faites = qint64(n) * (nbChiffres - 1 - c);
        std::fill(debuts.begin(), debuts.end(), 0u);
        for (std::size_t i = 0; i < n; ++i) {
            if (i % PasArretListe == 0) {
                if (suivi.ArretDemande())
                    return std::nullopt;
                suivi.Progression(faites + qint64(i) / 2, total);
            }
            chiffres[i] = chiffre(i, c);
            ++debuts[chiffres[i]];
        }
        if (n == 0 || debuts[chiffres[0]] == n)
            continue; // un seul chiffre : l'ordre ne change pas
        std::uint32_t debut = 0;
        for (std::uint32_t &d : debuts)
            debut += std::exchange(d, debut);
        suivant.resize(n);
        for (std::size_t j = 0; j < n; ++j) {
            if (j % PasArretListe == 0) {
                if (suivi.ArretDemande())
                    return std::nullopt;
                suivi.Progression(faites + qint64(n + j) / 2, total);
            }
            const auto i = identite ? std::uint32_t(j) : ordre[j];
            suivant[debuts[chiffres[i]]++] = i;
        }
        ordre.swap(suivant);
        identite = false;
    }
    if (identite) {
        ordre.resize(n);
        std::iota(ordre.begin(), ordre.end(), 0u);
    }
    return ordre;
}
