// Vie de la fenêtre principale : tables des tirages, premier affichage,
// retour à la base totale, fermeture.
#include "ui/app/KenoMain.h"

#include "core/app/DecisionFermeture.h"
#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/FichiersGrilles.h"
#include "core/stats/NumeroHasard.h"
#include "core/stats/RecalculTables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QScreen>
#include <QShowEvent>

// Files set aside are restored even when the base is too small; tables are rebuilt only with at
// least two draws, and no interface steps are passed.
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
    // FormShow runs only on the first show, not after later re-shows.
    if (!dejaMontree_) {
        dejaMontree_ = true;
        FormShow();
    }
}

void TKenoMainForm::FormShow()
{
    // The splash callback is cleared so it is never called twice.
    if (FermerSplash) {
        FermerSplash();
        FermerSplash = nullptr;
    }
    if (const QScreen *ecran = screen())
        move(ecran->geometry().x() + (ecran->geometry().width() - frameGeometry().width()) / 2,
             ecran->geometry().y());
    if (Base.NbTirages < 2) {
        // Queued, so the window closes after the show event has finished.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Le dernier tirage, avec son genre (1er ou 2nd).
    const TTirage &dernier = Base.Tirages[Base.NbTirages - 1];
    // A draw of kind 2 selects index 1; any other value selects index 0.
    ComboBox3->setCurrentIndex(dernier.TirageDuJour == 2 ? 1 : 0);
    navigation_->ChoisirTirageDuJour(ComboBox3->currentIndex());
    if (const auto date = EntierVersDate(dernier.Date))
        DateTimePicker->setDate(*date);
    // Called explicitly, so the view refreshes even if the date did not change or could not be
    // converted.
    DateTimePickerChange();
    AfficherMode();
    RafraichirApresBase();
    // L'historique d'un numéro sorti au moins une fois, tiré au hasard.
    NumeroHistorique = TirerNumeroSorti(Tables.NbSorties, Hasard);
    // A non-positive result shows no history.
    if (NumeroHistorique > 0)
        MontrerHistoriqueNumero(NumeroHistorique);
}

void TKenoMainForm::RafraichirApresBase()
{
    // Nothing to do when the tables already cover draws 1 to NbTirages.
    if (Tables.TirageInf == 1 && Tables.TirageSup == Base.NbTirages)
        return;
    ChangerIntervalle(Base, Tables, 1, Base.NbTirages);
    // Bornes des recherches : remises à zéro sur une base filtrée, relues sinon.
    if (FiltreActif) {
        for (int k = 0; k < 9; ++k) {
            // The first four searches get TiragesBornesAucun and bounds {0, 1}; the other five get
            // NbTirages and {0, 0}.
            Bornes.TiragesBornes[k] = k < 4 ? TiragesBornesAucun : Base.NbTirages;
            Bornes.Bornes[k] = {0, k < 4 ? 1 : 0};
        }
    } else {
        LireFichierBornes();
    }
}

void TKenoMainForm::closeEvent(QCloseEvent *event)
{
    // Once a close is accepted, later close events skip the questions but still run FormClose.
    if (fermetureAcceptee_ || FormCloseQuery()) {
        fermetureAcceptee_ = true;
        FormClose();
        event->accept();
    } else {
        event->ignore();
    }
}

// Snapshots the window's state, lets DeciderFermeture choose using the questions below, then
// applies the decision in order: update the grid, drop it, save, restore files, write bounds,
// request a restart. A refusal also records in FermetureDemandee whether to stop the grid
// construction.
bool TKenoMainForm::FormCloseQuery()
{
    EtatFermeture etat;
    etat.TraitementLibre = TraitementLibre;
    etat.NbTirages = Base.NbTirages;
    etat.ModeMiseAJour = ModeMiseAJour;
    etat.RedemarrageDemande = RedemarrageDemande;
    etat.ModeNormal = ModeNormal;
    etat.ModeGrillesChoix = Grilles.ModeGrillesChoix;
    etat.NbGrilles = int(Grilles.Grilles.size());
    etat.NbGrillesChoix = int(Grilles.GrillesChoix.size());
    etat.GrilleEnSaisie = GrilleEnSaisie;
    etat.NbNumerosSaisis = GrilleDuPanneau().NbNumeros();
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
        // The Redemarrer question reaches this after the switch.
        return QuestionOkAnnuler(
            QStringLiteral("Brisamund doit redémarrer..."), QStringLiteral("Message"),
            QStringLiteral(
                "Le logiciel doit être relancé pour prendre en compte les changements effectués dans "
                "la base. Cliquez donc sur \"OK\" pour terminer cette session et sauvegarder les "
                "modifications."));
    });
    if (!decision.Fermer) {
        FermetureDemandee = decision.ArreterConstructionNC;
        return false;
    }
    // Applied only when the edited index falls inside the grid list.
    if (decision.ReconstruireGrilleEnSaisie && GrilleEnSaisie < int(Grilles.Grilles.size()))
        Grilles.Grilles[GrilleEnSaisie] = GrilleDuPanneau();
    if (decision.RetirerDerniereGrille)
        Grilles.Grilles.pop_back();
    // Aucune counts as a successful save; a failed save stops before files are restored or bounds
    // written.
    const bool sauvegarde =
        decision.Sauvegarde == SauvegardeGrilles::Aucune ||
        SauvegarderGrillesFermeture(decision.Sauvegarde == SauvegardeGrilles::Grilles ? Grilles.Grilles
                                                                                      : Grilles.GrillesChoix);
    if (!sauvegarde)
        return false;
    if (decision.RestaurerFichiersResultats)
        RemettreFichiersResultats(QDir(Config.RepertoireProgramme));
    if (decision.EcrireBornesVides)
        EcrireBornesARecalculer();
    // A restart request can be added here but never cleared.
    RedemarrageDemande = RedemarrageDemande || decision.Redemarrer;
    return true;
}

TGrille TKenoMainForm::GrilleDuPanneau() const
{
    std::vector<int> numeros, chances;
    for (int b = 1; b <= 59; ++b)
        if (EtatBoutons[b] == 1)
            (b <= 49 ? numeros : chances).push_back(b <= 49 ? b : b - 49);
    return ConstruireGrille(numeros, chances, OptionSecondTirage);
}

bool TKenoMainForm::SauvegarderGrillesFermeture(const ListeGrilles &grilles)
{
    // Dans « Grilles&Reçus », ou dans le dossier du programme quand ce dossier manque.
    const QDir programme(Config.RepertoireProgramme);
    const QDir dossier =
        programme.exists(DossierGrilles) ? QDir(programme.filePath(DossierGrilles)) : programme;
    const QString erreur = EnregistrerGrilles(dossier.filePath(NomSauvegardeGrilles), grilles);
    if (erreur.isEmpty())
        return true;
    // True only if the user picks OK (code 100) to quit despite the failed save.
    return AvertissementOkAnnuler(
               QStringLiteral("La sauvegarde des grilles a échoué."), QStringLiteral("Attention"),
               erreur + QStringLiteral("\nCliquez sur \"OK\" pour quitter quand même, ou sur "
                                       "\"Annuler\" pour garder le programme ouvert.")) == 100;
}

void TKenoMainForm::EcrireBornesARecalculer()
{
    // Après un ajout dans la base : toutes les bornes sont à recalculer.
    BornesRecherche aRecalculer;
    for (int k = 0; k < 9; ++k) {
        aRecalculer.TiragesBornes[k] = 0;
        // As in the filtered reset, except every draw index is 0; a write error is shown but does
        // not block closing.
        aRecalculer.Bornes[k] = {0, k < 4 ? 1 : 0};
    }
    const QString erreur =
        EcrireOctets(QDir(Config.RepertoireProgramme).filePath(FichierCombcalc), TexteBornes(aRecalculer));
    if (!erreur.isEmpty())
        MessageErreur(erreur, QStringLiteral("Erreur"), QString());
}

void TKenoMainForm::FormClose()
{
    MasquerBulles();
    // Relaunches only when a restart was requested and a callback is set.
    if (RedemarrageDemande && Relancer)
        Relancer();
}
