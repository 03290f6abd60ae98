#include "platform/grille/EditeurNumerique.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace
{

constexpr int LargeurFleches = 16;

QToolButton *Fleche(QWidget *parent, Qt::ArrowType sens)
{
    auto *bouton = new QToolButton(parent);
    bouton->setArrowType(sens);
    bouton->setAutoRepeat(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setCursor(Qt::ArrowCursor);
    return bouton;
}

} // namespace

EditeurNumerique::EditeurNumerique(QWidget *parent)
    : QLineEdit(parent), haut_(Fleche(this, Qt::UpArrow)), bas_(Fleche(this, Qt::DownArrow))
{
    setTextMargins(0, 0, LargeurFleches, 0);
    connect(haut_, &QToolButton::clicked, this, [this] { Incrementer(1); });
    connect(bas_, &QToolButton::clicked, this, [this] { Incrementer(-1); });
}

void EditeurNumerique::BornerLaFrappe()
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &texte) {
        bool ok = false;
        const int valeur = texte.toInt(&ok);
        if (ok && Borner(valeur) != valeur)
            FixerValeur(valeur);
    });
}

int EditeurNumerique::Valeur() const
{
    bool ok = false;
    const int valeur = text().trimmed().toInt(&ok);
    return ok ? valeur : minimum_;
}

void EditeurNumerique::FixerValeur(int valeur)
{
    setText(QString::number(Borner(valeur)));
}

int EditeurNumerique::Borner(int valeur) const
{
    if (valeur > maximum_)
        return maximum_;
    if (valeur < minimum_)
        return minimum_;
    return valeur;
}

void EditeurNumerique::Incrementer(int pas)
{
    FixerValeur(Valeur() + pas);
}

void EditeurNumerique::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_Up || evenement->key() == Qt::Key_Down) {
        Incrementer(evenement->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    const QString texte = evenement->text();
    if (texte.size() == 1 && texte[0].isPrint() && !texte[0].isDigit() && texte != u"+" && texte != u"-") {
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void EditeurNumerique::resizeEvent(QResizeEvent *evenement)
{
    QLineEdit::resizeEvent(evenement);
    const int x = width() - LargeurFleches - 1;
    const int moitie = (height() - 2) / 2;
    haut_->setGeometry(x, 1, LargeurFleches, moitie);
    bas_->setGeometry(x, 1 + moitie, LargeurFleches, height() - 2 - moitie);
}
