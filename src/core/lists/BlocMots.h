#pragma once
// Le bloc des mots d'une liste de fiches : un seul bloc contigu de mots de 16 bits (BlocMemoire). Un
// grand bloc est pris au système en grandes pages et change de taille sans être recopié (ses pages
// sont déplacées, non copiées) : une liste de cent mégaoctets s'écrit sans trente mille prises de
// pages et grandit en une fraction de milliseconde sans jamais tenir deux fois sa mémoire. Les mots
// ajoutés par Redimensionner ne sont pas mis à zéro : leurs pages ne sont prises qu'à leur première
// écriture, et chacun doit être écrit avant d'être lu. Un manque de mémoire, ou un nombre de mots
// qu'aucun bloc ne tient, lève std::bad_alloc, le bloc inchangé. Un grand bloc libéré ou raccourci rend ses
// pages au système par morceaux de 2 Mio, entre lesquels les autres fils reprennent la main : celui qui le
// libère (le fil des libérations du contrôleur des traitements) ne retient personne.

#include "core/lists/BlocMemoire.h"

#include <cstddef>
#include <cstdint>
#include <span>

class BlocMots
{
public:
    BlocMots() = default;
    BlocMots(const BlocMots &autre); // une copie à la taille exacte
    BlocMots(BlocMots &&autre) noexcept;
    BlocMots &operator=(BlocMots autre) noexcept;

    std::uint16_t *Donnees() { return static_cast<std::uint16_t *>(bloc_.Debut()); }
    const std::uint16_t *Donnees() const { return static_cast<const std::uint16_t *>(bloc_.Debut()); }
    std::size_t Taille() const { return taille_; }
    std::span<std::uint16_t> Mots() { return {Donnees(), taille_}; }
    std::span<const std::uint16_t> Mots() const { return {Donnees(), taille_}; }

    // La place d'au moins `capacite` mots.
    void Reserver(std::size_t capacite);
    // `taille` mots : ceux qui s'ajoutent ne sont pas écrits ; la capacité ne baisse pas.
    void Redimensionner(std::size_t taille);
    // Les mots ajoutés au bout ; la place grandit de moitié quand elle manque (ajouts fiche à fiche).
    // Les mots ajoutés ne doivent pas être pris dans ce bloc.
    void Ajouter(std::span<const std::uint16_t> mots);
    // La capacité ramenée à la taille (la fin du bloc rendue).
    void Ajuster();
    // Tout rendu.
    void Vider();

private:
    std::size_t Capacite() const { return bloc_.Octets() / sizeof(std::uint16_t); }
    void Reallouer(std::size_t capacite);

    BlocMemoire bloc_;
    std::size_t taille_ = 0;
};
