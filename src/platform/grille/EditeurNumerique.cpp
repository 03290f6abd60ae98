/*
 * A numeric editor built on SaisieChiffres, with two auto-repeating arrow buttons placed in a
 * right text margin. The buttons, the Up/Down keys and the wheel notches all go through
 * Incrementer. It starts from NombreTenu, clamps, adds the step, and writes the result through
 * FixerValeur, which clamps again.
 */
#include "platform/grille/EditeurNumerique.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace
{

// The same width is reserved by setTextMargins and used by resizeEvent to place the buttons, so
// typed text never runs under them.
constexpr int LargeurFleches = 16;
constexpr int CranMolette = 120; // en huitièmes de degré

QToolButton *Fleche(QWidget *parent, Qt::ArrowType sens)
{
    auto *bouton = new QToolButton(parent);
    bouton->setArrowType(sens);
    bouton->setAutoRepeat(true);
    // With NoFocus, clicking an arrow leaves keyboard focus in the text field.
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setCursor(Qt::ArrowCursor);
    return bouton;
}

} // namespace

EditeurNumerique::EditeurNumerique(int longueurMax, QWidget *parent)
    : SaisieChiffres(longueurMax, parent), haut_(Fleche(this, Qt::UpArrow)), bas_(Fleche(this, Qt::DownArrow))
{
    FixerBornes(0, 9999);
    FixerHorsBornes(HorsBornes::Ramene);
    ExigerNombre();
    setTextMargins(0, 0, LargeurFleches, 0);
    connect(haut_, &QToolButton::clicked, this, [this] { Incrementer(1); });
    connect(bas_, &QToolButton::clicked, this, [this] { Incrementer(-1); });
}

void EditeurNumerique::BornerLaFrappe()
{
    // Rewrites only when the clamped text differs from the typed text. With a maximum of 9999,
    // typing 12345 becomes 9999. The rewrite emits textChanged again, but then the texts match and
    // it stops.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &texte) {
        if (Nombre() && TexteDe(Borner(Valeur())) != texte)
            FixerValeur(Valeur());
    });
}

int EditeurNumerique::Valeur() const
{
    return Entier(Nombre());
}

int EditeurNumerique::Entier(std::optional<qint64> nombre) const
{
    if (!nombre)
        return Minimum();
    // A value outside the int range is clamped to the nearest int limit. With no number, the
    // minimum is used.
    return int(std::clamp<qint64>(*nombre, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void EditeurNumerique::FixerValeur(int valeur)
{
    setText(TexteDe(Borner(valeur)));
}

int EditeurNumerique::Borner(int valeur) const
{
    if (valeur > Maximum())
        return Maximum();
    if (valeur < Minimum())
        return Minimum();
    return valeur;
}

void EditeurNumerique::Incrementer(int pas)
{
    // Clamping before the step makes an out-of-range value move from the nearest bound. With
    // bounds 0..10, a held 15 and a step of -1 give 9. At the maximum, +1 is clamped back to the
    // maximum.
    FixerValeur(Borner(Entier(NombreTenu())) + pas);
}

void EditeurNumerique::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_Up || evenement->key() == Qt::Key_Down) {
        Incrementer(evenement->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    SaisieChiffres::keyPressEvent(evenement);
}

void EditeurNumerique::resizeEvent(QResizeEvent *evenement)
{
    SaisieChiffres::resizeEvent(evenement);
    const int x = width() - LargeurFleches - 1;
    // The two buttons share the height minus a 1-pixel frame at the top and bottom, and the lower
    // one takes the remainder. A height of 25 gives 11 and 12.
    const int moitie = (height() - 2) / 2;
    haut_->setGeometry(x, 1, LargeurFleches, moitie);
    bas_->setGeometry(x, 1 + moitie, LargeurFleches, height() - 2 - moitie);
}

void EditeurNumerique::wheelEvent(QWheelEvent *evenement)
{
    // Partial deltas add up. Touchpad steps of 50, 50 and 50 make 150, which is one notch with 30
    // left over. Division rounds toward zero, so -130 gives -1 notch with -10 kept.
    resteMolette_ += evenement->angleDelta().y();
    const int crans = resteMolette_ / CranMolette;
    resteMolette_ %= CranMolette;
    if (crans != 0)
        Incrementer(crans);
    // The event is accepted even when no full notch was reached, so it is not passed to the
    // parent.
    evenement->accept();
}
