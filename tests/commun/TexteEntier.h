#pragma once
// Un texte montré entier, sans « … » : dans la case d'une vue (la place que son style lui
// donne, celle où QCommonStyle l'élide quand elle manque), dans un bouton, dans une étiquette.

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <QStyledItemDelegate>

// La largeur qui manque au texte d'une case pour y tenir entier (0 quand il tient).
inline int LargeurManquanteCase(const QAbstractItemView &vue, const QModelIndex &index)
{
    // Les options de la case comme les prépare le délégué standard : police, texte, coche.
    struct Delegue : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } delegue;
    QStyleOptionViewItem option;
    option.initFrom(vue.viewport());
    option.widget = &vue;
    option.font = vue.font();
    option.rect = vue.visualRect(index);
    delegue.initStyleOption(&option, index);
    QStyle *style = vue.style();
    const QRect texte = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &vue);
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1;
    const int largeur = QFontMetrics(option.font).horizontalAdvance(option.text);
    return std::max(0, largeur - (texte.width() - 2 * marge));
}
