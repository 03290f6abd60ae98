/*
 * Builds and coordinates the results-tab grid panel: navigator, gain labels, file commands,
 * selection and JOKER+ entry, all sharing the session, window services and host passed in.
 * Session's modeResultatsChange drives SuivreMode, which sets the visibility and texts of every
 * part. User actions first ask the session to change mode and update widgets only when it accepts.
 * Showing a grid replays its numbers as panel presses with messages muted, so selection counts and
 * consultation highlights follow the normal press path. communsARetablir_ remembers whether the
 * host's communs toggle was on, so the end of free choice or of a selection can restore it.
 */
#include "ui/grids/GrillesResultats.h"

#include "core/grids/AffichageGrille.h"
#include "core/grids/SelectionGrilles.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "ui/commun/GrilleRapports.h"
#include "ui/commun/PanneauNumeros.h"
#include "ui/grids/CommandesGrilles.h"
#include "ui/grids/EtiquettesGains.h"
#include "ui/grids/HoteGrilles.h"
#include "ui/grids/ModeSelection.h"
#include "ui/grids/NavigateurGrilles.h"
#include "ui/grids/SaisieJoker.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
const QString TexteChoixLibre = QStringLiteral("&Choix libre");
const QString TexteConsultation = QStringLiteral("C&onsultation");

// Maps a gain's sound class to a bundled resource; Aucun gives an empty URL, which
// AfficherGainsGrille treats as no sound to play.
QUrl SonDe(SonGain son)
{
    switch (son) {
    case SonGain::Faible:
        return QUrl(QStringLiteral("qrc:/sons/gain_petit.wav"));
    case SonGain::Moyen:
        return QUrl(QStringLiteral("qrc:/sons/gain_moyen.wav"));
    case SonGain::Fort:
        return QUrl(QStringLiteral("qrc:/sons/gain_gros.wav"));
    case SonGain::Aucun:
        break;
    }
    return {};
}

ListeTravail ListeDe(bool recu)
{
    return recu ? ListeTravail::Recu : ListeTravail::Choix;
}
} // namespace

GrillesResultats::GrillesResultats(Session &session, ServicesFenetre &services, HoteGrilles &hote,
                                   QWidget *parent)
    : QWidget(parent), session_(session), services_(services), hote_(hote)
{
    setObjectName("GrillesResultats");
    navigateur_ = new NavigateurGrilles(this);
    gains_ = new EtiquettesGains(this);
    commandes_ = new CommandesGrilles(*this, this);
    selection_ = new ModeSelection(*this, this);
    joker_ = new SaisieJoker(*this, this);
    ConstruireCommandes();

    // Chaque partie a sa place, qu'elle garde cachée : d'un mode à l'autre, ce qui reste montré ne
    // bouge pas, et la colonne a dès le départ la hauteur de son mode le plus haut. « &Vérifier
    // gains » et « &Sauver » de la consultation viennent à la place de « &Choix libre » et
    // « &Sélection », qu'elle cache ; « C&onsultation » garde la hauteur de la rangée.
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(Consultation);
    ligne->addWidget(commandes_);
    ligne->addWidget(ReInit);
    ligne->addWidget(SelectGrilles);
    ligne->addStretch();
    // Les gains et « Voir : » de la consultation, ou la fin de la saisie d'un reçu, sous le
    // navigateur.
    auto *suite = new QGridLayout;
    suite->addWidget(gains_, 0, 0, Qt::AlignTop);
    suite->addWidget(GroupBoxConsultation, 1, 0, Qt::AlignTop);
    suite->addWidget(joker_, 0, 0, 2, 1, Qt::AlignTop);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addLayout(ligne);
    disposition->addWidget(selection_);
    disposition->addWidget(navigateur_);
    disposition->addLayout(suite);
    disposition->addStretch();
    GarderPlaceCache({Consultation, selection_, navigateur_, gains_, GroupBoxConsultation, joker_});
    for (QWidget *cache : std::initializer_list<QWidget *>{GroupBoxConsultation, navigateur_, gains_})
        cache->hide();

    // Seule la sélection a une grille courante à ranger avant d'en changer.
    navigateur_->PeutChangerDeGrille = [this](bool parFleches) {
        // Outside selection any move is allowed; in selection QuitterGrille decides, told whether
        // the arrows asked for the move.
        return !EnSelection() || selection_->QuitterGrille(parFleches);
    };
    // numeroDemande carries the typed number text to Edit1Change, which bounds it to the list.
    connect(navigateur_, &NavigateurGrilles::numeroDemande, this, &GrillesResultats::Edit1Change);
    connect(&session_, &Session::modeResultatsChange, this, &GrillesResultats::SuivreMode);
}

GrillesResultats::~GrillesResultats() = default;

QWidget *GrillesResultats::GrillesAuHasard() const
{
    return selection_->GrillesAuHasard();
}

void GrillesResultats::ConstruireCommandes()
{
    ReInit = CreerControle<QPushButton>(this, "ReInit", TexteChoixLibre,
                                        QStringLiteral("Sélection libre de numéros à vérifier"));
    ReserverLargeur(ReInit, TexteChoixLibre); // et « &OK! »
    SelectGrilles = CreerControle<QPushButton>(this, "SelectGrilles", QStringLiteral("&Sélection"),
                                               QStringLiteral("Sélection de grilles à vérifier"));
    Consultation = CreerControle<QPushButton>(this, "Consultation", TexteConsultation,
                                              QStringLiteral("Vérification des grilles en mémoire"));
    ReserverLargeur(Consultation, TexteConsultation); // et « &Terminer »
    GroupBoxConsultation = new QGroupBox(QStringLiteral("Voir :"), this);
    GroupBoxConsultation->setObjectName("GroupBoxConsultation");
    RadioButtonJeu =
        CreerControle<QRadioButton>(GroupBoxConsultation, "RadioButtonJeu", QStringLiteral("Reçu"));
    RadioButtonSimple =
        CreerControle<QRadioButton>(GroupBoxConsultation, "RadioButtonSimple", QStringLiteral("Grilles"));
    // Checks the radio button for the initial recuChoisi_, so one of the two is checked from the
    // start.
    ChoisirListe(recuChoisi_);
    auto *voir = new QHBoxLayout(GroupBoxConsultation);
    voir->addWidget(RadioButtonJeu);
    voir->addWidget(RadioButtonSimple);
    voir->addStretch();

    connect(ReInit, &QPushButton::clicked, this, &GrillesResultats::ReInitClick);
    connect(SelectGrilles, &QPushButton::clicked, this, &GrillesResultats::SelectGrillesClick);
    connect(Consultation, &QPushButton::clicked, this, &GrillesResultats::ConsultationClick);
    // Un choix qui n'est pas déjà coché charge sa liste.
    connect(RadioButtonJeu, &QRadioButton::clicked, this, &GrillesResultats::RadioButtonJeuMouseDown);
    connect(RadioButtonSimple, &QRadioButton::clicked, this, &GrillesResultats::RadioButtonSimpleMouseDown);
}

void GrillesResultats::SuivreMode()
{
    using Etat = ModeResultats::Etat;
    const ModeResultats &mode = session_.Mode();
    const bool libre = mode.Est(Etat::ChoixLibre);
    const bool consultation = mode.Est(Etat::Consultation);
    const bool selection = mode.Est(Etat::Selection);
    const bool normalOuLibre = mode.Est(Etat::Normal) || libre;
    ReInit->setVisible(normalOuLibre);
    ReInit->setText(libre ? QStringLiteral("&OK!") : TexteChoixLibre);
    ReInit->setToolTip(libre ? QStringLiteral("Validation de la sélection libre")
                             : QStringLiteral("Sélection libre de numéros à vérifier"));
    SelectGrilles->setVisible(normalOuLibre);
    Consultation->setVisible(normalOuLibre || consultation);
    Consultation->setText(consultation ? QStringLiteral("&Terminer") : TexteConsultation);
    Consultation->setToolTip(consultation ? QStringLiteral("Retour au mode normal")
                                          : QStringLiteral("Vérification des grilles en mémoire"));
    for (QWidget *commande : std::initializer_list<QWidget *>{SelectGrilles, Consultation})
        commande->setEnabled(!libre);
    commandes_->SuivreMode(mode);
    for (QWidget *partie : std::initializer_list<QWidget *>{GroupBoxConsultation, gains_})
        partie->setVisible(consultation);
    // In consultation the navigator always shows; in selection, only when the working list has at
    // least one grid.
    navigateur_->setVisible(consultation || (selection && !session_.Grilles().Grilles.empty()));
    // Browsing by number and arrows is allowed in consultation, and in selection except while a
    // JOKER+ number is being typed.
    const bool parcours = consultation || (selection && !mode.JokerEnSaisie());
    navigateur_->PermettreNumero(parcours);
    navigateur_->MontrerFleches(parcours);
    // Les numéros JOKER+ d'un reçu prennent la place de la forme de la grille.
    navigateur_->MontrerForme(!mode.NumerosJokerOuverts());
    MontrerColonneGagnants(consultation);
}

// --- Panneau de saisie.

void GrillesResultats::Button1Click(int controle)
{
    // A click toggles: the requested state is the opposite of the panel's current one.
    PresserBouton(controle, !session_.Panneau().Enfonce(controle));
}

void GrillesResultats::PresserBouton(int controle, bool enfonce)
{
    // The session decides the outcome, and the button is redrawn in every case, even when the
    // press is greyed out or refused.
    const ReponsePression reponse = session_.PresserBoutonPanneau(controle, enfonce);
    hote_.Panneau().Reafficher(controle);
    switch (reponse.Issue) {
    case IssuePression::Grise:
        return;
    case IssuePression::Refusee:
        // Refusals stay silent while AfficherGrille replays a stored grid.
        if (!pressionsMuettes_)
            services_.Messages().MessageErreur(reponse.Message, QStringLiteral("Attention"), QString());
        return;
    case IssuePression::Saisie:
        AfficherNumerosSaisis();
        return;
    case IssuePression::Libre:
        SynchroniserBoutonTirage(controle, enfonce);
        return;
    }
}

void GrillesResultats::AfficherNumerosSaisis()
{
    const PanneauSaisie &panneau = session_.Panneau();
    // Rows and shape text come from the panel's pressed buttons, so they show exactly what has
    // been entered.
    navigateur_->EcrireRangees(panneau.NumerosEnfonces(), panneau.ChancesEnfoncees());
    navigateur_->FixerForme(panneau.TexteForme(), false);
}

void GrillesResultats::SynchroniserBoutonTirage(int controle, bool enfonce)
{
    // La sélection libre suit le bouton ; les boules et les polices du tirage affiché en suivent.
    session_.CocherBouton(controle, enfonce);
    hote_.RepeindreTirage();
}

void GrillesResultats::DeSelectClick()
{
    // Each pressed button is released through PresserBouton, the same path as a user release.
    for (const int controle : session_.Panneau().BoutonsEnfonces())
        PresserBouton(controle, false);
}

void GrillesResultats::ReInitClick()
{
    if (EnChoixLibre())
        FermerChoixLibre();
    else
        OuvrirChoixLibre();
}

void GrillesResultats::OuvrirChoixLibre()
{
    // When the session refuses free choice in the current mode, nothing else changes.
    if (!session_.OuvrirChoixLibre())
        return;
    PanneauNumeros &panneau = hote_.Panneau();
    // The communs toggle is switched off for free choice and remembered, so FermerChoixLibre or
    // RetourModeNormal can switch it back on.
    communsARetablir_ = hote_.CommunsEnfonce();
    if (communsARetablir_)
        hote_.BasculerCommuns(false);
    hote_.EffacerBullesNumeros();
    for (int c = 0; c < PanneauSaisie::NbBoutons; ++c) {
        panneau.AppliquerAspect(c, AspectBouton::Selection, false);
        // Button c shows as pressed when the session's state entry one past its index equals 1,
        // that is EtatBoutons()[c + 1].
        panneau.FixerEnfonce(c, session_.EtatBoutons()[c + 1] == 1);
    }
}

void GrillesResultats::FermerChoixLibre()
{
    if (!session_.FermerChoixLibre())
        return;
    if (communsARetablir_)
        hote_.BasculerCommuns(true);
    // Cleared whether or not it was set, so a later close cannot restore the toggle a second time.
    communsARetablir_ = false;
    hote_.RemettreAspectsNormaux();
}

void GrillesResultats::SauverSelection()
{
    // La sélection libre est celle du mode normal : ses boutons s'y relâchent, aussi quand le
    // mode vient de passer à la consultation ou à la sélection des grilles.
    for (const int controle : session_.MettreDeCoteSelectionLibre()) {
        hote_.Panneau().Reafficher(controle);
        SynchroniserBoutonTirage(controle, false);
    }
}

void GrillesResultats::ReappliquerSelection()
{
    // Re-presses, through the normal press path, the free selection that SauverSelection set
    // aside.
    for (const int controle : session_.ReprendreSelectionLibre())
        PresserBouton(controle, true);
}

// --- Affichage d'une grille.

void GrillesResultats::AfficherGrille()
{
    const ListeGrilles &grilles = session_.Grilles().Grilles;
    const int i = GrilleMontree();
    // A negative or too-large index leaves the display unchanged.
    if (i < 0 || i >= static_cast<int>(grilles.size()))
        return;
    const TGrille grille = grilles[i];
    const ConfigurationProgramme &config = session_.Config();
    navigateur_->FixerForme(TexteFormeGrille(grille), true);
    gains_->AfficherMise(TexteMiseGrille(grille.Mise, config.MonnaieTexte),
                         BulleFrancs(grille.Mise, config.EuroCalc1.Taux()));
    // The panel is cleared first so that only this grid's numbers end up pressed.
    DeSelectClick();
    navigateur_->ViderRangees();
    // Pressés comme par l'utilisateur : en sélection, les comptes suivent ; en consultation,
    // seuls les numéros du tirage affiché restent enfoncés.
    pressionsMuettes_ = true;
    // Numbers outside 1–49 and chances outside 1–10 are skipped, so only in-range values become
    // presses.
    for (const int numero : grille.Numeros)
        if (numero >= 1 && numero <= 49)
            PresserBouton(PanneauSaisie::ControleDeNumero(numero), true);
    for (const int chance : grille.Chances)
        if (chance >= 1 && chance <= 10)
            PresserBouton(PanneauSaisie::ControleDeChance(chance), true);
    // Reset right after the replay so that the user's own refused presses show their message
    // again.
    pressionsMuettes_ = false;
    if (!EnConsultation())
        AfficherNumerosSaisis();
    // The rows are rewritten from the grid itself, replacing what AfficherNumerosSaisis wrote from
    // the panel during selection.
    navigateur_->EcrireRangees(grille.Numeros, grille.Chances);
    // The second-draw box can be changed only outside consultation.
    selection_->FixerCaseSecondTirage(CaseSecondTirage(grille), !EnConsultation());
    if (EnConsultation()) {
        emit grilleConsultee(grille);
        AfficherGainsGrille();
    }
}

void GrillesResultats::AfficherGainsGrille()
{
    const int i = GrilleMontree();
    if (i < 0 || i >= static_cast<int>(session_.Grilles().Grilles.size()))
        return;
    const GainsAffiches gains =
        EvaluerGrilleAffichee(session_.Grilles().Grilles[i], session_.Base(), hote_.TirageAffiche());
    navigateur_->MarquerSortis(gains.NumerosSortis, gains.ChancesSorties);
    gains_->AfficherSortis(gains.NumerosTrouves, gains.ChancesTrouvees);
    // Winners are cleared in both report grids, then shown only in the one matching the grid's
    // draw, and only when a draw is displayed.
    hote_.Rapports(false).EffacerGagnants();
    hote_.Rapports(true).EffacerGagnants();
    if (hote_.TirageAffiche() >= 0)
        hote_.Rapports(gains.SecondTirage).AfficherGagnants(gains.Gagnants);

    // A copy of the configured converter is set in euros, and its francs feed the tooltip; the
    // configuration's own converter stays untouched.
    ConvertisseurEuro convertisseur = session_.Config().EuroCalc1;
    convertisseur.FixerEuros(gains.Gain);
    gains_->AfficherGain(
        FormatMontant(convertisseur.Euros()) + QLatin1Char(' ') + session_.Config().MonnaieTexte,
        QStringLiteral("Montant en Francs : ") + FormatMontant(convertisseur.Francs()) + QStringLiteral(" F"),
        gains.Gain > 0.0);
    // No sound plays while RafraichissementCommuns is true.
    if (!hote_.RafraichissementCommuns())
        if (const QUrl son = SonDe(SonDuGain(gains.Gain)); !son.isEmpty())
            services_.JouerSon(son);
}

void GrillesResultats::TirageChange()
{
    if (EnConsultation())
        AfficherGrille();
}

int GrillesResultats::GrilleMontree() const
{
    // In selection the shown grid is the session's grid under entry; otherwise it is the consulted
    // index.
    return EnSelection() ? session_.GrilleEnSaisie() : grilleConsultee_;
}

void GrillesResultats::ConsulterGrille(int indice)
{
    grilleConsultee_ = indice;
    navigateur_->FixerNumero(indice + 1);
    navigateur_->FixerNombreGrilles(static_cast<int>(session_.Grilles().Grilles.size()));
}

void GrillesResultats::Edit1Change(const QString &texte)
{
    // The 1-based number from BornerNumero becomes a zero-based index.
    const int indice = BornerNumero(texte, static_cast<int>(session_.Grilles().Grilles.size())) - 1;
    if (EnConsultation()) {
        ConsulterGrille(indice);
        AfficherGrille();
    } else if (EnSelection()) {
        selection_->AllerA(indice);
    }
}

bool GrillesResultats::GrilleCompleteOuMessage(bool silencieux)
{
    if (!session_.Panneau().GrilleIncomplete())
        return true;
    if (!silencieux)
        services_.Messages().MessageErreur(QStringLiteral("La grille en cours n'est pas complète..."),
                                           QStringLiteral("Attention"), QString());
    return false;
}

// --- Consultation.

void GrillesResultats::ConsultationClick()
{
    if (EnConsultation())
        QuitterConsultation();
    else
        EntrerConsultation();
}

void GrillesResultats::ConsulterListe(bool recu)
{
    // En consultation, le mode passe à cette liste ; hors d'elle, la liste attend l'entrée.
    if (EnConsultation() && !session_.ConsulterListe(ListeDe(recu)))
        return;
    // When the session refuses the switch, the radio buttons and the consulted index stay as they
    // were.
    PreparerListe(recu);
}

void GrillesResultats::PreparerListe(bool recu)
{
    session_.PreparerListeConsultee(ListeDe(recu));
    const EtatGrilles &etat = session_.Grilles();
    ChoisirListe(recu);
    (recu ? RadioButtonSimple : RadioButtonJeu)
        ->setEnabled(!(recu ? etat.GrillesChoix : etat.GrillesRecu).empty());
    // Each list change restarts at the first grid.
    ConsulterGrille(0);
}

void GrillesResultats::RadioButtonJeuMouseDown()
{
    ConsulterListe(true);
    // AfficherGrille runs even when the session refused the switch, which redraws the current
    // grid.
    AfficherGrille();
}

void GrillesResultats::RadioButtonSimpleMouseDown()
{
    ConsulterListe(false);
    AfficherGrille();
}

void GrillesResultats::EntrerOuMontrer()
{
    // Une liste consultée qui vient d'être vidée (un fichier de 0 grille) n'a rien à montrer :
    // la consultation reprend comme à son entrée, sur l'autre liste ou jusqu'au message.
    if (EnConsultation() && session_.Grilles().Grilles.empty())
        QuitterConsultation();
    // After QuitterConsultation the mode is no longer consultation, so EntrerConsultation runs and
    // picks a list again or shows the no-grid message.
    if (EnConsultation())
        AfficherGrille();
    else
        EntrerConsultation();
}

void GrillesResultats::EntrerConsultation()
{
    const EtatGrilles &etat = session_.Grilles();
    if (etat.GrillesChoix.empty() && etat.GrillesRecu.empty()) {
        services_.Messages().MessageInfo(
            QStringLiteral("Aucune grille sélectionnée..."), QStringLiteral("Message"),
            QStringLiteral("Cliquez sur le bouton Sélection afin de saisir des grilles."));
        return;
    }
    // The receipt list is used when there are no chosen grids, or when both lists have grids and
    // the receipt was last chosen. For example, empty chosen grids with a non-empty receipt give
    // recu = true.
    const bool recu = etat.GrillesChoix.empty() || (!etat.GrillesRecu.empty() && RecuChoisi());
    if (!session_.EntrerConsultation(ListeDe(recu)))
        return;
    PreparerListe(recu);
    // SauverSelection comes after PreparerListe and before AfficherGrille, so the free selection
    // is set aside before the first grid's numbers are pressed.
    SauverSelection();
    AfficherGrille();
}

void GrillesResultats::QuitterConsultation()
{
    if (!session_.QuitterConsultation())
        return;
    // Clears the consultation display, then releases the grid's buttons before re-pressing the
    // set-aside free selection.
    navigateur_->ViderRangees();
    gains_->Effacer();
    selection_->FixerCaseSecondTirage(false, true);
    DeSelectClick();
    ReappliquerSelection();
}

void GrillesResultats::MontrerColonneGagnants(bool visible)
{
    for (const bool second : {false, true}) {
        GrilleRapports &rapports = hote_.Rapports(second);
        // Winners are cleared only when the column is being hidden.
        if (!visible)
            rapports.EffacerGagnants();
        rapports.MontrerColonneGagnants(visible);
    }
}

// --- Sélection.

void GrillesResultats::SelectGrillesClick()
{
    selection_->SelectGrillesClick();
}

void GrillesResultats::SupprGrilleClick()
{
    selection_->SupprGrilleClick();
}

void GrillesResultats::CommencerSaisieJoker()
{
    joker_->Commencer();
}

void GrillesResultats::FinirSaisieRecu()
{
    navigateur_->ViderRangees();
    RetourModeNormal();
}

void GrillesResultats::RetourModeNormal()
{
    // If the session does not end the selection, the aspects and the communs toggle stay as they
    // are.
    if (!session_.TerminerSelectionGrilles())
        return;
    hote_.RemettreAspectsNormaux();
    ReappliquerSelection();
    if (communsARetablir_)
        hote_.BasculerCommuns(true);
    communsARetablir_ = false;
}

// --- Opérations des autres onglets.

void GrillesResultats::ChoisirListe(bool recu)
{
    recuChoisi_ = recu;
    QRadioButton *choix = recu ? RadioButtonJeu : RadioButtonSimple;
    // Enabled before checking, since PreparerListe may have disabled this button while its list
    // was empty.
    choix->setEnabled(true);
    choix->setChecked(true);
}

void GrillesResultats::GrillesChoixAjoutees()
{
    ChoisirListe(false);
    // Pendant la mise à jour de la base ou une sélection, les grilles attendent ; un choix
    // libre ouvert se termine.
    if (!session_.Mode().SansSaisie())
        return;
    if (EnChoixLibre())
        FermerChoixLibre();
    ConsulterListe(false);
    EntrerOuMontrer();
}

void GrillesResultats::ConsulterGrilleChoix(int indice)
{
    // Ignored for an out-of-range index or when the mode is not SansSaisie. Otherwise free choice
    // closes, consultation is entered or switched to the chosen list, and then the view moves to
    // that grid.
    if (indice < 0 || indice >= static_cast<int>(session_.Grilles().GrillesChoix.size()) ||
        !session_.Mode().SansSaisie())
        return;
    ChoisirListe(false);
    if (EnChoixLibre())
        FermerChoixLibre();
    if (!EnConsultation())
        EntrerConsultation();
    else if (!session_.Mode().Est(ModeResultats::Etat::Consultation, ListeTravail::Choix))
        ConsulterListe(false);
    ConsulterGrille(indice);
    AfficherGrille();
}

bool GrillesResultats::QuitterModesGrilles()
{
    // Returns false during a selection and leaves it open; otherwise it closes consultation and
    // free choice and returns true.
    if (EnSelection())
        return false;
    if (EnConsultation())
        QuitterConsultation();
    if (EnChoixLibre())
        FermerChoixLibre();
    return true;
}

void GrillesResultats::RetenirCommuns(bool enfonce)
{
    // Lets another tab set whether the communs toggle is switched back on when free choice or a
    // selection ends.
    communsARetablir_ = enfonce;
}
