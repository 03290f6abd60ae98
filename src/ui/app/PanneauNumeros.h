#pragma once
// Panneau de saisie « Panel1 » de l'onglet « Résultats » : 49 boutons de numéros et 10 de
// chances (contrôles 0 à 58 : Button1 à Button49, puis Button51 à Button59 et Button100) et
// la bascule « Communs ». Le panneau tient l'aspect de chaque bouton ; l'onglet décide lequel.

#include "core/app/PeintureTirage.h"

#include <QWidget>
#include <array>

class BoutonLumineux;

class PanneauNumeros : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NbBoutons = 59;
    static constexpr int PremiereChance = 49; // contrôles 49 à 58 : chances 1 à 10

    explicit PanneauNumeros(QWidget *parent = nullptr);

    BoutonLumineux *Bouton(int controle) const { return boutons_[controle]; }
    BoutonLumineux *Communs() const { return communs_; }
    AspectBouton Aspect(int controle) const { return aspects_[controle]; }
    // Le retour à l'aspect neutre relâche un bouton coché pour la grille en saisie.
    void AppliquerAspect(int controle, AspectBouton aspect, bool coche);
    // Tous les boutons du même aspect.
    void AppliquerAspectATous(AspectBouton aspect);
    // Les boutons chance se pressent-ils ?
    void PermettreChances(bool permises);

signals:
    void boutonClique(int controle);
    void communsBascule(bool enfonce);

private:
    std::array<BoutonLumineux *, NbBoutons> boutons_{};
    std::array<AspectBouton, NbBoutons> aspects_{};
    BoutonLumineux *communs_ = nullptr;
};
