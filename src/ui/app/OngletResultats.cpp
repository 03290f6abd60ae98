/*
 * The results tab: a left column holding the number panel (Panel1) and the play grids
 * (GrillesResultats), and a right column with a navigation row, the drawn balls, the draw identity
 * with its JOKER+ field, the report grids, the mode label and the commands. Each change of date,
 * number or draw of the day goes to a NavigationResultats object, and AfficherEtatNavigation then
 * repaints every control from that object's state. Mode changes announced by the session reach
 * SuivreMode, whose Disposer call sets what is visible and enabled. In update mode, panel clicks,
 * « &Effacer » and « &Supprimer » go to MiseAJourResultats; otherwise they go to the grids.
 * Initialiser must run before any navigation, because it creates navigation_, which several
 * methods use without checking for null.
 */
#include "ui/app/OngletResultats.h"

#include "core/app/BullesNumeros.h"
#include "core/app/Echelle.h"
#include "core/app/FichiersResultats.h"
#include "core/app/Formats.h"
#include "core/app/TextesResultats.h"
#include "core/stats/EcartsSuites.h"
#include "platform/ChampDateLongue.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bouton/HautBas.h"
#include "ui/app/About.h"
#include "ui/app/MiseAJourResultats.h"
#include "ui/app/MontantJackpot.h"
#include "ui/commun/GrilleRapports.h"
#include "ui/commun/PanneauNumeros.h"
#include "ui/grids/GrillesResultats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Button75 switches between these two texts and tooltips, and ReserverLargeur sizes it for the
// longer text so that the row does not move.
const QString TexteFiltrer = QStringLiteral("&Filtrer la base des tirages");
const QString BulleFiltrer = QStringLiteral("Filtrer la base des tirages");
const QString TexteRetour = QStringLiteral("&Retour à la base totale des tirages");
const QString BulleRetour = QStringLiteral("Revenir à la base totale des tirages");
// Marine is the resting colour of the mode label, and Timer2Timer compares the label's colour with
// it to decide whether the label is showing or blinked out.
const QColor Marine(0, 0, 0x80);

// The value holds red in its low byte, green in the next and blue in the third, so 0x00FF0000
// becomes QColor(0, 0, 255) and 0x000080 becomes QColor(128, 0, 0).
QColor CouleurBgr(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
} // namespace

// The construction order matters: grilles_ must exist before the report cell is built, because
// that cell uses its random-grid widget. ConstruireCommandes creates miseAJour_, which Disposer
// reads, and that is why SuivreMode runs last.
OngletResultats::OngletResultats(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno1", parent)
{
    Panel1 = new PanneauNumeros(session_, this);
    // The two report grids differ only in their second argument (9 and 4). GrilleRapportsVisible
    // picks AdvStringGrid8 when navigation reports four-row reports.
    AdvStringGrid6 = new GrilleRapports("AdvStringGrid6", 9, this);
    AdvStringGrid8 = new GrilleRapports("AdvStringGrid8", 4, this);
    // Shown again only by MontrerRapportsVisibles, when the chosen draw needs it.
    AdvStringGrid8->hide();
    RxLabelMode = new QLabel(this);
    RxLabelMode->setObjectName("RxLabelMode");
    RxLabelMode->setAlignment(Qt::AlignCenter);
    QFont policeMode = RxLabelMode->font();
    policeMode.setBold(true);
    policeMode.setPointSize(14);
    RxLabelMode->setFont(policeMode);
    // The hover colouring of the label is done in eventFilter.
    RxLabelMode->installEventFilter(this);

    // À gauche, le panneau et les grilles, d'une largeur qui ne change pas d'un mode à l'autre.
    auto *colonne = colonneGauche_ = new QWidget(this);
    // The grids receive the tab itself as their host, so they call back into TirageAffiche,
    // ChoisirDate, RepeindreTirage and the other host methods below.
    grilles_ = new GrillesResultats(session_, services_, *this, colonne);
    // À droite, ce que la sélection des grilles cache garde sa place : le mode et les commandes
    // restent où ils sont. Les rapports du 1er et du 2nd tirage et les grilles au hasard de la
    // sélection se relaient à la même place.
    QWidget *auHasard = grilles_->GrillesAuHasard();
    auto *rapports = new QGridLayout;
    // All three widgets sit in the same cell (0, 0), and only one is meant to be visible at a
    // time, so they replace each other without changing the layout.
    for (QWidget *relais : std::initializer_list<QWidget *>{AdvStringGrid6, AdvStringGrid8, auHasard})
        rapports->addWidget(relais, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto *droite = new QVBoxLayout;
    droite->addWidget(ConstruireNavigation());
    droite->addWidget(ConstruireBoules());
    droite->addWidget(ConstruireIdentite());
    droite->addLayout(rapports);
    droite->addWidget(RxLabelMode);
    droite->addWidget(ConstruireCommandes());
    droite->addStretch();
    GarderPlaceCache({ligneNavigation_, Panel2, identite_, AdvStringGrid6, AdvStringGrid8, auHasard});
    // Panel1 was created as a child of the tab before this column existed, so it is moved into the
    // column here.
    Panel1->setParent(colonne);
    auto *gauche = new QVBoxLayout(colonne);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->addWidget(Panel1, 0, Qt::AlignHCenter);
    gauche->addWidget(grilles_);
    gauche->addStretch();
    // This must follow the filling of the column: it reads the size hints of Panel1 and grilles_.
    AjusterColonneGauche();
    auto *disposition = new QHBoxLayout(this);
    disposition->addWidget(colonne);
    disposition->addLayout(droite, 1);

    // The timer drives the blinking of the mode label: one tick every 500 ms until Timer2Timer
    // stops it.
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &OngletResultats::Timer2Timer);
    connect(grilles_, &GrillesResultats::grilleConsultee, this, &OngletResultats::grilleConsultee);
    connect(Panel1, &PanneauNumeros::communsBascule, this, &OngletResultats::CommunsButtonClick);
    connect(Panel1, &PanneauNumeros::boutonClique, this, &OngletResultats::Button1Click);
    connect(&session_, &Session::modeResultatsChange, this, &OngletResultats::SuivreMode);
    // Called once directly, so the mode that exists at construction is laid out before any signal
    // arrives.
    SuivreMode();
}

QWidget *OngletResultats::ConstruireNavigation()
{
    auto *ligne = ligneNavigation_ = new QWidget(this);
    DateTimePicker = new ChampDateLongue("DateTimePicker", ligne);
    DateTimePicker->setToolTip(QStringLiteral("Sélection de tirages par date"));
    EditTirGlob = CreerSaisieChiffres(ligne, "EditTirGlob", QString(), 4, 60,
                                      QStringLiteral("Sélection de tirages par numéro"));
    // Gaining focus triggers EditTirGlobEnter through eventFilter.
    EditTirGlob->installEventFilter(this);
    UpDown2 = new HautBas(ligne);
    UpDown2->setObjectName("UpDown2");
    ComboBox3 = new QComboBox(ligne);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->addItems({QStringLiteral("1er"), QStringLiteral("2nd")});
    ComboBox3->setToolTip(QStringLiteral("Sélection du 1er ou 2nd Tirage"));

    auto *disposition = new QHBoxLayout(ligne);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(DateTimePicker, 1);
    disposition->addWidget(EditTirGlob);
    disposition->addWidget(UpDown2);
    disposition->addWidget(ComboBox3);

    connect(DateTimePicker, &QDateEdit::userDateChanged, this, &OngletResultats::DateTimePickerChange);
    // Qt emits textEdited only for user typing, not for setText, so MontrerNumeroTirage can
    // rewrite the field without coming back here.
    connect(EditTirGlob, &QLineEdit::textEdited, this, [this](const QString &) { EditTirGlobChange(); });
    // activated fires only for a user choice, so the setCurrentIndex in AfficherEtatNavigation
    // does not call ComboBox3Change again.
    connect(ComboBox3, &QComboBox::activated, this, &OngletResultats::ComboBox3Change);
    // A click on the arrows sends its position as text through ChoisirNumero, the same path as a
    // typed number.
    connect(UpDown2, &HautBas::Clic, this,
            [this](int position) { ChoisirNumero(QString::number(position)); });
    return ligne;
}

QWidget *OngletResultats::ConstruireBoules()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumHeight(44);
    AdvGDIPPicture1 = new QLabel(Panel2);
    AdvGDIPPicture1->setObjectName("AdvGDIPPicture1");
    AdvGDIPPicture1->setPixmap(
        QPixmap(":/images/chance.png").scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Six balls, Label1 to Label6. Index 5 is the chance ball, recoloured in red after the loop
    // and shown only when DisposerBoules allows it.
    for (int k = 0; k < 6; ++k) {
        Boules[k] = new BoutonLumineux(Panel2);
        Boules[k]->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        Boules[k]->FixerRond(true);
        Boules[k]->FixerAspect({Qt::yellow, QColor(0, 0, 0x80), QColor(0, 0, 0x80), QColor(0xD2, 0xD2, 0xFF),
                                QColor(0, 0, 0x80), QColor(0x7D, 0x7D, 0xFF)});
        QFont police = Boules[k]->font();
        police.setBold(true);
        police.setPointSize(12);
        Boules[k]->setFont(police);
        // The lambda captures k, so Label1Click receives the ball number from 1 to 6.
        connect(Boules[k], &QAbstractButton::clicked, this, [this, k] { Label1Click(k + 1); });
    }
    Boules[5]->FixerAspect({Qt::yellow, QColor(0x9D, 0, 0), QColor(0x9D, 0, 0), QColor(0xFF, 0xD2, 0xD2),
                            QColor(0x9D, 0, 0), QColor(0xFF, 0x09, 0x09)});
    return Panel2;
}

QWidget *OngletResultats::ConstruireIdentite()
{
    auto *ligne = identite_ = new QWidget(this);
    LabelTirageNum = new QLabel(ligne);
    LabelTirageNum->setObjectName("LabelTirageNum");
    LabelTirageAn = new QLabel(ligne);
    LabelTirageAn->setObjectName("LabelTirageAn");
    numeroTirage_ = {CreerControle<QLabel>(ligne, "LabelTirageFixeNum", QStringLiteral("Tirage n°")),
                     LabelTirageNum, CreerControle<QLabel>(ligne, "LabelTirageFixeAn", QStringLiteral("de")),
                     LabelTirageAn};
    Label78 = CreerControle<QLabel>(ligne, "Label78", QStringLiteral("JOKER+"));
    // Le numéro JOKER+ : sept chiffres séparés par des points, « _ » à la place de chacun quand
    // le champ est vide.
    auto *joker = new SaisieChiffres(0, ligne);
    joker->FixerCode(7, u'.');
    joker->setPlaceholderText(QStringLiteral("_._._._._._._"));
    MaskEdit1 = joker;
    MaskEdit1->setObjectName("MaskEdit1");
    // Read-only outside editing. Disposer makes it writable while a record is being edited or at
    // the JOKER+ numbers step of a receipt.
    MaskEdit1->setReadOnly(true);
    MaskEdit1->setToolTip(QStringLiteral("Numéro Joker+"));
    MaskEdit1->setMaximumWidth(140);
    auto *disposition = new QHBoxLayout(ligne);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QLabel *etiquette : numeroTirage_)
        disposition->addWidget(etiquette);
    disposition->addStretch();
    disposition->addWidget(Label78);
    disposition->addWidget(MaskEdit1);
    return ligne;
}

QWidget *OngletResultats::ConstruireCommandes()
{
    auto *commandes = new QWidget(this);
    Button75 = CreerControle<QPushButton>(commandes, "Button75", TexteFiltrer, BulleFiltrer);
    ReserverLargeur(Button75, TexteFiltrer, TexteRetour);
    ButtonApropos = CreerControle<QPushButton>(commandes, "ButtonApropos", QStringLiteral("I&nfos"),
                                               QStringLiteral("Informations sur le logiciel"));
    ButtonAide =
        CreerControle<QPushButton>(commandes, "ButtonAide", QStringLiteral("Aide"),
                                   QStringLiteral("Aide de l'application (raccourci par la touche F1)"));
    Exit = CreerControle<QPushButton>(commandes, "Exit", QStringLiteral("&Quitter"),
                                      QStringLiteral("Quitter l'application"));
    // Partagés avec les grilles de jeu, cachés hors de l'édition d'un enregistrement.
    DeSelect = CreerControle<QPushButton>(commandes, "DeSelect", QStringLiteral("&Effacer"),
                                          QStringLiteral("Désélectionner les numéros"));
    SupprGrille = CreerControle<QPushButton>(commandes, "SupprGrille", QStringLiteral("&Supprimer"),
                                             QStringLiteral("Supprimer l'enregistrement en cours"));
    DeSelect->hide();
    SupprGrille->hide();
    // The update mode receives the tab's controls through VueTirage, and its own buttons are
    // created inside commandes, so the layouts below can place them.
    miseAJour_ = new MiseAJourResultats(
        session_, services_, *this, VueTirage{Panel1, Boules, MaskEdit1, {AdvStringGrid6, AdvStringGrid8}},
        commandes);

    // Chaque commande garde sa place d'un mode à l'autre, et chaque rangée la largeur du mode qui les
    // montre toutes : la page ne s'élargit pas. « &Effacer » et « &Supprimer » de la saisie suivent
    // « I&nfos » et « Aide », pas plus loin : atteignables sans défiler sur un petit écran.
    // « &Vider les rapports », montré seulement en édition, où « &Quitter » est caché, prend sa case :
    // la rangée du filtre, qui garde la place du plus long de ses textes, reste assez étroite pour
    // qu'à 800 × 600 le numéro JOKER+ d'un reçu tienne dans la vue avec son étiquette.
    auto *ligneFiltre = new QHBoxLayout;
    // The filter button and the two update-mode buttons share one row.
    for (QPushButton *bouton : {Button75, miseAJour_->BoutonMiseAJour, miseAJour_->AjoutLibre})
        ligneFiltre->addWidget(bouton);
    ligneFiltre->addStretch();
    auto *ligneCommandes = new QHBoxLayout;
    for (QPushButton *bouton : {ButtonApropos, ButtonAide, DeSelect, SupprGrille})
        ligneCommandes->addWidget(bouton);
    ligneCommandes->addStretch();
    // Exit and VideRapports sit in the same right-aligned cell. Disposer hides Exit while a record
    // is being edited, and that is when the other button takes its place.
    auto *caseQuitter = new QGridLayout;
    caseQuitter->addWidget(Exit, 0, 0, Qt::AlignRight);
    caseQuitter->addWidget(miseAJour_->VideRapports, 0, 0, Qt::AlignRight);
    ligneCommandes->addLayout(caseQuitter);
    // The search covers every button under commandes, including those created by
    // MiseAJourResultats, so hiding any of them leaves its space empty.
    for (QPushButton *bouton : commandes->findChildren<QPushButton *>())
        GarderPlaceCache({bouton});
    auto *disposition = new QVBoxLayout(commandes);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addLayout(ligneFiltre);
    disposition->addLayout(ligneCommandes);

    connect(Button75, &QPushButton::clicked, this, &OngletResultats::Button75Click);
    connect(ButtonApropos, &QPushButton::clicked, this, &OngletResultats::ButtonAproposClick);
    connect(ButtonAide, &QPushButton::clicked, this, &OngletResultats::ButtonAideClick);
    connect(Exit, &QPushButton::clicked, this, &OngletResultats::ExitClick);
    connect(DeSelect, &QPushButton::clicked, this, &OngletResultats::DeSelectClick);
    connect(SupprGrille, &QPushButton::clicked, this, &OngletResultats::SupprGrilleClick);
    return commandes;
}

// The same panel signal serves two purposes: filling in a record in update mode, or picking
// numbers in the grids in any other mode.
void OngletResultats::Button1Click(int controle)
{
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour))
        miseAJour_->BoutonPanneauClique(controle);
    else
        grilles_->Button1Click(controle);
}

void OngletResultats::DeSelectClick()
{
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour))
        miseAJour_->ViderSaisie();
    else
        grilles_->DeSelectClick();
}

// The tab does not own the dialogs. They must be set before Button75Click or ButtonAproposClick
// runs, because both use them without a null check.
void OngletResultats::FixerDialogues(TAboutBox *aPropos, TMontantJackpotBox *filtre)
{
    aPropos_ = aPropos;
    dialogueFiltre_ = filtre;
}

// Creates the navigation from the BaseRecente setting. Every method that uses navigation_ without
// a check depends on this call.
void OngletResultats::Initialiser()
{
    navigation_ = std::make_unique<NavigationResultats>(session_.Config().BaseRecente);
    // The arrows range from the first draw (1) to the last (NbTirages).
    UpDown2->FixerBornes(1, session_.Base().NbTirages);
    // The date picker cannot go past today.
    DateTimePicker->setMaximumDate(QDate::currentDate());
    DateTimePicker->setDate(QDate::currentDate());
    MaskEdit1->clear();
    EditTirGlob->setCursor(Curseur(31));
    for (GrilleRapports *grille : {AdvStringGrid6, AdvStringGrid8})
        grille->FixerTauxEuro(session_.Config().EuroCalc1.Taux());
}

// Grids first, then the balls and the left column, whose width depends on the new sizes.
void OngletResultats::MettreAEchelle(double facteurZoom)
{
    for (GrilleRapports *grille : {AdvStringGrid6, AdvStringGrid8})
        grille->MettreAEchelle(facteurZoom);
    DisposerBoules();
    AjusterColonneGauche();
}

void OngletResultats::AjusterColonneGauche()
{
    colonneGauche_->setFixedWidth(std::max(Panel1->sizeHint().width(), grilles_->sizeHint().width()));
}

// After the base is replaced, the arrows cover the new count and point to its last draw.
void OngletResultats::BaseChangee()
{
    UpDown2->FixerBornes(1, session_.Base().NbTirages);
    UpDown2->FixerPosition(session_.Base().NbTirages);
}

// Takes the last record of the base, so the base must contain at least one draw. TirageDuJour
// equal to 2 selects the « 2nd » entry (index 1); any other value selects « 1er ».
void OngletResultats::MontrerDernierTirage()
{
    const TTirage &dernier = session_.Base().Tirages[session_.Base().NbTirages - 1];
    navigation_->ChoisirTirageDuJour(Source(), dernier.TirageDuJour == 2 ? 1 : 0);
    // If the stored date does not convert to a valid date, the navigation's current date is used
    // again.
    ChoisirDate(EntierVersDate(dernier.Date).value_or(navigation_->Date()));
    Clignoter();
}

void OngletResultats::MontrerTirage(int numero)
{
    // La date du tirage d'abord : une date sans tirage montrée avant ne compte plus (sinon le
    // numéro écrit céderait la place au tirage d'avant cette date).
    // Le tirage en cours de modification ne cède pas la place : « Valider » l'écrirait ailleurs.
    if (miseAJour_->EditionEnCoursOuMessage())
        return;
    // The clamp is used only to find the date: with 3000 draws, numero 5000 reads the date of
    // index 2999, while ChoisirNumero below still receives the unclamped text.
    const int n = std::clamp(numero, 1, session_.Base().NbTirages) - 1;
    if (const auto date = EntierVersDate(session_.Base().Tirages[n].Date))
        navigation_->ChoisirDate(Source(), *date);
    ChoisirNumero(QString::number(numero));
}

bool OngletResultats::QuitterModesGrilles()
{
    return grilles_->QuitterModesGrilles();
}

void OngletResultats::MontrerTirageEtBouton(int numero, int bouton)
{
    MontrerTirage(numero);
    // The button is pressed only outside update mode, and only when it is not already down, so a
    // repeated call never presses it a second time.
    if (!session_.Mode().Est(ModeResultats::Etat::MiseAJour) && !session_.Panneau().Enfonce(bouton))
        grilles_->PresserBouton(bouton, true);
}

void OngletResultats::ConsulterGrilleChoix(int tirage, int grille)
{
    MontrerTirage(tirage);
    grilles_->ConsulterGrilleChoix(grille);
}

void OngletResultats::GrillesChoixAjoutees()
{
    grilles_->GrillesChoixAjoutees();
}

// Returns 0 while Initialiser has not yet run.
int OngletResultats::NumeroTirageMontre() const
{
    return navigation_ ? navigation_->NumeroMontre() : 0;
}

// Events are never consumed here: after the focus or hover handling, each one still goes to
// Onglet::eventFilter.
bool OngletResultats::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == EditTirGlob && evenement->type() == QEvent::FocusIn)
        EditTirGlobEnter();
    if (objet == RxLabelMode && (evenement->type() == QEvent::Enter || evenement->type() == QEvent::Leave)) {
        // Survol : vert clair ; au départ de la souris, bleu marine.
        QPalette palette = RxLabelMode->palette();
        palette.setColor(QPalette::WindowText,
                         evenement->type() == QEvent::Enter ? QColor(0, 255, 0) : Marine);
        RxLabelMode->setPalette(palette);
    }
    return Onglet::eventFilter(objet, evenement);
}

// --- Consultation.

void OngletResultats::DateTimePickerChange(const QDate &date)
{
    // Every date change, whether typed or chosen through ChoisirDate, goes through the navigation
    // and then a full repaint.
    navigation_->ChoisirDate(Source(), date);
    AfficherEtatNavigation();
}

void OngletResultats::EditTirGlobChange()
{
    ChoisirNumero(EditTirGlob->text());
}

// If the text does not convert, the error is reported and the field goes back to the number the
// navigation still holds, with no repaint.
void OngletResultats::ChoisirNumero(const QString &texte)
{
    const auto resultat = navigation_->ChangerNumero(Source(), texte);
    if (!resultat) {
        services_.Messages().SignalerErreurConversion(resultat.erreur());
        MontrerNumeroTirage();
        return;
    }
    AfficherEtatNavigation();
}

void OngletResultats::ComboBox3Change(int choix)
{
    // Switching between 1st and 2nd on a date with no draw, in update mode, decides whether the
    // chance buttons can be entered. choix 1 means the second draw.
    navigation_->ChoisirTirageDuJour(Source(), choix);
    AfficherEtatNavigation();
    // En mise à jour, le tirage à saisir dit si les chances se saisissent.
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour) && navigation_->TirageAffiche() < 0)
        miseAJour_->PermettreChances(DateVersEntier(navigation_->Date()), navigation_->TirageDuJour() == 1);
}

void OngletResultats::EditTirGlobEnter()
{
    // Entrée dans la zone après une date sans tirage : le tirage d'avant cette date.
    if (navigation_ && navigation_->DateSansTirage()) {
        // Only after a date with no draw: the navigation moves to the draw before that date, as
        // the comment above says.
        navigation_->EntrerNumero(Source());
        AfficherEtatNavigation();
    }
}

// Built fresh on each call, so the navigation always sees the session's current base, its mode and
// its first draw with a chance number.
SourceNavigation OngletResultats::Source() const
{
    return {session_.Base(), session_.Mode().Est(ModeResultats::Etat::MiseAJour),
            session_.PremierTirageChance()};
}

// The single repaint of the whole tab from the navigation state. The update mode is told first, so
// that « &Modifier » follows the draw about to be shown.
void OngletResultats::AfficherEtatNavigation()
{
    const NavigationResultats &nav = *navigation_;
    miseAJour_->SuivreTirageAffiche();
    // Blocks the picker's signals while its date is set, so that DateTimePickerChange does not run
    // again in the middle of this repaint.
    const QSignalBlocker bloqueDate(DateTimePicker);
    DateTimePicker->setDate(nav.Date());
    ComboBox3->setCurrentIndex(nav.TirageDuJour());
    MontrerNumeroTirage();
    MontrerRapportsVisibles();
    DisposerBoules();
    // A draw is shown: it is painted, the grids are told, and the clearing below is skipped.
    if (nav.TirageAffiche() >= 0) {
        AfficherTirage(nav.TirageAffiche());
        grilles_->TirageChange();
        return;
    }
    // Date sans tirage. En mise à jour, un tirage à saisir : panneau vidé, bulles gardées.
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour)) {
        // In update mode the panel is emptied so that a new draw can be entered.
        miseAJour_->ViderSaisie();
    } else {
        ConstruireBullesNumeros(-1);
        // Nothing is painted on the panel, so only the reports are cleared. This return also skips
        // the clearing of the labels, the JOKER+ field and the balls below.
        if (peinture_.AucunTirageAffiche) {
            EffacerRapports();
            grilles_->TirageChange();
            return;
        }
        EffacerTirageBoutons();
    }
    LabelTirageNum->clear();
    LabelTirageAn->clear();
    MaskEdit1->clear();
    for (BoutonLumineux *boule : Boules)
        boule->setText(QString());
    EffacerRapports();
    grilles_->TirageChange();
}

void OngletResultats::MontrerNumeroTirage()
{
    // Réécrit seulement quand il change : la saisie en cours garde son curseur.
    if (EditTirGlob->text() != navigation_->TexteNumero())
        EditTirGlob->setText(navigation_->TexteNumero());
}

// The navigation shows the inserted record under its index. The upper bound of the arrows is read
// again from the base, because the insertion changes the count.
void OngletResultats::MontrerEnregistrementInsere(int n, const JourEtAnnee &identite)
{
    navigation_->MontrerInsertion(n);
    MontrerNumeroTirage();
    MontrerIdentite(identite);
    UpDown2->FixerBornes(1, session_.Base().NbTirages);
}

// n is a 0-based index, while the arrows count from 1, hence n + 1.
void OngletResultats::AfficherTirage(int n)
{
    UpDown2->FixerPosition(n + 1);
    AfficherRapportsTirage(n);
    AfficherNumeroTirage(n);
    MaskEdit1->setText(TexteJoker(session_.Base().Tirages[n].JokerPlus));
    // In update mode the draw is loaded into the panel for input, instead of being painted with
    // its tooltips.
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour)) {
        miseAJour_->ChargerTirageSaisie(n);
        return;
    }
    PeindreTirageBoutons(n);
    ConstruireBullesNumeros(n);
}

// With the chance ball, five balls 37 wide at a step of 42 start at 6, 48, 90, 132 and 174 (the
// last ends at 211), followed by the picture at 216 and the chance ball at 258. Without it, five
// balls 67 wide at a step of 72 start at 6, 78, 150, 222 and 294. Every x and width passes through
// AEchelle; the top stays at 2.
void OngletResultats::DisposerBoules()
{
    // Avec la chance : cinq boules étroites et la boule chance ; sinon cinq larges.
    const double zoom = session_.Config().Echelle.FacteurZoom;
    const bool chance = navigation_ && navigation_->BouleChanceVisible();
    const int largeur = chance ? 37 : 67;
    const int pas = chance ? 42 : 72;
    const int hauteur = AEchelle(37, zoom);
    for (int k = 0; k < 5; ++k)
        Boules[k]->setGeometry(AEchelle(6 + pas * k, zoom), 2, AEchelle(largeur, zoom), hauteur);
    AdvGDIPPicture1->setGeometry(AEchelle(216, zoom), 2, AEchelle(37, zoom), hauteur);
    Boules[5]->setGeometry(AEchelle(258, zoom), 2, AEchelle(37, zoom), hauteur);
    AdvGDIPPicture1->setVisible(chance);
    Boules[5]->setVisible(chance);
    // The panel keeps 2 pixels above and below the scaled ball height.
    Panel2->setMinimumHeight(hauteur + 4);
}

// Before Initialiser, and for any draw without four-row reports, AdvStringGrid6 is returned.
GrilleRapports *OngletResultats::GrilleRapportsVisible() const
{
    return navigation_ && navigation_->RapportsQuatreRangs() ? AdvStringGrid8 : AdvStringGrid6;
}

void OngletResultats::AfficherRapportsTirage(int index)
{
    // Reads the reports of record index and writes them in the configured currency, in whichever
    // grid the navigation makes visible.
    GrilleRapportsVisible()->AfficherRapport(session_.Base().Rapports[index], session_.Config().MonnaieTexte);
}

void OngletResultats::EffacerRapports()
{
    GrilleRapportsVisible()->Effacer();
}

void OngletResultats::AfficherNumeroTirage(int index)
{
    MontrerIdentite(JourEtAnneeDuNumero(session_.Base().Tirages[index].NumeroTirage));
}

// The year is written on four digits using FormatZeros.
void OngletResultats::MontrerIdentite(const JourEtAnnee &identite)
{
    LabelTirageNum->setText(QString::number(identite.Jour));
    LabelTirageAn->setText(FormatZeros(identite.Annee, 4));
}

// The label blinks only when the mode text actually changes, while Disposer runs on every
// announcement.
void OngletResultats::SuivreMode()
{
    if (const QString texte = TexteMode(session_.Mode()); texte != texteMode_) {
        texteMode_ = texte;
        RxLabelMode->setText(texte);
        Clignoter();
    }
    Disposer();
}

// Resetting the counter restarts a full blink sequence, even if one is already running.
void OngletResultats::Clignoter()
{
    compteurClignotement_ = 0;
    Timer2->start();
}

// All visibility and enablement for the current mode. It runs on every mode announcement, and an
// edit opening or closing goes through SuivreEdition of the host.
void OngletResultats::Disposer()
{
    using Etat = ModeResultats::Etat;
    const ModeResultats &mode = session_.Mode();
    const bool libre = mode.Est(Etat::ChoixLibre);
    const bool selection = mode.Est(Etat::Selection);
    // In selection mode, the grids are being filled in unless the JOKER+ is being entered.
    const bool saisieGrilles = selection && !mode.JokerEnSaisie();
    const bool edition = miseAJour_->EditionEnregistrement();
    // The ordinary commands disappear during selection and consultation of grids.
    const bool commandesNormales = !selection && !mode.Est(Etat::Consultation);
    for (QWidget *controle : std::initializer_list<QWidget *>{ligneNavigation_, Panel2})
        controle->setVisible(!selection);
    MontrerRapportsVisibles();
    Panel1->Communs()->setVisible(!selection && !libre);
    for (QWidget *commande : std::initializer_list<QWidget *>{Button75, miseAJour_->BoutonMiseAJour})
        commande->setVisible(commandesNormales && !libre);
    for (QWidget *commande : std::initializer_list<QWidget *>{ButtonApropos, ButtonAide})
        commande->setVisible(commandesNormales);
    // Hidden during editing, when VideRapports takes its cell.
    Exit->setVisible(commandesNormales && !edition);
    for (QLabel *etiquette : numeroTirage_)
        etiquette->setVisible(commandesNormales);
    // Sans les étiquettes du tirage, la ligne reste montrée pour le numéro JOKER+ seul, qui se
    // tape en modifiant un tirage et aux numéros JOKER+ d'un reçu.
    const bool numerosJoker = mode.Est(EtapeRecu::Numeros);
    // The JOKER+ field stays visible in selection mode only at the receipt's numbers step.
    const bool champJoker = !selection || numerosJoker;
    Label78->setVisible(champJoker);
    MaskEdit1->setVisible(champJoker);
    MaskEdit1->setReadOnly(!edition && !numerosJoker);
    identite_->setVisible(commandesNormales || champJoker);
    // Disabling these controls is what freezes the navigation during free choice and during an
    // edit.
    for (QWidget *controle :
         std::initializer_list<QWidget *>{DateTimePicker, EditTirGlob, UpDown2, ComboBox3})
        controle->setEnabled(!libre && !edition);
    // The same two buttons serve the grids during selection and the record during an edit.
    DeSelect->setVisible(libre || saisieGrilles || edition);
    SupprGrille->setVisible(saisieGrilles || edition);
    // In selection mode both buttons act on grids, and their tooltips say so.
    if (selection) {
        DeSelect->setToolTip(QStringLiteral("Désélectionner tous les numéros cochés"));
        SupprGrille->setToolTip(QStringLiteral("Supprimer la grille courante"));
    }
    // The panel accepts clicks only in the normal mode, during free choice, while grids are being
    // filled in, or during an edit.
    Panel1->setEnabled(mode.Est(Etat::Normal) || libre || saisieGrilles || edition);
}

void OngletResultats::MontrerRapportsVisibles()
{
    // The report grids are hidden during selection. Otherwise, the navigation picks AdvStringGrid8
    // or AdvStringGrid6.
    const bool visibles = !session_.Mode().Est(ModeResultats::Etat::Selection);
    const bool quatreRangs = navigation_ && navigation_->RapportsQuatreRangs();
    AdvStringGrid6->setVisible(visibles && !quatreRangs);
    AdvStringGrid8->setVisible(visibles && quatreRangs);
}

void OngletResultats::Timer2Timer()
{
    // Clignote trois fois (500 ms) puis reste visible.
    QPalette palette = RxLabelMode->palette();
    // If the label starts out Marine, ticks 1 to 5 alternate between the window background and
    // Marine (hidden, shown, hidden, shown, hidden). The sixth tick, with the counter at 5,
    // restores Marine and stops the timer, about three seconds after Clignoter.
    if (compteurClignotement_ == 5) {
        palette.setColor(QPalette::WindowText, Marine);
        Timer2->stop();
    } else {
        const bool visible = palette.color(QPalette::WindowText) == Marine;
        palette.setColor(QPalette::WindowText, visible ? this->palette().color(QPalette::Window) : Marine);
        ++compteurClignotement_;
    }
    RxLabelMode->setPalette(palette);
}

// --- Boutons de numéros, « Communs » et bulles.

void OngletResultats::PeindreTirageBoutons(int n)
{
    // peinture_ builds the plan and remembers what it painted, so that EffacerTirageBoutons can
    // undo exactly that. EtatBoutons is read one place after the control index.
    const PlanPeinture plan = peinture_.Peindre(session_.Base(), n, communs_, session_.EtatBoutons());
    for (const ChangementAspect &changement : plan.aspects)
        Panel1->AppliquerAspect(changement.controle, changement.aspect,
                                session_.EtatBoutons()[changement.controle + 1] == 1);
    for (const EcritureBoule &ecriture : plan.boules) {
        // Ball numbers in the plan start at 1.
        BoutonLumineux *boule = Boules[ecriture.boule - 1];
        boule->setText(ecriture.texte);
        boule->FixerCouleurPolice(CouleurBgr(ecriture.couleur));
        EnfoncerBoule(ecriture.boule, ecriture.enfonce);
        // A negative control means the ball has no panel button to update.
        if (ecriture.controle >= 0) {
            Panel1->FixerCouleurPolice(ecriture.controle, CouleurBgr(ecriture.couleur));
            Panel1->FixerEnfonce(ecriture.controle, ecriture.enfonce);
        }
    }
}

// boulesEnfoncees_ keeps the pressed state of each ball, so that a click on the ball can toggle
// it.
void OngletResultats::EnfoncerBoule(int boule, bool enfonce)
{
    boulesEnfoncees_[boule - 1] = enfonce;
    Boules[boule - 1]->FixerEnfonce(enfonce);
}

void OngletResultats::Label1Click(int boule)
{
    EnfoncerBoule(boule, !boulesEnfoncees_[boule - 1]);
}

void OngletResultats::EffacerTirageBoutons()
{
    for (const ChangementAspect &changement : peinture_.Effacer().aspects)
        Panel1->AppliquerAspect(changement.controle, changement.aspect,
                                session_.EtatBoutons()[changement.controle + 1] == 1);
}

void OngletResultats::ConstruireBullesNumeros(int n)
{
    // -1 means no draw is shown: every tooltip is cleared.
    if (n == -1) {
        EffacerBullesNumeros();
        return;
    }
    int boule = 0;
    for (int b = 0; b < PanneauNumeros::NbBoutons; ++b) {
        const bool chance = b >= PanneauNumeros::PremiereChance;
        // Buttons from PremiereChance onward are chance numbers counted from zero there, so button
        // PremiereChance + 2 is chance number 3 in its tooltip.
        const int indice = chance ? b - PanneauNumeros::PremiereChance : b;
        // Gaps and runs of this number, computed from the tables with n as the shown draw.
        const EcartsSuites stats = CalculerEcartsSuitesElement(session_.Tables(), chance, indice, 0, n);
        const bool allume = Panel1->Aspect(b) != AspectBouton::Neutre;
        const QString bulle = TexteBulleBouton(
            {stats.NbFois, stats.Ecart, stats.Suite, stats.EcartPrecedent, stats.SuitePrecedente}, allume,
            indice + 1, chance);
        Panel1->Bouton(b)->setToolTip(bulle);
        // The first six lit buttons, in panel order, also give their tooltip to balls 1 to 6.
        if (allume && boule < 6)
            Boules[boule++]->setToolTip(bulle);
    }
}

void OngletResultats::EffacerBullesNumeros()
{
    for (int b = 0; b < PanneauNumeros::NbBoutons; ++b)
        Panel1->Bouton(b)->setToolTip(QString());
    for (BoutonLumineux *boule : Boules)
        boule->setToolTip(QString());
}

// redessinCommuns_ is true only for the duration of the repaint triggered by the toggle.
void OngletResultats::CommunsButtonClick(bool enfonce)
{
    communs_ = enfonce;
    Panel1->MontrerCommuns(communs_);
    redessinCommuns_ = true;
    ReafficherTirage();
    redessinCommuns_ = false;
}

// The navigation recomputes what it shows for the current source, and then the whole tab is
// repainted.
void OngletResultats::ReafficherTirage()
{
    navigation_->Reafficher(Source());
    AfficherEtatNavigation();
}

// --- Commandes.

void OngletResultats::Button75Click()
{
    // Le filtre remplace les tables que lisent les traitements de fond.
    if (!services_.TraitementPossible())
        return;
    // Applying or removing a filter is refused while the base is being updated.
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour)) {
        services_.Messages().MessageInfo(
            QStringLiteral("La base est en cours de mise à jour..."), QStringLiteral("Message"),
            QStringLiteral("Quittez d'abord le mode de mise à jour (« Mise à jour »)."));
        return;
    }
    // While a filter is active, the same button removes it instead of opening the dialog.
    if (session_.FiltreActif()) {
        RetirerFiltre();
        return;
    }
    // Cancelling the dialog leaves the base and the button unchanged. The dialog keeps its ticks
    // for the next opening.
    if (dialogueFiltre_->ShowModal() != QDialog::Accepted)
        return;
    AppliquerFiltre(dialogueFiltre_->Filtre());
}

// Every check happens before anything changes. With 1000 draws, a filter that keeps all 1000 or
// only 1 shows a message and stops, while one that keeps 250 goes on to set the result files
// aside.
void OngletResultats::AppliquerFiltre(const FiltreBase &filtre)
{
    // Les tirages gardés sont connus avant de toucher à quoi que ce soit : un filtre qui
    // garderait tout, ou moins de deux tirages, ne change rien.
    const BaseTirages &base = session_.Base();
    Messagerie &messages = services_.Messages();
    const std::vector<int> gardes = TiragesGardes(base, filtre);
    if (FiltreGardeTout(filtre) || int(gardes.size()) == base.NbTirages) {
        messages.MessageInfo(QStringLiteral("Tous les tirages ont été conservés suite au filtre défini..."),
                             QStringLiteral("Message"),
                             QStringLiteral("Vous pouvez choisir un autre filtre en affinant vos critères."));
        return;
    }
    if (gardes.size() < 2) {
        messages.MessageInfo(
            QStringLiteral("Le filtre choisi a laissé moins de 2 tirages dans la base..."),
            QStringLiteral("Message"),
            QStringLiteral("Rappel: La base doit contenir au moins 2 tirages...\nCe filtre a donc été "
                           "annulé, choisissez en un autre en affinant vos critères."));
        return;
    }
    // If the result files cannot be set aside, nothing has been changed yet: the button, the
    // session and the display stay as they are.
    const QString erreur = MettreDeCoteFichiersResultats(QDir(session_.Config().RepertoireProgramme));
    if (!erreur.isEmpty()) {
        messages.MessageErreur(QStringLiteral("Le filtre n'a pas été appliqué."), QStringLiteral("Erreur"),
                               erreur);
        return;
    }
    // The button changes to « Retour » only once the filter is certain to be applied.
    Button75->setText(TexteRetour);
    Button75->setToolTip(BulleRetour);
    session_.AppliquerFiltre(gardes);
    // MontrerTirage clamps the number to the draws it finds in the base.
    MontrerTirage(base.NbTirages);
}

void OngletResultats::RetirerFiltre()
{
    // The button goes back to « Filtrer » even when some files could not be restored. That error
    // is reported only after the full base is shown again.
    Button75->setText(TexteFiltrer);
    Button75->setToolTip(BulleFiltrer);
    // Les fichiers de la base totale d'abord : la reconstruction relit ses bornes.
    const QString erreur = RemettreFichiersResultats(QDir(session_.Config().RepertoireProgramme));
    // The base is rebuilt after the files are restored, because its reconstruction reads their
    // bounds.
    session_.RetirerFiltre();
    MontrerTirage(session_.Base().NbTirages);
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(
            QStringLiteral("Les résultats des recherches sur la base totale n'ont pas tous été remis."),
            QStringLiteral("Erreur"), erreur);
}

void OngletResultats::ButtonAproposClick()
{
    aPropos_->ShowModal();
}

void OngletResultats::ButtonAideClick()
{
    services_.OuvrirAide();
}

void OngletResultats::ExitClick()
{
    // Closes the top-level window that contains the tab, not just the tab.
    window()->close();
}

// --- Mode de mise à jour.

void OngletResultats::SupprGrilleClick()
{
    // Hors du mode de mise à jour, ce bouton supprime la grille courante de la sélection.
    if (session_.Mode().Est(ModeResultats::Etat::MiseAJour))
        miseAJour_->SupprimerEnregistrement();
    else
        grilles_->SupprGrilleClick();
}

// --- Ce que l'onglet offre aux grilles de jeu.

int OngletResultats::TirageAffiche() const
{
    // Returns -1 while Initialiser has not yet run, the same value used for a date without a draw.
    return navigation_ ? navigation_->TirageAffiche() : -1;
}

void OngletResultats::ChoisirDate(const QDate &date)
{
    DateTimePickerChange(date);
}

void OngletResultats::RepeindreTirage()
{
    // Nothing is repainted while the date has no draw.
    if (navigation_->TirageAffiche() >= 0)
        PeindreTirageBoutons(navigation_->TirageAffiche());
}

void OngletResultats::RemettreAspectsNormaux()
{
    // Every panel button goes back to neutral, and peinture_ is replaced by a new one that has no
    // record of the old painting, so nothing stale gets erased later.
    for (int c = 0; c < PanneauNumeros::NbBoutons; ++c)
        Panel1->AppliquerAspect(c, AspectBouton::Neutre, true);
    peinture_ = PeintureTirage();
    // Choosing the current date again repaints the tab through the usual navigation path.
    ChoisirDate(navigation_->Date());
}

void OngletResultats::BasculerCommuns(bool enfonce)
{
    CommunsButtonClick(enfonce);
}

// The report grid is picked by the draw of the day alone: AdvStringGrid8 for the second draw and
// AdvStringGrid6 for the first.
GrilleRapports &OngletResultats::Rapports(bool secondTirage)
{
    return secondTirage ? *AdvStringGrid8 : *AdvStringGrid6;
}
