/*
 * Manages the number selection. A six-column check list of numbers 1 to NbNumeros marks absolute
 * priority as checked and secondary priority as greyed, and cases_ mirrors it. ButtonSelect
 * toggles between opening entry and validating. While entry is open, the list, « Vider », « Choix
 * Libre » and « Tirage » edit the cases, and Valider submits them to Session::ValiderSelection,
 * updates the counts and locks again. « Aléatoire » and « Ouvrir » fill the cases and validate at
 * once, and « Sauver » writes them to a .slt file.
 */
#include "ui/lists/GroupeSelectionNumeros.h"

#include "core/app/Configuration.h"
#include "core/app/FichiersTexte.h"
#include "core/lists/FichierSelection.h"
#include "core/lists/ListeSelections.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/bouton/HautBas.h"
#include "platform/liste/ListeACocher.h"
#include "ui/commun/ServicesFenetre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QString Message = QStringLiteral("Message");
const QString FiltreSelections = QStringLiteral("Fichiers de Sélections de numéros (*.slt)|*.slt");
// Size limit in bytes passed to ChargerFichier when a .slt file is opened.
constexpr qint64 TailleMaxSelection = 64 * 1024;

const QString TexteSelectionner = QStringLiteral("&Sélectionner");
const QString TexteValider = QStringLiteral("&OK!");

// Inverse of the mapping in RxCheckListBox1StateChange; any other state becomes unchecked.
ListeACocher::Etat EtatListe(EtatCase etat)
{
    return etat == EtatCase::Cochee   ? ListeACocher::Coche
           : etat == EtatCase::Grisee ? ListeACocher::Grise
                                      : ListeACocher::Decoche;
}

} // namespace

GroupeSelectionNumeros::GroupeSelectionNumeros(Session &session, ServicesFenetre &services, QWidget *parent)
    : QGroupBox(QStringLiteral("Sélection de Numéros :"), parent), session_(session), services_(services)
{
    setObjectName("GroupBoxNumeros");
    QStringList numeros;
    // List index i carries number i + 1, and cases_ uses the same index.
    for (int n = 1; n <= NbNumeros; ++n)
        numeros << QString::number(n);
    RxCheckListBox1 = new ListeACocher(numeros, 6, true, this);
    RxCheckListBox1->setObjectName("RxCheckListBox1");
    RxCheckListBox1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // six colonnes
    ButtonSelect = CreerControle<QPushButton>(this, "ButtonSelect", TexteSelectionner,
                                              QStringLiteral("Pour un choix de combinaisons restreint"));
    ButtonDecocher = CreerControle<QPushButton>(this, "ButtonDecocher", QStringLiteral("&Vider"));
    ButtonOuvrirSlt = CreerControle<QPushButton>(this, "ButtonOuvrirSlt", QStringLiteral("&Ouvrir"));
    ButtonSauverSlt = CreerControle<QPushButton>(this, "ButtonSauverSlt", QStringLiteral("&Sauver"));
    BitBtnWithColor15 = CreerControle<QPushButton>(this, "BitBtnWithColor15", QStringLiteral("Choix Libre"));
    BitBtnWithColor14 = CreerControle<QPushButton>(this, "BitBtnWithColor14", QStringLiteral("Tirage"));
    LabelNumsSelects = new QLabel(QStringLiteral("Priorité absolue: 0"), this);
    LabelNumsSelects->setObjectName("LabelNumsSelects");
    LabelNumsSelects2 = new QLabel(QStringLiteral("Priorité secondaire: 0"), this);
    LabelNumsSelects2->setObjectName("LabelNumsSelects2");

    auto *legende = new QLabel(QStringLiteral("Absolu : coché    Secondaire : grisé"), this);
    legende->setObjectName("LabelLegendeSelection");
    auto *commandes = new QGridLayout;
    commandes->addWidget(LabelNumsSelects, 0, 0, 1, 2);
    commandes->addWidget(LabelNumsSelects2, 1, 0, 1, 2);
    commandes->addWidget(ButtonSelect, 2, 0);
    commandes->addWidget(ButtonDecocher, 2, 1);
    commandes->addWidget(BitBtnWithColor15, 3, 0);
    commandes->addWidget(BitBtnWithColor14, 3, 1);
    commandes->addWidget(ButtonOuvrirSlt, 4, 0);
    commandes->addWidget(ButtonSauverSlt, 4, 1);
    commandes->addWidget(ConstruireAleatoire(), 5, 0, 1, 2);
    commandes->setRowStretch(6, 1);
    auto *liste = new QVBoxLayout;
    liste->addWidget(legende);
    liste->addWidget(RxCheckListBox1);
    liste->addStretch();
    auto *disposition = new QHBoxLayout(this);
    disposition->addLayout(liste);
    disposition->addLayout(commandes, 1);
    // Initial state: entry closed and nothing to save, so only « Sélectionner », « Ouvrir » and «
    // Aléatoire » are usable.
    PermettreSauvegarde(false);
    Verrouiller(true);

    connect(RxCheckListBox1, &ListeACocher::EtatChange, this,
            &GroupeSelectionNumeros::RxCheckListBox1StateChange);
    connect(ButtonSelect, &QPushButton::clicked, this, &GroupeSelectionNumeros::ButtonSelectClick);
    connect(ButtonDecocher, &QPushButton::clicked, this, &GroupeSelectionNumeros::ButtonDecocherClick);
    connect(ButtonOuvrirSlt, &QPushButton::clicked, this, &GroupeSelectionNumeros::ButtonOuvrirSltClick);
    connect(ButtonSauverSlt, &QPushButton::clicked, this, &GroupeSelectionNumeros::ButtonSauverSltClick);
    connect(BitBtnWithColor15, &QPushButton::clicked, this, &GroupeSelectionNumeros::BitBtnWithColor15Click);
    connect(BitBtnWithColor14, &QPushButton::clicked, this, &GroupeSelectionNumeros::BitBtnWithColor14Click);
}

void GroupeSelectionNumeros::RxCheckListBox1StateChange(int index, ListeACocher::Etat etat)
{
    // Keeps cases_ in step with each click in the list; index is the list position, so cases_ must
    // hold NbNumeros entries.
    cases_[std::size_t(index)] = etat == ListeACocher::Coche   ? EtatCase::Cochee
                                 : etat == ListeACocher::Grise ? EtatCase::Grisee
                                                               : EtatCase::Vide;
}

void GroupeSelectionNumeros::FixerCases(const CasesSelection &cases)
{
    // Updates both the mirror and every row of the list.
    cases_ = cases;
    for (int i = 0; i < NbNumeros; ++i)
        RxCheckListBox1->FixerEtat(i, EtatListe(cases[std::size_t(i)]));
}

QWidget *GroupeSelectionNumeros::ConstruireAleatoire()
{
    auto *cadre = new QWidget(this);
    cadre->setObjectName("CadreAleatoire");
    AdvGlowButton8 = CreerControle<QPushButton>(cadre, "AdvGlowButton8", QStringLiteral("Aléatoire"),
                                                QStringLiteral("Générer aléatoirement votre sélection"));
    // Each count gets a SaisieChiffres field and arrows bounded by minimum and NbNumeros. An arrow
    // click writes its position into the field, and that text then goes through CorrigerComptes
    // like typed text.
    auto compte = [cadre](const char *nom, const char *nomFleches, const QString &texte, int minimum,
                          const QString &bulle, HautBas *&fleches) {
        // Deux chiffres au plus ; Retour arrière efface (seul Suppr est refusé, par la fenêtre).
        auto *edition = new SaisieChiffres(2, cadre);
        edition->setObjectName(QString::fromLatin1(nom));
        edition->setText(texte);
        edition->setFixedWidth(32);
        edition->setToolTip(bulle);
        fleches = new HautBas(cadre);
        fleches->setObjectName(QString::fromLatin1(nomFleches));
        fleches->FixerBornes(minimum, NbNumeros);
        fleches->FixerPosition(texte.toInt());
        QObject::connect(fleches, &HautBas::Clic, edition,
                         [edition](int position) { edition->setText(QString::number(position)); });
        return edition;
    };
    // The absolute count starts at 1 with a minimum of 1; the secondary count below starts at 0
    // with a minimum of 0.
    Edit30 = compte("Edit30", "UpDown30", QStringLiteral("1"), 1,
                    QStringLiteral("Choisissez le nombre de numéros absolus pour la sélection aléatoire"),
                    UpDown30);
    Edit27 = compte("Edit27", "UpDown25", QStringLiteral("0"), 0,
                    QStringLiteral("Choisissez le nombre de numéros secondaires pour la sélection aléatoire"),
                    UpDown25);
    auto *ligne = new QHBoxLayout(cadre);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(AdvGlowButton8);
    ligne->addWidget(Edit30);
    ligne->addWidget(UpDown30);
    ligne->addWidget(Edit27);
    ligne->addWidget(UpDown25);
    ligne->addStretch();
    connect(AdvGlowButton8, &QPushButton::clicked, this, &GroupeSelectionNumeros::AdvGlowButton8Click);
    for (SaisieChiffres *edition : {Edit30, Edit27})
        connect(edition, &QLineEdit::textChanged, this, [this, edition] { CorrigerComptes(edition); });
    return cadre;
}

void GroupeSelectionNumeros::CorrigerComptes(SaisieChiffres *edition)
{
    // Le compte tapé, l'autre tel que retenu.
    const bool absolus = edition == Edit30;
    // An empty field reads as 0.
    const int tape = edition->text().toInt();
    const int corrige =
        absolus ? CorrigerNbAbsolus(tape, nbSecondaires_) : CorrigerNbSecondaires(tape, nbAbsolus_);
    (absolus ? UpDown30 : UpDown25)->FixerPosition(corrige);
    (absolus ? nbAbsolus_ : nbSecondaires_) = edition->text().isEmpty() ? 0 : corrige;
    // An empty field stores a count of 0 but stays blank so typing can go on; otherwise, a value
    // the correction changed is written back into the field.
    if (edition->text() != QString::number(corrige) && !edition->text().isEmpty())
        edition->setText(QString::number(corrige));
}

void GroupeSelectionNumeros::AdvGlowButton8Click()
{
    if (!services_.TraitementPossible())
        return;
    if (session_.ModeSeries()) {
        services_.Messages().MessageInfo(QStringLiteral("Pas de sélections de numéros en mode séries..."),
                                         Message, QString());
        return;
    }
    // Session::Tirer, bound to the session, is the random source. The result is validated at once,
    // so this works whether entry is open or closed.
    FixerCases(CasesAleatoires(nbAbsolus_, nbSecondaires_, std::bind_front(&Session::Tirer, &session_)));
    Valider();
}

void GroupeSelectionNumeros::Verrouiller(bool verrouille)
{
    // ButtonSelectClick reads saisieOuverte_ to choose between opening and validating.
    saisieOuverte_ = !verrouille;
    for (QWidget *controle :
         {static_cast<QWidget *>(ButtonDecocher), static_cast<QWidget *>(BitBtnWithColor14),
          static_cast<QWidget *>(BitBtnWithColor15), static_cast<QWidget *>(RxCheckListBox1)})
        controle->setEnabled(!verrouille);
    // « Ouvrir » is usable only while entry is closed; the list and its fill buttons are usable
    // only while it is open.
    ButtonOuvrirSlt->setEnabled(verrouille);
    ButtonSelect->setText(verrouille ? TexteSelectionner : TexteValider);
    ButtonSelect->setToolTip(verrouille ? QStringLiteral("Pour un choix de combinaisons restreint")
                                        : QStringLiteral("Valider votre sélection"));
}

void GroupeSelectionNumeros::PermettreSauvegarde(bool permise)
{
    selectionASauver_ = permise;
    ButtonSauverSlt->setEnabled(permise);
}

void GroupeSelectionNumeros::ButtonSelectClick()
{
    if (!services_.TraitementPossible())
        return;
    if (saisieOuverte_) {
        Valider();
        return;
    }
    if (session_.ModeSeries()) {
        services_.Messages().MessageInfo(QStringLiteral("Pas de sélections de numéros en mode séries..."),
                                         Message, QString());
        return;
    }
    // Opening entry withdraws saving until a later validation allows it again.
    PermettreSauvegarde(false);
    Verrouiller(false);
}

void GroupeSelectionNumeros::Valider()
{
    const BilanValidation bilan = session_.ValiderSelection(Cases());
    // A refused selection leaves entry open and the labels and save state unchanged.
    if (bilan.Refusee) {
        services_.Messages().MessageInfo(
            QStringLiteral("La sélection doit toujours comporter au moins une case cochée verte..."), Message,
            QStringLiteral("(c'est à dire les numéros que vous souhaitez voir apparaitre en priorité)"));
        return;
    }
    // Saving is only ever enabled here, and only when the session's report asks for it; a report
    // that is not refused but lacks SauverActive leaves the save state as it was.
    if (bilan.SauverActive)
        PermettreSauvegarde(true);
    LabelNumsSelects->setText(QStringLiteral("Priorité absolue: %1").arg(bilan.K));
    LabelNumsSelects2->setText(QStringLiteral("Priorité secondaire: %1").arg(bilan.G));
    Verrouiller(true);
}

void GroupeSelectionNumeros::ButtonDecocherClick()
{
    // Clears the cases only; the labels and the session keep the last validated selection until
    // the next validation.
    FixerCases({});
    PermettreSauvegarde(false);
}

void GroupeSelectionNumeros::ButtonSauverSltClick()
{
    if (!services_.TraitementPossible())
        return;
    const auto choix = ChoisirFichier(this, {DemandeFichier::Sorte::Enregistrer,
                                             QStringLiteral("Enregistrer votre sélection"), DossierSelections,
                                             FiltreSelections, 1, QStringLiteral("slt"), QString()});
    if (!choix)
        return;
    const CasesSelection cases = Cases();
    // On a write failure, the message shows the error, and the session and the save state are left
    // untouched.
    if (const QString erreur = EcrireOctets(choix->chemin, TexteFichierSelection(cases)); !erreur.isEmpty()) {
        services_.Messages().MessageErreur(QStringLiteral("La sélection n'a pas été enregistrée."),
                                           QStringLiteral("Erreur"), erreur);
        return;
    }
    // The selection is recorded with the session and saving is withdrawn only after a successful
    // write.
    session_.RetenirSelectionFichier(cases, EtatsBruts(cases, EtatCase::Cochee)[0]);
    PermettreSauvegarde(false);
}

void GroupeSelectionNumeros::ButtonOuvrirSltClick()
{
    if (!services_.TraitementPossible())
        return;
    if (session_.ModeSeries()) {
        services_.Messages().MessageInfo(QStringLiteral("Pas de sélections de numéros en mode séries..."),
                                         Message, QString());
        return;
    }
    // A selection not yet saved is offered for saving first. Only the answer value checked here
    // leads to ButtonSauverSltClick, and opening goes on whatever that save does.
    if (selectionASauver_ && services_.Messages().QuestionOuiNon(
                                 QStringLiteral("Voulez-vous sauvegarder votre sélection en cours ?"),
                                 QStringLiteral("Confirmation"), QString()) == 100)
        ButtonSauverSltClick();
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Ouvrir vos sélections personnelles"),
               DossierSelections, FiltreSelections, 1, QStringLiteral("slt"), QString()});
    if (!choix)
        return;
    const Resultat<SelectionLue> lue =
        ChargerFichier(choix->chemin, LireFichierSelection, TailleMaxSelection);
    // A file that fails to load or parse leaves the current cases as they were.
    if (!lue) {
        services_.Messages().MessageErreur(QStringLiteral("Cette sélection ne peut pas être ouverte."),
                                           QStringLiteral("Erreur"), lue.erreur());
        return;
    }
    // The loaded cases are shown, recorded with the session and validated at once;
    // PermettreSauvegarde(false) comes before Valider, which may enable saving again.
    FixerCases(lue->Cases);
    session_.RetenirSelectionFichier(lue->Cases, lue->Compte);
    PermettreSauvegarde(false);
    Valider();
}

void GroupeSelectionNumeros::BitBtnWithColor15Click()
{
    // Only changes the cases; this button and « Tirage » are enabled only while entry is open, so
    // the change waits for validation.
    FixerCases(CasesChoixLibre(session_.EtatBoutons()));
}

void GroupeSelectionNumeros::BitBtnWithColor14Click()
{
    // Without an active draw, nothing changes.
    if (const TTirage *tirage = TirageActif(services_, session_.Base()))
        FixerCases(CasesTirage(*tirage));
}
