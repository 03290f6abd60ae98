#pragma once
// Onglet « Résultats » : consultation d'un tirage par date, par numéro, 1er/2nd (boules,
// identifiant, JOKER+, tableau des rapports), panneau des numéros avec « Communs » et leurs
// bulles, étiquette de mode, filtre de la base, mode de mise à jour de la table des tirages,
// et les commandes « I&nfos », « Aide », « &Quitter ». Il accueille les grilles de jeu
// (TGrillesResultats, ui/grids : saisie, sélection, reçus, consultation), auxquelles il offre
// HoteGrilles.

#include "core/app/FiltreBase.h"
#include "core/app/NavigationResultats.h"
#include "core/app/PeintureTirage.h"
#include "ui/app/Onglet.h"
#include "ui/grids/HoteGrilles.h"

#include <array>
#include <memory>

class BoutonLumineux;
class GrilleRapports;
class HautBas;
class PanneauNumeros;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TAboutBox;
class TGrillesResultats;
class TMontantJackpotBox;

class TOngletResultats : public Onglet, public HoteGrilles
{
    Q_OBJECT
public:
    TOngletResultats(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Les dialogues que ses commandes ouvrent, créés par la fenêtre après elle.
    void FixerDialogues(TAboutBox *aPropos, TMontantJackpotBox *filtre);
    void Initialiser() override;
    void BaseChangee(const ChangementBase &changement) override;
    // Premier affichage de la fenêtre : le dernier tirage, avec son genre, et le mode.
    void MontrerDernierTirage();
    // Le tirage de ce numéro (1 à NbTirages), comme tapé dans EditTirGlob.
    void MontrerTirage(int numero);
    // Le numéro du tirage écrit dans EditTirGlob (1 à NbTirages), 0 quand la zone est vide.
    int NumeroTirageEcrit() const;
    // Les grilles de jeu de l'onglet.
    TGrillesResultats &Grilles() { return *grilles_; }

    // --- Consultation.
    void DateTimePickerChange();
    void EditTirGlobChange();
    void ComboBox3Change();
    void AfficherRapportsTirage(int index);
    void EffacerRapports();
    void AfficherNumeroTirage(int index);
    void AfficherMode();
    void Timer2Timer();
    // --- Boutons de numéros, « Communs » et bulles.
    void PeindreTirageBoutons(int n);
    void EffacerTirageBoutons();
    void ConstruireBullesNumeros(int n);
    void EffacerBullesNumeros();
    void CommunsButtonClick();
    // --- Commandes.
    void Button75Click();
    // Application d'un filtre choisi (sans le dialogue) et retour à la base totale.
    void AppliquerFiltre(const FiltreBase &filtre);
    void RetirerFiltre();
    void ButtonAproposClick();
    void ButtonAideClick();
    void ExitClick();
    // --- Mode de mise à jour de la table des tirages.
    // « Mise à &jour » : entre dans le mode ou en sort (refusé avec un message, le bouton
    // revenant à son état, pendant un traitement, sur une base filtrée, en sélection ou en
    // consultation de grilles, et en sortie pendant l'édition d'un enregistrement).
    void BoutonMiseAJourClick(bool enfonce);
    void EntrerModeMiseAJour();
    void SortirModeMiseAJour();
    void AjoutLibreClick();
    void SupprGrilleClick();
    void VideRapportsClick();
    void ValiderCelluleRapports(QTableWidget *grille, int rang, int colonne);
    void ChargerTirageSaisie(int n);
    // Presse ou relâche un bouton du panneau de saisie en mode de mise à jour.
    void PresserBoutonSaisie(int controle, bool enfonce);
    void ViderSaisie();
    bool EditionEnregistrement() const { return editionEnregistrement_; }

    // --- HoteGrilles.
    PanneauNumeros &Panneau() override { return *Panel1; }
    int TirageAffiche() const override;
    void MontrerTirageDate() override { DateTimePickerChange(); }
    void ChoisirDate(const QDate &date) override;
    void RepeindreTirage() override;
    void RemettreAspectsNormaux() override;
    bool CommunsEnfonce() const override;
    void BasculerCommuns(bool enfonce) override;
    bool RafraichissementCommuns() const override { return redessinCommuns_; }
    void MontrerControlesNormaux(bool visibles) override;
    void MontrerCommunsEtFiltre(bool visibles) override;
    void MontrerCommandesNormales(bool visibles) override;
    void MontrerNumeroTirage(bool visibles) override;
    void PermettreNavigation(bool permise) override;
    void MontrerChampJoker(bool visible) override;
    QLineEdit &ChampJoker() override { return *MaskEdit1; }
    QPushButton &BoutonDeSelect() override { return *DeSelect; }
    QPushButton &BoutonSupprGrille() override { return *SupprGrille; }
    GrilleRapports &Rapports(bool secondTirage) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *ConstruireNavigation();
    QWidget *ConstruireBoules();
    QWidget *ConstruireIdentite();
    QWidget *ConstruireCommandes();
    void AfficherEtatNavigation();
    // Les étapes communes des deux gestionnaires d'affichage, pour le tirage d'indice n.
    void AfficherTirage(int n);
    void DisposerBoules();
    GrilleRapports *GrilleRapportsVisible() const;
    void EditTirGlobEnter();
    void FixerEditionEnregistrement(bool edition);
    // Vrai, avec le message, quand un enregistrement est en cours de modification.
    bool EditionEnCoursOuMessage();
    // Boutons chance permis ou non pour un tirage de cette date et de ce genre.
    bool PermettreChances(int cle, bool second);
    // Le bouton « Mise à &jour » dans l'état du mode, sans relancer son gestionnaire.
    void AfficherEtatMiseAJour();
    std::array<int, 5> NumerosSaisis() const;

    QDateEdit *DateTimePicker = nullptr;
    QLineEdit *EditTirGlob = nullptr;
    HautBas *UpDown2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    PanneauNumeros *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *AdvGDIPPicture1 = nullptr;
    std::array<BoutonLumineux *, 6> Boules{}; // Label1 à Label6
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
    QPushButton *BoutonMiseAJour = nullptr;
    QPushButton *ButtonApropos = nullptr;
    QPushButton *ButtonAide = nullptr;
    QPushButton *Exit = nullptr;
    QPushButton *AjoutLibre = nullptr;
    QPushButton *DeSelect = nullptr;
    QPushButton *SupprGrille = nullptr;
    QPushButton *VideRapports = nullptr;

    TGrillesResultats *grilles_ = nullptr;
    TAboutBox *aPropos_ = nullptr;
    TMontantJackpotBox *dialogueFiltre_ = nullptr;
    std::unique_ptr<NavigationResultats> navigation_;
    PeintureTirage peinture_;
    int compteurClignotement_ = 0;
    bool redessinCommuns_ = false;
    bool editionEnregistrement_ = false;
    int chanceSaisie_ = 0;
};
