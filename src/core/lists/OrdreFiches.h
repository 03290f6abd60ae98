#pragma once
// L'ordre des fiches d'une liste que calcule un tri ou le retrait des occurrences multiples : à la
// place j, l'indice de la fiche qui y vient. Chaque place tient en juste assez de bits pour les
// indices de la liste (21 pour 1 906 884 fiches) : 2,6 octets par fiche au lieu de 4. Une liste de
// fiches de 20 octets (cinq numéros, le premier rang stocké) se trie ainsi sous 1,2 fois sa mémoire.
//
// Le bloc est pris à zéro par le système (BlocMemoire, en grandes pages quand il est grand) : ses
// pages ne sont prises qu'à leur première écriture, au fil du calcul de l'ordre, qui teste l'arrêt.

#include "core/lists/BlocMemoire.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

class OrdreFiches
{
public:
    static constexpr std::size_t MaxFiches = std::size_t(1) << 31;

    OrdreFiches() = default;
    // La place de nbFiches indices (de 0 à nbFiches - 1, moins de MaxFiches, std::length_error sinon),
    // dont les `taille` premières sont en place, à zéro.
    explicit OrdreFiches(std::size_t nbFiches, std::size_t taille = 0);
    // Les bits d'une place pour nbFiches indices.
    static unsigned BitsPlace(std::size_t nbFiches);
    // Un ordre de nbFiches places de 32 bits, toutes en place, que son calcul écrit directement
    // (Larges()), puis tasse dans le même bloc (Tasser) : sans second bloc.
    static OrdreFiches Large(std::size_t nbFiches);
    std::uint32_t *Larges() { return reinterpret_cast<std::uint32_t *>(Octets()); }
    const std::uint32_t *Larges() const { return reinterpret_cast<const std::uint32_t *>(Octets()); }
    // Les places d'un ordre large ramenées à BitsPlace(NbFiches()) bits, le bloc réduit à leur taille.
    void Tasser();

    std::size_t NbFiches() const { return nbFiches_; }
    std::size_t Taille() const { return taille_; }
    bool EstVide() const { return taille_ == 0; }

    std::uint32_t operator[](std::size_t j) const { return std::uint32_t(Place(j) & masque_); }
    // La place j reçoit l'indice.
    void Ecrire(std::size_t j, std::uint32_t indice)
    {
        const std::size_t bit = j * largeur_;
        unsigned char *octet = Octets() + bit / 8;
        std::uint64_t mot = Lire64(octet);
        mot = (mot & ~(masque_ << (bit % 8))) | (std::uint64_t(indice) << (bit % 8));
        std::memcpy(octet, &mot, sizeof mot);
    }
    // Les places debut à debut + nombre reçoivent indice(0), indice(1)... mot par mot.
    template <class Indice> void EcrireALaSuite(std::size_t debut, std::size_t nombre, const Indice &indice)
    {
        if (nombre == 0)
            return;
        const std::size_t bit = debut * largeur_;
        std::size_t mot = bit / 64;
        unsigned rempli = bit % 64;
        std::uint64_t courant = Mot(mot) & ((std::uint64_t(1) << rempli) - 1);
        for (std::size_t k = 0; k < nombre; ++k) {
            const std::uint64_t valeur = indice(k);
            courant |= valeur << rempli;
            rempli += largeur_;
            if (rempli >= 64) {
                EcrireMot(mot++, courant);
                rempli -= 64;
                courant = rempli > 0 ? valeur >> (largeur_ - rempli) : 0;
            }
        }
        if (rempli > 0)
            EcrireMot(mot, courant | (Mot(mot) & ~((std::uint64_t(1) << rempli) - 1)));
    }
    // Une place de plus au bout (moins de NbFiches() places).
    void Ajouter(std::uint32_t indice) { Ecrire(taille_++, indice); }
    void Raccourcir(std::size_t taille) { taille_ = taille; }

    // L'octet de la place j, pour la demander à la mémoire d'avance.
    const void *Adresse(std::size_t j) const { return Octets() + j * largeur_ / 8; }

private:
    OrdreFiches(std::size_t nbFiches, std::size_t taille, unsigned largeur);

    static std::uint64_t Lire64(const unsigned char *p)
    {
        std::uint64_t mot;
        std::memcpy(&mot, p, sizeof mot);
        return mot;
    }
    std::uint64_t Mot(std::size_t mot) const { return Lire64(Octets() + 8 * mot); }
    void EcrireMot(std::size_t mot, std::uint64_t valeur) { std::memcpy(Octets() + 8 * mot, &valeur, 8); }
    std::uint64_t Place(std::size_t j) const
    {
        const std::size_t bit = j * largeur_;
        return Lire64(Octets() + bit / 8) >> (bit % 8);
    }
    // Les bits des places, et huit octets de plus : chaque place se lit en un mot de 64 bits.
    std::size_t TailleBloc() const { return (nbFiches_ * largeur_ + 7) / 8 + 8; }

    unsigned char *Octets() const { return static_cast<unsigned char *>(bloc_.Debut()); }

    BlocMemoire bloc_;
    std::size_t nbFiches_ = 0;
    std::size_t taille_ = 0;
    unsigned largeur_ = 0; // bits d'une place
    std::uint64_t masque_ = 0;
};
