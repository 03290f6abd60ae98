/*
 * Drives the grid-selection mode of the results tab: a row of buttons, labels and a random-grid
 * group whose clicks call the Session held by GrillesResultats, then refresh the navigator and the
 * number panel from the session's SelectionGrilles model. SelectGrillesClick asks two questions,
 * enters the session's selection, saves the previous state and paints the panel. Later clicks add,
 * delete, move between or generate grids, and NormalModeClick ends with either a receipt's JOKER+
 * entry or a return to normal mode. The click handlers never decide which controls are visible:
 * SuivreMode does, on each mode change the session announces. The second-draw box only mirrors the
 * session's option, updated with its signals blocked so the box and the session never call each
 * other in a loop.
 */
#include "ui/grids/ModeSelection.h"

#include "core/grids/GrillesAleatoires.h"
#include "core/grids/SaisieRecu.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "ui/commun/PanneauNumeros.h"
#include "ui/grids/CommandesGrilles.h"
#include "ui/grids/GrillesResultats.h"
#include "ui/grids/GroupeAleatoire.h"
#include "ui/grids/HoteGrilles.h"
#include "ui/grids/NavigateurGrilles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
const QString TitreConfirmation = QStringLiteral("Confirmation");
const QString TitreAttention = QStringLiteral("Attention");
const QString TitreAvertissement = QStringLiteral("Avertissement");
// Also the text of LabelSelection whenever the selection's list is not a receipt.
const QString GrillesAuChoix = QStringLiteral("Grilles au choix");
} // namespace

// Every control is a child of this widget. The whole widget starts hidden and only SuivreMode
// shows it, once the session reports the selection state.
ModeSelection::ModeSelection(GrillesResultats &grilles, QWidget *parent) : QWidget(parent), grilles_(grilles)
{
    setObjectName("ModeSelection");
    AddGrille = CreerControle<QPushButton>(this, "AddGrille", QStringLiteral("Ajouter &Grille"),
                                           QStringLiteral("Ajouter une grille en mémoire"));
    SupprAllGrilles = CreerControle<QPushButton>(this, "SupprAllGrilles", QStringLiteral("Tout s&upprimer"),
                                                 QStringLiteral("Supprimer toutes les grilles"));
    NormalMode = CreerControle<QPushButton>(this, "NormalMode", QStringLiteral("&Terminer"),
                                            QStringLiteral("Retour au mode Normal"));
    CheckBox2ND = CreerControle<QCheckBox>(this, "CheckBox2ND", QStringLiteral("Option 2nd Tirage"),
                                           QStringLiteral("La grille joue aussi le second tirage du jour"));
    // Created with no text: SuivreMode writes either "Reçu de Jeu" or the choice-grid title.
    LabelSelection = CreerControle<QLabel>(this, "LabelSelection", QString());
    QFont gras = LabelSelection->font();
    gras.setBold(true);
    LabelSelection->setFont(gras);
    LabelGrillesVides =
        CreerControle<QLabel>(this, "LabelGrillesVides", QStringLiteral("Plus de Grilles en mémoire"));
    LabelGrillesVides->setFont(gras);
    // Shown only by PrendreAspectListeVide(true), next to LabelSelection, when the last grid has
    // been deleted.
    LabelGrillesVides->hide();
    aleatoire_ = new GroupeAleatoire(this);
    // Shown by SuivreMode for choice grids only. GrillesAuHasard hands it to the hosting tab,
    // which places it elsewhere on its page.
    aleatoire_->hide();

    auto *disposition = new QGridLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(LabelSelection, 0, 0, 1, 2);
    disposition->addWidget(LabelGrillesVides, 0, 2, 1, 2);
    disposition->addWidget(AddGrille, 1, 0);
    disposition->addWidget(SupprAllGrilles, 1, 1);
    disposition->addWidget(CheckBox2ND, 1, 2);
    disposition->addWidget(NormalMode, 1, 3);
    // « Option 2nd Tirage » reste en place quand le reste de la sélection se cache.
    GarderPlaceCache({LabelSelection, AddGrille, SupprAllGrilles});
    // Stays hidden until SuivreMode sees the Selection state; SuivreMode never hides it again.
    hide();

    connect(AddGrille, &QPushButton::clicked, this, &ModeSelection::AddGrilleClick);
    connect(SupprAllGrilles, &QPushButton::clicked, this, &ModeSelection::SupprAllGrillesClick);
    connect(NormalMode, &QPushButton::clicked, this, &ModeSelection::NormalModeClick);
    // The box writes to the session and the session answers through optionSecondTirageChangee,
    // which comes back to MontrerSecondTirage. The blocker there keeps this round trip from
    // running twice.
    connect(CheckBox2ND, &QCheckBox::toggled, &grilles_.Donnees(), &Session::ChoisirSecondTirage);
    connect(&grilles_.Donnees(), &Session::optionSecondTirageChangee, this,
            &ModeSelection::MontrerSecondTirage);
    connect(aleatoire_, &GroupeAleatoire::aleatoireDemande, this, &ModeSelection::ButtonAleatoireClick);
    // Visibility of every selection control follows this signal rather than the click handlers.
    connect(&grilles_.Donnees(), &Session::modeResultatsChange, this, &ModeSelection::SuivreMode);
}

// --- Entrée.

void ModeSelection::SelectGrillesClick()
{
    Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    HoteGrilles &hote = grilles_.Hote();
    // Only the answer 100 goes on; any other answer leaves the application in its current mode.
    if (messages.QuestionOkAnnuler(QStringLiteral("Passer en mode sélection de grilles ?"), TitreConfirmation,
                                   QString()) != 100)
        return;
    // This answer picks the working list: Recu for a receipt, Choix for grids of the user's
    // choice.
    const bool recu = messages.QuestionOuiNon(QStringLiteral("S'agit-il de la saisie d'un Reçu de Jeu ?"),
                                              TitreConfirmation, QString()) == 100;
    // When the session refuses the entry, nothing on screen has changed yet, so returning here
    // needs no undo.
    if (!session.EntrerSelectionGrilles(recu ? ListeTravail::Recu : ListeTravail::Choix))
        return;
    // These steps run only after the session has accepted the entry: the commons button state is
    // remembered, the bubbles are cleared, the selection is saved, and then every panel button is
    // painted in the selection look.
    grilles_.RetenirCommuns(hote.CommunsEnfonce());
    hote.EffacerBullesNumeros();
    grilles_.SauverSelection();
    hote.Panneau().AppliquerAspectATous(AspectBouton::Selection);

    session.PreparerGrillesSelection();
    // The finish button's tooltip depends on the list: a receipt goes on to the JOKER+ entry
    // instead of normal mode.
    NormalMode->setToolTip(recu ? QStringLiteral("Passer à la saisie des Numéros Joker+")
                                : QStringLiteral("Retour au mode Normal"));
    // Each new selection starts with the second-draw option off but editable.
    FixerCaseSecondTirage(false, true);
    grilles_.Navigateur().ViderRangees();
    grilles_.Navigateur().FixerForme(QString(), false);
    // The panel starts enabled in the selection look even when the list holds no grid yet.
    PrendreAspectListeVide(false);
    SuivreCourante();
    // When the list is already at full capacity, the current grid is also drawn; otherwise only
    // the navigator's number and bounds are updated.
    if (Modele().NbGrilles() == CapaciteGrilles)
        MontrerCourante();
}

void ModeSelection::SuivreMode()
{
    const ModeResultats &mode = grilles_.Donnees().Mode();
    const bool selection = mode.Est(ModeResultats::Etat::Selection);
    const bool recu = mode.Liste() == ListeTravail::Recu;
    // Only shows the widget. Outside selection, the label, the buttons and the random group are
    // hidden one by one, so the second-draw box stays in view; it is disabled in consultation.
    if (selection)
        show();
    LabelSelection->setVisible(selection);
    LabelSelection->setText(recu ? QStringLiteral("Reçu de Jeu") : GrillesAuChoix);
    // Also hidden while a receipt's JOKER+ is being typed, even though the mode is still
    // Selection.
    for (QWidget *controle : std::initializer_list<QWidget *>{AddGrille, NormalMode, SupprAllGrilles})
        controle->setVisible(selection && !mode.JokerEnSaisie());
    aleatoire_->setVisible(selection && !recu);
    CheckBox2ND->setEnabled(!mode.Est(ModeResultats::Etat::Consultation));
}

const SelectionGrilles &ModeSelection::Modele() const
{
    return grilles_.Donnees().GrillesEnSelection();
}

QWidget *ModeSelection::GrillesAuHasard() const
{
    return aleatoire_;
}

// Switches the empty-list look on or off. With no grid, the panel becomes neutral and disabled,
// the navigator rows are emptied and hidden, the delete and random controls are disabled, and the
// "no more grids" label appears. With vide false, each of these is reversed except the rows, which
// are left as they are.
void ModeSelection::PrendreAspectListeVide(bool vide)
{
    HoteGrilles &hote = grilles_.Hote();
    PanneauNumeros &panneau = hote.Panneau();
    panneau.AppliquerAspectATous(vide ? AspectBouton::Neutre : AspectBouton::Selection);
    panneau.setEnabled(!vide);
    if (vide) {
        grilles_.Navigateur().ViderRangees();
        // With no grid left, the option is reset in the session, which unchecks the box through
        // MontrerSecondTirage.
        grilles_.Donnees().ChoisirSecondTirage(false); // plus de grille dont montrer l'option
    }
    grilles_.Navigateur().setVisible(!vide);
    for (QWidget *controle : std::initializer_list<QWidget *>{
             &hote.BoutonDeSelect(), &hote.BoutonSupprGrille(), SupprAllGrilles, aleatoire_})
        controle->setEnabled(!vide);
    LabelGrillesVides->setVisible(vide);
}

// --- La grille courante.

void ModeSelection::RangerCourante()
{
    Session &session = grilles_.Donnees();
    // Writes whatever the panel holds over the current grid; callers check completeness first, as
    // QuitterGrille does.
    session.RangerGrille(session.GrilleDuPanneau());
}

void ModeSelection::SuivreCourante()
{
    const SelectionGrilles &modele = Modele();
    NavigateurGrilles &navigateur = grilles_.Navigateur();
    // Courante is zero-based and the navigator one-based: current index 0 shows "1".
    navigateur.FixerNumero(modele.Courante() + 1);
    navigateur.FixerNombreGrilles(modele.NbGrilles());
    // The random group is given the grid count, so its own limits can follow the free places.
    aleatoire_->FixerPlace(modele.NbGrilles());
}

void ModeSelection::MontrerCourante()
{
    SuivreCourante();
    // Unlike SuivreCourante, it also redraws the current grid on the panel through
    // GrillesResultats.
    grilles_.AfficherGrille();
}

bool ModeSelection::QuitterGrille(bool parFleches)
{
    // An incomplete panel grid refuses the move. parFleches is passed on, so arrow clicks do not
    // get the message.
    if (!grilles_.GrilleCompleteOuMessage(parFleches))
        return false;
    RangerCourante();
    return true;
}

void ModeSelection::AllerA(int indice)
{
    // The current grid must already be stored (QuitterGrille), since this only changes which index
    // is current.
    grilles_.Donnees().AllerALaGrille(indice);
    MontrerCourante();
}

void ModeSelection::FixerCaseSecondTirage(bool cochee, bool modifiable)
{
    // The box itself is checked by the session's answer through MontrerSecondTirage, not here.
    grilles_.Donnees().ChoisirSecondTirage(cochee);
    CheckBox2ND->setEnabled(modifiable);
}

void ModeSelection::MontrerSecondTirage(bool second)
{
    // Without the blocker, setChecked would emit toggled and call ChoisirSecondTirage again with
    // the same value.
    const QSignalBlocker bloque(CheckBox2ND);
    CheckBox2ND->setChecked(second);
}

// --- Ajout et suppressions.

void ModeSelection::AddGrilleClick()
{
    Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    // Read before the add: it tells whether the empty-list look must be undone afterwards.
    const bool vide = Modele().Vide();
    // An empty list skips the completeness check; otherwise an incomplete panel grid shows its
    // message and stops the add.
    if (!vide && !grilles_.GrilleCompleteOuMessage())
        return;
    if (messages.QuestionOkAnnuler(QStringLiteral("Ajouter une grille en mémoire ?"), TitreConfirmation,
                                   QString()) != 100)
        return;
    if (Modele().Recu())
        NormalMode->setToolTip(QStringLiteral("Passer à la saisie de la date de participation"));
    // A full list shows the capacity message and returns; the panel grid stays in place.
    if (session.AjouterGrille(session.GrilleDuPanneau()) == SelectionGrilles::Ajout::Pleine) {
        messages.MessageInfo(
            MessageCapaciteGrilles, QStringLiteral("Message"),
            QStringLiteral("Vous ne pouvez plus ajouter de grilles, cliquez donc sur Terminer...\n"
                           "Ou bien supprimer des grilles et poursuivez vos opérations en "
                           "mémoire."));
        return;
    }
    // The first grid added turns the empty-list look off.
    if (vide)
        PrendreAspectListeVide(false);
    MontrerCourante();
    grilles_.DeSelectClick();
}

void ModeSelection::SupprGrilleClick()
{
    if (Modele().Vide())
        return;
    grilles_.Donnees().SupprimerGrille();
    // When grids remain, the new current one is shown. When the last one is gone, the panel is
    // cleared and the empty-list look returns.
    if (!Modele().Vide()) {
        MontrerCourante();
        return;
    }
    grilles_.DeSelectClick();
    PrendreAspectListeVide(true);
}

void ModeSelection::SupprAllGrillesClick()
{
    Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    // Un panneau vide (la grille à taper) ne retient rien ; une grille commencée doit être complète.
    const bool panneauVide =
        session.Panneau().NbNumerosSaisis() == 0 && session.Panneau().NbChancesSaisies() == 0;
    if (!panneauVide && !grilles_.GrilleCompleteOuMessage())
        return;
    // A complete panel grid is stored before the question, so the save offered below includes it.
    if (!panneauVide && !Modele().Vide())
        RangerCourante();
    if (messages.AvertissementOuiNon(QStringLiteral("Supprimer toutes les grilles en mémoire ?"),
                                     TitreAvertissement, QString()) != 100)
        return;
    const EtatGrilles &etat = session.Grilles();
    // The chain short-circuits. A receipt, choice grids equal to the stored ones once empty grids
    // are dropped, or a "no" answer all skip saving and go straight to deletion; only a failed
    // save stops it.
    if (!Modele().Recu() && SansGrillesVides(etat.Grilles) != etat.GrillesChoix &&
        messages.AvertissementOuiNon(QStringLiteral("Les nouvelles grilles n'ont pas été enregistrées...\n"
                                                    "Voulez-vous les sauvegarder ?"),
                                     TitreAvertissement, QString()) == 100 &&
        !grilles_.Commandes().ButtonSauverGrillesClick())
        return; // non sauvées : rien n'est supprimé
    session.SupprimerToutesLesGrilles();
    if (Modele().Recu())
        NormalMode->setToolTip(QStringLiteral("Retour au Mode Normal"));
    // Brings the navigator back to the empty count before the empty-list look is applied.
    SuivreCourante();
    grilles_.DeSelectClick();
    PrendreAspectListeVide(true);
}

// --- Fin de la sélection.

void ModeSelection::NormalModeClick()
{
    Session &session = grilles_.Donnees();
    const SelectionGrilles &modele = Modele();
    // Read before TerminerGrilles, which may add the panel grid or drop grids. modele is a
    // reference, so the later Vide calls see the list after that change.
    const bool vide = modele.Vide();
    session.TerminerGrilles(session.GrilleDuPanneau(), session.Panneau().GrilleIncomplete());
    if (!modele.Vide())
        SuivreCourante();

    // A receipt that kept at least one grid goes on to its JOKER+ entry. If the session refuses
    // that step, the application stays in selection.
    if (modele.Recu() && !modele.Vide()) {
        // Un reçu avec des grilles : son JOKER+ puis sa date.
        if (!session.PasserAuJoker())
            return;
        NormalMode->setToolTip(QStringLiteral("Retour au mode normal"));
        grilles_.CommencerSaisieJoker();
        return;
    }
    // The empty-list look is undone when the list was empty before or after finishing, so normal
    // mode gets an enabled panel.
    if (vide || modele.Vide())
        PrendreAspectListeVide(false);
    // Saving is offered only when the session reports that it kept the grids.
    if (session.ConserverGrilles())
        grilles_.Commandes().PermettreSauver(true);
    grilles_.DeSelectClick();
    grilles_.RetourModeNormal();
}

// --- Grilles au hasard.

void ModeSelection::ButtonAleatoireClick()
{
    Session &session = grilles_.Donnees();
    const FormeNC forme = aleatoire_->Forme();
    const int nombre = aleatoire_->Nombre();
    // A single grid is not added. It is drawn, then pressed onto the cleared panel number by
    // number, and the user adds it like a typed grid.
    if (nombre == 1) {
        // Une grille sur le panneau, pressée comme par l'utilisateur, à ajouter comme une autre.
        grilles_.DeSelectClick();
        // std::bind_front gives TirerGrille the session's Tirer as its source of draws.
        const GrilleTiree tiree = TirerGrille(std::bind_front(&Session::Tirer, &session), forme);
        for (const int numero : tiree.Numeros)
            grilles_.PresserBouton(PanneauSaisie::ControleDeNumero(numero), true);
        for (const int chance : tiree.Chances)
            grilles_.PresserBouton(PanneauSaisie::ControleDeChance(chance), true);
        return;
    }
    // Several grids are appended straight into the grid state. For example, 3 grids plus 5 drawn
    // give 8, and index 7, the last one drawn, becomes current.
    session.ModifierGrillesBulletins([&](EtatGrilles &etat) {
        AjouterGrillesAleatoires(etat.Grilles, forme, nombre, std::bind_front(&Session::Tirer, &session));
    });
    session.AllerALaGrille(Modele().NbGrilles() - 1);
    MontrerCourante();
}
