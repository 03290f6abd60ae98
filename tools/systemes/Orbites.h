#pragma once
// Recouvrements invariants sous un groupe : les blocs sont des réunions d'orbites de
// k-sous-ensembles, et il suffit de couvrir un représentant de chaque orbite de cibles.
// Le problème se réduit à une couverture d'ensemble pondérée (le poids d'une colonne est
// la taille de son orbite), bien plus petite que le problème sur les blocs eux-mêmes.

#include "Ensembles.h"
#include "Groupes.h"

#include <cstdint>
#include <vector>

// Orbites des sous-ensembles de taille donnée de 0..v-1, numérotées dans l'ordre de leur
// plus petit élément (en rang colex), qui est leur représentant.
class Orbites
{
public:
    Orbites(int v, int taille, const std::vector<Permutation> &generateurs);

    std::uint32_t Nombre() const { return static_cast<std::uint32_t>(representant_.size()); }
    std::uint32_t Orbite(Masque ensemble) const { return numero_[RangMasque(ensemble)]; }
    Masque Representant(std::uint32_t orbite) const { return representant_[orbite]; }
    std::uint32_t Taille(std::uint32_t orbite) const { return taille_[orbite]; }
    // Les ensembles de toutes les orbites marquées.
    std::vector<Masque> Ensembles(const std::vector<std::uint8_t> &marquees) const;

private:
    int v_, tailleEnsembles_;
    std::vector<std::uint32_t> numero_;
    std::vector<Masque> representant_;
    std::vector<std::uint32_t> taille_;
};

// Plus petit recouvrement invariant sous le groupe trouvé avant l'échéance (ou dès qu'il
// atteint `borne` blocs), en partant des orbites des blocs de `depart` ; vide si le
// problème réduit est trop grand pour la mémoire.
std::vector<Masque> RecouvrementInvariant(const Probleme &p, const Groupe &groupe,
                                          const std::vector<Masque> &depart, Horloge::time_point fin,
                                          std::uint64_t borne, std::uint64_t graine);
