#pragma once
// Zone de saisie de chiffres : au plus longueurMax caractères, et, ses bornes fixées, rien
// qu'un nombre entier écrit en chiffres entre elles. Un texte qui n'y tient pas, collé, déposé
// ou tapé, est refusé en entier, jamais coupé : le champ garde son texte et dit pourquoi dans
// une bulle sous lui, qui part quand le texte change, quand le champ perd la main ou au bout de
// quelques secondes. Sans Q_OBJECT : sa classe propre reste celle d'un champ de saisie
// (EstDeClasse), comme celle des autres champs du menu « Co&pier » / « C&oller ».

#include <QLineEdit>

class Bulle;
class QTimer;
class ValidateurChiffres;

class SaisieChiffres : public QLineEdit
{
public:
    explicit SaisieChiffres(int longueurMax, QWidget *parent = nullptr);

    // Dès lors, le champ ne prend qu'un nombre entier de minimum à maximum, écrit en chiffres.
    void FixerBornes(int minimum, int maximum);
    // Ce que le champ prend, dit à chaque refus.
    QString Consigne() const;

protected:
    void focusOutEvent(QFocusEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    void DireRefus();
    void MasquerRefus();

    ValidateurChiffres *validateur_;
    Bulle *bulle_;
    QTimer *minuterie_;
};
