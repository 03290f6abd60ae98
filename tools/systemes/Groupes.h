#pragma once
// Groupes de permutations des numéros 0..v-1, donnés par leurs générateurs, sous
// lesquels on cherche des recouvrements invariants (réunions d'orbites de blocs).
//
// Noms (v est la somme des points déplacés et des f points fixes) :
//   C<m>x<c>+<f>:<d>   Z_m tournant c copies de Z_m ensemble (x -> x + 1), avec les
//                      multiplicateurs x -> a x d'ordre d (d = 1 : aucun)
//   A<q>+<f>:<d>[F]    droite affine du corps à q éléments : translations, multiplicateurs
//                      d'ordre d, automorphisme de Frobenius si F
//   A<q>x<c>+<f>:<d>   le même groupe agissant ensemble sur c copies de la droite
//   P<q>+<f>:<d>[F]    droite projective du corps à q éléments (q + 1 points) : le groupe
//                      affine ci-dessus et x -> -1/x (PSL(2, q) quand d = (q - 1) / 2) ;
//                      P<q>x<c>+<f>:<d> sur c copies
//   G1*G2              action produit de deux de ces groupes sur les couples de points
//   T                  le groupe trivial

#include <optional>
#include <string>
#include <vector>

using Permutation = std::vector<int>;

struct Groupe {
    std::string Nom;
    int V = 0;
    std::vector<Permutation> Generateurs;
    long Ordre = 1;
};

// Le groupe d'un nom, ou rien si le nom est mal formé ou ne donne pas v points.
std::optional<Groupe> GroupeDuNom(const std::string &nom, int v);

// Groupes essayés sur v points, des plus grands (problèmes les plus petits) aux plus petits.
std::vector<std::string> GroupesCandidats(int v);

// Corps fini à q = p^e éléments (q <= 64), éléments numérotés 0..q-1 (chiffres en base p
// des coefficients d'un polynôme), 0 et 1 étant les neutres.
class CorpsFini
{
public:
    explicit CorpsFini(int q);
    static bool EstPuissanceDePremier(int q);

    int Q() const { return q_; }
    int Caracteristique() const { return p_; }
    int Somme(int a, int b) const { return somme_[a * q_ + b]; }
    int Produit(int a, int b) const { return produit_[a * q_ + b]; }
    int Oppose(int a) const;
    int Inverse(int a) const;
    int Puissance(int a, int n) const;
    // Un générateur du groupe multiplicatif.
    int Primitif() const { return primitif_; }

private:
    int q_, p_, e_ = 0, primitif_ = 0;
    std::vector<int> somme_, produit_;
};
