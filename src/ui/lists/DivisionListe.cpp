#include "ui/lists/DivisionListe.h"

#include "core/app/Configuration.h"
#include "core/lists/SousListes.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/SelectionAuClic.h"
#include "platform/grille/EditeurNumerique.h"

#include <QGridLayout>
#include <QPushButton>

namespace
{

constexpr int MaximumSousListes = 14000000;
const QString TexteDiviser = QStringLiteral("&Diviser la liste en mémoire");
const QString BulleDiviser =
    QStringLiteral("Cliquez ici pour diviser la liste en mémoire en plusieurs sous-listes");
const QString TexteGenerer = QStringLiteral("OK!");

EditeurNumerique *Champ(QWidget *parent, const QString &nom, const QString &bulle)
{
    auto *champ = new EditeurNumerique(parent);
    champ->setObjectName(nom);
    champ->setMaxLength(10);
    champ->FixerMinimum(1);
    champ->FixerMaximum(MaximumSousListes);
    champ->AjouterFiltre(FiltreTouches::Plage);
    champ->setToolTip(bulle);
    SelectionnerToutAuClic(champ);
    champ->BornerLaFrappe();
    return champ;
}

} // namespace

DivisionListe::DivisionListe(std::function<qsizetype()> nbFiches, Messagerie &messages, QWidget *parent)
    : QGroupBox(QStringLiteral("Sous-listes :"), parent), nbFiches_(std::move(nbFiches)), messages_(messages)
{
    setObjectName("GroupBoxDivision");
    DiviserListeMemoire = CreerControle<QPushButton>(this, "DiviserListeMemoire", TexteDiviser, BulleDiviser);
    RxSpinEditDivListMem =
        Champ(this, "RxSpinEditDivListMem",
              QStringLiteral("Choisissez le nombre de combinaisons maximum pour chaque sous-liste"));
    auto *grille = new QGridLayout(this);
    grille->addWidget(DiviserListeMemoire, 0, 0, 1, 2);
    grille->addWidget(RxSpinEditDivListMem, 0, 2);
    const char *const romains[] = {"I", "II", "III"};
    for (int i = 0; i < 3; ++i) {
        afficher_[std::size_t(i)] = CreerControle<QPushButton>(
            this,
            i == 0   ? "Button200"
            : i == 1 ? "Button201"
                     : "Button202",
            QStringLiteral("Afficher Liste N°"),
            QStringLiteral("Remplir la liste %1 avec la sous-liste choisie").arg(QLatin1String(romains[i])));
        numeros_[std::size_t(i)] =
            Champ(this, QStringLiteral("RxSpinEdit%1").arg(3 + i),
                  QStringLiteral("Choisissez ici le numéro de la sous-liste à copier"));
        grille->addWidget(afficher_[std::size_t(i)], 1 + i, 0, 1, 2);
        grille->addWidget(numeros_[std::size_t(i)], 1 + i, 2);
        connect(afficher_[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            emit sousListeDemandee(Tampon(i), numeros_[std::size_t(i)]->Valeur(),
                                   RxSpinEditDivListMem->Valeur());
        });
    }
    connect(DiviserListeMemoire, &QPushButton::clicked, this, &DivisionListe::DiviserListeMemoireClick);
    AuRepos();
}

void DivisionListe::AuRepos()
{
    tailleChoisie_ = false;
    DiviserListeMemoire->setText(TexteDiviser);
    DiviserListeMemoire->setToolTip(BulleDiviser);
    for (EditeurNumerique *champ : {RxSpinEditDivListMem, numeros_[0], numeros_[1], numeros_[2]}) {
        champ->setEnabled(false);
        champ->FixerValeur(1);
    }
    for (QPushButton *bouton : afficher_)
        bouton->setEnabled(false);
}

void DivisionListe::DiviserListeMemoireClick()
{
    const qsizetype nbFiches = nbFiches_();
    if (!tailleChoisie_) {
        if (nbFiches == 0) {
            messages_.MessageInfo(
                QStringLiteral("La liste en mémoire est vide... Calculez d'abord une liste."),
                QStringLiteral("Message"), QString());
            return;
        }
        const auto maximum = int(MaximumParSousListe(nbFiches, CapaciteListeDefaut));
        tailleChoisie_ = true;
        DiviserListeMemoire->setText(TexteGenerer);
        DiviserListeMemoire->setToolTip(QStringLiteral("Générer toutes les sous-listes"));
        RxSpinEditDivListMem->FixerMaximum(maximum);
        RxSpinEditDivListMem->setEnabled(true);
        RxSpinEditDivListMem->FixerValeur(maximum);
        return;
    }
    const qsizetype n = NbSousListes(nbFiches, RxSpinEditDivListMem->Valeur());
    const NumerosDepart depart = NumerosSousListesDepart(n);
    const qsizetype valeurs[] = {depart.I, depart.II, depart.III};
    for (std::size_t i = 0; i < 3; ++i) {
        afficher_[i]->setEnabled(true);
        numeros_[i]->setEnabled(true);
        numeros_[i]->FixerMaximum(int(std::max<qsizetype>(n, 1)));
        numeros_[i]->FixerValeur(int(valeurs[i]));
    }
    tailleChoisie_ = false;
    DiviserListeMemoire->setText(TexteDiviser);
    DiviserListeMemoire->setToolTip(BulleDiviser);
    RxSpinEditDivListMem->setEnabled(false);
    messages_.MessageInfo(TexteSousListesGenerees(n), QStringLiteral("Message"), QString());
}
