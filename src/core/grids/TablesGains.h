#pragma once
// Tables des gains : prix des formes de grilles, coefficients binomiaux, rangs
// d'une grille simple et tables des grilles multiples (gagnants par rang), avec
// leur recherche par clé. Tables en lecture seule, construites une fois.

#include <array>
#include <cstdint>
#include <vector>

constexpr int DateRegles2017 = 20170306; // règles des rangs en vigueur depuis le 6 mars 2017
constexpr int NbRangsPremierTirage = 9;
constexpr int NbRangsSecondTirage = 4;
constexpr int MaxNumerosTarif = 10; // TarifsGrilles couvre 0..10 numéros et 0..10 chances
constexpr int MaxChancesTarif = 10;

// Prix en euros d'une grille de n numéros et m chances : C(n,5) × 2,20 × m pour une
// forme jouable (le double le plus proche du montant à deux décimales), 1.0 pour une
// forme incomplète (moins de cinq numéros ou aucune chance), 0.0 pour une forme
// injouable ; hors de [0..10][0..10] le prix lu est 0.0.
double TarifsGrilles(int n, int m);
// Vraie pour une forme qui se joue, celle dont le prix est un vrai prix (ni 0.0 ni 1.0).
bool FormeJouable(int n, int m);

// C(n,k) pour n de 0 à 56 et k de 0 à 8 (0 quand k > n).
using TableCoefficients = std::array<std::array<std::int32_t, 9>, 57>;
const TableCoefficients &CoefficientsBinomiaux();

// Rang moins un d'une grille simple selon les numéros trouvés k (0..5) et la chance
// trouvée c (0/1) ; 9 ou plus : aucun gain.
inline constexpr std::int16_t RangsGain[6][2] = {{10, 8}, {9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};
// Ligne du résultat parmi les douze, du meilleur au pire :
// 5+C, 5, 4+C, 4, 3+C, 3, 2+C, 2, 1+C, C seule, 1, 0.
inline constexpr std::int16_t RangsGainNC[6][2] = {{11, 9}, {10, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};

// Table d'une grille multiple : lignes triées par clé croissante ; une ligne = la clé
// puis le nombre de grilles simples gagnantes à chaque rang.
class TableGrillesMultiples
{
public:
    TableGrillesMultiples(int nbRangs, std::vector<std::int32_t> valeurs);

    int NbRangs() const { return nbRangs_; }
    int NbLignes() const { return static_cast<int>(valeurs_.size()) / (nbRangs_ + 1); }
    std::int32_t Cle(int ligne) const { return valeurs_[ligne * (nbRangs_ + 1)]; }
    // rang de 1 à NbRangs()
    std::int32_t Gagnants(int ligne, int rang) const { return valeurs_[ligne * (nbRangs_ + 1) + rang]; }
    // Recherche dichotomique : indice de la ligne de cette clé, ou -1.
    int Chercher(std::int32_t cle) const;

private:
    int nbRangs_;
    std::vector<std::int32_t> valeurs_;
};

// Premier tirage, règles depuis le 6 mars 2017 (312 lignes, rangs 1 à 9).
const TableGrillesMultiples &GrillesMultiples();
// Premier tirage, règles d'avant le 6 mars 2017 (mêmes clés, rangs 3, 5 et 7 vides).
const TableGrillesMultiples &GrillesMultiplesAvant2017();
// Second tirage (20 lignes, rangs 1 à 4).
const TableGrillesMultiples &GrillesMultiples2nd();

// Table du premier tirage selon la date du tirage (aaaammjj).
const TableGrillesMultiples &TablePremierTirage(int dateCle);

// Clé premier tirage : n numéros dont k trouvés, m chances, c = 1 si la chance est trouvée.
// 1000 n + 100 k + 10 m + c ; avec dix chances : 10000 n + 1000 k + 10 m + c.
std::int32_t CleGrillesMultiples(int n, int k, int m, int c);
// Clé second tirage : 10 n + k.
std::int32_t CleGrillesMultiples2nd(int n, int k);
