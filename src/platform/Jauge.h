#pragma once
// Jauge de progression : une QProgressBar dont le texte est le pourcentage entier tronqué de
// la plate-forme (PourcentageEntier), le même que celui des barres des grilles.

#include <QProgressBar>

class Jauge : public QProgressBar
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
    // « 58% » ; rien pour une jauge remise (sous son minimum) ou sans étendue.
    QString text() const override;
};
