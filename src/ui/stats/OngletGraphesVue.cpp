// Barre de vue des deux graphiques (3D, zoom, marques) et animation du graphique des statistiques.
#include "ui/app/KenoMain.h"

#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

// The depth slider and orthogonal box follow the 3D box; rotation and elevation need 3D without
// orthogonal view. Each enabled slider is loaded from the chart so it does not push an old
// position, and the marks are clipped only in 3D.
void TKenoMainForm::CheckBox1Click(bool coche)
{
    Graphique *graphique = GraphiqueActif();
    graphique->DefinirVue3D(coche);
    CheckBox3->setEnabled(coche);
    ScrollBar1->setEnabled(coche);
    const bool tournee = coche && !CheckBox3->isChecked();
    ScrollBar3->setEnabled(tournee);
    ScrollBar4->setEnabled(tournee);
    if (coche)
        ScrollBar1->setValue(graphique->Profondeur3D());
    if (tournee) {
        ScrollBar3->setValue(graphique->Rotation());
        ScrollBar4->setValue(graphique->Elevation());
    }
    graphique->SerieNumero(0).DefinirMarquesEcretees(coche);
}

void TKenoMainForm::CheckBox3Click(bool coche)
{
    Graphique *graphique = GraphiqueActif();
    graphique->DefinirOrthogonale(coche);
    // En 2D, la rotation et l'élévation restent inactives quel que soit « &Init ».
    const bool tournee = !coche && CheckBox1->isChecked();
    ScrollBar3->setEnabled(tournee);
    ScrollBar4->setEnabled(tournee);
    if (tournee) {
        ScrollBar3->setValue(graphique->Rotation());
        ScrollBar4->setValue(graphique->Elevation());
    }
}

void TKenoMainForm::BitBtn2Click()
{
    // A 120 % step zooms in and 80 % zooms out; either one enables Reset, the button
    // ComboBoxGrapheChange reads as the zoom flag.
    GraphiqueActif()->ZoomerPourcentage(120);
    ButtonResetZoom->setEnabled(true);
}

void TKenoMainForm::BitBtn3Click()
{
    GraphiqueActif()->ZoomerPourcentage(80);
    ButtonResetZoom->setEnabled(true);
}

void TKenoMainForm::ButtonResetZoomClick()
{
    GraphiqueActif()->AnnulerZoom();
    // Disabling Reset records that the chart has no zoom.
    ButtonResetZoom->setEnabled(false);
}

void TKenoMainForm::CheckBoxMarquesClick(bool coche)
{
    GraphiqueActif()->SerieNumero(0).DefinirMarquesVisibles(coche);
}

void TKenoMainForm::ScrollBar2Change(int position)
{
    // The position is the interval in ms; keeping it in VitesseAnimationStats lets the next start
    // reuse the same speed.
    Timer3->setInterval(position);
    VitesseAnimationStats = position;
}

void TKenoMainForm::CheckBox2Click(bool coche)
{
    if (coche) {
        // Demarrer gets both range ends and returns the end to show first; the edits and the chart
        // choice are then locked so the range and chart stay fixed while it runs.
        RxSpinEditGraphe->setText(
            QString::number(Animation.Demarrer(RxSpinEditGraphe0->Valeur(), RxSpinEditGraphe->Valeur())));
        for (QWidget *controle :
             std::initializer_list<QWidget *>{RxSpinEditGraphe0, RxSpinEditGraphe, ComboBoxGraphe})
            controle->setEnabled(false);
        ScrollBar2->setEnabled(true);
        ScrollBar2->setValue(VitesseAnimationStats);
        Timer3->setInterval(VitesseAnimationStats);
        MasquerBulles();
        Timer3->start();
        return;
    }
    Timer3->stop();
    ScrollBar2->setEnabled(false);
    for (QWidget *controle :
         std::initializer_list<QWidget *>{RxSpinEditGraphe0, RxSpinEditGraphe, ComboBoxGraphe})
        controle->setEnabled(true);
    // The stopped animation's range end, given by Arreter from the edit maximum, is written back
    // only if it was still running.
    if (Animation.EnCours())
        RxSpinEditGraphe->setText(QString::number(Animation.Arreter(RxSpinEditGraphe->Maximum())));
}

void TKenoMainForm::Timer3Timer()
{
    // Ticks only advance the animation while the statistics chart is shown.
    if (Notebook1->currentIndex() == 0)
        PasAnimationGraphique();
}

void TKenoMainForm::PasAnimationGraphique()
{
    const int maximum = RxSpinEditGraphe->Maximum();
    // While Pas gives a next end the animation goes on; when it gives none, the box is unchecked
    // and Terminer's value is written last.
    if (const auto suivant = Animation.Pas(RxSpinEditGraphe->Valeur(), maximum)) {
        RxSpinEditGraphe->setText(QString::number(*suivant));
        return;
    }
    CheckBox2->setChecked(false); // arrêt : minuterie, vitesse, contrôles, plage remise
    RxSpinEditGraphe->setText(QString::number(Animation.Terminer(maximum)));
}

void TKenoMainForm::ArreterAnimationGraphique()
{
    // Same stop path as unchecking the animation box by hand.
    CheckBox2->setChecked(false);
}
