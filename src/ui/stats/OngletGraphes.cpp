/*
 * Builds the "Keno7" graphs tab: a stack of two charts (statistics at page 0, pointage at page 1),
 * a shared bar whose lower stack follows the chart shown, and a view bar that acts on whichever
 * chart is shown. The statistics chart is refilled from lignesStats_, which is computed over the
 * 1-based range of the two range editors and then sorted if a sort is chosen. The pointage chart
 * is rebuilt from the base and the session's selection whenever the selection or one of its
 * colours changes. Paging, the zoom flag of each chart and the animation of the upper bound live
 * in pagination_, zoomActif_ and animation_. Initialiser fills both charts and sets the full
 * range; BaseChangee redoes the range and the pointage.
 */
#include "ui/stats/OngletGraphes.h"

#include "core/stats/PointsPointage.h"
#include "core/stats/TextesGraphes.h"
#include "platform/Controles.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/EditionsPlage.h"
#include "ui/stats/OngletGraphesOutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Index in both stacks (Notebook1, Notebook9) and in zoomActif_, and the value of grapheMontre_
// for the statistics chart. ComboBoxGraphe lists its items in the same order.
constexpr int GrapheStats = 0; // page du graphique des statistiques (1 : pointage)

QCheckBox *Case(QWidget *parent, const char *nom, const QString &texte, const QString &bulle, bool cochee)
{
    auto *caseACocher = CreerControle<QCheckBox>(parent, nom, texte, bulle);
    caseACocher->setChecked(cochee);
    return caseACocher;
}

EditeurNumerique *EditionPlage(QWidget *parent, const char *nom, const QString &bulle)
{
    EditeurNumerique *edition = CreerEditionPlage(parent, nom, bulle);
    edition->setFixedWidth(70);
    return edition;
}

// Lays the controls out left to right with no margins and a trailing stretch, so they stay packed
// to the left of the bar.
void Disposer(QWidget *barre, std::initializer_list<QWidget *> controles)
{
    auto *disposition = new QHBoxLayout(barre);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QWidget *controle : controles)
        disposition->addWidget(controle);
    disposition->addStretch(1);
}
} // namespace

OngletGraphes::OngletGraphes(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno7", parent)
{
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    Chart1 = new Graphique(Notebook1);
    Serie &sorties = ConfigurerGraphique(Chart1, "Chart1", QStringLiteral("Graphe de Statistiques "),
                                         QStringLiteral("Statistiques"), QStringLiteral("Sorties"));
    sorties.DefinirCouleur(CouleurGraphe(CouleurNumerosNonSortis));
    Chart1->AxeBas().DefinirStyleLibelles(StyleLibelles::Etiquettes);
    Chart1->AxeBas().DefinirCouleurLibelles(Qt::white);
    Chart1->AxeBas().DefinirGraduations(false);
    Chart1->AxeGauche().DefinirIncrement(25);
    Chart1->AxeGauche().DefinirGraduationsMineures(4);
    Chart1->DefinirCouleurMur(MurGraphique::Gauche, QColor(255, 128, 0));
    Chart1->DefinirCouleurMur(MurGraphique::Bas, Qt::cyan);
    // On the bottom axis, a scroll is refused once it would leave columns 1..NbColonnesGraphe. The
    // left axis scrolls freely.
    Chart1->DefinirPermissionDefilement([](PositionAxe axe, double minimum, double maximum) {
        return axe != PositionAxe::Bas || (maximum <= NbColonnesGraphe && minimum >= 1);
    });
    Chart2 = new Graphique(Notebook1);
    Serie &pointage = ConfigurerGraphique(Chart2, "Chart2", QStringLiteral("Graphe de Pointage"),
                                          QStringLiteral("Point"), QStringLiteral("Tirages"));
    pointage.DefinirTaillePointeur(2, 2);
    Chart2->AxeGauche().DefinirIncrement(1);
    Chart2->AxeGauche().DefinirInverse(true);
    // Scrolling stays inside the data extremes on each axis. With no data (no extremes), every
    // scroll is allowed.
    Chart2->DefinirPermissionDefilement([this](PositionAxe axe, double minimum, double maximum) {
        const auto extremes = Chart2->Extremes();
        if (!extremes)
            return true;
        return axe == PositionAxe::Bas ? maximum <= extremes->xMax && minimum >= extremes->xMin
                                       : maximum <= extremes->yMax && minimum >= extremes->yMin;
    });
    Notebook1->addWidget(Chart1);
    Notebook1->addWidget(Chart2);
    // Each chart's scroll and zoom signals set its own flag, and a zoom cancel clears it. Index 0
    // is Chart1 and 1 is Chart2, matching GrapheStats.
    for (const int graphe : {0, 1}) {
        const Graphique *graphique = graphe == GrapheStats ? Chart1 : Chart2;
        connect(graphique, &Graphique::Defile, this, [this, graphe] { NoterZoom(graphe, true); });
        connect(graphique, &Graphique::Zoome, this, [this, graphe] { NoterZoom(graphe, true); });
        connect(graphique, &Graphique::ZoomAnnule, this, [this, graphe] { NoterZoom(graphe, false); });
    }
    connect(Chart1, &Graphique::PointClique, this, &OngletGraphes::Chart1ClickSeries);
    // Le pointage colore les numéros selon la sélection de « Combinaisons N ».
    connect(&session_, &Session::selectionChangee, this, &OngletGraphes::EssaiClick);

    auto *barreCommune = new QWidget(this);
    ComboBoxGraphe = new QComboBox(barreCommune);
    ComboBoxGraphe->setObjectName("ComboBoxGraphe");
    ComboBoxGraphe->addItems({QStringLiteral("Statistiques"), QStringLiteral("Pointage")});
    RxLabel8 = CreerControle<QLabel>(barreCommune, "RxLabel8", QStringLiteral("Tri : "));
    ComboBox2 = new QComboBox(barreCommune);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems({QStringLiteral("Sans Tri"), QStringLiteral("NbFois"), QStringLiteral("Ecart"),
                         QStringLiteral("Ecart Max"), QStringLiteral("Suite"), QStringLiteral("Suite Max")});
    CheckBoxMarques = Case(barreCommune, "CheckBoxMarques", QStringLiteral("Etiquettes"),
                           QStringLiteral("Affichage d'une légende pour chaque point"), true);
    CheckBoxMarques->hide(); // sous la liste des tris, montrée avec le graphique de pointage
    Notebook9 = new QStackedWidget(barreCommune);
    Notebook9->setObjectName("Notebook9");
    // Pages are added in the same order as Notebook1, so ComboBoxGrapheChange switches both stacks
    // with one index.
    Notebook9->addWidget(ConstruireBarreStats());
    Notebook9->addWidget(ConstruireBarrePointage());
    auto *commune = new QHBoxLayout(barreCommune);
    commune->setContentsMargins(0, 0, 0, 0);
    for (QWidget *controle :
         std::initializer_list<QWidget *>{ComboBoxGraphe, RxLabel8, ComboBox2, CheckBoxMarques})
        commune->addWidget(controle);
    commune->addWidget(Notebook9, 1);

    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(Notebook1, 1);
    disposition->addWidget(barreCommune);
    disposition->addWidget(ConstruireBarreVue());

    connect(ComboBoxGraphe, &QComboBox::currentIndexChanged, this, &OngletGraphes::ComboBoxGrapheChange);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &OngletGraphes::ComboBox2Change);
    connect(CheckBoxMarques, &QCheckBox::toggled, this, &OngletGraphes::CheckBoxMarquesClick);
}

QWidget *OngletGraphes::ConstruireBarreStats()
{
    auto *barre = new QWidget;
    barre->setObjectName("PageStatistiques");
    RxSpinEditGraphe0 = EditionPlage(barre, "RxSpinEditGraphe0",
                                     QStringLiteral("Choisissez le tirage inférieur pour les statistiques "));
    RxSpinEditGraphe = EditionPlage(barre, "RxSpinEditGraphe",
                                    QStringLiteral("Choisissez le tirage supérieur pour les statistiques"));
    ColorComboBox3 = CreerListeCouleurs(barre, "ColorComboBox3", QStringLiteral("Couleur des numéros sortis"),
                                        CouleurNumerosSortis);
    ColorComboBox2 = CreerListeCouleurs(
        barre, "ColorComboBox2", QStringLiteral("Couleur des numéros non sortis"), CouleurNumerosNonSortis);
    CheckBox4 = Case(barre, "CheckBox4", QStringLiteral("Etiquettes"),
                     QStringLiteral("Affichage d'une légende pour chaque point"), true);
    CheckBoxLibelles = Case(barre, "CheckBoxLibelles", QStringLiteral("Valeurs"), QString(), false);
    auto *tout = CreerControle<BoutonLumineux>(barre, "AdvGlowButton5", QStringLiteral("N° + C"),
                                               QStringLiteral("Afficher l'ensemble des numéros et chances"));
    auto *numeros = CreerControle<BoutonLumineux>(barre, "AdvGlowButton6", QStringLiteral("N°"),
                                                  QStringLiteral("Afficher seulement les numéros"));
    auto *chances = CreerControle<BoutonLumineux>(barre, "AdvGlowButton7", QStringLiteral("C"),
                                                  QStringLiteral("Afficher seulement les chances"));
    Disposer(barre, {new QLabel(QStringLiteral("Tir inf"), barre), RxSpinEditGraphe0,
                     new QLabel(QStringLiteral("Tir sup"), barre), RxSpinEditGraphe, ColorComboBox3,
                     ColorComboBox2, CheckBox4, CheckBoxLibelles, tout, numeros, chances});

    // The coupling reports a new range through plageChangee. RxSpinEditGrapheChange stores those
    // bounds as 1-based and uses them minus one for the tables.
    auto *couplage = new CouplagePlage(RxSpinEditGraphe0, RxSpinEditGraphe, barre);
    connect(couplage, &CouplagePlage::plageChangee, this, &OngletGraphes::RxSpinEditGrapheChange);
    for (QComboBox *liste : {ColorComboBox3, ColorComboBox2})
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { ColorComboBoxChange(liste); });
    connect(CheckBox4, &QCheckBox::toggled, this, &OngletGraphes::CheckBox4Click);
    connect(CheckBoxLibelles, &QCheckBox::toggled, this, &OngletGraphes::CheckBoxLibellesClick);
    // These three buttons set the bottom-axis bounds directly, without pagination_: all columns
    // 1..NbColonnesGraphe, numbers 1..NbNumeros, or chances NbNumeros+1..NbColonnesGraphe.
    connect(tout, &QAbstractButton::clicked, this, [this] { FixerPageGraphique(1, NbColonnesGraphe); });
    connect(numeros, &QAbstractButton::clicked, this, [this] { FixerPageGraphique(1, NbNumeros); });
    connect(chances, &QAbstractButton::clicked, this,
            [this] { FixerPageGraphique(NbNumeros + 1, NbColonnesGraphe); });
    return barre;
}

QWidget *OngletGraphes::ConstruireBarrePointage()
{
    auto *barre = new QWidget;
    barre->setObjectName("PagePointage");
    // Points-per-page slider from 1 to NbColonnesGraphe; it starts with every column on one page.
    const auto ppp =
        CreerCurseur(barre, "ScrollBarPointsPerPage", QStringLiteral("Nombre de points par page"),
                     QStringLiteral("PPP: %1"), 1, NbColonnesGraphe, NbColonnesGraphe);
    ScrollBarPointsPerPage = ppp.curseur;
    BFirstPage = CreerControle<QPushButton>(barre, "BFirstPage", QStringLiteral("|<"),
                                            QStringLiteral("Première page"));
    ButtonPrevious = CreerControle<QPushButton>(barre, "ButtonPrevious", QStringLiteral("<"),
                                                QStringLiteral("Page précédente"));
    LabelNumPage = CreerControle<QLabel>(barre, "LabelNumPage", QStringLiteral("1"));
    auto *separation = CreerControle<QLabel>(barre, "LabelSeparation", QStringLiteral("/"));
    LabelTotalPages = CreerControle<QLabel>(barre, "LabelTotalPages", QStringLiteral("1"));
    ButtonNext =
        CreerControle<QPushButton>(barre, "ButtonNext", QStringLiteral(">"), QStringLiteral("Page suivante"));
    BLastPage =
        CreerControle<QPushButton>(barre, "BLastPage", QStringLiteral(">|"), QStringLiteral("Dernière page"));
    // The paging buttons start disabled; AfficherEtatPages enables them from the state of
    // pagination_.
    for (QPushButton *bouton : {BFirstPage, ButtonPrevious, ButtonNext, BLastPage}) {
        bouton->setEnabled(false);
        bouton->setFixedWidth(32);
    }
    auto *tout = CreerControle<BoutonLumineux>(barre, "AdvGlowButton4", QStringLiteral("N° + C"),
                                               QStringLiteral("Afficher l'ensemble des numéros et chances"));
    auto *numeros = CreerControle<BoutonLumineux>(barre, "AdvGlowButton2", QStringLiteral("N°"),
                                                  QStringLiteral("Afficher seulement les numéros"));
    auto *chances = CreerControle<BoutonLumineux>(barre, "AdvGlowButton3", QStringLiteral("C"),
                                                  QStringLiteral("Afficher seulement les chances"));
    ColorComboBox4 = CreerListeCouleurs(
        barre, "ColorComboBox4",
        QStringLiteral("Numéros neutres|Couleur des numéros n'appartenant pas à votre sélection personnelle"),
        CouleurNumerosNeutres);
    ColorComboBox1 = CreerListeCouleurs(
        barre, "ColorComboBox1",
        QStringLiteral(
            "Sélection : Priorité absolue|Couleur pour votre sélection personnelle (Priorité absolue)"),
        CouleurPrioriteAbsolue);
    ColorComboBox5 = CreerListeCouleurs(barre, "ColorComboBox5",
                                        QStringLiteral("Sélection : Priorité secondaire|Couleur pour votre "
                                                       "sélection personnelle (Priorité secondaire)"),
                                        CouleurPrioriteSecondaire);
    Disposer(barre, {ppp.curseur, ppp.etiquette, BFirstPage, ButtonPrevious, LabelNumPage, separation,
                     LabelTotalPages, ButtonNext, BLastPage, tout, numeros, chances, ColorComboBox4,
                     ColorComboBox1, ColorComboBox5});

    connect(ScrollBarPointsPerPage, &QSlider::valueChanged, this,
            &OngletGraphes::ScrollBarPointsPerPageChange);
    connect(BFirstPage, &QPushButton::clicked, this, &OngletGraphes::BFirstPageClick);
    connect(ButtonPrevious, &QPushButton::clicked, this, &OngletGraphes::ButtonPreviousClick);
    connect(ButtonNext, &QPushButton::clicked, this, &OngletGraphes::ButtonNextClick);
    connect(BLastPage, &QPushButton::clicked, this, &OngletGraphes::BLastPageClick);
    connect(tout, &QAbstractButton::clicked, this, &OngletGraphes::AdvGlowButton4Click);
    connect(numeros, &QAbstractButton::clicked, this, &OngletGraphes::AdvGlowButton2Click);
    connect(chances, &QAbstractButton::clicked, this, &OngletGraphes::AdvGlowButton3Click);
    for (QComboBox *liste : {ColorComboBox4, ColorComboBox1, ColorComboBox5})
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { ColorComboBoxChange(liste); });
    return barre;
}

QWidget *OngletGraphes::ConstruireBarreVue()
{
    auto *barre = new QWidget(this);
    barre->setObjectName("Notebook2");
    CheckBox1 = Case(barre, "CheckBox1", QStringLiteral("3&D"), QString(), true);
    CheckBox3 = Case(barre, "CheckBox3", QStringLiteral("&Init"), QString(), true);
    // Rotation and elevation sliders run from 270 to 360. They start disabled and are enabled only
    // for a non-orthogonal 3D view.
    const auto profondeur = CreerCurseur(barre, "ScrollBar1", QStringLiteral("Profondeur"),
                                         QStringLiteral("Profondeur: %1"), 1, 100, 10);
    const auto rotation = CreerCurseur(barre, "ScrollBar3", QStringLiteral("Rotation"),
                                       QStringLiteral("Rotation: %1"), 270, 360, 350);
    const auto elevation = CreerCurseur(barre, "ScrollBar4", QStringLiteral("Élévation"),
                                        QStringLiteral("Élévation: %1"), 270, 360, 340);
    ScrollBar1 = profondeur.curseur;
    ScrollBar3 = rotation.curseur;
    ScrollBar4 = elevation.curseur;
    ScrollBar3->setEnabled(false);
    ScrollBar4->setEnabled(false);
    BitBtn2 = CreerControle<QPushButton>(barre, "BitBtn2", QStringLiteral("+"), QStringLiteral("Agrandir"));
    BitBtn3 = CreerControle<QPushButton>(barre, "BitBtn3", QStringLiteral("−"), QStringLiteral("Réduire"));
    ButtonResetZoom = CreerControle<QPushButton>(barre, "ButtonResetZoom", QStringLiteral("Reset"),
                                                 QStringLiteral("Annuler Zoom ou défilement"));
    ButtonResetZoom->setEnabled(false);
    CheckBox2 = Case(barre, "CheckBox2", QStringLiteral("&Animation"), QString(), false);
    const auto vitesse = CreerCurseur(barre, "ScrollBar2", QStringLiteral("Vitesse de l'animation"),
                                      QStringLiteral("Vitesse: %1 ms"), 1, 1000, VitesseAnimationDepart);
    ScrollBar2 = vitesse.curseur;
    ScrollBar2->setEnabled(false);
    Timer3 = new QTimer(this);
    Timer3->setObjectName("Timer3");
    Timer3->setInterval(VitesseAnimationDepart);
    Disposer(barre, {CheckBox1, CheckBox3, profondeur.curseur, profondeur.etiquette, rotation.curseur,
                     rotation.etiquette, elevation.curseur, elevation.etiquette, BitBtn2, BitBtn3,
                     ButtonResetZoom, CheckBox2, vitesse.curseur, vitesse.etiquette});

    connect(CheckBox1, &QCheckBox::toggled, this, &OngletGraphes::CheckBox1Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &OngletGraphes::CheckBox3Click);
    // These sliders act on the chart shown at the time, so each chart keeps its own depth,
    // rotation and elevation.
    connect(ScrollBar1, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirProfondeur3D(p); });
    connect(ScrollBar3, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirRotation(p); });
    connect(ScrollBar4, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirElevation(p); });
    connect(BitBtn2, &QPushButton::clicked, this, &OngletGraphes::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &OngletGraphes::BitBtn3Click);
    connect(ButtonResetZoom, &QPushButton::clicked, this, &OngletGraphes::ButtonResetZoomClick);
    connect(CheckBox2, &QCheckBox::toggled, this, &OngletGraphes::CheckBox2Click);
    connect(ScrollBar2, &QSlider::valueChanged, this, &OngletGraphes::ScrollBar2Change);
    connect(Timer3, &QTimer::timeout, this, &OngletGraphes::Timer3Timer);
    return barre;
}

void OngletGraphes::Initialiser()
{
    // setCurrentIndex emits no change when the index is already 0, and ComboBoxGrapheChange
    // ignores the chart already shown, so the bars are not rebuilt here.
    ComboBoxGraphe->setCurrentIndex(GrapheStats);
    ComboBox2->setCurrentIndex(0);
    Chart1->DefinirCouleurMur(MurGraphique::Fond, Qt::transparent);
    // Les apparitions sur toute la base, dans la couleur de la série, jusqu'au premier
    // changement de plage.
    const TablesTirages &tables = session_.Tables();
    Serie &sorties = Chart1->SerieNumero(0);
    sorties.Vider();
    // Columns 1..NbNumeros take the numbers' counts and the rest take the chances' counts. Column
    // NbNumeros+1 reads NbSortiesChances[0] and is labelled 1.
    for (int i = 1; i <= NbColonnesGraphe; ++i)
        sorties.Ajouter(i,
                        i <= NbNumeros ? tables.NbSorties[i - 1] : tables.NbSortiesChances[i - NbNumeros - 1],
                        QString::number(i <= NbNumeros ? i : i - NbNumeros));
    // Replaces these whole-base counts with the range computation over all draws.
    FixerPlageGraphes();
    EssaiClick();
}

void OngletGraphes::BaseChangee()
{
    FixerPlageGraphes();
    EssaiClick();
}

Graphique *OngletGraphes::GraphiqueActif() const
{
    return grapheMontre_ == GrapheStats ? Chart1 : Chart2;
}

// --- Graphique des statistiques.

void OngletGraphes::FixerPlageGraphes()
{
    // Unchecking goes through CheckBox2Click, which stops Timer3 and restores the frozen controls
    // before the range is reset.
    CheckBox2->setChecked(false); // l'animation lit les tables : arrêtée d'abord
    const int nbTirages = session_.Base().NbTirages;
    // Both editors are capped at the current number of draws.
    for (EditeurNumerique *edition : {RxSpinEditGraphe0, RxSpinEditGraphe})
        edition->FixerMaximum(nbTirages);
    // Le graphique est refait même quand les textes ne changent pas (un tirage modifié garde
    // le nombre de tirages).
    EcrirePlageSansSignal(RxSpinEditGraphe0, RxSpinEditGraphe, 1, nbTirages);
    // Called directly because EcrirePlageSansSignal emits nothing. The default range is every
    // draw, 1..nbTirages.
    RxSpinEditGrapheChange(1, nbTirages);
}

void OngletGraphes::RxSpinEditGrapheChange(int premier, int dernier)
{
    premierStats_ = premier;
    dernierStats_ = dernier;
    // The title takes the 1-based bounds, while the fill takes 0-based ones.
    Chart1->DefinirTitre({TitreGraphiqueStats(session_.Base(), premier, dernier)});
    RemplirGraphiqueStats(premier - 1, dernier - 1);
}

void OngletGraphes::RemplirGraphiqueStats(int premier, int dernier)
{
    RemplirLignesStats(lignesStats_, session_.Tables(), premier, dernier);
    // triStats_ is the index in ComboBox2; 0 ("Sans Tri") keeps the computed order.
    if (triStats_ > 0)
        TrierBlocsLignesStats(lignesStats_, triStats_);
    AfficherPointsStats(dernier);
}

void OngletGraphes::AfficherPointsStats(int dernier)
{
    Serie &sorties = Chart1->SerieNumero(0);
    sorties.Vider();
    // The points come from lignesStats_ in their current order. Each point carries its own colour,
    // picked from the two current colours, and is added with it.
    for (const PointGraphe &point : PointsGraphiqueStats(lignesStats_, session_.Base(), dernier,
                                                         CouleurNumerosSortis, CouleurNumerosNonSortis))
        sorties.Ajouter(point.x, point.y, QString::number(point.etiquette), CouleurGraphe(point.couleur));
}

void OngletGraphes::ComboBox2Change(int indice)
{
    // Le nouvel ordre part de l'ordre en place ; les statistiques ne sont pas recalculées.
    triStats_ = std::max(0, indice);
    TrierBlocsLignesStats(lignesStats_, triStats_);
    // dernierStats_ is 1-based, and AfficherPointsStats takes the 0-based last draw.
    AfficherPointsStats(dernierStats_ - 1);
}

void OngletGraphes::CheckBox4Click(bool coche)
{
    Chart1->SerieNumero(0).DefinirMarquesVisibles(coche);
    // The "Valeurs" option can be changed only while the marks are visible.
    CheckBoxLibelles->setEnabled(coche);
}

void OngletGraphes::CheckBoxLibellesClick(bool coche)
{
    Chart1->SerieNumero(0).DefinirStyleMarques(coche ? StyleMarques::EtiquetteEtValeur
                                                     : StyleMarques::Etiquette);
}

void OngletGraphes::Chart1ClickSeries(int serie, int point, const QPoint &position)
{
    services_.MasquerBulles();
    // The bubble is built from the current range, converted to 0-based, and from the index of the
    // clicked point.
    const BulleGraphe bulle =
        DecrireBulleGraphique(lignesStats_, session_.Tables(), premierStats_ - 1, dernierStats_ - 1, point);
    // The click position is local to Chart1 and is converted to screen coordinates for the bubble.
    services_.MontrerBulle(bulle.bulle != 1, Chart1->mapToGlobal(position), bulle.texte,
                           Chart1->SerieNumero(serie).CouleurPoint(point));
}

void OngletGraphes::ComboBoxGrapheChange(int indice)
{
    // An index of -1 (empty list) or the chart already shown changes nothing.
    if (indice < 0 || indice == grapheMontre_)
        return;
    grapheMontre_ = indice;
    Notebook1->setCurrentIndex(indice);
    Notebook9->setCurrentIndex(indice);
    const bool stats = indice == GrapheStats;
    // The animation can only be started on the statistics chart, and Timer3Timer also skips ticks
    // when another chart is shown.
    CheckBox2->setEnabled(stats);
    RxLabel8->setVisible(stats);
    ComboBox2->setVisible(stats);
    CheckBoxMarques->setVisible(!stats);
    // Bubbles come from clicks on Chart1, so they are hidden when the pointage chart is shown.
    if (!stats)
        services_.MasquerBulles();
    SynchroniserControlesVue();
}

void OngletGraphes::SynchroniserControlesVue()
{
    // Un contrôle n'est écrit que si son état change ; une case changée lance son gestionnaire.
    // Chaque graphique garde sa vue (3D, vue orthogonale) ; la barre la reprend.
    const Graphique *graphique = GraphiqueActif();
    if (graphique->Vue3D()) {
        CheckBox1->setChecked(true);
        ScrollBar1->setValue(graphique->Profondeur3D());
        CheckBox3->setChecked(graphique->Orthogonale());
        // The rotation and elevation sliders are only written for a non-orthogonal view; otherwise
        // they keep their positions.
        if (!graphique->Orthogonale()) {
            ScrollBar3->setValue(graphique->Rotation());
            ScrollBar4->setValue(graphique->Elevation());
        }
    } else {
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(graphique->Orthogonale());
    }
    // The Reset button follows the flag of the chart now shown.
    ButtonResetZoom->setEnabled(zoomActif_[std::size_t(grapheMontre_)]);
}

void OngletGraphes::NoterZoom(int graphe, bool actif)
{
    zoomActif_[std::size_t(graphe)] = actif;
    // The button is only touched for the chart shown. The hidden chart's flag is picked up later
    // by SynchroniserControlesVue.
    if (graphe == grapheMontre_)
        ButtonResetZoom->setEnabled(actif);
}

// --- Graphique de pointage et pages.

void OngletGraphes::EssaiClick()
{
    // The three colours are passed in a fixed order: neutral, absolute priority, secondary
    // priority.
    const GraphePointage graphe =
        PointsPointage(session_.Base(), session_.Selection().EtatsSelection,
                       {CouleurNumerosNeutres, CouleurPrioriteAbsolue, CouleurPrioriteSecondaire});
    Serie &pointage = Chart2->SerieNumero(0);
    pointage.Vider();
    // The left axis is bounded to the graph's minimum and maximum before the points are added.
    Chart2->AxeGauche().DefinirBornes(graphe.minimum, graphe.maximum);
    for (const PointGraphe &point : graphe.points)
        pointage.Ajouter(point.x, point.y, QString::number(point.etiquette), CouleurGraphe(point.couleur));
}

void OngletGraphes::ColorComboBoxChange(QComboBox *combo)
{
    const std::uint32_t couleur = CouleurChoisie(combo);
    if (combo == ColorComboBox3 || combo == ColorComboBox2) {
        (combo == ColorComboBox3 ? CouleurNumerosSortis : CouleurNumerosNonSortis) = couleur;
        // Only the not-drawn colour is also the series colour. The stats points are then
        // recomputed so that each point takes the new colour.
        if (combo == ColorComboBox2)
            Chart1->SerieNumero(0).DefinirCouleur(CouleurGraphe(couleur));
        RemplirGraphiqueStats(premierStats_ - 1, dernierStats_ - 1);
        return;
    }
    (combo == ColorComboBox4   ? CouleurNumerosNeutres
     : combo == ColorComboBox1 ? CouleurPrioriteAbsolue
                               : CouleurPrioriteSecondaire) = couleur;
    // Any other list changes a pointage colour, so the pointage chart is rebuilt.
    EssaiClick();
}

void OngletGraphes::FixerPageGraphique(int minimum, int maximum)
{
    Graphique *graphique = GraphiqueActif();
    // The zoom is cancelled on the active chart before the bottom-axis bounds are set.
    graphique->AnnulerZoom();
    graphique->AxeBas().DefinirBornes(minimum, maximum);
}

void OngletGraphes::AppliquerPage(std::optional<ColonnesGraphe> colonnes)
{
    // With no value, the axis bounds stay; only the clipping and the paging controls are
    // refreshed.
    if (colonnes)
        FixerPageGraphique(colonnes->minimum, colonnes->maximum);
    // When pagination reports that clipping cuts points, point clipping is turned off on the
    // active chart.
    if (pagination_.EcretageCoupe())
        GraphiqueActif()->DefinirEcretagePoints(false);
    AfficherEtatPages();
}

void OngletGraphes::AfficherEtatPages()
{
    // La position écrite relance le gestionnaire, qui ne change plus rien ; son étiquette
    // « PPP: » suit.
    ScrollBarPointsPerPage->setValue(pagination_.PointsParPage());
    LabelNumPage->setText(QString::number(pagination_.Page()));
    LabelTotalPages->setText(QString::number(pagination_.TotalPages()));
    ButtonPrevious->setEnabled(pagination_.RetourPossible());
    BFirstPage->setEnabled(pagination_.RetourPossible());
    ButtonNext->setEnabled(pagination_.AvancePossible());
    BLastPage->setEnabled(pagination_.AvancePossible());
}

void OngletGraphes::ScrollBarPointsPerPageChange(int p)
{
    // Each paging handler passes pagination_'s answer to AppliquerPage, which applies any new
    // columns and refreshes the controls.
    AppliquerPage(pagination_.ChangerPointsParPage(p));
}

void OngletGraphes::ButtonPreviousClick()
{
    AppliquerPage(pagination_.Precedente());
}

void OngletGraphes::ButtonNextClick()
{
    AppliquerPage(pagination_.Suivante());
}

void OngletGraphes::BFirstPageClick()
{
    AppliquerPage(pagination_.Premiere());
}

void OngletGraphes::BLastPageClick()
{
    AppliquerPage(pagination_.Derniere());
}

void OngletGraphes::AdvGlowButton2Click()
{
    AppliquerPage(pagination_.NumerosSeuls());
}

void OngletGraphes::AdvGlowButton3Click()
{
    AppliquerPage(pagination_.ChancesSeules());
}

void OngletGraphes::AdvGlowButton4Click()
{
    AppliquerPage(pagination_.Tout());
}

// --- Barre de vue et animation.

void OngletGraphes::CheckBox1Click(bool coche)
{
    Graphique *graphique = GraphiqueActif();
    graphique->DefinirVue3D(coche);
    CheckBox3->setEnabled(coche);
    ScrollBar1->setEnabled(coche);
    // Rotation and elevation are only offered for a 3D view that is not orthogonal.
    const bool tournee = coche && !graphique->Orthogonale();
    ScrollBar3->setEnabled(tournee);
    ScrollBar4->setEnabled(tournee);
    // Showing the 3D view copies the chart's own depth back onto the slider.
    if (coche)
        ScrollBar1->setValue(graphique->Profondeur3D());
    if (tournee) {
        ScrollBar3->setValue(graphique->Rotation());
        ScrollBar4->setValue(graphique->Elevation());
    }
    // Marks are clipped in 3D and not clipped in 2D.
    graphique->SerieNumero(0).DefinirMarquesEcretees(coche);
}

void OngletGraphes::CheckBox3Click(bool coche)
{
    Graphique *graphique = GraphiqueActif();
    graphique->DefinirOrthogonale(coche);
    // En 2D, la rotation et l'élévation restent inactives quel que soit « &Init ».
    const bool tournee = !coche && graphique->Vue3D();
    ScrollBar3->setEnabled(tournee);
    ScrollBar4->setEnabled(tournee);
    if (tournee) {
        ScrollBar3->setValue(graphique->Rotation());
        ScrollBar4->setValue(graphique->Elevation());
    }
}

// Le graphique annonce son zoom et son annulation : « Reset » les suit (NoterZoom).
void OngletGraphes::BitBtn2Click()
{
    // The "+" button asks for 120 % and the "−" button for 80 %.
    GraphiqueActif()->ZoomerPourcentage(120);
}

void OngletGraphes::BitBtn3Click()
{
    GraphiqueActif()->ZoomerPourcentage(80);
}

void OngletGraphes::ButtonResetZoomClick()
{
    GraphiqueActif()->AnnulerZoom();
}

void OngletGraphes::CheckBoxMarquesClick(bool coche)
{
    GraphiqueActif()->SerieNumero(0).DefinirMarquesVisibles(coche);
}

void OngletGraphes::ScrollBar2Change(int position)
{
    Timer3->setInterval(position);
    // Kept so that a restarted animation reuses the last chosen speed.
    vitesseAnimation_ = position;
}

void OngletGraphes::CheckBox2Click(bool coche)
{
    // While the animation drives the upper bound, the range editors and the chart choice stay
    // disabled.
    const std::initializer_list<QWidget *> figes = {RxSpinEditGraphe0, RxSpinEditGraphe, ComboBoxGraphe};
    if (coche) {
        // Demarrer gives the first upper bound, which is written as text into the upper editor.
        RxSpinEditGraphe->setText(QString::number(animation_.Demarrer(premierStats_, dernierStats_)));
        for (QWidget *controle : figes)
            controle->setEnabled(false);
        ScrollBar2->setEnabled(true);
        // The slider is set back to the stored speed before the timer starts at that interval.
        ScrollBar2->setValue(vitesseAnimation_);
        Timer3->setInterval(vitesseAnimation_);
        services_.MasquerBulles();
        Timer3->start();
        return;
    }
    Timer3->stop();
    ScrollBar2->setEnabled(false);
    for (QWidget *controle : figes)
        controle->setEnabled(true);
    // If the animation was still running (unchecked by hand or by FixerPlageGraphes), the bound
    // returned by Arreter is written back.
    if (animation_.EnCours())
        RxSpinEditGraphe->setText(QString::number(animation_.Arreter(session_.Base().NbTirages)));
}

void OngletGraphes::Timer3Timer()
{
    // Ticks are ignored while the pointage chart is shown.
    if (grapheMontre_ == GrapheStats)
        PasAnimationGraphique();
}

void OngletGraphes::PasAnimationGraphique()
{
    const int maximum = session_.Base().NbTirages;
    // Pas gives the next upper bound from the current dernierStats_, or no value when the
    // animation ends.
    if (const auto suivant = animation_.Pas(dernierStats_, maximum)) {
        RxSpinEditGraphe->setText(QString::number(*suivant));
        return;
    }
    CheckBox2->setChecked(false); // arrêt : minuterie, vitesse, contrôles, plage remise
    // After the stop, the bound returned by Terminer is written into the upper editor.
    RxSpinEditGraphe->setText(QString::number(animation_.Terminer(maximum)));
}
