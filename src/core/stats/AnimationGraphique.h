#pragma once
// Animation du graphique des statistiques : le tirage supérieur de la plage part du tirage
// inférieur et grandit d'un tirage à chaque tic, jusqu'au tirage supérieur d'avant le départ,
// qui est remis à la fin ou à l'arrêt. La cible est toujours bornée au maximum de l'édition :
// une base réduite pendant l'animation ne la fait pas tourner sans fin.

#include <optional>

class AnimationGraphique
{
public:
    bool EnCours() const { return enCours_; }
    // Tirage supérieur gardé au départ, moins 1 ; 0 après une animation terminée.
    int TirageFinAnimation() const { return tirageFin_; }

    // Départ depuis la plage inferieur..superieur : rend le tirage supérieur à écrire.
    int Demarrer(int inferieur, int superieur);
    // Un tic, le tirage supérieur valant superieur et l'édition étant bornée à maximum : le
    // tirage supérieur suivant, ou rien quand l'animation est finie (Terminer suit alors).
    std::optional<int> Pas(int superieur, int maximum) const;
    // Arrêt (par l'utilisateur ou à la fin) : le tirage supérieur à remettre.
    int Arreter(int maximum);
    // Fin normale : comme l'arrêt, puis TirageFinAnimation := 0.
    int Terminer(int maximum);

private:
    int Cible(int maximum) const;

    bool enCours_ = false;
    int tirageFin_ = 0;
};
