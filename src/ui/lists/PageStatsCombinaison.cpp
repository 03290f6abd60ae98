/*
 * Shows the statistics of one combination in a grid and tells where that combination sits in the
 * in-memory list. AfficherStatsCombinaison stores the numbers and calls MontrerStats, which
 * computes rows from the session's base and tables and writes them; interval changes and the ratio
 * box recompute through Recalculer. Presence in memory is found by a zero-interval timer that
 * scans the list in steps under a time budget, restarted whenever the memory list changes; its end
 * records the result, repaints the grid and, when a position was asked for, shows it and releases
 * the window guard taken by ButtonPositionClick. Column widths follow the frame through an event
 * filter and shrink proportionally when they don't fit. Double-clicking a draw adds the
 * combination to the choice grids if it is missing and asks for that draw to be shown.
 */
#include "ui/lists/PageStatsCombinaison.h"

#include "core/app/Echelle.h"
#include "core/lists/StatsCombinaison.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/liste/ListeLignes.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/GrilleStatsCombinaison.h"
#include "ui/lists/GrillesCombinaisons.h"
#include "ui/lists/ImpressionStats.h"
#include "ui/lists/ZoneListeCombinaisons.h"
#include "ui/stats/GrillesStatistiques.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

// Row height before scaling by AEchelle.
constexpr int HauteurRangee = 21;
constexpr int LargeurDate = 180;
// Design widths of the eight columns; the date column's 167 is replaced by LargeurDate in
// AjusterGrille.
constexpr int LargeursConception[] = {95, 89, 62, 167, 62, 102, 60, 106};
constexpr std::size_t ColonneDate = 3;

} // namespace

PageStatsCombinaison::PageStatsCombinaison(Session &session, ServicesFenetre &services,
                                           ZoneListeCombinaisons &zone,
                                           std::function<EtatSurlignage()> surlignage, QWidget *parent)
    : QWidget(parent), session_(session), services_(services), zone_(zone), surlignage_(std::move(surlignage))
{
    setObjectName("Stats");
    Label = CreerTitreStats(this, "Label");
    AdvStringGrid2 = CreerGrilleStatsCombinaison(this, "AdvStringGrid2", 1);
    CheckBoxRN = CreerCaseRatio(this, "CheckBoxRN", QStringLiteral("Ratio\nGraphique"));
    ImprimerStatsCombinaison = CreerBoutonImpressionStats(this, "ImprimerStatsCombinaison");
    ButtonPosition = CreerControle<QPushButton>(
        this, "ButtonPosition", QStringLiteral("&Position"),
        QStringLiteral("Position de la combinaison affichée dans la liste en mémoire"));
    // Everything but the title stays hidden until MontrerStats shows it with the first statistics.
    for (QWidget *controle :
         {static_cast<QWidget *>(AdvStringGrid2), static_cast<QWidget *>(CheckBoxRN),
          static_cast<QWidget *>(ImprimerStatsCombinaison), static_cast<QWidget *>(ButtonPosition)})
        controle->hide();

    auto *grille = new QGridLayout(this);
    grille->addWidget(Label, 0, 0, 1, 4);
    // La grille est placée à la main dans son cadre, qui prend la largeur de la page sans
    // l'imposer : ses colonnes s'y resserrent quand la page est plus étroite que la grille de
    // conception, sans barre de défilement.
    cadreGrille_ = new QWidget(this);
    cadreGrille_->setObjectName("CadreStats");
    // The ignored horizontal policy lets the layout give the frame the page's width without the
    // grid imposing its own; the height stays 0 until AjusterGrille fixes it once statistics
    // exist.
    cadreGrille_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cadreGrille_->setFixedHeight(0);
    AdvStringGrid2->setParent(cadreGrille_);
    AdvStringGrid2->hide(); // montrée avec les premières statistiques
    // The filter sees the frame's resizes so the columns follow its width.
    cadreGrille_->installEventFilter(this);
    grille->addWidget(cadreGrille_, 1, 0, 1, 4);
    grille->addWidget(CheckBoxRN, 2, 0);
    grille->addWidget(ImprimerStatsCombinaison, 2, 1);
    grille->addWidget(ButtonPosition, 2, 2);
    grille->setRowStretch(3, 1);
    grille->setColumnStretch(3, 1);

    AdvStringGrid2->SurBulle = [this](int colonne, int rangee) {
        return BulleRatioCombinaison(AdvStringGrid2, modeRatio_, colonne, rangee);
    };
    AdvStringGrid2->SurApparence = [this](int colonne, int rangee, ApparenceCellule &apparence) {
        // Highlighting is worked out at each paint from the surlignage_ callback and the row's
        // first cell, so it follows the list without rewriting the grid.
        const Surlignage surlignage =
            SurlignageStats(surlignage_(), colonne, rangee, AdvStringGrid2->Cellule(0, rangee));
        if (surlignage == Surlignage::Aucun)
            return;
        apparence.texte = Qt::yellow;
        // Text turns yellow; the starting rank gets a dark-blue gradient and every other highlight
        // a lighter blue.
        apparence.degrade = surlignage == Surlignage::RangDepart ? Degrade{{0, 0, 128}, {53, 53, 255}}
                                                                 : Degrade{{0, 117, 234}, {43, 149, 255}};
    };
    connect(CheckBoxRN, &QCheckBox::clicked, this, &PageStatsCombinaison::CheckBoxRNMouseUp);
    connect(ImprimerStatsCombinaison, &QPushButton::clicked, this,
            &PageStatsCombinaison::ImprimerStatsCombinaisonClick);
    connect(ButtonPosition, &QPushButton::clicked, this, &PageStatsCombinaison::ButtonPositionClick);
    connect(AdvStringGrid2, &GrilleChaines::celluleDoubleCliquee, this,
            &PageStatsCombinaison::AdvStringGrid2DblClickCell);
    // Les statistiques montrées suivent l'intervalle du calcul (et la base, qui le
    // reconstruit) ; le surlignage suit la liste en mémoire.
    connect(&session_, &Session::intervalleChange, this, &PageStatsCombinaison::Recalculer);
    connect(&session_, &Session::listeChangee, this, &PageStatsCombinaison::SuivreListe);
    recherche_ = new QTimer(this);
    // With interval 0 each step runs once the event loop is idle, so the window stays responsive
    // between steps.
    recherche_->setInterval(0);
    connect(recherche_, &QTimer::timeout, this, &PageStatsCombinaison::PasRecherche);
}

void PageStatsCombinaison::SuivreListe(ListeStockee quelle)
{
    // Only changes of the memory list matter, and only once a combination is shown, since the
    // search dereferences numeros_.
    if (quelle == ListeStockee::Memoire && numeros_)
        ChercherEnMemoire();
}

void PageStatsCombinaison::ChercherEnMemoire()
{
    // The scan starts over from the first record; start also restarts a timer that is already
    // running.
    ficheRecherche_ = 0;
    recherche_->start();
}

void PageStatsCombinaison::PasRecherche()
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    QElapsedTimer duree;
    duree.start();
    qsizetype trouvee = -1;
    // Each pass checks PasRechercheEnMemoire records from ficheRecherche_ on, and passes go on
    // until a find, the end of the list or DureePasRechercheMs of elapsed time.
    do {
        trouvee = ChercherCombinaison(memoire, *numeros_, ficheRecherche_, PasRechercheEnMemoire);
        ficheRecherche_ += PasRechercheEnMemoire;
    } while (trouvee < 0 && ficheRecherche_ < memoire.Nombre() && duree.elapsed() < DureePasRechercheMs);
    // The budget ran out before the end with nothing found: the timer keeps running and the next
    // timeout resumes at ficheRecherche_.
    if (trouvee < 0 && ficheRecherche_ < memoire.Nombre())
        return;
    recherche_->stop();
    // Reaching the end with no find leaves trouvee at -1, so enMemoire_ becomes false.
    enMemoire_ = trouvee >= 0;
    AdvStringGrid2->viewport()->update();
    // The position is shown only when a click asked for it; LacherPosition also releases the
    // guard.
    if (LacherPosition())
        MontrerPosition(trouvee);
}

bool PageStatsCombinaison::LacherPosition()
{
    // Without a pending request the guard is left alone and false is returned.
    if (!positionDemandee_)
        return false;
    positionDemandee_ = false;
    services_.FixerTraitementLibre(this, true);
    return true;
}

void PageStatsCombinaison::MettreAEchelle()
{
    FixerHauteurRangees();
    AjusterGrille();
}

void PageStatsCombinaison::FixerHauteurRangees()
{
    const int hauteur = AEchelle(HauteurRangee, session_.Config().Echelle.FacteurZoom);
    AdvStringGrid2->FixerHauteurRangeesParDefaut(hauteur);
    // Row 0 gets the same scaled height as the default for the other rows.
    AdvStringGrid2->FixerHauteurRangee(0, hauteur);
}

bool PageStatsCombinaison::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == cadreGrille_ && evenement->type() == QEvent::Resize)
        AjusterGrille();
    // The filter only observes; every event still goes on.
    return QWidget::eventFilter(objet, evenement);
}

void PageStatsCombinaison::AjusterGrille()
{
    // Les largeurs de conception à l'échelle de l'écran, la date à 180 ; resserrées ensemble
    // dans la largeur du cadre quand elles n'y tiennent pas, et les polices d'autant.
    const double zoom = session_.Config().Echelle.FacteurZoom;
    std::array<int, std::size(LargeursConception)> largeurs{};
    int somme = 0;
    for (std::size_t colonne = 0; colonne < largeurs.size(); ++colonne) {
        largeurs[colonne] =
            AEchelle(colonne == ColonneDate ? LargeurDate : LargeursConception[colonne], zoom);
        somme += largeurs[colonne];
    }
    // Les traits de la grille sont pris dans la largeur des colonnes et la hauteur des rangées.
    const int bords = 2 * AdvStringGrid2->frameWidth();
    const int place = cadreGrille_->width() - bords;
    MettreGrilleStatsCombinaisonAEchelle(AdvStringGrid2,
                                         somme <= place ? zoom : zoom * std::max(place, 0) / somme);
    int largeur = bords;
    for (std::size_t colonne = 0; colonne < largeurs.size(); ++colonne) {
        const int ajustee = somme <= place
                                ? largeurs[colonne]
                                : int(std::int64_t(largeurs[colonne]) * std::max(place, 0) / somme);
        AdvStringGrid2->FixerLargeurColonne(int(colonne), ajustee);
        largeur += ajustee;
    }
    int hauteur = bords;
    for (int rangee = 0; rangee < AdvStringGrid2->NbRangees(); ++rangee)
        hauteur += AdvStringGrid2->HauteurRangee(rangee);
    AdvStringGrid2->setGeometry(0, 0, largeur, hauteur);
    // Before the first statistics the frame keeps its height of 0.
    if (numeros_) // la grille n'est montrée qu'avec des statistiques
        cadreGrille_->setFixedHeight(hauteur);
}

void PageStatsCombinaison::AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire)
{
    // Any scan for the previous combination stops; the caller's enMemoire replaces its result and
    // no new scan starts here.
    recherche_->stop();
    LacherPosition(); // une autre combinaison montrée : la position demandée n'a plus d'objet
    numeros_.emplace(numeros.begin(), numeros.end());
    enMemoire_ = enMemoire;
    MontrerStats();
}

void PageStatsCombinaison::MontrerStats()
{
    const std::vector<RangeeStatsCombinaison> rangees =
        StatsCombinaison(*numeros_, session_.Base(), session_.Tables(), modeRatio_);
    // Sort indices are cleared and heights reapplied after the row count changes, so the new rows
    // take the scaled height.
    AdvStringGrid2->FixerIndicesTri({});
    AdvStringGrid2->FixerNbRangees(int(rangees.size()) + 1);
    FixerHauteurRangees();
    Label->setText(TitreStatsCombinaison(*numeros_));
    EcrireStatsCombinaison(AdvStringGrid2, rangees, modeRatio_);
    for (QWidget *controle :
         {static_cast<QWidget *>(AdvStringGrid2), static_cast<QWidget *>(CheckBoxRN),
          static_cast<QWidget *>(ImprimerStatsCombinaison), static_cast<QWidget *>(ButtonPosition)})
        controle->show();
    // La grille à la taille de ses rangées, ses colonnes dans la largeur de la page.
    AjusterGrille();
}

void PageStatsCombinaison::Recalculer()
{
    // La même combinaison : sa recherche dans la liste en mémoire et la position demandée suivent
    // leur cours.
    if (numeros_)
        MontrerStats();
}

void PageStatsCombinaison::CheckBoxRNMouseUp()
{
    // The mode follows the box, then the rows are recomputed in that mode.
    modeRatio_ = CheckBoxRN->isChecked() ? ModeRatio::Graphique : ModeRatio::Simple;
    Recalculer();
}

void PageStatsCombinaison::ButtonPositionClick()
{
    // Refused while a job holds the lists.
    if (!services_.TraitementPossible())
        return;
    if (!numeros_) {
        // With no combination shown, « not in memory » is reported at once.
        MontrerPosition(-1);
        return;
    }
    // La réponse vient de la recherche par pas ; la garde tient la liste jusqu'à elle.
    positionDemandee_ = true;
    services_.FixerTraitementLibre(this, false);
    // A scan already running answers the request when it ends; otherwise a new one starts from the
    // first record.
    if (!recherche_->isActive())
        ChercherEnMemoire();
}

void PageStatsCombinaison::MontrerPosition(qsizetype indice)
{
    if (indice < 0) {
        services_.Messages().MessageInfo(QStringLiteral("Cette combinaison n'est pas en mémoire..."),
                                         QStringLiteral("Message"), QString());
        return;
    }
    // The row is selected only when the zone shows the memory list and the index fits its rows;
    // the message shows a 1-based position either way, so index 0 reads « 1 ».
    if (zone_.MontreMemoire() && indice < zone_.ListBox->NbRangees())
        zone_.ListBox->SelectionnerRangee(int(indice));
    services_.Messages().MessageInfo(
        TitreStatsCombinaison(*numeros_) + QStringLiteral("   !! \n\n"), QStringLiteral("Message"),
        QStringLiteral("Position dans la liste en mémoire :\n\nIndice :    ") + QString::number(indice + 1));
}

void PageStatsCombinaison::ImprimerStatsCombinaisonClick()
{
    ::ImprimerStatsCombinaison(this, session_, services_, *AdvStringGrid2,
                               numeros_ ? TitreStatsCombinaison(*numeros_) : QString());
}

void PageStatsCombinaison::AdvStringGrid2DblClickCell(int colonne, int rangee)
{
    const std::optional<int> tirage = TirageCelluleDoubleCliquee(AdvStringGrid2, colonne, rangee, session_);
    // Nothing happens when the cell gives no draw or no combination is shown.
    if (!numeros_ || !tirage)
        return;
    // The grid carries the first gain value and the combination's numbers, with an empty last
    // part.
    const TGrille grille{
        session_.Config().Gains.ValeursGain[0], std::vector<int>(numeros_->begin(), numeros_->end()), {}};
    // The grid is added only when it isn't already among the choice grids; if adding fails,
    // nothing is emitted.
    if (ChercherGrille(session_.Grilles().GrillesChoix, grille) < 0) {
        if (!AjouterCombinaisonGrillesChoix(session_, services_.Messages(), grille))
            return;
        emit grillesChoixAjoutees();
    }
    // The index is looked up again after any addition, so it points at the grid as it now stands
    // in GrillesChoix.
    emit consultationDemandee(*tirage, ChercherGrille(session_.Grilles().GrillesChoix, grille));
}
