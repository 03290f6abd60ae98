#pragma once
// Couverture d'ensemble de coût minimal par recherche locale à lignes pondérées : à chaque
// pas, la meilleure colonne pour une ligne découverte tirée au hasard entre, puis les
// colonnes les moins utiles sortent tant que le coût n'est pas sous le meilleur trouvé ;
// les lignes restées découvertes gagnent du poids, ce qui guide les choix suivants. Une
// colonne sortie ne revient qu'après un changement chez ses voisines (vérification de
// configuration), sauf s'il n'y a pas d'autre choix.

#include "Ensembles.h"

#include <cstdint>
#include <random>
#include <vector>

// Matrice creuse : chaque colonne (avec son coût) couvre une liste de lignes.
class MatriceCouverture
{
public:
    explicit MatriceCouverture(std::uint32_t nbLignes) : nbLignes_(nbLignes) { debutColonne_.push_back(0); }

    void AjouterColonne(std::uint32_t cout, const std::vector<std::uint32_t> &lignes);
    // Index ligne -> colonnes, à appeler une fois toutes les colonnes ajoutées.
    void Indexer();

    std::uint32_t NbLignes() const { return nbLignes_; }
    std::uint32_t NbColonnes() const { return static_cast<std::uint32_t>(cout_.size()); }
    std::uint32_t Cout(std::uint32_t c) const { return cout_[c]; }
    template <typename F> void Lignes(std::uint32_t c, F &&f) const
    {
        for (std::uint64_t i = debutColonne_[c]; i < debutColonne_[c + 1]; ++i)
            f(lignes_[i]);
    }
    template <typename F> void Colonnes(std::uint32_t l, F &&f) const
    {
        for (std::uint64_t i = debutLigne_[l]; i < debutLigne_[l + 1]; ++i)
            f(colonnes_[i]);
    }

private:
    std::uint32_t nbLignes_;
    std::vector<std::uint32_t> cout_;
    std::vector<std::uint64_t> debutColonne_, debutLigne_;
    std::vector<std::uint32_t> lignes_, colonnes_;
};

// Meilleure couverture trouvée avant l'échéance (ou dès que son coût atteint `borne`),
// partant de `depart` (complété au besoin par un glouton). Vide si aucune ligne ne peut
// être couverte.
std::vector<std::uint32_t> CouvertureMinimale(const MatriceCouverture &matrice,
                                              const std::vector<std::uint32_t> &depart,
                                              Horloge::time_point fin, std::uint64_t borne,
                                              std::uint64_t graine);

std::uint64_t CoutTotal(const MatriceCouverture &matrice, const std::vector<std::uint32_t> &colonnes);
