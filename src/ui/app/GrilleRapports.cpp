#include "ui/app/GrilleRapports.h"

#include "core/app/Echelle.h"
#include "core/app/TextesResultats.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{
constexpr int RoleChance = Qt::UserRole + 1;

// Dessine l'image « C » de la chance après le texte d'un en-tête de rang.
class DelegueRangs : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(peintre, option, index);
        if (!index.data(RoleChance).toBool())
            return;
        static const QPixmap chance(":/images/chance.png");
        const int cote = std::min(option.rect.height() - 4, 18);
        const QFontMetrics metriques(option.font);
        const int x = option.rect.center().x() + metriques.horizontalAdvance(index.data().toString()) / 2 + 3;
        peintre->drawPixmap(QRect(x, option.rect.center().y() - cote / 2, cote, cote), chance);
    }
};

const char *const EnTetesRangs9[] = {"5 +", "5", "4 +", "4", "3 +", "3", "2 +", "2", "1 ou 0 +"};
const char *const EnTetesRangs4[] = {"5", "4", "3", "2"};
const char *const EnTetesColonnes[] = {"RANGS", "GAGNANTS", "RAPPORTS", "N"};
constexpr int ColGagnants = 1, ColRapports = 2;
} // namespace

GrilleRapports::GrilleRapports(const char *nom, int nbRangs, QWidget *parent)
    : QTableWidget(nbRangs + 1, 4, parent)
{
    setObjectName(QString::fromLatin1(nom));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setItemDelegateForColumn(0, new DelegueRangs(this));
    QFont gras = font();
    gras.setBold(true);
    for (int c = 0; c < 4; ++c) {
        auto *entete = new QTableWidgetItem(QString::fromUtf8(EnTetesColonnes[c]));
        entete->setTextAlignment(Qt::AlignCenter);
        entete->setFont(gras);
        entete->setBackground(palette().button());
        entete->setFlags(entete->flags() & ~Qt::ItemIsEditable);
        setItem(0, c, entete);
    }
    for (int r = 1; r <= nbRangs; ++r) {
        auto *rang = new QTableWidgetItem(
            QString::fromUtf8(nbRangs == 9 ? EnTetesRangs9[r - 1] : EnTetesRangs4[r - 1]));
        rang->setTextAlignment(Qt::AlignCenter);
        rang->setBackground(palette().button());
        rang->setData(RoleChance, nbRangs == 9 && r % 2 == 1);
        rang->setFlags(rang->flags() & ~Qt::ItemIsEditable);
        setItem(r, 0, rang);
        for (int c = 1; c < 4; ++c) {
            auto *cellule = new QTableWidgetItem;
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 3)
                cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
            setItem(r, c, cellule);
        }
    }
    setColumnHidden(3, true);
}

void GrilleRapports::MettreAEchelle(double facteurZoom)
{
    for (int c = 0; c < 3; ++c)
        setColumnWidth(c, AEchelle(c == 0 ? 90 : 120, facteurZoom));
    const int hauteurRang = AEchelle(NbRangs() == 9 ? 26 : 58, facteurZoom);
    const int hauteurEnTete = AEchelle(18, facteurZoom);
    setRowHeight(0, hauteurEnTete);
    for (int r = 1; r < rowCount(); ++r)
        setRowHeight(r, hauteurRang);
    setFixedHeight(NbRangs() * hauteurRang + hauteurEnTete + 4);
    setFixedWidth(columnWidth(0) + 2 * columnWidth(1) + 4);
}

void GrilleRapports::AfficherRapport(const TRapport &rapport, const QString &monnaie)
{
    const QSignalBlocker bloque(this);
    const auto textes = TextesRapports(rapport, NbRangs(), monnaie);
    for (int r = 0; r < int(textes.size()); ++r) {
        item(r + 1, ColGagnants)->setText(textes[r].gagnants);
        item(r + 1, ColRapports)->setText(textes[r].rapport);
    }
}

void GrilleRapports::Effacer()
{
    const QSignalBlocker bloque(this);
    for (int r = 1; r < rowCount(); ++r)
        for (int c : {ColGagnants, ColRapports})
            item(r, c)->setText(QString());
}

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
    setEditTriggers(saisie ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}
