/*
 * Shows and keeps up to date the statistics of one "N + C" combination: a title, a grid of the
 * issues, a ratio mode, a filter of the rows by rank and buttons to print and to add the
 * combination to the choice grids. AfficherStatsCombinaisonNC stores the combination, rewrites the
 * grid and then applies the rank filter. Recalculer replays it on each change of the interval, on
 * the ratio box and on a click on the header cell. The row heights share out the height of
 * Notebook10, and AjusterHauteursGrille recomputes them on every resize, scale change or show/hide
 * of rows. taillePoliceFixe_ is shared by these steps and sets the header font.
 */
#include "ui/lists/PageStatsNC.h"

#include "core/app/Echelle.h"
#include "core/grids/Grilles.h"
#include "core/grids/TablesGains.h"
#include "core/lists/StatsCombinaison.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/GrilleStatsCombinaison.h"
#include "ui/lists/GrillesCombinaisons.h"
#include "ui/lists/ImpressionStats.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace
{

// The header row plus the issue rows: every loop over the issues runs from row 1 to row 12.
constexpr int NbRangeesGrille = 13; // en-tête et douze issues
// The filter is treated as already applied when exactly 13 − 11 = 2 issue rows are hidden.
constexpr int NbRangeesGagnantes = 11;
// Design widths of the eight columns, scaled in MettreAEchelle.
constexpr int LargeursConception[] = {102, 77, 62, 180, 64, 100, 59, 100};

// Converts a combination into a choice grid with the tariff for its count of numbers and chances.
// It is used both to look the combination up in GrillesChoix and to add it there.
TGrille GrilleDe(const CombinaisonNC &combinaison)
{
    // The uint16 numbers are copied into int vectors, because TGrille holds ints.
    return {TarifsGrilles(int(combinaison.Numeros.size()), int(combinaison.Chances.size())),
            std::vector<int>(combinaison.Numeros.begin(), combinaison.Numeros.end()),
            std::vector<int>(combinaison.Chances.begin(), combinaison.Chances.end())};
}

} // namespace

PageStatsNC::PageStatsNC(Session &session, ServicesFenetre &services, QWidget *parent)
    : QWidget(parent), session_(session), services_(services)
{
    setObjectName("StatsNC");
    QWidget *cadre = this;
    // The title is selectable with the mouse, so the combination can be copied.
    Label70 = CreerControle<QLabel>(cadre, "Label70", QString());
    QFont titre(Polices::Sans);
    titre.setPixelSize(15);
    titre.setBold(true);
    Label70->setFont(titre);
    Label70->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // La place du plus long titre (neuf numéros de deux chiffres, dix chances), prise avant qu'une
    // combinaison n'arrive : la grille dessous ne bouge pas à son arrivée.
    const std::array<std::uint16_t, 9> numeros{41, 42, 43, 44, 45, 46, 47, 48, 49};
    // The longest title is reserved in advance.
    const std::array<std::uint16_t, 10> chances{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ReserverLargeur(Label70, TitreStatsCombinaisonNC(numeros, chances));

    Notebook10 = new QWidget(cadre);
    Notebook10->setObjectName("Notebook10");
    // Resizes of Notebook10 are caught in eventFilter so that the rows keep filling its height.
    Notebook10->installEventFilter(this);
    AdvStringGrid7 = CreerGrilleStatsCombinaison(Notebook10, "AdvStringGrid7", NbIssuesNC);
    AdvStringGrid7->AjouterImage(QStringLiteral("C"), QImage(QStringLiteral(":/images/chance.png")),
                                 QStringLiteral("Chance"));
    AdvStringGrid7->FixerTriable(0, false);
    for (int r = 0; r < NbIssuesNC; ++r)
        AdvStringGrid7->FixerCellule(0, r + 1, EntetesIssuesNC()[std::size_t(r)]);
    // A tooltip is produced only once a combination is shown; before that an empty BulleCellule is
    // returned.
    AdvStringGrid7->SurBulle = [this](int colonne, int rangee) {
        return combinaison_ ? BulleRatioCombinaison(AdvStringGrid7, modeRatio_, colonne, rangee)
                            : BulleCellule{};
    };
    // Issue names in column 0 are aligned top-left. The header row keeps the grid's default
    // alignment.
    AdvStringGrid7->SurApparence = [](int colonne, int rangee, ApparenceCellule &apparence) {
        if (colonne == 0 && rangee >= 1)
            apparence.alignement = Qt::AlignLeft | Qt::AlignTop;
    };
    connect(AdvStringGrid7, &GrilleChaines::celluleCliquee, this, &PageStatsNC::AdvStringGrid7ClickCell);
    connect(AdvStringGrid7, &GrilleChaines::celluleDoubleCliquee, this,
            &PageStatsNC::AdvStringGrid7DblClickCell);
    auto *dansCadre = new QVBoxLayout(Notebook10);
    dansCadre->setContentsMargins(0, 0, 0, 0);
    dansCadre->addWidget(AdvStringGrid7);

    CheckBoxRE = CreerCaseRatio(cadre, "CheckBoxRE", QStringLiteral("G"));
    connect(CheckBoxRE, &QCheckBox::clicked, this, &PageStatsNC::CheckBoxREMouseUp);
    auto *rangs = new QGroupBox(cadre);
    rangs->setObjectName("ChoixRangs");
    rangs->setToolTip(QStringLiteral("T : toutes les issues ; L : les rangs de gain du loto"));
    ChoixRangs = new QButtonGroup(rangs);
    auto *dansRangs = new QHBoxLayout(rangs);
    for (const char *texte : {"T", "L"}) {
        auto *bouton = new QRadioButton(QString::fromLatin1(texte), rangs);
        bouton->setObjectName(QStringLiteral("ChoixRangs%1").arg(QString::fromLatin1(texte)));
        // Each button's id is the count of buttons before it, so "T" gets 0 and "L" gets 1.
        // ChoixRangsClick relies on these ids.
        ChoixRangs->addButton(bouton, ChoixRangs->buttons().size());
        dansRangs->addWidget(bouton);
    }
    ChoixRangs->button(0)->setChecked(true);
    connect(ChoixRangs, &QButtonGroup::idClicked, this, &PageStatsNC::ChoixRangsClick);
    BitBtn5 = CreerBoutonImpressionStats(cadre, "BitBtn5");
    Button60 = CreerControle<QPushButton>(cadre, "Button60", QStringLiteral("Ajouter aux bulletins"),
                                          QStringLiteral("Ajouter la combinaison dans les bulletins"));
    // Stays disabled until a combination is shown that is not yet among the choice grids.
    Button60->setEnabled(false);
    connect(BitBtn5, &QPushButton::clicked, this, &PageStatsNC::BitBtn5Click);
    connect(Button60, &QPushButton::clicked, this, &PageStatsNC::Button60Click);

    auto *options = new QVBoxLayout;
    options->addWidget(CheckBoxRE);
    options->addWidget(rangs);
    options->addWidget(BitBtn5);
    options->addWidget(Button60);
    options->addStretch();
    auto *grille = new QHBoxLayout;
    grille->addWidget(Notebook10, 1);
    grille->addLayout(options);
    auto *disposition = new QVBoxLayout(cadre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Label70);
    disposition->addLayout(grille, 1);
    // Les statistiques montrées suivent l'intervalle du calcul et la base, qui le reconstruit.
    connect(&session_, &Session::intervalleChange, this, &PageStatsNC::Recalculer);
}

// A copy is passed so that the argument does not alias combinaison_, which
// AfficherStatsCombinaisonNC reassigns.
void PageStatsNC::Recalculer()
{
    if (combinaison_)
        AfficherStatsCombinaisonNC(CombinaisonNC(*combinaison_));
}

// The minimum width is twice the frame plus, for each column, its width and one grid line. The
// minimum height is 13 rows of the smaller of the scaled 21 and the header font height + 4, plus
// the frames and 4. For example, with a scaled 21 of 21 and a font 15 pixels high, a row is
// min(21, 19) = 19 and the 13 rows take 247.
void PageStatsNC::MettreAEchelle(double zoom)
{
    MettreGrilleStatsCombinaisonAEchelle(AdvStringGrid7, zoom);
    for (int colonne = 0; colonne < int(std::size(LargeursConception)); ++colonne)
        AdvStringGrid7->FixerLargeurColonne(colonne, AEchelle(LargeursConception[colonne], zoom));
    int largeur = 2 * AdvStringGrid7->frameWidth();
    for (int colonne = 0; colonne < AdvStringGrid7->NbColonnes(); ++colonne)
        largeur += AdvStringGrid7->LargeurColonne(colonne) + AdvStringGrid7->LargeurTrait();
    // Les rangées se partagent la hauteur du cadre (AjusterHauteursGrille) : sur un écran court, la
    // grille cède de sa hauteur de conception jusqu'à des rangées où le texte des en-têtes tient.
    const int rangee =
        std::min(AEchelle(21, zoom), QFontMetrics(AdvStringGrid7->ApparenceFixe().police).height() + 4);
    Notebook10->setMinimumSize(largeur, NbRangeesGrille * rangee + 2 * AdvStringGrid7->frameWidth() + 4);
    // The header font is only rescaled once a filter step has set a size. It is 13 points with the
    // rank filter on and 10 points with all rows shown.
    if (taillePoliceFixe_ > 0)
        taillePoliceFixe_ = TaillePoliceAEchelle(rangsDeGain_ ? 13 : 10, zoom);
    AjusterHauteursGrille();
}

bool PageStatsNC::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == Notebook10 && evenement->type() == QEvent::Resize)
        AjusterHauteursGrille();
    return QWidget::eventFilter(objet, evenement);
}

// Sort indices are cleared and every row is shown before the grid is rewritten. FiltrerRangs then
// hides rows again if "L" is chosen.
void PageStatsNC::AfficherStatsCombinaisonNC(const CombinaisonNC &combinaison)
{
    combinaison_ = combinaison;
    AdvStringGrid7->FixerIndicesTri({});
    MontrerToutesRangees();
    // The add button is enabled only when ChercherGrille finds no equal grid (a result below 0).
    Button60->setEnabled(ChercherGrille(session_.Grilles().GrillesChoix, GrilleDe(combinaison)) < 0);
    Label70->setText(TitreStatsCombinaisonNC(combinaison.Numeros, combinaison.Chances));
    EcrireStatsCombinaison(AdvStringGrid7,
                           StatsCombinaisonNC(combinaison.Numeros, combinaison.Chances, session_.Base(),
                                              session_.Tables(), session_.Config().BaseRecente,
                                              session_.PremierTirageChance(), modeRatio_),
                           modeRatio_);
    FiltrerRangs();
}

void PageStatsNC::CheckBoxREMouseUp()
{
    modeRatio_ = CheckBoxRE->isChecked() ? ModeRatio::Graphique : ModeRatio::Simple;
    Recalculer();
}

// The font and heights are reset only if at least one row was hidden, so a grid already fully
// shown is left as it is.
void PageStatsNC::MontrerToutesRangees()
{
    bool masquees = false;
    for (int rangee = 1; rangee < NbRangeesGrille; ++rangee) {
        masquees = masquees || AdvStringGrid7->RangeeMasquee(rangee);
        AdvStringGrid7->MasquerRangee(rangee, false);
    }
    if (!masquees)
        return;
    taillePoliceFixe_ = TaillePoliceAEchelle(10, session_.Config().Echelle.FacteurZoom);
    AjusterHauteursGrille();
}

void PageStatsNC::ChoixRangsClick(int choix)
{
    rangsDeGain_ = choix == 1;
    FiltrerRangs();
}

// With "T" this just shows every row. With "L" it returns early when the filter is already in
// place; otherwise it hides, by their text in column 0, the issues that win nothing.
void PageStatsNC::FiltrerRangs()
{
    if (!rangsDeGain_) {
        MontrerToutesRangees();
        return;
    }
    int masquees = 0;
    for (int rangee = 1; rangee < NbRangeesGrille; ++rangee)
        masquees += AdvStringGrid7->RangeeMasquee(rangee) ? 1 : 0;
    if (masquees == NbRangeesGrille - NbRangeesGagnantes)
        return;
    // Les issues « 1 » et « 0 » sans numéro chance ne gagnent rien.
    for (int rangee = 1; rangee < NbRangeesGrille; ++rangee) {
        const QString issue = AdvStringGrid7->Cellule(0, rangee);
        AdvStringGrid7->MasquerRangee(rangee, issue == QStringLiteral("1") || issue == QStringLiteral("0"));
    }
    taillePoliceFixe_ = TaillePoliceAEchelle(13, session_.Config().Echelle.FacteurZoom);
    AjusterHauteursGrille();
}

// visibles counts the header plus the shown issue rows. If the height per row leaves fewer than 4
// pixels spare, it loses one: for example, with 300 pixels and 13 rows, 300 / 13 = 23, and 23 × 13
// + 4 = 303 > 300, so the rows get 22. A frame too short for one pixel per row leaves the heights
// unchanged.
void PageStatsNC::AjusterHauteursGrille()
{
    if (taillePoliceFixe_ > 0) {
        ApparenceCellule fixe = AdvStringGrid7->ApparenceFixe();
        fixe.police.setPointSize(taillePoliceFixe_);
        AdvStringGrid7->FixerApparenceFixe(fixe);
    }
    int visibles = 1;
    for (int rangee = 1; rangee < NbRangeesGrille; ++rangee)
        visibles += AdvStringGrid7->RangeeMasquee(rangee) ? 0 : 1;
    const int place = Notebook10->height() - 2 * AdvStringGrid7->frameWidth();
    int hauteur = place / visibles;
    if (hauteur * visibles + 4 > place)
        --hauteur;
    if (hauteur < 1)
        return;
    AdvStringGrid7->FixerHauteurRangeesParDefaut(hauteur);
    AdvStringGrid7->FixerHauteurRangee(0, hauteur);
}

// Recalculer rewrites the grid, and AfficherStatsCombinaisonNC clears the sort indices and
// reapplies the rank filter.
void PageStatsNC::AdvStringGrid7ClickCell(int colonne, int rangee)
{
    // Un clic sur « Sortis » remet les issues dans leur ordre et le filtre des rangs.
    if (colonne == 0 && rangee == 0)
        Recalculer();
}

// The header row is ignored. In column 0 the only action is a message when column 1 shows 0 for
// that issue.
void PageStatsNC::AdvStringGrid7DblClickCell(int colonne, int rangee)
{
    if (!combinaison_ || rangee < 1)
        return;
    if (colonne == 0) {
        if (AdvStringGrid7->Cellule(1, rangee) == QStringLiteral("0"))
            services_.Messages().MessageInfo(QStringLiteral("Rang non sorti sur la période..."),
                                             QStringLiteral("Message"), QString());
        return;
    }
    // Other columns give a draw only when TirageCelluleDoubleCliquee finds one for the cell.
    const std::optional<int> tirage = TirageCelluleDoubleCliquee(AdvStringGrid7, colonne, rangee, session_);
    if (!tirage)
        return;
    // The combination is added to the choice grids if it is missing, then looked up again. The
    // consultation is requested only if it is really there, so a refused addition emits nothing.
    const TGrille grille = GrilleDe(*combinaison_);
    if (ChercherGrille(session_.Grilles().GrillesChoix, grille) < 0)
        Button60Click();
    const int indice = ChercherGrille(session_.Grilles().GrillesChoix, grille);
    if (indice >= 0)
        emit consultationDemandee(*tirage, indice);
}

void PageStatsNC::BitBtn5Click()
{
    ImprimerStatsCombinaison(
        this, session_, services_, *AdvStringGrid7,
        combinaison_ ? TitreStatsCombinaisonNC(combinaison_->Numeros, combinaison_->Chances) : QString());
}

// AjouterCombinaisonGrillesChoix returning false leaves the button and the signals untouched.
void PageStatsNC::Button60Click()
{
    if (!combinaison_ ||
        !AjouterCombinaisonGrillesChoix(session_, services_.Messages(), GrilleDe(*combinaison_)))
        return;
    Button60->setEnabled(false);
    emit grillesChoixAjoutees();
}
