#pragma once
// Le mode de sélection des grilles (« Mode Sélection ») de l'onglet « Résultats » comme
// modèle : la liste de travail Grilles où se tapent des grilles au choix ou les grilles d'un
// reçu, la dernière étant la grille en saisie ; la grille courante, l'ajout, la suppression
// d'une grille ou de toutes, la fin de la sélection, et ce que les bulletins en suivent.
// L'onglet pose les questions, montre les messages et tient les contrôles.

#include "core/app/ModeResultats.h"
#include "core/grids/Bulletins.h"
#include "core/grids/Grilles.h"

#include <QString>

class SelectionGrilles
{
public:
    // Le mode de « Résultats » dit la liste de la sélection : reçu ou grilles au choix.
    SelectionGrilles(EtatGrilles &grilles, EtatBulletins &bulletins, const ModeResultats &mode)
        : etat_(grilles), bulletins_(bulletins), mode_(mode)
    {
    }

    // SelectGrillesClick, les questions passées et le mode entré en sélection : grilles au
    // choix (copie de GrillesChoix) ou reçu (liste, reçu et JOKER+ vidés) ; une grille vide
    // est ajoutée pour la saisie quand il reste de la place. La grille courante est la dernière.
    void Entrer();
    bool Recu() const { return mode_.Liste() == ListeTravail::Recu; }
    int NbGrilles() const { return static_cast<int>(etat_.Grilles.size()); }
    bool Vide() const { return etat_.Grilles.empty(); }
    int Courante() const { return courante_; } // indice de 0 à NbGrilles − 1
    const TGrille &GrilleCourante() const { return etat_.Grilles[courante_]; }
    void Aller(int indice) { courante_ = indice; }

    // ConstruireGrille : la grille du panneau remplace la grille courante ; en grilles au
    // choix, les bulletins suivent le nombre de grilles.
    void Ranger(const TGrille &grille);

    enum class Ajout { Ajoutee, Pleine };
    // AddGrilleClick, la question passée : la grille du panneau est rangée (sauf liste vide
    // ou pleine) et une grille vide s'ajoute en dernier, qui devient la courante. Pleine :
    // rien n'est rangé ni ajouté (la grille reste sur le panneau).
    Ajout Ajouter(const TGrille &panneau);
    // SupprGrilleClick : la grille courante part ; la courante devient celle qui a pris sa
    // place, ou la précédente quand c'était la dernière. Les bulletins suivent.
    void Supprimer();
    // SupprAllGrillesClick, la question passée : liste vidée, bulletins et options remis.
    void SupprimerTout();

    // NormalModeClick : une grille incomplète en saisie est retirée, sinon la grille du
    // panneau est rangée ; les bulletins suivent. Rend vrai quand la grille a été retirée.
    bool Terminer(const TGrille &panneau, bool incomplete);
    // Fin d'une sélection de grilles au choix (ou d'un reçu sans grille) : la liste remplace
    // les grilles au choix (ou le reçu). Vrai quand les grilles au choix ont changé.
    bool Conserver();

private:
    void SuivreBulletinsApresSuppression();

    EtatGrilles &etat_;
    EtatBulletins &bulletins_;
    const ModeResultats &mode_;
    int courante_ = 0;
};
