// Onglet « Numéros » : statistiques des 49 numéros sur une plage de tirages ; étapes de
// création communes aux onglets de statistiques.
#include "ui/app/KenoMain.h"

#include "core/app/Echelle.h"
#include "core/app/Formats.h"
#include "core/stats/Pointage.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/stats/GrillesStatistiques.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

// Builds the "Numéros" page from the shared statistics parts (ConstruireOngletStats, given the
// object names), keeps the created widgets in the form's members, then adds « &Pointage » and
// wires the range, ratio and grid signals to the form's handlers.
void TKenoMainForm::ConstruireOngletNumeros(QWidget *page)
{
    const OngletStats o = ConstruireOngletStats(
        page, {"RxLabelStats1", "RxSpinEditStats", "RxSpinEditStats2", "RatioNumeros", "AdvStringGrid1"},
        NbNumeros, QStringLiteral("Num"));
    RxLabelStats1 = o.Titre;
    RxSpinEditStats = o.Premier;
    RxSpinEditStats2 = o.Dernier;
    RatioNumeros = o.Ratio;
    boutonsRatioNumeros_ = o.BoutonsRatio;
    AdvStringGrid1 = o.Grille;

    // « &Pointage » : la table des tirages écrite dans le fichier « Pointage » du dossier.
    Pointage = new QPushButton(QStringLiteral("&Pointage"), page);
    Pointage->setObjectName("Pointage");
    Pointage->setToolTip(
        QStringLiteral("Écrire la table de pointage des tirages dans le fichier « Pointage »"));
    o.Haut->addWidget(Pointage);
    connect(Pointage, &QPushButton::clicked, this, &TKenoMainForm::PointageClick);

    connect(o.Couplage, &CouplagePlage::plageChangee, this, &TKenoMainForm::PlageNumerosChangee);
    // A text that is not a valid range puts both editors back to the range in use
    // (premierNumeros_, dernierNumeros_) instead of recomputing anything.
    connect(o.Couplage, &CouplagePlage::texteInvalide, this, [this](const QString &texte) {
        RetablirPlage(RxSpinEditStats, RxSpinEditStats2, premierNumeros_, dernierNumeros_, texte);
    });
    connect(boutonsRatioNumeros_, &QButtonGroup::idClicked, this, &TKenoMainForm::RatioNumerosClick);
    // The grid signal gives (column, row), while the handler takes (row, column), hence the swap.
    connect(AdvStringGrid1, &GrilleChaines::celluleDoubleCliquee, this,
            [this](int colonne, int rangee) { AdvStringGrid1DblClickCell(rangee, colonne); });
    // After a sort by header click, the current row goes back to row 1, the first data row.
    connect(AdvStringGrid1, &GrilleChaines::triParClic, this,
            [this] { AdvStringGrid1->FixerRangeeCourante(1); });
    AdvStringGrid1->SurIndice = [](int colonne, int rangee) { return IndiceStats(colonne, rangee, false); };
    AdvStringGrid1->SurBulle = [this](int colonne, int rangee) {
        return BulleRatio(AdvStringGrid1, ModeRatioChoisi(boutonsRatioNumeros_), colonne, rangee);
    };
    // Row 0 (header) and the columns after ColNum keep their default look.
    AdvStringGrid1->SurApparence = [this](int colonne, int rangee, ApparenceCellule &apparence) {
        if (rangee < 1 || colonne > ColNum)
            return;
        // The number is read from the row's ColNum cell, not taken from the row index, so the
        // colour stays right after a sort.
        const int numero = AdvStringGrid1->Cellule(ColNum, rangee).toInt();
        // "Drawn" means the number is in 1..NbNumeros, the range's last draw exists in Tables, and
        // the number has a position (>= 0) in that draw; dernierNumeros_ is a draw number, hence
        // the - 1.
        const bool sorti = numero >= 1 && numero <= NbNumeros && dernierNumeros_ <= Tables.NbTirages &&
                           Tables.PositionsNumeros[dernierNumeros_ - 1][numero - 1] >= 0;
        ApparenceElementStats(colonne, sorti, {{0, 0, 128}, {53, 53, 255}}, Config.Echelle.FacteurZoom,
                              apparence);
    };
}

void TKenoMainForm::PointageClick()
{
    // Always the fixed file "Pointage" in the program folder; an empty error string means success,
    // and the native path is shown.
    const QString chemin = QDir(Config.RepertoireProgramme).filePath(QStringLiteral("Pointage"));
    const QString erreur = EcrireFichierPointage(chemin, Base);
    if (!erreur.isEmpty())
        MessageErreur(QStringLiteral("Le pointage n'a pas pu être écrit."), QStringLiteral("Erreur"), erreur);
    else
        MessageInfo(QStringLiteral("Le pointage des tirages est écrit."), QStringLiteral("Message"),
                    QDir::toNativeSeparators(chemin));
}

// Scales both statistics grids and the four range editors, then fits the chances grid's ten rows
// and header into the scaled frame height.
void TKenoMainForm::AdapterGrillesStatistiques()
{
    const double zoom = Config.Echelle.FacteurZoom;
    MettreGrilleStatsAEchelle(AdvStringGrid1, zoom);
    MettreGrilleStatsAEchelle(AdvStringGrid4, zoom);
    for (EditeurNumerique *edition : {RxSpinEditStats, RxSpinEditStats2, RxSpinEditStatsE, RxSpinEditStats2E})
        edition->setFixedWidth(AEchelle(65, zoom));
    // Rangées de la grille des chances : dix rangées et l'en-tête de la grille des numéros
    // dans la hauteur de conception du cadre.
    const int hauteurCadre = AEchelle(416, zoom);
    const int enTete = AEchelle(22, zoom);
    AdvStringGrid1->FixerHauteurRangee(0, enTete);
    // With hauteurCadre 416 and enTete 22: (416 - 22) / 10 = 39, and 10 * 39 + 22 + 4 = 416 is not
    // above 416, so 39 is kept.
    int hauteur = (hauteurCadre - enTete) / 10;
    // The 4 pixels are kept as slack: with hauteurCadre 415 and enTete 22, 39 gives 416 > 415, so
    // the row height drops to 38.
    if (10 * hauteur + enTete + 4 > hauteurCadre)
        --hauteur;
    AdvStringGrid4->FixerHauteurRangeesParDefaut(hauteur);
    AdvStringGrid4->FixerHauteurRangee(0, enTete);
    // The fixed height covers the ten rows, the header, both frame borders and one more pixel.
    AdvStringGrid4->setFixedHeight(10 * hauteur + enTete + 2 * AdvStringGrid4->frameWidth() + 1);
}

void TKenoMainForm::InitialiserOngletsStatistiques()
{
    // With fewer than two draws the ranges are left as they are.
    if (Base.NbTirages >= 2)
        FixerPlagesStats(Base.NbTirages);
}

void TKenoMainForm::FixerPlagesStats(int nbTirages)
{
    // Les deux onglets sont remplis une fois chacun, même quand les textes ne changent pas
    // (une nouvelle base du même nombre de tirages).
    for (EditeurNumerique *edition :
         {RxSpinEditStats, RxSpinEditStats2, RxSpinEditStatsE, RxSpinEditStats2E}) {
        // Blocking signals keeps each setText from starting its own recomputation; both tabs are
        // filled once, by the explicit calls below.
        const QSignalBlocker bloque(edition);
        edition->FixerMaximum(nbTirages);
        // The first-draw editors get 1 and the last-draw editors get nbTirages, so each tab covers
        // every draw.
        edition->setText(
            QString::number(edition == RxSpinEditStats || edition == RxSpinEditStatsE ? 1 : nbTirages));
    }
    PlageNumerosChangee(1, nbTirages);
    PlageChancesChangee(1, nbTirages);
}

void TKenoMainForm::RetablirPlage(EditeurNumerique *premier, EditeurNumerique *dernier, int valeurPremier,
                                  int valeurDernier, const QString &texteInvalide)
{
    // Le texte reprend la plage en service, sans rien recalculer.
    {
        // Signals are blocked so that restoring the text does not start a new range change.
        const QSignalBlocker bloquePremier(premier);
        const QSignalBlocker bloqueDernier(dernier);
        premier->setText(QString::number(valeurPremier));
        dernier->setText(QString::number(valeurDernier));
    }
    SignalerErreurConversion(TexteErreurConversion(texteInvalide, true));
}

// Ranges are kept as draw numbers (1-based); the title and the fill take 0-based indices, hence
// the - 1.
void TKenoMainForm::PlageNumerosChangee(int premier, int dernier)
{
    premierNumeros_ = premier;
    dernierNumeros_ = dernier;
    RxLabelStats1->setText(TitrePlageStats(Base, premier - 1, dernier - 1));
    RemplirStatsNumeros(premier - 1, dernier - 1);
}

void TKenoMainForm::RemplirStatsNumeros(int premier, int dernier)
{
    const ModeRatio mode = ModeRatioChoisi(boutonsRatioNumeros_);
    EcrireGrilleStats(AdvStringGrid1, LignesStatsNumeros(Base, Tables, premier, dernier, mode), mode,
                      Config.Echelle.FacteurZoom);
}

void TKenoMainForm::RatioNumerosClick()
{
    // A ratio change refills the stored range with the newly chosen mode.
    RemplirStatsNumeros(premierNumeros_ - 1, dernierNumeros_ - 1);
}

void TKenoMainForm::AdvStringGrid1DblClickCell(int rangee, int colonne)
{
    DoubleClicGrilleStats(AdvStringGrid1, NbNumeros, premierNumeros_, dernierNumeros_, rangee, colonne);
}

void TKenoMainForm::DoubleClicGrilleStats(const GrilleChaines *grille, int nbElements, int premier,
                                          int dernier, int rangee, int colonne)
{
    // Only data rows 1..nbElements can lead to a draw; the header and any extra rows are ignored.
    if (rangee < 1 || rangee > nbElements)
        return;
    // TirageDoubleClic gets the column together with the row's ColE cell and the clicked cell;
    // nothing happens when it gives no draw.
    if (const auto tirage = TirageDoubleClic(colonne, grille->Cellule(ColE, rangee),
                                             grille->Cellule(colonne, rangee), premier, dernier))
        AllerAuTirage(*tirage);
}

void TKenoMainForm::AllerAuTirage(const QString &numero)
{
    // Shows the first page, writes the draw number into EditTirGlob and calls its change handler
    // directly.
    PageControl1->setCurrentIndex(0);
    EditTirGlob->setText(numero);
    EditTirGlobChange();
}
