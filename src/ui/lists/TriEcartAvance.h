#pragma once
// Dialogue « Tri par Ecart Avancé », créé au démarrage et montré en modal par le bouton du
// même nom de l'onglet « Combinaisons N » : une taille de 4 à 10 numéros, un rang, un seuil
// d'écart, et le réglage actif ou non. Quand il se ferme, l'onglet marque la taille choisie
// d'une étiquette « TEA » : la fin d'une recherche selon les bornes de cette taille enchaîne
// l'adaptation de la liste en mémoire. Le rang et le seuil ne servent qu'au dialogue.

#include "platform/TFormC.h"

class EditeurNumerique;
class QCheckBox;
class QComboBox;
class QPushButton;

class TTriEcartAvanceBox : public TFormC
{
    Q_OBJECT
public:
    explicit TTriEcartAvanceBox(QWidget *parent = nullptr);

    // Longueur de l'intervalle du calcul : maximum et valeur du seuil quand le réglage
    // est inactif (lue à chaque affichage).
    void FixerLongueurIntervalle(int longueur) { longueurIntervalle_ = longueur; }
    bool Actif() const { return actif_; }
    // Taille des combinaisons choisie, 4 à 10.
    int Taille() const { return taille_; }
    // Un changement d'intervalle éteint le réglage.
    void Desactiver();

    void ComboBox3Change(int choix);
    void CheckBoxTriClick(bool coche);

    QComboBox *ComboBox3 = nullptr;
    EditeurNumerique *RxSpinEditStats = nullptr;
    EditeurNumerique *RxSpinEdit1 = nullptr;
    QCheckBox *CheckBoxTri = nullptr;
    QPushButton *BitBtnOK = nullptr;

protected:
    void showEvent(QShowEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;

private:
    int longueurIntervalle_ = 1;
    bool actif_ = false;
    int taille_ = 5;
};
