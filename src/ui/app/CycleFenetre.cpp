// Vie de la fenêtre principale : tables des tirages, premier affichage,
// retour à la base totale, fermeture.
#include "ui/app/KenoMain.h"

#include "core/app/DecisionFermeture.h"
#include "core/app/FichiersResultats.h"
#include "core/stats/RecalculTables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QScreen>
#include <QShowEvent>

void TKenoMainForm::ConstruireTablesTirages()
{
    // Des fichiers mis de côté par un filtre lors d'un arrêt brutal : remis en place.
    const QDir dossier(Config.RepertoireProgramme);
    if (FichiersResultatsDeCote(dossier))
        RemettreFichiersResultats(dossier);
    if (Base.NbTirages < 2)
        return;
    RecalculerTablesTirages(Base, Tables, Config.BaseRecente, PremierTirageChance, {});
}

void TKenoMainForm::showEvent(QShowEvent *event)
{
    TMainFormC::showEvent(event);
    if (!dejaMontree_) {
        dejaMontree_ = true;
        FormShow();
    }
}

void TKenoMainForm::FormShow()
{
    if (FermerSplash) {
        FermerSplash();
        FermerSplash = nullptr;
    }
    if (const QScreen *ecran = screen())
        move(ecran->geometry().x() + (ecran->geometry().width() - frameGeometry().width()) / 2,
             ecran->geometry().y());
    if (Base.NbTirages < 2) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Le dernier tirage, avec son genre (1er ou 2nd).
    const TTirage &dernier = Base.Tirages[Base.NbTirages - 1];
    ComboBox3->setCurrentIndex(dernier.TirageDuJour == 2 ? 1 : 0);
    navigation_->ChoisirTirageDuJour(ComboBox3->currentIndex());
    if (const auto date = EntierVersDate(dernier.Date))
        DateTimePicker->setDate(*date);
    DateTimePickerChange();
    AfficherMode();
    RafraichirApresBase();
}

void TKenoMainForm::RafraichirApresBase()
{
    if (Tables.TirageInf == 1 && Tables.TirageSup == Base.NbTirages)
        return;
    ChangerIntervalle(Base, Tables, 1, Base.NbTirages);
}

void TKenoMainForm::closeEvent(QCloseEvent *event)
{
    if (fermetureAcceptee_ || FormCloseQuery()) {
        fermetureAcceptee_ = true;
        FormClose();
        event->accept();
    } else {
        event->ignore();
    }
}

bool TKenoMainForm::FormCloseQuery()
{
    EtatFermeture etat;
    etat.TraitementLibre = TraitementLibre;
    etat.NbTirages = Base.NbTirages;
    etat.ModeMiseAJour = ModeMiseAJour;
    etat.RedemarrageDemande = RedemarrageDemande;
    etat.ModeNormal = ModeNormal;
    etat.NbGrillesChoix = NbGrillesChoix;
    etat.FiltreActif = FiltreActif;
    const DecisionFermeture decision = DeciderFermeture(etat, [this](QuestionFermeture question) {
        switch (question) {
        case QuestionFermeture::Quitter:
            return QuestionQuitter(QStringLiteral("Souhaitez vous quitter l'application ?"),
                                   QStringLiteral("Confirmation"), QStringLiteral("Faites votre choix"));
        case QuestionFermeture::AbandonnerSelection:
            return QuestionOkAnnuler(QStringLiteral("Abandonner la sélection en cours ?"),
                                     QStringLiteral("Confirmation"), QString());
        case QuestionFermeture::Redemarrer:
            break;
        }
        return QuestionOkAnnuler(
            QStringLiteral("Brisamund doit redémarrer..."), QStringLiteral("Message"),
            QStringLiteral("Le logiciel doit être relancé pour prendre en compte les changements effectués dans "
                           "la base. Cliquez donc sur \"OK\" pour terminer cette session et sauvegarder les "
                           "modifications."));
    });
    if (!decision.Fermer) {
        FermetureDemandee = decision.ArreterConstructionNC;
        return false;
    }
    if (decision.RestaurerFichiersResultats)
        RemettreFichiersResultats(QDir(Config.RepertoireProgramme));
    RedemarrageDemande = RedemarrageDemande || decision.Redemarrer;
    return true;
}

void TKenoMainForm::FormClose()
{
    MasquerBulles();
    if (RedemarrageDemande && Relancer)
        Relancer();
}
