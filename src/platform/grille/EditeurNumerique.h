#pragma once
// Éditeur d'entier sur un champ de saisie, avec deux flèches : la valeur écrite par
// le programme est ramenée entre le minimum et le maximum ; le texte tapé reste tel
// quel (c'est au gestionnaire de changement de texte de le borner), sauf après
// BornerLaFrappe. Seuls les
// chiffres et les signes se tapent ; les flèches (boutons et touches haut / bas)
// avancent d'une unité dans les bornes.
// Écrire le texte par programme émet textChanged quand il diffère, comme la frappe.

#include "platform/grille/FiltreTouches.h"
#include <QLineEdit>

class QToolButton;

class EditeurNumerique : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditeurNumerique(QWidget *parent = nullptr);

    void FixerMinimum(int minimum) { minimum_ = minimum; }
    void FixerMaximum(int maximum) { maximum_ = maximum; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    // Le texte lu comme entier, sans bornage ; le minimum quand le texte n'en est pas un.
    int Valeur() const;
    // Écrit la valeur ramenée dans les bornes.
    void FixerValeur(int valeur);
    // Au-dessus du maximum : le maximum ; sinon au-dessous du minimum : le minimum.
    int Borner(int valeur) const;
    void Incrementer(int pas);
    // Dès lors, un nombre tapé hors des bornes y est ramené aussitôt.
    void BornerLaFrappe();

    // Un filtre de touches de plus sur l'éditeur (InstallerFiltreTouches).
    void AjouterFiltre(FiltreTouches filtre) { InstallerFiltreTouches(this, filtre); }

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    QToolButton *haut_;
    QToolButton *bas_;
    int minimum_ = 0;
    int maximum_ = 9999;
};
