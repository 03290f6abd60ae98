/*
 * A fixed-size table of payouts: row 0 holds the bold column titles, and rows 1 to nbRangs each
 * hold a rank label and three value cells. AfficherRapport fills the winners and payouts columns
 * through FixerTexte, which also keeps each text in Qt::UserRole so DernierTexteFixe can return it
 * after a user edit. AfficherGagnants and EffacerGagnants fill the hidden fourth column, and
 * PeindreRangee colours a row as winning when that cell is not empty. MettreAEchelle and
 * AjusterLargeur fix the widget's size to exactly its rows and visible columns. Tooltips for each
 * cell come from BulleCelluleRapport.
 */
#include "ui/app/GrilleRapports.h"

#include "core/app/Echelle.h"
#include "core/app/Formats.h"
#include "core/app/TextesResultats.h"
#include "core/grids/AffichageGrille.h"
#include "platform/Polices.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace
{
// Data role on rank-label cells; true makes DelegueRangs draw the chance image. The constructor
// sets it only on odd rows of a nine-rank table.
constexpr int RoleChance = Qt::UserRole + 1;

// Dessine l'image « C » de la chance après le texte d'un en-tête de rang.
class DelegueRangs : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the normal cell first, then the image just right of the centred text. Example: for a
    // rect 26 high, cote = min(22, 18) = 18; with the centre at x 45 and text 40 px wide, x = 45 +
    // 20 + 3 = 68.
    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(peintre, option, index);
        if (!index.data(RoleChance).toBool())
            return;
        // Loaded from the resources on the first paint only.
        static const QPixmap chance(":/images/chance.png");
        const int cote = std::min(option.rect.height() - 4, 18);
        // Le texte mesuré dans la police de sa cellule (le gras des noms de rangs, à l'échelle
        // de l'écran), et non dans celle du tableau.
        QStyleOptionViewItem cellule = option;
        // Copies this item's own font and text into the option, so the width measured is the width
        // the base paint drew.
        initStyleOption(&cellule, index);
        const QFontMetrics metriques(cellule.font);
        // Assumes centred text, which the constructor sets on every rank label.
        const int x = option.rect.center().x() + metriques.horizontalAdvance(cellule.text) / 2 + 3;
        peintre->drawPixmap(QRect(x, option.rect.center().y() - cote / 2, cote, cote), chance);
    }
};

// Indexed by row minus 1. The odd rows, the "+" entries, carry RoleChance. Any table that is not
// nine ranks reads EnTetesRangs4, so it must have at most four ranks.
const char *const EnTetesRangs9[] = {"5 +", "5", "4 +", "4", "3 +", "3", "2 +", "2", "1 ou 0 +"};
const char *const EnTetesRangs4[] = {"5", "4", "3", "2"};
const char *const EnTetesColonnes[] = {"RANGS", "GAGNANTS", "RAPPORTS", "N"};
// Column 0 holds the rank labels.
constexpr int ColGagnants = 1, ColRapports = 2, ColGrille = 3;

// Dégradé horizontal d'une cellule gagnante.
QBrush Degrade(const QColor &de, const QColor &vers)
{
    // With ObjectBoundingMode, the points (0,0) to (1,0) stretch the gradient over the full width
    // of each cell, whatever its size.
    QLinearGradient degrade(0, 0, 1, 0);
    degrade.setCoordinateMode(QGradient::ObjectBoundingMode);
    degrade.setColorAt(0, de);
    degrade.setColorAt(1, vers);
    return QBrush(degrade);
}
} // namespace

// One row more than the ranks, for the titles.
GrilleRapports::GrilleRapports(const char *nom, int nbRangs, QWidget *parent)
    : QTableWidget(nbRangs + 1, 4, parent)
{
    setObjectName(QString::fromLatin1(nom));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setItemDelegateForColumn(0, new DelegueRangs(this));
    // Texte blanc en Arial (Liberation Sans) sur fond sarcelle ; en-têtes en noir et gras.
    QFont arial = font();
    arial.setFamily(Polices::Sans);
    setFont(arial);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, QColor(0, 0x80, 0x80));
    couleurs.setColor(QPalette::Text, Qt::white);
    setPalette(couleurs);
    QFont gras = font();
    gras.setBold(true);
    // Cells that look like titles: button background, black text and never editable.
    const auto fixe = [&](QTableWidgetItem *cellule) {
        cellule->setBackground(palette().button());
        cellule->setForeground(QBrush(Qt::black));
        cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
    };
    for (int c = 0; c < 4; ++c) {
        auto *entete = new QTableWidgetItem(QString::fromUtf8(EnTetesColonnes[c]));
        entete->setTextAlignment(Qt::AlignCenter);
        entete->setFont(gras);
        fixe(entete);
        setItem(0, c, entete);
    }
    for (int r = 1; r <= nbRangs; ++r) {
        auto *rang = new QTableWidgetItem(
            QString::fromUtf8(nbRangs == 9 ? EnTetesRangs9[r - 1] : EnTetesRangs4[r - 1]));
        rang->setTextAlignment(Qt::AlignCenter);
        rang->setFont(gras);
        fixe(rang);
        // Example for nine ranks: r = 1 ("5 +") gets true, and r = 2 ("5") gets false.
        rang->setData(RoleChance, nbRangs == 9 && r % 2 == 1);
        setItem(r, 0, rang);
        for (int c = 1; c < 4; ++c) {
            auto *cellule = new QTableWidgetItem;
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Cells of column N stay read-only even when PermettreSaisie allows editing. Gagnants
            // and rapports are editable only through the table's edit triggers.
            if (c == 3)
                cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
            setItem(r, c, cellule);
        }
    }
    // Stays hidden until MontrerColonneGagnants(true) is called.
    setColumnHidden(3, true);
}

// Design sizes are 90, 120 and 120 px for the three first columns and 40 for N. Rows are 26 high
// for nine ranks or 58 for four, and the title row is 18. At design scale the fixed height of a
// nine-rank table is 9 × 26 + 18 plus two frame widths.
void GrilleRapports::MettreAEchelle(double facteurZoom)
{
    for (int c = 0; c < 3; ++c)
        setColumnWidth(c, AEchelle(c == 0 ? 90 : 120, facteurZoom));
    setColumnWidth(ColGrille, AEchelle(40, facteurZoom));
    const int hauteurRang = AEchelle(NbRangs() == 9 ? 26 : 58, facteurZoom);
    const int hauteurEnTete = AEchelle(18, facteurZoom);
    setRowHeight(0, hauteurEnTete);
    for (int r = 1; r < rowCount(); ++r)
        setRowHeight(r, hauteurRang);
    setFixedHeight(NbRangs() * hauteurRang + hauteurEnTete + 2 * frameWidth());
    // Les noms des rangs en 9 points à l'échelle de l'écran.
    QFont rangs = item(1, 0)->font();
    // max keeps the point size at least 1 on a very small zoom, because setPointSize needs a
    // positive value.
    rangs.setPointSize(std::max(1, AEchelle(9, facteurZoom)));
    for (int r = 1; r < rowCount(); ++r)
        item(r, 0)->setFont(rangs);
    // Run after the column widths change, because the width is derived from them.
    AjusterLargeur();
}

void GrilleRapports::AjusterLargeur()
{
    // Une colonne cachée a une largeur nulle : la colonne « N » ne compte que montrée.
    int largeur = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        largeur += columnWidth(c);
    setFixedWidth(largeur);
}

void GrilleRapports::AfficherRapport(const TRapport &rapport, const QString &monnaie)
{
    // Blocks itemChanged while the cells are filled by code; the currency is kept for the
    // tooltips.
    const QSignalBlocker bloque(this);
    monnaie_ = monnaie;
    tirageAffiche_ = true;
    const auto textes = TextesRapports(rapport, NbRangs(), monnaie);
    // Driven by the number of texts, so rows beyond that count keep their earlier content.
    for (int r = 0; r < int(textes.size()); ++r) {
        FixerTexte(r + 1, ColGagnants, textes[r].gagnants);
        FixerTexte(r + 1, ColRapports, textes[r].rapport);
    }
}

// The UserRole copy changes only here. An edit by the user changes the shown text but not this
// copy, so DernierTexteFixe still gives the value last set by code.
void GrilleRapports::FixerTexte(int rangee, int colonne, const QString &texte)
{
    const QSignalBlocker bloque(this);
    item(rangee, colonne)->setText(texte);
    item(rangee, colonne)->setData(Qt::UserRole, texte);
}

QString GrilleRapports::DernierTexteFixe(int rangee, int colonne) const
{
    return item(rangee, colonne)->data(Qt::UserRole).toString();
}

void GrilleRapports::Effacer()
{
    const QSignalBlocker bloque(this);
    // Once false, the tooltips treat the table as showing no draw.
    tirageAffiche_ = false;
    // Goes through FixerTexte so the stored copies are emptied too.
    for (int r = 1; r < rowCount(); ++r)
        for (int c : {ColGagnants, ColRapports})
            FixerTexte(r, c, QString());
}

// Tests the shown text, not the stored copy, and stops at the first empty cell. A newly built
// table gives true.
bool GrilleRapports::ChampsVides() const
{
    for (int r = 1; r < rowCount(); ++r)
        for (int c : {ColGagnants, ColRapports})
            if (item(r, c)->text().isEmpty())
                return true;
    return false;
}

void GrilleRapports::PermettreSaisie(bool saisie)
{
    // Only the table-wide triggers change; the read-only flag on column N still applies.
    setEditTriggers(saisie ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void GrilleRapports::MontrerColonneGagnants(bool visible)
{
    setColumnHidden(ColGrille, !visible);
    AjusterLargeur();
}

// Row r reads gagnants[r - 1], so a four-rank table uses only the first four entries.
void GrilleRapports::AfficherGagnants(const std::array<std::int32_t, NbRangsRapport> &gagnants)
{
    const QSignalBlocker bloque(this);
    for (int r = 1; r < rowCount(); ++r) {
        item(r, ColGrille)->setText(FormatEntierGroupe(gagnants[r - 1]));
        PeindreRangee(r);
    }
}

void GrilleRapports::EffacerGagnants()
{
    const QSignalBlocker bloque(this);
    for (int r = 1; r < rowCount(); ++r) {
        item(r, ColGrille)->setText(QString());
        PeindreRangee(r);
    }
}

void GrilleRapports::PeindreRangee(int rangee)
{
    // Une rangée gagne quand sa cellule « N » n'est pas vide.
    const bool gagne = !item(rangee, ColGrille)->text().isEmpty();
    QTableWidgetItem *rapport = item(rangee, ColRapports);
    QTableWidgetItem *grille = item(rangee, ColGrille);
    // An empty QBrush drops the item's own background, so the palette colour shows again.
    rapport->setBackground(gagne ? Degrade(QColor(0xFF, 0xFF, 0x42), QColor(0xFF, 0xFF, 0xCC)) : QBrush());
    grille->setBackground(gagne ? Degrade(QColor(0xB8, 0x71, 0xFF), QColor(0xEF, 0xDF, 0xFF)) : QBrush());
    for (QTableWidgetItem *cellule : {rapport, grille})
        cellule->setForeground(gagne ? QBrush(Qt::black) : QBrush());
}

bool GrilleRapports::viewportEvent(QEvent *evenement)
{
    // Only tooltip events are handled here; all others go to the base class.
    if (evenement->type() != QEvent::ToolTip)
        return QTableWidget::viewportEvent(evenement);
    const auto *aide = static_cast<QHelpEvent *>(evenement);
    const QModelIndex index = indexAt(aide->pos());
    // A point outside any cell gives an empty bubble. The cell's shown text, the draw state and
    // the stored currency and rate decide the text.
    const QString bulle = index.isValid() ? BulleCelluleRapport(index.row(), index.column(),
                                                                item(index.row(), index.column())->text(),
                                                                tirageAffiche_, monnaie_, tauxEuro_)
                                          : QString();
    setToolTip(bulle);
    if (bulle.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aide->globalPos(), bulle, viewport());
    // Consumes the event even when no bubble is shown, so the base handler never shows a tooltip
    // of its own.
    return true;
}
