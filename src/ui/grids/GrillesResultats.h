#pragma once
// Les grilles de jeu sur l'onglet « Résultats », qui les accueille : le panneau de saisie
// au service des grilles (« &Choix libre » / « &OK! », DeSelect, la sélection libre mise de
// côté et réappliquée), l'affichage d'une grille et de ses gains contre le tirage affiché,
// la consultation des grilles en mémoire (« C&onsultation » / « &Terminer », « Voir : » Reçu
// ou Grilles), et les commandes « &Sélection », « &Ouvrir », « &Sauver » et le bouton des
// rapports de gains (VerifGains), confiées à leurs classes (ModeSelection, SaisieJoker,
// CommandesGrilles).
//
// Opérations que l'onglet offre aux autres, par la fenêtre : GrillesChoixAjoutees (après
// l'ajout de grilles au choix par les listes de combinaisons), ConsulterGrilleChoix (la
// consultation d'une grille au choix), QuitterModesGrilles (avant d'aller à un tirage) ; le
// signal grilleConsultee donne aux onglets des combinaisons chaque grille montrée en
// consultation.

#include "core/session/Session.h"
#include "ui/commun/ServicesFenetre.h"

#include <QWidget>

class EtiquettesGains;
class HoteGrilles;
class NavigateurGrilles;
class QGroupBox;
class QPushButton;
class QRadioButton;
class CommandesGrilles;
class ModeSelection;
class SaisieJoker;

class GrillesResultats : public QWidget
{
    Q_OBJECT
public:
    GrillesResultats(Session &session, ServicesFenetre &services, HoteGrilles &hote,
                     QWidget *parent = nullptr);
    ~GrillesResultats() override;

    // --- Panneau de saisie.
    // Clic sur un bouton du panneau : il change d'état, puis Button1Click.
    void Button1Click(int controle);
    // Button1Click après que le code a mis le bouton dans cet état.
    void PresserBouton(int controle, bool enfonce);
    void DeSelectClick();
    // « &Choix libre » ouvre le choix libre des numéros, « &OK! » le ferme.
    void ReInitClick();
    bool EnChoixLibre() const { return session_.Mode().Est(ModeResultats::Etat::ChoixLibre); }
    void SauverSelection();
    void ReappliquerSelection();

    // --- Affichage de la grille montrée de la liste de travail (GrilleMontree, qu'Edit1 montre),
    // et ses gains en consultation.
    void AfficherGrille();
    void AfficherGainsGrille();
    // Le tirage affiché a changé : en consultation, la grille est évaluée de nouveau.
    void TirageChange();

    // --- Consultation.
    void ConsultationClick();
    bool EnConsultation() const { return session_.Mode().Est(ModeResultats::Etat::Consultation); }
    // La liste consultée devient le reçu (vrai) ou les grilles au choix (faux), et le mode
    // avec elle en consultation (PreparerListe).
    void ConsulterListe(bool recu);
    // « Voir : » sur « Reçu » : le choix retenu, que montrent les deux boutons et que gardent les
    // consultations suivantes (et la première extension proposée par « &Ouvrir »).
    bool RecuChoisi() const { return recuChoisi_; }
    void RadioButtonJeuMouseDown();
    void RadioButtonSimpleMouseDown();
    // Entre en consultation quand elle n'est pas active, sinon montre la grille d'Edit1 ; une
    // liste consultée vide quitte la consultation, puis y entre de nouveau.
    void EntrerOuMontrer();

    // --- Sélection des grilles (ModeSelection) et suppression partagée avec la mise à jour.
    void SelectGrillesClick();
    void SupprGrilleClick();
    bool EnSelection() const { return session_.Mode().Est(ModeResultats::Etat::Selection); }
    // Retour au mode normal, à la fin d'une sélection ou d'un reçu (rien hors de la sélection).
    void RetourModeNormal();

    // --- Opérations des autres onglets.
    // Des grilles viennent d'être ajoutées aux grilles au choix : elles sont consultées.
    void GrillesChoixAjoutees();
    // La grille au choix d'indice donné, en consultation.
    void ConsulterGrilleChoix(int indice);
    // Avant d'aller à un tirage : la consultation et le choix libre se terminent. Faux (et
    // rien ne change) pendant une sélection de grilles.
    bool QuitterModesGrilles();

    // Fin de la saisie des grilles d'un reçu : son JOKER+ puis sa date ; le reçu enregistré,
    // retour au mode normal.
    void CommencerSaisieJoker();
    void FinirSaisieRecu();

    // Les grilles au hasard de la sélection (ModeSelection::GrillesAuHasard), à placer par l'onglet.
    QWidget *GrillesAuHasard() const;

    NavigateurGrilles &Navigateur() { return *navigateur_; }
    CommandesGrilles &Commandes() { return *commandes_; }
    HoteGrilles &Hote() { return hote_; }
    Session &Donnees() { return session_; }
    ServicesFenetre &Services() { return services_; }
    // La grille du panneau est-elle complète ? Sinon le message le dit (sauf en silence).
    bool GrilleCompleteOuMessage(bool silencieux = false);
    // « Communs » était enfoncé à l'entrée dans la sélection : il le sera de nouveau au retour.
    void RetenirCommuns(bool enfonce);

signals:
    // En consultation, chaque grille montrée (statistiques sur les onglets des combinaisons).
    void grilleConsultee(const TGrille &grille);

private:
    void ConstruireCommandes();
    // Les commandes et les parties des grilles montrées selon le mode de la session, à chacune
    // de ses annonces : pendant le choix libre (ReInit en « &OK! »), les autres commandes
    // attendent ; en consultation, « Voir : », le navigateur, les gains, le bouton des rapports
    // et la colonne « N » des tableaux des rapports ; en sélection, le navigateur.
    void SuivreMode();
    // Chacune tente la transition du mode d'abord : refusée, rien ne change.
    void OuvrirChoixLibre();
    void FermerChoixLibre();
    void EntrerConsultation();
    void QuitterConsultation();
    // La liste (reçu ou grilles au choix) copiée dans Grilles, les choix de « Voir : » qui la
    // suivent, grille 1 en Edit1.
    void PreparerListe(bool recu);
    // « Voir : » retient cette liste, et son bouton la montre, permis et coché.
    void ChoisirListe(bool recu);
    void AfficherNumerosSaisis();
    void SynchroniserBoutonTirage(int controle, bool enfonce);
    void MontrerColonneGagnants(bool visible);
    // La grille montrée, indice dans la liste de travail : en sélection, la grille courante de la
    // sélection, que tient la session ; sinon celle que parcourt la consultation.
    int GrilleMontree() const;
    // La grille d'indice donné devient celle que parcourt la consultation, et Edit1 la montre.
    void ConsulterGrille(int indice);
    // Edit1 ou ses flèches changés par l'utilisateur, la grille courante quittée : le numéro
    // demandé, ramené entre 1 et le nombre de grilles, devient la grille montrée.
    void Edit1Change(const QString &texte);

    Session &session_;
    ServicesFenetre &services_;
    HoteGrilles &hote_;
    bool communsARetablir_ = false;
    bool pressionsMuettes_ = false; // AfficherGrille presse sans message de refus
    int grilleConsultee_ = 0;       // la grille que parcourt la consultation (GrilleMontree)
    bool recuChoisi_ = true;        // « Voir : » (RecuChoisi), « Reçu » au départ

    QPushButton *ReInit = nullptr;
    QPushButton *SelectGrilles = nullptr;
    QPushButton *Consultation = nullptr;
    QGroupBox *GroupBoxConsultation = nullptr;
    QRadioButton *RadioButtonJeu = nullptr;
    QRadioButton *RadioButtonSimple = nullptr;
    NavigateurGrilles *navigateur_ = nullptr;
    EtiquettesGains *gains_ = nullptr;
    CommandesGrilles *commandes_ = nullptr;
    ModeSelection *selection_ = nullptr;
    SaisieJoker *joker_ = nullptr;
};
