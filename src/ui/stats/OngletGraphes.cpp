// Onglet « Graphes » : construction des deux graphiques et de leurs barres de contrôles,
// état de départ.
#include "ui/app/KenoMain.h"
#include "ui/stats/EditionsPlage.h"

#include "platform/bouton/BoutonLumineux.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/OngletGraphesOutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/Formats.h"

namespace
{

const QColor CouleurPanneauGraphes(128, 128, 255);

// Réglages communs aux deux graphiques : titre jaune gras, vue 3D oblique de départ, axe du bas
// sur les 59 colonnes, une série de points à marques jaunes.
Serie &ConfigurerGraphique(Graphique *graphique, const char *nom, const QString &titre,
                           const QString &titreSerie, const QString &titreAxeGauche)
{
    graphique->setObjectName(nom);
    graphique->DefinirTitre({titre});
    graphique->DefinirPoliceTitre(QFont(QStringLiteral("Liberation Sans"), 10, QFont::Bold));
    graphique->DefinirCouleurTitre(Qt::yellow);
    graphique->DefinirCouleurPanneau(CouleurPanneauGraphes);
    graphique->DefinirVue3D(true);
    graphique->DefinirProfondeur3D(10);
    graphique->DefinirElevation(340);
    graphique->DefinirRotation(350);
    graphique->DefinirOrthogonale(true);
    Axe &bas = graphique->AxeBas();
    bas.DefinirTitre(QStringLiteral("Numéros + Chances"));
    bas.DefinirBornes(1, NbColonnesGraphe);
    bas.DefinirIncrement(1);
    graphique->AxeGauche().DefinirTitre(titreAxeGauche);
    Serie &serie = graphique->AjouterSerie(titreSerie);
    serie.DefinirMarquesVisibles(true);
    serie.DefinirCouleurMarques(Qt::yellow);
    serie.DefinirMarquesEcretees(true);
    return serie;
}

BoutonLumineux *BoutonPage(QWidget *parent, const char *nom, const QString &texte, const QString &bulle)
{
    auto *bouton = new BoutonLumineux(parent);
    bouton->setObjectName(nom);
    bouton->setText(texte);
    bouton->setToolTip(bulle);
    return bouton;
}

QPushButton *Bouton(QWidget *parent, const char *nom, const QString &texte, const QString &bulle)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    return bouton;
}

QCheckBox *Case(QWidget *parent, const char *nom, const QString &texte, const QString &bulle, bool cochee)
{
    auto *caseACocher = new QCheckBox(texte, parent);
    caseACocher->setObjectName(nom);
    caseACocher->setToolTip(bulle);
    caseACocher->setChecked(cochee);
    return caseACocher;
}

EditeurNumerique *EditionPlage(QWidget *parent, const char *nom, const QString &bulle)
{
    EditeurNumerique *edition = CreerEditionPlage(parent, nom, bulle);
    edition->setFixedWidth(70);
    return edition;
}

} // namespace

void TKenoMainForm::ConstruireOngletGraphes(QWidget *page)
{
    Notebook1 = new QStackedWidget(page);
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
    Chart1->DefinirPermissionDefilement([](PositionAxe axe, double minimum, double maximum) {
        return axe != PositionAxe::Bas || (maximum <= NbColonnesGraphe && minimum >= 1);
    });
    Chart2 = new Graphique(Notebook1);
    Serie &pointage = ConfigurerGraphique(Chart2, "Chart2", QStringLiteral("Graphe de Pointage"),
                                          QStringLiteral("Point"), QStringLiteral("Tirages"));
    pointage.DefinirTaillePointeur(2, 2);
    Chart2->AxeGauche().DefinirIncrement(1);
    Chart2->AxeGauche().DefinirInverse(true);
    Chart2->DefinirPermissionDefilement([this](PositionAxe axe, double minimum, double maximum) {
        const auto extremes = Chart2->Extremes();
        if (!extremes)
            return true;
        return axe == PositionAxe::Bas ? maximum <= extremes->xMax && minimum >= extremes->xMin
                                       : maximum <= extremes->yMax && minimum >= extremes->yMin;
    });
    Notebook1->addWidget(Chart1);
    Notebook1->addWidget(Chart2);
    for (Graphique *graphique : {Chart1, Chart2}) {
        connect(graphique, &Graphique::Defile, this, [this] { ButtonResetZoom->setEnabled(true); });
        connect(graphique, &Graphique::Zoome, this, [this] { ButtonResetZoom->setEnabled(true); });
        connect(graphique, &Graphique::ZoomAnnule, this, [this] { ButtonResetZoom->setEnabled(false); });
    }
    connect(Chart1, &Graphique::PointClique, this, &TKenoMainForm::Chart1ClickSeries);

    auto *barreCommune = new QWidget(page);
    auto *commune = new QHBoxLayout(barreCommune);
    commune->setContentsMargins(0, 0, 0, 0);
    ComboBoxGraphe = new QComboBox(barreCommune);
    ComboBoxGraphe->setObjectName("ComboBoxGraphe");
    ComboBoxGraphe->addItems({QStringLiteral("Statistiques"), QStringLiteral("Pointage")});
    RxLabel8 = new QLabel(QStringLiteral("Tri : "), barreCommune);
    RxLabel8->setObjectName("RxLabel8");
    ComboBox2 = new QComboBox(barreCommune);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems({QStringLiteral("Sans Tri"), QStringLiteral("NbFois"), QStringLiteral("Ecart"),
                         QStringLiteral("Ecart Max"), QStringLiteral("Suite"), QStringLiteral("Suite Max")});
    CheckBoxMarques = Case(barreCommune, "CheckBoxMarques", QStringLiteral("Etiquettes"),
                           QStringLiteral("Affichage d'une légende pour chaque point"), true);
    CheckBoxMarques->hide(); // sous la liste des tris, montrée avec le graphique de pointage
    Notebook9 = new QStackedWidget(barreCommune);
    Notebook9->setObjectName("Notebook9");
    Notebook9->addWidget(ConstruireBarreStats());
    Notebook9->addWidget(ConstruireBarrePointage());
    for (QWidget *controle :
         std::initializer_list<QWidget *>{ComboBoxGraphe, RxLabel8, ComboBox2, CheckBoxMarques})
        commune->addWidget(controle);
    commune->addWidget(Notebook9, 1);

    auto *disposition = new QVBoxLayout(page);
    disposition->addWidget(Notebook1, 1);
    disposition->addWidget(barreCommune);
    disposition->addWidget(ConstruireBarreVue());

    connect(ComboBoxGraphe, &QComboBox::currentIndexChanged, this, &TKenoMainForm::ComboBoxGrapheChange);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TKenoMainForm::ComboBox2Change);
    connect(CheckBoxMarques, &QCheckBox::toggled, this, &TKenoMainForm::CheckBoxMarquesClick);
}

QWidget *TKenoMainForm::ConstruireBarreStats()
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
    auto *tout = BoutonPage(barre, "AdvGlowButton5", QStringLiteral("N° + C"),
                            QStringLiteral("Afficher l'ensemble des numéros et chances"));
    auto *numeros = BoutonPage(barre, "AdvGlowButton6", QStringLiteral("N°"),
                               QStringLiteral("Afficher seulement les numéros"));
    auto *chances = BoutonPage(barre, "AdvGlowButton7", QStringLiteral("C"),
                               QStringLiteral("Afficher seulement les chances"));

    auto *disposition = new QHBoxLayout(barre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(new QLabel(QStringLiteral("Tir inf"), barre));
    disposition->addWidget(RxSpinEditGraphe0);
    disposition->addWidget(new QLabel(QStringLiteral("Tir sup"), barre));
    disposition->addWidget(RxSpinEditGraphe);
    for (QWidget *controle : std::initializer_list<QWidget *>{ColorComboBox3, ColorComboBox2, CheckBox4,
                                                              CheckBoxLibelles, tout, numeros, chances})
        disposition->addWidget(controle);
    disposition->addStretch(1);

    auto *couplage = new CouplagePlage(RxSpinEditGraphe0, RxSpinEditGraphe, barre);
    connect(couplage, &CouplagePlage::plageChangee, this, &TKenoMainForm::RxSpinEditGrapheChange);
    connect(couplage, &CouplagePlage::texteInvalide, this,
            [this](const QString &texte) { SignalerErreurConversion(TexteErreurConversion(texte, true)); });
    for (QComboBox *liste : {ColorComboBox3, ColorComboBox2})
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { ColorComboBoxChange(liste); });
    connect(CheckBox4, &QCheckBox::toggled, this, &TKenoMainForm::CheckBox4Click);
    connect(CheckBoxLibelles, &QCheckBox::toggled, this, &TKenoMainForm::CheckBoxLibellesClick);
    connect(tout, &QAbstractButton::clicked, this, [this] { FixerPageGraphique(1, NbColonnesGraphe); });
    connect(numeros, &QAbstractButton::clicked, this, [this] { FixerPageGraphique(1, NbNumeros); });
    connect(chances, &QAbstractButton::clicked, this,
            [this] { FixerPageGraphique(NbNumeros + 1, NbColonnesGraphe); });
    return barre;
}

QWidget *TKenoMainForm::ConstruireBarrePointage()
{
    auto *barre = new QWidget;
    barre->setObjectName("PagePointage");
    const auto ppp =
        CreerCurseur(barre, "ScrollBarPointsPerPage", QStringLiteral("Nombre de points par page"),
                     QStringLiteral("PPP: %1"), 1, NbColonnesGraphe, NbColonnesGraphe);
    ScrollBarPointsPerPage = ppp.curseur;
    BFirstPage = Bouton(barre, "BFirstPage", QStringLiteral("|<"), QStringLiteral("Première page"));
    ButtonPrevious = Bouton(barre, "ButtonPrevious", QStringLiteral("<"), QStringLiteral("Page précédente"));
    LabelNumPage = new QLabel(QStringLiteral("1"), barre);
    LabelNumPage->setObjectName("LabelNumPage");
    auto *separation = new QLabel(QStringLiteral("/"), barre);
    separation->setObjectName("LabelSeparation");
    LabelTotalPages = new QLabel(QStringLiteral("1"), barre);
    LabelTotalPages->setObjectName("LabelTotalPages");
    ButtonNext = Bouton(barre, "ButtonNext", QStringLiteral(">"), QStringLiteral("Page suivante"));
    BLastPage = Bouton(barre, "BLastPage", QStringLiteral(">|"), QStringLiteral("Dernière page"));
    for (QPushButton *bouton : {BFirstPage, ButtonPrevious, ButtonNext, BLastPage}) {
        bouton->setEnabled(false);
        bouton->setFixedWidth(32);
    }
    auto *tout = BoutonPage(barre, "AdvGlowButton4", QStringLiteral("N° + C"),
                            QStringLiteral("Afficher l'ensemble des numéros et chances"));
    auto *numeros = BoutonPage(barre, "AdvGlowButton2", QStringLiteral("N°"),
                               QStringLiteral("Afficher seulement les numéros"));
    auto *chances = BoutonPage(barre, "AdvGlowButton3", QStringLiteral("C"),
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
    ColorComboBox5 =
        CreerListeCouleurs(barre, "ColorComboBox5",
                           QStringLiteral("Sélection : Priorité secondaire|Couleur pour votre sélection "
                                          "personnelle (Priorité secondaire)"),
                           CouleurPrioriteSecondaire);

    auto *disposition = new QHBoxLayout(barre);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QWidget *controle : std::initializer_list<QWidget *>{
             ppp.curseur, ppp.etiquette, BFirstPage, ButtonPrevious, LabelNumPage, separation,
             LabelTotalPages, ButtonNext, BLastPage, tout, numeros, chances, ColorComboBox4, ColorComboBox1,
             ColorComboBox5})
        disposition->addWidget(controle);
    disposition->addStretch(1);

    connect(ScrollBarPointsPerPage, &QSlider::valueChanged, this,
            &TKenoMainForm::ScrollBarPointsPerPageChange);
    connect(BFirstPage, &QPushButton::clicked, this, &TKenoMainForm::BFirstPageClick);
    connect(ButtonPrevious, &QPushButton::clicked, this, &TKenoMainForm::ButtonPreviousClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TKenoMainForm::ButtonNextClick);
    connect(BLastPage, &QPushButton::clicked, this, &TKenoMainForm::BLastPageClick);
    connect(tout, &QAbstractButton::clicked, this, &TKenoMainForm::AdvGlowButton4Click);
    connect(numeros, &QAbstractButton::clicked, this, &TKenoMainForm::AdvGlowButton2Click);
    connect(chances, &QAbstractButton::clicked, this, &TKenoMainForm::AdvGlowButton3Click);
    for (QComboBox *liste : {ColorComboBox4, ColorComboBox1, ColorComboBox5})
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { ColorComboBoxChange(liste); });
    return barre;
}

QWidget *TKenoMainForm::ConstruireBarreVue()
{
    auto *barre = new QWidget;
    barre->setObjectName("Notebook2");
    CheckBox1 = Case(barre, "CheckBox1", QStringLiteral("3&D"), QString(), true);
    CheckBox3 = Case(barre, "CheckBox3", QStringLiteral("&Init"), QString(), true);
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
    BitBtn2 = Bouton(barre, "BitBtn2", QStringLiteral("+"), QStringLiteral("Agrandir"));
    BitBtn3 = Bouton(barre, "BitBtn3", QStringLiteral("−"), QStringLiteral("Réduire"));
    ButtonResetZoom = Bouton(barre, "ButtonResetZoom", QStringLiteral("Reset"),
                             QStringLiteral("Annuler Zoom ou défilement"));
    ButtonResetZoom->setEnabled(false);
    CheckBox2 = Case(barre, "CheckBox2", QStringLiteral("&Animation"), QString(), false);
    const auto vitesse = CreerCurseur(barre, "ScrollBar2", QStringLiteral("Vitesse de l'animation"),
                                      QStringLiteral("Vitesse: %1 ms"), 1, 1000, 100);
    ScrollBar2 = vitesse.curseur;
    ScrollBar2->setEnabled(false);
    Timer3 = new QTimer(this);
    Timer3->setObjectName("Timer3");
    Timer3->setInterval(100);

    auto *disposition = new QHBoxLayout(barre);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QWidget *controle : std::initializer_list<QWidget *>{
             CheckBox1, CheckBox3, profondeur.curseur, profondeur.etiquette, rotation.curseur,
             rotation.etiquette, elevation.curseur, elevation.etiquette, BitBtn2, BitBtn3, ButtonResetZoom,
             CheckBox2, vitesse.curseur, vitesse.etiquette})
        disposition->addWidget(controle);
    disposition->addStretch(1);

    connect(CheckBox1, &QCheckBox::toggled, this, &TKenoMainForm::CheckBox1Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TKenoMainForm::CheckBox3Click);
    connect(ScrollBar1, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirProfondeur3D(p); });
    connect(ScrollBar3, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirRotation(p); });
    connect(ScrollBar4, &QSlider::valueChanged, this,
            [this](int p) { GraphiqueActif()->DefinirElevation(p); });
    connect(BitBtn2, &QPushButton::clicked, this, &TKenoMainForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TKenoMainForm::BitBtn3Click);
    connect(ButtonResetZoom, &QPushButton::clicked, this, &TKenoMainForm::ButtonResetZoomClick);
    connect(CheckBox2, &QCheckBox::toggled, this, &TKenoMainForm::CheckBox2Click);
    connect(ScrollBar2, &QSlider::valueChanged, this, &TKenoMainForm::ScrollBar2Change);
    connect(Timer3, &QTimer::timeout, this, &TKenoMainForm::Timer3Timer);
    return barre;
}

void TKenoMainForm::InitialiserGraphes()
{
    ComboBoxGraphe->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    Chart1->DefinirCouleurMur(MurGraphique::Fond, Qt::transparent);
    Chart1->SerieNumero(0).Vider();
    ZoomActifPointage = ZoomActifStats = false;
    VitesseAnimationPointage = VitesseAnimationStats = ScrollBar2->value();
}

void TKenoMainForm::RemplirGraphesDepart()
{
    // Les apparitions sur toute la base, dans la couleur de la série, jusqu'au premier
    // changement de plage.
    Serie &sorties = Chart1->SerieNumero(0);
    for (int i = 1; i <= NbColonnesGraphe; ++i)
        sorties.Ajouter(i,
                        i <= NbNumeros ? Tables.NbSorties[i - 1] : Tables.NbSortiesChances[i - NbNumeros - 1],
                        QString::number(i <= NbNumeros ? i : i - NbNumeros));
    FixerPlageGraphes(Base.NbTirages);
    EssaiClick();
}

void TKenoMainForm::FixerPlageGraphes(int nbTirages)
{
    ArreterAnimationGraphique();
    for (EditeurNumerique *edition : {RxSpinEditGraphe0, RxSpinEditGraphe})
        edition->FixerMaximum(nbTirages);
    RxSpinEditGraphe->setText(QString::number(nbTirages));
    RxSpinEditGraphe0->setText(QStringLiteral("1"));
}
