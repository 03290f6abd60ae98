/*
 * Builds and fills the statistics grids: CreerGrilleStats makes the header row and sorting rules,
 * MettreGrilleStatsAEchelle sets scaled column widths, and EcrireGrilleStats writes every row and
 * refits the grid's width. The width fit sums the columns' current widths, and it resets the date
 * column each time. ApparenceElementStats and BulleRatio give a cell's look and tooltip from its
 * column and row data, and the ratio group chooses which of these applies.
 */
#include "ui/stats/GrillesStatistiques.h"

#include "core/app/Echelle.h"
#include "core/stats/ComparaisonDates.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Indexed by column; the null entry sits at the Num column, whose header comes from enTeteNum
// instead.
const char *const EnTetes[] = {"Pos", nullptr, "NbS",       "Ratio", "Date",
                               "E",   "EM",    "Ecart max", "S",     "Suite max"};
// Design widths for zoom 1, indexed by column; the Date entry is replaced by LargeurDateConception
// in AjusterLargeurGrilleStats.
constexpr int LargeursConception[] = {38, 64, 57, 62, 61, 48, 61, 100, 34, 100};
constexpr int LargeurDateConception = 215;
const QColor Sarcelle(0, 128, 128);

} // namespace

GrilleChaines *CreerGrilleStats(QWidget *parent, const char *nom, int nbElements, const QString &enTeteNum)
{
    auto *grille = new GrilleChaines(parent);
    grille->setObjectName(nom);
    // One extra row: row 0 holds the headers and element k goes in row k + 1.
    grille->FixerTaille(NbColonnesGrilleStats, nbElements + 1);
    grille->FixerNbColonnesFixes(2);
    grille->FixerColonneNumerotee(ColPos);
    for (int colonne = 0; colonne < NbColonnesGrilleStats; ++colonne)
        grille->FixerCellule(colonne, 0, colonne == ColNum ? enTeteNum : QString::fromUtf8(EnTetes[colonne]));
    ApparenceCellule normale = grille->ApparenceNormale();
    normale.fond = Sarcelle;
    normale.texte = Qt::white;
    grille->FixerApparenceNormale(normale);
    grille->FixerComparaison(ColDate, [](const QString &premier, const QString &second) {
        return ComparerDatesCellules(premier, second, MarqueurPasEncoreSorti);
    });
    // Pos is the numbered column, so it is not sortable.
    grille->FixerTriable(ColPos, false);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grille;
}

namespace
{
// La colonne des dates à sa largeur de conception à l'échelle, que chaque remplissage remet, et
// la grille à la largeur de ses colonnes.
void AjusterLargeurGrilleStats(GrilleChaines *grille, double facteurZoom)
{
    grille->FixerLargeurColonne(ColDate, AEchelle(LargeurDateConception, facteurZoom));
    // Starts from one grid line, 2 pixels and both frame sides, then each column adds its width
    // and a line; with a line of 1, a frame of 1 and columns summing to 600, that gives 5 + 600 +
    // 10 = 615.
    int largeur = grille->LargeurTrait() + 2 + 2 * grille->frameWidth();
    for (int colonne = 0; colonne < NbColonnesGrilleStats; ++colonne)
        largeur += grille->LargeurColonne(colonne) + grille->LargeurTrait();
    // The scroll bar's width counts only when it can be shown.
    if (grille->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        largeur += grille->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grille->setFixedWidth(largeur);
}
} // namespace

void MettreGrilleStatsAEchelle(GrilleChaines *grille, double facteurZoom)
{
    for (int colonne = 0; colonne < NbColonnesGrilleStats; ++colonne)
        grille->FixerLargeurColonne(colonne, AEchelle(LargeursConception[colonne], facteurZoom));
    AjusterLargeurGrilleStats(grille, facteurZoom);
}

void EcrireGrilleStats(GrilleChaines *grille, const std::vector<RangeeStats> &lignes, ModeRatio mode,
                       double facteurZoom)
{
    grille->DebutMiseAJour();
    // Toutes les cellules de chaque rangée sont réécrites : la grille reprend l'ordre des éléments.
    for (int k = 0; k < int(lignes.size()); ++k) {
        const int rangee = k + 1;
        // The row's data is its index in lignes, so a row still finds its source line after the
        // user sorts.
        grille->FixerDonneeRangee(rangee, k);
        for (int colonne = ColNum; colonne < NbColonnesGrilleStats; ++colonne)
            grille->FixerCellule(colonne, rangee, lignes[k].Cellule(colonne));
        // Simple mode shows only the text; Graphique draws a bar from 0 to MaximumRatioGraphique.
        if (mode == ModeRatio::Simple)
            grille->RetirerProgression(ColRatio, rangee);
        else
            grille->FixerProgression(ColRatio, rangee, 0, MaximumRatioGraphique);
    }
    AjusterLargeurGrilleStats(grille, facteurZoom);
    grille->FinMiseAJour();
    // The sort indicator goes back to Num ascending, matching the order just written.
    grille->FixerIndicesTri({{ColNum, true}});
}

void ApparenceElementStats(int colonne, bool sorti, const Degrade &degradeSorti, double facteurZoom,
                           ApparenceCellule &apparence)
{
    // Pos uses 8 points and every other column 13, both scaled.
    apparence.police.setPointSize(TaillePoliceAEchelle(colonne == ColPos ? 8 : 13, facteurZoom));
    apparence.texte = sorti ? Qt::white : Qt::black;
    // Elements not drawn get fixed blue tones with black text, and drawn ones the caller's
    // gradient with white text.
    apparence.degrade = sorti ? degradeSorti : Degrade{{77, 166, 255}, {223, 239, 255}};
}

BulleCellule BulleRatio(const RangeeStats &ligne, ModeRatio mode, int colonne)
{
    // Outside Graphique mode on the Ratio column there is no tooltip, because only the bar hides
    // the exact value.
    if (mode != ModeRatio::Graphique || colonne != ColRatio)
        return {};
    return {QStringLiteral("Ratio Précis"), TexteBulleRatio(ligne.Ratio)};
}

QGroupBox *CreerGroupeRatio(QWidget *parent, const char *nom, QButtonGroup *&boutons)
{
    auto *groupe = new QGroupBox(QStringLiteral("&Ratio :"), parent);
    groupe->setObjectName(nom);
    auto *disposition = new QVBoxLayout(groupe);
    boutons = new QButtonGroup(groupe);
    int id = 0;
    // Ids follow the loop order, 0 for Simple and 1 for Graphique, and are later looked up through
    // int(ModeRatio).
    for (const char *texte : {"Simple", "Graphique"}) {
        auto *bouton = new QRadioButton(QString::fromUtf8(texte), groupe);
        // The name is nom followed by the button text, such as nom + "Graphique".
        bouton->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(nom), QString::fromUtf8(texte)));
        boutons->addButton(bouton, id++);
        disposition->addWidget(bouton);
    }
    boutons->button(int(ModeRatio::Graphique))->setChecked(true);
    return groupe;
}

ModeRatio ModeRatioChoisi(const QButtonGroup *boutons)
{
    // Any id other than Simple, including -1 when no button is checked, reads as Graphique.
    return boutons->checkedId() == int(ModeRatio::Simple) ? ModeRatio::Simple : ModeRatio::Graphique;
}

QLabel *CreerTitreStats(QWidget *parent, const char *nom)
{
    auto *titre = new QLabel(parent);
    titre->setObjectName(nom);
    titre->setAlignment(Qt::AlignCenter);
    QFont police(Polices::Sans);
    police.setPixelSize(19);
    police.setBold(true);
    titre->setFont(police);
    // Zero blur gives a sharp gray copy 2 pixels right and down.
    auto *ombre = new QGraphicsDropShadowEffect(titre);
    ombre->setOffset(2, 2);
    ombre->setBlurRadius(0);
    ombre->setColor(Qt::gray);
    titre->setGraphicsEffect(ombre);
    return titre;
}
