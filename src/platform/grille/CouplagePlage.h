#pragma once
// Couple les deux éditeurs d'une plage de valeurs (premier, dernier) : à chaque
// changement de texte de l'un, la valeur tapée est bornée et réécrite ; le premier
// ne passe jamais après le dernier (un premier qui dépasse le dernier entraîne le
// dernier, un dernier qui passe sous le premier entraîne le premier). Un texte qui n'est
// pas (encore) un nombre, le texte vide, ne change rien : la saisie de chiffres des
// éditeurs ne laisse rien passer d'autre.

#include <QObject>

class EditeurNumerique;

class CouplagePlage : public QObject
{
    Q_OBJECT
public:
    CouplagePlage(EditeurNumerique *premier, EditeurNumerique *dernier, QObject *parent = nullptr);

    EditeurNumerique *Premier() const { return premier_; }
    EditeurNumerique *Dernier() const { return dernier_; }

signals:
    // Une fois par changement, quand les deux éditeurs sont à jour.
    void plageChangee(int premier, int dernier);

private:
    void PremierChange();
    void DernierChange();
    void Terminer();

    EditeurNumerique *premier_;
    EditeurNumerique *dernier_;
    int profondeur_ = 0; // changements imbriqués en cours
};

// Écrit les deux valeurs sans émettre de changement : les éditions montrent une plage sans
// rien recalculer.
void EcrirePlageSansSignal(EditeurNumerique *premier, EditeurNumerique *dernier, int valeurPremier,
                           int valeurDernier);
