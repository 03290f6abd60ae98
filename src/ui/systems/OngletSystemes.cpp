/*
 * Runs the systems page. The chosen guarantee type picks a catalogue file, whose lines fill the
 * left list and whose current entry sets the selection size and the number of base numbers. A
 * 49-box check list holds the number selection: 0 is unchecked, 1 is a base number and 2 is a
 * plain chosen number. The right column shows the session's system: on systemeChange, a
 * zero-interval timer adds its grids to the list in steps of limited duration, then enables grid
 * navigation and shows grid 1. Loading and saving system files run as background treatments whose
 * results come back on the main thread; a save asked for while another is running waits in a
 * queue. Import only emits importationDemandee, and ImporterVersListeMemoire builds and stores the
 * combination list.
 */
#include "ui/systems/OngletSystemes.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/app/Utilitaires.h"
#include "core/systems/AffichageSysteme.h"
#include "core/systems/ImportSysteme.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/GroupeRadio.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/bouton/HautBas.h"
#include "platform/liste/DelegueLignes.h"
#include "platform/traitements/ControleurTraitements.h"
#include "ui/commun/SuiviBarreEtat.h"
#include "ui/systems/FichierSysteme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace
{

constexpr int HauteurLigne = 16; // hauteur de conception des lignes de ListBox5 et ListBox6
const QString FiltreSystemes = QStringLiteral("Fichiers Systèmes (*.syr)|*.syr");
const QString FiltreSelections = QStringLiteral("Fichiers de Sélections de numéros (*.slt)|*.slt");
const QString Message = QStringLiteral("Message");
const QString Erreur = QStringLiteral("Erreur");
// Une sélection tient en 150 octets ; au-delà, ce n'en est pas une.
constexpr qint64 TailleMaxSelection = 64 * 1024;
// La plage de la jauge de la barre d'état pendant l'écriture d'une archive, dont la progression
// (ZipBuilderProgress) va de 1 à 10001.
constexpr int PlageJaugeArchive = 10001;

// Only trailing spaces are cut; the other characters of a grid line stay as they are.
QString SansBlancsFinaux(QString ligne)
{
    while (ligne.endsWith(QLatin1Char(' ')))
        ligne.chop(1);
    return ligne;
}

// La progression d'une archive écrite dans un traitement de fond, vers la barre d'état de la
// fenêtre : chaque événement est confié au fil principal ; la jauge, qui suivait le texte du système,
// prend d'abord la plage de l'archive.
EvenementsZip EvenementsBarreEtat(ServicesFenetre &services, ContexteTraitement &contexte)
{
    // total is the archive size announced by TailleTotale; signale is how much of it was already
    // reported.
    struct Avancement {
        qint64 total = 0;
        qint64 signale = 0;
    };
    // The three callbacks share one Avancement through this pointer, since each of them holds its
    // own copy of the captures.
    auto avancement = std::make_shared<Avancement>();
    // Each event goes through contexte.Poster to the main thread; services and contexte are held
    // by reference, so the returned events are only usable while both live.
    const auto montrer = [&services, &contexte](EvenementZip evenement, qint64 taille) {
        contexte.Poster([&services, evenement, taille] { services.ZipBuilderProgress(evenement, taille); });
    };
    EvenementsZip evenements;
    // A new archive resets the counters, sets the gauge back to 0 over PlageJaugeArchive, then
    // reports the total size.
    evenements.TailleTotale = [montrer, avancement, &services, &contexte](qint64 total) {
        *avancement = {total, 0};
        contexte.Poster([&services] { services.AfficherProgression(0, PlageJaugeArchive); });
        montrer(EvenementZip::TailleTotaleCompression, total);
    };
    evenements.Progression = [montrer, avancement](int pourDixMille) {
        // Converts parts per ten thousand into bytes and reports only the difference: with a total
        // of 2 000 000 and 2500, fait is 500 000, and if 300 000 was reported the event carries
        // 200 000.
        const qint64 fait = avancement->total * pourDixMille / 10000;
        montrer(EvenementZip::Avancement, fait - avancement->signale);
        avancement->signale = fait;
    };
    evenements.FinLot = [montrer] { montrer(EvenementZip::FinLot, 0); };
    return evenements;
}

} // namespace

OngletSystemes::OngletSystemes(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno10", parent)
{
    // Le type de garantie en une rangée au-dessus des trois colonnes : le catalogue qu'il choisit,
    // la sélection de numéros et le système en mémoire.
    QStringList garanties;
    // One radio button per guarantee type, in the order of TypesGarantie, whose index later
    // selects the catalogue file.
    for (const TypeGarantie &type : TypesGarantie())
        garanties << QString::fromUtf8(type.Legende);
    RadioGroup2 = new GroupeRadio("RadioGroup2", QStringLiteral("&Type de garantie :"), garanties, this,
                                  Qt::Horizontal);
    RadioGroup2->FixerIndice(0);
    connect(RadioGroup2, &GroupeRadio::clic, this, [this](int) { RadioGroup2Click(); });
    auto *colonnes = new QHBoxLayout;
    // The catalogue, the selection and the system columns share the width 5 : 0 : 3, so the
    // selection keeps its natural width.
    colonnes->addWidget(ConstruireCatalogues(), 5);
    colonnes->addWidget(ConstruireSelection(), 0);
    colonnes->addWidget(ConstruireSysteme(), 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(RadioGroup2);
    page->addLayout(colonnes, 1);
}

QWidget *OngletSystemes::ConstruireCatalogues()
{
    auto *cadre = new QWidget(this);
    // Left empty until a catalogue is loaded (ChargerCatalogue).
    Label83 = CreerTitre(cadre, "Label83", QString());
    ListBox5 = CreerListeLignes(cadre, "ListBox5", HauteurLigne);
    // Called before any line exists, so the list takes the width of a dummy catalogue line.
    ElargirListeCatalogue();
    RxLabel22 = CreerTitre(cadre, "RxLabel22", TitreEntree(entree_));
    RxLabel21 = CreerControle<QLabel>(cadre, "RxLabel21", TexteGarantieEntree(entree_));

    auto *colonne = new QVBoxLayout(cadre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(Label83);
    colonne->addWidget(ListBox5, 1);
    colonne->addWidget(RxLabel22);
    colonne->addWidget(RxLabel21);

    connect(ListBox5, &QListWidget::currentRowChanged, this, [this](int) { ListBox5Click(); });
    return cadre;
}

QWidget *OngletSystemes::ConstruireSelection()
{
    auto *groupe = new QGroupBox(QStringLiteral("Sélection de Numéros :"), this);
    groupe->setObjectName("GroupBoxSelectionSysteme");
    QStringList numeros;
    for (int n = 1; n <= 49; ++n)
        numeros << QString::number(n);
    RxCheckListBox6 = new ListeACocher(numeros, 8, true, groupe);
    RxCheckListBox6->setObjectName("RxCheckListBox6");
    RxCheckListBox6->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Starts with the counts of an empty selection.
    Label88 = CreerTitre(groupe, "Label88", TexteComptesSelection({}));
    Button80 = CreerControle<QPushButton>(groupe, "Button80", QStringLiteral("&Vider"),
                                          QStringLiteral("Décocher toutes les cases..."));
    Button81 = CreerControle<QPushButton>(groupe, "Button81", QStringLiteral("&Aléatoire"),
                                          QStringLiteral("Générer aléatoirement la sélection du système"));
    BitBtn6 = CreerControle<QPushButton>(groupe, "BitBtn6", QStringLiteral("&Ouvrir"),
                                         QStringLiteral("Ouvrir une sélection enregistrée"));
    BitBtn7 = CreerControle<QPushButton>(groupe, "BitBtn7", QStringLiteral("&Sauver"),
                                         QStringLiteral("Sauver la sélection en cours"));
    BitBtnWithColor21 = CreerControle<QPushButton>(
        groupe, "BitBtnWithColor21", QStringLiteral("Choix Libre"),
        QStringLiteral("Choix Libre en cours|Choix libre actuellement actif dans l'onglet Résultats"));
    BitBtnWithColor20 =
        CreerControle<QPushButton>(groupe, "BitBtnWithColor20", QStringLiteral("Tirage"),
                                   QStringLiteral("Tirage en cours|Tirage actif dans l'onglet Résultats"));

    auto *boutons = new QGridLayout;
    boutons->addWidget(Button80, 0, 0);
    boutons->addWidget(Button81, 0, 1);
    boutons->addWidget(BitBtn6, 1, 0);
    boutons->addWidget(BitBtn7, 1, 1);
    boutons->addWidget(BitBtnWithColor21, 2, 0);
    boutons->addWidget(BitBtnWithColor20, 2, 1);
    auto *colonne = new QVBoxLayout(groupe);
    colonne->addWidget(RxCheckListBox6);
    colonne->addWidget(Label88);
    colonne->addLayout(boutons);
    colonne->addStretch(1);

    connect(RxCheckListBox6, &ListeACocher::EtatChange, this, &OngletSystemes::RxCheckListBox6StateChange);
    connect(Button80, &QPushButton::clicked, this, &OngletSystemes::Button80Click);
    connect(Button81, &QPushButton::clicked, this, &OngletSystemes::Button81Click);
    connect(BitBtn6, &QPushButton::clicked, this, &OngletSystemes::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &OngletSystemes::BitBtn7Click);
    connect(BitBtnWithColor21, &QPushButton::clicked, this, &OngletSystemes::BitBtnWithColor21Click);
    connect(BitBtnWithColor20, &QPushButton::clicked, this, &OngletSystemes::BitBtnWithColor20Click);
    return groupe;
}

QWidget *OngletSystemes::ConstruireSysteme()
{
    auto *groupe = new QGroupBox(QStringLiteral("Système en mémoire :"), this);
    groupe->setObjectName("GroupBoxSystemeEnMemoire");
    Label84 = CreerTitre(groupe, "Label84", QString());
    // La place du résumé d'un système, prise avant qu'un système n'arrive : la page ne s'élargit pas
    // à son chargement (les chiffres du résumé, en nombre fixe, ont tous la même chasse).
    ReserverLargeur(Label84, ResumeSysteme(TSysteme{}));
    ListBox6 = CreerListeLignes(groupe, "ListBox6", HauteurLigne);
    Label86 = CreerTitre(groupe, "Label86", QStringLiteral("Aucun système en mémoire..."));
    // The grid number field and its arrows stay disabled until a system's list is filled
    // (FinirRemplissage).
    Edit25 = CreerSaisieChiffres(groupe, "Edit25", QStringLiteral("1"), 4, 60);
    UpDown23 = new HautBas(groupe);
    UpDown23->setObjectName("UpDown23");
    // The 1..9999 bounds hold until FinirRemplissage sets them to 1..NbGrilles.
    UpDown23->FixerBornes(1, 9999);
    UpDown23->FixerPosition(1);
    Edit25->setEnabled(false);
    UpDown23->setEnabled(false);
    CGauge5 = CreerJauge(groupe, "CGauge5");
    BitBtn8 = CreerControle<QPushButton>(groupe, "BitBtn8", QStringLiteral("&Ouvrir un système"),
                                         QStringLiteral("Charger un système en mémoire"));
    BitBtn10 = CreerControle<QPushButton>(groupe, "BitBtn10", QStringLiteral("&Sauver le système"),
                                          QStringLiteral("Sauvegarde du système actuellement en mémoire"));
    Button84 = CreerControle<QPushButton>(
        groupe, "Button84", QStringLiteral("&Importer vers Statistiques"),
        QStringLiteral("Copier le système en mémoire vers les statistiques relatives aux combinaisons"));

    auto *grille = new QHBoxLayout;
    grille->addWidget(new QLabel(QStringLiteral("Grille n° :"), groupe));
    grille->addWidget(Edit25);
    grille->addWidget(UpDown23);
    grille->addStretch(1);
    auto *jauge = new QHBoxLayout;
    jauge->addWidget(new QLabel(QStringLiteral("Finalisation:"), groupe));
    jauge->addWidget(CGauge5, 1);
    auto *colonne = new QVBoxLayout(groupe);
    colonne->addWidget(Label84);
    colonne->addWidget(ListBox6, 1);
    colonne->addWidget(Label86);
    colonne->addLayout(grille);
    colonne->addLayout(jauge);
    colonne->addWidget(BitBtn8);
    colonne->addWidget(BitBtn10);
    colonne->addWidget(Button84);

    connect(ListBox6, &QListWidget::currentRowChanged, this, [this](int) { ListBox6Click(); });
    connect(Edit25, &QLineEdit::textChanged, this, [this](const QString &) { Edit25Change(); });
    // The arrows only write Edit25; its textChanged then runs Edit25Change, which moves the list.
    connect(UpDown23, &HautBas::Clic, this,
            [this](int position) { Edit25->setText(QString::number(position)); });
    connect(BitBtn8, &QPushButton::clicked, this, &OngletSystemes::BitBtn8Click);
    connect(BitBtn10, &QPushButton::clicked, this, &OngletSystemes::BitBtn10Click);
    connect(Button84, &QPushButton::clicked, this, &OngletSystemes::Button84Click);
    // Each announced system restarts the filling of ListBox6.
    connect(&session_, &Session::systemeChange, this, &OngletSystemes::AfficherSysteme);
    remplissage_ = new QTimer(this);
    remplissage_->setObjectName("TimerRemplissage");
    // With an interval of 0 the timer fires each time the event loop has nothing pending, so the
    // filling runs in slices between user events.
    remplissage_->setInterval(0);
    connect(remplissage_, &QTimer::timeout, this, &OngletSystemes::ListBoxSystemeUpdate);
    return groupe;
}

void OngletSystemes::Initialiser()
{
    // Back to the first guarantee type, then that type's catalogue is loaded.
    RadioGroup2->FixerIndice(0);
    ChargerCatalogue();
}

void OngletSystemes::MettreAEchelle(double facteurZoom)
{
    // The row height of both lists is rescaled through their delegates, then the catalogue width
    // is recomputed.
    for (QListWidget *liste : {ListBox5, ListBox6})
        static_cast<DelegueLignes *>(liste->itemDelegate())
            ->FixerHauteur(AEchelle(HauteurLigne, facteurZoom));
    ElargirListeCatalogue();
}

void OngletSystemes::ElargirListeCatalogue()
{
    // With lines present, the widest of them sets the width.
    if (ListBox5->count() > 0) {
        ElargirALaPlusLongueLigne(ListBox5); // jusqu'au nombre de grilles, en fin de ligne
        return;
    }
    // Sans catalogue lu, la largeur d'une ligne de catalogue (en chasse fixe) : un catalogue
    // illisible au démarrage ne laisse pas la page plus étroite que ne le demande le suivant.
    const QSignalBlocker bloqueur(ListBox5);
    ListBox5->addItem(QString(LongueurLigneCatalogue, QLatin1Char('0')));
    ElargirALaPlusLongueLigne(ListBox5);
    ListBox5->clear();
}

// --- Catalogues et système en mémoire.

void OngletSystemes::RadioGroup2Click()
{
    // Focus moves to the list only when the catalogue was read.
    if (ChargerCatalogue())
        ListBox5->setFocus();
}

bool OngletSystemes::ChargerCatalogue()
{
    // With no button checked (-1), the first type is used.
    const int type = std::max(RadioGroup2->Indice(), 0);
    const QString fichier = QString::fromUtf8(TypesGarantie()[std::size_t(type)].Fichier);
    Resultat<CatalogueSystemes> lu =
        LireCatalogue(QDir(session_.Config().RepertoireProgramme).filePath(fichier));
    if (!lu) {
        // On failure the radio goes back to the type of the catalogue still in use
        // (typeCatalogue_), and the list and the entry are left unchanged.
        RadioGroup2->FixerIndice(typeCatalogue_);
        services_.Messages().MessageErreur(QStringLiteral("Le catalogue des systèmes ne peut pas être lu."),
                                           Erreur, lu.erreur());
        return false;
    }
    catalogue_ = std::move(lu).valeur();
    typeCatalogue_ = type;
    {
        // Refilled with signals blocked, with row 0 selected; ListBox5Click is then called once,
        // explicitly.
        const QSignalBlocker bloqueur(ListBox5);
        ListBox5->clear();
        ListBox5->addItems(catalogue_.Lignes);
        ListBox5->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    ElargirListeCatalogue();
    Label83->setText(TexteNombreSystemes(type, catalogue_.Lignes.size()));
    ListBox5Click();
    return true;
}

void OngletSystemes::ListBox5Click()
{
    const int ligne = ListBox5->currentRow();
    if (ligne < 0)
        return;
    // The current row indexes catalogue_.Entrees, so the list and the entries must stay the same
    // length; entree_ later sizes the random selection.
    entree_ = catalogue_.Entrees[std::size_t(ligne)];
    RxLabel22->setText(TitreEntree(entree_));
    RxLabel21->setText(TexteGarantieEntree(entree_));
}

void OngletSystemes::ListBoxSystemeUpdate()
{
    // Called only by the timer, which AfficherSysteme starts once a system is in the session.
    const TSysteme &systeme = *session_.Systeme();
    QElapsedTimer duree;
    duree.start();
    {
        const QSignalBlocker bloqueur(ListBox6);
        // grillesMises_ carries over between ticks; one tick adds grids until all are listed or
        // DureePasRemplissageMs has passed.
        for (; grillesMises_ < systeme.NbGrilles && duree.elapsed() < DureePasRemplissageMs;
             ++grillesMises_) {
            ListBox6->addItem(
                LigneGrilleSysteme(systeme.Grilles[std::size_t(grillesMises_)], systeme.NbNumeros));
            // A negative position means no gauge move for this grid; a valid one is capped at the
            // gauge maximum.
            if (const int position = PositionJaugeSysteme(systeme.NbGrilles, grillesMises_); position >= 0)
                CGauge5->setValue(std::min(position, CGauge5->maximum()));
        }
    }
    // FinirRemplissage stops the timer and enables navigation only once every grid is listed.
    if (grillesMises_ == systeme.NbGrilles)
        FinirRemplissage();
}

void OngletSystemes::ListBox6Click()
{
    const int index = ListBox6->currentRow();
    if (index < 0)
        return;
    Label86->setText(SansBlancsFinaux(ListBox6->item(index)->text()));
    // Row i is grid i + 1; writing Edit25 runs Edit25Change, which reselects the same row with the
    // list's signals blocked.
    UpDown23->FixerPosition(index + 1);
    Edit25->setText(QString::number(index + 1));
}

void OngletSystemes::Edit25Change()
{
    // With no system there are 0 grids, and IndexGrilleTapee gets 0 as its limit.
    const int nbGrilles = session_.Systeme() ? session_.Systeme()->NbGrilles : 0;
    const int index = IndexGrilleTapee(Edit25->text(), nbGrilles);
    const QString texte = QString::number(index + 1);
    // When the typed text is not exactly the number of the index it gives, the text is rewritten
    // and this handler runs again on textChanged, so only the second pass moves the list.
    if (Edit25->text() != texte) {
        Edit25->setText(texte); // le gestionnaire repasse avec le numéro ramené
        return;
    }
    UpDown23->FixerPosition(index + 1);
    // With no grids the list is empty, and no row is shown.
    if (nbGrilles > 0)
        MontrerGrille(index);
}

void OngletSystemes::MontrerGrille(int index)
{
    {
        // Blocking keeps ListBox6Click from running again and writing back Edit25; index must be a
        // listed row, since the item is dereferenced.
        const QSignalBlocker bloqueur(ListBox6);
        ListBox6->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    ListBox6->scrollToItem(ListBox6->item(index));
    Label86->setText(SansBlancsFinaux(ListBox6->item(index)->text()));
}

// --- Sélection de numéros.

EtatsSelection OngletSystemes::EtatsCases() const
{
    // Les états de la liste à cocher sont ceux du fichier : 0 décoché, 1 coché (base), 2 grisé.
    EtatsSelection etats{};
    // One state per box, in number order, taken from the check list as it is.
    for (int i = 0; i < int(etats.size()); ++i)
        etats[std::size_t(i)] = RxCheckListBox6->EtatElement(i);
    return etats;
}

void OngletSystemes::RxCheckListBox6StateChange(int index, ListeACocher::Etat etat)
{
    // Checking a box as base when BaseDeTrop reports too many base numbers shows the message and
    // sets the box to state 2 instead.
    if (etat == ListeACocher::Coche && BaseDeTrop(EtatsCases(), index)) {
        MessageBaseDeTrop();
        RxCheckListBox6->FixerEtat(index, ListeACocher::Grise); // le numéro reste choisi
        return;
    }
    // The count label follows every other change of state.
    Label88->setText(TexteComptesSelection(CompterSelection(EtatsCases())));
}

void OngletSystemes::MessageBaseDeTrop()
{
    services_.Messages().MessageInfo(
        QStringLiteral("Pas plus de 2 numéros de base (case cochée verte) par sélection..."), Message,
        QStringLiteral("(rappel: les numéros de base doivent apparaitre au prochain tirage)"));
}

void OngletSystemes::Button80Click()
{
    // Every box goes to state 0, which empties the whole selection.
    for (int i = 0; i < RxCheckListBox6->count(); ++i)
        RxCheckListBox6->FixerEtat(i, ListeACocher::Decoche);
}

void OngletSystemes::PoserSelection(NumerosSelection numeros)
{
    // Les numéros de base de trop restent choisis, avec un seul message pour toute la sélection.
    const bool baseDeTrop = LimiterNumerosBase(numeros);
    // The old selection is cleared first, so only the given numbers stay set.
    Button80Click();
    for (const int n : numeros.Choisis)
        RxCheckListBox6->FixerEtat(n - 1, ListeACocher::Grise);
    for (const int n : numeros.Base) {
        // Base numbers are set to state 2 before state 1.
        RxCheckListBox6->FixerEtat(n - 1, ListeACocher::Grise);
        RxCheckListBox6->FixerEtat(n - 1, ListeACocher::Coche);
    }
    if (baseDeTrop)
        MessageBaseDeTrop();
}

void OngletSystemes::Button81Click()
{
    // The size and the base count come from the current catalogue entry, and the random draws come
    // from Session::Tirer.
    PoserSelection(SelectionAleatoire(entree_.TailleSelectionSysteme, entree_.NbBaseSysteme,
                                      std::bind_front(&Session::Tirer, &session_)));
}

void OngletSystemes::BitBtnWithColor21Click()
{
    // Pendant la sélection des grilles (et la mise à jour), le choix libre est mis de côté.
    const EtatsBoutons &etats =
        session_.Mode().SansSaisie() ? session_.EtatBoutons() : session_.Panneau().EtatBoutonsSauve();
    NumerosSelection numeros;
    // The button states are indexed by number from 1 to 49; only a state of 1 counts as chosen.
    for (int n = 1; n <= 49; ++n)
        if (etats[std::size_t(n)] == 1)
            numeros.Choisis.push_back(n);
    PoserSelection(numeros);
}

void OngletSystemes::BitBtnWithColor20Click()
{
    // With no active draw nothing changes; the draw's numbers become chosen numbers, with no base
    // numbers.
    if (const TTirage *t = TirageActif(services_, session_.Base()))
        PoserSelection({std::vector<int>(std::begin(t->Numeros), std::end(t->Numeros)), {}});
}

void OngletSystemes::BitBtn6Click()
{
    if (!services_.TraitementPossible())
        return;
    // The dialog opens in the program's systems folder, filtered on *.slt.
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Ouvrir vos sélections personnelles"),
               DossierSystemes(), FiltreSelections, 1, QStringLiteral("slt"), QString()});
    if (!choix)
        return;
    // The file is read with the TailleMaxSelection cap and parsed by LireSelectionSysteme into box
    // states.
    const Resultat<EtatsSelection> etats =
        ChargerFichier(choix->chemin, LireSelectionSysteme, TailleMaxSelection);
    if (!etats) {
        services_.Messages().MessageErreur(QStringLiteral("Cette sélection ne peut pas être ouverte."),
                                           Erreur, etats.erreur());
        return;
    }
    PoserSelection(NumerosDesEtats(etats.valeur()));
}

void OngletSystemes::BitBtn7Click()
{
    if (!services_.TraitementPossible())
        return;
    const auto choix = ChoisirFichier(this, {DemandeFichier::Sorte::Enregistrer,
                                             QStringLiteral("Enregistrer votre sélection"), DossierSystemes(),
                                             FiltreSelections, 1, QStringLiteral("slt"), QString()});
    if (!choix)
        return;
    // The current box states are written as a selection's text.
    const QString erreur = EcrireOctets(choix->chemin, TexteSelectionSysteme(EtatsCases()));
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(QStringLiteral("La sélection n'a pas été enregistrée."), Erreur,
                                           erreur);
}

// --- Fichiers système.

QString OngletSystemes::DossierSystemes() const
{
    // The leading :: selects the global DossierSystemes name instead of this member function.
    return QDir(session_.Config().RepertoireProgramme).filePath(::DossierSystemes);
}

bool OngletSystemes::SystemeAbsent()
{
    // Shows a message and moves the focus to the catalogue when there is no system, so callers
    // just return on true.
    if (session_.Systeme())
        return false;
    services_.Messages().MessageInfo(
        QStringLiteral("Aucun système en mémoire, générez d'abord un système..."), Message, QString());
    ListBox5->setFocus();
    return true;
}

void OngletSystemes::BitBtn10Click()
{
    if (SystemeAbsent())
        return;
    const auto choix =
        ChoisirFichier(this, {DemandeFichier::Sorte::Enregistrer,
                              QStringLiteral("Enregistrer le système actuellement en mémoire"),
                              DossierSystemes(), FiltreSystemes, 1, QStringLiteral("syr"), QString()});
    if (!choix)
        return;
    // A missing or invalid key setting fails before anything is written.
    const Resultat<QByteArray> cle = CleSystemesDesReglages(session_.Config().IniReglages);
    if (!cle) {
        EnregistrementRate(cle.erreur());
        return;
    }
    Enregistrer(choix->chemin, *session_.Systeme(), cle.valeur());
}

// Saves one at a time: while a save runs, the next one waits in enregistrementsEnAttente_ with its
// own copy of the system and the key.
void OngletSystemes::Enregistrer(const QString &chemin, const TSysteme &systeme, const QByteArray &cle)
{
    if (enregistrementEnCours_) {
        enregistrementsEnAttente_.push_back({chemin, systeme, cle});
        return;
    }
    enregistrementEnCours_ = true;
    services_.AfficherStatut(QStringLiteral("Sauvegarde en cours..."));
    // Le texte du plus grand système se chiffre, se compresse et s'écrit en plus d'une image : dans un
    // traitement de fond, sur une copie du système, la jauge de la barre d'état suivant son texte, puis
    // son archive.
    auto erreur = std::make_shared<QString>();
    // The system, the path and the key are captured by value, so the background work uses its own
    // copy of the system.
    const auto ecrire = [erreur, chemin, systeme, cle, &services = services_](ContexteTraitement &contexte) {
        const SuiviBarreEtat suivi(contexte, services, SuiviBarreEtat::Echelle::Traitement);
        *erreur =
            EnregistrerFichierSysteme(chemin, systeme, cle, EvenementsBarreEtat(services, contexte), suivi);
    };
    services_.Traitements().Lancer(ecrire, [this, erreur](const FinTraitement &fin) {
        // Whatever the outcome, the gauge goes back to 0 over the archive range.
        services_.AfficherProgression(0, PlageJaugeArchive);
        // A treatment that failed replaces the save's own message with the treatment's error.
        if (fin.Issue == IssueTraitement::Echec)
            *erreur = fin.Erreur;
        if (!erreur->isEmpty())
            EnregistrementRate(*erreur);
        // The flag is cleared before the next save starts, otherwise Enregistrer would put it back
        // in the queue.
        enregistrementEnCours_ = false;
        if (enregistrementsEnAttente_.empty())
            return;
        const EnregistrementEnAttente suivant = std::move(enregistrementsEnAttente_.front());
        enregistrementsEnAttente_.pop_front();
        Enregistrer(suivant.chemin, suivant.systeme, suivant.cle);
    });
}

void OngletSystemes::FinirEnregistrements()
{
    // Les traitements sont arrêtés : ceux qui attendaient leur tour s'écrivent ici, l'un après
    // l'autre, sans jauge ; un échec se dit encore.
    for (; !enregistrementsEnAttente_.empty(); enregistrementsEnAttente_.pop_front()) {
        const EnregistrementEnAttente &attente = enregistrementsEnAttente_.front();
        if (const QString erreur = EnregistrerFichierSysteme(attente.chemin, attente.systeme, attente.cle);
            !erreur.isEmpty())
            EnregistrementRate(erreur);
    }
}

void OngletSystemes::EnregistrementRate(const QString &erreur)
{
    // The status text is cleared before the error is shown.
    services_.AfficherStatut(QString());
    services_.Messages().MessageErreur(QStringLiteral("Le système n'a pas été enregistré."), Erreur, erreur);
}

void OngletSystemes::BitBtn8Click()
{
    // La lecture du fichier, puis le remplissage de la liste des grilles, tiennent la garde : jamais
    // pendant un autre traitement.
    if (!services_.TraitementPossible())
        return;
    // With a system already in memory, any answer other than 100 keeps it and cancels the load.
    if (session_.Systeme() &&
        services_.Messages().AvertissementOuiNon(
            QStringLiteral("Le système actuellement en mémoire sera perdu... Continuer?"),
            QStringLiteral("Avertissement"), QString()) != 100)
        return;
    const auto choix =
        ChoisirFichier(this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Charger un système en mémoire"),
                              DossierSystemes(), FiltreSystemes, 1, QString(), QString()});
    if (!choix)
        return;
    const Resultat<QByteArray> cle = CleSystemesDesReglages(session_.Config().IniReglages);
    // A bad key setting goes through the same error path as a failed read.
    if (!cle) {
        MontrerSystemeLu(Resultat<TSysteme>::Erreur(cle.erreur()));
        return;
    }
    // The bar's progress is told the size of the file before the background read starts.
    services_.ZipBuilderProgress(EvenementZip::TailleTotale, QFileInfo(choix->chemin).size());
    services_.AfficherStatut(QStringLiteral("Chargement en cours..."));
    // Le plus grand système se lit, se déchiffre et se vérifie en plus d'une image : dans un traitement
    // de fond, la jauge de la barre d'état suivant la lecture de ses grilles, qui le rend au fil
    // principal à sa fin.
    auto lu = std::make_shared<Resultat<TSysteme>>(Resultat<TSysteme>::Erreur(QString()));
    const auto lire = [lu, chemin = choix->chemin, cle = cle.valeur(),
                       &services = services_](ContexteTraitement &contexte) {
        *lu = OuvrirFichierSysteme(chemin, cle,
                                   SuiviBarreEtat(contexte, services, SuiviBarreEtat::Echelle::Traitement));
    };
    services_.Traitements().Lancer(lire, [this, lu](const FinTraitement &fin) {
        // The bar's progress is closed first, whatever the outcome.
        services_.ZipBuilderProgress(EvenementZip::FinLot, 0);
        // A treatment that failed replaces any partial result with the treatment's error.
        if (fin.Issue == IssueTraitement::Echec)
            *lu = Resultat<TSysteme>::Erreur(fin.Erreur);
        MontrerSystemeLu(std::move(*lu));
    });
}

void OngletSystemes::MontrerSystemeLu(Resultat<TSysteme> systeme)
{
    if (!systeme) {
        services_.Messages().MessageErreur(QStringLiteral("Ce système ne peut pas être ouvert."), Erreur,
                                           systeme.erreur());
        return;
    }
    const TSysteme &lu = systeme.valeur();
    // The first TailleSelection - NbBase numbers of Selection become chosen numbers and the first
    // NbBase of Base become base numbers: with 10 and 2, 8 chosen numbers and 2 base numbers.
    PoserSelection(
        {std::vector<int>(lu.Selection.begin(), lu.Selection.begin() + (lu.TailleSelection - lu.NbBase)),
         std::vector<int>(lu.Base.begin(), lu.Base.begin() + lu.NbBase)});
    // Un système nouveau montre sa grille 1 à la fin du remplissage de la liste ; le même, qui n'est pas
    // annoncé, la montre aussitôt.
    session_.RemplacerSysteme(std::move(systeme).valeur());
    // When the timer is running, FinirRemplissage will show grid 1; when it is idle, grid 1 is
    // shown here.
    if (!remplissage_->isActive())
        MontrerPremiereGrille();
    ListBox6->setFocus();
}

void OngletSystemes::AfficherSysteme()
{
    // Navigation stays off while the list is rebuilt, and repainting is suspended until
    // FinirRemplissage.
    Edit25->setEnabled(false);
    UpDown23->setEnabled(false);
    ListBox6->setUpdatesEnabled(false);
    {
        const QSignalBlocker bloqueur(ListBox6);
        ListBox6->clear();
    }
    // The next timer tick starts again from the first grid.
    grillesMises_ = 0;
    CGauge5->setRange(0, MaximumJaugeSysteme(session_.Systeme()->NbGrilles));
    // This page holds the treatment guard until FinirRemplissage releases it.
    services_.FixerTraitementLibre(this, false);
    remplissage_->start();
}

void OngletSystemes::FinirRemplissage()
{
    // The timer is stopped first, so no tick runs on a list that is already complete.
    remplissage_->stop();
    services_.FixerTraitementLibre(this, true);
    const TSysteme &s = *session_.Systeme();
    ListBox6->setUpdatesEnabled(true);
    CGauge5->setValue(0);
    Label84->setText(ResumeSysteme(s));
    Edit25->setEnabled(true);
    UpDown23->setEnabled(true);
    // The arrows now reach exactly the system's grids.
    UpDown23->FixerBornes(1, s.NbGrilles);
    MontrerPremiereGrille();
}

void OngletSystemes::MontrerPremiereGrille()
{
    UpDown23->FixerPosition(1);
    {
        // Edit25 is written with its signals blocked, so Edit25Change does not run, and the grid
        // is shown directly; this needs at least one listed grid.
        const QSignalBlocker bloqueur(Edit25);
        Edit25->setText(QStringLiteral("1"));
    }
    MontrerGrille(0);
}

// --- Import vers la liste en mémoire.

void OngletSystemes::Button84Click()
{
    // L'import remplace la liste en mémoire : jamais pendant qu'un traitement la lit ou l'écrit.
    if (!services_.TraitementPossible() || SystemeAbsent())
        return;
    // The page only announces the request; the list itself is built in ImporterVersListeMemoire.
    emit importationDemandee();
}

bool OngletSystemes::ImporterVersListeMemoire(int choixStockage)
{
    services_.AfficherStatut(QStringLiteral("Importation en cours..."));
    // The list is built from the system with the chosen storage, the configured gains and the
    // session's draw range.
    Resultat<ListeCombinaisons> liste =
        ListeDuSysteme(*session_.Systeme(), choixStockage, session_.Config().Gains, session_.TirageInf(),
                       session_.TirageSup());
    if (!liste) {
        services_.AfficherStatut(QString());
        QString raison = liste.erreur();
        // The reason's first letter is capitalised before it is shown under the main message.
        raison[0] = raison[0].toUpper();
        services_.Messages().MessageErreur(QStringLiteral("Le système ne peut pas être importé."), Erreur,
                                           raison);
        return false;
    }
    // L'ancienne liste, qui peut tenir des millions de fiches, libérée hors du fil principal.
    services_.Traitements().Liberer(
        session_.RemplacerListe(ListeStockee::Memoire, std::move(liste).valeur()));
    return true;
}
