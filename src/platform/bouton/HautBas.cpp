/*
 * Two stacked arrow buttons step an integer position by +1 or -1 within [minimum_, maximum_],
 * without wrapping. Clic is emitted only when the position actually changes; the setters clamp
 * silently and emit nothing.
 */
#include "platform/bouton/HautBas.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

HautBas::HautBas(QWidget *parent) : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this))
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    for (QToolButton *bouton : {haut_, bas_}) {
        // Holding an arrow repeats its clicked signal, and each repeat goes through Avancer and
        // its bounds.
        bouton->setAutoRepeat(true);
        bouton->setFixedSize(18, 12);
        disposition->addWidget(bouton);
    }
    haut_->setArrowType(Qt::UpArrow);
    bas_->setArrowType(Qt::DownArrow);
    connect(haut_, &QToolButton::clicked, this, [this] { Avancer(1); });
    connect(bas_, &QToolButton::clicked, this, [this] { Avancer(-1); });
}

void HautBas::FixerBornes(int minimum, int maximum)
{
    minimum_ = minimum;
    // An inverted range collapses to the single value minimum.
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void HautBas::FixerPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void HautBas::Avancer(int pas)
{
    const int nouvelle = std::clamp(position_ + pas, minimum_, maximum_);
    // At a bound the clamped value equals the current one; at 100 with maximum 100, the up arrow
    // emits nothing.
    if (nouvelle == position_)
        return;
    position_ = nouvelle;
    emit Clic(position_);
}
