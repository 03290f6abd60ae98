/*
 * Builds and fills the statistics grid of a combination. CreerGrilleStatsCombinaison sizes the
 * grid with a header row and a fixed first column, styles it, and installs the date sort and the
 * tooltips. EcrireStatsCombinaison then writes rows under the header and sets or removes the ratio
 * bars according to the mode. BulleRatioCombinaison and TirageCelluleDoubleCliquee read cells back
 * for bubbles and double-clicks. MettreGrilleStatsCombinaisonAEchelle rescales the fonts for a
 * zoom.
 */
#include "ui/lists/GrilleStatsCombinaison.h"

#include "core/session/Session.h"
#include "core/stats/ComparaisonDates.h"
#include "platform/Controles.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/grille/GrilleChaines.h"

#include <QCheckBox>

namespace
{

const char *const EnTetes[] = {"Sortis", "Nbfois", "Ratio", "Date", "Ecart", "Ecartmax", "Suite", "Suitemax"};
// Must equal the number of EnTetes entries, since both the header loop and EcrireStatsCombinaison
// index up to it.
constexpr int NbColonnes = 8;
// Index of « Date » in EnTetes.
constexpr int ColonneDate = 3;
const QString IndiceRatioSimple = QStringLiteral("Cochez cette case pour afficher un Ratio Graphique");
const QString IndiceRatioGraphique = QStringLiteral("Décochez cette case pour afficher un Ratio Simple");
const QString IndiceRangs =
    QStringLiteral("Double cliquez sur ce rang pour afficher l'historique correspondant...");

// Design sizes in pixels, multiplied by the zoom factor in MettreGrilleStatsCombinaisonAEchelle.
constexpr int PixelsPoliceNormale = 11, PixelsPoliceFixe = 17; // tailles de conception

} // namespace

GrilleChaines *CreerGrilleStatsCombinaison(QWidget *parent, const char *nom, int nbRangees)
{
    auto *grille = new GrilleChaines(parent);
    grille->setObjectName(nom);
    // One row more than nbRangees for the header: 10 data rows give an 11-row grid, with data in
    // rows 1 to 10.
    grille->FixerTaille(NbColonnes, nbRangees + 1);
    grille->FixerNbColonnesFixes(1);
    for (int colonne = 0; colonne < NbColonnes; ++colonne)
        grille->FixerCellule(colonne, 0, QString::fromUtf8(EnTetes[colonne]));

    ApparenceCellule normale = grille->ApparenceNormale();
    normale.fond = QColor(0, 128, 128);
    normale.texte = Qt::white;
    normale.police = QFont(Polices::Sans);
    grille->FixerApparenceNormale(normale);
    ApparenceCellule fixe = grille->ApparenceFixe();
    fixe.texte = Qt::black;
    fixe.police = QFont(Polices::Sans);
    fixe.police.setBold(true);
    grille->FixerApparenceFixe(fixe);
    // Must come after the fonts are assigned above, since those assignments replace any pixel
    // size; scaling at 1.0 gives the design sizes.
    MettreGrilleStatsCombinaisonAEchelle(grille, 1.0);

    // The date column sorts as dates, and ComparerDatesCellules is told which text is
    // MarqueurJamaisSorti.
    grille->FixerComparaison(ColonneDate, [](const QString &premier, const QString &second) {
        return ComparerDatesCellules(premier, second, MarqueurJamaisSorti);
    });
    grille->FixerSelectionVisible(false);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setToolTip(IndiceRangs);
    // Only the row headers in column 0 below the header row get the hint; every other cell gets an
    // empty string.
    grille->SurIndice = [](int colonne, int rangee) {
        return colonne == 0 && rangee > 0 ? IndiceRangs : QString();
    };
    return grille;
}

void MettreGrilleStatsCombinaisonAEchelle(GrilleChaines *grille, double facteurZoom)
{
    ApparenceCellule normale = grille->ApparenceNormale();
    normale.police.setPixelSize(TaillePoliceAEchelle(PixelsPoliceNormale, facteurZoom, true));
    grille->FixerApparenceNormale(normale);
    ApparenceCellule fixe = grille->ApparenceFixe();
    fixe.police.setPixelSize(TaillePoliceAEchelle(PixelsPoliceFixe, facteurZoom, true));
    grille->FixerApparenceFixe(fixe);
}

void EcrireStatsCombinaison(GrilleChaines *grille, const std::vector<RangeeStatsCombinaison> &rangees,
                            ModeRatio mode)
{
    // The writes are bracketed so the grid redraws once; rows past the end of rangees keep their
    // old contents.
    grille->DebutMiseAJour();
    for (int i = 0; i < int(rangees.size()); ++i) {
        const int rangee = i + 1;
        for (int colonne = 0; colonne < NbColonnes; ++colonne)
            grille->FixerCellule(colonne, rangee, rangees[std::size_t(i)].Colonnes[std::size_t(colonne)]);
        // The bar spans 0 to MaximumRatioGraphique; in simple mode it is removed so the ratio text
        // shows.
        if (mode == ModeRatio::Graphique)
            grille->FixerProgression(ColonneRatioCombinaison, rangee, 0, MaximumRatioGraphique);
        else
            grille->RetirerProgression(ColonneRatioCombinaison, rangee);
    }
    grille->FinMiseAJour();
}

BulleCellule BulleRatioCombinaison(const GrilleChaines *grille, ModeRatio mode, int colonne, int rangee)
{
    // No bubble outside graphic mode, off the ratio column, or on the header row.
    if (mode != ModeRatio::Graphique || colonne != ColonneRatioCombinaison || rangee < 1)
        return {};
    return {QStringLiteral("Ratio Précis"), TexteBulleRatio(grille->Cellule(colonne, rangee))};
}

QCheckBox *CreerCaseRatio(QWidget *parent, const char *nom, const QString &texte)
{
    auto *caseRatio = CreerControle<QCheckBox>(parent, nom, texte, IndiceRatioGraphique);
    caseRatio->setChecked(true);
    QObject::connect(caseRatio, &QCheckBox::clicked, caseRatio, [caseRatio](bool coche) {
        caseRatio->setToolTip(coche ? IndiceRatioGraphique : IndiceRatioSimple);
    });
    return caseRatio;
}

std::optional<int> TirageCelluleDoubleCliquee(const GrilleChaines *grille, int colonne, int rangee,
                                              const Session &session)
{
    if (rangee < 1)
        return std::nullopt;
    // The cell in column 4, « Ecart », of the same row is passed along with the clicked cell and
    // the session's draw interval.
    return TirageCelluleStats(colonne, grille->Cellule(4, rangee), grille->Cellule(colonne, rangee),
                              session.TirageInf(), session.TirageSup());
}
