#include "ui/lists/OngletCombinaisons.h"

#include "core/app/FichiersResultats.h"
#include "core/lists/CommandesListes.h"
#include "core/lists/ListeSelections.h"
#include "core/lists/OptionsTri.h"
#include "core/lists/ResumeTraitement.h"
#include "core/lists/StatsCombinaison.h"
#include "core/search/ChangementIntervalle.h"
#include "core/search/FinRecherche.h"
#include "core/search/LancementRecherche.h"
#include "core/search/ResultatsStockes.h"
#include "core/search/SelectionExtremes.h"
#include "core/search/TriCombinaisons.h"
#include "core/stats/RecalculTables.h"
#include "platform/Controles.h"
#include "platform/DialogueTache.h"
#include "platform/GroupeRadio.h"
#include "platform/Messagerie.h"
#include "platform/alerte/FenetreAlerte.h"
#include "platform/liste/DelegueLignes.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/GrillesCombinaisons.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/GroupeTri.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/PageStatsCombinaison.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/lists/VoletSelections.h"
#include "ui/search/PanneauBornes.h"
#include "ui/stats/Intervalle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int CourseVolet = 131;     // le volet des options glisse de 131 pixels au moins
constexpr int DureeVoletMs = 500;    // en une demi-seconde
constexpr int LargeurBordVolet = 26; // la partie du volet toujours visible
constexpr int PageStats = 0, PageOptions = 1, PageManipulation = 2;

const QString TexteOccupe = QStringLiteral("Attendez la fin du traitement en cours...");

QLabel *Etiquette(QWidget *parent, const char *nom, const QString &texte = {})
{
    auto *etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    return etiquette;
}

QProgressBar *Jauge(QWidget *parent, const char *nom)
{
    auto *jauge = new QProgressBar(parent);
    jauge->setObjectName(QString::fromLatin1(nom));
    jauge->setRange(0, 100);
    jauge->setValue(0);
    jauge->setTextVisible(true);
    return jauge;
}

} // namespace

TOngletCombinaisons::TOngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno4", parent), lanceur_(session, services, [this] { FinRechercheComb(); })
{
    ConstruireControles();
    AppliquerMode(0);
}

void TOngletCombinaisons::FixerDialogues(TChoixIntervalle *intervalle, TTriEcartAvanceBox *triEcart)
{
    choixIntervalle_ = intervalle;
    TriEcartAvanceBox = triEcart;
}

// --- Construction.

void TOngletCombinaisons::ConstruireControles()
{
    bornes_ = new PanneauBornes(this, services_.Messages());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("Combinaisons les plus ou moins sorties"),
                         QStringLiteral("Combinaisons selon les bornes"),
                         QStringLiteral("Manipulation de listes")});
    CheckBoxSeries = CreerControle<QCheckBox>(this, "CheckBoxSeries", QStringLiteral("Mode Séries"),
                                              QStringLiteral("Passer au calcul des séries"));
    BitBtnWithColor4 = CreerControle<QPushButton>(
        this, "BitBtnWithColor4", QStringLiteral("Sélectionner un &Intervalle"),
        QStringLiteral(
            "Choix d'un intervalle de calcul|Choix d'un Intervalle pour le calcul des combinaisons"));
    LabelTirages = Etiquette(this, "LabelTirages");
    LabelTirages->setAlignment(Qt::AlignCenter);
    LabelTirages->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));

    auto *recherche = new QGroupBox(this);
    recherche->setObjectName("GroupBoxRecherche");
    auto *grille = new QGridLayout(recherche);
    for (int k = 2; k <= 5; ++k)
        grille->addWidget(bornes_->Rangee(k), k - 2, 0);
    for (int k = 6; k <= 9; ++k)
        grille->addWidget(bornes_->Rangee(k), k - 6, 2);
    auto *centre = new QVBoxLayout;
    auto *modes = new QHBoxLayout;
    modes->addWidget(ComboBox1, 1);
    modes->addWidget(CheckBoxSeries);
    centre->addLayout(modes);
    centre->addWidget(BitBtnWithColor4, 0, Qt::AlignHCenter);
    centre->addWidget(LabelTirages);
    grille->addLayout(centre, 0, 1, 4, 1);
    grille->addWidget(bornes_->Rangee(10), 4, 1, Qt::AlignHCenter);
    grille->setColumnStretch(1, 1);

    QWidget *zoneListe = ConstruireZoneListe();
    CheckBoxOptions = CreerControle<QCheckBox>(this, "CheckBoxOptions", QStringLiteral("Options de Calcul"));
    NotebookStats = new QStackedWidget(this);
    NotebookStats->setObjectName("NotebookStats");
    pageStats_ = new PageStatsCombinaison(
        session_, services_,
        [this] {
            const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
            const int K = memoire.K();
            return EtatSurlignage{
                ModeOnglet,  session_.Listes.TriMemoire,
                critereTri_, pageStats_->CombinaisonEnMemoire(),
                K,           K >= 0 && K <= 10 ? session_.Config.Gains.PremierRangGain[std::size_t(K)] : 0};
        },
        NotebookStats);
    NotebookStats->insertWidget(PageStats, pageStats_);
    connect(pageStats_, &PageStatsCombinaison::positionDemandee, this,
            &TOngletCombinaisons::ButtonPositionClick);
    connect(pageStats_, &PageStatsCombinaison::grillesChoixAjoutees, this,
            &TOngletCombinaisons::grillesChoixAjoutees);
    connect(pageStats_, &PageStatsCombinaison::consultationDemandee, this,
            &TOngletCombinaisons::consultationDemandee);
    NotebookStats->insertWidget(PageOptions, ConstruirePageOptions());
    NotebookStats->insertWidget(PageManipulation, ConstruirePageManipulation());

    auto *droite = new QVBoxLayout;
    droite->addWidget(CheckBoxOptions);
    droite->addWidget(NotebookStats, 1);
    auto *milieu = new QHBoxLayout;
    milieu->addWidget(zoneListe, 2);
    milieu->addLayout(droite, 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(recherche);
    page->addLayout(milieu, 1);
    // Les bandes des deux volets, à gauche et à droite, ne couvrent rien.
    page->setContentsMargins(LargeurBandeSelections + 6, 6, LargeurBordVolet + 6, 6);
    ConstruireVoletOptions();
    ConstruireVoletSelections();

    AdvAlertWindow1 = new FenetreAlerte(this);
    AdvAlertWindow1->setObjectName("AdvAlertWindow1");
    AdvAlertWindow1->FixerMessage(QStringLiteral("Adaptation de la liste en mémoire"),
                                  QStringLiteral("pour le nouvel intervalle terminée !"));
    AdvAlertWindow1->FixerDuree(2000);

    connect(ComboBox1, &QComboBox::activated, this, [this] {
        // Un choix refusé pendant un traitement : le message, et le mode en cours revient.
        if (!services_.TraitementPossible()) {
            ComboBox1->setCurrentIndex(ModeOnglet);
            return;
        }
        ComboBox1Change();
    });
    connect(CheckBoxSeries, &QCheckBox::clicked, this, [this] {
        if (!services_.TraitementPossible()) {
            CheckBoxSeries->setChecked(!CheckBoxSeries->isChecked());
            return;
        }
        CheckBoxSeries->setToolTip(CheckBoxSeries->isChecked()
                                       ? QStringLiteral("Retour au calcul de toutes les combinaisons")
                                       : QStringLiteral("Passer au calcul des séries"));
        CheckBoxSeriesClick();
    });
    connect(CheckBoxOptions, &QCheckBox::clicked, this, &TOngletCombinaisons::CheckBoxOptionsClick);
    connect(BitBtnWithColor4, &QPushButton::clicked, this, &TOngletCombinaisons::BitBtnWithColor4Click);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, &TOngletCombinaisons::BitBtnWithColor1Click);
    connect(bornes_, &PanneauBornes::rechercheDemandee, this, &TOngletCombinaisons::CombSearchClick);
    connect(GroupBoxTri, &GroupeTri::triDemande, this, &TOngletCombinaisons::ButtonTriClick);
    connect(GroupBoxTri, &GroupeTri::rangsDemandes, this, &TOngletCombinaisons::ButtonTriProfondeurClick);
    connect(GroupBoxTri, &GroupeTri::teaDemande, this, &TOngletCombinaisons::ButtonTEAClick);
}

QWidget *TOngletCombinaisons::ConstruireZoneListe()
{
    auto *zone = new QWidget(this);
    zone->setObjectName("ZoneListe");
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    ListBox = new ListeLignes(
        [this] { return afficheMemoire_ ? rangeesMemoire_ : lignes_.size(); },
        [this, &memoire](qsizetype i) { return afficheMemoire_ ? memoire.TexteLigne(i) : lignes_[i]; },
        CapaciteListeDefaut, zone);
    ListBox->setObjectName("ListBox");
    // Rangées en couleur (mises à jour, bornes) ; au mode « Manipulation de listes », le
    // dessin ordinaire.
    delegueListe_ = new DelegueLignes(ListBox, [this](const QModelIndex &index) {
        switch (CouleurLigneListe(index.data().toString(), session_.Bornes)) {
        case CouleurLigne::Rouge:
            return QColor(Qt::red);
        case CouleurLigne::Bleu:
            return QColor(Qt::blue);
        case CouleurLigne::Vert:
            return QColor(Qt::darkGreen);
        case CouleurLigne::Noir:
            break;
        }
        return QColor(Qt::black);
    });
    standardListe_ = new QStyledItemDelegate(ListBox);
    ListBox->setItemDelegate(delegueListe_);
    connect(ListBox, &QListView::clicked, this, &TOngletCombinaisons::ListBoxClick);
    QFont police(QStringLiteral("Liberation Mono"));
    ListBox->setFont(police);
    CGauge = Jauge(zone, "CGauge");
    CGauge1 = Jauge(zone, "CGauge1");
    LabelTemps = Etiquette(zone, "LabelTemps");
    LabelCombEnListe = Etiquette(zone, "LabelCombEnListe");
    LabelCombEnMemoire = Etiquette(zone, "LabelCombEnMemoire");
    auto *compte = new QGroupBox(QStringLiteral("&Nombre de Combinaisons calculées :"), zone);
    compte->setObjectName("GroupBoxCompte");
    BitBtnWithColor1 = CreerControle<QPushButton>(
        compte, "BitBtnWithColor1", QStringLiteral("&Détails"),
        QStringLiteral("Traitement de la liste en cours|Résumé des paramètres de traitement de la liste "
                       "actuellement en mémoire"));
    auto *comptes = new QGridLayout(compte);
    comptes->addWidget(Etiquette(compte, "Label23", QStringLiteral("Liste :")), 0, 0);
    comptes->addWidget(LabelCombEnListe, 0, 1);
    comptes->addWidget(Etiquette(compte, "Label24", QStringLiteral("Mémoire :")), 1, 0);
    comptes->addWidget(LabelCombEnMemoire, 1, 1);
    comptes->addWidget(BitBtnWithColor1, 0, 2, 2, 1);
    comptes->setColumnStretch(1, 1);

    auto *colonne = new QVBoxLayout(zone);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(ListBox, 1);
    colonne->addWidget(CGauge1);
    colonne->addWidget(compte);
    auto *bas = new QHBoxLayout;
    bas->addWidget(LabelTemps, 1);
    bas->addWidget(CGauge, 1);
    colonne->addLayout(bas);
    return zone;
}

QWidget *TOngletCombinaisons::ConstruirePageOptions()
{
    auto *page = new QWidget(NotebookStats);
    page->setObjectName("Options");
    GroupBoxTri = new GroupeTri(
        [this] {
            const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
            return EtatListeTri{memoire.Nombre(), nbRangsRemplis_, memoire.Mode(), memoire.K()};
        },
        page);
    GroupBoxNumeros = new GroupeSelectionNumeros(
        session_, services_, [this] { return CheckBoxSeries->isChecked(); }, page);
    connect(GroupBoxNumeros, &GroupeSelectionNumeros::selectionValidee, this,
            &TOngletCombinaisons::selectionValidee);
    auto *colonne = new QVBoxLayout(page);
    colonne->addWidget(GroupBoxTri);
    colonne->addWidget(GroupBoxNumeros, 1);
    return page;
}

QWidget *TOngletCombinaisons::ConstruirePageManipulation()
{
    ListesTampons *tampons = new ListesTampons(session_, services_, ListBox, NotebookStats);
    listesTampons_ = tampons;
    tampons->MontrerListeMemoire = [this] {
        session_.Listes.TriMemoire.OublierTri(session_.Listes.ListeMemoire.Mode());
        LabelCombEnMemoire->clear();
        RemplirListeMemoire();
    };
    tampons->ViderListeMemoire = [this] { ViderListeMemoire(); };
    tampons->IntervalleChange = [this](int ancienInf, int ancienSup) {
        ChangerIntervalleListe(ancienInf, ancienSup);
    };
    tampons->MenuMemoirePermis = [this] { return ModeOnglet == 2; };
    tampons->CopierVersBulletins = [this](const std::vector<int> &rangees) {
        CopierversBulletins1Click(rangees);
    };
    return tampons;
}

void TOngletCombinaisons::ConstruireVoletOptions()
{
    OptionsPanel = new QFrame(this);
    OptionsPanel->setObjectName("OptionsPanel");
    OptionsPanel->setFrameShape(QFrame::StyledPanel);
    OptionsPanel->setAutoFillBackground(true);
    OptionsPanel->setToolTip(QStringLiteral("Options de génération de la liste"));
    Image6 = new QToolButton(OptionsPanel);
    Image6->setObjectName("Image6");
    Image6->setArrowType(Qt::RightArrow);
    Image6->hide();
    Image7 = new QToolButton(OptionsPanel);
    Image7->setObjectName("Image7");
    Image7->setArrowType(Qt::LeftArrow);
    auto *titre = Etiquette(OptionsPanel, "Label22", QStringLiteral("Options de génération de la liste"));
    titre->setWordWrap(true);
    RadioGroup1 =
        new GroupeRadio("RadioGroup1", QStringLiteral("Stocker en mémoire :"),
                        {QStringLiteral("Le premier rang"), QStringLiteral("Tous les rangs")}, OptionsPanel);
    RadioGroup1->FixerIndice(1);
    auto *bord = new QVBoxLayout;
    bord->addWidget(Image6);
    bord->addWidget(Image7);
    bord->addStretch();
    auto *contenu = new QVBoxLayout;
    contenu->addWidget(titre);
    contenu->addWidget(RadioGroup1);
    contenu->addStretch();
    auto *disposition = new QHBoxLayout(OptionsPanel);
    disposition->setContentsMargins(2, 4, 6, 4);
    disposition->addLayout(bord);
    disposition->addLayout(contenu, 1);
    // Le volet glisse assez pour montrer tout son contenu.
    courseVolet_ = std::max(CourseVolet, OptionsPanel->sizeHint().width() - LargeurBordVolet);
    OptionsPanel->resize(LargeurBordVolet + courseVolet_, std::max(190, OptionsPanel->sizeHint().height()));

    for (QToolButton *fleche : {Image6, Image7})
        connect(fleche, &QToolButton::clicked, this, &TOngletCombinaisons::OptionsPanelClick);
    connect(RadioGroup1, &GroupeRadio::clic, this, [this] {
        // Refusé pendant un traitement : le mode de stockage en cours reste coché.
        if (services_.TraitementPossible())
            return;
        const int mode = session_.Listes.ListeMemoire.Mode();
        if (mode == 0 || mode == 2)
            RadioGroup1->FixerIndice(mode == 0 ? 0 : 1);
    });
}

void TOngletCombinaisons::ConstruireVoletSelections()
{
    SelectionsPanel = new VoletSelections(session_, services_, this);
    SelectionsPanel->MenuListeMemoire = [this](QWidget *zone, const QPoint &point) {
        listesTampons_->OuvrirMenuMemoire(zone, point);
    };
    connect(SelectionsPanel, &VoletSelections::statsDemandees, this,
            [this](const std::vector<std::uint16_t> &numeros) { AfficherStatsCombinaison(numeros, false); });
    connect(SelectionsPanel, &VoletSelections::selectionDemandee, this,
            [this](const std::vector<std::uint16_t> &numeros) {
                if (!CheckBoxOptions->isChecked())
                    Button87Click();
                CasesSelection cases{};
                for (const std::uint16_t numero : numeros)
                    cases[std::size_t(numero - 1)] = EtatCase::Cochee;
                GroupBoxNumeros->FixerCases(cases);
                ValiderSelection();
            });
    connect(SelectionsPanel, &VoletSelections::modeDemande, this, &TOngletCombinaisons::Button87Click);
}

void TOngletCombinaisons::Button87Click()
{
    ComboBox1->setCurrentIndex(1);
    ComboBox1Change();
    if (CheckBoxOptions->isChecked()) {
        CheckBoxOptions->setChecked(false);
        NotebookStats->setCurrentIndex(PageStats);
        return;
    }
    CheckBoxOptions->setChecked(true);
    GroupBoxTri->show();
    GroupBoxNumeros->show();
    NotebookStats->setCurrentIndex(PageOptions);
}

void TOngletCombinaisons::PlacerVoletOptions()
{
    const int x = width() - LargeurBordVolet - (voletSorti_ ? courseVolet_ : 0);
    OptionsPanel->move(x, height() / 3);
    OptionsPanel->raise();
}

void TOngletCombinaisons::resizeEvent(QResizeEvent *evenement)
{
    Onglet::resizeEvent(evenement);
    PlacerVoletOptions();
    SelectionsPanel->Placer();
}

void TOngletCombinaisons::OptionsPanelClick()
{
    voletSorti_ = !voletSorti_;
    Image6->setVisible(voletSorti_);
    Image7->setVisible(!voletSorti_);
    auto *glissement = new QPropertyAnimation(OptionsPanel, "pos", OptionsPanel);
    glissement->setDuration(DureeVoletMs);
    glissement->setEndValue(
        QPoint(width() - LargeurBordVolet - (voletSorti_ ? courseVolet_ : 0), OptionsPanel->y()));
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- Initialisation et base.

void TOngletCombinaisons::Initialiser()
{
    pageStats_->Initialiser();
    if (session_.Base.NbTirages < 2)
        return;
    AfficherIntervalle();
    InitialiserBornes();
    // Bornes de 2 à 5 numéros calculées au démarrage : le mode selon les bornes.
    bool calculees = true;
    for (int k = 2; k <= 5; ++k)
        calculees = calculees && !bornes_->NonCalculee(k);
    if (calculees) {
        ComboBox1->setCurrentIndex(1);
        ComboBox1Change();
    }
}

void TOngletCombinaisons::BaseChangee(const ChangementBase &changement)
{
    if (CheckBoxSeries->isChecked()) {
        CheckBoxSeries->setChecked(false);
        CheckBoxSeriesClick();
    }
    if (!changement.IntervalleRemis)
        return;
    AfficherIntervalle();
    ViderListeMemoire();
    InitialiserBornes();
    ValiderSelection();
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
}

void TOngletCombinaisons::showEvent(QShowEvent *evenement)
{
    Onglet::showEvent(evenement);
    PlacerVoletOptions();
    if (ModeOnglet == 0)
        InitialiserBornes();
    if (listeImporteeSysteme_) {
        ComboBox1->setCurrentIndex(1);
        ComboBox1Change();
    }
    // Les statistiques montrées suivent l'intervalle en cours.
    if (NotebookStats->currentIndex() == PageStats && !pageStats_->Titre().isEmpty())
        pageStats_->Recalculer();
}

// --- Modes.

void TOngletCombinaisons::ComboBox1Change()
{
    const int mode = ComboBox1->currentIndex();
    if (Occupe() || mode == ModeOnglet || mode < 0 || mode > 2)
        return;
    AppliquerMode(mode);
}

void TOngletCombinaisons::AppliquerMode(int mode)
{
    pageStats_->FixerIndice(QString());
    CheckBoxOptions->setVisible(mode != 0);
    if (mode != 0) {
        CheckBoxOptions->setText(mode == 1 ? QStringLiteral("Options de Calcul")
                                           : QStringLiteral("&Voir Listes Tampons"));
        CheckBoxOptions->setChecked(true);
    }
    OptionsPanel->setVisible(mode == 1);
    if (mode != 2) {
        GroupBoxTri->setVisible(mode == 1);
        GroupBoxNumeros->setVisible(mode == 1);
    } else {
        LabelTemps->clear();
    }
    ViderListBox();
    if (mode == 0)
        LabelCombEnListe->clear();
    NotebookStats->setCurrentIndex(mode == 2 ? PageManipulation : PageOptions);
    ListBox->PermettreGlisser(mode == 2);
    ListBox->setItemDelegate(mode == 2 ? standardListe_
                                       : static_cast<QAbstractItemDelegate *>(delegueListe_));
    if (mode == 1)
        bornes_->AppliquerModeBornes();
    else
        bornes_->AppliquerAutreMode(mode == 0);
    ModeOnglet = mode;
    if (mode == 0) {
        InitialiserBornes();
        return;
    }
    if (mode == 1) {
        const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
        if (session_.Listes.TriMemoire.TypeTriMemoire == AucunTri || memoire.K() == 0)
            ReinitialiserOptionsTri();
        if (listeImporteeSysteme_)
            return;
    }
    RemplirListeMemoire();
}

void TOngletCombinaisons::ReinitialiserOptionsTri()
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    GroupBoxTri->FixerTypeTri(TexteTriSimple);
    const int mode = memoire.Mode();
    if (mode < 0 || mode > 2)
        return;
    if (mode != 0)
        nbRangsRemplis_ = 0;
    const int K = memoire.K();
    const int premier = K >= 0 && K <= 10 ? session_.Config.Gains.PremierRangGain[std::size_t(K)] : 0;
    GroupBoxTri->Disposer(DispositionOptionsTri(mode, K, premier), memoire.Nombre());
}

void TOngletCombinaisons::CheckBoxOptionsClick()
{
    if (!CheckBoxOptions->isChecked()) {
        NotebookStats->setCurrentIndex(PageStats);
        return;
    }
    if (ModeOnglet == 1) {
        GroupBoxTri->show();
        GroupBoxNumeros->show();
        NotebookStats->setCurrentIndex(PageOptions);
    } else if (ModeOnglet == 2) {
        NotebookStats->setCurrentIndex(PageManipulation);
    }
}

void TOngletCombinaisons::CheckBoxSeriesClick()
{
    if (Occupe())
        return;
    const int inf = session_.TirageInf(), sup = session_.TirageSup();
    BornesRecherche &bornes = session_.Bornes;
    if (CheckBoxSeries->isChecked()) {
        EntrerModeSeries(copiesModes_, bornes, inf, sup, GroupBoxNumeros->Cases());
        ViderListeMemoire();
        GroupBoxNumeros->ButtonDecocherClick();
        ValiderSelection();
    } else {
        if (QuitterModeSeries(copiesModes_, bornes, inf, sup, session_.Base.NbTirages))
            session_.LireFichierBornes();
        ViderListeMemoire();
    }
    InitialiserBornes();
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    if (!CheckBoxSeries->isChecked()) {
        GroupBoxNumeros->FixerCases(copiesModes_.EtatsCasesNormal);
        ValiderSelection();
    }
}

void TOngletCombinaisons::ButtonTriClick()
{
    if (!services_.TraitementPossible())
        return;
    GroupBoxTri->ActiverBoutonTri(false);
    TrierEtAfficherComb(session_.Listes.ListeMemoire.K());
}

void TOngletCombinaisons::ButtonTEAClick()
{
    if (!TriEcartAvanceBox)
        return;
    TriEcartAvanceBox->FixerLongueurIntervalle(session_.TirageSup() - session_.TirageInf() + 1);
    TriEcartAvanceBox->exec();
    bornes_->MontrerTea(TriEcartAvanceBox->Actif() ? TriEcartAvanceBox->Taille() : 0);
}

void TOngletCombinaisons::ArreterTriEcartAvance()
{
    if (TriEcartAvanceBox)
        TriEcartAvanceBox->Desactiver();
    bornes_->MontrerTea(0);
}

void TOngletCombinaisons::BitBtnWithColor1Click()
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    if (lanceur_.NbEnCours() > 0) {
        // Une recherche tourne : le compte de la liste en mémoire, suivi en direct, et l'arrêt.
        DialogueTache dialogue(this);
        dialogue.Reset();
        dialogue.DefinirIcone(IconeTache::Information);
        dialogue.DefinirTitre(QStringLiteral("Message"));
        dialogue.DefinirInstruction(InstructionResume);
        dialogue.DefinirContenu(TexteNombreCombinaisons(memoire.Nombre()));
        dialogue.AjouterBoutonOk();
        dialogue.AjouterBouton(QStringLiteral("Stopper le calcul en cours"));
        dialogue.PermettreAnnulation();
        dialogue.ActiverMinuterie();
        connect(&dialogue, &DialogueTache::minuterie, this, [&memoire](DialogueTache *d) {
            d->DefinirContenu(TexteNombreCombinaisons(memoire.Nombre()));
        });
        if (dialogue.Executer(QStringLiteral("BitBtnWithColor1Click")) != DialogueTache::PremiereReponse)
            return;
        for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
            if (bornes_->EnCours(k)) {
                bornes_->Bouton(k)->click();
                return;
            }
        return;
    }
    ParametresResume p;
    p.NbFiches = memoire.Nombre();
    p.K = memoire.K();
    p.Tri = session_.Listes.TriMemoire;
    p.CritereTri = GroupBoxTri->CritereTri();
    p.OrdreCroissantTri = GroupBoxTri->OrdreTri() == 0;
    services_.Messages().MessageInfo(InstructionResume, QStringLiteral("Message"), ResumeTraitement(p));
}

// --- Liste affichée.

void TOngletCombinaisons::ViderListBox()
{
    lignes_.clear();
    rangeesMemoire_ = 0;
    ListBox->Rafraichir();
}

void TOngletCombinaisons::AfficherLignes(const QStringList &lignes)
{
    afficheMemoire_ = false;
    lignes_ = lignes;
    ListBox->Rafraichir();
}

void TOngletCombinaisons::AfficherCompteListe()
{
    LabelCombEnListe->setText(ListBox->NbRangees() == 0 ? QString() : QString::number(ListBox->NbRangees()));
}

void TOngletCombinaisons::RemplirListeMemoire()
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    if (memoire.K() == 0) {
        LabelCombEnListe->clear();
        return;
    }
    afficheMemoire_ = true;
    rangeesMemoire_ = std::min<qsizetype>(memoire.Nombre(), session_.Config.CapaciteListe);
    ListBox->Rafraichir();
    CGauge1->setValue(0);
    AfficherCompteListe();
    LabelCombEnMemoire->setText(memoire.EstVide() ? QString()
                                                  : TexteListeMemoire(memoire.Nombre(), memoire.K()));
}

void TOngletCombinaisons::TrierEtAfficherComb(int taille)
{
    ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    Q_ASSERT(memoire.EstVide() || memoire.K() == taille);
    EtatTriMemoire &tri = session_.Listes.TriMemoire;
    tri.ModeStockageTriMemoire = std::uint16_t(memoire.Mode());
    if (GroupBoxTri->Trier()) {
        if (const int critere = GroupBoxTri->CritereTri(); critere >= 0 && critere <= 4)
            critereTri_ = critere;
        if (const int ordre = GroupBoxTri->OrdreTri(); ordre == 0 || ordre == 1)
            ordreCroissantTri_ = ordre == 0;
    }
    const std::optional<GenreTri> genre =
        ChoisirTri(GroupBoxTri->Trier(), GroupBoxTri->Profondeur(), GroupBoxTri->Gains(),
                   nbRangsRemplis_ == memoire.Nombre(), memoire.Disposition());
    TrierListeMemoire(memoire, genre, {critereTri_, ordreCroissantTri_, GroupBoxTri->RangDebutTri()},
                      session_.Config.Gains, tri);
    RemplirListeMemoire();
    GroupBoxTri->ActiverBoutonTri(true);
}

void TOngletCombinaisons::ViderListeMemoire()
{
    // La liste vide n'a plus de taille (NbNumerosMemoire 0) ; son intervalle reste celui du calcul.
    ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    memoire = ListeCombinaisons();
    memoire.FixerIntervalle(session_.TirageInf(), session_.TirageSup());
    session_.Listes.TriMemoire = EtatTriMemoire{};
    listesTampons_->DivisionAuRepos();
    LabelCombEnMemoire->clear();
    ViderListBox();
    LabelCombEnListe->clear();
}

// --- Bornes.

void TOngletCombinaisons::InitialiserBornes()
{
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        AfficherBornes(k);
}

void TOngletCombinaisons::AfficherBornes(int taille)
{
    const AffichageBornes affichage = AffichageBornesTaille(session_.Bornes, taille, Longueur());
    EtatEditionsBornes etat;
    etat.TexteInf = affichage.TexteInf;
    etat.TexteSup = affichage.TexteSup;
    etat.Minimum = affichage.Minimum;
    etat.Maximum = affichage.Maximum;
    etat.PositionInf = affichage.PositionInf;
    etat.PositionSup = affichage.PositionSup;
    bornes_->Afficher(taille, etat, affichage.BulleInf, affichage.BulleSup);
}

void TOngletCombinaisons::EcrireFichierBornes()
{
    std::vector<int> enCours;
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        if (bornes_->EnCours(k))
            enCours.push_back(k);
    const QString erreur = EcrireCombcalcIni(CheminProgramme(FichierCombcalc), session_.Bornes, enCours);
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(erreur, QStringLiteral("Erreur"), QString());
}

QString TOngletCombinaisons::CheminProgramme(const QString &nom) const
{
    return QDir(session_.Config.RepertoireProgramme).filePath(nom);
}

// --- Intervalle du calcul.

void TOngletCombinaisons::AfficherIntervalle()
{
    LabelTirages->setText(TexteIntervalleLong(session_.Base, session_.TirageInf(), session_.TirageSup()));
}

void TOngletCombinaisons::RelireBornesBase()
{
    RemettreBornesIntervalle(session_.Bornes, session_.Base.NbTirages, false);
    session_.LireFichierBornes();
}

void TOngletCombinaisons::BornesNouvelIntervalle()
{
    const int longueur = session_.TirageSup() - session_.TirageInf() + 1;
    const SourceBornesIntervalle source =
        SourceBornes(longueur, session_.Base.NbTirages, CheckBoxSeries->isChecked());
    if (source == SourceBornesIntervalle::Fichier)
        RelireBornesBase();
    else
        RemettreBornesIntervalle(session_.Bornes, longueur, source == SourceBornesIntervalle::RemisesSeries);
    InitialiserBornes();
    if (RevaliderSelection(source))
        ValiderSelection();
}

void TOngletCombinaisons::BitBtnWithColor4Click()
{
    if (!services_.TraitementPossible() || !choixIntervalle_)
        return;
    if (session_.TirageSup() - session_.TirageInf() + 1 == session_.Base.NbTirages) {
        for (int k = 2; k <= 10; ++k) {
            if (!bornes_->NonCalculee(k))
                continue;
            services_.Messages().MessageInfo(
                QStringLiteral("Il faut calculer toutes les bornes de l'intervalle global..."),
                QStringLiteral("Message"),
                QStringLiteral(
                    "Vous devez cliquer sur tous les boutons de COMB2 à COMB10 afin de calculer les "
                    "bornes et pouvoir effectuer un changement d'intervalle."));
            return;
        }
    }
    choixIntervalle_->Preparer(session_.Base, session_.TirageInf(), session_.TirageSup());
    if (choixIntervalle_->exec() != 1)
        return;
    session_.ChangerIntervalle(choixIntervalle_->Premier(), choixIntervalle_->Dernier());
    AfficherIntervalle();
    ViderListBox();
    LabelCombEnListe->clear();
    BornesNouvelIntervalle();
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    ArreterTriEcartAvance();
    if (session_.Listes.ListeMemoire.EstVide())
        return;
    if (services_.Messages().QuestionOuiNon(
            QStringLiteral("Adapter la liste en mémoire au nouvel intervalle ?"),
            QStringLiteral("Confirmation"),
            QStringLiteral("Le temps de calcul peut être long selon les "
                           "paramètres en cours...")) != 100) {
        ViderListeMemoire();
        return;
    }
    lanceur_.DemarrerChrono();
    LancerAdaptation();
}

void TOngletCombinaisons::ChangerIntervalleListe(int ancienInf, int ancienSup)
{
    if (ancienInf == session_.TirageInf() && ancienSup == session_.TirageSup())
        return;
    ArreterTriEcartAvance();
    AfficherIntervalle();
    BornesNouvelIntervalle();
}

// --- Sélection de numéros.

void TOngletCombinaisons::ValiderSelection()
{
    GroupBoxNumeros->ButtonSelectClick(true);
}

// --- Recherches.

void TOngletCombinaisons::CombSearchClick(int taille)
{
    if (ModeOnglet == 0)
        LancerExtremes(taille);
    else if (ModeOnglet == 1)
        LancerBornes(taille);
}

std::uint64_t &TOngletCombinaisons::ReferenceExtremes(int taille)
{
    RecherchesEnCours &r = lanceur_.References;
    if (taille > 2)
        return r.RechercheComb[std::size_t(taille - 3)];
    const bool maximaSeuls = Longueur() <= SeuilMaximaSeuls;
    if (CheckBoxSeries->isChecked())
        return maximaSeuls ? r.RechercheSucc2Max : r.RechercheSucc2;
    return maximaSeuls ? r.RechercheComb2Max : r.RechercheComb2;
}

std::uint64_t &TOngletCombinaisons::ReferenceBornes(int taille, qsizetype coches, bool grises)
{
    RecherchesEnCours &r = lanceur_.References;
    if (taille > 2)
        return r.RechercheComb[std::size_t(taille - 3)];
    if (coches == 0 || coches == 49)
        return CheckBoxSeries->isChecked() ? r.RechercheSucc2Bornes : r.RechercheComb2Bornes;
    if (coches == 1)
        return grises ? r.RechercheSelect1Complement : r.RechercheSelect1;
    return r.RechercheCombinaison2Bornes;
}

void TOngletCombinaisons::LancerExtremes(int taille)
{
    BornesRecherche &bornes = session_.Bornes;
    if (bornes_->EnCours(taille)) {
        // Arrêtée, la recherche ne compte pas : le nombre de tirages d'avant revient.
        bornes.Tirages(taille) = bornes.NbTiragesSauve;
        lanceur_.DemanderArret(ReferenceExtremes(taille));
        return;
    }
    if (!services_.TraitementPossible())
        return;
    if (const std::optional<QString> message = MessageTailleSansTirage(taille)) {
        TailleSansTirage(taille, *message);
        return;
    }
    const int longueur = Longueur(), tirages = bornes.Tirages(taille);
    const bool series = CheckBoxSeries->isChecked();
    const GenreResultats genre = GenreDesResultats(series, longueur, session_.Base.NbTirages);
    const Resultat<QStringList> stockees =
        LireResultats(CheminProgramme(NomFichierResultats(taille, genre)), taille);
    if (CheminLancementExtremes(longueur, tirages, stockees.ok()) == CheminExtremes::Reutiliser) {
        AfficherLignes(stockees.valeur());
        AfficherCompteListe();
        return;
    }
    // La fin reconnaît un arrêt à ce que le nombre de tirages est revenu à celui gardé : des
    // bornes déjà comptées sur cet intervalle (fichier absent ou refusé) ne sont pas gardées.
    bornes.NbTiragesSauve = tirages == longueur ? TiragesBornesAucun : tirages;
    bornes.Tirages(taille) = longueur;
    bornes_->FixerEnCours(taille, true);
    session_.Listes.ListeExtremes.Vider();
    AfficherLignes({});
    const int pas = PasRechercheExtremes(taille);
    CGauge->setRange(0, pas);
    services_.AfficherProgression(0, pas);
    lanceur_.DemarrerChrono();
    RecepteurRecherche recepteur;
    recepteur.Lignes = [this](const QStringList &lignes) {
        lignes_ += lignes;
        ListBox->Prolonger();
    };
    recepteur.Resultats = [this](const LotFiches &lot) {
        for (std::size_t i = 0; i < lot.size(); ++i)
            session_.Listes.ListeExtremes.Ajouter(lot[i]);
    };
    recepteur.Progression = [this, pas](int position) {
        CGauge->setValue(position);
        services_.AfficherProgression(position, pas);
    };
    recepteur.Bornes = [this](int k, std::optional<int> inf, int sup) {
        BorneInfSup &borne = session_.Bornes.Borne(k);
        borne.Inf = inf.value_or(borne.Inf);
        borne.Sup = sup;
    };
    lanceur_.Lancer(CreerRechercheExtremes(lanceur_.Instantane(), taille, series, bornes.Borne(taille).Sup),
                    std::move(recepteur), ReferenceExtremes(taille));
}

void TOngletCombinaisons::TailleSansTirage(int taille, const QString &message)
{
    services_.Messages().MessageInfo(message, QStringLiteral("Message"), QString());
    CalculerBornesSansTirage(session_.Bornes, taille, Longueur());
    AfficherLignes({});
    LabelCombEnListe->clear();
    AfficherBornes(taille);
    if (Longueur() == session_.Base.NbTirages && !CheckBoxSeries->isChecked())
        EcrireFichierBornes();
}

void TOngletCombinaisons::LancerBornes(int taille)
{
    if (!Occupe()) {
        const int indice = RadioGroup1->Indice();
        if (indice == 0 || indice == 1)
            modeStockage_ = indice == 0 ? PremierRangStocke : TousRangsStockes;
    }
    const SelectionNumeros &selection = session_.Selection;
    const std::vector<std::uint16_t> coches(selection.Selection.begin() + 1,
                                            selection.Selection.begin() + 1 + selection.Selection[0]);
    const std::vector<std::uint16_t> grises(selection.SelectionSecondaire.begin() + 1,
                                            selection.SelectionSecondaire.begin() + 1 +
                                                selection.SelectionSecondaire[0]);
    std::uint64_t &reference = ReferenceBornes(taille, qsizetype(coches.size()), !grises.empty());
    if (bornes_->EnCours(taille)) {
        lanceur_.DemanderArret(reference);
        return;
    }
    if (!services_.TraitementPossible())
        return;
    const std::optional<PanneauBornes::Bornes> bornes = bornes_->LireBornes(taille);
    if (!bornes) {
        services_.Messages().MessageInfo(
            QStringLiteral("Les bornes des combinaisons à %1 numéros ne sont pas calculées...").arg(taille),
            QStringLiteral("Message"),
            QStringLiteral(
                "Calculez-les au mode \"Combinaisons les plus ou moins sorties\", puis écrivez des "
                "nombres dans les deux bornes."));
        return;
    }
    const Resultat<DispositionFiche> disposition =
        CalculerDisposition(taille, modeStockage_, session_.Config.Gains);
    if (!disposition) {
        services_.Messages().MessageInfo(disposition.erreur(), QStringLiteral("Message"), QString());
        return;
    }
    const ParametresBornes parametres{bornes->Inf,          bornes->Sup, CheckBoxSeries->isChecked(),
                                      disposition.valeur(), coches,      grises};
    const auto tirages = lanceur_.Instantane();
    if (const std::optional<QString> refus = RefusRechercheBornes(*tirages, parametres)) {
        services_.Messages().MessageInfo(*refus, QStringLiteral("Message"), QString());
        return;
    }
    ViderListeMemoire();
    ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    memoire.FixerDisposition(disposition.valeur());
    RecepteurRecherche recepteur;
    recepteur.Resultats = [this](const LotFiches &lot) {
        for (std::size_t i = 0; i < lot.size(); ++i)
            session_.Listes.ListeMemoire.Ajouter(lot[i]);
    };
    if (qsizetype(coches.size()) == taille) {
        // La combinaison des cochés elle-même : sans fil, triée et montrée tout de suite.
        RapportDirect rapport(recepteur);
        RechercherBornes(*tirages, parametres, rapport);
        GroupBoxTri->MasquerTri();
        TrierEtAfficherComb(taille);
        return;
    }
    bornes_->FixerEnCours(taille, true);
    const int pas = PasRechercheBornes(parametres);
    CGauge->setRange(0, std::max(pas, 1));
    services_.AfficherProgression(0, std::max(pas, 1));
    lanceur_.DemarrerChrono();
    recepteur.Progression = [this, pas](int position) {
        CGauge->setValue(position);
        services_.AfficherProgression(position, std::max(pas, 1));
    };
    lanceur_.Lancer(CreerRechercheBornes(tirages, parametres), std::move(recepteur), reference);
}

void TOngletCombinaisons::ButtonTriProfondeurClick()
{
    if (GroupBoxTri->RangsEnCours()) {
        lanceur_.DemanderArret(lanceur_.References.RechercheRangs);
        return;
    }
    if (!services_.TraitementPossible())
        return;
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    GroupBoxTri->FixerRangsEnCours(true);
    const int pas = PasRemplissage(memoire.Nombre());
    CGauge->setRange(0, std::max(pas, 1));
    lanceur_.DemarrerChrono();
    retourRangs_ = std::make_shared<RetourRangs>(session_.Listes.ListeMemoire);
    RecepteurRecherche recepteur;
    recepteur.Resultats = [retour = retourRangs_](const LotFiches &lot) { retour->Recevoir(lot); };
    recepteur.Progression = [this](int position) { CGauge->setValue(position); };
    lanceur_.Lancer(std::make_shared<TRemplirRangsSearch>(
                        lanceur_.Instantane(), std::make_shared<const FichesARemplir>(FichesDe(memoire))),
                    std::move(recepteur), lanceur_.References.RechercheRangs);
}

void TOngletCombinaisons::LancerAdaptation()
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    const int pas = PasRemplissage(memoire.Nombre());
    services_.AfficherProgression(0, std::max(pas, 1));
    ComboBox1->setEnabled(false);
    services_.AfficherStatut(
        QStringLiteral("Adaptation de la liste en mémoire pour nouvel intervalle en cours..."));
    lanceur_.DemarrerChrono();
    retourRangs_ = std::make_shared<RetourRangs>(session_.Listes.ListeMemoire);
    RecepteurRecherche recepteur;
    recepteur.Resultats = [retour = retourRangs_](const LotFiches &lot) { retour->Recevoir(lot); };
    recepteur.Progression = [this, pas](int position) {
        services_.AfficherProgression(position, std::max(pas, 1));
    };
    lanceur_.Lancer(std::make_shared<TRemplirRangsAdaptationSearch>(
                        lanceur_.Instantane(), std::make_shared<const FichesARemplir>(FichesDe(memoire))),
                    std::move(recepteur), lanceur_.References.RechercheRangsAdaptation);
}

void TOngletCombinaisons::AdapterListeImportee()
{
    if (!services_.TraitementPossible())
        return;
    listeImporteeSysteme_ = true;
    modeStockage_ = session_.Listes.ListeMemoire.Mode();
    ViderListBox();
    LancerAdaptation();
}

int TOngletCombinaisons::ChoixStockage() const
{
    return RadioGroup1->Indice();
}

// --- Fins.

void TOngletCombinaisons::FinRechercheComb()
{
    if (lanceur_.Decompter() != 0)
        return;
    LabelTemps->setText(lanceur_.TexteTempsCalcul());
    CGauge->setValue(0);
    services_.AfficherProgression(0, 100);
    if (ComboBox1->currentIndex() == 1)
        GroupBoxTri->FixerTypeTri(TexteTriSimple);
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        if (!bornes_->EnCours(k))
            continue;
        bornes_->FixerEnCours(k, false);
        if (ComboBox1->currentIndex() == 1)
            FinBornes(k);
        else if (ComboBox1->currentIndex() == 0)
            FinExtremes(k);
    }
    if (GroupBoxTri->RangsEnCours())
        FinRangs();
    FinAdaptation();
}

void TOngletCombinaisons::FinExtremes(int taille)
{
    BornesRecherche &bornes = session_.Bornes;
    const bool series = CheckBoxSeries->isChecked();
    const int longueur = Longueur(), nbTirages = session_.Base.NbTirages;
    const PlanFinExtremes plan =
        PlanFinRechercheExtremes(taille, series, longueur, nbTirages, bornes.Tirages(taille),
                                 bornes.NbTiragesSauve, bornes.Borne(taille).Inf);
    if (plan.Cas == CasFinExtremes::Rien)
        return;
    BorneInfSup &borne = bornes.Borne(taille);
    QStringList lignes = lignes_;
    switch (plan.Choix) {
    case ChoixExtremes::AfficherListeExtremes:
        lignes = RemplirListeExtremes(session_.Listes.ListeExtremes, borne.Inf, borne.Sup);
        session_.Listes.ListeExtremes.Vider();
        break;
    case ChoixExtremes::FiltrerDeuxValeurs:
        if (plan.SupUnSiVide && lignes.isEmpty())
            borne.Sup = 1;
        FiltrerListeDeuxValeurs(lignes, borne.Inf, borne.Sup);
        break;
    case ChoixExtremes::FiltrerValeur:
        FiltrerListeValeur(lignes, borne.Sup);
        break;
    }
    const int capacite = session_.Config.CapaciteListe;
    if (lignes.size() > capacite) {
        lignes.resize(capacite);
        services_.Messages().MessageInfo(
            QStringLiteral("La liste a atteint sa capacité maximum..."), QStringLiteral("Message"),
            QStringLiteral(
                "Passez au Mode \"Combinaisons selon les bornes\" afin de stocker en mémoire et compter "
                "le nombre de combinaisons ayant atteint la limite supérieure..."));
    }
    AfficherLignes(lignes);
    const QString erreur = EcrireResultats(
        CheminProgramme(NomFichierResultats(taille, GenreDesResultats(series, longueur, nbTirages))), lignes);
    if (!erreur.isEmpty()) {
        // Sans son fichier, la recherche ne compte pas : le prochain clic la refera.
        bornes.Tirages(taille) = bornes.NbTiragesSauve;
        services_.Messages().MessageErreur(erreur, QStringLiteral("Erreur"), QString());
    } else if (plan.EcrireCombcalc) {
        EcrireFichierBornes();
    }
    AfficherBornes(taille);
    LabelCombEnListe->setText(lignes.isEmpty() && plan.CompteSansZero ? QString()
                                                                      : QString::number(lignes.size()));
}

void TOngletCombinaisons::FinBornes(int taille)
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    const int premier = session_.Config.Gains.PremierRangGain[std::size_t(taille)];
    const DispositionTri disposition = DispositionOptionsTri(memoire.Mode(), taille, premier);
    if (disposition.Rangs)
        nbRangsRemplis_ = 0;
    GroupBoxTri->Disposer(disposition, memoire.Nombre());
    TrierEtAfficherComb(taille);
    if (taille >= 4 && bornes_->TailleTea() == taille)
        LancerAdaptation();
}

void TOngletCombinaisons::FinRangs()
{
    GroupBoxTri->FixerRangsEnCours(false);
    nbRangsRemplis_ = retourRangs_ ? retourRangs_->Passees() : 0;
    retourRangs_.reset();
    if (nbRangsRemplis_ == session_.Listes.ListeMemoire.Nombre())
        GroupBoxTri->RangsRemplis(session_.Listes.ListeMemoire.Mode());
    else
        nbRangsRemplis_ = 0;
}

void TOngletCombinaisons::FinAdaptation()
{
    if (ComboBox1->isEnabled() || Occupe())
        return;
    retourRangs_.reset();
    ComboBox1->setEnabled(true);
    services_.AfficherStatut(QString());
    AdvAlertWindow1->Montrer();
    if (!listeImporteeSysteme_)
        return;
    // Après l'importation d'un système : la liste importée, triée et montrée comme après une
    // recherche de sa taille.
    services_.MontrerPage(PageFenetre::CombinaisonsN);
    if (SelectionsPanel->Ouvert())
        SelectionsPanel->SelectionsPanelClick();
    listeImporteeSysteme_ = false;
    const int K = session_.Listes.ListeMemoire.K();
    if (K >= TailleMinBornes && K <= TailleMaxBornes)
        bornes_->FixerEnCours(K, true);
    lanceur_.Compter();
    FinRechercheComb();
}

// --- Statistiques d'une combinaison.

void TOngletCombinaisons::ListBoxClick()
{
    const QModelIndex courant = ListBox->currentIndex();
    if (!courant.isValid())
        return;
    pageStats_->FixerIndice(QString::number(courant.row() + 1));
    if (ModeOnglet == 2 && listesTampons_->GlisserVerrouille())
        return;
    const Resultat<std::vector<std::uint16_t>> numeros = NumerosAvantParenthese(courant.data().toString());
    if (!numeros || numeros->size() < 2)
        return;
    AfficherStatsCombinaison(numeros.valeur(), true);
    if (numeros->size() >= 5 && numeros->size() <= 9)
        emit combinaisonNCDemandee(numeros.valeur());
}

void TOngletCombinaisons::AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire)
{
    if (NotebookStats->currentIndex() != PageStats) {
        NotebookStats->setCurrentIndex(PageStats);
        CheckBoxOptions->setChecked(false);
    }
    pageStats_->AfficherStatsCombinaison(numeros, enMemoire);
}

void TOngletCombinaisons::AfficherStatsGrille(const TGrille &grille)
{
    if (grille.NbNumeros() < 1 || grille.NbNumeros() > MaxNumerosLigneSelection)
        return;
    const std::vector<std::uint16_t> numeros(grille.Numeros.begin(), grille.Numeros.end());
    AfficherStatsCombinaison(numeros, ChercherCombinaison(session_.Listes.ListeMemoire, numeros) >= 0);
}

void TOngletCombinaisons::ButtonPositionClick()
{
    if (!services_.TraitementPossible())
        return;
    const QString titre = pageStats_->Titre();
    const auto numeros = NumerosDuTitre(titre);
    const qsizetype indice = numeros ? ChercherCombinaison(session_.Listes.ListeMemoire, *numeros) : -1;
    if (indice < 0) {
        services_.Messages().MessageInfo(QStringLiteral("Cette combinaison n'est pas en mémoire..."),
                                         QStringLiteral("Message"), QString());
        return;
    }
    if (afficheMemoire_ && indice < ListBox->NbRangees())
        ListBox->SelectionnerRangee(int(indice));
    services_.Messages().MessageInfo(titre + QStringLiteral("   !! \n\n"), QStringLiteral("Message"),
                                     QStringLiteral("Position dans la liste en mémoire :\n\nIndice :    ") +
                                         QString::number(indice + 1));
}

void TOngletCombinaisons::CopierversBulletins1Click(const std::vector<int> &rangees)
{
    if (rangees.empty() || !services_.TraitementPossible() ||
        !AjoutGrillesPermis(session_, services_.Messages(), false))
        return;
    const BilanCopieGrilles bilan = CopierVersGrilles(session_.Listes.ListeMemoire, rangees,
                                                      session_.Config.Gains.ValeursGain[0], session_.Grilles);
    if (bilan.Message)
        services_.Messages().MessageInfo(QStringLiteral("Tous les bulletins sont remplis..."),
                                         QStringLiteral("Message"), *bilan.Message);
    emit grillesChoixAjoutees();
}
