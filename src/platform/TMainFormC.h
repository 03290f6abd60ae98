#pragma once
// Base de la fenêtre principale : réduire ou restaurer la fenêtre principale réduit
// ou restaure toute l'application (les dialogues suivent leur fenêtre principale).
// Que cela vienne du programme ou de la barre de titre (changement d'état de la
// fenêtre), les signaux reductionApplication et restaurationApplication sont émis.
// Les sons système de ces actions n'ont pas d'équivalent sous Linux : rien ne sonne.

#include <QMainWindow>

class TMainFormC : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainFormC(QWidget *parent = nullptr);

    void MinimiserApplication();
    void RestaurerApplication();

    // Quand vrai, fermer la fenêtre réduit l'application au lieu de la fermer.
    bool MinimiserSurFermeture = false;

signals:
    void reductionApplication();
    void restaurationApplication();

protected:
    bool event(QEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;
};
