// Graphique de pointage : points des derniers tirages, pages de colonnes, listes de couleurs.
#include "ui/app/KenoMain.h"

#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/OngletGraphesOutils.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

// Rebuilds Chart2's series 0 from the base and the selection states, with colours passed in
// neutral, absolute priority, secondary priority order; the left axis takes the new minimum and
// maximum so every redraw is rescaled to its data.
void TKenoMainForm::EssaiClick()
{
    const GraphePointage graphe = PointsPointage(
        Base, EtatsSelection, {CouleurNumerosNeutres, CouleurPrioriteAbsolue, CouleurPrioriteSecondaire});
    Serie &pointage = Chart2->SerieNumero(0);
    // The series is emptied first so repeated calls do not stack points.
    pointage.Vider();
    Chart2->AxeGauche().DefinirBornes(graphe.minimum, graphe.maximum);
    for (const PointGraphe &point : graphe.points)
        pointage.Ajouter(point.x, point.y, QString::number(point.etiquette), CouleurGraphe(point.couleur));
}

void TKenoMainForm::ColorComboBoxChange(QComboBox *combo)
{
    const std::uint32_t couleur = CouleurChoisie(combo);
    // Boxes 3 and 2 colour the statistics chart (drawn, not drawn); box 2 also becomes the series'
    // own colour, and the statistics are refilled with the 1-based edit values turned into 0-based
    // indices.
    if (combo == ColorComboBox3 || combo == ColorComboBox2) {
        (combo == ColorComboBox3 ? CouleurNumerosSortis : CouleurNumerosNonSortis) = couleur;
        if (combo == ColorComboBox2)
            Chart1->SerieNumero(0).DefinirCouleur(CouleurGraphe(couleur));
        RemplirGraphiqueStats(RxSpinEditGraphe0->Valeur() - 1, RxSpinEditGraphe->Valeur() - 1);
        return;
    }
    (combo == ColorComboBox4   ? CouleurNumerosNeutres
     : combo == ColorComboBox1 ? CouleurPrioriteAbsolue
                               : CouleurPrioriteSecondaire) = couleur;
    EssaiClick();
}

void TKenoMainForm::FixerPageGraphique(int minimum, int maximum)
{
    Graphique *graphique = GraphiqueActif();
    // The zoom is cancelled first, so an earlier zoom cannot hide the columns of the new page.
    graphique->AnnulerZoom();
    graphique->AxeBas().DefinirBornes(minimum, maximum);
}

void TKenoMainForm::AppliquerPage(std::optional<ColonnesGraphe> colonnes)
{
    // No columns means the page bounds stay as they are; only the clipping and the page controls
    // are refreshed.
    if (colonnes)
        FixerPageGraphique(colonnes->minimum, colonnes->maximum);
    if (Pagination.EcretageCoupe())
        GraphiqueActif()->DefinirEcretagePoints(false);
    AfficherEtatPages();
}

void TKenoMainForm::AfficherEtatPages()
{
    {
        // The blocker stops this write from calling ScrollBarPointsPerPageChange again.
        const QSignalBlocker bloqueur(ScrollBarPointsPerPage);
        ScrollBarPointsPerPage->setValue(Pagination.PointsParPage());
    }
    LabelNumPage->setText(QString::number(Pagination.Page()));
    LabelTotalPages->setText(QString::number(Pagination.TotalPages()));
    // First and previous share one condition, and next and last share the other.
    ButtonPrevious->setEnabled(Pagination.RetourPossible());
    BFirstPage->setEnabled(Pagination.RetourPossible());
    ButtonNext->setEnabled(Pagination.AvancePossible());
    BLastPage->setEnabled(Pagination.AvancePossible());
}

void TKenoMainForm::ScrollBarPointsPerPageChange(int p)
{
    AppliquerPage(Pagination.ChangerPointsParPage(p));
}
void TKenoMainForm::ButtonPreviousClick()
{
    AppliquerPage(Pagination.Precedente());
}
void TKenoMainForm::ButtonNextClick()
{
    AppliquerPage(Pagination.Suivante());
}
void TKenoMainForm::BFirstPageClick()
{
    AppliquerPage(Pagination.Premiere());
}
void TKenoMainForm::BLastPageClick()
{
    AppliquerPage(Pagination.Derniere());
}
void TKenoMainForm::AdvGlowButton2Click()
{
    AppliquerPage(Pagination.NumerosSeuls());
}
void TKenoMainForm::AdvGlowButton3Click()
{
    AppliquerPage(Pagination.ChancesSeules());
}
void TKenoMainForm::AdvGlowButton4Click()
{
    AppliquerPage(Pagination.Tout());
}
