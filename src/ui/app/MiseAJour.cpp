// Mode de mise à jour de la table des tirages : modification de l'enregistrement
// affiché, ajout d'un enregistrement à la date choisie, suppression, saisie des rapports.
#include "ui/app/KenoMain.h"

#include "core/app/Formats.h"
#include "core/app/MiseAJour.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bouton/HautBas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
// Controls 0 to 48 are numbers 1 to 49, and EtatBoutons is indexed by control + 1, so number
// states sit at 1 to 49 and chance states from 50 on; control 52, for example, is chance 4.
constexpr int PremiereChance = 49; // contrôles 49 à 58 : chances 1 à 10
}

void TKenoMainForm::EntrerModeMiseAJour()
{
    // The early return keeps the cell and button connections below from being made a second time
    // while the flag stays set.
    if (ModeMiseAJour)
        return;
    ModeMiseAJour = true;
    ModeNormal = false;
    AjoutLibre->show();
    Panel1->setEnabled(false);
    // Row 0 and columns 0 and 3 are locked, which leaves columns 1 and 2 of the lower rows as the
    // payout entry cells.
    for (QTableWidget *grille : {AdvStringGrid6, AdvStringGrid8}) {
        // Seules les cellules des gagnants et des rapports se saisissent.
        for (int r = 0; r < grille->rowCount(); ++r)
            for (int c = 0; c < grille->columnCount(); ++c)
                if (r == 0 || c == 0 || c == 3)
                    grille->item(r, c)->setFlags(grille->item(r, c)->flags() & ~Qt::ItemIsEditable);
        connect(grille, &QTableWidget::itemChanged, this, [this, grille](QTableWidgetItem *cellule) {
            // Cells are checked only while a record is being edited, on an enabled grid, and never
            // in the header row.
            if (editionEnregistrement_ && grille->isEnabled() && cellule->row() > 0)
                ValiderCelluleRapports(grille, cellule->row(), cellule->column());
        });
    }
    for (int c = 0; c < int(BoutonsNumeros.size()); ++c)
        connect(BoutonsNumeros[c], &QAbstractButton::clicked, this, [this, c] {
            // Each click flips the button: a raised one is pressed and a pressed one released,
            // under the same limits that apply when a draw is loaded.
            if (ModeMiseAJour && editionEnregistrement_)
                PresserBoutonSaisie(c, !BoutonsNumeros[c]->Enfonce());
        });
    AfficherMode();
    // A negative index leaves the panel as it is, with nothing loaded.
    if (navigation_->TirageAffiche() >= 0)
        ChargerTirageSaisie(navigation_->TirageAffiche());
}

std::array<int, 5> TKenoMainForm::NumerosSaisis() const
{
    std::array<int, 5> numeros{};
    int k = 0;
    // Scanning upward gives the pressed numbers in ascending order, at most five, and unused slots
    // stay 0; pressed 3, 17 and 42 give {3, 17, 42, 0, 0}, so a non-zero last slot means five are
    // already pressed.
    for (int numero = 1; numero <= 49 && k < 5; ++numero)
        if (EtatBoutons[numero] == 1)
            numeros[k++] = numero;
    return numeros;
}

void TKenoMainForm::PresserBoutonSaisie(int controle, bool enfonce)
{
    const bool chance = controle >= PremiereChance;
    // Only presses are limited, so a release always succeeds; a refused press returns before any
    // state or display changes.
    if (enfonce && !chance && NumerosSaisis()[4] != 0) {
        MessageErreur(QStringLiteral("Pas plus de 5 numéros par tirage..."), QStringLiteral("Attention"),
                      QString());
        return;
    }
    if (enfonce && chance && chanceSaisie_ != 0) {
        MessageErreur(QStringLiteral("Pas plus d'une chance par tirage..."), QStringLiteral("Attention"),
                      QString());
        return;
    }
    EtatBoutons[controle + 1] = enfonce ? 1 : 0;
    BoutonsNumeros[controle]->FixerEnfonce(enfonce);
    if (chance)
        chanceSaisie_ = enfonce ? controle - PremiereChance + 1 : 0;
    // Les boules montrent les numéros pressés, croissants, et la chance.
    const std::array<int, 5> numeros = NumerosSaisis();
    for (int k = 0; k < 5; ++k)
        Boules[k]->setText(numeros[k] ? QString::number(numeros[k]) : QString());
    Boules[5]->setText(chanceSaisie_ ? QString::number(chanceSaisie_) : QString());
}

void TKenoMainForm::ViderSaisie()
{
    // Releasing through PresserBoutonSaisie also resets the saved chance and blanks the balls, not
    // only the states.
    for (int c = 0; c < int(BoutonsNumeros.size()); ++c)
        if (EtatBoutons[c + 1] == 1)
            PresserBoutonSaisie(c, false);
}

void TKenoMainForm::ChargerTirageSaisie(int n)
{
    // Clearing first keeps the five-number and one-chance limits from refusing the loaded draw's
    // buttons.
    ViderSaisie();
    const TTirage &tirage = Base.Tirages[n];
    const bool chances = PermettreChances(tirage.Date, tirage.TirageDuJour == 2);
    for (int numero : tirage.Numeros)
        if (numero >= 1 && numero <= 49)
            PresserBoutonSaisie(numero - 1, true);
    // The chance is pressed only when the date and draw of the day allow chances and it lies in 1
    // to 10; otherwise the chance buttons stay disabled.
    if (chances && tirage.Chance >= 1 && tirage.Chance <= 10)
        PresserBoutonSaisie(PremiereChance + tirage.Chance - 1, true);
}

bool TKenoMainForm::PermettreChances(int cle, bool second)
{
    const bool chances = ChancesPermises(cle, second, Config.BaseRecente);
    // Every control from PremiereChance to the end of the panel is a chance button; the returned
    // decision lets callers skip pressing a chance.
    for (int c = PremiereChance; c < int(BoutonsNumeros.size()); ++c)
        BoutonsNumeros[c]->setEnabled(chances);
    return chances;
}

void TKenoMainForm::AjoutLibreClick()
{
    if (!TraitementPossible())
        return;
    // With a record open, the button validates and writes it; otherwise it asks for confirmation
    // and opens one, adding a new record when the draw field is empty.
    if (editionEnregistrement_) {
        // The draw field is 1-based, so n is the index in Base.Tirages.
        const int n = EditTirGlob->text().toInt() - 1;
        const int cle = DateVersEntier(DateTimePicker->date());
        const bool second = ComboBox3->currentIndex() == 1;
        const bool chanceRequise = ChanceRequise(cle, second, Config.BaseRecente, n, PremierTirageChance);
        QTableWidget *grille = GrilleRapportsVisible();
        bool champsVides = false;
        // Any empty cell in column 1 or 2 of a payout row blocks validation.
        for (int r = 1; r < grille->rowCount(); ++r)
            champsVides =
                champsVides || grille->item(r, 1)->text().isEmpty() || grille->item(r, 2)->text().isEmpty();
        const RefusValidation refus =
            VerifierValidation({int(std::count_if(EtatBoutons.begin() + 1, EtatBoutons.begin() + 50,
                                                  [](int e) { return e == 1; })),
                                chanceSaisie_ != 0, chanceRequise, champsVides,
                                MaskEdit1->isVisible() && !MaskEdit1->hasAcceptableInput()});
        if (refus != RefusValidation::Aucun) {
            const auto [instruction, contenu] = TexteRefus(refus);
            MessageErreur(instruction, QStringLiteral("Attention"), contenu);
            return;
        }
        Base.Tirages[n] =
            ConstruireTirage(NumerosSaisis(), chanceRequise ? chanceSaisie_ : 0, DateTimePicker->date(),
                             LabelTirageAn->text().toInt(), LabelTirageNum->text().toInt(), second,
                             MaskEdit1->text().remove(QLatin1Char('.')).toInt());
        // Editing closes before the rebuild, so the display restarts on record n with navigation
        // enabled again.
        FixerEditionEnregistrement(false);
        ReconstruireApresBase(n);
        return;
    }
    const bool ajout = EditTirGlob->text().isEmpty();
    if (QuestionOkAnnuler(ajout ? QStringLiteral("Ajouter un enregistrement en mémoire ?")
                                : QStringLiteral("Modification de l'enregistrement en cours ?"),
                          QStringLiteral("Confirmation"), QString()) != 100)
        return;
    if (ajout) {
        const auto insertion =
            InsererTirage(Base, navigation_->IndexTirageAffiche(), DateVersEntier(DateTimePicker->date()),
                          ComboBox3->currentIndex() == 1, Config.BaseRecente, PremierTirageChance);
        if (!insertion) {
            MessageErreur(QStringLiteral("L'enregistrement n'a pas été ajouté."), QStringLiteral("Attention"),
                          insertion.erreur());
            return;
        }
        // Un enregistrement neuf part d'un panneau vide, chances permises selon sa date.
        ViderSaisie();
        PermettreChances(DateVersEntier(DateTimePicker->date()), ComboBox3->currentIndex() == 1);
        LabelTirageNum->setText(QString::number(insertion->NumeroJour));
        LabelTirageAn->setText(FormatZeros(insertion->Annee, 4));
        // The new record sits at index Position + 1, so the 1-based field shows Position + 2;
        // Position 9 gives 11.
        EditTirGlob->setText(QString::number(insertion->Position + 2));
        UpDown2->FixerBornes(1, Base.NbTirages);
    }
    FixerEditionEnregistrement(true);
}

void TKenoMainForm::FixerEditionEnregistrement(bool edition)
{
    // En édition : panneau, JOKER+ et rapports se saisissent ; la navigation est figée.
    editionEnregistrement_ = edition;
    AjoutLibre->setText(edition ? QStringLiteral("&Valider") : QStringLiteral("&Modifier"));
    AjoutLibre->setToolTip(edition ? QStringLiteral("Valider les modifications en mémoire")
                                   : QStringLiteral("Modifier l'enregistrement en cours"));
    Panel1->setEnabled(edition);
    MaskEdit1->setReadOnly(!edition);
    for (QTableWidget *grille : {AdvStringGrid6, AdvStringGrid8})
        grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (edition)
        GrilleRapportsVisible()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed);
    for (QWidget *controle : std::initializer_list<QWidget *>{DeSelect, SupprGrille, VideRapports})
        controle->setVisible(edition);
    // Navigation controls are disabled while editing so the shown record cannot change under the
    // entry, and Exit is hidden meanwhile.
    for (QWidget *controle :
         std::initializer_list<QWidget *>{EditTirGlob, UpDown2, DateTimePicker, ComboBox3})
        controle->setEnabled(!edition);
    Exit->setVisible(!edition);
}

void TKenoMainForm::SupprGrilleClick()
{
    // Hors du mode de mise à jour, ce bouton supprime une grille (onglet des grilles).
    if (!ModeMiseAJour || !TraitementPossible())
        return;
    if (QuestionOkAnnuler(QStringLiteral("Supprimer cet enregistrement ?"), QStringLiteral("Confirmation"),
                          QString()) != 100)
        return;
    const int n = EditTirGlob->text().toInt() - 1;
    // A refusal returns with its reason shown, before editing is closed or the display rebuilt.
    const auto suppression = SupprimerTirage(Base, n, Config.BaseRecente, PremierTirageChance);
    if (!suppression) {
        MessageErreur(QStringLiteral("L'enregistrement n'a pas été supprimé."), QStringLiteral("Attention"),
                      suppression.erreur());
        return;
    }
    FixerEditionEnregistrement(false);
    // The record that follows takes index n, or the new last one when the last was deleted: with
    // 10 draws, deleting index 9 shows index 8.
    ReconstruireApresBase(std::min(n, Base.NbTirages - 1));
}

void TKenoMainForm::VideRapportsClick()
{
    if (QuestionOkAnnuler(
            QStringLiteral("Vider tous les champs du tableau des rapports et les passer à zéro ?"),
            QStringLiteral("Confirmation"), QString()) != 100)
        return;
    const int n = EditTirGlob->text().toInt() - 1;
    // The record's payouts are reset to a default-constructed TRapport.
    Base.Rapports[n] = TRapport{};
    // Blocking both grids keeps the redisplay from firing itemChanged and running
    // ValiderCelluleRapports on every refilled cell.
    const QSignalBlocker bloque6(AdvStringGrid6), bloque8(AdvStringGrid8);
    AfficherRapportsTirage(n);
}

void TKenoMainForm::ValiderCelluleRapports(QTableWidget *grille, int rang, int colonne)
{
    if (colonne != 1 && colonne != 2)
        return;
    const int n = EditTirGlob->text().toInt() - 1;
    QTableWidgetItem *cellule = grille->item(rang, colonne);
    // Une cellule vidée reste vide : la validation de l'enregistrement la réclamera.
    if (n < 0 || n >= Base.NbTirages || cellule->text().trimmed().isEmpty())
        return;
    // The entry is checked against the record's payouts and the currency text; a success returns
    // the text the cell should show.
    const auto texte =
        ValiderCelluleRapport(Base.Rapports[n], rang, colonne, cellule->text(), Config.MonnaieTexte);
    // Rewriting the cell would otherwise fire itemChanged again and re-enter this handler.
    const QSignalBlocker bloque(grille);
    if (!texte) {
        // A refused entry is blanked, so record validation will later ask for it.
        cellule->setText(QString());
        SignalerErreurConversion(texte.erreur());
        return;
    }
    cellule->setText(texte.valeur());
}
