#pragma once
// Panneau de saisie « Panel1 » de l'onglet « Résultats » : 49 boutons de numéros et 10 de
// chances (contrôles 0 à 58 : Button1 à Button49, puis Button51 à Button59 et Button100) et
// la bascule « Communs ». La vue du panneau de saisie de la session, qui tient l'aspect et
// l'état enfoncé de chaque bouton : chaque écriture passe par la session puis par le bouton.

#include "core/grids/PanneauSaisie.h"

#include <QWidget>
#include <array>

class BoutonLumineux;
class Session;

class PanneauNumeros : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NbBoutons = 59;
    static constexpr int PremiereChance = 49; // contrôles 49 à 58 : chances 1 à 10

    explicit PanneauNumeros(Session &session, QWidget *parent = nullptr);

    BoutonLumineux *Bouton(int controle) const { return boutons_[controle]; }
    BoutonLumineux *Communs() const { return communs_; }
    AspectBouton Aspect(int controle) const;
    // Le retour à l'aspect neutre relâche un bouton coché pour la grille en saisie.
    void AppliquerAspect(int controle, AspectBouton aspect, bool coche);
    // Tous les boutons du même aspect.
    void AppliquerAspectATous(AspectBouton aspect);
    void FixerEnfonce(int controle, bool enfonce);
    // Police d'un bouton du tirage ; un bouton ouvert à la saisie garde sa police noire.
    void FixerCouleurPolice(int controle, const QColor &couleur);
    // L'état enfoncé du bouton repris de la session, après une pression.
    void Reafficher(int controle);
    // Les boutons chance se pressent-ils ?
    void PermettreChances(bool permises);
    // « Communs » enfoncé (et en gras) ou relâché, sans nouveau signal.
    void MontrerCommuns(bool enfonce);

signals:
    void boutonClique(int controle);
    void communsBascule(bool enfonce);

private:
    Session &session_;
    std::array<BoutonLumineux *, NbBoutons> boutons_{};
    BoutonLumineux *communs_ = nullptr;
};
