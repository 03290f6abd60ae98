#pragma once
// La fenêtre principale. Chaque dossier de src/ui définit les méthodes de cette
// classe qui appartiennent à son sous-système.

#include "core/app/Configuration.h"
#include "core/app/FiltreBase.h"
#include "core/app/NavigationResultats.h"
#include "core/app/PeintureTirage.h"
#include "core/app/Tirages.h"
#include "core/app/Utilitaires.h"
#include "core/grids/Grilles.h"
#include "core/search/BornesRecherche.h"
#include "core/stats/AnimationGraphique.h"
#include "core/stats/HistoriqueNumero.h"
#include "core/stats/LignesStats.h"
#include "core/stats/PaginationGraphique.h"
#include "core/stats/PointsPointage.h"
#include "core/stats/TablesTirages.h"
#include "platform/DialogueTache.h"
#include "platform/Messagerie.h"
#include "platform/TMainFormC.h"

#include <QCursor>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class BoutonLumineux;
class Bulle;
class EditeurNumerique;
class Graphique;
class GrilleChaines;
class HautBas;
class LecteurSons;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QCursor;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QTimer;
class TAboutBox;
class TChoixIntervalle;
class TImprimerBox;
class TMontantJackpotBox;
class TTriEcartAvanceBox;

// Échec d'une étape de création : le message est montré et le programme s'arrête.
struct EchecCreation {
    QString message;
};

// Le dialogue de tâche de la fenêtre, créé avant la messagerie qui l'utilise.
struct AvecDialogueTache {
    explicit AvecDialogueTache(QWidget *fenetre) : AdvTaskDialogEx1(new DialogueTache(fenetre)) {}
    DialogueTache *AdvTaskDialogEx1;
};

// Les neuf fonctions de message (MessageInfo ... AvertissementOuiNon) viennent de
// Messagerie, sur le dialogue de tâche de la fenêtre.
class TKenoMainForm : public TMainFormC, public AvecDialogueTache, public Messagerie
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
    void FixerLecteurSons(std::unique_ptr<LecteurSons> lecteur);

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
    int PremierTirageChance = 0; // premier tirage qui peut porter une chance
    int NbTraitements = 0;
    bool TraitementLibre = true;
    QString NomSysteme = NomSystemeInitial;
    std::uint32_t CouleurBoutonsCoches = Couleurs::Noir;
    std::array<int, 60> EtatBoutons{}; // 1 à 59
    bool ModeNormal = true;
    bool ModeConsultation = false;
    bool ModeMiseAJour = false;
    bool FiltreActif = false;
    bool RedemarrageDemande = false;
    bool FermetureDemandee = false;
    int ChiffresJoker[7] = {};
    BornesRecherche Bornes;   // bornes des recherches (COMBCALC.INI)
    int NumeroHistorique = 0; // numéro dont l'onglet « Historiques » montre l'histoire
    std::mt19937 Hasard;      // grilles au hasard, numéro de l'historique
    bool ImprimantePresente = false;
    // Sons des gains, curseurs 30 à 38, dossiers de départ des dialogues de fichiers.
    QUrl SonGainPetit, SonGainMoyen, SonGainGros;
    std::array<QCursor, 9> Curseurs;
    struct DossiersDialogues {
        QString Grilles, Selections, Listes, Systemes, Historique, Aide;
    } Dossiers;
    EtatGrilles Grilles;             // grilles de travail, du reçu, du choix libre
    int GrilleEnSaisie = 0;          // numéro de Edit1 moins 1
    bool OptionSecondTirage = false; // la grille en saisie joue aussi le second tirage

    // --- Contrôles.
    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *PanneauStatut = nullptr;            // panneau 0 : texte
    QProgressBar *PanneauProgression = nullptr; // panneau 1 : progression
    QDateEdit *DateTimePicker = nullptr;
    QLineEdit *EditTirGlob = nullptr;
    HautBas *UpDown2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *AdvGDIPPicture1 = nullptr;
    std::array<BoutonLumineux *, 6> Boules{};          // Label1 à Label6
    std::array<BoutonLumineux *, 59> BoutonsNumeros{}; // contrôles 0 à 58 de Panel1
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

    // --- Filtre de la base, mode de mise à jour, utilitaires, boîte A propos.
    void Button75Click();
    // Application d'un filtre choisi (sans le dialogue) et retour à la base totale.
    void AppliquerFiltre(const FiltreBase &filtre);
    void RetirerFiltre();
    void ButtonAproposClick();
    void ButtonAideClick();
    void FormShortCut(); // F1
    void Timer4Timer();
    void ZipBuilderProgress(EvenementZip evenement, qint64 taille);
    void ExitClick();
    void AdvStringGrid1ClickSort();
    void CrochetApresRecalcul();
    void PopupMenu1Popup(QWidget *controle);
    void Copier1Click();
    void Coller1Click();
    // Mode de mise à jour (aucune commande de la fenêtre n'y entre encore).
    void EntrerModeMiseAJour();
    void AjoutLibreClick();
    void SupprGrilleClick();
    void VideRapportsClick();
    void ValiderCelluleRapports(QTableWidget *grille, int rang, int colonne);
    void ChargerTirageSaisie(int n);
    // Presse ou relâche un bouton du panneau de saisie en mode de mise à jour.
    void PresserBoutonSaisie(int controle, bool enfonce);
    void ViderSaisie();
    bool EditionEnregistrement() const { return editionEnregistrement_; }

    QPushButton *Button75 = nullptr;
    QPushButton *ButtonApropos = nullptr;
    QPushButton *ButtonAide = nullptr;
    QPushButton *Exit = nullptr;
    QPushButton *AjoutLibre = nullptr;
    QPushButton *DeSelect = nullptr;
    QPushButton *SupprGrille = nullptr;
    QPushButton *VideRapports = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copier1 = nullptr;
    QAction *Coller1 = nullptr;
    QTimer *Timer4 = nullptr;
    VerrouAide Aide;
    ProgressionZip Zip;
    QString TexteCelluleHistorique;
    // Ouverture d'un document par le bureau (remplacée dans les tests).
    std::function<bool(const QUrl &)> OuvrirDocument;

    // --- Graphes (onglet « Graphes » : statistiques, pointage, barre de vue, animation).
    Graphique *GraphiqueActif() const;
    void RemplirGraphiqueStats(int premier, int dernier);
    void EssaiClick();
    void FixerPageGraphique(int minimum, int maximum);
    // Après une reconstruction des tables : arrête l'animation, puis maximum des deux éditions
    // de plage := nbTirages et plage := toute la base (le dernier tirage d'abord).
    void FixerPlageGraphes(int nbTirages);
    void ArreterAnimationGraphique();
    // Changement de l'une ou l'autre édition de plage, les deux étant à jour (tirages à partir de 1).
    void RxSpinEditGrapheChange(int premier, int dernier);
    void ComboBox2Change();
    void CheckBox4Click(bool coche);
    void CheckBoxLibellesClick(bool coche);
    void ComboBoxGrapheChange(int indice);
    void Chart1ClickSeries(int serie, int point, const QPoint &position);
    void ColorComboBoxChange(QComboBox *combo);
    void ScrollBarPointsPerPageChange(int p);
    void ButtonPreviousClick();
    void ButtonNextClick();
    void BFirstPageClick();
    void BLastPageClick();
    void AdvGlowButton2Click();
    void AdvGlowButton3Click();
    void AdvGlowButton4Click();
    void CheckBox1Click(bool coche);
    void CheckBox3Click(bool coche);
    void BitBtn2Click();
    void BitBtn3Click();
    void ButtonResetZoomClick();
    void CheckBoxMarquesClick(bool coche);
    void CheckBox2Click(bool coche);
    void ScrollBar2Change(int position);
    void Timer3Timer();

    TableLignesStats LignesStats{};
    EtatsSelectionNumeros EtatsSelection = [] {
        EtatsSelectionNumeros etats;
        etats.fill(-1);
        return etats;
    }();
    std::uint32_t CouleurNumerosSortis = CouleursGraphes::Rouge;
    std::uint32_t CouleurNumerosNonSortis = CouleursGraphes::Lime;
    std::uint32_t CouleurNumerosNeutres = CouleursGraphes::Aqua;
    std::uint32_t CouleurPrioriteAbsolue = CouleursGraphes::Rouge;
    std::uint32_t CouleurPrioriteSecondaire = CouleursGraphes::Bleu;
    PaginationGraphique Pagination;
    AnimationGraphique Animation;

    Graphique *Chart1 = nullptr;
    Graphique *Chart2 = nullptr;
    QStackedWidget *Notebook1 = nullptr; // les deux graphiques
    QStackedWidget *Notebook9 = nullptr; // leurs pages de contrôles
    QComboBox *ComboBoxGraphe = nullptr;
    QLabel *RxLabel8 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    EditeurNumerique *RxSpinEditGraphe0 = nullptr;
    EditeurNumerique *RxSpinEditGraphe = nullptr;
    QComboBox *ColorComboBox1 = nullptr, *ColorComboBox2 = nullptr, *ColorComboBox3 = nullptr,
              *ColorComboBox4 = nullptr, *ColorComboBox5 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBoxLibelles = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr, *CheckBoxMarques = nullptr, *CheckBox2 = nullptr;
    QSlider *ScrollBarPointsPerPage = nullptr;
    QSlider *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    QPushButton *ButtonPrevious = nullptr, *ButtonNext = nullptr, *BFirstPage = nullptr, *BLastPage = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *ButtonResetZoom = nullptr;
    QLabel *LabelNumPage = nullptr, *LabelTotalPages = nullptr;
    QTimer *Timer3 = nullptr;
    // --- Onglets de statistiques : « Numéros », « Chances », « Historiques », intervalle.
    // Remplissages sur les tirages premier à dernier (indices, bornes comprises).
    void RemplirStatsNumeros(int premier, int dernier);
    void RemplirStatsChances(int premier, int dernier);
    // Maxima des quatre éditions de plage := nbTirages, puis plages entières (dernier d'abord).
    void FixerPlagesStats(int nbTirages);
    void RatioNumerosClick();
    void RatioEtoilesClick();
    void AdvStringGrid1DblClickCell(int rangee, int colonne);
    void AdvStringGrid4DblClickCell(int rangee, int colonne);
    // Historique d'un numéro sur la plage de « Numéros » (valeurs d'une rangée de cette grille).
    void RemplirHistoriqueNumero(int numero, int nbSorties, int ecartActuel, int ecartMax, int suiteActuelle,
                                 int suiteMax);
    void MontrerHistoriqueNumero(int numero); // valeurs prises sur la plage de « Numéros »
    void RadioButton3Click();
    void RadioButton4Click();
    void AdvStringGrid3RightClickCell(int rangee, int colonne);
    void BitBtnWithColor16Click();
    // « Sélectionner un &Intervalle » : dialogue de l'intervalle, puis tables de l'intervalle.
    void BitBtnWithColor4Click();
    void PointageClick();
    QPushButton *Pointage = nullptr;

    HistoriqueNumero Historique; // numéro, plage et tirages de l'historique montré
    int NbSortiesHistorique = 0;
    QString FichierHistorique; // fichier du dernier export (repris par SaveDialog3)

    QLabel *RxLabelStats1 = nullptr;
    EditeurNumerique *RxSpinEditStats = nullptr;
    EditeurNumerique *RxSpinEditStats2 = nullptr;
    QGroupBox *RatioNumeros = nullptr;
    GrilleChaines *AdvStringGrid1 = nullptr;
    QLabel *RxLabelStatsE = nullptr;
    EditeurNumerique *RxSpinEditStatsE = nullptr;
    EditeurNumerique *RxSpinEditStats2E = nullptr;
    QGroupBox *RatioEtoiles = nullptr;
    GrilleChaines *AdvStringGrid4 = nullptr;
    QLabel *Label51 = nullptr;
    QLabel *RxLabel20 = nullptr;
    QWidget *Notebook5 = nullptr;
    GrilleChaines *AdvStringGrid3 = nullptr;
    QLabel *Label41 = nullptr, *Label43 = nullptr, *Label45 = nullptr, *Label47 = nullptr, *Label49 = nullptr;
    QLabel *Label50 = nullptr;
    QPushButton *BitBtnWithColor16 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;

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
    bool SauvegarderGrillesFermeture(const ListeGrilles &grilles);
    TGrille GrilleDuPanneau() const;
    void EcrireBornesARecalculer();
    void FormClose();
    void DisposerBoules();
    void MontrerTirage(int n);
    void AfficherEtatNavigation();
    void EditTirGlobEnter();
    void FiltrerRxLabelMode(QEvent *evenement);
    QTableWidget *GrilleRapportsVisible() const;
    void AppliquerAspect(int controle, AspectBouton aspect);

    // Étapes de création du sous-système principal.
    void LireReglages();
    void MettreAEchelle();
    void DetecterImprimante();
    void LireFichierBornes();
    void ConstruireTablesTirages();
    void InitialiserOngletResultats();
    void ChargerSons();
    void ChargerCurseurs();
    void FixerDossiersDialogues();
    void Maximiser();
    void InitialiserListes();
    void AmorcerHasard();

    std::unique_ptr<LecteurSons> sons_;
    std::unique_ptr<NavigationResultats> navigation_;
    PeintureTirage peinture_;
    std::array<AspectBouton, 59> aspectsBoutons_{}; // aspect courant de chaque bouton
    int compteurClignotement_ = 0;
    bool redessinCommuns_ = false;
    bool dejaMontree_ = false;
    bool fermetureAcceptee_ = false;
    // --- Filtre de la base, mode de mise à jour, utilitaires.
    void ConstruireCommandesResultats(QWidget *page);
    void BrancherMenuEtTouches();
    void PreparerDialoguesUtilitaires();
    // Tables reconstruites après un changement de la base, puis le tirage n montré.
    void ReconstruireApresBase(int n);
    void FixerEditionEnregistrement(bool edition);
    // Boutons chance permis ou non pour un tirage de cette date et de ce genre.
    bool PermettreChances(int cle, bool second);
    std::array<int, 5> NumerosSaisis() const;
    bool editionEnregistrement_ = false;
    int chanceSaisie_ = 0;
    QWidget *controleMenu_ = nullptr;

    // --- Graphes.
    void ConstruireOngletGraphes(QWidget *page);
    QWidget *ConstruireBarreStats();
    QWidget *ConstruireBarrePointage();
    QWidget *ConstruireBarreVue();
    void InitialiserGraphes();
    void RemplirGraphesDepart();
    void AfficherPointsStats(int dernier);
    void AppliquerPage(std::optional<ColonnesGraphe> colonnes);
    void AfficherEtatPages();
    void SynchroniserControlesVue(bool zoomActif, bool orthogonal);
    void PasAnimationGraphique();
    bool ZoomActifStats = false, ZoomActifPointage = false;
    bool OrthogonalStats = true, OrthogonalPointage = true;
    int VitesseAnimationStats = 100, VitesseAnimationPointage = 100;

    // --- Onglets de statistiques.
    void ConstruireOngletNumeros(QWidget *page);
    void ConstruireOngletChances(QWidget *page);
    void ConstruireOngletHistoriques(QWidget *page);
    void AdapterGrillesStatistiques();     // étape de création : tailles à l'échelle
    void MesurerGrilleHistorique();        // étape de création
    void InitialiserOngletsStatistiques(); // étape de création : plages entières, grilles remplies
    void PlageNumerosChangee(int premier, int dernier);
    void PlageChancesChangee(int premier, int dernier);
    void RetablirPlage(EditeurNumerique *premier, EditeurNumerique *dernier, int valeurPremier,
                       int valeurDernier, const QString &texteInvalide);
    void AllerAuTirage(const QString &numero);
    void DoubleClicGrilleStats(const GrilleChaines *grille, int nbElements, int premier, int dernier,
                               int rangee, int colonne);
    void EcrireLignesHistorique(const std::vector<LigneHistorique> &lignes);
    QString ExporterHistorique(const QString &chemin, int format) const;
    QButtonGroup *boutonsRatioNumeros_ = nullptr;
    QButtonGroup *boutonsRatioEtoiles_ = nullptr;
    int premierNumeros_ = 1, dernierNumeros_ = 1; // plage remplie de « Numéros » (numéros de tirage)
    int premierChances_ = 1, dernierChances_ = 1; // plage remplie de « Chances »
};
