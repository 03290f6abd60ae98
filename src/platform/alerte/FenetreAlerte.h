#pragma once
// Fenêtre d'alerte : un petit cadre sans bordure, en bas à droite de la zone de travail de
// l'écran, qui montre un titre et un message puis se referme seul au bout de sa durée. Elle
// ne prend pas la main : la fenêtre active le reste.

#include <QTimer>
#include <QWidget>

class QLabel;

class FenetreAlerte : public QWidget
{
    Q_OBJECT
public:
    explicit FenetreAlerte(QWidget *parent = nullptr);

    void FixerMessage(const QString &titre, const QString &texte);
    void FixerDuree(int millisecondes) { minuterie_.setInterval(millisecondes); }
    // Montre l'alerte (de nouveau pour toute sa durée quand elle est déjà là).
    void Montrer();

    QString Titre() const;
    QString Texte() const;

protected:
    void mousePressEvent(QMouseEvent *evenement) override;

private:
    QLabel *titre_;
    QLabel *texte_;
    QTimer minuterie_;
};
