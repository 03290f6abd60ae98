#pragma once
// Décision de fermeture de la fenêtre principale : quelle question poser, et ce
// qu'il faut sauvegarder ou remettre en place quand la fermeture est acceptée.

#include "core/app/ModeResultats.h"

#include <functional>

struct EtatFermeture {
    bool TraitementLibre = true; // faux pendant la construction de la liste N + C
    int NbTirages = 0;
    // Le mode de « Résultats » : la mise à jour qui offre l'ajout libre redémarre le programme ;
    // celle qui ne l'offre pas (« Mode Mise à jour ») se quitte comme le mode normal.
    ModeResultats Mode;
    bool RedemarrageDemande = false;
    int NbGrilles = 0;
    int NbGrillesChoix = 0;
    int GrilleEnSaisie = 0; // indice de la grille en saisie
    int NbNumerosSaisis = 0;
    bool FiltreActif = false;
    bool BaseModifiee = false; // un tirage modifié, ajouté ou supprimé depuis le démarrage
};

enum class QuestionFermeture { Quitter, AbandonnerSelection, Redemarrer };

enum class SauvegardeGrilles { Aucune, GrillesChoix, Grilles };

struct DecisionFermeture {
    bool Fermer = false;
    bool ArreterConstructionNC = false; // la fermeture reprendra à la fin de la construction
    SauvegardeGrilles Sauvegarde = SauvegardeGrilles::Aucune;
    bool ReconstruireGrilleEnSaisie = false; // depuis le panneau, avant la sauvegarde
    bool RetirerDerniereGrille = false;      // grille en saisie trop courte
    bool RestaurerFichiersResultats = false; // un filtre est actif
    bool EcrireBornesVides = false;          // la base a changé : bornes à recalculer
    bool Redemarrer = false;
};

// poser(question) rend la réponse du dialogue (100, 101 ou 2).
DecisionFermeture DeciderFermeture(const EtatFermeture &etat,
                                   const std::function<int(QuestionFermeture)> &poser);
