#pragma once
// Flèches haut/bas liées à une zone de saisie : position bornée par un minimum et
// un maximum, sans boucler. Un clic émet la nouvelle position.

#include <QWidget>

class QToolButton;

class HautBas : public QWidget
{
    Q_OBJECT
public:
    explicit HautBas(QWidget *parent = nullptr);

    void FixerBornes(int minimum, int maximum);
    void FixerPosition(int position);
    int Position() const { return position_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

signals:
    void Clic(int position);

private:
    void Avancer(int pas);

    QToolButton *haut_;
    QToolButton *bas_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
