#pragma once
// Un bloc de mémoire brute, d'une taille qu'il connaît, agrandi et réduit sans jamais tenir deux fois
// sa mémoire. Ses octets ne sont pas écrits à sa prise ni à son agrandissement (sauf demande de
// zéros) : leurs pages ne sont prises qu'à leur première écriture.
//
// Un grand bloc (au moins SeuilGrandBloc octets) est pris au système lui-même : une zone alignée sur
// 2 Mio, que le système remplit de grandes pages quand il en offre (MADV_HUGEPAGE ; sous « madvise »,
// un programme ne les a qu'en les demandant). Écrire un bloc neuf de cent mégaoctets coûte alors une
// cinquantaine de prises de pages au lieu de trente mille. La zone s'arrête à la page qui suit son
// dernier octet : son dernier morceau de 2 Mio, entamé, tient des pages ordinaires, si bien qu'une
// grande page n'est jamais prise pour quelques octets. Elle grandit sur place quand la place suit,
// sinon ses pages sont déplacées (mremap) dans une zone alignée, sans recopie, et gardent leur
// taille ; elle se réduit et se rend au système par morceaux entiers de 2 Mio, alignés, qui ne
// coupent jamais une grande page, entre lesquels les autres fils reprennent la main : d'un seul appel,
// cent mégaoctets se défont en une opération du noyau de dizaines de millisecondes sur une machine
// virtuelle. Où le système n'offre pas de grandes pages, la même zone tient des pages ordinaires. Un
// petit bloc passe par malloc.
//
// Un manque de mémoire, ou une taille qu'aucun bloc ne tient (que son arrondi aux pages ferait
// déborder), lève std::bad_alloc, le bloc inchangé.

#include <cstddef>

constexpr std::size_t MorceauGrandBloc = std::size_t(2) << 20;
constexpr std::size_t SeuilGrandBloc = MorceauGrandBloc;

// La mémoire d'un bloc de `octets` octets que rien ne redimensionne, à zéro quand `aZero` ; rendue par
// RendreMemoire avec la même taille.
void *PrendreMemoire(std::size_t octets, bool aZero);
void RendreMemoire(void *debut, std::size_t octets) noexcept;

class BlocMemoire
{
public:
    BlocMemoire() = default;
    // Un bloc de `octets` octets, à zéro quand `aZero`.
    explicit BlocMemoire(std::size_t octets, bool aZero = false);
    BlocMemoire(BlocMemoire &&autre) noexcept;
    BlocMemoire &operator=(BlocMemoire &&autre) noexcept;
    BlocMemoire(const BlocMemoire &) = delete;
    BlocMemoire &operator=(const BlocMemoire &) = delete;
    ~BlocMemoire();

    void *Debut() const { return debut_; }
    std::size_t Octets() const { return octets_; }

    // `octets` octets, les premiers gardés ; ceux qui s'ajoutent ne sont pas écrits.
    void Redimensionner(std::size_t octets);
    // Tout rendu.
    void Rendre() noexcept;

private:
    void *debut_ = nullptr;
    std::size_t octets_ = 0;
    std::size_t zone_ = 0; // la longueur de la zone d'un grand bloc ; 0 pour un petit
};
