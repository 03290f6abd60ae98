#pragma once
// La fin de la saisie d'un reçu de jeu : combien de numéros JOKER+ (Panel6 : « 1 » à « 10 »,
// « Non participant » ou un nombre libre dans Edit26, de 0 à ce qu'un reçu tient, puis
// « &Valider » Button66), chaque numéro tapé dans MaskEdit1 de l'onglet avec sa mise (« 1€ » /
// « 2€ », RxCheckListBox7) et « +ou-1 » (CheckBoxPM1), « Changer le &nombre » ramenant au
// nombre sans perdre les numéros tapés, puis la date de participation (DateEdit1, un lundi, un
// mercredi ou un samedi) : « &Valider » (ButtonValiderJack) enregistre alors le reçu dans
// « Grilles&Reçus/aaaammjj.rdj », ajouté à l'existant de la même date ou à sa place. Le nombre
// choisi, la mise et « +ou-1 » sont retenus par les gestionnaires de leurs contrôles, que les
// deux « &Valider » lisent.

#include "core/grids/Grilles.h"

#include <QWidget>
#include <initializer_list>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SaisieChiffres;
class GrillesResultats;

class SaisieJoker : public QWidget
{
    Q_OBJECT
public:
    SaisieJoker(GrillesResultats &grilles, QWidget *parent = nullptr);

    // Après « &Terminer » d'un reçu avec des grilles : le nombre de numéros JOKER+ est demandé.
    void Commencer();
    void Button66Click();
    void ButtonValiderJackClick();
    void ButtonNombreJokerClick();

private:
    // Chaque étape de la fin du reçu montre ses contrôles (Panel6 pour le nombre, la ligne des
    // numéros, la date), d'après le mode de la session.
    void SuivreMode();
    // Chaque étape qui attend l'utilisateur : `main` entier dans la vue d'une page qui défile, avec ce
    // qui le dit (`avec`), et la main à lui.
    void Attendre(QWidget *main, std::initializer_list<const QWidget *> avec);
    // À son entrée comme au retour par « Changer le &nombre » : le panneau du nombre, la main au
    // choix coché.
    void AttendreLeNombre();
    int NombreChoisi() const;
    // Le numéro qui suit ceux déjà tapés, dans le champ vidé, avec son rang et le compte de ce qui reste.
    void DemanderNumero();
    void DemanderDate();
    // Enregistre le reçu de cette date et le garde en mémoire, vrai alors même que son écriture
    // (ou la lecture de l'existant à compléter) échoue : le message le dit. Faux quand
    // l'utilisateur reste à la date : question fermée, ou ajout à l'existant refusé.
    bool EnregistrerRecu(const QDate &date);
    void Terminer();

    GrillesResultats &grilles_;
    std::vector<TJoker> jokers_;
    int nbJokers_ = 0;
    QGroupBox *Panel6 = nullptr;
    QButtonGroup *choixNombre_ = nullptr;
    int choixCoche_ = 1;  // « 1 » à « 10 », 0 « Non participant », ou le nombre libre (Edit26)
    int nombreLibre_ = 0; // Edit26 : un champ vide compte pour aucun numéro
    bool miseDeuxEuros_ = false;
    bool plusOuMoinsUn_ = false;
    SaisieChiffres *Edit26 = nullptr;
    QWidget *RxCheckListBox7 = nullptr;
    QRadioButton *mise2_ = nullptr;
    QCheckBox *CheckBoxPM1 = nullptr;
    QLabel *LabelJackpotNumero = nullptr;
    QLabel *LabelJackpot = nullptr;
    QDateEdit *DateEdit1 = nullptr;
    QPushButton *ButtonValiderJack = nullptr;
    QPushButton *ButtonNombreJoker = nullptr;
};
