#pragma once
// Base des dialogues modaux : centrés sur l'écran au premier affichage, ils
// reviennent ensuite là où ils étaient quand ils ont été actifs pour la dernière
// fois, et se rangent dans la zone de travail de l'écran le plus proche avant de
// s'afficher.

#include <QDialog>
#include <QPoint>
#include <optional>

class TFormC : public QDialog
{
    Q_OBJECT
public:
    explicit TFormC(QWidget *parent = nullptr);

    // Place le dialogue, puis l'affiche en modal ; rend le résultat modal.
    int ShowModal();
    int exec() override { return ShowModal(); }

protected:
    void hideEvent(QHideEvent *evenement) override;

private:
    void Placer();

    std::optional<QPoint> positionMemorisee_;
};
