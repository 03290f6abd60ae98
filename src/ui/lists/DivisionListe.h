#pragma once
// Division de la liste en mémoire en sous-listes de M fiches au plus : « &Diviser la liste
// en mémoire » puis « OK! » fixent M et arment les trois « Afficher Liste N° », qui copient la
// sous-liste choisie dans les listes tampons I, II, III. Au repos, seul le premier bouton
// sert.
//
// La division suit la liste en mémoire qu'annonce la session : vidée, elle la ramène au repos ;
// changée, les maxima de M et des numéros de sous-liste suivent son nombre de fiches. Copier une
// sous-liste est refusé pendant un traitement, et en est un (TraitementsListes::Remplacer).

#include "core/lists/EtatListes.h"

#include <QGroupBox>
#include <array>

class EditeurNumerique;
class QPushButton;
class ServicesFenetre;
class Session;
class TraitementsListes;

class DivisionListe : public QGroupBox
{
    Q_OBJECT
public:
    DivisionListe(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                  QWidget *parent = nullptr);

    // « &Diviser la liste en mémoire » ouvre le choix de M, « OK! » divise.
    void DiviserListeMemoireClick();
    // « Afficher Liste N° » : la sous-liste choisie copiée dans la liste tampon I, II ou III.
    void Button200Click();
    void Button201Click();
    void Button202Click();
    // M tapé, et le numéro de sous-liste tapé pour une liste tampon.
    void RxSpinEditDivListMemChange();
    void NumeroSousListeChange(Tampon tampon);

private:
    void AuRepos();
    // La liste en mémoire vient de changer.
    void SuivreListe(ListeStockee quelle);
    // Les maxima de M et des numéros d'après le nombre de fiches de la liste en mémoire, les
    // valeurs ramenées sous eux.
    void SuivreNombreFiches(qsizetype nbFiches);
    void AfficherSousListe(Tampon tampon);
    EditeurNumerique *Numero(Tampon tampon) const { return numeros_[std::size_t(tampon)]; }

    Session &session_;
    ServicesFenetre &services_;
    TraitementsListes &traitements_;
    QPushButton *DiviserListeMemoire = nullptr;
    EditeurNumerique *RxSpinEditDivListMem = nullptr;
    std::array<QPushButton *, 3> afficher_{};     // Button200, Button201, Button202
    std::array<EditeurNumerique *, 3> numeros_{}; // RxSpinEdit3, RxSpinEdit4, RxSpinEdit5
    bool tailleChoisie_ = false;                  // « OK! » : la taille des sous-listes se choisit
    qsizetype nbSousListes_ = 0;                  // la division faite ; 0 au repos
    int parSousListe_ = 1;                        // M
    std::array<int, 3> numerosChoisis_{1, 1, 1};  // le numéro de sous-liste de I, II, III
};
