/*
 * Runs the division of the in-memory list in two clicks. The first click opens the M field at its
 * largest allowed value and turns the button into « OK! ». The second click computes nbSousListes_
 * from the fiche count and parSousListe_, arms the three display buttons and locks M again. The
 * fields report typed values into parSousListe_ and numerosChoisis_, which the division and the
 * copies read. SuivreListe follows the session's listeChangee, and each display button hands a
 * copy job for its buffer to TraitementsListes::Remplacer.
 */
#include "ui/lists/DivisionListe.h"

#include "core/app/Configuration.h"
#include "core/lists/SousListes.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/TraitementsListes.h"

#include <QGridLayout>
#include <QPushButton>

namespace
{

// Upper bound every numeric field of the group gets when it is created; FixerMaximum later narrows
// M and the sub-list numbers.
constexpr int MaximumSousListes = 14000000;
const QString TexteDiviser = QStringLiteral("&Diviser la liste en mémoire");
const QString BulleDiviser =
    QStringLiteral("Cliquez ici pour diviser la liste en mémoire en plusieurs sous-listes");
const QString TexteGenerer = QStringLiteral("OK!");

EditeurNumerique *Champ(QWidget *parent, const QString &nom, const QString &bulle)
{
    EditeurNumerique *champ = CreerEditeurNumerique(parent, nom, 10, 1, MaximumSousListes, bulle);
    champ->BornerLaFrappe();
    return champ;
}

// M au plus : toute la liste, au plus la capacité.
int PlusGrandM(qsizetype nbFiches)
{
    return int(MaximumParSousListe(nbFiches, CapaciteListeDefaut));
}

} // namespace

DivisionListe::DivisionListe(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                             QWidget *parent)
    : QGroupBox(QStringLiteral("Sous-listes :"), parent), session_(session), services_(services),
      traitements_(traitements)
{
    setObjectName("GroupBoxDivision");
    DiviserListeMemoire = CreerControle<QPushButton>(this, "DiviserListeMemoire", TexteDiviser, BulleDiviser);
    // Both captions are given because the button alternates between them, at rest and while M is
    // being chosen.
    ReserverLargeur(DiviserListeMemoire, TexteDiviser, TexteGenerer);
    RxSpinEditDivListMem =
        Champ(this, "RxSpinEditDivListMem",
              QStringLiteral("Choisissez le nombre de combinaisons maximum pour chaque sous-liste"));
    auto *grille = new QGridLayout(this);
    grille->addWidget(DiviserListeMemoire, 0, 0, 1, 2);
    grille->addWidget(RxSpinEditDivListMem, 0, 2);
    const char *const romains[] = {"I", "II", "III"};
    const char *const boutons[] = {"Button200", "Button201", "Button202"};
    for (const Tampon tampon : {Tampon::I, Tampon::II, Tampon::III}) {
        const auto i = std::size_t(tampon);
        afficher_[i] = CreerControle<QPushButton>(
            this, boutons[i], QStringLiteral("Afficher Liste N°"),
            QStringLiteral("Remplir la liste %1 avec la sous-liste choisie").arg(QLatin1String(romains[i])));
        numeros_[i] = Champ(this, QStringLiteral("RxSpinEdit%1").arg(3 + i),
                            QStringLiteral("Choisissez ici le numéro de la sous-liste à copier"));
        grille->addWidget(afficher_[i], 1 + int(i), 0, 1, 2);
        grille->addWidget(numeros_[i], 1 + int(i), 2);
        connect(numeros_[i], &QLineEdit::textChanged, this,
                [this, tampon] { NumeroSousListeChange(tampon); });
    }
    connect(DiviserListeMemoire, &QPushButton::clicked, this, &DivisionListe::DiviserListeMemoireClick);
    connect(RxSpinEditDivListMem, &QLineEdit::textChanged, this, &DivisionListe::RxSpinEditDivListMemChange);
    connect(afficher_[0], &QPushButton::clicked, this, &DivisionListe::Button200Click);
    connect(afficher_[1], &QPushButton::clicked, this, &DivisionListe::Button201Click);
    connect(afficher_[2], &QPushButton::clicked, this, &DivisionListe::Button202Click);
    // Only the session's announcements keep the maxima in step with the in-memory list.
    connect(&session_, &Session::listeChangee, this, &DivisionListe::SuivreListe);
    AuRepos();
}

// The mirror members are assigned directly as well as the fields, so parSousListe_ and
// numerosChoisis_ match the fields without depending on their change signals.
void DivisionListe::AuRepos()
{
    tailleChoisie_ = false;
    nbSousListes_ = 0;
    DiviserListeMemoire->setText(TexteDiviser);
    DiviserListeMemoire->setToolTip(BulleDiviser);
    for (EditeurNumerique *champ : {RxSpinEditDivListMem, numeros_[0], numeros_[1], numeros_[2]}) {
        champ->setEnabled(false);
        champ->FixerValeur(1);
    }
    for (QPushButton *bouton : afficher_)
        bouton->setEnabled(false);
    parSousListe_ = 1;
    numerosChoisis_ = {1, 1, 1};
}

void DivisionListe::SuivreListe(ListeStockee quelle)
{
    if (quelle != ListeStockee::Memoire)
        return;
    const qsizetype nbFiches = session_.Listes().ListeMemoire.Nombre();
    // An emptied list cancels any division or choice of M in progress.
    if (nbFiches == 0)
        AuRepos();
    else
        SuivreNombreFiches(nbFiches);
}

void DivisionListe::SuivreNombreFiches(qsizetype nbFiches)
{
    const int maximum = PlusGrandM(nbFiches);
    RxSpinEditDivListMem->FixerMaximum(maximum);
    // M is pulled down only while it is being chosen; once a division is done, parSousListe_ keeps
    // its value and the numbers below are recomputed with it.
    if (tailleChoisie_ && parSousListe_ > maximum)
        RxSpinEditDivListMem->FixerValeur(maximum);
    // No division yet: the number fields are disabled and have nothing to follow.
    if (nbSousListes_ == 0)
        return;
    nbSousListes_ = NbSousListes(nbFiches, parSousListe_);
    const auto derniere = int(nbSousListes_);
    // Example: buffer II has sub-list 7 chosen and the list shrinks to 5 sub-lists; both the
    // field's maximum and its value become 5.
    for (std::size_t i = 0; i < numeros_.size(); ++i) {
        numeros_[i]->FixerMaximum(derniere);
        if (numerosChoisis_[i] > derniere)
            numeros_[i]->FixerValeur(derniere);
    }
}

void DivisionListe::RxSpinEditDivListMemChange()
{
    // parSousListe_ changes only here and at rest, so the M that the division and the copies use
    // is the last value this field reported.
    parSousListe_ = RxSpinEditDivListMem->Valeur();
}

void DivisionListe::NumeroSousListeChange(Tampon tampon)
{
    numerosChoisis_[std::size_t(tampon)] = Numero(tampon)->Valeur();
}

void DivisionListe::DiviserListeMemoireClick()
{
    const qsizetype nbFiches = session_.Listes().ListeMemoire.Nombre();
    // First click: open the choice of M, or refuse on an empty list and stay at rest.
    if (!tailleChoisie_) {
        if (nbFiches == 0) {
            services_.Messages().MessageInfo(
                QStringLiteral("La liste en mémoire est vide... Calculez d'abord une liste."),
                QStringLiteral("Message"), QString());
            return;
        }
        tailleChoisie_ = true;
        DiviserListeMemoire->setText(TexteGenerer);
        DiviserListeMemoire->setToolTip(QStringLiteral("Générer toutes les sous-listes"));
        // SuivreNombreFiches runs after tailleChoisie_ is set, so its clamp on M applies; M then
        // starts at the largest size allowed.
        SuivreNombreFiches(nbFiches);
        RxSpinEditDivListMem->setEnabled(true);
        RxSpinEditDivListMem->FixerValeur(PlusGrandM(nbFiches));
        return;
    }
    // Second click: the division uses the fiche count at this moment and the current M. Each
    // number field gets the new count as its maximum and its starting number from
    // NumerosSousListesDepart.
    nbSousListes_ = NbSousListes(nbFiches, parSousListe_);
    const NumerosDepart depart = NumerosSousListesDepart(nbSousListes_);
    const qsizetype valeurs[] = {depart.I, depart.II, depart.III};
    for (std::size_t i = 0; i < numeros_.size(); ++i) {
        afficher_[i]->setEnabled(true);
        numeros_[i]->setEnabled(true);
        numeros_[i]->FixerMaximum(int(nbSousListes_));
        numeros_[i]->FixerValeur(int(valeurs[i]));
    }
    // The button returns to its first caption and M is locked, while the display buttons stay
    // armed until the list is emptied.
    tailleChoisie_ = false;
    DiviserListeMemoire->setText(TexteDiviser);
    DiviserListeMemoire->setToolTip(BulleDiviser);
    RxSpinEditDivListMem->setEnabled(false);
    services_.Messages().MessageInfo(TexteSousListesGenerees(nbSousListes_), QStringLiteral("Message"),
                                     QString());
}

void DivisionListe::Button200Click()
{
    AfficherSousListe(Tampon::I);
}

void DivisionListe::Button201Click()
{
    AfficherSousListe(Tampon::II);
}

void DivisionListe::Button202Click()
{
    AfficherSousListe(Tampon::III);
}

void DivisionListe::AfficherSousListe(Tampon tampon)
{
    if (!services_.TraitementPossible())
        return;
    // La liste en mémoire est lue dans le fil, telle que la session la tient : la garde la protège.
    traitements_.Remplacer(ListeDuTampon(tampon), TexteOperationMemoire,
                           [&memoire = session_.Listes().ListeMemoire,
                            numero = numerosChoisis_[std::size_t(tampon)],
                            par = parSousListe_](const SuiviTraitement &) -> Resultat<ListeCombinaisons> {
                               // The number and M were copied when the button was clicked, so
                               // editing the fields while this runs in the background does not
                               // affect the copy.
                               ListeCombinaisons sousListe;
                               CopierSousListe(memoire, numero, par, sousListe);
                               return sousListe;
                           });
}
