#pragma once
// La fenêtre principale, cadre du programme : les étapes de la création, le premier affichage
// et la fermeture, PageControl1 et ses dix onglets, StatusBar1, les messages, la garde
// d'occupation, les dialogues et la route des demandes d'un onglet à l'autre.
//
// Les onglets vivent chacun dans leur classe (OngletResultats dans ui/app, OngletStats,
// OngletGraphes et OngletHistoriques dans ui/stats, OngletCombinaisons et
// OngletCombinaisonsNC dans ui/lists, OngletAnalyses dans ui/analyses, OngletBulletins dans
// ui/grids, OngletSystemes dans ui/systems), posés sur la session (les données partagées) et
// sur les services que la fenêtre leur offre (ServicesFenetre).

#include "core/app/Utilitaires.h"
#include "core/session/Session.h"
#include "platform/DialogueTache.h"
#include "platform/GardeOccupation.h"
#include "platform/Messagerie.h"
#include "platform/TMainFormC.h"
#include "platform/traitements/ControleurTraitements.h"
#include "ui/commun/ImprimanteSession.h"
#include "ui/commun/ServicesFenetre.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Bulle;
class LecteurSons;
class MenuCopierColler;
class Onglet;
class PanneauTexteEtat;
class Jauge;
class QStatusBar;
class QTabWidget;
class QTimer;
class QUrl;
class TAboutBox;
class TChoixIntervalle;
class TImprimerBox;
class TMontantJackpotBox;
class OngletAnalyses;
class OngletBulletins;
class OngletCombinaisons;
class OngletCombinaisonsNC;
class OngletGraphes;
class OngletHistoriques;
class OngletResultats;
class OngletStats;
class OngletSystemes;
class TTriEcartAvanceBox;

// Le dialogue de tâche de la fenêtre, créé avant la messagerie qui l'utilise.
struct AvecDialogueTache {
    explicit AvecDialogueTache(QWidget *fenetre) : AdvTaskDialogEx1(new DialogueTache(fenetre)) {}
    DialogueTache *AdvTaskDialogEx1;
};

// Les fonctions de message viennent de Messagerie, sur le dialogue de tâche de la fenêtre.
class TKenoMainForm : public TMainFormC, public AvecDialogueTache, public Messagerie, public ServicesFenetre
{
    Q_OBJECT
public:
    explicit TKenoMainForm(QWidget *parent = nullptr);
    ~TKenoMainForm() override;

    // Création : toutes les étapes, dans l'ordre, sous un seul garde-fou. Faux en cas
    // d'échec : l'écran d'accueil est fermé, le message montré, et le programme s'arrête.
    bool FormCreate();
    // Les dialogues, créés après la fenêtre principale, dans cet ordre.
    void CreerDialogues();

    // Appelée à la première apparition de la fenêtre (fermeture de l'écran d'accueil).
    std::function<void()> FermerSplash;
    // Appelée à la fermeture quand un redémarrage est demandé (libère le verrou, relance).
    std::function<void()> Relancer;
    // Ouverture d'un document par le bureau, d'un rapport par l'éditeur de texte (remplacées
    // dans les tests).
    std::function<bool(const QUrl &)> OuvrirDocument;
    std::function<bool(const QString &)> OuvrirEditeurTexte;
    void FixerLecteurSons(std::unique_ptr<LecteurSons> lecteur);
    Session &SessionEnCours() { return session_; }

    // --- Services offerts aux onglets.
    Messagerie &Messages() override { return *this; }
    bool TraitementPossible() override { return garde_.TraitementPossible(); }
    bool Occupe() const override { return garde_.Occupe(); }
    void FixerTraitementLibre(const QObject *travail, bool libre) override;
    ControleurTraitements &Traitements() override { return traitements_; }
    PreparationImprimante &ImprimantePreparee() override { return imprimantePreparee_; }
    void AfficherStatut(const QString &texte) override;
    void AfficherAide(const QString &texte) override;
    void AfficherProgression(int position, int maximum) override;
    void ZipBuilderProgress(EvenementZip evenement, qint64 taille) override;
    void MontrerBulle(bool aGauche, const QPoint &positionGlobale, const QString &texte,
                      const QColor &fond) override;
    void MasquerBulles() override;
    void MontrerPage(PageFenetre page) override;
    void MontrerTirage(int numero, int bouton) override;
    int TirageMontre() const override;
    void OuvrirAide() override;
    bool OuvrirRapport(const QString &chemin) override { return OuvrirEditeurTexte(chemin); }
    void JouerSon(const QUrl &son) override;
    PlageNumeros PlageOngletNumeros() const override;

    void FormShortCut(); // F1 : l'aide, une fois par dix secondes
    void Timer4Timer();  // minuterie de l'aide et des bulles

protected:
    // Ce que le gestionnaire de fenêtres laisse à la fenêtre : la zone disponible de l'écran, sans
    // ses panneaux, et le cadre qu'il pose autour de la zone cliente (barre de titre, bords). Les
    // tests de la fenêtre les remplacent pour simuler un panneau et une barre de titre.
    virtual QRect ZoneDisponible() const;
    virtual QMargins MargesCadre() const;

    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct EtapeCreation {
        const char *nom;
        void (TKenoMainForm::*action)();
    };
    static const std::vector<EtapeCreation> &EtapesCreation();
    // Une page de PageControl1 : son titre, sa place parmi les mises à jour des onglets après
    // un changement de la base (0 d'abord), et sa création, qui range l'onglet dans son membre.
    struct PageOnglet {
        PageFenetre page;
        const char *titre;
        std::size_t rangChangementBase;
        Onglet *(*creer)(TKenoMainForm &fenetre);
    };
    // La table des pages, une ligne par onglet dans l'ordre des onglets, celui de PageFenetre.
    static const std::array<PageOnglet, NbPagesFenetre> &Pages();

    void ConstruireFenetre();
    // Le tirage d'une cellule de statistiques montré sur « Résultats », la grille au choix de
    // la combinaison en consultation (rien pendant une sélection de grilles).
    void ConsulterTirageGrille(int tirage, int grille);
    // Le système de « Systèmes réducteurs » importé dans la liste en mémoire, dans le mode de
    // stockage choisi sur « Combinaisons N », qui l'adapte à l'intervalle puis passe devant.
    void ImporterSysteme();
    void ConstruireBarreEtat();
    void LireReglages();
    // Les restes des écritures qu'un arrêt brutal a interrompues (RestesEcritures).
    void RetirerRestes();
    // L'échelle de l'écran (CalculerEchelle), puis ramenée à la plus grande où la fenêtre et
    // chacune de ses pages tiennent dans la zone disponible, cadre compris, sans descendre sous le
    // plancher du texte (PourcentageTenu) :
    // la police, la taille et les marges de chaque contrôle (MettreFenetreAEchelle), puis ce que
    // chaque onglet fixe à l'échelle.
    void LireEchelleEcran();
    void TenirDansLEcran();
    // Le pourcentage où le texte de la fenêtre est le plus petit de l'interface, 8 points
    // (PourcentagePlancher).
    int PlancherEchelle() const;
    void AppliquerEchelle(int pourcentage);
    // La taille où chaque page tient entière et où les dix onglets se lisent, sans le cadre.
    QSize TailleContenu();
    void LireFichierBornes();
    void RemettreFichiersDeCote();
    void InitialiserOnglets();
    void AgrandirOuPlacer();
    void BrancherMenuEtTouches();
    void AmorcerHasard();
    void FormShow();
    // La fenêtre et son cadre dans la zone disponible de l'écran (TailleFenetre), en haut et
    // centrée (CoinDuCadre), sauf agrandie par le gestionnaire de fenêtres.
    void PlacerDansLEcran();
    bool FormCloseQuery();
    bool SauvegarderGrillesFermeture(const ListeGrilles &grilles);
    void FormClose();
    // Panneau 0 : la partie longue de la bulle du contrôle sous le pointeur (une aide, qui
    // attend la fin d'un traitement dont le texte d'état est montré).
    void AfficherAideStatut(QWidget *controle);

    Session session_;
    // Ses fils sont arrêtés et attendus avant la destruction des onglets et de la session.
    ControleurTraitements traitements_;
    std::unique_ptr<LecteurSons> sons_;
    GardeOccupation garde_{traitements_, *this}; // sur le compte de traitements_
    PreparationImprimante imprimantePreparee_;
    ProgressionZip progressionZip_; // les archives lues ou écrites, dans la barre d'état
    VerrouAide aide_;
    bool dejaMontree_ = false;
    QMargins margesPlacement_; // le cadre compté par la dernière mise en place dans l'écran
    EchelleEcran echelleEcran_;
    // Le cadre que TenirDansLEcran a compté la dernière fois ; rien avant cette étape de création.
    std::optional<QMargins> margesEchelle_;
    bool fermetureAcceptee_ = false;
    // Une fermeture demandée pendant la construction « 00! », redemandée quand elle s'arrête.
    bool fermetureDemandee_ = false;
    // Le programme se relancera après sa fermeture (la base a changé en ajout libre) ; toute
    // fermeture demandée ensuite passe sans question.
    bool redemarrageDemande_ = false;
    QPointer<QWidget> sousPointeur_; // le contrôle sous le pointeur de la souris

    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    PanneauTexteEtat *PanneauStatut = nullptr; // panneau 0 : texte
    Jauge *PanneauProgression = nullptr;       // panneau 1 : progression
    Bulle *BulleGraphique1 = nullptr;
    Bulle *BulleGraphique2 = nullptr;
    QTimer *Timer4 = nullptr;
    MenuCopierColler *PopupMenu1 = nullptr;

    // Les onglets, créés par la table des pages.
    OngletResultats *resultats_ = nullptr;
    OngletStats *numeros_ = nullptr;
    OngletStats *chances_ = nullptr;
    OngletCombinaisons *combinaisons_ = nullptr;
    OngletCombinaisonsNC *combinaisonsNC_ = nullptr;
    OngletAnalyses *analyses_ = nullptr;
    OngletGraphes *graphes_ = nullptr;
    OngletHistoriques *historiques_ = nullptr;
    OngletBulletins *bulletins_ = nullptr;
    OngletSystemes *systemes_ = nullptr;
    std::vector<Onglet *> onglets_; // les dix pages, dans l'ordre de PageControl1

    TAboutBox *AboutBox = nullptr;
    TChoixIntervalle *ChoixIntervalle = nullptr;
    TMontantJackpotBox *MontantJackpotBox = nullptr;
    TImprimerBox *ImprimerBox = nullptr;
    TTriEcartAvanceBox *TriEcartAvanceBox = nullptr;
};
