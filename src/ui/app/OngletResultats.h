#pragma once
// Onglet « Résultats » : consultation d'un tirage par date, par numéro, 1er/2nd (boules,
// identifiant, JOKER+, tableau des rapports), panneau des numéros avec « Communs » et leurs
// bulles, étiquette de mode, filtre de la base et les commandes « I&nfos », « Aide »,
// « &Quitter ». Il accueille les grilles de jeu (GrillesResultats, ui/grids : saisie,
// sélection, reçus, consultation), auxquelles il offre HoteGrilles, et le mode de mise à jour
// de la table des tirages (MiseAJourResultats), auquel il offre HoteMiseAJour.

#include "core/app/FiltreBase.h"
#include "core/app/NavigationResultats.h"
#include "core/app/PeintureTirage.h"
#include "ui/app/MiseAJourResultats.h"
#include "ui/commun/Onglet.h"
#include "ui/grids/HoteGrilles.h"

#include <array>
#include <memory>

class HautBas;
class QComboBox;
class QDateEdit;
class QLabel;
// Les contrôles prêtés au mode de mise à jour sont déclarés avec VueTirage.
class QTimer;
class TAboutBox;
class GrillesResultats;
class TMontantJackpotBox;

class OngletResultats : public Onglet, public HoteGrilles, private HoteMiseAJour
{
    Q_OBJECT
public:
    OngletResultats(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Les dialogues que ses commandes ouvrent, créés par la fenêtre après elle.
    void FixerDialogues(TAboutBox *aPropos, TMontantJackpotBox *filtre);
    void Initialiser() override;
    void MettreAEchelle(double facteurZoom) override;
    void BaseChangee() override;
    // Premier affichage de la fenêtre : le dernier tirage, avec son genre, et le mode.
    void MontrerDernierTirage();
    // Le tirage de ce numéro (1 à NbTirages), comme tapé dans EditTirGlob.
    void MontrerTirage(int numero) override;

    // --- Demandes des autres onglets, par la fenêtre.
    // Avant d'aller à un tirage : la consultation et le choix libre se terminent. Faux (et
    // rien ne change) pendant une sélection de grilles.
    bool QuitterModesGrilles();
    // Le tirage de ce numéro, puis le bouton du panneau enfoncé comme par un clic s'il ne
    // l'est pas (sauf en mise à jour de la base, où le panneau tient l'enregistrement tapé).
    void MontrerTirageEtBouton(int numero, int bouton);
    // Le tirage de ce numéro, la grille au choix d'indice donné en consultation.
    void ConsulterGrilleChoix(int tirage, int grille);
    // Des grilles viennent d'être ajoutées aux grilles au choix : elles sont consultées.
    void GrillesChoixAjoutees();
    // Le numéro (1 à NbTirages) du tirage que montre la navigation, 0 quand sa zone de numéro
    // est vide.
    int NumeroTirageMontre() const;
    // Les grilles de jeu de l'onglet (pour ses tests : la fenêtre passe par les demandes).
    GrillesResultats &Grilles() { return *grilles_; }
    // Le mode de mise à jour de la table des tirages.
    MiseAJourResultats &MiseAJour() { return *miseAJour_; }

    // --- Consultation.
    void DateTimePickerChange(const QDate &date);
    void EditTirGlobChange();
    void ComboBox3Change(int choix);
    void AfficherRapportsTirage(int index);
    void EffacerRapports();
    void AfficherNumeroTirage(int index);
    void Timer2Timer();
    // --- Boutons de numéros, « Communs » et bulles.
    void PeindreTirageBoutons(int n);
    void EffacerTirageBoutons();
    void ConstruireBullesNumeros(int n);
    void EffacerBullesNumeros() override;
    // « Communs » enfoncé ou relâché : l'état de l'onglet, que le bouton montre ; le tirage
    // montré est repeint d'après lui.
    void CommunsButtonClick(bool enfonce);
    // Clic sur la boule Label1 à Label6 (boule 1 à 6) : elle seule passe d'enfoncée à relâchée
    // ou l'inverse, dans tout mode, et rien d'autre ne change.
    void Label1Click(int boule);
    // --- Commandes.
    void Button75Click();
    // Application d'un filtre choisi (sans le dialogue) et retour à la base totale.
    void AppliquerFiltre(const FiltreBase &filtre);
    void RetirerFiltre();
    void ButtonAproposClick();
    void ButtonAideClick();
    void ExitClick();
    // « &Supprimer » : l'enregistrement affiché en mode de mise à jour, sinon la grille
    // courante de la sélection.
    void SupprGrilleClick();
    // Un bouton du panneau des numéros (numéro ou chance) : en mise à jour de la base, il
    // entre dans l'enregistrement tapé ; sinon il va aux grilles de jeu.
    void Button1Click(int controle);
    // « &Effacer » : la saisie de l'enregistrement en mise à jour de la base, sinon les numéros
    // de la grille en cours.
    void DeSelectClick();

    // --- HoteGrilles.
    PanneauNumeros &Panneau() override { return *Panel1; }
    int TirageAffiche() const override;
    void MontrerTirageDate() override { ChoisirDate(navigation_->Date()); }
    void ChoisirDate(const QDate &date) override;
    void RepeindreTirage() override;
    void RemettreAspectsNormaux() override;
    bool CommunsEnfonce() const override { return communs_; }
    void BasculerCommuns(bool enfonce) override;
    bool RafraichissementCommuns() const override { return redessinCommuns_; }
    QLineEdit &ChampJoker() override { return *MaskEdit1; }
    QPushButton &BoutonDeSelect() override { return *DeSelect; }
    QPushButton &BoutonSupprGrille() override { return *SupprGrille; }
    GrilleRapports &Rapports(bool secondTirage) override;

signals:
    // En consultation, chaque grille montrée (statistiques sur les onglets des combinaisons).
    void grilleConsultee(const TGrille &grille);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *ConstruireNavigation();
    QWidget *ConstruireBoules();
    QWidget *ConstruireIdentite();
    QWidget *ConstruireCommandes();
    // --- HoteMiseAJour.
    const NavigationResultats &Navigation() const override { return *navigation_; }
    // Ce que la navigation lit dans la session à chaque appel.
    SourceNavigation Source() const;
    GrilleRapports *GrilleRapportsVisible() const override;
    void AfficherEtatNavigation();
    void ReafficherTirage() override;
    void OublierPeinture() override { peinture_.Effacer(); }
    void SuivreEdition() override { Disposer(); }
    void MontrerEnregistrementInsere(int n, const JourEtAnnee &identite) override;
    // LabelTirageNum et LabelTirageAn : le numéro du jour de tirage et l'année (« 0000 »).
    void MontrerIdentite(const JourEtAnnee &identite);
    // EditTirGlob montre le numéro de la navigation.
    void MontrerNumeroTirage();

    // Le mode de la session, à chacune de ses annonces : l'étiquette (qui clignote quand son
    // texte change), puis la disposition.
    void SuivreMode();
    // Ce que montrent les modes de « Résultats », d'après le mode de la session, l'édition d'un
    // enregistrement en mise à jour et la frappe des numéros JOKER+ d'un reçu : en sélection,
    // rien du mode normal (navigation, boules, identité, tableau des rapports, « Communs »,
    // commandes) ; en consultation, ni les commandes de la base, ni « I&nfos », « Aide »,
    // « &Quitter », ni le numéro du tirage ; pendant le choix libre, ni « Communs » ni les
    // commandes de la base, la navigation figée ; DeSelect et SupprGrille pour la saisie des
    // grilles et l'édition ; le panneau ouvert à la saisie seulement.
    void Disposer();
    void MontrerRapportsVisibles();
    void Clignoter();

    // Les étapes communes des deux gestionnaires d'affichage, pour le tirage d'indice n.
    void AfficherTirage(int n);
    void DisposerBoules();
    // La colonne du panneau et des grilles, d'une largeur qui ne change pas d'un mode à l'autre :
    // celle du plus large de ce qu'elle montre.
    void AjusterColonneGauche();
    // La boule 1 à 6 enfoncée ou relâchée, gardée dans boulesEnfoncees_.
    void EnfoncerBoule(int boule, bool enfonce);
    void EditTirGlobEnter();
    // Le tirage de ce numéro (le texte tapé, ou le numéro des flèches ou d'une demande), que la
    // navigation choisit ; un texte qui n'est pas un nombre est refusé avec son message.
    void ChoisirNumero(const QString &texte);

    QDateEdit *DateTimePicker = nullptr;
    QLineEdit *EditTirGlob = nullptr;
    HautBas *UpDown2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    PanneauNumeros *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *AdvGDIPPicture1 = nullptr;
    std::array<BoutonLumineux *, 6> Boules{}; // Label1 à Label6
    std::array<bool, 6> boulesEnfoncees_{};
    GrilleRapports *AdvStringGrid6 = nullptr;
    GrilleRapports *AdvStringGrid8 = nullptr;
    QWidget *ligneNavigation_ = nullptr;
    QWidget *identite_ = nullptr;
    std::array<QLabel *, 4>
        numeroTirage_{}; // LabelTirageFixeNum, LabelTirageNum, LabelTirageFixeAn, LabelTirageAn
    QLabel *LabelTirageNum = nullptr;
    QLabel *LabelTirageAn = nullptr;
    QLabel *Label78 = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLabel *RxLabelMode = nullptr;
    QTimer *Timer2 = nullptr;
    QPushButton *Button75 = nullptr;
    QPushButton *ButtonApropos = nullptr;
    QPushButton *ButtonAide = nullptr;
    QPushButton *Exit = nullptr;
    QPushButton *DeSelect = nullptr;
    QPushButton *SupprGrille = nullptr;

    GrillesResultats *grilles_ = nullptr;
    QWidget *colonneGauche_ = nullptr; // le panneau et les grilles
    MiseAJourResultats *miseAJour_ = nullptr;
    TAboutBox *aPropos_ = nullptr;
    TMontantJackpotBox *dialogueFiltre_ = nullptr;
    std::unique_ptr<NavigationResultats> navigation_;
    PeintureTirage peinture_;
    int compteurClignotement_ = 0;
    QString texteMode_;    // le texte de RxLabelMode
    bool communs_ = false; // « Communs » enfoncé
    bool redessinCommuns_ = false;
};
