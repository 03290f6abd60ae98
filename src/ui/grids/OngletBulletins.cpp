/*
 * Builds and runs the bulletins tab: one preview image per grid of the shown bulletin with a
 * second-draw box under each, the bulletin's options (weeks, two JOKER+ lists, days), the print
 * range and the print configuration (mark size, printer offsets). Controls write through the
 * Session (MontrerBulletin, ChangerOptionsBulletin, FixerSecondTirageBulletin,
 * ChoisirBulletinsAImprimer). The tab redraws from session state in SuivreBulletins whenever the
 * session reports changed bulletins or a mode change. The grid at position p of bulletin s has
 * index GrillesParBulletin*(s-1)+p and is fetched by GrilleBulletin from the bulletins, the grids
 * and the mode. Mark size and offsets stay in the tab; offsets reach the configuration file only
 * through the save button.
 */
#include "ui/grids/OngletBulletins.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/AffichageGrille.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/bouton/HautBas.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/liste/ListeACocher.h"
#include "ui/grids/ImageBulletin.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// Preview size at zoom 1; MettreAEchelle scales both values.
constexpr int LargeurApercu = 132;
constexpr int HauteurApercu = 300;
// Indexed by preview position, so it needs an entry for each grid of a bulletin.
const char *const NomsApercus[] = {"Image3", "Image9", "Image10", "Image11", "Image12", "Image14"};

// Une liste à cocher d'une ligne, sans état grisé.
ListeACocher *Liste(QWidget *parent, const char *nom, const QStringList &elements)
{
    auto *liste = new ListeACocher(elements, int(elements.size()), false, parent);
    liste->setObjectName(QString::fromLatin1(nom));
    return liste;
}

// L'image du bulletin étirée à la taille de l'aperçu.
void MontrerImage(QLabel *apercu, const QImage &image)
{
    // IgnoreAspectRatio stretches the bulletin image to exactly the label's current size, zoomed
    // or not.
    apercu->setPixmap(
        QPixmap::fromImage(image).scaled(apercu->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Un décalage de l'imprimante, en dixièmes de millimètre montrés à une décimale : -200,0 à 200,0 mm,
// par pas de 0,1, hors bornes refusé. Le champ prend la longueur de ses bornes (« -200,0 »), qu'il
// écrit lui-même.
EditeurNumerique *Decalage(QWidget *parent, const char *nom)
{
    EditeurNumerique *decalage = CreerEditeurNumerique(parent, nom, 6, -2000, 2000,
                                                       QStringLiteral("Fixez le décalage en millimètres"));
    decalage->FixerDecimales(1);
    decalage->FixerHorsBornes(SaisieChiffres::HorsBornes::Refus);
    decalage->FixerValeur(0);
    return decalage;
}

void Cocher(ListeACocher *liste, int element, bool coche)
{
    // With the list's signals blocked, writing a state here never reaches SemainesClic or
    // JokerClic.
    const QSignalBlocker bloque(liste);
    liste->FixerEtat(element, coche ? ListeACocher::Coche : ListeACocher::Decoche);
}
} // namespace

OngletBulletins::OngletBulletins(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno9", parent)
{
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QStringLiteral("Bull N°"), this));
    Edit23 = CreerSaisieChiffres(this, "Edit23", QStringLiteral("1"), 4, 60,
                                 QStringLiteral("Sélection de bulletins par numéro"));
    UpDown21 = new HautBas(this);
    UpDown21->setObjectName("UpDown21");
    UpDown21->FixerBornes(1, 1);
    auto *Button79 = CreerControle<QPushButton>(
        this, "Button79", QStringLiteral("&Tous"),
        QStringLiteral(
            "Appliquer les paramètres actuels à tous les bulletins (2nd Tirage, Abonnements, Joker+, "
            "etc.)"));
    ligne->addWidget(Edit23);
    ligne->addWidget(UpDown21);
    ligne->addSpacing(20);
    ligne->addWidget(Button79);
    ligne->addStretch();

    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(ligne);
    disposition->addWidget(ConstruireApercus());
    // Sous les aperçus, sur une ligne : les options du bulletin, l'impression et sa configuration.
    auto *bas = new QHBoxLayout;
    bas->addWidget(ConstruireOptions(), 0, Qt::AlignTop);
    bas->addWidget(ConstruireImpression(), 1, Qt::AlignTop);
    disposition->addLayout(bas);
    disposition->addStretch();

    // The text argument is ignored; Edit23Change reads the field itself.
    connect(Edit23, &QLineEdit::textEdited, this, [this](const QString &) { Edit23Change(); });
    // The arrow position is used directly as the bulletin number.
    connect(UpDown21, &HautBas::Clic, &session_, &Session::MontrerBulletin);
    connect(Button79, &QPushButton::clicked, this, &OngletBulletins::Button79Click);
    // Les grilles des bulletins sont celles de la sélection pendant la sélection des grilles au
    // choix : l'onglet suit aussi le mode.
    connect(&session_, &Session::bulletinsChanges, this, &OngletBulletins::SuivreBulletins);
    connect(&session_, &Session::modeResultatsChange, this, &OngletBulletins::SuivreBulletins);
}

QWidget *OngletBulletins::ConstruireApercus()
{
    auto *apercus = new QWidget(this);
    auto *grille = new QGridLayout(apercus);
    grille->setContentsMargins(0, 0, 0, 0); // la page a déjà les siennes
    for (int p = 0; p < GrillesParBulletin; ++p) {
        apercus_[p] = CreerControle<QLabel>(apercus, NomsApercus[p], QString());
        apercus_[p]->setFixedSize(LargeurApercu, HauteurApercu);
        apercus_[p]->setAlignment(Qt::AlignCenter);
        // Clicks on a preview are caught by eventFilter, which points the user to the results tab.
        apercus_[p]->installEventFilter(this);
        secondTirage_[p] = CreerControle<QCheckBox>(
            apercus, QStringLiteral("RxCheckListBox2ND%1").arg(p + 1).toLatin1().constData(),
            QStringLiteral("2ND TIRAGE"));
        grille->addWidget(apercus_[p], 0, p, Qt::AlignHCenter);
        grille->addWidget(secondTirage_[p], 1, p, Qt::AlignHCenter);
        // clicked fires only on user action, so the setChecked calls in MontrerSecondTirage never
        // reach SecondTirageClic.
        connect(secondTirage_[p], &QCheckBox::clicked, this,
                [this, p](bool coche) { SecondTirageClic(p, coche); });
    }
    return apercus;
}

QWidget *OngletBulletins::ConstruireOptions()
{
    auto *options = new QWidget(this);
    auto *grille = new QGridLayout(options);
    // Element i stands for i+2 weeks: element 0 is 2 weeks and element 3 is 5.
    RxCheckListBox2 = Liste(options, "RxCheckListBox2", {"2", "3", "4", "5"});
    const QStringList montants{QStringLiteral("1€"), QStringLiteral("2€"), QStringLiteral("+ ou -1")};
    RxCheckListBox4 = Liste(options, "RxCheckListBox4", montants);
    RxCheckListBox5 = Liste(options, "RxCheckListBox5", montants);
    CheckBoxLundi = CreerControle<QCheckBox>(options, "CheckBoxLundi", QStringLiteral("LUNDI"));
    CheckBoxMercredi = CreerControle<QCheckBox>(options, "CheckBoxMercredi", QStringLiteral("MERCREDI"));
    CheckBoxSamedi = CreerControle<QCheckBox>(options, "CheckBoxSamedi", QStringLiteral("SAMEDI"));
    grille->addWidget(new QLabel(QStringLiteral("SEMAINES"), options), 0, 0);
    grille->addWidget(RxCheckListBox2, 0, 1, Qt::AlignLeft);
    grille->addWidget(new QLabel(QStringLiteral("JOKER+ 1"), options), 1, 0);
    grille->addWidget(RxCheckListBox4, 1, 1, Qt::AlignLeft);
    grille->addWidget(new QLabel(QStringLiteral("JOKER+ 2"), options), 2, 0);
    grille->addWidget(RxCheckListBox5, 2, 1, Qt::AlignLeft);
    auto *jours = new QHBoxLayout;
    for (QCheckBox *jour : {CheckBoxLundi, CheckBoxMercredi, CheckBoxSamedi})
        jours->addWidget(jour);
    grille->addLayout(jours, 3, 1);
    grille->setColumnStretch(2, 1);

    connect(RxCheckListBox2, &ListeACocher::EtatChange, this, &OngletBulletins::SemainesClic);
    connect(RxCheckListBox4, &ListeACocher::EtatChange, this,
            [this](int element, ListeACocher::Etat etat) { JokerClic(RxCheckListBox4, 1, element, etat); });
    connect(RxCheckListBox5, &ListeACocher::EtatChange, this,
            [this](int element, ListeACocher::Etat etat) { JokerClic(RxCheckListBox5, 2, element, etat); });
    // clicked rather than toggled: AfficherBulletin's setChecked calls never write the days back
    // into the options.
    connect(CheckBoxLundi, &QCheckBox::clicked, this,
            [this](bool coche) { JourClic(&OptionsBulletin::Lundi, coche); });
    connect(CheckBoxMercredi, &QCheckBox::clicked, this,
            [this](bool coche) { JourClic(&OptionsBulletin::Mercredi, coche); });
    connect(CheckBoxSamedi, &QCheckBox::clicked, this,
            [this](bool coche) { JourClic(&OptionsBulletin::Samedi, coche); });
    return options;
}

QWidget *OngletBulletins::ConstruireImpression()
{
    auto *impression = new QWidget(this);
    auto *imprimer = new QGroupBox(QStringLiteral("Imprimer Bulletins :"), impression);
    auto *enCours =
        CreerControle<QRadioButton>(imprimer, "RadioButton9", QStringLiteral("Bulletin en cours "));
    auto *tous = CreerControle<QRadioButton>(imprimer, "RadioButton8", QStringLiteral("Tous"));
    auto *du = CreerControle<QRadioButton>(imprimer, "RadioButton10", QStringLiteral("Du"));
    enCours->setChecked(true);
    // Ranges start at 1..1; SuivreBulletins raises the maximum to the bulletin count.
    RxSpinEdit1 = CreerEditeurNumerique(imprimer, "RxSpinEdit1", 4, 1, 1);
    RxSpinEdit2 = CreerEditeurNumerique(imprimer, "RxSpinEdit2", 4, 1, 1);
    for (EditeurNumerique *edition : {RxSpinEdit1, RxSpinEdit2}) {
        edition->setFixedWidth(70);
        edition->FixerValeur(1);
    }
    auto *lignes = new QGridLayout(imprimer);
    lignes->addWidget(enCours, 0, 0, 1, 4);
    lignes->addWidget(tous, 1, 0, 1, 4);
    lignes->addWidget(du, 2, 0);
    lignes->addWidget(RxSpinEdit1, 2, 1);
    lignes->addWidget(new QLabel(QStringLiteral("au"), imprimer), 2, 2);
    lignes->addWidget(RxSpinEdit2, 2, 3);

    auto *configuration = new QGroupBox(QStringLiteral("Configuration pour l'impression :"), impression);
    auto *tailles = new QGroupBox(QStringLiteral("Taille des marques :"), configuration);
    auto *ligneTailles = new QHBoxLayout(tailles);
    for (int t = 0; t < 4; ++t) {
        taillesMarques_[t] = CreerControle<QRadioButton>(
            tailles, QStringLiteral("RadioButton%1").arg(11 + t).toLatin1().constData(),
            QString::number(t + 1));
        ligneTailles->addWidget(taillesMarques_[t]);
        // La taille cochée est retenue ; une pression sur la taille déjà cochée montre le
        // bulletin de nouveau.
        connect(taillesMarques_[t], &QRadioButton::toggled, this, [this, t](bool cochee) {
            if (cochee)
                tailleMarques_ = t + 1;
        });
        connect(taillesMarques_[t], &QRadioButton::pressed, this, [this, t] {
            if (tailleMarques_ == t + 1)
                AfficherBulletin();
        });
    }
    // tailleMarques_ must hold 1 to 4 here; checking the matching button fires toggled, which
    // stores the same value again.
    taillesMarques_[std::size_t(tailleMarques_ - 1)]->setChecked(true);
    auto *decalages = new QGroupBox(QStringLiteral("Décalage Imprimante (en mm) :"), configuration);
    RxSpinEditDecalageHaut = Decalage(decalages, "RxSpinEditDecalageHaut");
    RxSpinEditDecalageGauche = Decalage(decalages, "RxSpinEditDecalageGauche");
    ButtonSauverParams = CreerControle<QPushButton>(
        decalages, "ButtonSauverParams", QStringLiteral("&Sauvegarder les décalages"),
        QStringLiteral("Sauvegarder les paramètres d'impression"));
    ButtonSauverParams->setEnabled(false);
    auto *ligneDecalages = new QGridLayout(decalages);
    ligneDecalages->addWidget(new QLabel(QStringLiteral("Bord Haut :"), decalages), 0, 0);
    ligneDecalages->addWidget(RxSpinEditDecalageHaut, 0, 1);
    ligneDecalages->addWidget(new QLabel(QStringLiteral("Bord Gauche :"), decalages), 1, 0);
    ligneDecalages->addWidget(RxSpinEditDecalageGauche, 1, 1);
    ligneDecalages->addWidget(ButtonSauverParams, 2, 0, 1, 2);
    // Les tailles et les décalages côte à côte, dans la largeur libre à droite des options : la
    // configuration n'est pas plus haute que les autres groupes sous les aperçus.
    auto *ligne = new QHBoxLayout(configuration);
    ligne->addWidget(tailles, 0, Qt::AlignTop);
    ligne->addWidget(decalages, 0, Qt::AlignTop);

    auto *disposition = new QHBoxLayout(impression);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(imprimer, 0, Qt::AlignTop);
    disposition->addWidget(configuration, 0, Qt::AlignTop);
    disposition->addStretch();

    // Le premier bulletin imprimé ne dépasse jamais le dernier, qu'il soit tapé ou avancé par
    // les flèches.
    auto *couplage = new CouplagePlage(RxSpinEdit1, RxSpinEdit2, this);
    connect(couplage, &CouplagePlage::plageChangee, this, &OngletBulletins::PlageChangee);
    // Any text change, including a half-typed number, enables the save button through
    // DecalageChange.
    connect(RxSpinEditDecalageHaut, &QLineEdit::textChanged, this,
            [this] { DecalageChange(RxSpinEditDecalageHaut, DecalageBordHaut); });
    connect(RxSpinEditDecalageGauche, &QLineEdit::textChanged, this,
            [this] { DecalageChange(RxSpinEditDecalageGauche, DecalageBordGauche); });
    connect(ButtonSauverParams, &QPushButton::clicked, this, &OngletBulletins::ButtonSauverParamsClick);
    return impression;
}

void OngletBulletins::Initialiser()
{
    // Les décalages repartent de zéro à chaque démarrage ; le fichier n'est jamais relu.
    RxSpinEditDecalageHaut->FixerValeur(0);
    RxSpinEditDecalageGauche->FixerValeur(0);
    // The previews are blanked first; SuivreBulletins then draws the shown bulletin over them.
    EffacerApercusBulletins();
    SuivreBulletins();
}

void OngletBulletins::MettreAEchelle(double facteurZoom)
{
    // Les aperçus du bulletin montré refaits à leur taille nouvelle ; le reste de l'onglet ne
    // dépend pas de l'échelle.
    for (QLabel *apercu : apercus_)
        apercu->setFixedSize(AEchelle(LargeurApercu, facteurZoom), AEchelle(HauteurApercu, facteurZoom));
    AfficherBulletin();
}

bool OngletBulletins::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only a release on one of the previews is caught and consumed; every other event goes to
    // Onglet.
    if (evenement->type() == QEvent::MouseButtonRelease &&
        std::find(apercus_.begin(), apercus_.end(), objet) != apercus_.end()) {
        services_.Messages().MessageInfo(
            QStringLiteral("La saisie ou modification des grilles se réalise dans l'onglet Résultats..."),
            QStringLiteral("Message"),
            QStringLiteral(
                "Pour remplir ou modifier une grille, passez à l'onglet Résultats puis cliquez sur le "
                "bouton Sélection afin de commencer la saisie des combinaisons ou encore effectuer des "
                "changements."));
        return true;
    }
    return Onglet::eventFilter(objet, evenement);
}

// --- Le bulletin montré.

int OngletBulletins::BulletinMontre() const
{
    return session_.Bulletins().BulletinAffiche;
}

void OngletBulletins::SuivreBulletins()
{
    const EtatBulletins &bulletins = session_.Bulletins();
    // Bounds and position follow the session, so a bulletin count of 3 limits the arrows to 1..3.
    UpDown21->FixerBornes(1, bulletins.NbBulletins);
    UpDown21->FixerPosition(bulletins.BulletinAffiche);
    MontrerNumeroBulletin();
    for (EditeurNumerique *edition : {RxSpinEdit1, RxSpinEdit2})
        edition->FixerMaximum(bulletins.NbBulletins);
    // The range is written without signals, so PlageChangee does not send the same range back to
    // the session.
    EcrirePlageSansSignal(RxSpinEdit1, RxSpinEdit2, bulletins.PremierImprime, bulletins.DernierImprime);
    AfficherBulletin();
}

void OngletBulletins::Edit23Change()
{
    // The text is turned into a bulletin number by BornerNumero with the current bulletin count
    // before the session is asked to show it.
    session_.MontrerBulletin(BornerNumero(Edit23->text(), session_.Bulletins().NbBulletins));
    // Un texte qui ne change pas le bulletin (« 01 », un numéro trop grand) montre le sien.
    MontrerNumeroBulletin();
}

void OngletBulletins::MontrerNumeroBulletin()
{
    if (const QString texte = QString::number(BulletinMontre()); Edit23->text() != texte)
        Edit23->setText(texte);
}

void OngletBulletins::EffacerApercusBulletins()
{
    for (QLabel *apercu : apercus_)
        MontrerImage(apercu, ImageBulletinVierge());
}

void OngletBulletins::AfficherBulletin()
{
    const int s = BulletinMontre();
    const EtatBulletins &bulletins = session_.Bulletins();
    for (int p = 0; p < GrillesParBulletin; ++p) {
        const TGrille *grille =
            GrilleBulletin(bulletins, session_.Grilles(), session_.Mode(), GrillesParBulletin * (s - 1) + p);
        const QImage image = grille ? ImageGrilleBulletin(*grille, tailleMarques_) : ImageBulletinVierge();
        MontrerImage(apercus_[p], image);
        MontrerSecondTirage(p);
    }
    // Options are indexed by the bulletin number itself. A day counts as checked unless its value
    // is -1, the value JourClic writes when a day is unchecked.
    const OptionsBulletin &options = bulletins.Options[s];
    CheckBoxLundi->setChecked(options.Lundi != -1);
    CheckBoxMercredi->setChecked(options.Mercredi != -1);
    CheckBoxSamedi->setChecked(options.Samedi != -1);
    for (int i = 0; i < 4; ++i)
        Cocher(RxCheckListBox2, i, options.Semaines == i + 2);
    MontrerJoker(RxCheckListBox4, options.Joker1);
    MontrerJoker(RxCheckListBox5, options.Joker2);
}

void OngletBulletins::MontrerJoker(ListeACocher *liste, int code)
{
    // CasesDuCode splits the stored JOKER+ code into its three boxes: 1€, 2€ and +/-1.
    const CasesJoker cases = CasesDuCode(code);
    Cocher(liste, 0, cases.Un);
    Cocher(liste, 1, cases.Deux);
    Cocher(liste, 2, cases.PlusOuMoins1);
}

// --- Options du bulletin montré.

void OngletBulletins::SemainesClic(int element, ListeACocher::Etat etat)
{
    OptionsBulletin options = OptionsMontrees();
    // SemainesApresClic computes the new count from the clicked element and its state. The list is
    // then redrawn from the stored value, so checking 4 after 2 unchecks 2.
    options.Semaines = SemainesApresClic(element, etat == ListeACocher::Coche);
    session_.ChangerOptionsBulletin(options);
    // Au plus un nombre de semaines coché.
    for (int j = 0; j < 4; ++j)
        Cocher(RxCheckListBox2, j, OptionsMontrees().Semaines == j + 2);
}

void OngletBulletins::JokerClic(ListeACocher *liste, int joker, int element, ListeACocher::Etat etat)
{
    OptionsBulletin options = OptionsMontrees();
    int &code = joker == 1 ? options.Joker1 : options.Joker2;
    // An empty result refuses the click with a message and leaves the stored code unchanged.
    // Either way the list is redrawn from the stored options, which undoes a refused check.
    const auto nouveau = CodeJokerApresClic(code, element, etat == ListeACocher::Coche);
    if (!nouveau) {
        services_.Messages().MessageInfo(QStringLiteral("Cochez d'abord 1€ ou 2€..."),
                                         QStringLiteral("Message"), QString());
    } else {
        code = *nouveau;
        session_.ChangerOptionsBulletin(options);
    }
    MontrerJoker(liste, joker == 1 ? OptionsMontrees().Joker1 : OptionsMontrees().Joker2);
}

void OngletBulletins::JourClic(qint16 OptionsBulletin::*jour, bool coche)
{
    OptionsBulletin options = OptionsMontrees();
    // The pointer to member picks the day field; 1 means played and -1 not played.
    options.*jour = coche ? 1 : -1;
    session_.ChangerOptionsBulletin(options);
}

const OptionsBulletin &OngletBulletins::OptionsMontrees() const
{
    // Same direct indexing by bulletin number as AfficherBulletin.
    return session_.Bulletins().Options[BulletinMontre()];
}

bool OngletBulletins::SecondTirageMontre(int position) const
{
    const TGrille *grille = GrilleBulletin(session_.Bulletins(), session_.Grilles(), session_.Mode(),
                                           GrillesParBulletin * (BulletinMontre() - 1) + position);
    // False when the position has no grid, or when CaseSecondTirage says the grid's box is
    // unchecked.
    return grille && CaseSecondTirage(*grille);
}

void OngletBulletins::MontrerSecondTirage(int position)
{
    secondTirage_[position]->setChecked(SecondTirageMontre(position));
}

void OngletBulletins::SecondTirageClic(int position, bool coche)
{
    session_.FixerSecondTirageBulletin(GrillesParBulletin * (BulletinMontre() - 1) + position, coche);
    // La case montre la mise de sa grille : sans grille, ou d'une forme qui ne se joue pas,
    // elle ne reste pas cochée.
    MontrerSecondTirage(position);
}

void OngletBulletins::Button79Click()
{
    // The second-draw states of the shown bulletin's positions are collected and passed on; the
    // session applies them, together with its current options, to every bulletin.
    std::array<bool, GrillesParBulletin> second{};
    for (int p = 0; p < GrillesParBulletin; ++p)
        second[p] = SecondTirageMontre(p);
    session_.AppliquerATousLesBulletins(second);
}

void OngletBulletins::PlageChangee(int premier, int dernier)
{
    session_.ChoisirBulletinsAImprimer(premier, dernier);
}

void OngletBulletins::DecalageChange(const EditeurNumerique *edition, double &decalage)
{
    // Enabled on any change, even one that leaves the stored offset as it was.
    ButtonSauverParams->setEnabled(true);
    // Un nombre commencé (« - », « 1, ») garde le décalage d'avant.
    if (const std::optional<qint64> dixiemes = edition->Nombre())
        decalage = double(*dixiemes) / 10.0;
}

void OngletBulletins::ButtonSauverParamsClick()
{
    // Les autres sections, clés et commentaires du fichier restent tels quels.
    const QString chemin = QDir(session_.Config().RepertoireProgramme).filePath(FichierConfiguration);
    QString ancien;
    // A missing file leaves ancien empty, and the new text is built from nothing. A file that
    // cannot be read stops the save with its error, and nothing is written.
    if (QFile::exists(chemin)) {
        const auto texte = LireTexte(chemin);
        if (!texte) {
            services_.Messages().MessageErreur(QStringLiteral("Les décalages n'ont pas été enregistrés."),
                                               QStringLiteral("Erreur"), texte.erreur());
            return;
        }
        ancien = texte.valeur();
    }
    const QString erreur =
        EcrireTexte(chemin, TexteConfigurationDecalages(ancien, DecalageBordHaut, DecalageBordGauche));
    if (!erreur.isEmpty()) {
        services_.Messages().MessageErreur(QStringLiteral("Les décalages n'ont pas été enregistrés."),
                                           QStringLiteral("Erreur"), erreur);
        return;
    }
    // Disabled only after a successful write, so a failed save can be tried again.
    ButtonSauverParams->setEnabled(false);
}
