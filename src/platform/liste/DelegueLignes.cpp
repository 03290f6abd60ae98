/*
 * Paints each list row itself at one fixed height. Ordinary rows get a white box under a white
 * border. The selected row of the focused view gets a cyan box, a black 3-pixel border and a
 * dotted inner frame. The display text is then drawn left-aligned and clipped to the row.
 * FixerHauteur changes the height that sizeHint reports.
 */
#include "platform/liste/DelegueLignes.h"

#include <QPainter>

DelegueLignes::DelegueLignes(QObject *parent, Couleur couleur, int hauteur)
    : QStyledItemDelegate(parent), couleur_(std::move(couleur)), hauteur_(hauteur)
{
}

void DelegueLignes::FixerHauteur(int hauteur)
{
    hauteur_ = hauteur;
    // The invalid index names no single row; on this signal the view lays out its rows again, so
    // the new height takes effect.
    emit sizeHintChanged(QModelIndex());
}

QSize DelegueLignes::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), hauteur_};
}

void DelegueLignes::paint(QPainter *peintre, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    // Highlighting needs both selection and focus, so a selected row in an unfocused view is
    // painted like any other.
    const bool surligne =
        option.state.testFlag(QStyle::State_Selected) && option.state.testFlag(QStyle::State_HasFocus);
    peintre->save();
    peintre->setPen(QPen(surligne ? Qt::black : Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre->setBrush(surligne ? QColor(0, 255, 255) : QColor(Qt::white));
    peintre->drawRect(option.rect.adjusted(1, 1, -2, -2));
    peintre->setPen(couleur_ ? couleur_(index) : QColor(Qt::blue));
    peintre->setFont(option.font);
    peintre->setClipRect(option.rect);
    peintre->drawText(option.rect.adjusted(MargeTexte, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    if (surligne) {
        peintre->setPen(QPen(Qt::black, 1, Qt::DotLine));
        peintre->setBrush(Qt::NoBrush);
        peintre->drawRect(option.rect.adjusted(3, 3, -4, -4));
    }
    peintre->restore();
}
