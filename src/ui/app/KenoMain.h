#pragma once
// La fenêtre principale. Chaque dossier de src/ui définit les méthodes de cette
// classe qui appartiennent à son sous-système.

#include "core/app/Configuration.h"
#include "core/app/NavigationResultats.h"
#include "core/app/PeintureTirage.h"
#include "core/app/Tirages.h"
#include "core/stats/TablesTirages.h"
#include "platform/TMainFormC.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Bulle;
class BoutonLumineux;
class DialogueTache;
class HautBas;
class LecteurSons;
class Messagerie;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class TAboutBox;
class TChoixIntervalle;
class TMontantJackpotBox;
class TImprimerBox;
class TTriEcartAvanceBox;

// Échec d'une étape de création : le message est montré et le programme s'arrête.
struct EchecCreation {
    QString message;
};

class TKenoMainForm : public TMainFormC {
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
    void FixerLecteurSons(std::unique_ptr<LecteurSons> lecteur);

    // --- Messages (toujours par le dialogue de tâche de la fenêtre).
    void MessageInfo(const QString &instruction, const QString &titre, const QString &contenu);
    void MessageErreur(const QString &instruction, const QString &titre, const QString &contenu);
    void MessageAvertissement(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOkAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOuiNon(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOuiNonAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionQuitter(const QString &instruction, const QString &titre, const QString &contenu);
    int AvertissementOkAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int AvertissementOuiNon(const QString &instruction, const QString &titre, const QString &contenu);
    // Texte saisi qui n'est pas un nombre : message d'erreur qui nomme la valeur.
    void SignalerErreurConversion(const QString &erreur);

    // Garde d'occupation : vrai quand aucun traitement ne tourne ; sinon le message
    // « Attendez la fin du traitement en cours... » est montré.
    bool TraitementPossible();
    bool Occupe() const { return NbTraitements != 0 || !TraitementLibre; }

    // --- Onglet « Résultats ».
    void DateTimePickerChange();
    void EditTirGlobChange();
    void ComboBox3Change();
    void AfficherRapportsTirage(int index);
    void EffacerRapports();
    void AfficherNumeroTirage(int index);
    void AfficherMode();
    void Timer2Timer();
    // --- Boutons de numéros.
    void PeindreTirageBoutons(int n);
    void EffacerTirageBoutons();
    void ConstruireBullesNumeros(int n);
    void EffacerBullesNumeros();
    void AfficherAideStatut(const QString &bulle);
    void CommunsButtonClick();
    // --- Cycle de la fenêtre.
    void RafraichirApresBase();
    void MasquerBulles();

    // --- État de la session.
    ConfigurationProgramme Config;
    BaseTirages Base;
    TablesTirages Tables;
    int PremierTirageChance = 0;  // premier tirage qui peut porter une chance
    int NbTraitements = 0;
    bool TraitementLibre = true;
    QString NomSysteme = NomSystemeInitial;
    std::uint32_t CouleurBoutonsCoches = Couleurs::Noir;
    std::array<int, 60> EtatBoutons{};  // 1 à 59
    bool ModeNormal = true;
    bool ModeConsultation = false;
    bool ModeMiseAJour = false;
    bool FiltreActif = false;
    bool RedemarrageDemande = false;
    bool FermetureDemandee = false;
    int ChiffresJoker[7] = {};
    int NbGrillesChoix = 0;  // grilles du choix libre (sauvegardées à la fermeture)

    // --- Contrôles.
    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *PanneauStatut = nullptr;             // panneau 0 : texte
    QProgressBar *PanneauProgression = nullptr;  // panneau 1 : progression
    QDateEdit *DateTimePicker = nullptr;
    QLineEdit *EditTirGlob = nullptr;
    HautBas *UpDown2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *AdvGDIPPicture1 = nullptr;
    std::array<BoutonLumineux *, 6> Boules{};              // Label1 à Label6
    std::array<BoutonLumineux *, 59> BoutonsNumeros{};     // contrôles 0 à 58 de Panel1
    BoutonLumineux *CommunsButton = nullptr;
    QTableWidget *AdvStringGrid6 = nullptr;
    QTableWidget *AdvStringGrid8 = nullptr;
    QLabel *LabelTirageNum = nullptr;
    QLabel *LabelTirageAn = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLabel *RxLabelMode = nullptr;
    QTimer *Timer2 = nullptr;
    Bulle *BulleGraphique1 = nullptr;
    Bulle *BulleGraphique2 = nullptr;

    // Dialogues.
    TAboutBox *AboutBox = nullptr;
    TChoixIntervalle *ChoixIntervalle = nullptr;
    TMontantJackpotBox *MontantJackpotBox = nullptr;
    TImprimerBox *ImprimerBox = nullptr;
    TTriEcartAvanceBox *TriEcartAvanceBox = nullptr;

    DialogueTache *AdvTaskDialogEx1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct EtapeCreation {
        const char *nom;
        void (TKenoMainForm::*action)();
    };
    static const std::vector<EtapeCreation> &EtapesCreation();

    void ConstruireFenetre();
    void ConstruireOngletResultats(QWidget *page);
    QWidget *ConstruirePanneauNumeros();
    QTableWidget *ConstruireGrilleRapports(const char *nom, int nbRangs);
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void DisposerBoules();
    void MontrerTirage(int n);
    void AfficherEtatNavigation();
    bool FiltrerEditTirGlob(QEvent *evenement);
    QTableWidget *GrilleRapportsVisible() const;
    void AppliquerAspect(int controle, AspectBouton aspect);

    // Étapes de création du sous-système principal.
    void LireReglages();
    void MettreAEchelle();
    void ConstruireTablesTirages();
    void InitialiserOngletResultats();
    void InitialiserListes();
    void ChargerCurseurs();
    void AmorcerHasard();

    std::unique_ptr<Messagerie> messagerie_;
    std::unique_ptr<LecteurSons> sons_;
    std::unique_ptr<NavigationResultats> navigation_;
    PeintureTirage peinture_;
    std::array<AspectBouton, 59> aspectsBoutons_{};  // aspect courant de chaque bouton
    int compteurClignotement_ = 0;
    bool redessinCommuns_ = false;
    bool dejaMontree_ = false;
    bool fermetureAcceptee_ = false;
};
