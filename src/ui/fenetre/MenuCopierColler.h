#pragma once
// Le menu « Co&pier » / « C&oller » (PopupMenu1) des champs de la fenêtre principale et de la
// grille de l'historique, et les filtres de touches de ces champs, posés par leur nom.

#include "core/app/Utilitaires.h"

#include <QMenu>

class QAction;
class Session;

class MenuCopierColler : public QMenu
{
    Q_OBJECT
public:
    MenuCopierColler(Session &session, QWidget *fenetre);

    // Pose le menu et les filtres de touches sur les champs de la fenêtre, qui existent tous.
    void Brancher(QWidget *fenetre);

    void PopupMenu1Popup(QWidget *controle);
    // Un clic droit sur un contrôle : le menu s'ouvre au point de sa zone quand il y montre un
    // choix.
    void OuvrirSur(QWidget *controle, QWidget *zone, const QPoint &point);
    void Copier1Click();
    void Coller1Click();
    QAction *Copier1() const { return copier_; }
    QAction *Coller1() const { return coller_; }

private:
    Session &session_;
    QAction *copier_ = nullptr;
    QAction *coller_ = nullptr;
    QWidget *controleMenu_ = nullptr;
    EtatMenu etat_; // les choix de la dernière ouverture, que montrent les deux commandes
};
