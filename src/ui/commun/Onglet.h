#pragma once
// Base des onglets de la fenêtre principale : une page de PageControl1, posée sur la session
// et les services de la fenêtre. L'onglet possède ses contrôles (privés, sous les noms
// d'objet du programme), son état de vue et ses gestionnaires.

#include "core/session/Session.h"
#include "ui/commun/ServicesFenetre.h"

#include <QCursor>
#include <QWidget>

class Onglet : public QWidget
{
    Q_OBJECT
public:
    Onglet(Session &session, ServicesFenetre &services, const char *nom, QWidget *parent = nullptr);

    // Étape de la création de la fenêtre, les réglages lus et les tables construites :
    // l'onglet se remplit sur la base en service.
    virtual void Initialiser() {}
    // L'échelle de la fenêtre a changé (ses contrôles y sont déjà, MettreFenetreAEchelle) :
    // l'onglet y met ce que son code fixe, chaque taille de conception × facteurZoom (AEchelle),
    // les rangées et les colonnes de ses grilles, les lignes de ses listes. Appelé après
    // Initialiser, de nouveau à chaque changement d'échelle : chaque valeur repart de sa
    // valeur de conception.
    virtual void MettreAEchelle(double /*facteurZoom*/) {}
    // La base des tirages a changé et les tables sont reconstruites (baseChangee de la
    // session, que la fenêtre branche sur chaque onglet dans l'ordre voulu) : ce que l'onglet
    // fait de plus que ses vues, qui suivent elles-mêmes les annonces.
    virtual void BaseChangee() {}

protected:
    // Les curseurs 30 à 38 du programme.
    static QCursor Curseur(int numero);

    Session &session_;
    ServicesFenetre &services_;
};
