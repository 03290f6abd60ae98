#pragma once
// Le bloc des mots d'une liste de fiches : un seul bloc contigu de mots de 16 bits, pris par malloc
// et agrandi ou réduit par realloc. Un grand bloc, que la glibc prend au système par mmap, change
// ainsi de taille sans être recopié (mremap : ses pages sont déplacées, non copiées) : une liste de
// cent mégaoctets grandit en une fraction de milliseconde sans jamais tenir deux fois sa mémoire.
// Les mots ajoutés par Redimensionner ne sont pas mis à zéro : leurs pages ne sont prises qu'à leur
// première écriture, et chacun doit être écrit avant d'être lu. Un manque de mémoire lève
// std::bad_alloc, le bloc inchangé. Un grand bloc libéré ou raccourci rend ses pages au système par
// morceaux de 2 Mio, entre lesquels les autres fils reprennent la main : celui qui le libère (le fil
// des libérations du contrôleur des traitements) ne retient personne.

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
    ~BlocMots();

    std::uint16_t *Donnees() { return mots_; }
    const std::uint16_t *Donnees() const { return mots_; }
    std::size_t Taille() const { return taille_; }
    std::span<std::uint16_t> Mots() { return {mots_, taille_}; }
    std::span<const std::uint16_t> Mots() const { return {mots_, taille_}; }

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
    void Reallouer(std::size_t capacite);

    std::uint16_t *mots_ = nullptr;
    std::size_t taille_ = 0;
    std::size_t capacite_ = 0;
};
