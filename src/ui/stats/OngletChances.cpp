// Onglet « Chances » : statistiques des dix numéros chance sur une plage de tirages.
#include "ui/app/KenoMain.h"

#include "platform/grille/CouplagePlage.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/stats/GrillesStatistiques.h"

#include <QButtonGroup>
#include <QImage>
#include <QLabel>

// Builds the "Chances" tab with the shared stats-tab builder and keeps the returned widgets in the
// form's fields. It then wires the range coupling, the ratio buttons and the grid hooks. The
// appearance hook reads dernierChances_ and Tables when cells are painted.
void TKenoMainForm::ConstruireOngletChances(QWidget *page)
{
    const OngletStats o = ConstruireOngletStats(
        page, {"RxLabelStatsE", "RxSpinEditStatsE", "RxSpinEditStats2E", "RatioEtoiles", "AdvStringGrid4"},
        NbChances, QStringLiteral("<IMG src=\"C\">"));
    RxLabelStatsE = o.Titre;
    RxSpinEditStatsE = o.Premier;
    RxSpinEditStats2E = o.Dernier;
    RatioEtoiles = o.Ratio;
    boutonsRatioEtoiles_ = o.BoutonsRatio;
    AdvStringGrid4 = o.Grille;
    // The image markup passed to ConstruireOngletStats above names the key "C", which is
    // registered here.
    AdvStringGrid4->AjouterImage(QStringLiteral("C"), QImage(QStringLiteral(":/images/chance.png")),
                                 QStringLiteral("Chance"));
    AdvStringGrid4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(o.Couplage, &CouplagePlage::plageChangee, this, &TKenoMainForm::PlageChancesChangee);
    connect(o.Couplage, &CouplagePlage::texteInvalide, this, [this](const QString &texte) {
        // When the editors hold invalid text, the last accepted range (premierChances_,
        // dernierChances_) is written back.
        RetablirPlage(RxSpinEditStatsE, RxSpinEditStats2E, premierChances_, dernierChances_, texte);
    });
    connect(boutonsRatioEtoiles_, &QButtonGroup::idClicked, this, &TKenoMainForm::RatioEtoilesClick);
    connect(AdvStringGrid4, &GrilleChaines::celluleDoubleCliquee, this,
            [this](int colonne, int rangee) { AdvStringGrid4DblClickCell(rangee, colonne); });
    connect(AdvStringGrid4, &GrilleChaines::triParClic, this,
            [this] { AdvStringGrid4->FixerRangeeCourante(1); });
    AdvStringGrid4->SurIndice = [](int colonne, int rangee) { return IndiceStats(colonne, rangee, true); };
    AdvStringGrid4->SurBulle = [this](int colonne, int rangee) {
        return BulleRatio(AdvStringGrid4, ModeRatioChoisi(boutonsRatioEtoiles_), colonne, rangee);
    };
    AdvStringGrid4->SurApparence = [this](int colonne, int rangee, ApparenceCellule &apparence) {
        // Row 0 and columns past ColNum keep their default look.
        if (rangee < 1 || colonne > ColNum)
            return;
        const int chance = AdvStringGrid4->Cellule(ColNum, rangee).toInt();
        // A chance is drawn when it is in 1..NbChances and its position in the 1-based draw
        // dernierChances_ is not negative. For example, with dernierChances_ = 5, chance 3 reads
        // PositionsChances[4][2].
        const bool sortie = chance >= 1 && chance <= NbChances && dernierChances_ <= Tables.NbTirages &&
                            Tables.PositionsChances[dernierChances_ - 1][chance - 1] >= 0;
        ApparenceElementStats(colonne, sortie, {{157, 0, 0}, {221, 0, 0}}, Config.Echelle.FacteurZoom,
                              apparence);
    };
}

void TKenoMainForm::PlageChancesChangee(int premier, int dernier)
{
    premierChances_ = premier;
    dernierChances_ = dernier;
    // The editors are 1-based, but the title and the tables take 0-based indices, hence the -1 on
    // both bounds.
    RxLabelStatsE->setText(TitrePlageStats(Base, premier - 1, dernier - 1));
    RemplirStatsChances(premier - 1, dernier - 1);
}

void TKenoMainForm::RemplirStatsChances(int premier, int dernier)
{
    const ModeRatio mode = ModeRatioChoisi(boutonsRatioEtoiles_);
    EcrireGrilleStats(AdvStringGrid4, LignesStatsChances(Base, Tables, premier, dernier, mode), mode,
                      Config.Echelle.FacteurZoom);
}

void TKenoMainForm::RatioEtoilesClick()
{
    // Reuses the stored range, so changing the ratio mode only rewrites the grid with the new
    // mode.
    RemplirStatsChances(premierChances_ - 1, dernierChances_ - 1);
}

void TKenoMainForm::AdvStringGrid4DblClickCell(int rangee, int colonne)
{
    DoubleClicGrilleStats(AdvStringGrid4, NbChances, premierChances_, dernierChances_, rangee, colonne);
}
