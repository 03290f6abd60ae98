/*
 * A list view over a model that stores only a row count. Each text is fetched from the texte_
 * callback when the view asks for it, and the count comes from nombre_, clamped between 0 and
 * capacite_. Rafraichir resets the model, while Prolonger inserts only the new tail rows so that
 * selection and scroll position stay. The view adds extended selection, drags carrying only its
 * object name, and drops filtered by a caller's function that emit depot with the source's name.
 */
#include "platform/liste/ListeLignes.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

ModeleLignes::ModeleLignes(Nombre nombre, Texte texte, int capacite, QObject *parent)
    : QAbstractListModel(parent), nombre_(std::move(nombre)), texte_(std::move(texte)), capacite_(capacite)
{
    // A provider count of 1,500,000 with capacity 1,000,000 gives 1,000,000 rows, and a negative
    // count gives 0.
    rangees_ = int(std::clamp<qsizetype>(nombre_(), 0, capacite_));
}

void ModeleLignes::Rafraichir()
{
    beginResetModel();
    rangees_ = int(std::clamp<qsizetype>(nombre_(), 0, capacite_));
    endResetModel();
}

void ModeleLignes::Prolonger()
{
    const int rangees = int(std::clamp<qsizetype>(nombre_(), 0, capacite_));
    // A shorter count cannot be expressed as an insertion, so the whole model is reset and the
    // selection is lost.
    if (rangees < rangees_) {
        Rafraichir();
    } else if (rangees > rangees_) {
        // The new rows run from rangees_ to rangees - 1, so going from 10 to 14 inserts rows 10 to
        // 13.
        beginInsertRows({}, rangees_, rangees - 1);
        rangees_ = rangees;
        endInsertRows();
    }
}

int ModeleLignes::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rangees_;
}

QVariant ModeleLignes::data(const QModelIndex &index, int role) const
{
    // Only display text is given, and only for a valid top-level index of this model.
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return texte_(index.row());
}

Qt::ItemFlags ModeleLignes::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags drapeaux = QAbstractListModel::flags(index);
    return index.isValid() ? drapeaux | Qt::ItemIsDragEnabled : drapeaux;
}

ListeLignes::ListeLignes(ModeleLignes::Nombre nombre, ModeleLignes::Texte texte, int capacite,
                         QWidget *parent)
    : QListView(parent), modele_(new ModeleLignes(std::move(nombre), std::move(texte), capacite, this))
{
    setModel(modele_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Toutes les rangées ont la taille de la première : la vue n'en mesure aucune autre.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::vector<int> ListeLignes::RangeesSelectionnees() const
{
    std::vector<int> rangees;
    // Selection ranges may overlap or come in any order, hence the sort followed by unique.
    for (const QItemSelectionRange &plage : selectionModel()->selection())
        for (int r = plage.top(); r <= plage.bottom(); ++r)
            rangees.push_back(r);
    std::sort(rangees.begin(), rangees.end());
    rangees.erase(std::unique(rangees.begin(), rangees.end()), rangees.end());
    return rangees;
}

void ListeLignes::SelectionnerTout()
{
    if (modele_->rowCount() == 0)
        return;
    selectionModel()->select(QItemSelection(modele_->index(0), modele_->index(modele_->rowCount() - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void ListeLignes::SelectionnerRangee(int rangee)
{
    const QModelIndex index = modele_->index(rangee);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

const QString ListeLignes::TypeGlisse = QStringLiteral("application/x-brisamund-liste");

void ListeLignes::FixerCurseursGlisser(const QPixmap &une, const QPixmap &plusieurs)
{
    curseurUne_ = une;
    curseurPlusieurs_ = plusieurs;
}

void ListeLignes::AccepterDepots(std::function<bool(const QString &)> accepte)
{
    accepte_ = std::move(accepte);
    // Drag events reach the viewport, so it must accept drops as well as the view; an empty
    // function turns drops off.
    setAcceptDrops(bool(accepte_));
    viewport()->setAcceptDrops(bool(accepte_));
    setDropIndicatorShown(false);
}

void ListeLignes::mousePressEvent(QMouseEvent *evenement)
{
    if (evenement->button() == Qt::RightButton) {
        evenement->accept();
        return;
    }
    QListView::mousePressEvent(evenement);
}

void ListeLignes::startDrag(Qt::DropActions)
{
    const std::size_t selectionnees = RangeesSelectionnees().size();
    if (selectionnees == 0)
        return;
    auto *donnees = new QMimeData;
    // The payload is only this list's object name, so the receiver must find the source list by
    // that name to read its selection.
    donnees->setData(TypeGlisse, objectName().toUtf8());
    auto *glisse = new QDrag(this);
    glisse->setMimeData(donnees);
    // Two or more selected rows pick the plural cursor; a null pixmap leaves Qt's default cursor.
    const QPixmap &curseur = selectionnees >= 2 ? curseurPlusieurs_ : curseurUne_;
    if (!curseur.isNull())
        glisse->setDragCursor(curseur, Qt::CopyAction);
    glisse->exec(Qt::CopyAction);
}

bool ListeLignes::DepotAccepte(const QMimeData *donnees) const
{
    if (!accepte_ || !donnees || !donnees->hasFormat(TypeGlisse))
        return false;
    const QString source = QString::fromUtf8(donnees->data(TypeGlisse));
    // A list never accepts its own rows, even when the filter would admit its name.
    return source != objectName() && accepte_(source);
}

void ListeLignes::dragEnterEvent(QDragEnterEvent *evenement)
{
    if (DepotAccepte(evenement->mimeData()))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void ListeLignes::dragMoveEvent(QDragMoveEvent *evenement)
{
    if (DepotAccepte(evenement->mimeData()))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void ListeLignes::dropEvent(QDropEvent *evenement)
{
    if (!DepotAccepte(evenement->mimeData())) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
    // The source name is read again from the data and handed to depot's handlers.
    emit depot(QString::fromUtf8(evenement->mimeData()->data(TypeGlisse)));
}
