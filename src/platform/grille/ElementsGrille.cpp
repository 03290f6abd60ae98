/*
 * Builds the grid's header, delegate and frozen-column view. Header and delegate both draw through
 * GrilleChaines::PeindreCellule. The header draws row 0, and the delegate shifts model rows down
 * by one. The header also forwards clicks, double clicks, context menus and tooltips to the grid
 * as grid coordinates. The frozen-column view uses the grid's own model and selection model, so
 * selecting in either view selects the same rows. That view is created hidden and only displays.
 */
#include "platform/grille/ElementsGrille.h"

#include "platform/grille/GrilleChaines.h"
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableView>

namespace
{

// Gray used for the header's right and bottom separator lines.
const QColor CouleurTrait(128, 128, 128);

// En-tête de la grille : la rangée 0, dessinée comme les autres cellules, avec les
// indications de tri ; rapporte ses clics à la grille.
class EnTeteGrille : public QHeaderView
{
public:
    explicit EnTeteGrille(GrilleChaines *grille) : QHeaderView(Qt::Horizontal, grille), grille_(grille)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
        setMinimumSectionSize(1);
        setSectionResizeMode(QHeaderView::Interactive);
        // sectionClicked carries neither the mouse button nor the modifiers, so this relies on the
        // values mousePressEvent stored just before. Only the left button sorts, and the Shift
        // state goes to CliquerEnTete.
        connect(this, &QHeaderView::sectionClicked, this, [this](int colonne) {
            if (bouton_ == Qt::LeftButton)
                grille_->CliquerEnTete(colonne, modificateurs_ & Qt::ShiftModifier);
        });
    }

protected:
    void paintSection(QPainter *peintre, const QRect &rect, int colonne) const override
    {
        // The cell is painted first, then the lines and sort marker on top. save/restore stop the
        // pen, font and antialiasing set here from leaking into the next section.
        grille_->PeindreCellule(*peintre, rect, colonne, 0, false);
        peintre->save();
        peintre->setPen(CouleurTrait);
        peintre->drawLine(rect.topRight(), rect.bottomRight());
        peintre->drawLine(rect.bottomLeft(), rect.bottomRight());
        PeindreIndicationTri(*peintre, rect, colonne);
        peintre->restore();
    }

    void mousePressEvent(QMouseEvent *evenement) override
    {
        bouton_ = evenement->button();
        modificateurs_ = evenement->modifiers();
        // logicalIndexAt returns -1 outside any section, which is why every handler checks colonne
        // >= 0.
        const int colonne = logicalIndexAt(evenement->position().toPoint());
        if (evenement->button() == Qt::RightButton && colonne >= 0)
            emit grille_->celluleCliqueeDroite(colonne, 0);
        // The base handler still runs, so sectionClicked, section resizing and dragging keep
        // working.
        QHeaderView::mousePressEvent(evenement);
    }

    void mouseDoubleClickEvent(QMouseEvent *evenement) override
    {
        const int colonne = logicalIndexAt(evenement->position().toPoint());
        if (colonne >= 0)
            emit grille_->celluleDoubleCliquee(colonne, 0);
        QHeaderView::mouseDoubleClickEvent(evenement);
    }

    bool viewportEvent(QEvent *evenement) override
    {
        // The context menu is consumed only when the grid reports it handled it. Otherwise it goes
        // on to the base header.
        if (evenement->type() == QEvent::ContextMenu &&
            grille_->DemanderMenuContextuel(static_cast<QContextMenuEvent *>(evenement)->globalPos()))
            return true;
        if (evenement->type() != QEvent::ToolTip)
            return QHeaderView::viewportEvent(evenement);
        const auto *aide = static_cast<QHelpEvent *>(evenement);
        const int colonne = logicalIndexAt(aide->pos());
        if (colonne >= 0)
            grille_->MontrerAide(aide->globalPos(), colonne, 0);
        // Tooltip events are always consumed, even off a section, so the base header never shows
        // its own tooltip.
        return true;
    }

private:
    // Triangle vers le haut (croissant) ou vers le bas, et rang de la clé s'il y en a plusieurs.
    void PeindreIndicationTri(QPainter &peintre, const QRect &rect, int colonne) const
    {
        // A column's position in IndicesTri is its key rank. The second key in the list shows "2".
        const auto &cles = grille_->IndicesTri();
        const auto cle = std::find_if(cles.begin(), cles.end(),
                                      [colonne](const CleTri &c) { return c.colonne == colonne; });
        if (cle == cles.end())
            return;
        // The triangle is 7 pixels wide and 6 tall, centred vertically and drawn in the last 10
        // pixels of the section. The rank goes in the 10 pixels to its left.
        const int x = rect.right() - 10;
        const int y = rect.center().y();
        QPainterPath triangle;
        if (cle->croissant) {
            triangle.moveTo(x, y + 3);
            triangle.lineTo(x + 7, y + 3);
            triangle.lineTo(x + 3.5, y - 3);
        } else {
            triangle.moveTo(x, y - 3);
            triangle.lineTo(x + 7, y - 3);
            triangle.lineTo(x + 3.5, y + 3);
        }
        triangle.closeSubpath();
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.fillPath(triangle, QColor(64, 64, 64));
        if (cles.size() > 1) {
            QFont police = peintre.font();
            // The font shrinks to 70% but never below 6 points. 10 pt gives 7 pt, and 8 pt gives
            // 5.6, raised to 6.
            police.setPointSizeF(std::max(6.0, police.pointSizeF() * 0.7));
            peintre.setFont(police);
            peintre.setPen(QColor(64, 64, 64));
            peintre.drawText(QRect(x - 10, rect.top(), 10, rect.height()), Qt::AlignCenter,
                             QString::number(cle - cles.begin() + 1));
        }
    }

    GrilleChaines *grille_;
    Qt::MouseButton bouton_ = Qt::NoButton;
    Qt::KeyboardModifiers modificateurs_;
};

class DelegueGrille : public QStyledItemDelegate
{
public:
    explicit DelegueGrille(GrilleChaines *grille) : QStyledItemDelegate(grille), grille_(grille) {}

    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Model row r is grid row r + 1, because grid row 0 is the header.
        grille_->PeindreCellule(*peintre, option.rect, index.column(), index.row() + 1,
                                option.state.testFlag(QStyle::State_Selected));
    }

private:
    GrilleChaines *grille_;
};

} // namespace

QHeaderView *CreerEnTeteGrille(GrilleChaines *grille)
{
    return new EnTeteGrille(grille);
}
QAbstractItemDelegate *CreerDelegueGrille(GrilleChaines *grille)
{
    return new DelegueGrille(grille);
}

QTableView *CreerVueColonnesFixes(GrilleChaines *grille)
{
    auto *vue = new QTableView(grille);
    vue->setModel(grille->model());
    // Sharing the selection model keeps the frozen columns' selection the same as the grid's.
    vue->setSelectionModel(grille->selectionModel());
    vue->setHorizontalHeader(CreerEnTeteGrille(grille));
    vue->setItemDelegate(CreerDelegueGrille(grille));
    vue->verticalHeader()->hide();
    vue->verticalHeader()->setMinimumSectionSize(1);
    vue->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed column and row sizes here, so they cannot be dragged in this view.
    vue->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vue->setSelectionBehavior(QAbstractItemView::SelectRows);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setFocusPolicy(Qt::NoFocus);
    vue->setFrameShape(QFrame::NoFrame);
    vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Follows the grid's vertical scroll mode.
    vue->setVerticalScrollMode(grille->verticalScrollMode());
    vue->setWordWrap(false);
    vue->setMouseTracking(true);
    // No scrollbars, no focus, no editing: this view only shows cells. It starts hidden.
    vue->hide();
    return vue;
}
