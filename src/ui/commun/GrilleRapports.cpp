#include "ui/commun/GrilleRapports.h"

#include "core/app/Echelle.h"
#include "core/app/Formats.h"
#include "core/app/MiseAJour.h"
#include "core/app/TextesResultats.h"
#include "core/grids/AffichageGrille.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/SaisieChiffres.h"
#include "ui/commun/Ressources.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace
{
// Les noms des rangs : la chance y est l'image « C » du conteneur d'images du tableau.
const char *const EnTetesRangs9[] = {"5 + <IMG src=\"C\">",
                                     "5",
                                     "4 + <IMG src=\"C\">",
                                     "4",
                                     "3 + <IMG src=\"C\">",
                                     "3",
                                     "2 + <IMG src=\"C\">",
                                     "2",
                                     "1 + <IMG src=\"C\"> ou  0 + <IMG src=\"C\">"};
const char *const EnTetesRangs4[] = {"5", "4", "3", "2"};
const char *const EnTetesColonnes[] = {"RANGS", "GAGNANTS", "RAPPORTS", "N"};
constexpr int ColGagnants = 1, ColRapports = 2, ColGrille = 3;
constexpr int LargeursConception[] = {114, 124, 124, 24}; // « RANGS », « GAGNANTS », « RAPPORTS », « N »
const QColor Sarcelle(0, 0x80, 0x80);
constexpr int LargeurTraitGrille = 1; // le trait de la grille est pris sur la largeur d'une colonne
// Dégradés d'une rangée gagnante : jaune vers jaune pâle, violet vers lavande pâle.
const Degrade DegradeRapport{QColor(0xFF, 0xFF, 0x42), QColor(0xFF, 0xFF, 0xCC)};
const Degrade DegradeGrille{QColor(0xB8, 0x71, 0xFF), QColor(0xEF, 0xDF, 0xFF)};

// Chaque cellule est dessinée par la peinture des grilles de la plate-forme, d'après
// l'aspect que le tableau lui donne. Une cellule se saisit par la saisie de chiffres : les
// gagnants, un entier de 0 à MaxGagnantsRang ; le rapport, en euros et centimes, de 0 à
// MaxRapportRang ; la saisie part du nombre de la cellule, sans sa mise en forme.
class DelegueRapports : public QStyledItemDelegate
{
public:
    explicit DelegueRapports(GrilleRapports &grille) : QStyledItemDelegate(&grille), grille_(grille) {}
    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ApparenceCellule apparence = grille_.Apparence(index.row(), index.column());
        PeindreFond(*peintre, option.rect, apparence);
        PeindreTexte(*peintre, option.rect, apparence, index.data().toString(), grille_.Images());
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        // Au plus « 1000000000 » gagnants, ou « 1000000000,00 » euros, comptés en centimes.
        const bool rapport = index.column() == ColRapports;
        auto *saisie = new SaisieChiffres(rapport ? 13 : 10, parent);
        saisie->setObjectName(rapport ? QStringLiteral("SaisieRapport") : QStringLiteral("SaisieGagnants"));
        saisie->FixerDecimales(rapport ? 2 : 0);
        saisie->FixerBornes(0, rapport ? qint64(MaxRapportRang) * 100 : MaxGagnantsRang);
        saisie->VigueurALaFin(); // la grille lit la cellule quand l'éditeur se ferme
        return saisie;
    }
    void setEditorData(QWidget *editeur, const QModelIndex &index) const override
    {
        static_cast<SaisieChiffres *>(editeur)->setText(
            NombreCelluleRapport(index.data().toString(), grille_.Monnaie()));
    }

private:
    const GrilleRapports &grille_;
};
} // namespace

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
    setItemDelegate(new DelegueRapports(*this));
    // Texte blanc en Arial (Liberation Sans) sur fond sarcelle (aussi celui de l'éditeur d'une
    // cellule) ; en-têtes en noir et gras.
    QFont arial = font();
    arial.setFamily(Polices::Sans);
    setFont(arial);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, Sarcelle);
    couleurs.setColor(QPalette::Text, Qt::white);
    setPalette(couleurs);
    QFont gras = font();
    gras.setBold(true);
    const auto fixe = [&](const char *texte) {
        auto *cellule = new QTableWidgetItem(QString::fromUtf8(texte));
        cellule->setFont(gras);
        cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
        return cellule;
    };
    for (int c = 0; c < 4; ++c)
        setItem(0, c, fixe(EnTetesColonnes[c]));
    for (int r = 1; r <= nbRangs; ++r) {
        setItem(r, 0, fixe(nbRangs == 9 ? EnTetesRangs9[r - 1] : EnTetesRangs4[r - 1]));
        for (int c = 1; c < 4; ++c) {
            auto *cellule = new QTableWidgetItem;
            if (c == 3)
                cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
            setItem(r, c, cellule);
        }
    }
    setColumnHidden(3, true);
    FixerImageChance(gras);
}

void GrilleRapports::FixerImageChance(const QFont &policeRangs)
{
    // En couleurs vraies avant d'être réduite : une image à palette le serait en couleurs tramées.
    static const QImage chance = (InitialiserRessources(), QImage(QStringLiteral(":/images/chance.png")))
                                     .convertToFormat(QImage::Format_ARGB32);
    images_[QStringLiteral("C")] = {
        chance.scaledToHeight(QFontMetrics(policeRangs).height(), Qt::SmoothTransformation),
        QStringLiteral("C")};
}

ApparenceCellule GrilleRapports::Apparence(int rangee, int colonne) const
{
    ApparenceCellule apparence;
    const QVariant police = item(rangee, colonne)->data(Qt::FontRole);
    apparence.police = police.isValid() ? police.value<QFont>().resolve(font()) : font();
    if (rangee == 0 || colonne == 0) {
        // En-têtes des colonnes au centre ; noms des rangs à gauche et en haut.
        apparence.fond = palette().color(QPalette::Button);
        apparence.texte = Qt::black;
        apparence.alignement = rangee == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
        return apparence;
    }
    apparence.fond = Sarcelle;
    apparence.texte = Qt::white;
    apparence.alignement = Qt::AlignRight | Qt::AlignVCenter;
    // Une rangée gagne quand sa cellule « N » n'est pas vide.
    if ((colonne == ColRapports || colonne == ColGrille) && !item(rangee, ColGrille)->text().isEmpty()) {
        apparence.texte = Qt::black;
        apparence.degrade = colonne == ColRapports ? DegradeRapport : DegradeGrille;
    }
    return apparence;
}

void GrilleRapports::MettreAEchelle(double facteurZoom)
{
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, AEchelle(LargeursConception[c], facteurZoom));
    const int hauteurRang = AEchelle(NbRangs() == 9 ? 26 : 58, facteurZoom);
    const int hauteurEnTete = AEchelle(18, facteurZoom);
    setRowHeight(0, hauteurEnTete);
    for (int r = 1; r < rowCount(); ++r)
        setRowHeight(r, hauteurRang);
    setFixedHeight(NbRangs() * hauteurRang + hauteurEnTete + 2 * frameWidth());
    // Les noms des rangs en 9 points à l'échelle de l'écran, l'image de la chance à la hauteur
    // de leur ligne, et la colonne des rangs assez large pour le plus long d'entre eux.
    QFont rangs = item(1, 0)->font();
    rangs.setPointSize(TaillePoliceAEchelle(9, facteurZoom));
    FixerImageChance(rangs);
    int largeurRangs = columnWidth(0);
    for (int r = 1; r < rowCount(); ++r) {
        item(r, 0)->setFont(rangs);
        largeurRangs =
            std::max(largeurRangs,
                     LargeurCellule(rangs, item(r, 0)->text(), images_, hauteurRang) + LargeurTraitGrille);
    }
    setColumnWidth(0, largeurRangs);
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
    const QSignalBlocker bloque(this);
    monnaie_ = monnaie;
    tirageAffiche_ = true;
    const auto textes = TextesRapports(rapport, NbRangs(), monnaie);
    for (int r = 0; r < int(textes.size()); ++r) {
        FixerTexte(r + 1, ColGagnants, textes[r].gagnants);
        FixerTexte(r + 1, ColRapports, textes[r].rapport);
    }
}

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
    tirageAffiche_ = false;
    for (int r = 1; r < rowCount(); ++r)
        for (int c : {ColGagnants, ColRapports})
            FixerTexte(r, c, QString());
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

void GrilleRapports::MontrerColonneGagnants(bool visible)
{
    setColumnHidden(ColGrille, !visible);
    AjusterLargeur();
}

void GrilleRapports::AfficherGagnants(const std::array<std::int32_t, NbRangsRapport> &gagnants)
{
    for (int r = 1; r < rowCount(); ++r)
        EcrireGagnants(r, FormatEntierGroupe(gagnants[r - 1]));
}

void GrilleRapports::EffacerGagnants()
{
    for (int r = 1; r < rowCount(); ++r)
        EcrireGagnants(r, QString());
}

void GrilleRapports::EcrireGagnants(int rangee, const QString &texte)
{
    const QSignalBlocker bloque(this);
    item(rangee, ColGrille)->setText(texte);
    // Le dégradé du rapport de la rangée suit sa cellule « N » : la vue ne repeint d'elle-même
    // que la cellule changée.
    update(model()->index(rangee, ColRapports));
}

bool GrilleRapports::viewportEvent(QEvent *evenement)
{
    if (evenement->type() != QEvent::ToolTip)
        return QTableWidget::viewportEvent(evenement);
    const auto *aide = static_cast<QHelpEvent *>(evenement);
    const QModelIndex index = indexAt(aide->pos());
    const QString bulle = index.isValid() ? BulleCelluleRapport(index.row(), index.column(),
                                                                item(index.row(), index.column())->text(),
                                                                tirageAffiche_, monnaie_, tauxEuro_)
                                          : QString();
    setToolTip(bulle);
    if (bulle.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aide->globalPos(), bulle, viewport());
    return true;
}
