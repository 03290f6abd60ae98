// Graphique des statistiques : plage, tri, marques, bulles d'un point, changement de graphique.
#include "ui/app/KenoMain.h"

#include "core/stats/TextesGraphes.h"
#include "platform/bulle/Bulle.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/OngletGraphesOutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

// Notebook1 page 0 gives Chart1 and any other page gives Chart2, so every view bar handler acts on
// the chart that is shown.
Graphique *TKenoMainForm::GraphiqueActif() const
{
    return Notebook1->currentIndex() == 0 ? Chart1 : Chart2;
}

void TKenoMainForm::RxSpinEditGrapheChange(int premier, int dernier)
{
    // The title takes 1-based draw numbers while the fill takes 0-based indices: edits 1 and 10
    // fill rows 0 to 9.
    Chart1->DefinirTitre({TitreGraphiqueStats(Base, premier, dernier)});
    RemplirGraphiqueStats(premier - 1, dernier - 1);
}

void TKenoMainForm::RemplirGraphiqueStats(int premier, int dernier)
{
    // The lines are recomputed over the range; sort index 0 keeps the fill order, so only a later
    // key sorts again.
    RemplirLignesStats(LignesStats, Tables, premier, dernier);
    if (ComboBox2->currentIndex() > 0)
        TrierBlocsLignesStats(LignesStats, ComboBox2->currentIndex());
    AfficherPointsStats(dernier);
}

void TKenoMainForm::AfficherPointsStats(int dernier)
{
    // Series 0 is emptied and refilled, each point coloured as drawn or not drawn from the two
    // current colours.
    Serie &sorties = Chart1->SerieNumero(0);
    sorties.Vider();
    for (const PointGraphe &point :
         PointsGraphiqueStats(LignesStats, Base, dernier, CouleurNumerosSortis, CouleurNumerosNonSortis))
        sorties.Ajouter(point.x, point.y, QString::number(point.etiquette), CouleurGraphe(point.couleur));
}

void TKenoMainForm::ComboBox2Change()
{
    // Le nouvel ordre part de l'ordre en place ; les statistiques ne sont pas recalculées.
    TrierBlocsLignesStats(LignesStats, std::max(0, ComboBox2->currentIndex()));
    AfficherPointsStats(RxSpinEditGraphe->Valeur() - 1);
}

void TKenoMainForm::CheckBox4Click(bool coche)
{
    Chart1->SerieNumero(0).DefinirMarquesVisibles(coche);
    CheckBoxLibelles->setEnabled(coche);
}

void TKenoMainForm::CheckBoxLibellesClick(bool coche)
{
    Chart1->SerieNumero(0).DefinirStyleMarques(coche ? StyleMarques::EtiquetteEtValeur
                                                     : StyleMarques::Etiquette);
}

void TKenoMainForm::Chart1ClickSeries(int serie, int point, const QPoint &position)
{
    // Earlier bubbles are hidden first; the description picks which of the two bubbles shows it,
    // at the click position mapped to the screen and in the clicked point's colour.
    MasquerBulles();
    const BulleGraphe bulle = DecrireBulleGraphique(LignesStats, Tables, RxSpinEditGraphe0->Valeur() - 1,
                                                    RxSpinEditGraphe->Valeur() - 1, point);
    Bulle *cible = bulle.bulle == 1 ? BulleGraphique1 : BulleGraphique2;
    cible->Afficher(Chart1->mapToGlobal(position), bulle.texte,
                    Chart1->SerieNumero(serie).CouleurPoint(point));
    // Le compte des dix tics continue s'il tourne déjà.
    if (!Timer4->isActive())
        Timer4->start();
}

void TKenoMainForm::ComboBoxGrapheChange(int indice)
{
    // A negative index, which an empty list gives, or the page already shown leaves everything as
    // it is.
    if (indice < 0 || indice == Notebook1->currentIndex())
        return;
    // L'état de la vue du graphique quitté est gardé, celui du graphique montré est remis.
    bool &zoomQuitte = indice == 0 ? ZoomActifPointage : ZoomActifStats;
    bool &orthogonalQuitte = indice == 0 ? OrthogonalPointage : OrthogonalStats;
    zoomQuitte = ButtonResetZoom->isEnabled();
    orthogonalQuitte = CheckBox3->isChecked();
    // Both stacks change together, so the controls page always matches the chart.
    Notebook1->setCurrentIndex(indice);
    Notebook9->setCurrentIndex(indice);
    const bool stats = indice == 0;
    // Animation and sorting apply only to statistics, and the marks box only to pointing.
    CheckBox2->setEnabled(stats);
    RxLabel8->setVisible(stats);
    ComboBox2->setVisible(stats);
    CheckBoxMarques->setVisible(!stats);
    // The bubbles belong to Chart1, so they close when it is left.
    if (!stats)
        MasquerBulles();
    SynchroniserControlesVue(stats ? ZoomActifStats : ZoomActifPointage,
                             stats ? OrthogonalStats : OrthogonalPointage);
}

void TKenoMainForm::SynchroniserControlesVue(bool zoomActif, bool orthogonal)
{
    // Un contrôle n'est écrit que si son état change ; une case changée lance son gestionnaire.
    const Graphique *graphique = GraphiqueActif();
    // In 3D the controls read the chart itself; rotation and elevation are read only for a
    // non-orthogonal view.
    if (graphique->Vue3D()) {
        CheckBox1->setChecked(true);
        ScrollBar1->setValue(graphique->Profondeur3D());
        CheckBox3->setChecked(graphique->Orthogonale());
        if (!graphique->Orthogonale()) {
            ScrollBar3->setValue(graphique->Rotation());
            ScrollBar4->setValue(graphique->Elevation());
        }
    } else {
        // In 2D the orthogonal box takes back the flag saved when this chart was last left.
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(orthogonal);
    }
    // The zoom flag restored for this chart becomes Reset's enabled state.
    ButtonResetZoom->setEnabled(zoomActif);
}
