/*
 * Implements the string grid as a QTableView over a ModeleGrille whose header row 0 is shown by
 * the horizontal header, so grid row r is model row r - 1. A second table view from
 * CreerVueColonnesFixes shares the model and is laid over the left edge to show the fixed columns.
 * Signal connections and PlacerColonnesFixes keep its scroll position, row heights, column widths
 * and hidden rows in step with the main view. Painting goes through PeindreCellule, which combines
 * the base appearances, the SurApparence callback, progression bars and images. Mouse, tooltip and
 * context-menu events from both views go to TraiterEvenementVue, which drives the bubble and the
 * hints.
 */
#include "platform/grille/GrilleChaines.h"

#include "platform/bulle/Bulle.h"
#include "platform/grille/ElementsGrille.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolTip>

GrilleChaines::GrilleChaines(QWidget *parent)
    : QTableView(parent), modele_(new ModeleGrille(this)), bulle_(new ::Bulle(this))
{
    // Default looks: white cells with black text for normal cells, and bold text on grey with a
    // blue gradient for the header and fixed columns.
    apparenceNormale_ = {QColor(255, 255, 255), std::nullopt, QColor(0, 0, 0), font(),
                         Qt::AlignLeft | Qt::AlignVCenter};
    QFont gras = font();
    gras.setBold(true);
    apparenceFixe_ = {QColor(192, 192, 192), Degrade{{77, 166, 255}, {223, 239, 255}}, QColor(0, 0, 0), gras,
                      Qt::AlignLeft | Qt::AlignVCenter};

    setModel(modele_);
    setHorizontalHeader(CreerEnTeteGrille(this));
    setItemDelegate(CreerDelegueGrille(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Captured before any scaling, so ChangerEchelle always starts from the view's original
    // default height rather than from an already scaled one.
    hauteurRangeesConception_ = verticalHeader()->defaultSectionSize();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setMouseTracking(true);

    colonnesFixes_ = CreerVueColonnesFixes(this);
    // The main viewport goes below the overlay so the fixed columns are drawn on top; the filter
    // sends the overlay's viewport events through TraiterEvenementVue.
    viewport()->stackUnder(colonnesFixes_);
    colonnesFixes_->viewport()->installEventFilter(this);
    for (QTableView *vue : {static_cast<QTableView *>(this), colonnesFixes_}) {
        // Signals carry grid rows, so the view's row is shifted by one to skip the header row 0.
        connect(vue, &QAbstractItemView::clicked, this,
                [this](const QModelIndex &index) { emit celluleCliquee(index.column(), index.row() + 1); });
        connect(vue, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
            emit celluleDoubleCliquee(index.column(), index.row() + 1);
        });
    }
    // Vertical scrolling is mirrored both ways; setValue with an unchanged value emits nothing, so
    // the pair does not loop.
    connect(colonnesFixes_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, colonnesFixes_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Any column resize or header geometry change lays out the overlay again, so its widths and
    // height follow the main view.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GrilleChaines::PlacerColonnesFixes);
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, &GrilleChaines::PlacerColonnesFixes);
    // Data-row heights are copied to the overlay so its rows stay aligned with the main view's.
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int rangee, int, int hauteur) { colonnesFixes_->setRowHeight(rangee, hauteur); });
    // Hidden rows live in the model; after a layout change, an insertion or a reset, the views'
    // own hidden flags are applied again from it.
    connect(modele_, &QAbstractItemModel::layoutChanged, this, &GrilleChaines::SynchroniserRangeesMasquees);
    connect(modele_, &QAbstractItemModel::rowsInserted, this, &GrilleChaines::SynchroniserRangeesMasquees);
    connect(modele_, &QAbstractItemModel::modelReset, this, &GrilleChaines::SynchroniserRangeesMasquees);
    // A new sort indication repaints both views and their headers.
    connect(modele_, &ModeleGrille::indicesTriChanges, this, &GrilleChaines::Rafraichir);
}

GrilleChaines::~GrilleChaines()
{
    // Les enfants détruits après la grille ne doivent plus l'appeler.
    horizontalHeader()->disconnect(this);
    verticalHeader()->disconnect(this);
    colonnesFixes_->viewport()->removeEventFilter(this);
    // The overlay is deleted here, after its viewport filter is removed and the headers are
    // disconnected, while the grid is still whole.
    delete colonnesFixes_;
}

void GrilleChaines::FixerTaille(int colonnes, int rangees)
{
    modele_->FixerTaille(colonnes, rangees);
    PlacerColonnesFixes();
}
void GrilleChaines::FixerNbRangees(int rangees)
{
    modele_->FixerNbRangees(rangees);
}
int GrilleChaines::NbColonnes() const
{
    return modele_->NbColonnes();
}
int GrilleChaines::NbRangees() const
{
    return modele_->NbRangees();
}

void GrilleChaines::FixerNbColonnesFixes(int colonnes)
{
    nbColonnesFixes_ = std::max(colonnes, 0);
    PlacerColonnesFixes();
    // Repaint, because Apparence picks the fixed look by this count.
    Rafraichir();
}

QString GrilleChaines::Cellule(int colonne, int rangee) const
{
    return modele_->Texte(colonne, rangee);
}
void GrilleChaines::FixerCellule(int colonne, int rangee, const QString &texte)
{
    modele_->FixerTexte(colonne, rangee, texte);
}

void GrilleChaines::FixerProgression(int colonne, int rangee, int minimum, int maximum)
{
    modele_->FixerProgression(colonne, rangee, Progression{minimum, maximum});
}

void GrilleChaines::RetirerProgression(int colonne, int rangee)
{
    modele_->FixerProgression(colonne, rangee, std::nullopt);
}

bool GrilleChaines::EstProgression(int colonne, int rangee) const
{
    return modele_->ProgressionCellule(colonne, rangee).has_value();
}

void GrilleChaines::FixerDonneeRangee(int rangee, int donnee)
{
    modele_->FixerDonnee(rangee, donnee);
}

int GrilleChaines::DonneeRangee(int rangee) const
{
    return modele_->Donnee(rangee);
}

void GrilleChaines::FixerColonneNumerotee(int colonne)
{
    modele_->FixerColonneNumerotee(colonne);
}

void GrilleChaines::DebutMiseAJour()
{
    modele_->DebutMiseAJour();
    // Each call turns painting off; only the outermost FinMiseAJour turns it back on. For example,
    // two Debut calls need two Fin calls.
    setUpdatesEnabled(false);
}

void GrilleChaines::FinMiseAJour()
{
    modele_->FinMiseAJour();
    if (!modele_->EnMiseAJour())
        setUpdatesEnabled(true);
}

void GrilleChaines::FixerLargeurColonne(int colonne, int largeur)
{
    setColumnWidth(colonne, largeur);
}
int GrilleChaines::LargeurColonne(int colonne) const
{
    return columnWidth(colonne);
}

void GrilleChaines::FixerHauteurRangee(int rangee, int hauteur)
{
    // Row 0 is the horizontal header, so its height is the header's fixed height, and the overlay
    // must follow it.
    if (rangee == 0) {
        horizontalHeader()->setFixedHeight(hauteur);
        PlacerColonnesFixes();
    } else {
        setRowHeight(rangee - 1, hauteur);
    }
}

int GrilleChaines::HauteurRangee(int rangee) const
{
    return rangee == 0 ? horizontalHeader()->height() : rowHeight(rangee - 1);
}

void GrilleChaines::FixerHauteurRangeesParDefaut(int hauteur)
{
    // Marks the heights as set by code, so later ChangerEchelle calls leave them alone.
    rangeesFixees_ = true;
    HauteurRangeesParDefaut(hauteur);
}

void GrilleChaines::ChangerEchelle(double ratio)
{
    // Acts only while code has set no default height; the ratio always applies to the captured
    // design height, so repeated calls do not compound.
    if (!rangeesFixees_)
        HauteurRangeesParDefaut(Echelonner(hauteurRangeesConception_, ratio));
}

void GrilleChaines::HauteurRangeesParDefaut(int hauteur)
{
    verticalHeader()->setDefaultSectionSize(hauteur);
    colonnesFixes_->verticalHeader()->setDefaultSectionSize(hauteur);
}
int GrilleChaines::LargeurTrait() const
{
    return showGrid() ? 1 : 0;
}
void GrilleChaines::MasquerColonne(int colonne, bool masquee)
{
    setColumnHidden(colonne, masquee);
    PlacerColonnesFixes();
}
void GrilleChaines::MasquerRangee(int rangee, bool masquee)
{
    modele_->MasquerRangee(rangee, masquee);
}
bool GrilleChaines::RangeeMasquee(int rangee) const
{
    return modele_->RangeeMasquee(rangee);
}

void GrilleChaines::SynchroniserRangeesMasquees()
{
    // Starts at 1 because the header row has no view row; grid row r is view row r - 1 in both
    // views.
    for (int rangee = 1; rangee < NbRangees(); ++rangee) {
        setRowHidden(rangee - 1, modele_->RangeeMasquee(rangee));
        colonnesFixes_->setRowHidden(rangee - 1, modele_->RangeeMasquee(rangee));
    }
}

void GrilleChaines::PlacerColonnesFixes()
{
    // Clamped so that a fixed count larger than the grid only covers existing columns.
    const int fixes = std::min(nbColonnesFixes_, NbColonnes());
    int largeur = 0;
    for (int colonne = 0; colonne < NbColonnes(); ++colonne) {
        // The overlay shows only fixed columns that are visible in the main view, each at the main
        // view's width. For example, 2 fixed columns of 80 and 60 px give a 140 px overlay, or 80
        // px if column 1 is hidden.
        const bool visible = colonne < fixes && !isColumnHidden(colonne);
        colonnesFixes_->setColumnHidden(colonne, !visible);
        if (visible) {
            colonnesFixes_->setColumnWidth(colonne, columnWidth(colonne));
            largeur += columnWidth(colonne);
        }
    }
    // With no visible fixed column, the overlay is hidden rather than shown zero wide.
    if (largeur == 0) {
        colonnesFixes_->hide();
        return;
    }
    colonnesFixes_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Placed just inside the frame at the top left and as tall as header plus viewport, so it
    // covers the fixed part of the header and of the visible rows.
    colonnesFixes_->setGeometry(frameWidth(), frameWidth(), largeur,
                                horizontalHeader()->height() + viewport()->height());
    colonnesFixes_->show();
}

void GrilleChaines::resizeEvent(QResizeEvent *evenement)
{
    QTableView::resizeEvent(evenement);
    PlacerColonnesFixes();
}

void GrilleChaines::Rafraichir()
{
    // Both views and both headers paint through PeindreCellule, so all four areas are updated.
    for (QTableView *vue : {static_cast<QTableView *>(this), colonnesFixes_}) {
        vue->viewport()->update();
        vue->horizontalHeader()->viewport()->update();
    }
}

void GrilleChaines::FixerApparenceNormale(const ApparenceCellule &apparence)
{
    apparenceNormale_ = apparence;
    Rafraichir();
}

void GrilleChaines::FixerApparenceFixe(const ApparenceCellule &apparence)
{
    apparenceFixe_ = apparence;
    Rafraichir();
}

void GrilleChaines::FixerSelectionVisible(bool visible)
{
    selectionVisible_ = visible;
    Rafraichir();
}

ApparenceCellule GrilleChaines::Apparence(int colonne, int rangee) const
{
    // Header cells and the first nbColonnesFixes_ columns take the fixed look; the callback then
    // edits this copy for this cell only.
    ApparenceCellule apparence =
        rangee == 0 || colonne < nbColonnesFixes_ ? apparenceFixe_ : apparenceNormale_;
    if (SurApparence)
        SurApparence(colonne, rangee, apparence);
    return apparence;
}

void GrilleChaines::AjouterImage(const QString &nom, const QImage &image, const QString &texteRemplacement)
{
    images_[nom] = ImageGrille{image, texteRemplacement};
    Rafraichir();
}

void GrilleChaines::FixerComparaison(int colonne, Comparaison comparaison)
{
    modele_->FixerComparaison(colonne, std::move(comparaison));
}

void GrilleChaines::FixerTriable(int colonne, bool triable)
{
    // Columns are sortable by default; only the exceptions are stored.
    if (triable)
        nonTriables_.erase(colonne);
    else
        nonTriables_.insert(colonne);
}

bool GrilleChaines::Triable(int colonne) const
{
    // Out-of-range columns and the numbered column are never sortable, whatever nonTriables_
    // holds.
    return colonne >= 0 && colonne < NbColonnes() && colonne != modele_->ColonneNumerotee() &&
           !nonTriables_.contains(colonne);
}

void GrilleChaines::Trier(const std::vector<CleTri> &cles)
{
    modele_->Trier(cles);
}
const std::vector<CleTri> &GrilleChaines::IndicesTri() const
{
    return modele_->IndicesTri();
}
void GrilleChaines::FixerIndicesTri(const std::vector<CleTri> &cles)
{
    modele_->FixerIndicesTri(cles);
}

void GrilleChaines::CliquerEnTete(int colonne, bool secondaire)
{
    // The header click is reported even when the column cannot be sorted.
    emit celluleCliquee(colonne, 0);
    if (!Triable(colonne))
        return;
    std::vector<CleTri> cles = IndicesTri();
    const auto existante = std::find_if(cles.begin(), cles.end(),
                                        [colonne](const CleTri &cle) { return cle.colonne == colonne; });
    // A shift-click with existing keys flips the column's direction if it is already a key, or
    // appends it ascending; with no keys it acts as a plain click.
    if (secondaire && !cles.empty()) {
        if (existante != cles.end())
            existante->croissant = !existante->croissant;
        else
            cles.push_back({colonne, true});
    } else {
        // A plain click sorts by this column alone, and descends only if the column was already
        // the first key and ascending. For example, keys {(2, up)} and a click on 2 give {(2,
        // down)}; another click gives {(2, up)}; a click on 3 gives {(3, up)}.
        const bool croissant =
            !(existante == cles.begin() && existante != cles.end() && existante->croissant);
        cles = {{colonne, croissant}};
    }
    Trier(cles);
    emit triParClic(colonne);
}

void GrilleChaines::FixerRangeeCourante(int rangee)
{
    // Header row 0, out-of-range rows or a grid with no columns clear the selection instead.
    if (rangee < 1 || rangee >= NbRangees() || NbColonnes() == 0) {
        selectionModel()->clear();
        return;
    }
    // The current index goes in the first column past the fixed ones, clamped to the last column.
    // For example, 2 fixed of 5 columns gives column 2, and 7 fixed gives column 4.
    const QModelIndex index = modele_->index(rangee - 1, std::min(nbColonnesFixes_, NbColonnes() - 1));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int GrilleChaines::RangeeCourante() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : -1;
}

BulleCellule GrilleChaines::Bulle(int colonne, int rangee) const
{
    // With bubbles switched off the result is empty, so MontrerAide falls back to the hint.
    return bullesActives_ && SurBulle ? SurBulle(colonne, rangee) : BulleCellule{};
}

QString GrilleChaines::Indice(int colonne, int rangee) const
{
    return SurIndice ? SurIndice(colonne, rangee) : QString();
}

bool GrilleChaines::BulleAffichee() const
{
    return bulle_->isVisible();
}
QString GrilleChaines::TexteBulleAffichee() const
{
    return bulle_->isVisible() ? bulle_->Texte() : QString();
}

void GrilleChaines::MontrerAide(const QPoint &pointEcran, int colonne, int rangee)
{
    const BulleCellule bulle = Bulle(colonne, rangee);
    if (!bulle.Vide()) {
        QToolTip::hideText();
        QStringList lignes; // le titre, puis le texte
        // An empty title or text is skipped; the remaining lines are joined with '@' for Afficher.
        for (const QString &ligne : {bulle.titre, bulle.texte})
            if (!ligne.isEmpty())
                lignes << ligne;
        bulle_->Afficher(pointEcran, lignes.join(u'@'), bulle.couleur);
        // Remembers the bubble's cell so that moving the mouse out of it hides the bubble.
        celluleBulle_ = {colonne, rangee};
        return;
    }
    // With no bubble, any earlier bubble is hidden and the hint is shown both as a tooltip and as
    // the status tip.
    CacherBulle();
    const QString indice = Indice(colonne, rangee);
    if (indice.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(pointEcran, indice, this);
    // Set and sent even when empty, which clears a status tip left by a previous cell.
    setStatusTip(indice);
    QStatusTipEvent evenement(indice);
    QCoreApplication::sendEvent(this, &evenement);
}

void GrilleChaines::CacherBulle()
{
    bulle_->Masquer();
    celluleBulle_ = {-1, -1};
}

bool GrilleChaines::TraiterEvenementVue(QTableView *vue, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::ToolTip: {
        const auto *aide = static_cast<QHelpEvent *>(evenement);
        const QModelIndex index = vue->indexAt(aide->pos());
        if (index.isValid())
            MontrerAide(aide->globalPos(), index.column(), index.row() + 1);
        else
            CacherBulle();
        // Tooltip events are always consumed, so Qt shows no tooltip of its own.
        return true;
    }
    case QEvent::Leave:
        CacherBulle();
        return false;
    case QEvent::MouseButtonPress: {
        CacherBulle();
        const auto *souris = static_cast<QMouseEvent *>(evenement);
        const QModelIndex index = vue->indexAt(souris->position().toPoint());
        // Right-clicks are reported only on cells, not on empty space below the rows.
        if (souris->button() == Qt::RightButton && index.isValid())
            emit celluleCliqueeDroite(index.column(), index.row() + 1);
        return false;
    }
    case QEvent::ContextMenu:
        // The point is global, so both views map it to the main viewport's coordinates.
        return DemanderMenuContextuel(static_cast<QContextMenuEvent *>(evenement)->globalPos());
    case QEvent::MouseMove: {
        const QModelIndex index = vue->indexAt(static_cast<QMouseEvent *>(evenement)->position().toPoint());
        // celluleBulle_ holds (column, grid row), so the index is shifted the same way before
        // comparing; leaving the cell hides the bubble.
        if (bulle_->isVisible() &&
            (!index.isValid() || QPoint(index.column(), index.row() + 1) != celluleBulle_))
            CacherBulle();
        return false;
    }
    default:
        return false;
    }
}

bool GrilleChaines::DemanderMenuContextuel(const QPoint &pointEcran)
{
    // Without CustomContextMenu the event goes on to Qt's default handling.
    if (contextMenuPolicy() != Qt::CustomContextMenu)
        return false;
    emit customContextMenuRequested(viewport()->mapFromGlobal(pointEcran));
    return true;
}

bool GrilleChaines::viewportEvent(QEvent *evenement)
{
    // An event consumed by TraiterEvenementVue never reaches QTableView.
    return TraiterEvenementVue(this, evenement) || QTableView::viewportEvent(evenement);
}

bool GrilleChaines::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only the overlay's viewport is watched; its events are handled with the overlay view, so
    // indexAt uses that view's geometry.
    if (objet == colonnesFixes_->viewport() && TraiterEvenementVue(colonnesFixes_, evenement))
        return true;
    return QTableView::eventFilter(objet, evenement);
}

QString GrilleChaines::TexteAffiche(int colonne, int rangee) const
{
    const QString texte = Cellule(colonne, rangee);
    // A progression cell stores a number; text that is not a number converts to 0 before
    // TexteProgression formats it.
    if (const auto progression = modele_->ProgressionCellule(colonne, rangee))
        return TexteProgression(texte.trimmed().toInt(), *progression);
    return texte;
}

TableExport GrilleChaines::ContenuExport(bool textesAffiches) const
{
    TableExport table;
    table.images = images_;
    // Widths and texts both skip hidden columns, so the two lists stay aligned.
    for (int colonne = 0; colonne < NbColonnes(); ++colonne)
        if (!isColumnHidden(colonne))
            table.largeurs.push_back(columnWidth(colonne));
    for (int rangee = 0; rangee < NbRangees(); ++rangee) {
        // Hidden rows are skipped; row 0 cannot be hidden, so the header always comes first.
        if (modele_->RangeeMasquee(rangee))
            continue;
        QStringList textes;
        for (int colonne = 0; colonne < NbColonnes(); ++colonne)
            if (!isColumnHidden(colonne))
                textes << (textesAffiches ? TexteAffiche(colonne, rangee) : Cellule(colonne, rangee));
        table.rangees.push_back(textes);
    }
    return table;
}

void GrilleChaines::PeindreCellule(QPainter &peintre, const QRect &rect, int colonne, int rangee,
                                   bool selectionnee) const
{
    ApparenceCellule apparence = Apparence(colonne, rangee);
    // The selection highlight applies only to data rows outside the fixed columns; the gradient is
    // dropped so the fill is solid.
    if (selectionnee && selectionVisible_ && rangee > 0 && colonne >= nbColonnesFixes_) {
        apparence.degrade.reset();
        apparence.fond = palette().color(QPalette::Highlight);
        apparence.texte = palette().color(QPalette::HighlightedText);
    }
    PeindreFond(peintre, rect, apparence);
    const QString texte = Cellule(colonne, rangee);
    // Progression cells draw a bar from their numeric value instead of their text.
    if (const auto progression = modele_->ProgressionCellule(colonne, rangee))
        PeindreProgression(peintre, rect, texte.trimmed().toInt(), *progression, aspectProgression_,
                           apparence.police);
    else
        PeindreTexte(peintre, rect, apparence, texte, images_);
}
