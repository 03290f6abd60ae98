/*
 * Runs the « Combinaisons N + C » tab: a check list picks numbers and chances, and a list of text
 * lines (lignes_) holds combinations in the N + C form kept by the session. Clicking a line,
 * validating the selection or a grid from elsewhere sends a combination to PageStatsNC, which
 * shows its statistics. The lines come from declining the last N numbers (numerosNC_) in the
 * session's form, from a file, or from the « 00! » construction. That construction examines the
 * memory list of 5-number combinations in steps driven by a zero-interval timer until it is
 * finished or stopped. Any change to lignes_ must be followed by ListeChangee, or by Prolonger
 * while lines are only being appended, so the view and the counts stay in step.
 */
#include "ui/lists/OngletCombinaisonsNC.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/TablesGains.h"
#include "core/lists/ListeNC.h"
#include "core/stats/RecalculTables.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/Polices.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/liste/DelegueLignes.h"
#include "platform/liste/ListeACocher.h"
#include "platform/liste/ListeLignes.h"
#include "platform/traitements/ExecutionProtegee.h"
#include "ui/lists/PageStatsNC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace
{

constexpr int IndexSeparateur = 49;         // entre les 49 numéros et les 10 numéros chance
constexpr FormeNC FormeConstruction{5, 10}; // « 05 + 10C », la forme de « 00! »
constexpr int FichesParEtape = 64;          // fiches examinées par étape de « 00! »
constexpr int HauteurLigne = 16;            // hauteur de conception des lignes de ListBox4
const QString FiltreFichiersNC = QStringLiteral("Fichiers Listes Numéros et Chances (*.dat)|*.dat");

} // namespace

OngletCombinaisonsNC::OngletCombinaisonsNC(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno5", parent)
{
    // With an interval of 0 the timer fires each time the event loop is free, so EtapeConstruction
    // runs one step at a time without blocking the window.
    TimerConstruction = new QTimer(this);
    TimerConstruction->setObjectName("TimerConstruction");
    TimerConstruction->setInterval(0);
    connect(TimerConstruction, &QTimer::timeout, this, &OngletCombinaisonsNC::EtapeConstruction);

    auto *haut = new QHBoxLayout;
    // The selection must be built before the list, because ConstruireListe fills ComboBox5, which
    // ConstruireSelection creates.
    haut->addWidget(ConstruireSelection());
    haut->addWidget(ConstruireListe(), 1);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    stats_ = new PageStatsNC(session_, services_, this);
    connect(stats_, &PageStatsNC::grillesChoixAjoutees, this, &OngletCombinaisonsNC::grillesChoixAjoutees);
    connect(stats_, &PageStatsNC::consultationDemandee, this, &OngletCombinaisonsNC::consultationDemandee);
    disposition->addWidget(stats_, 1);
    // RxLabel23 suit l'intervalle du calcul ; ComboBox6 montre la forme de la liste.
    connect(&session_, &Session::intervalleChange, this, &OngletCombinaisonsNC::AfficherIntervalle);
    connect(&session_, &Session::formeNCChangee, this, &OngletCombinaisonsNC::MontrerFormeNC);
}

OngletCombinaisonsNC::~OngletCombinaisonsNC() = default;

QWidget *OngletCombinaisonsNC::ConstruireSelection()
{
    auto *groupe = new QGroupBox(QStringLiteral("Sélection de Numéros et Chances :"), this);
    groupe->setObjectName("GroupBoxSelectionNC");
    QStringList cases;
    // Labels by index: 0 to 48 read "1" to "49", 49 is blank, and from 50 on the label is i - 49,
    // so case 50 reads "1" and case 52 reads "3".
    for (int i = 0; i < NbCases; ++i)
        cases << (i == IndexSeparateur ? QString()
                                       : QString::number(i < IndexSeparateur ? i + 1 : i - IndexSeparateur));
    RxCheckListBox3 = new ListeACocher(cases, 7, false, groupe);
    RxCheckListBox3->setObjectName("RxCheckListBox3");
    // Les 49 numéros tiennent sept lignes pleines : les numéros chance commencent la huitième.
    RxCheckListBox3->setRowHidden(IndexSeparateur, true);
    // Chance cases are drawn in dark red to set them apart from the numbers.
    for (int i = IndexSeparateur + 1; i < NbCases; ++i)
        RxCheckListBox3->item(i)->setForeground(QColor(157, 0, 0));
    RxCheckListBox3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(RxCheckListBox3, &ListeACocher::EtatChange, this,
            &OngletCombinaisonsNC::RxCheckListBox3StateChange);

    Label73 = CreerControle<QLabel>(groupe, "Label73", QStringLiteral("Numéros: 0"));
    Label71 = CreerControle<QLabel>(groupe, "Label71", QStringLiteral("Chances: 0"));
    ComboBox5 = new QComboBox(groupe);
    ComboBox5->setObjectName("ComboBox5");
    ComboBox5->setToolTip(QStringLiteral("Sélection du mode de génération aléatoire"));
    Button63 = CreerControle<QPushButton>(groupe, "Button63", QStringLiteral("&Aléatoire"),
                                          QStringLiteral("Générer aléatoirement votre grille"));
    Button61 = CreerControle<QPushButton>(groupe, "Button61", QStringLiteral("V&ider"),
                                          QStringLiteral("Décocher toutes les cases..."));
    Button62 = CreerControle<QPushButton>(groupe, "Button62", QStringLiteral("&Valider"),
                                          QStringLiteral("Valider votre sélection"));
    connect(ComboBox5, &QComboBox::activated, this, &OngletCombinaisonsNC::ComboBox5Change);
    connect(Button63, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button63Click);
    connect(Button61, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button61Click);
    connect(Button62, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button62Click);

    auto *comptes = new QHBoxLayout;
    comptes->addWidget(Label73);
    comptes->addWidget(Label71);
    auto *commandes = new QGridLayout;
    commandes->addWidget(ComboBox5, 0, 0);
    commandes->addWidget(Button63, 0, 1);
    commandes->addWidget(Button61, 1, 0);
    commandes->addWidget(Button62, 1, 1);
    auto *disposition = new QVBoxLayout(groupe);
    disposition->addWidget(RxCheckListBox3);
    disposition->addLayout(comptes);
    disposition->addLayout(commandes);
    return groupe;
}

QWidget *OngletCombinaisonsNC::ConstruireListe()
{
    auto *cadre = new QWidget(this);
    RxLabel23 = CreerControle<QLabel>(cadre, "RxLabel23", QString());
    QFont gras = RxLabel23->font();
    gras.setBold(true);
    RxLabel23->setFont(gras);
    ComboBox6 = new QComboBox(cadre);
    ComboBox6->setObjectName("ComboBox6");
    ComboBox6->setToolTip(QStringLiteral("Sélection du mode de génération de la liste N + C"));
    // Both combos list FormesNC in the same order, so an index from either one maps straight to
    // FormesNC()[index], as ComboBox5Change and ComboBox6Change expect.
    for (const FormeNC &forme : FormesNC()) {
        ComboBox6->addItem(TexteFormeNC(forme));
        ComboBox5->addItem(TexteFormeNC(forme));
    }
    connect(ComboBox6, &QComboBox::activated, this, &OngletCombinaisonsNC::ComboBox6Change);

    // The view reads its row count and its rows from lignes_ through these two callbacks, so any
    // change to lignes_ needs Rafraichir or Prolonger before it shows.
    ListBox4 = new ListeLignes([this] { return lignes_.size(); }, [this](qsizetype i) { return lignes_[i]; },
                               std::numeric_limits<int>::max(), cadre);
    ListBox4->setObjectName("ListBox4");
    // Texte bleu ; sur fond aqua encadré de noir quand la ligne est choisie et a le focus.
    ListBox4->setItemDelegate(new DelegueLignes(ListBox4, {}, HauteurLigne));
    ListBox4->setFont(QFont(Polices::Mono, 9));
    // The handler follows currentChanged, so moving the current row with the keyboard also shows
    // statistics, not only a mouse click.
    connect(ListBox4->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OngletCombinaisonsNC::ListBox4Click);

    Label74 = CreerControle<QLabel>(cadre, "Label74", QStringLiteral("0"));
    Label81 = CreerControle<QLabel>(cadre, "Label81", QString());
    Button64 =
        CreerControle<QPushButton>(cadre, "Button64", QStringLiteral("Filtre C"),
                                   QStringLiteral("Ne retenir que les chances de votre sélection ci-contre"));
    Button65 = CreerControle<QPushButton>(
        cadre, "Button65", QStringLiteral("Filtre 0"),
        QStringLiteral("Ne garder que les grilles non sorties sur tous les rangs de gain (excluant rang9)"));
    Button67 = CreerControle<BoutonArret>(
        cadre, "Button67", QStringLiteral("00!"),
        QStringLiteral("Grilles jamais sorties sur aucun rang de gain ! (excluant rang9=1+C ou 0+C)"));
    Button68 = CreerControle<QPushButton>(cadre, "Button68", QStringLiteral("Ouvrir"),
                                          QStringLiteral("Charger une liste (Numéros et Chances)"));
    Button69 = CreerControle<QPushButton>(cadre, "Button69", QStringLiteral("Sauver"),
                                          QStringLiteral("Sauver une liste (Numéros et Chances)"));
    connect(Button64, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button64Click);
    connect(Button65, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button65Click);
    connect(Button67, &BoutonArret::Clic, this, &OngletCombinaisonsNC::Button67Click);
    connect(Button68, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button68Click);
    connect(Button69, &QPushButton::clicked, this, &OngletCombinaisonsNC::Button69Click);

    auto *comptes = new QHBoxLayout;
    comptes->addWidget(new QLabel(QStringLiteral("Grilles:"), cadre));
    comptes->addWidget(Label74);
    comptes->addStretch();
    comptes->addWidget(new QLabel(QStringLiteral("ind:"), cadre));
    comptes->addWidget(Label81);
    auto *commandes = new QVBoxLayout;
    for (QPushButton *bouton :
         std::initializer_list<QPushButton *>{Button64, Button65, Button67, Button68, Button69})
        commandes->addWidget(bouton);
    commandes->addStretch();
    auto *liste = new QVBoxLayout;
    liste->addWidget(RxLabel23);
    liste->addWidget(ComboBox6);
    liste->addWidget(ListBox4, 1);
    liste->addLayout(comptes);
    auto *disposition = new QHBoxLayout(cadre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addLayout(liste, 1);
    disposition->addLayout(commandes);
    return cadre;
}

void OngletCombinaisonsNC::Initialiser()
{
    // ComboBox5 shows the form used by « &Aléatoire »; ComboBox6 shows the form of the list held
    // by the session.
    ComboBox5->setCurrentIndex(IndexFormeNC(formeAleatoire_));
    MontrerFormeNC(FormeListe());
    AfficherIntervalle();
}

void OngletCombinaisonsNC::MettreAEchelle(double facteurZoom)
{
    ListBox4->setMinimumWidth(AEchelle(300, facteurZoom));
    // The cast holds because the constructor gave ListBox4 a DelegueLignes; only the line height
    // is scaled, from its design value of 16.
    static_cast<DelegueLignes *>(ListBox4->itemDelegate())->FixerHauteur(AEchelle(HauteurLigne, facteurZoom));
    stats_->MettreAEchelle(facteurZoom);
}

void OngletCombinaisonsNC::MontrerFormeNC(FormeNC forme)
{
    ComboBox6->setCurrentIndex(IndexFormeNC(forme));
}

void OngletCombinaisonsNC::AfficherIntervalle()
{
    // With fewer than two draws in the base, the label keeps the text it had.
    if (session_.Base().NbTirages >= 2)
        RxLabel23->setText(TexteIntervalleCourt(session_.Base(), session_.TirageInf(), session_.TirageSup()));
}

// --- La liste N + C.

void OngletCombinaisonsNC::ListeChangee()
{
    // The index label is cleared because the row it named may now hold another line or no longer
    // exist.
    ListBox4->Rafraichir();
    Label74->setText(QString::number(lignes_.size()));
    Label81->clear();
}

void OngletCombinaisonsNC::AfficherListeNE()
{
    // The whole list is rebuilt from numerosNC_ with the chance count of the current form,
    // replacing any lines already there.
    lignes_ = LignesListeNE(numerosNC_, FormeListe().K);
    ListeChangee();
}

void OngletCombinaisonsNC::RecevoirCombinaison(const std::vector<std::uint16_t> &numeros)
{
    const int k = int(numeros.size());
    // Ignored while « 00! » runs, since its lines are still being appended, and when no form has k
    // numbers.
    if (ConstructionEnCours() || PremierIndexFormeNC(k) < 0)
        return;
    // La forme garde ses chances quand elle est de K numéros ; sinon c'est la première forme
    // de K numéros (une chance).
    numerosNC_ = numeros;
    // Example: with the list at 05 + 2C, a 5-number combination keeps 2 chances; with the list at
    // 06 + 1C it switches to the first 5-number form.
    if (FormeListe().N != k)
        session_.ChangerFormeNC(FormesNC()[std::size_t(PremierIndexFormeNC(k))]);
    AfficherListeNE();
}

void OngletCombinaisonsNC::ComboBox6Change()
{
    const int choix = ComboBox6->currentIndex();
    // The index is -1 when the combo has no current item.
    if (choix < 0)
        return;
    const FormeNC forme = FormesNC()[std::size_t(choix)];
    // Une combinaison de N numéros est en place : la liste la décline dans la forme choisie ;
    // sinon la liste de la forme choisie est vide.
    const bool declinee = forme.N == FormeListe().N && int(numerosNC_.size()) == forme.N;
    session_.ChangerFormeNC(forme);
    if (declinee) {
        AfficherListeNE();
        return;
    }
    lignes_.clear();
    ListeChangee();
}

void OngletCombinaisonsNC::ListBox4Click()
{
    const int rangee = ListBox4->currentIndex().row();
    // This rejects an invalid current index (row -1) and a row left beyond the end after the list
    // shrank.
    if (rangee < 0 || rangee >= lignes_.size())
        return;
    Label81->setText(QString::number(rangee + 1));
    // LireLigneNC returns nothing for a line not in the list's form, such as a loaded line or one
    // a filter left unchanged.
    const auto combinaison = LireLigneNC(lignes_[rangee], FormeListe());
    if (!combinaison) {
        services_.Messages().MessageInfo(
            QStringLiteral("Cette ligne n'est pas de la forme de la liste (%1) : ses statistiques ne "
                           "peuvent pas être montrées.")
                .arg(TexteFormeNC(FormeListe())),
            QStringLiteral("Message"),
            QStringLiteral("Ligne %1 : « %2 »").arg(rangee + 1).arg(lignes_[rangee]));
        return;
    }
    stats_->AfficherStatsCombinaisonNC(*combinaison);
}

void OngletCombinaisonsNC::Button64Click()
{
    if (lignes_.isEmpty())
        return;
    // Entry c of the array is chance c + 1, read from case 50 + c.
    std::array<bool, NbChances> cochees{};
    for (int c = 0; c < NbChances; ++c)
        cochees[std::size_t(c)] = Coche(IndexSeparateur + 1 + c);
    // The returned count is the number of lines left as they were because they are not in the
    // list's form; the others go through the filter.
    const qsizetype laissees = FiltrerChancesCochees(lignes_, FormeListe(), cochees);
    ListeChangee();
    SignalerLignesLaissees(laissees);
}

void OngletCombinaisonsNC::Button65Click()
{
    if (lignes_.isEmpty())
        return;
    // This uses the session's tables to keep only combinations never drawn on any winning rank.
    const qsizetype laissees = FiltrerJamaisSorties(lignes_, FormeListe(), session_.Tables());
    ListeChangee();
    SignalerLignesLaissees(laissees);
}

void OngletCombinaisonsNC::SignalerLignesLaissees(qsizetype laissees)
{
    // A count of 0 shows nothing; 1 uses the singular message, and more the plural one with the
    // count.
    if (laissees == 0)
        return;
    const QString forme = TexteFormeNC(FormeListe());
    services_.Messages().MessageInfo(
        laissees == 1
            ? QStringLiteral(
                  "1 ligne n'est pas de la forme de la liste (%1) : le filtre l'a laissée telle quelle.")
                  .arg(forme)
            : QStringLiteral(
                  "%1 lignes ne sont pas de la forme de la liste (%2) : le filtre les a laissées telles "
                  "quelles.")
                  .arg(laissees)
                  .arg(forme),
        QStringLiteral("Message"), QString());
}

void OngletCombinaisonsNC::Button69Click()
{
    const auto choix =
        ChoisirFichier(this, {DemandeFichier::Sorte::Enregistrer,
                              QStringLiteral("Enregistrer la liste (numéros et chances)"), DossierListes,
                              FiltreFichiersNC, 1, QStringLiteral("dat"), QString()});
    // An empty result means the dialog was cancelled.
    if (!choix)
        return;
    // EcrireOctets returns an empty string on success; any other text is the error detail shown to
    // the user.
    const QString erreur = EcrireOctets(choix->chemin, OctetsLignes(lignes_));
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(QStringLiteral("La liste n'a pas été enregistrée."),
                                           QStringLiteral("Erreur"), erreur);
}

void OngletCombinaisonsNC::Button68Click()
{
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Charger une liste (numéros et chances)"),
               DossierListes, FiltreFichiersNC, 1, QStringLiteral("dat"), QString()});
    if (!choix)
        return;
    // The result holds either the lines read with their form, or an error message.
    auto liste = ChargerFichier(choix->chemin, LireFichierNC);
    if (!liste) {
        services_.Messages().MessageErreur(QStringLiteral("Cette liste ne peut pas être ouverte."),
                                           QStringLiteral("Erreur"), liste.erreur());
        return;
    }
    ListeNCLue lue = std::move(liste).valeur();
    lignes_ = std::move(lue.Lignes);
    // La forme vient de la première ligne ; une liste vide garde celle d'avant.
    if (!lignes_.isEmpty())
        session_.ChangerFormeNC({lue.NbNumeros, lue.NbChances});
    ListeChangee();
}

// --- « 00! ».

void OngletCombinaisonsNC::Button67Click()
{
    // The same button stops a running construction; the lines already built stay in the list.
    if (ConstructionEnCours()) {
        TerminerConstruction();
        return;
    }
    if (!services_.TraitementPossible())
        return;
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // The construction works from 5-number combinations, which matches the 5 numbers of its form
    // 05 + 10C.
    if (memoire.K() != 5) {
        services_.Messages().MessageInfo(
            QStringLiteral("Combinaisons manquantes..."), QStringLiteral("Message"),
            QStringLiteral(
                "Vous devez d'abord calculer des combinaisons de 5 numéros dans l'onglet 'Combinaisons "
                "N' en mode 'Combinaisons selon les bornes' avant d'utiliser cette fonction... (cette "
                "dernière distinguera à partir de la liste calculée toutes les combinaisons de numéros "
                "et chances qui ne sont jamais sorties et ceci sur aucun rang de gain !!)"));
        return;
    }
    construction_ =
        std::make_unique<FiltreJamaisSorties>(memoire, session_.Config().CapaciteListe, session_.Tables());
    // The program is marked busy and the form commands are disabled first, so neither the form nor
    // the lines can change while steps append to them.
    services_.FixerTraitementLibre(this, false);
    Button67->FixerArret(true);
    ActiverCommandesForme(false);
    session_.ChangerFormeNC(FormeConstruction);
    // The list starts empty; later steps add to it and call Prolonger, without a full refresh.
    lignes_.clear();
    ListBox4->Rafraichir();
    services_.AfficherProgression(0, construction_->ProgressionMaximum());
    TimerConstruction->start();
}

void OngletCombinaisonsNC::ArreterConstruction()
{
    if (ConstructionEnCours())
        TerminerConstruction();
}

void OngletCombinaisonsNC::EtapeConstruction()
{
    // Une panne (mémoire épuisée) arrête la construction là où elle en est : la liste garde
    // ses lignes, la minuterie s'arrête avant le message et le programme redevient libre.
    QString panne;
    const bool reussie = ExecuterProtege(
        [this] {
            // Each step examines at most 64 records and appends only the lines it yields, so
            // Prolonger updates the view for those new rows.
            lignes_ += construction_->Avancer(FichesParEtape);
            ListBox4->Prolonger();
            services_.AfficherProgression(construction_->ProgressionPosition(),
                                          construction_->ProgressionMaximum());
            return true;
        },
        [&panne](const QString &message) { panne = message; });
    // Both a failure and the end of the work end the construction; the error message comes after
    // that, once the program is free again.
    if (!reussie || construction_->Termine())
        TerminerConstruction();
    if (!reussie)
        services_.Messages().MessageErreur(QStringLiteral("La construction de la liste s'est arrêtée."),
                                           QStringLiteral("Erreur"), panne);
}

void OngletCombinaisonsNC::TerminerConstruction()
{
    TimerConstruction->stop();
    // With at least one record examined, numerosNC_ takes the numbers from DerniersNumeros, so
    // choosing another 5-number form afterwards declines them.
    if (construction_->Examinees() > 0) {
        const auto derniers = construction_->DerniersNumeros();
        numerosNC_.assign(derniers.begin(), derniers.end());
    }
    // The progress is reset before construction_ is released, since its maximum is read from it.
    services_.AfficherProgression(0, construction_->ProgressionMaximum());
    construction_.reset();
    // Only the count and index are updated here; the view is already in step through the Prolonger
    // calls.
    Label74->setText(QString::number(lignes_.size()));
    Label81->clear();
    Button67->FixerArret(false);
    ActiverCommandesForme(true);
    services_.FixerTraitementLibre(this, true);
}

void OngletCombinaisonsNC::ActiverCommandesForme(bool actives)
{
    // « &Valider », the form combo, « Ouvrir », « Filtre C » and « Filtre 0 » change the form or
    // the lines; « Sauver », « &Aléatoire » and « V&ider » stay enabled.
    for (QWidget *commande :
         std::initializer_list<QWidget *>{Button62, ComboBox6, Button68, Button64, Button65})
        commande->setEnabled(actives);
}

// --- La sélection.

void OngletCombinaisonsNC::Cocher(int index, bool coche)
{
    RxCheckListBox3->FixerEtat(index, coche ? ListeACocher::Coche : ListeACocher::Decoche);
}

void OngletCombinaisonsNC::RxCheckListBox3StateChange(int index, ListeACocher::Etat etat)
{
    // The hidden separator case and a negative index are ignored.
    if (index < 0 || index == IndexSeparateur)
        return;
    const bool coche = etat == ListeACocher::Coche;
    // cochees_ mirrors each case's state, and the number or chance count moves by one on each
    // change; these counts are changed only here.
    cochees_[std::size_t(index)] = coche;
    const bool caseChance = index > IndexSeparateur;
    int &compte = caseChance ? nbChancesCochees_ : nbNumerosCoches_;
    compte += coche ? 1 : -1;
    (caseChance ? Label71 : Label73)
        ->setText((caseChance ? QStringLiteral("Chances: %1") : QStringLiteral("Numéros: %1")).arg(compte));
    // Unchecking is never refused; a new check is tested with the updated counts and, if
    // RefusCocheNC gives a reason, it is shown and the case is unchecked again.
    if (!coche)
        return;
    if (const auto refus = RefusCocheNC(nbNumerosCoches_, nbChancesCochees_, caseChance)) {
        services_.Messages().MessageErreur(*refus, QStringLiteral("Attention"), QString());
        Cocher(index, false);
    }
}

void OngletCombinaisonsNC::Button61Click()
{
    // Only checked cases are unchecked, so each count drops once per case and ends at zero.
    for (int i = 0; i < NbCases; ++i)
        if (i != IndexSeparateur && Coche(i))
            Cocher(i, false);
}

void OngletCombinaisonsNC::ComboBox5Change(int choix)
{
    // Only the form is recorded; it is used on the next « &Aléatoire ».
    if (choix >= 0)
        formeAleatoire_ = FormesNC()[std::size_t(choix)];
}

void OngletCombinaisonsNC::Button63Click()
{
    // The selection is cleared first, then N numbers among cases 0 and up and K chances from case
    // 50 on are drawn; an index already checked is drawn again.
    Button61Click();
    const FormeNC forme = formeAleatoire_;
    const auto tirer = [this](int nombre, int premier, int etendue) {
        for (int n = 0; n < nombre; ++n) {
            int index;
            do
                index = premier + session_.Tirer(etendue);
            while (Coche(index));
            Cocher(index, true);
        }
    };
    tirer(forme.N, 0, NbNumeros);
    tirer(forme.K, IndexSeparateur + 1, NbChances);
}

CombinaisonNC OngletCombinaisonsNC::CombinaisonCochee() const
{
    // Cases are read in index order, so numbers and chances come out ascending; for example case
    // 52 gives chance 3.
    CombinaisonNC combinaison;
    for (int i = 0; i < NbCases; ++i)
        if (i != IndexSeparateur && Coche(i))
            (i < IndexSeparateur ? combinaison.Numeros : combinaison.Chances)
                .push_back(std::uint16_t(i < IndexSeparateur ? i + 1 : i - IndexSeparateur));
    return combinaison;
}

void OngletCombinaisonsNC::Button62Click()
{
    // The counts from RxCheckListBox3StateChange decide whether the selection is complete; if not,
    // only a message is shown.
    if (!SelectionNCComplete(nbNumerosCoches_, nbChancesCochees_)) {
        services_.Messages().MessageInfo(QStringLiteral("Votre sélection n'est pas complète..."),
                                         QStringLiteral("Message"), QString());
        return;
    }
    const CombinaisonNC combinaison = CombinaisonCochee();
    numerosNC_ = combinaison.Numeros;
    stats_->AfficherStatsCombinaisonNC(combinaison);
    // The form follows the selection's counts, for example 6 numbers and 2 chances give 06 + 2C,
    // before the list is rebuilt.
    session_.ChangerFormeNC({int(combinaison.Numeros.size()), int(combinaison.Chances.size())});
    AfficherListeNE();
}

void OngletCombinaisonsNC::AfficherStatsCombinaisonNC(const CombinaisonNC &combinaison)
{
    stats_->AfficherStatsCombinaisonNC(combinaison);
}

void OngletCombinaisonsNC::AfficherStatsGrille(const TGrille &grille)
{
    // A grid that CombinaisonNCDeGrille cannot turn into a combination leaves the statistics as
    // they were.
    if (const auto combinaison = CombinaisonNCDeGrille(grille))
        AfficherStatsCombinaisonNC(*combinaison);
}
