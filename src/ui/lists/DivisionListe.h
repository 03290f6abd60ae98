#pragma once
// Division de la liste en mémoire en sous-listes de M fiches au plus : « &Diviser la liste
// en mémoire » puis « OK! » fixent M et arment les trois « Afficher Liste N° », qui copient la
// sous-liste choisie dans les listes tampons I, II, III. Au repos, seul le premier bouton
// sert ; vider ou remplacer la liste en mémoire y ramène (AuRepos).

#include "core/lists/EtatListes.h"

#include <QGroupBox>
#include <array>
#include <functional>

class EditeurNumerique;
class Messagerie;
class QPushButton;

class DivisionListe : public QGroupBox
{
    Q_OBJECT
public:
    // nbFiches : le nombre de fiches de la liste en mémoire au moment du clic.
    DivisionListe(std::function<qsizetype()> nbFiches, Messagerie &messages, QWidget *parent = nullptr);

    void AuRepos();
    void DiviserListeMemoireClick();

signals:
    void sousListeDemandee(Tampon tampon, qsizetype numero, qsizetype parSousListe);

private:
    std::function<qsizetype()> nbFiches_;
    Messagerie &messages_;
    QPushButton *DiviserListeMemoire = nullptr;
    EditeurNumerique *RxSpinEditDivListMem = nullptr;
    std::array<QPushButton *, 3> afficher_{};     // Button200, Button201, Button202
    std::array<EditeurNumerique *, 3> numeros_{}; // RxSpinEdit3, RxSpinEdit4, RxSpinEdit5
    bool tailleChoisie_ = false;                  // « OK! » : la taille des sous-listes se choisit
};
