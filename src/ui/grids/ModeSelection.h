#pragma once
// Le mode de sélection des grilles de l'onglet « Résultats » (« Mode Sélection ») : entrée
// par « &Sélection » (grilles au choix ou reçu de jeu), passage d'une grille à l'autre,
// « Ajouter &Grille », suppression de la grille courante (SupprGrille) ou de toutes
// (SupprAllGrilles), « Option 2nd Tirage » (CheckBox2ND), les grilles au hasard des grilles
// au choix, et « &Terminer » (NormalMode), qui garde les grilles ou passe au JOKER+ d'un reçu.
// La liste et la grille courante sont celles du modèle SelectionGrilles de la session.

#include "core/grids/SelectionGrilles.h"

#include <QWidget>

class GroupeAleatoire;
class QCheckBox;
class QLabel;
class QPushButton;
class GrillesResultats;

class ModeSelection : public QWidget
{
    Q_OBJECT
public:
    ModeSelection(GrillesResultats &grilles, QWidget *parent = nullptr);

    void SelectGrillesClick();
    void AddGrilleClick();
    void SupprGrilleClick();
    void SupprAllGrillesClick();
    void NormalModeClick();
    void ButtonAleatoireClick();

    // Avant de quitter la grille courante : refusée quand la grille du panneau est incomplète
    // (avec le message, sauf par les flèches), sinon rangée à sa place.
    bool QuitterGrille(bool parFleches);
    // Edit1Change en sélection, la grille courante quittée (QuitterGrille) : la grille d'indice
    // donné (de 0 au nombre de grilles - 1) devient la courante et se montre.
    void AllerA(int indice);
    // « Option 2nd Tirage » : l'option de la grille montrée, qui ne se change qu'en sélection
    // (en consultation, la case la montre sans la laisser changer).
    void FixerCaseSecondTirage(bool cochee, bool modifiable);
    // Le groupe des grilles au hasard, caché hors de la sélection des grilles au choix : l'onglet
    // qui accueille les grilles le range là où sa page est libre pendant la sélection.
    QWidget *GrillesAuHasard() const;

private:
    // Les contrôles de la sélection selon le mode de la session, à chacune de ses annonces :
    // montrés pendant la saisie des grilles, cachés pendant celle du JOKER+ d'un reçu et hors de
    // la sélection (« Option 2nd Tirage » reste en vue après la première sélection, figée en
    // consultation) ; les grilles au hasard pour les grilles au choix seulement.
    void SuivreMode();
    // La case « Option 2nd Tirage » montre l'option de la session, à chacune de ses annonces.
    void MontrerSecondTirage(bool second);
    // La liste de la sélection et sa grille courante, tenues par la session.
    const SelectionGrilles &Modele() const;
    void PrendreAspectListeVide(bool vide);
    // La grille du panneau rangée à la place de la grille courante.
    void RangerCourante();
    // Edit1, ses flèches et la place des grilles au hasard suivent la grille courante.
    void SuivreCourante();
    void MontrerCourante();

    GrillesResultats &grilles_;
    QPushButton *AddGrille = nullptr;
    QPushButton *SupprAllGrilles = nullptr;
    QPushButton *NormalMode = nullptr;
    QCheckBox *CheckBox2ND = nullptr;
    QLabel *LabelSelection = nullptr;
    QLabel *LabelGrillesVides = nullptr;
    GroupeAleatoire *aleatoire_ = nullptr;
};
