#pragma once
// Grilles de jeu, entrées JOKER+ et listes de grilles de l'onglet « Résultats ».
// Une liste possède ses grilles (copie profonde à chaque transfert) : copier,
// comparer, vider une liste sont les opérations du std::vector.

#include <array>
#include <vector>

constexpr int CapaciteGrilles = 9999; // une liste ne dépasse jamais 9999 grilles
constexpr int CapaciteJokers = 9999;
constexpr double SupplementSecondTirage = 0.80; // par grille simple

// Une grille : la mise, les numéros (1..49) et les numéros chance (1..10), dans
// l'ordre où ils ont été saisis ou écrits. La grille vide (mise 0, aucun numéro,
// aucune chance) tient la place de la grille en cours de saisie.
struct TGrille {
    double Mise = 0.0;
    std::vector<int> Numeros;
    std::vector<int> Chances;

    int NbNumeros() const { return static_cast<int>(Numeros.size()); }
    int NbChances() const { return static_cast<int>(Chances.size()); }
    // Mise, numéros puis chances : égalité exacte des doubles.
    bool operator==(const TGrille &) const = default;
};

using ListeGrilles = std::vector<TGrille>;

// Une entrée JOKER+ jouée : sept chiffres (le plus fort en premier) et l'option
// 1 = « 1€ », 2 = « 2€ », 3 = « 1€ » avec « +ou-1 », 4 = « 2€ » avec « +ou-1 ».
struct TJoker {
    std::array<int, 7> Chiffres{};
    int Option = 1;

    bool PlusOuMoins1() const { return Option >= 3; }
    int MiseUnitaire() const { return Option < 3 ? Option : Option - 2; }  // 1 ou 2 euros
    int MisePayee() const { return Option < 3 ? Option : 2 * Option - 4; } // « +ou-1 » double la mise
    bool operator==(const TJoker &) const = default;
};

// Les listes de l'onglet « Résultats », tenues par la session.
struct EtatGrilles {
    ListeGrilles Grilles;       // liste de travail : saisie ou consultation
    ListeGrilles GrillesRecu;   // grilles du reçu de jeu courant
    ListeGrilles GrillesChoix;  // grilles au choix (bulletins, sauvegarde de fermeture)
    std::vector<TJoker> Jokers; // entrées JOKER+ du reçu courant
};

struct ContenuRecu {
    ListeGrilles Grilles;
    std::vector<TJoker> Jokers;
};

// Mise d'une forme : TarifsGrilles[n][m], plus C(n,5) × 0,80 avec l'option second tirage.
double MiseGrille(int n, int m, bool optionSecondTirage);
// La plus forte mise d'une grille : celle de la forme la plus chère du tableau des prix,
// option second tirage comprise.
double MiseMaximaleGrille();
// Grille construite à partir des numéros et chances choisis.
TGrille ConstruireGrille(std::vector<int> numeros, std::vector<int> chances, bool optionSecondTirage);
// Une grille joue le second tirage quand sa mise diffère du prix de sa forme.
bool JoueSecondTirage(const TGrille &grille);
// Mêmes numéros aux mêmes places et mêmes chances (la mise n'est pas comparée).
bool MemesNumeros(const TGrille &a, const TGrille &b);
// Indice de la première grille au choix de mêmes numéros et chances, ou -1.
int ChercherGrille(const ListeGrilles &grillesChoix, const TGrille &grille);

// Un reçu ouvert : GrillesRecu et Jokers en viennent, Grilles en est la copie (la liste
// consultée, dans le mode de « Résultats », est choisie par qui l'ouvre).
void RemplacerParRecu(EtatGrilles &etat, ContenuRecu recu);
// Un fichier de grilles ouvert : GrillesChoix en vient, Grilles en est la copie.
void RemplacerGrillesChoix(EtatGrilles &etat, ListeGrilles grilles);
// Une grille ajoutée au bout des grilles au choix, dont Grilles redevient la copie ; faux,
// et rien ne change, quand elles sont à leur capacité (CapaciteGrilles).
bool AjouterGrilleChoix(EtatGrilles &etat, TGrille grille);
// Des grilles ajoutées au bout des grilles au choix, jusqu'à leur capacité (CapaciteGrilles),
// dont Grilles redevient la copie ; rend le nombre ajouté (0 : rien ne change).
int AjouterGrillesChoix(EtatGrilles &etat, const ListeGrilles &grilles);

// Une grille vide (aucun numéro ni chance) tient la place de la grille à taper.
inline bool GrilleVide(const TGrille &grille)
{
    return grille.Numeros.empty() && grille.Chances.empty();
}
// La liste sans ses grilles vides (ce qui s'enregistre d'une sélection en cours).
ListeGrilles SansGrillesVides(const ListeGrilles &grilles);
