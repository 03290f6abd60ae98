#pragma once
// Onglet « Impression sur bulletins » : les grilles au choix disposées sur les bulletins de
// jeu, six par bulletin. Le bulletin montré (Edit23, UpDown21), les aperçus de ses six
// grilles avec leur « 2ND TIRAGE », ses options (semaines, JOKER+ 1 et 2, jours), « &Tous »,
// le choix des bulletins à imprimer, la taille des marques et les décalages de
// l'imprimante, enregistrés dans « BRISAMUND.INI ». Le programme n'imprime pas les
// bulletins : le choix et les réglages sont gardés pour cet usage.
//
// Les bulletins (EtatBulletins de la session : leur nombre, qui suit les grilles, le bulletin
// montré, la plage d'impression et les options) et leurs grilles se montrent à chaque annonce
// de leur changement ; les contrôles de l'onglet les changent par la session.

#include "core/grids/Bulletins.h"
#include "platform/liste/ListeACocher.h"
#include "ui/commun/Onglet.h"

#include <array>

class EditeurNumerique;
class HautBas;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OngletBulletins : public Onglet
{
    Q_OBJECT
public:
    OngletBulletins(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    void Initialiser() override;
    void MettreAEchelle(double facteurZoom) override;
    // Le bulletin montré : aperçus, second tirage de ses grilles et options.
    void AfficherBulletin();
    void EffacerApercusBulletins();
    // Le nombre de bulletins, le bulletin montré et la plage d'impression de la session.
    void SuivreBulletins();
    // Le numéro tapé, borné, devient le bulletin montré.
    void Edit23Change();
    void Button79Click();
    void ButtonSauverParamsClick();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *ConstruireApercus();
    QWidget *ConstruireOptions();
    QWidget *ConstruireImpression();
    int BulletinMontre() const;   // le bulletin montré de la session
    void MontrerNumeroBulletin(); // Edit23 le montre
    const OptionsBulletin &OptionsMontrees() const;
    bool SecondTirageMontre(int position) const; // la grille à cette position joue le second tirage
    void SemainesClic(int element, ListeACocher::Etat etat);
    void JokerClic(ListeACocher *liste, int joker, int element, ListeACocher::Etat etat);
    void MontrerJoker(ListeACocher *liste, int code);
    void JourClic(qint16 OptionsBulletin::*jour, bool coche);
    void SecondTirageClic(int position, bool coche);
    void MontrerSecondTirage(int position);      // « 2ND TIRAGE » selon la mise de la grille
    void PlageChangee(int premier, int dernier); // plage d'impression
    // Un décalage changé : il est retenu (en millimètres) et peut s'enregistrer.
    void DecalageChange(const EditeurNumerique *edition, double &decalage);

    QLineEdit *Edit23 = nullptr;
    HautBas *UpDown21 = nullptr;
    std::array<QLabel *, 6> apercus_{};         // Image3, Image9, Image10, Image11, Image12, Image14
    std::array<QCheckBox *, 6> secondTirage_{}; // RxCheckListBox2ND1 à RxCheckListBox2ND6
    ListeACocher *RxCheckListBox2 = nullptr;
    ListeACocher *RxCheckListBox4 = nullptr;
    ListeACocher *RxCheckListBox5 = nullptr;
    QCheckBox *CheckBoxLundi = nullptr;
    QCheckBox *CheckBoxMercredi = nullptr;
    QCheckBox *CheckBoxSamedi = nullptr;
    EditeurNumerique *RxSpinEdit1 = nullptr;
    EditeurNumerique *RxSpinEdit2 = nullptr;
    std::array<QRadioButton *, 4> taillesMarques_{}; // RadioButton11 à RadioButton14
    int tailleMarques_ = 3;                          // la taille cochée, « 3 » au départ
    EditeurNumerique *RxSpinEditDecalageHaut = nullptr;
    EditeurNumerique *RxSpinEditDecalageGauche = nullptr;
    QPushButton *ButtonSauverParams = nullptr;
    double DecalageBordHaut = 0.0;
    double DecalageBordGauche = 0.0;
};
