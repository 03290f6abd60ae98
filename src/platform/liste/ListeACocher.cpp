/*
 * A three-state checklist in columns that stores each item's state in CheckStateRole and draws
 * boxes, ticks and text through a private delegate. TaillerCases measures one uniform cell from
 * the style's indicator width, the scaled margins and the widest text. That cell is given to the
 * grid, to every item and to sizeHint, and it is measured again on font, style or ratio change.
 * Clicks, double-clicks and Space all go through Avancer, which asks EtatSuivant for the next
 * state. FixerEtat then stores it and is the only place that emits EtatChange.
 */
#include "platform/liste/ListeACocher.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{

// Les mesures de conception de la place d'une case et de son texte, en pixels ; le côté de la case
// est celui des coches du style, et sa coche se dessine sur une case de CoteDessin pixels, mise à
// son côté.
constexpr int MargeCase = 3;
constexpr int EcartTexte = 4;
// The tick points are given in a 13-pixel design box and multiplied by side / 13. A 26-pixel side
// gives a factor of 2, so the point (3, 6.5) lands at (6, 13) and the pen width 2 becomes 4.
constexpr double CoteDessin = 13;

Qt::CheckState EtatQt(ListeACocher::Etat etat)
{
    return etat == ListeACocher::Coche   ? Qt::Checked
           : etat == ListeACocher::Grise ? Qt::PartiallyChecked
                                         : Qt::Unchecked;
}

} // namespace

// Une case à cocher dessinée à la main, à ses mesures au ratio : coche verte, ou grise sur fond
// gris.
class ListeACocher::Delegue : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void FixerRatio(double ratio)
    {
        marge_ = Echelonner(MargeCase, ratio);
        ecart_ = Echelonner(EcartTexte, ratio);
    }
    void FixerCote(int cote) { cote_ = cote; }
    int Cote() const { return cote_; }
    // La place de la case devant le texte.
    int AvantTexte() const { return marge_ + cote_ + ecart_; }

    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto etat = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        const QRect cellule = option.rect;
        // The box is a cote_ square, marge_ from the left and centred vertically. With cote_ 13 on
        // a row from y 0 to 19, the centre is 9 and the top is 9 - 6 = 3.
        const QRect boite(cellule.left() + marge_, cellule.center().y() - cote_ / 2, cote_, cote_);
        peintre->save();
        peintre->setRenderHint(QPainter::Antialiasing, false);
        peintre->setPen(QColor(112, 112, 112));
        peintre->setBrush(etat == Qt::PartiallyChecked ? QColor(224, 224, 224) : QColor(Qt::white));
        // Antialiasing off and the box shrunk by one pixel keep the 1-pixel outline sharp and
        // inside the cote_ square.
        peintre->drawRect(boite.adjusted(0, 0, -1, -1));
        if (etat != Qt::Unchecked) {
            peintre->setRenderHint(QPainter::Antialiasing, true);
            const double mesure = cote_ / CoteDessin;
            peintre->setPen(
                QPen(etat == Qt::Checked ? QColor(0, 150, 0) : QColor(128, 128, 128), 2 * mesure));
            const QPointF o = boite.topLeft();
            const QPointF coche[] = {o + QPointF(3, 6.5) * mesure, o + QPointF(5.5, 9.5) * mesure,
                                     o + QPointF(10, 3.5) * mesure};
            peintre->drawPolyline(coche, 3);
        }
        // Le texte prend la couleur propre de l'élément quand il en a une.
        const QVariant couleur = index.data(Qt::ForegroundRole);
        // Without a ForegroundRole the palette's text colour is used, taken from the disabled
        // group when the list is disabled.
        peintre->setPen(couleur.isValid()
                            ? couleur.value<QBrush>().color()
                            : option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Active
                                                                                        : QPalette::Disabled,
                                                   QPalette::Text));
        const QRect texte = cellule.adjusted(AvantTexte(), 0, 0, 0);
        peintre->setFont(option.font);
        peintre->drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        peintre->restore();
    }

private:
    int cote_ = int(CoteDessin), marge_ = MargeCase, ecart_ = EcartTexte;
};

// colonnes is raised to at least 1 so that sizeHint never divides by zero.
ListeACocher::ListeACocher(const QStringList &elements, int colonnes, bool grisPermis, QWidget *parent)
    : QListWidget(parent), delegue_(new Delegue(this)), colonnes_(std::max(colonnes, 1)),
      grisPermis_(grisPermis)
{
    setItemDelegate(delegue_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // À la taille de sizeHint, tous les éléments se voient : une barre verticale, que la vue
    // montrerait quand même, ôterait une colonne.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    for (const QString &texte : elements) {
        auto *element = new QListWidgetItem(texte, this);
        // Items lack ItemIsUserCheckable, so the base delegate never toggles them on a click;
        // every change goes through Avancer or FixerEtat.
        element->setFlags(Qt::ItemIsEnabled);
        element->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
    TaillerCases();
    // Le second clic d'un double-clic compte aussi.
    connect(this, &QAbstractItemView::clicked, this, &ListeACocher::Avancer);
    connect(this, &QAbstractItemView::doubleClicked, this, &ListeACocher::Avancer);
}

ListeACocher::Etat ListeACocher::EtatElement(int index) const
{
    // index must be an existing row, since item(index) is used unchecked.
    const auto etat = Qt::CheckState(item(index)->data(Qt::CheckStateRole).toInt());
    return etat == Qt::Checked ? Coche : etat == Qt::PartiallyChecked ? Grise : Decoche;
}

void ListeACocher::FixerEtat(int index, Etat etat)
{
    if (EtatElement(index) == etat)
        return;
    item(index)->setData(Qt::CheckStateRole, EtatQt(etat));
    // Emitted after the data is stored, so a handler reading EtatElement already sees the new
    // state.
    emit EtatChange(index, etat);
}

ListeACocher::Etat ListeACocher::EtatSuivant(Etat etat) const
{
    switch (etat) {
    case Decoche:
        return grisPermis_ ? Grise : Coche;
    case Grise:
        return Coche;
    case Coche:
        break;
    }
    // Coche leaves the switch here and wraps back to Decoche.
    return Decoche;
}

void ListeACocher::TaillerCases()
{
    delegue_->FixerCote(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this));
    int largeurTexte = 0;
    for (int i = 0; i < count(); ++i)
        largeurTexte = std::max(largeurTexte, fontMetrics().horizontalAdvance(item(i)->text()));
    // Example: box 13, scaled margin 3, gap 4, extra width 6 and extra height 4, with the widest
    // text 100 and font height 15. The width is 3 + 13 + 4 + 100 + 6 = 126 and the height is
    // max(13 + 4, 15 + 2) = 17.
    cellule_ = QSize(delegue_->AvantTexte() + largeurTexte + Echelonner(6, ratio_),
                     std::max(delegue_->Cote() + Echelonner(4, ratio_), fontMetrics().height() + 2));
    // The grid, each item's size hint and cellule_ (read by sizeHint) must agree; updateGeometry
    // makes layouts ask sizeHint again.
    setGridSize(cellule_);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(cellule_);
    updateGeometry();
}

void ListeACocher::ChangerEchelle(double ratio)
{
    ratio_ = ratio;
    delegue_->FixerRatio(ratio);
    TaillerCases();
}

void ListeACocher::changeEvent(QEvent *evenement)
{
    QListWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange || evenement->type() == QEvent::StyleChange)
        TaillerCases();
}

QSize ListeACocher::sizeHint() const
{
    // Rows round up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const int lignes = (count() + colonnes_ - 1) / colonnes_;
    const int cadre = 2 * frameWidth() + 2;
    return {colonnes_ * cellule_.width() + cadre, lignes * cellule_.height() + cadre};
}

void ListeACocher::keyPressEvent(QKeyEvent *evenement)
{
    // Space advances the current item and skips the base handling; every other key keeps its
    // normal behaviour.
    if (evenement->key() == Qt::Key_Space && currentIndex().isValid()) {
        Avancer(currentIndex());
        return;
    }
    QListWidget::keyPressEvent(evenement);
}

void ListeACocher::Avancer(const QModelIndex &index)
{
    if (index.isValid())
        FixerEtat(index.row(), EtatSuivant(EtatElement(index.row())));
}
