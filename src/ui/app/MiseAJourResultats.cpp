/*
 * Runs the update mode of the results view as a QObject parented to the command area. The toggle
 * button asks Session to enter or leave the mode, and the number panel, the JOKER+ field and the
 * payout grids are then used to enter one record. edition_ marks the open record and fixes its
 * index, pressed buttons live in Session's EtatBoutons, and the pressed chance is kept in
 * chanceSaisie_. AjoutLibre first opens a record, either by modifying the shown draw or by
 * reserving a new one, and then validates it through Session::EcrireTirage. Deletion and payout
 * clearing also go through Session, and the host then shows the chosen draw.
 */
#include "ui/app/MiseAJourResultats.h"

#include "core/app/MiseAJour.h"
#include "core/app/NavigationResultats.h"
#include "core/app/TextesResultats.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/commun/GrilleRapports.h"
#include "ui/commun/PanneauNumeros.h"
#include "ui/commun/ServicesFenetre.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

MiseAJourResultats::MiseAJourResultats(Session &session, ServicesFenetre &services, HoteMiseAJour &hote,
                                       const VueTirage &vue, QWidget *commandes)
    : QObject(commandes), session_(session), services_(services), hote_(hote), vue_(vue)
{
    BoutonMiseAJour =
        CreerControle<QPushButton>(commandes, "BoutonMiseAJour", QStringLiteral("Mise à &jour"),
                                   QStringLiteral("Ajouter ou corriger des tirages de la base en mémoire"));
    // Checkable so its checked state can mirror the session mode; toggled carries that state to
    // BoutonMiseAJourClick.
    BoutonMiseAJour->setCheckable(true);
    // Commandes de l'édition, cachées hors du mode.
    AjoutLibre = CreerControle<QPushButton>(commandes, "AjoutLibre", QStringLiteral("&Modifier"),
                                            QStringLiteral("Modifier l'enregistrement en cours"));
    ReserverLargeur(AjoutLibre, AjoutLibre->text()); // et « &Valider » en édition
    VideRapports =
        CreerControle<QPushButton>(commandes, "VideRapports", QStringLiteral("&Vider les rapports"),
                                   QStringLiteral("Vider le tableau des rapports"));
    AjoutLibre->hide();
    VideRapports->hide();
    connect(BoutonMiseAJour, &QPushButton::toggled, this, &MiseAJourResultats::BoutonMiseAJourClick);
    connect(AjoutLibre, &QPushButton::clicked, this, &MiseAJourResultats::AjoutLibreClick);
    connect(VideRapports, &QPushButton::clicked, this, &MiseAJourResultats::VideRapportsClick);
    // Every payout grid is connected once here; cells are checked only while a record is open and
    // never in the header row.
    for (GrilleRapports *grille : vue_.Rapports)
        connect(grille, &QTableWidget::itemChanged, this, [this, grille](QTableWidgetItem *cellule) {
            if (edition_ && cellule->row() > 0)
                ValiderCelluleRapports(grille, cellule->row(), cellule->column());
        });
    // Each mode change announced by the session resynchronises the button and the visibility of
    // AjoutLibre.
    connect(&session_, &Session::modeResultatsChange, this, &MiseAJourResultats::AfficherEtatMiseAJour);
}

void MiseAJourResultats::BoutonMiseAJourClick(bool enfonce)
{
    if (enfonce)
        EntrerModeMiseAJour();
    else
        SortirModeMiseAJour();
}

int MiseAJourResultats::EnregistrementAffiche() const
{
    // During editing this is the open record's index, whatever navigation shows; otherwise it is
    // the shown 1-based number minus 1, and a negative value makes OuvrirEdition add a record.
    return edition_ ? edition_->Indice : hote_.Navigation().NumeroMontre() - 1;
}

void MiseAJourResultats::AfficherEtatMiseAJour()
{
    // Blocking signals stops setChecked from firing toggled and re-entering BoutonMiseAJourClick.
    const QSignalBlocker bloque(BoutonMiseAJour);
    BoutonMiseAJour->setChecked(session_.Mode().Est(ModeResultats::Etat::MiseAJour));
    AjoutLibre->setVisible(session_.Mode().AjoutLibre());
}

bool MiseAJourResultats::AjoutLibreOffert() const
{
    return AjoutLibrePossible(hote_.Navigation().TirageAffiche(), session_.Base().NbTirages);
}

void MiseAJourResultats::SuivreTirageAffiche()
{
    // Pendant l'édition, « &Valider » reste offert quoi que montre la navigation.
    if (!edition_)
        session_.PermettreAjoutLibre(AjoutLibreOffert());
}

void MiseAJourResultats::EntrerModeMiseAJour()
{
    // Le bouton montre le mode de la session : enfoncé par le clic, il y revient avant la garde
    // et tout refus, et ne reste enfoncé qu'une fois le mode changé.
    AfficherEtatMiseAJour();
    // La table mise à jour est celle que lisent les traitements de fond.
    if (!services_.TraitementPossible() || session_.Mode().Est(ModeResultats::Etat::MiseAJour))
        return;
    Messagerie &messages = services_.Messages();
    if (session_.FiltreActif()) {
        messages.MessageInfo(
            QStringLiteral("La base des tirages est filtrée..."), QStringLiteral("Message"),
            QStringLiteral("Revenez à la base totale des tirages avant de la mettre à jour."));
        return;
    }
    // The session decides the transition, told whether AjoutLibre should be offered for the shown
    // draw; a refusal leaves the mode unchanged.
    if (!session_.EntrerMiseAJour(AjoutLibreOffert())) {
        messages.MessageInfo(QStringLiteral("Des grilles sont en cours de sélection ou de consultation..."),
                             QStringLiteral("Message"),
                             QStringLiteral("Terminez-les avant de mettre à jour la base des tirages."));
        return;
    }
    // Le panneau sert à la saisie : ses boutons quittent l'aspect neutre.
    hote_.OublierPeinture();
    vue_.Panel1->AppliquerAspectATous(AspectBouton::Saisie);
    // The panel then reflects the shown draw, or starts empty with the chance buttons set for the
    // navigation date.
    if (hote_.Navigation().TirageAffiche() >= 0)
        ChargerTirageSaisie(hote_.Navigation().TirageAffiche());
    else // une date sans tirage : les chances selon le tirage à saisir
        PermettreChances(DateVersEntier(hote_.Navigation().Date()), hote_.Navigation().TirageDuJour() == 1);
}

void MiseAJourResultats::SortirModeMiseAJour()
{
    // Le bouton relevé par le clic revient au mode avant tout refus (comme à l'entrée). Hors de
    // la mise à jour, aucun enregistrement n'est en édition : la transition refuse seule.
    AfficherEtatMiseAJour();
    // An open record blocks leaving with a message, and the session may still refuse; in both
    // cases the button has already been reset.
    if (EditionEnCoursOuMessage() || !session_.QuitterMiseAJour())
        return;
    // Releasing every button also clears the balls and the saved chance.
    ViderSaisie();
    // Chance buttons are re-enabled because a date without chances may have disabled them.
    vue_.Panel1->PermettreChances(true);
    vue_.Panel1->AppliquerAspectATous(AspectBouton::Neutre);
    // L'affichage normal revient sur le tirage montré, peint en entier, avec ses bulles.
    hote_.ReafficherTirage();
}

std::array<int, 5> MiseAJourResultats::NumerosSaisis() const
{
    std::array<int, 5> numeros{};
    int k = 0;
    // An ascending scan of EtatBoutons[1] to [49] keeps at most five numbers; unused slots stay 0,
    // so a non-zero slot 4 means the panel is full.
    for (int numero = 1; numero <= 49 && k < 5; ++numero)
        if (session_.EtatBoutons()[numero] == 1)
            numeros[k++] = numero;
    return numeros;
}

bool MiseAJourResultats::EditionEnCoursOuMessage()
{
    // Returns true, after telling the user, only while a record is open.
    if (!edition_)
        return false;
    services_.Messages().MessageInfo(QStringLiteral("Un enregistrement est en cours de modification..."),
                                     QStringLiteral("Message"),
                                     QStringLiteral("Validez-le d'abord par « Valider »."));
    return true;
}

void MiseAJourResultats::PresserBoutonSaisie(int controle, bool enfonce)
{
    const bool chance = controle >= PanneauNumeros::PremiereChance;
    // Only presses are limited, so a release always passes, and a refused press changes nothing.
    if (enfonce && !chance && NumerosSaisis()[4] != 0) {
        services_.Messages().MessageErreur(QStringLiteral("Pas plus de 5 numéros par tirage..."),
                                           QStringLiteral("Attention"), QString());
        return;
    }
    if (enfonce && chance && chanceSaisie_ != 0) {
        services_.Messages().MessageErreur(QStringLiteral("Pas plus d'une chance par tirage..."),
                                           QStringLiteral("Attention"), QString());
        return;
    }
    // The session keeps the pressed state; the aspect depends on press and kind, and a released
    // button returns to the entry aspect.
    session_.CocherBouton(controle, enfonce);
    vue_.Panel1->AppliquerAspect(controle,
                                 !enfonce ? AspectBouton::Saisie
                                 : chance ? AspectBouton::ChanceTiree
                                          : AspectBouton::NumeroTire,
                                 false);
    vue_.Panel1->FixerEnfonce(controle, enfonce);
    if (chance)
        chanceSaisie_ = enfonce ? controle - PanneauNumeros::PremiereChance + 1 : 0;
    // Les boules montrent les numéros pressés, croissants, et la chance.
    const std::array<int, 5> numeros = NumerosSaisis();
    for (int k = 0; k < 5; ++k)
        vue_.Boules[k]->setText(numeros[k] ? QString::number(numeros[k]) : QString());
    vue_.Boules[5]->setText(chanceSaisie_ ? QString::number(chanceSaisie_) : QString());
}

void MiseAJourResultats::BoutonPanneauClique(int controle)
{
    // Panel clicks count only while a record is open, and each flips the button's current state.
    if (edition_)
        PresserBoutonSaisie(controle, !session_.Panneau().Enfonce(controle));
}

void MiseAJourResultats::ViderSaisie()
{
    for (int c = 0; c < PanneauNumeros::NbBoutons; ++c)
        if (session_.EtatBoutons()[c + 1] == 1)
            PresserBoutonSaisie(c, false);
}

void MiseAJourResultats::ChargerTirageSaisie(int n)
{
    // Clearing first keeps the five-number and one-chance limits from refusing the loaded buttons;
    // numbers outside 1 to 49 are skipped.
    ViderSaisie();
    const TTirage &tirage = session_.Base().Tirages[n];
    const bool chances = PermettreChances(tirage.Date, tirage.TirageDuJour == 2);
    for (int numero : tirage.Numeros)
        if (numero >= 1 && numero <= 49)
            PresserBoutonSaisie(numero - 1, true);
    // The chance is pressed only if the date and draw of the day allow chances and it lies in 1 to
    // 10.
    if (chances && tirage.Chance >= 1 && tirage.Chance <= 10)
        PresserBoutonSaisie(PanneauNumeros::PremiereChance + tirage.Chance - 1, true);
}

bool MiseAJourResultats::PermettreChances(int cle, bool second)
{
    const bool chances = ChancesPermises(cle, second, session_.Config().BaseRecente);
    // The panel's chance buttons follow the decision, which is returned so callers can skip the
    // chance.
    vue_.Panel1->PermettreChances(chances);
    return chances;
}

void MiseAJourResultats::AjoutLibreClick()
{
    if (!services_.TraitementPossible())
        return;
    // The same button validates an open record or opens a new edit, and background work blocks
    // both.
    if (edition_)
        ValiderEdition();
    else
        OuvrirEdition();
}

void MiseAJourResultats::ValiderEdition()
{
    const EnregistrementEdite &edite = *edition_;
    const int cle = DateVersEntier(edite.Date);
    const bool chanceRequise = ChanceRequise(cle, edite.Second, session_.Config().BaseRecente, edite.Indice,
                                             session_.PremierTirageChance());
    // Le JOKER+ ne s'écrit que lu en sept chiffres.
    const std::optional<std::array<int, 7>> joker = LireNumeroJoker(vue_.MaskEdit1->text());
    // Validation gets the count of pressed numbers among EtatBoutons[1] to [49], whether a chance
    // is pressed and required, whether the visible grid has an empty payout cell, and whether the
    // JOKER+ failed to read.
    const RefusValidation refus = VerifierValidation(
        {int(std::count_if(session_.EtatBoutons().begin() + 1, session_.EtatBoutons().begin() + 50,
                           [](int e) { return e == 1; })),
         chanceSaisie_ != 0, chanceRequise, hote_.GrilleRapportsVisible()->ChampsVides(), !joker});
    if (refus != RefusValidation::Aucun) {
        const auto [instruction, contenu] = TexteRefus(refus);
        services_.Messages().MessageErreur(instruction, QStringLiteral("Attention"), contenu);
        return;
    }
    // The chance is kept only when required, else 0; the year and day come from the identity fixed
    // when editing opened.
    const TTirage tirage =
        ConstruireTirage(NumerosSaisis(), chanceRequise ? chanceSaisie_ : 0, edite.Date, edite.Identite.Annee,
                         edite.Identite.Jour, edite.Second, ComposerNumeroJoker(*joker));
    // n is copied here because edite refers into edition_, which FixerEdition(std::nullopt) clears
    // just below.
    const int n = edite.Indice;
    FixerEdition(std::nullopt);
    // The text returned by EcrireTirage is shown as an error only when it is non-empty, after
    // record n has been shown.
    BaseModifiee(session_.EcrireTirage(n, tirage), n);
}

void MiseAJourResultats::OuvrirEdition()
{
    Messagerie &messages = services_.Messages();
    const NavigationResultats &navigation = hote_.Navigation();
    // L'identifiant vient du tirage montré, ou de l'insertion une fois confirmée.
    EnregistrementEdite edite{navigation.NumeroMontre() - 1, navigation.Date(),
                              navigation.TirageDuJour() == 1, JourEtAnnee{}};
    // A negative index makes confirmation add a record rather than modify the shown one.
    const bool ajout = edite.Indice < 0;
    if (messages.QuestionOkAnnuler(ajout ? QStringLiteral("Ajouter un enregistrement en mémoire ?")
                                         : QStringLiteral("Modification de l'enregistrement en cours ?"),
                                   QStringLiteral("Confirmation"), QString()) != 100)
        return;
    if (!ajout) {
        // An existing record keeps the year and day number decoded from its stored draw number.
        edite.Identite = JourEtAnneeDuNumero(session_.Base().Tirages[edite.Indice].NumeroTirage);
        FixerEdition(edite);
        return;
    }
    const int cle = DateVersEntier(edite.Date);
    // The session reserves a record at the displayed position for this date and draw of the day; a
    // refusal shows its reason and no edit opens.
    const auto insertion = session_.ReserverTirage(navigation.IndexTirageAffiche(), cle, edite.Second);
    if (!insertion) {
        messages.MessageErreur(QStringLiteral("L'enregistrement n'a pas été ajouté."),
                               QStringLiteral("Attention"), insertion.erreur());
        return;
    }
    // The new record's index is Position + 1, so Position 9 gives index 10.
    edite.Indice = insertion->Position + 1;
    edite.Identite = {insertion->NumeroJour, insertion->Annee};
    // Un enregistrement neuf part d'un panneau vide, chances permises selon sa date.
    ViderSaisie();
    PermettreChances(cle, edite.Second);
    hote_.MontrerEnregistrementInsere(edite.Indice, edite.Identite);
    // FixerEdition comes last, so the host is told of the edit only once the new record is shown.
    FixerEdition(edite);
}

void MiseAJourResultats::FixerEdition(std::optional<EnregistrementEdite> edition)
{
    // En édition : panneau, JOKER+ et rapports se saisissent ; la navigation est figée.
    edition_ = edition;
    const bool enEdition = edition_.has_value();
    AjoutLibre->setText(enEdition ? QStringLiteral("&Valider") : QStringLiteral("&Modifier"));
    AjoutLibre->setToolTip(enEdition ? QStringLiteral("Valider les modifications en mémoire")
                                     : QStringLiteral("Modifier l'enregistrement en cours"));
    for (GrilleRapports *grille : vue_.Rapports)
        grille->PermettreSaisie(false);
    if (enEdition)
        hote_.GrilleRapportsVisible()->PermettreSaisie(true);
    VideRapports->setVisible(enEdition);
    // The host is told after the buttons change, whether editing opened or closed.
    hote_.SuivreEdition();
}

void MiseAJourResultats::SupprimerEnregistrement()
{
    if (!services_.TraitementPossible())
        return;
    Messagerie &messages = services_.Messages();
    if (messages.QuestionOkAnnuler(QStringLiteral("Supprimer cet enregistrement ?"),
                                   QStringLiteral("Confirmation"), QString()) != 100)
        return;
    // While editing this is the open record; otherwise it is the shown one.
    const int n = EnregistrementAffiche();
    const auto suppression = session_.SupprimerTirage(n);
    if (!suppression) {
        messages.MessageErreur(QStringLiteral("L'enregistrement n'a pas été supprimé."),
                               QStringLiteral("Attention"), suppression.erreur());
        return;
    }
    FixerEdition(std::nullopt);
    // The record that follows takes index n, or the new last one when the last was removed: with
    // 10 records, deleting index 9 shows index 8.
    BaseModifiee(suppression.valeur(), std::min(n, session_.Base().NbTirages - 1));
}

void MiseAJourResultats::BaseModifiee(const QString &erreurBornes, int tirageAMontrer)
{
    // Les vues ont suivi l'annonce de la session ; « Résultats » montre le tirage voulu.
    hote_.MontrerTirage(tirageAMontrer + 1);
    if (!erreurBornes.isEmpty())
        services_.Messages().MessageErreur(erreurBornes, QStringLiteral("Erreur"), QString());
}

void MiseAJourResultats::VideRapportsClick()
{
    if (services_.Messages().QuestionOkAnnuler(
            QStringLiteral("Vider tous les champs du tableau des rapports et les passer à zéro ?"),
            QStringLiteral("Confirmation"), QString()) != 100)
        return;
    // The button is visible only while editing, so this is the open record.
    const int n = EnregistrementAffiche();
    session_.ViderRapports(n);
    // The visible grid is refilled from the record's payouts once the session has cleared them.
    hote_.GrilleRapportsVisible()->AfficherRapport(session_.Base().Rapports[n],
                                                   session_.Config().MonnaieTexte);
}

void MiseAJourResultats::ValiderCelluleRapports(GrilleRapports *grille, int rang, int colonne)
{
    // Only columns 1 and 2 hold entered values; other columns are ignored.
    if (colonne != 1 && colonne != 2)
        return;
    const int n = EnregistrementAffiche();
    const QString saisie = grille->item(rang, colonne)->text();
    // Une cellule vidée reste vide : la validation de l'enregistrement la réclamera.
    if (n < 0 || n >= session_.Base().NbTirages || saisie.trimmed().isEmpty())
        return;
    // The session checks the entry for record n and returns either the text the cell should show
    // or an error.
    const auto texte = session_.EcrireCelluleRapport(n, rang, colonne, saisie);
    if (!texte) {
        // La saisie refusée ne change rien : la cellule remontre ce qu'elle montrait avant
        // (la valeur gardée, ou rien dans un enregistrement nouveau encore à remplir).
        grille->FixerTexte(rang, colonne, grille->DernierTexteFixe(rang, colonne));
        services_.Messages().SignalerErreurConversion(texte.erreur());
        return;
    }
    grille->FixerTexte(rang, colonne, texte.valeur());
}
