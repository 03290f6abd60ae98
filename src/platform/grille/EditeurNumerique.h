#pragma once
// Éditeur de nombre à deux flèches, sur la saisie de chiffres (SaisieChiffres : ce qu'il prend,
// ses refus et leur bulle). La valeur écrite par le programme est ramenée entre le minimum et le
// maximum ; un nombre tapé l'est par le gestionnaire de changement de texte (ramené d'abord,
// HorsBornes::Ramene), ou aussitôt après BornerLaFrappe. Les flèches (boutons, touches haut / bas
// et crans de la molette, qu'il ne prend qu'avec le clavier : platform/MoletteAuClavier) avancent
// d'une unité dans les bornes, à partir du nombre que tient le champ : sur un nombre commencé (« - »,
// « 1, », le vide), du nombre en vigueur, jamais du texte à finir.
// Les valeurs se comptent en unités de la dernière décimale (FixerDecimales) : à une décimale,
// le minimum -2000 est -200,0 et une flèche avance de 0,1.
// Écrire le texte par programme émet textChanged quand il diffère, comme la frappe.
// Il tient toujours un nombre (ExigerNombre) : vidé, il reprend le sien quand on le quitte.

#include "platform/SaisieChiffres.h"
#include "platform/grille/FiltreTouches.h"

class QToolButton;

class EditeurNumerique : public SaisieChiffres
{
    Q_OBJECT
public:
    explicit EditeurNumerique(int longueurMax, QWidget *parent = nullptr);

    // Les bornes sont celles de la saisie (FixerBornes), d'abord de 0 à 9999.
    void FixerMinimum(int minimum) { FixerBornes(minimum, Maximum()); }
    void FixerMaximum(int maximum) { FixerBornes(Minimum(), maximum); }
    int Minimum() const { return int(BorneMinimum()); }
    int Maximum() const { return int(BorneMaximum()); }

    // Le texte lu comme nombre, sans bornage (au plus ce qu'un int tient) ; le minimum quand le
    // texte n'en est pas un.
    int Valeur() const;
    // Écrit la valeur ramenée dans les bornes.
    void FixerValeur(int valeur);
    // Au-dessus du maximum : le maximum ; sinon au-dessous du minimum : le minimum.
    int Borner(int valeur) const;
    // Une flèche : pas unités à partir du nombre que tient le champ (NombreTenu), ou du minimum
    // quand il n'en a jamais tenu.
    void Incrementer(int pas);
    // Dès lors, un nombre tapé hors des bornes y est ramené aussitôt.
    void BornerLaFrappe();

    // Un filtre de touches de plus sur l'éditeur (InstallerFiltreTouches).
    void AjouterFiltre(FiltreTouches filtre) { InstallerFiltreTouches(this, filtre); }

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void wheelEvent(QWheelEvent *evenement) override;

private:
    // Au plus ce qu'un int tient ; le minimum sans nombre.
    int Entier(std::optional<qint64> nombre) const;

    QToolButton *haut_;
    QToolButton *bas_;
    int resteMolette_ = 0; // la part d'un cran pas encore tournée (pavé tactile)
};
