// Filtre de la base des tirages : le bouton Button75 applique le filtre choisi dans le
// dialogue, ou rend la base totale.
#include "ui/app/KenoMain.h"

#include "core/app/FichiersResultats.h"
#include "core/stats/RecalculTables.h"
#include "platform/bouton/HautBas.h"
#include "ui/app/MontantJackpot.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace
{
const QString TexteFiltrer = QStringLiteral("&Filtrer la base des tirages");
const QString BulleFiltrer = QStringLiteral("Filtrer la base des tirages");
const QString TexteRetour = QStringLiteral("&Retour à la base totale des tirages");
const QString BulleRetour = QStringLiteral("Revenir à la base totale des tirages");
} // namespace

void TKenoMainForm::Button75Click()
{
    // Le filtre remplace les tables que lisent les traitements de fond.
    if (!TraitementPossible())
        return;
    if (FiltreActif) {
        RetirerFiltre();
        return;
    }
    if (MontantJackpotBox->ShowModal() != QDialog::Accepted)
        return;
    AppliquerFiltre(MontantJackpotBox->Filtre());
}

void TKenoMainForm::AppliquerFiltre(const FiltreBase &filtre)
{
    // Les tirages gardés sont connus avant de toucher à quoi que ce soit : un filtre qui
    // garderait tout, ou moins de deux tirages, ne change rien.
    const std::vector<int> gardes = TiragesGardes(Base, filtre);
    if (FiltreGardeTout(filtre) || int(gardes.size()) == Base.NbTirages) {
        MessageInfo(QStringLiteral("Tous les tirages ont été conservés suite au filtre défini..."),
                    QStringLiteral("Message"),
                    QStringLiteral("Vous pouvez choisir un autre filtre en affinant vos critères."));
        return;
    }
    if (gardes.size() < 2) {
        MessageInfo(
            QStringLiteral("Le filtre choisi a laissé moins de 2 tirages dans la base..."),
            QStringLiteral("Message"),
            QStringLiteral("Rappel: La base doit contenir au moins 2 tirages...\nCe filtre a donc été "
                           "annulé, choisissez en un autre en affinant vos critères."));
        return;
    }
    const QString erreur = MettreDeCoteFichiersResultats(QDir(Config.RepertoireProgramme));
    if (!erreur.isEmpty()) {
        MessageErreur(QStringLiteral("Le filtre n'a pas été appliqué."), QStringLiteral("Erreur"), erreur);
        return;
    }
    FiltreActif = true;
    Button75->setText(TexteRetour);
    Button75->setToolTip(BulleRetour);
    AppliquerFiltreBase(Base, gardes);
    ReconstruireApresBase(Base.NbTirages - 1);
}

void TKenoMainForm::RetirerFiltre()
{
    FiltreActif = false;
    Button75->setText(TexteFiltrer);
    Button75->setToolTip(BulleFiltrer);
    RetirerFiltreBase(Base);
    const QString erreur = RemettreFichiersResultats(QDir(Config.RepertoireProgramme));
    ReconstruireApresBase(Base.NbTirages - 1);
    if (!erreur.isEmpty())
        MessageErreur(
            QStringLiteral("Les résultats des recherches sur la base totale n'ont pas tous été remis."),
            QStringLiteral("Erreur"), erreur);
}

void TKenoMainForm::ReconstruireApresBase(int n)
{
    // L'animation des graphiques lit les tables : arrêtée avant toute reconstruction.
    ArreterAnimationGraphique();
    RafraichirApresBase();
    EtapesInterfaceRecalcul etapes;
    etapes.FixerUpDown2 = [this](int n) {
        UpDown2->FixerBornes(1, n);
        UpDown2->FixerPosition(n);
    };
    etapes.FixerEditionsPlage = [this](int n) {
        FixerPlagesStats(n);
        FixerPlageGraphes(n);
    };
    etapes.CrochetApresRecalcul = [this] { CrochetApresRecalcul(); };
    RecalculerTablesTirages(Base, Tables, Config.BaseRecente, PremierTirageChance, etapes);
    // La date du tirage d'abord : une date sans tirage affichée avant ne compte plus.
    if (const auto date = EntierVersDate(Base.Tirages[n].Date))
        navigation_->ChoisirDate(*date);
    EditTirGlob->setText(QString::number(n + 1));
    EditTirGlobChange();
    if (ModeMiseAJour)
        ChargerTirageSaisie(n);
}
