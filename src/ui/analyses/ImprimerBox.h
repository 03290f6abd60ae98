#pragma once
// Dialogue « Imprimer les Analyses », créé au démarrage et montré en modal : aperçu d'une
// page du rapport mis en pages pour l'imprimante (la page 1 à chaque affichage), et choix des
// pages à imprimer (« Imprimer de … à … », ramené à la page 1 à chaque affichage).
// « &Imprimer » rend QDialog::Accepted.

#include "platform/TFormC.h"

class CouplagePlage;
class EditeurNumerique;
class PaginationDocument;
class QLabel;
class QPushButton;
class QScrollArea;

class TImprimerBox : public TFormC
{
    Q_OBJECT
public:
    explicit TImprimerBox(QWidget *parent = nullptr);

    // Avant chaque affichage : le rapport mis en pages (vivant tant que le dialogue est montré).
    void Preparer(const PaginationDocument &pagination);
    // Les pages choisies, à partir de 1 (valables après « &Imprimer »).
    int PremierePage() const;
    int DernierePage() const;

    void Button1Click(); // « &Aperçu » : la page choisie

protected:
    void showEvent(QShowEvent *evenement) override; // FormShow

private:
    void MontrerApercu(int page);

    const PaginationDocument *pagination_ = nullptr;
    int premierLu_ = 1, dernierLu_ = 1; // la plage des éditions

    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *Label1 = nullptr;
    EditeurNumerique *RxSpinEditStats3 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *btnOk = nullptr;
    QLabel *Label3 = nullptr;
    EditeurNumerique *RxSpinEdit1 = nullptr;
    EditeurNumerique *RxSpinEdit2 = nullptr;
    QLabel *Label4 = nullptr;
};
