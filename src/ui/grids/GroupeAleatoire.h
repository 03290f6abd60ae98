#pragma once
// Les grilles au hasard de la sélection des grilles au choix : le groupe des 32 formes
// jouables (GroupBox2, « 05 + 01C » coché au départ), « Générer » Edit24 et ses flèches
// UpDown22 « Grille(s) », et le bouton « Grille(s) &Aléatoire(s) ». La forme et le nombre choisis
// sont retenus par les gestionnaires de leurs contrôles, qui les montrent : « Grille(s)
// &Aléatoire(s) » lit ces choix, jamais les contrôles.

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

    FormeNC Forme() const { return forme_; }
    int Nombre() const { return nombre_; }
    // La place restante pour nbGrilles grilles en saisie : maximum des flèches, et le nombre.
    void FixerPlace(int nbGrilles);
    // Edit24Change : le nombre tapé (ou donné par les flèches) ramené entre 1 et la place
    // restante, retenu et montré.
    void Edit24Change(const QString &texte);

signals:
    // ButtonAleatoireClick.
    void aleatoireDemande();

private:
    void FixerNombre(int nombre);

    std::vector<QRadioButton *> formes_;
    QLineEdit *Edit24 = nullptr;
    HautBas *UpDown22 = nullptr;
    QPushButton *ButtonAleatoire = nullptr;
    int nbGrilles_ = 1;
    FormeNC forme_ = FormesNC().front(); // « 05 + 01C » coché au départ
    int nombre_ = 1;
};
