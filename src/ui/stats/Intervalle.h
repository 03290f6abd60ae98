#pragma once
// Dialogue « Choix d'un Intervalle de calcul » : premier et dernier tirage de l'intervalle
// du calcul des combinaisons. Créé au démarrage, montré en modal ; rend 1 quand un nouvel
// intervalle est choisi (Premier(), Dernier()), 2 sinon.

#include "core/app/Tirages.h"
#include "platform/TFormC.h"

class EditeurNumerique;
class Messagerie;
class QLabel;
class QPushButton;

class TChoixIntervalle : public TFormC
{
    Q_OBJECT
public:
    explicit TChoixIntervalle(QWidget *parent = nullptr);

    // Avant chaque affichage : bornes des éditions, intervalle en cours et son texte.
    void Preparer(const BaseTirages &base, int tirageInf, int tirageSup);
    // Intervalle choisi (valable quand le dialogue a rendu 1).
    int Premier() const { return premier_; }
    int Dernier() const { return dernier_; }

    // Les messages de la fenêtre : intervalle inversé.
    Messagerie *Messages = nullptr;

    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Annuler

    QLabel *LabelTirages = nullptr;
    EditeurNumerique *RxSpinEditStats = nullptr;
    EditeurNumerique *RxSpinEditStats2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    // Toute fermeture passe ici : refusée quand l'intervalle validé est inversé.
    void done(int resultat) override;

private:
    void PlageChangee(int premier, int dernier);

    BaseTirages base_; // celle de Preparer : le dialogue ne garde rien de la session
    int infInitial_ = 0, supInitial_ = 0;
    int premier_ = 0, dernier_ = 0; // intervalle choisi
    bool validation_ = false;
};
