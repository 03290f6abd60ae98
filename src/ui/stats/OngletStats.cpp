/*
 * Builds and runs one statistics page, either for the 49 numbers or for the chance numbers, with
 * the choice made once by GenreStats at construction. The constructor picks the matching set of
 * object names, creates the title, the two coupled range editors, the ratio group and the sortable
 * grid, and wires them. A range change (CouplagePlage::plageChangee) or a ratio click ends in
 * RemplirStats, which recomputes lignes_ and rewrites the grid. lignes_ is read by the grid's
 * tooltip, colour and double-click callbacks through LigneDeRangee instead of by row index.
 * FixerPlage, called from Initialiser or BaseChangee, resets the range to every draw and fills the
 * page once.
 */
#include "ui/stats/OngletStats.h"

#include "core/app/Echelle.h"
#include "core/grids/PanneauSaisie.h"
#include "core/stats/LignesStatistiques.h"
#include "core/stats/Pointage.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/stats/GrillesStatistiques.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Object names of one page's page widget, title, range editors, ratio group and grid.
struct Noms {
    const char *page, *titre, *premier, *dernier, *ratio, *grille;
};
constexpr Noms NomsNumeros = {"Keno2",        "RxLabelStats1", "RxSpinEditStats", "RxSpinEditStats2",
                              "RatioNumeros", "AdvStringGrid1"};
constexpr Noms NomsChances = {"Keno3",        "RxLabelStatsE", "RxSpinEditStatsE", "RxSpinEditStats2E",
                              "RatioEtoiles", "AdvStringGrid4"};
} // namespace

OngletStats::OngletStats(Session &session, ServicesFenetre &services, GenreStats genre, QWidget *parent)
    : Onglet(session, services, (genre == GenreStats::Numeros ? NomsNumeros : NomsChances).page, parent),
      genre_(genre), nbElements_(genre == GenreStats::Numeros ? NbNumeros : NbChances)
{
    // Every difference between the two pages derives from this flag: names, header, gradient,
    // scrollbar, Pointage button and the row height fitting.
    const bool chances = genre == GenreStats::Chances;
    const Noms &noms = chances ? NomsChances : NomsNumeros;
    titre_ = CreerTitreStats(this, noms.titre);
    premierTirage_ = CreerEditionPlage(this, noms.premier);
    dernierTirage_ = CreerEditionPlage(this, noms.dernier);
    QWidget *ratio = CreerGroupeRatio(this, noms.ratio, boutonsRatio_);
    // The chances element header is an image tag, resolved by the "C" image registered below.
    grille_ = CreerGrilleStats(this, noms.grille, nbElements_,
                               chances ? QStringLiteral("<IMG src=\"C\">") : QStringLiteral("Num"));
    // The coupling watches both editors; its plageChangee is the only way an edit reaches
    // PlageChangee.
    auto *couplage = new CouplagePlage(premierTirage_, dernierTirage_, this);

    auto *plage = new QGridLayout;
    plage->addWidget(new QLabel(QStringLiteral("Tirage inférieur :"), this), 0, 0);
    plage->addWidget(premierTirage_, 0, 1);
    plage->addWidget(new QLabel(QStringLiteral("Tirage supérieur :"), this), 1, 0);
    plage->addWidget(dernierTirage_, 1, 1);
    auto *haut = new QHBoxLayout;
    haut->addWidget(titre_, 1);
    haut->addLayout(plage);
    haut->addWidget(ratio);
    // Only the "Numéros" page gets the Pointage button.
    if (!chances) {
        // « &Pointage » : la table des tirages écrite dans le fichier « Pointage » du dossier.
        auto *pointage = CreerControle<QPushButton>(
            this, "Pointage", QStringLiteral("&Pointage"),
            QStringLiteral("Écrire la table de pointage des tirages dans le fichier « Pointage »"));
        haut->addWidget(pointage);
        connect(pointage, &QPushButton::clicked, this, &OngletStats::PointageClick);
    }
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(grille_, 1, Qt::AlignHCenter);
    disposition->addStretch();

    if (chances) {
        grille_->AjouterImage(QStringLiteral("C"), QImage(QStringLiteral(":/images/chance.png")),
                              QStringLiteral("Chance"));
        // The chances grid has no vertical scrollbar; MettreAEchelle sizes it to show all ten
        // rows.
        grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(couplage, &CouplagePlage::plageChangee, this, &OngletStats::PlageChangee);
    connect(boutonsRatio_, &QButtonGroup::idClicked, this, &OngletStats::RatioClick);
    connect(grille_, &GrilleChaines::celluleDoubleCliquee, this,
            [this](int colonne, int rangee) { DoubleClicCellule(rangee, colonne); });
    // After a sort by header click, the current row goes back to row 1, the first data row.
    connect(grille_, &GrilleChaines::triParClic, this, [this] { grille_->FixerRangeeCourante(1); });
    grille_->SurIndice = [chances](int colonne, int rangee) { return IndiceStats(colonne, rangee, chances); };
    // A row with no matching line, such as the header, gets an empty tooltip.
    grille_->SurBulle = [this](int colonne, int rangee) {
        const RangeeStats *ligne = LigneDeRangee(*grille_, rangee, lignes_);
        return ligne ? BulleRatio(*ligne, modeRatio_, colonne) : BulleCellule{};
    };
    // Red shades for chances, blue shades for numbers.
    const Degrade degradeSorti =
        chances ? Degrade{{157, 0, 0}, {221, 0, 0}} : Degrade{{0, 0, 128}, {53, 53, 255}};
    grille_->SurApparence = [this, degradeSorti](int colonne, int rangee, ApparenceCellule &apparence) {
        // Row 0 (header) and the columns after ColNum keep their default look.
        if (rangee < 1 || colonne > ColNum)
            return;
        ApparenceElementStats(colonne, ElementSorti(rangee), degradeSorti,
                              session_.Config().Echelle.FacteurZoom, apparence);
    };
}

bool OngletStats::ElementSorti(int rangee) const
{
    // L'élément de la rangée est-il dans le dernier tirage de la plage ?
    const RangeeStats *ligne = LigneDeRangee(*grille_, rangee, lignes_);
    const TablesTirages &tables = session_.Tables();
    // No line for the row, or a range end beyond the loaded draws, counts as not drawn.
    if (!ligne || dernier_ > tables.NbTirages)
        return false;
    const int element = ligne->Element;
    // dernier_ is a draw number and Element is 1-based, hence both - 1; a position >= 0 in the
    // range's last draw means the element came out.
    return genre_ == GenreStats::Numeros ? tables.PositionsNumeros[dernier_ - 1][element - 1] >= 0
                                         : tables.PositionsChances[dernier_ - 1][element - 1] >= 0;
}

void OngletStats::Initialiser()
{
    // With fewer than two draws the page is left unfilled.
    if (session_.Base().NbTirages >= 2)
        FixerPlage(session_.Base().NbTirages);
}

void OngletStats::MettreAEchelle(double facteurZoom)
{
    MettreGrilleStatsAEchelle(grille_, facteurZoom);
    for (EditeurNumerique *edition : {premierTirage_, dernierTirage_})
        edition->setFixedWidth(AEchelle(65, facteurZoom));
    const int enTete = AEchelle(22, facteurZoom);
    grille_->FixerHauteurRangee(0, enTete);
    // Example: with hauteurCadre 416 and enTete 22, the row height is (416 - 22) / 10 = 39, kept
    // because 390 + 22 + 4 = 416 is not above 416; with 415 it would drop to 38.
    if (genre_ == GenreStats::Chances) {
        // Les dix rangées et l'en-tête dans la hauteur de conception du cadre.
        const int hauteurCadre = AEchelle(416, facteurZoom);
        int hauteur = (hauteurCadre - enTete) / 10;
        if (10 * hauteur + enTete + 4 > hauteurCadre)
            --hauteur;
        grille_->FixerHauteurRangeesParDefaut(hauteur);
        grille_->FixerHauteurRangee(0, enTete);
        // The fixed height covers the ten rows, the header, both frame borders and one more pixel.
        grille_->setFixedHeight(10 * hauteur + enTete + 2 * grille_->frameWidth() + 1);
    }
}

void OngletStats::BaseChangee()
{
    // The page is reset to the whole new base, even when the number of draws has not changed.
    FixerPlage(session_.Base().NbTirages);
}

void OngletStats::FixerPlage(int nbTirages)
{
    // L'onglet est rempli une fois, même quand les textes ne changent pas (une nouvelle base
    // du même nombre de tirages).
    for (EditeurNumerique *edition : {premierTirage_, dernierTirage_})
        edition->FixerMaximum(nbTirages);
    EcrirePlageSansSignal(premierTirage_, dernierTirage_, 1, nbTirages);
    PlageChangee(1, nbTirages);
}

void OngletStats::PlageChangee(int premier, int dernier)
{
    // Draw numbers are stored (1-based); the title and RemplirStats take 0-based indices, hence
    // the - 1.
    premier_ = premier;
    dernier_ = dernier;
    titrePlage_ = TitrePlageStats(session_.Base(), premier - 1, dernier - 1);
    titre_->setText(titrePlage_);
    RemplirStats(premier - 1, dernier - 1);
}

void OngletStats::RemplirStats(int premier, int dernier)
{
    // lignes_ is replaced before the grid is rewritten, so the callbacks that read it see the new
    // lines.
    lignes_ = genre_ == GenreStats::Numeros
                  ? LignesStatsNumeros(session_.Base(), session_.Tables(), premier, dernier, modeRatio_)
                  : LignesStatsChances(session_.Base(), session_.Tables(), premier, dernier, modeRatio_);
    EcrireGrilleStats(grille_, lignes_, modeRatio_, session_.Config().Echelle.FacteurZoom);
}

void OngletStats::RatioClick()
{
    // The mode is read from the group once and kept in modeRatio_ for the tooltips and later
    // fills.
    modeRatio_ = ModeRatioChoisi(boutonsRatio_);
    // Refills the stored range with the new mode.
    RemplirStats(premier_ - 1, dernier_ - 1);
}

void OngletStats::DoubleClicCellule(int rangee, int colonne)
{
    const RangeeStats *ligne = LigneDeRangee(*grille_, rangee, lignes_);
    if (!ligne)
        return;
    // The draw is worked out from the clicked column, the line's E value and the clicked cell,
    // over the stored range.
    const auto tirage = TirageDoubleClic(colonne, ligne->E, ligne->Cellule(colonne), premier_, dernier_);
    if (!tirage)
        return;
    // Le bouton de l'élément de la rangée : les 49 numéros d'abord, puis les chances.
    const int element = ligne->Element;
    // The draw arrives as text and is converted to its number for MontrerTirage.
    services_.MontrerTirage(tirage->toInt(), genre_ == GenreStats::Numeros
                                                 ? PanneauSaisie::ControleDeNumero(element)
                                                 : PanneauSaisie::ControleDeChance(element));
}

void OngletStats::PointageClick()
{
    // Always the fixed file NomFichierPointage in the program folder; an empty error string means
    // success.
    const QString chemin = QDir(session_.Config().RepertoireProgramme).filePath(NomFichierPointage);
    const QString erreur = EcrireFichierPointage(chemin, session_.Base());
    Messagerie &messages = services_.Messages();
    if (!erreur.isEmpty())
        messages.MessageErreur(QStringLiteral("Le pointage n'a pas pu être écrit."), QStringLiteral("Erreur"),
                               erreur);
    else
        messages.MessageInfo(QStringLiteral("Le pointage des tirages est écrit."), QStringLiteral("Message"),
                             QDir::toNativeSeparators(chemin));
}
