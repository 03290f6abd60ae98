#pragma once
// Couple les deux éditeurs d'une plage de valeurs (premier, dernier) : à chaque
// changement de texte de l'un, la valeur tapée est bornée et réécrite ; le premier
// ne passe jamais après le dernier (un premier qui dépasse le dernier entraîne le
// dernier, un dernier qui passe sous le premier entraîne le premier). Un texte vide
// ne change rien ; un texte qui n'est pas un entier est signalé et ne change rien.

#include <QObject>
#include <optional>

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
    void texteInvalide(const QString &texte);

private:
    void PremierChange(const QString &texte);
    void DernierChange(const QString &texte);
    // Le texte lu comme entier, ou rien (texte vide, ou invalide et signalé).
    std::optional<int> Lire(const QString &texte);
    void Terminer();

    EditeurNumerique *premier_;
    EditeurNumerique *dernier_;
    int profondeur_ = 0; // changements imbriqués en cours
};

// Écrit les deux valeurs sans émettre de changement : les éditions reviennent à une plage
// valide (après un texte invalide) sans rien recalculer.
void EcrirePlageSansSignal(EditeurNumerique *premier, EditeurNumerique *dernier, int valeurPremier,
                           int valeurDernier);
