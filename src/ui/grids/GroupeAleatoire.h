#pragma once
// Les grilles au hasard de la sélection des grilles au choix : le groupe des 32 formes
// jouables (GroupBox2, « 05 + 01C » coché au départ), « Générer » Edit24 et ses flèches
// UpDown22 « Grille(s) », et le bouton « Grille(s) &Aléatoire(s) ».

#include "core/grids/GrillesAleatoires.h"

#include <QWidget>
#include <vector>

class HautBas;
class QLineEdit;
class QPushButton;
class QRadioButton;

class GroupeAleatoire : public QWidget
{
    Q_OBJECT
public:
    explicit GroupeAleatoire(QWidget *parent = nullptr);

    FormeNC Forme() const;
    int Nombre() const;
    // La place restante pour nbGrilles grilles en saisie : maximum des flèches et Edit24.
    void FixerPlace(int nbGrilles);
    // Edit24Change : le nombre tapé ramené entre 1 et la place restante.
    void Edit24Change();

signals:
    // ButtonAleatoireClick.
    void aleatoireDemande();

private:
    std::vector<QRadioButton *> formes_;
    QLineEdit *Edit24 = nullptr;
    HautBas *UpDown22 = nullptr;
    QPushButton *ButtonAleatoire = nullptr;
    int nbGrilles_ = 1;
};
