#include "platform/liste/ListeACocher.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{

constexpr int CoteCase = 13;
constexpr int MargeCase = 3;
constexpr int EcartTexte = 4;

Qt::CheckState EtatQt(ListeACocher::Etat etat)
{
    return etat == ListeACocher::Coche   ? Qt::Checked
           : etat == ListeACocher::Grise ? Qt::PartiallyChecked
                                         : Qt::Unchecked;
}

// Une case à cocher dessinée à la main : coche verte, ou grise sur fond gris.
class DelegueCase : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto etat = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        const QRect cellule = option.rect;
        const QRect boite(cellule.left() + MargeCase, cellule.center().y() - CoteCase / 2, CoteCase,
                          CoteCase);
        peintre->save();
        peintre->setRenderHint(QPainter::Antialiasing, false);
        peintre->setPen(QColor(112, 112, 112));
        peintre->setBrush(etat == Qt::PartiallyChecked ? QColor(224, 224, 224) : QColor(Qt::white));
        peintre->drawRect(boite.adjusted(0, 0, -1, -1));
        if (etat != Qt::Unchecked) {
            peintre->setRenderHint(QPainter::Antialiasing, true);
            peintre->setPen(QPen(etat == Qt::Checked ? QColor(0, 150, 0) : QColor(128, 128, 128), 2));
            const QPointF o = boite.topLeft();
            const QPointF coche[] = {o + QPointF(3, 6.5), o + QPointF(5.5, 9.5), o + QPointF(10, 3.5)};
            peintre->drawPolyline(coche, 3);
        }
        // Le texte prend la couleur propre de l'élément quand il en a une.
        const QVariant couleur = index.data(Qt::ForegroundRole);
        peintre->setPen(couleur.isValid()
                            ? couleur.value<QBrush>().color()
                            : option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Active
                                                                                        : QPalette::Disabled,
                                                   QPalette::Text));
        const QRect texte = cellule.adjusted(MargeCase + CoteCase + EcartTexte, 0, 0, 0);
        peintre->setFont(option.font);
        peintre->drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        peintre->restore();
    }
};

} // namespace

ListeACocher::ListeACocher(const QStringList &elements, int colonnes, bool grisPermis, QWidget *parent)
    : QListWidget(parent), colonnes_(std::max(colonnes, 1)), grisPermis_(grisPermis)
{
    setItemDelegate(new DelegueCase(this));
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
    const auto etat = Qt::CheckState(item(index)->data(Qt::CheckStateRole).toInt());
    return etat == Qt::Checked ? Coche : etat == Qt::PartiallyChecked ? Grise : Decoche;
}

void ListeACocher::FixerEtat(int index, Etat etat)
{
    if (EtatElement(index) == etat)
        return;
    item(index)->setData(Qt::CheckStateRole, EtatQt(etat));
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
    return Decoche;
}

void ListeACocher::TaillerCases()
{
    int largeurTexte = 0;
    for (int i = 0; i < count(); ++i)
        largeurTexte = std::max(largeurTexte, fontMetrics().horizontalAdvance(item(i)->text()));
    cellule_ = QSize(MargeCase + CoteCase + EcartTexte + largeurTexte + 6,
                     std::max(CoteCase + 4, fontMetrics().height() + 2));
    setGridSize(cellule_);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(cellule_);
    updateGeometry();
}

void ListeACocher::changeEvent(QEvent *evenement)
{
    QListWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange)
        TaillerCases();
}

QSize ListeACocher::sizeHint() const
{
    const int lignes = (count() + colonnes_ - 1) / colonnes_;
    const int cadre = 2 * frameWidth() + 2;
    return {colonnes_ * cellule_.width() + cadre, lignes * cellule_.height() + cadre};
}

void ListeACocher::keyPressEvent(QKeyEvent *evenement)
{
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
