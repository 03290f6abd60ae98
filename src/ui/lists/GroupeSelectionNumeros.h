#pragma once
// Le groupe « Sélection de Numéros : » de l'onglet « Combinaisons N » : la liste à cocher des
// numéros 1 à 49 (coché : priorité absolue ; grisé : priorité secondaire), « &Sélectionner »
// qui l'ouvre et « &OK! » qui la valide pour les recherches selon les bornes, « &Vider »,
// « Choix Libre » et « Tirage » qui la remplissent, et ses fichiers ".slt".
//
// Le groupe a deux états : fermé (la liste et ses remplissages éteints, « &Ouvrir » actif) et
// ouvert à la saisie (« &OK! »). Ouvrir, valider, lire et écrire un fichier sont refusés
// pendant un traitement ; en « Mode Séries », ouvrir la saisie et lire un fichier aussi.

#include "core/lists/Selection.h"
#include "platform/liste/ListeACocher.h"

#include <QGroupBox>
#include <functional>

class HautBas;
class QLabel;
class QPushButton;
class SaisieChiffres;
class ServicesFenetre;
class Session;

class GroupeSelectionNumeros : public QGroupBox
{
    Q_OBJECT
public:
    GroupeSelectionNumeros(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Les états des cases de la liste à cocher, qu'elle montre.
    const CasesSelection &Cases() const { return cases_; }
    void FixerCases(const CasesSelection &cases);
    // Une case cochée, grisée ou décochée, par un clic ou par le programme.
    void RxCheckListBox1StateChange(int index, ListeACocher::Etat etat);

    // « &Sélectionner » ouvre la saisie, « &OK! » valide la sélection.
    void ButtonSelectClick();
    // La sélection cochée validée quel que soit l'état du groupe (SelectionARecalculer), sans
    // garde : par une commande qui l'a déjà demandée, ou après un changement de la base.
    void Valider();
    void ButtonDecocherClick();
    void ButtonOuvrirSltClick();
    void ButtonSauverSltClick();
    void BitBtnWithColor15Click(); // « Choix Libre »
    void BitBtnWithColor14Click(); // « Tirage »
    // « Aléatoire » : A numéros cochés et S grisés tirés au hasard, puis validés.
    void AdvGlowButton8Click();

private:
    void Verrouiller(bool verrouille);
    // « Sauver » permis : la sélection validée n'est pas encore dans un fichier.
    void PermettreSauvegarde(bool permise);
    QWidget *ConstruireAleatoire();
    // Les deux comptes de la sélection au hasard restent cohérents : A de 1 à 49 - S, S de 0
    // à 49 - A.
    void CorrigerComptes(SaisieChiffres *edition);

    Session &session_;
    ServicesFenetre &services_;
    bool saisieOuverte_ = false;    // « &OK! » : la sélection se saisit, à valider
    bool selectionASauver_ = false; // « Sauver » permis
    CasesSelection cases_{};
    int nbAbsolus_ = 1;     // Edit30
    int nbSecondaires_ = 0; // Edit27
    ListeACocher *RxCheckListBox1 = nullptr;
    QPushButton *ButtonSelect = nullptr;
    QPushButton *ButtonDecocher = nullptr;
    QPushButton *ButtonOuvrirSlt = nullptr;
    QPushButton *ButtonSauverSlt = nullptr;
    QPushButton *BitBtnWithColor15 = nullptr;
    QPushButton *BitBtnWithColor14 = nullptr;
    QLabel *LabelNumsSelects = nullptr;
    QLabel *LabelNumsSelects2 = nullptr;
    QPushButton *AdvGlowButton8 = nullptr;
    SaisieChiffres *Edit30 = nullptr; // A, numéros absolus
    SaisieChiffres *Edit27 = nullptr; // S, numéros secondaires
    HautBas *UpDown30 = nullptr;
    HautBas *UpDown25 = nullptr;
};
