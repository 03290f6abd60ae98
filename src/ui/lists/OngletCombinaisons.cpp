#include "ui/lists/OngletCombinaisons.h"

#include "core/lists/OptionsTri.h"
#include "core/lists/ResumeTraitement.h"
#include "core/search/ChangementIntervalle.h"
#include "core/stats/RecalculTables.h"
#include "platform/Controles.h"
#include "platform/GroupeRadio.h"
#include "platform/Messagerie.h"
#include "platform/alerte/FenetreAlerte.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/GroupeTri.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/search/PanneauBornes.h"
#include "ui/stats/Intervalle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int CourseVolet = 131;     // le volet des options glisse de 131 pixels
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
    : Onglet(session, services, "Keno4", parent)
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

    CheckBoxOptions = CreerControle<QCheckBox>(this, "CheckBoxOptions", QStringLiteral("Options de Calcul"));
    NotebookStats = new QStackedWidget(this);
    NotebookStats->setObjectName("NotebookStats");
    auto *stats = new QWidget(NotebookStats);
    stats->setObjectName("Stats");
    RxLabelIndice = Etiquette(stats, "RxLabelIndice");
    (new QVBoxLayout(stats))->addWidget(RxLabelIndice, 0, Qt::AlignTop);
    NotebookStats->insertWidget(PageStats, stats);
    NotebookStats->insertWidget(PageOptions, ConstruirePageOptions());
    auto *manipulation = new QWidget(NotebookStats);
    manipulation->setObjectName("Manipulation");
    NotebookStats->insertWidget(PageManipulation, manipulation);

    auto *droite = new QVBoxLayout;
    droite->addWidget(CheckBoxOptions);
    droite->addWidget(NotebookStats, 1);
    auto *milieu = new QHBoxLayout;
    milieu->addWidget(ConstruireZoneListe(), 2);
    milieu->addLayout(droite, 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(recherche);
    page->addLayout(milieu, 1);
    page->setContentsMargins(6, 6, LargeurBordVolet + 6, 6);
    ConstruireVoletOptions();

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
    connect(GroupBoxTri, &GroupeTri::triDemande, this, &TOngletCombinaisons::ButtonTriClick);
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
    OptionsPanel->resize(LargeurBordVolet + CourseVolet, 190);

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

void TOngletCombinaisons::PlacerVoletOptions()
{
    const int x = width() - LargeurBordVolet - (voletSorti_ ? CourseVolet : 0);
    OptionsPanel->move(x, height() / 3);
    OptionsPanel->raise();
}

void TOngletCombinaisons::resizeEvent(QResizeEvent *evenement)
{
    Onglet::resizeEvent(evenement);
    PlacerVoletOptions();
}

void TOngletCombinaisons::OptionsPanelClick()
{
    voletSorti_ = !voletSorti_;
    Image6->setVisible(voletSorti_);
    Image7->setVisible(!voletSorti_);
    auto *glissement = new QPropertyAnimation(OptionsPanel, "pos", OptionsPanel);
    glissement->setDuration(DureeVoletMs);
    glissement->setEndValue(
        QPoint(width() - LargeurBordVolet - (voletSorti_ ? CourseVolet : 0), OptionsPanel->y()));
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- Initialisation et base.

void TOngletCombinaisons::Initialiser()
{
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
    RxLabelIndice->clear();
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
    Q_UNUSED(taille)
    RemplirListeMemoire();
    GroupBoxTri->ActiverBoutonTri(true);
}

void TOngletCombinaisons::ViderListeMemoire()
{
    session_.Listes.ListeMemoire.Vider();
    session_.Listes.TriMemoire.OublierTri(session_.Listes.ListeMemoire.Mode());
    LabelCombEnMemoire->clear();
    ViderListBox();
    LabelCombEnListe->clear();
}

// --- Bornes.

void TOngletCombinaisons::InitialiserBornes()
{
    const int longueur = session_.TirageSup() - session_.TirageInf() + 1;
    for (int k = 2; k <= 10; ++k) {
        const BorneInfSup borne = session_.Bornes.Bornes[k - 2];
        const int tirages = session_.Bornes.TiragesBornes[k - 2];
        EtatEditionsBornes etat;
        etat.Minimum = etat.PositionInf = borne.Inf;
        etat.Maximum = etat.PositionSup = borne.Sup;
        if (tirages == longueur) {
            etat.TexteInf = QString::number(borne.Inf);
            etat.TexteSup = QString::number(borne.Sup);
            bornes_->Afficher(k, etat, QStringLiteral("Borne Inf calculée pour %1 tirages").arg(tirages),
                              QStringLiteral("Borne Sup calculée pour %1 tirages").arg(tirages));
        } else {
            etat.TexteInf = etat.TexteSup = TexteNonCalcule;
            bornes_->Afficher(k, etat, QStringLiteral("Borne Inf en attente de calcul"),
                              QStringLiteral("Borne Sup en attente de calcul"));
        }
    }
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
