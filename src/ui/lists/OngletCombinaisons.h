#pragma once
// Onglet « Combinaisons N » : les recherches de combinaisons de 2 à 10 numéros sur
// l'intervalle du calcul, dans trois modes (« Combinaisons les plus ou moins sorties »,
// « Combinaisons selon les bornes », « Manipulation de listes ») ; les bornes de chaque
// taille, le « Mode Séries », la liste des résultats ou de la liste en mémoire, ses options
// de stockage et de tri, le résumé « &Détails » et le choix de l'intervalle du calcul.
//
// Garde d'occupation : tant qu'un traitement tourne, toute commande qui changerait la liste
// en mémoire, l'intervalle, la sélection, le mode ou les bornes est refusée avec « Attendez
// la fin du traitement en cours... ».

#include "core/lists/ModeSeries.h"
#include "core/lists/Selection.h"
#include "ui/app/Onglet.h"
#include "ui/search/LanceurRecherches.h"

#include <QStringList>
#include <memory>

class FenetreAlerte;
class GroupeRadio;
class GroupeSelectionNumeros;
class GroupeTri;
class DelegueLignes;
class ListeLignes;
class QAbstractItemDelegate;
class ListesTampons;
class PageStatsCombinaison;
class PanneauBornes;
class RetourRangs;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TChoixIntervalle;
class TTriEcartAvanceBox;
class VoletSelections;

class TOngletCombinaisons : public Onglet
{
    Q_OBJECT
public:
    TOngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Les dialogues de l'intervalle et du tri par écart avancé, créés par la fenêtre après elle.
    void FixerDialogues(TChoixIntervalle *intervalle, TTriEcartAvanceBox *triEcart);
    // Bornes et intervalle montrés ; l'onglet s'ouvre au mode « Combinaisons selon les
    // bornes » quand les bornes de 2 à 5 numéros sont calculées.
    void Initialiser() override;
    void BaseChangee(const ChangementBase &changement) override;

    // --- Modes et options.
    void ComboBox1Change();
    void CheckBoxOptionsClick();
    void OptionsPanelClick();
    void CheckBoxSeriesClick();
    void ButtonTriClick();
    void ButtonTEAClick();
    // « &Détails » : le résumé de la liste en mémoire.
    void BitBtnWithColor1Click();
    // --- Recherches.
    // « COMB &k » : au mode 0, les combinaisons les plus ou moins sorties ; au mode 1, celles
    // dont le compte est entre les bornes ; « STOP » arrête la recherche en cours.
    void CombSearchClick(int taille);
    // « &Rangs » : les blocs de rangs de la liste en mémoire pour le tri approfondi.
    void ButtonTriProfondeurClick();
    // La fin de chaque traitement de fond de l'onglet : quand plus aucun ne tourne, le temps
    // de calcul, la fin des recherches de chaque taille (bouton « STOP »), de « &Rangs » et
    // de l'adaptation de la liste en mémoire.
    void FinRechercheComb();
    // Importation d'un système réducteur (onglet « Systèmes réducteurs ») : la liste en mémoire
    // vient d'être remplie des grilles du système, fiches marquées à calculer. L'onglet les
    // adapte à l'intervalle du calcul en arrière-plan ; à la fin, il passe devant et montre la
    // liste comme après une recherche de sa taille. Refusé (message) pendant un traitement.
    void AdapterListeImportee();
    // Le choix « Stocker en mémoire : » (RadioGroup1) : 0 « Le premier rang », 1 « Tous les rangs ».
    int ChoixStockage() const;

    // --- Bornes.
    void InitialiserBornes();
    void AfficherBornes(int taille);
    // --- Intervalle du calcul.
    void BitBtnWithColor4Click();
    // La liste en mémoire, vide, vient de prendre l'intervalle d'une liste tampon
    // (l'intervalle du calcul est déjà changé) : textes, bornes et sélection suivent.
    void ChangerIntervalleListe(int ancienInf, int ancienSup);

    // --- Liste affichée.
    // La liste en mémoire, triée selon les options, dans ListBox.
    void TrierEtAfficherComb(int taille);

    // --- Statistiques d'une combinaison.
    // Clic sur une rangée de ListBox : les statistiques de sa combinaison (une rangée sans deux
    // numéros valides est ignorée) ; de 5 à 9 numéros, aussi ses statistiques N + C.
    void ListBoxClick();
    void AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire);
    // Une grille montrée en consultation sur « Résultats » : ses statistiques.
    void AfficherStatsGrille(const TGrille &grille);
    // « Mode » du volet des sélections : la liste à cocher des numéros ou les statistiques.
    void Button87Click();
    // « &Position » : la rangée de la combinaison montrée dans la liste en mémoire.
    void ButtonPositionClick();
    // Les rangées choisies de la liste en mémoire deviennent des grilles au choix.
    void CopierversBulletins1Click(const std::vector<int> &rangees);

signals:
    // Une sélection de numéros vient d'être validée : le pointage de « Graphes » la suit.
    void selectionValidee();
    // Une combinaison de 5 à 9 numéros cliquée : l'onglet « Combinaisons N + C » la décline.
    void combinaisonNCDemandee(const std::vector<std::uint16_t> &numeros);
    // Des grilles viennent d'être ajoutées aux grilles au choix : « Résultats » les consulte.
    void grillesChoixAjoutees();
    // Le tirage d'une cellule des statistiques, à montrer sur « Résultats » avec la grille au
    // choix de la combinaison.
    void consultationDemandee(int tirage, int grille);

protected:
    void showEvent(QShowEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void ConstruireControles();
    QWidget *ConstruireZoneListe();
    QWidget *ConstruirePageOptions();
    QWidget *ConstruirePageManipulation();
    void ConstruireVoletOptions();
    void ConstruireVoletSelections();
    void PlacerVoletOptions();

    // Le mode 0, 1 ou 2 appliqué aux contrôles (le tableau des modes).
    void AppliquerMode(int mode);
    void ReinitialiserOptionsTri();
    // Rangées de ListBox : les lignes de résultats ou la liste en mémoire.
    void AfficherLignes(const QStringList &lignes);
    void RemplirListeMemoire();
    void ViderListBox();
    void AfficherCompteListe();
    // La liste en mémoire vidée, et la division en sous-listes au repos.
    void ViderListeMemoire();
    void AfficherIntervalle();
    // Bornes du nouvel intervalle : remises ou relues, montrées, sélection validée à nouveau.
    void BornesNouvelIntervalle();
    // Toute la base hors séries : "COMBCALC.INI" relu sur des bornes remises.
    void RelireBornesBase();
    void ArreterTriEcartAvance();
    // « &Sélectionner » forcé : la sélection en cours validée de nouveau.
    void ValiderSelection();
    bool Occupe() const { return services_.Occupe(); }

    // --- Lancements.
    void LancerExtremes(int taille);
    void LancerBornes(int taille);
    // Six numéros et plus ne sortent jamais ensemble : le message, et les bornes {0, 0}.
    void TailleSansTirage(int taille, const QString &message);
    std::uint64_t &ReferenceExtremes(int taille);
    std::uint64_t &ReferenceBornes(int taille, qsizetype coches, bool grises);
    // Adaptation de tous les blocs de la liste en mémoire à l'intervalle du calcul.
    void LancerAdaptation();
    // --- Fins.
    void FinExtremes(int taille);
    void FinBornes(int taille);
    void FinRangs();
    void FinAdaptation();
    // "COMBCALC.INI" écrit ; les tailles encore en cours y gardent leur nombre de départ.
    void EcrireFichierBornes();
    QString CheminProgramme(const QString &nom) const;
    int Longueur() const { return session_.TirageSup() - session_.TirageInf() + 1; }

    PanneauBornes *bornes_ = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBoxSeries = nullptr;
    QPushButton *BitBtnWithColor4 = nullptr;
    QLabel *LabelTirages = nullptr;
    ListeLignes *ListBox = nullptr;
    DelegueLignes *delegueListe_ = nullptr;          // rangées en couleur (modes 0 et 1)
    QAbstractItemDelegate *standardListe_ = nullptr; // dessin ordinaire (mode 2)
    QProgressBar *CGauge = nullptr;
    QProgressBar *CGauge1 = nullptr;
    QLabel *LabelTemps = nullptr;
    QLabel *LabelCombEnListe = nullptr;
    QLabel *LabelCombEnMemoire = nullptr;
    QPushButton *BitBtnWithColor1 = nullptr;
    QCheckBox *CheckBoxOptions = nullptr;
    QStackedWidget *NotebookStats = nullptr;
    PageStatsCombinaison *pageStats_ = nullptr;
    GroupeTri *GroupBoxTri = nullptr;
    ListesTampons *listesTampons_ = nullptr;
    GroupeSelectionNumeros *GroupBoxNumeros = nullptr;
    QFrame *OptionsPanel = nullptr;
    QToolButton *Image6 = nullptr;
    QToolButton *Image7 = nullptr;
    GroupeRadio *RadioGroup1 = nullptr;
    FenetreAlerte *AdvAlertWindow1 = nullptr;
    VoletSelections *SelectionsPanel = nullptr;
    TChoixIntervalle *choixIntervalle_ = nullptr;
    TTriEcartAvanceBox *TriEcartAvanceBox = nullptr;

    int ModeOnglet = 0;
    bool voletSorti_ = false;
    int courseVolet_ = 0; // ce dont le volet des options glisse
    CopiesModesCalcul copiesModes_;
    // ListBox montre les lignes de résultats (mode 0) ou les rangeesMemoire_ premières
    // fiches de la liste en mémoire.
    QStringList lignes_;
    bool afficheMemoire_ = false;
    qsizetype rangeesMemoire_ = 0;
    qsizetype nbRangsRemplis_ = 0; // NbRangsRemplis
    int modeStockage_ = 2;         // ModeStockage des recherches selon les bornes (RadioGroup1)
    int critereTri_ = 0;           // CritereTri
    bool ordreCroissantTri_ = false;
    bool listeImporteeSysteme_ = false;
    LanceurRecherches lanceur_;
    std::shared_ptr<RetourRangs> retourRangs_; // les blocs reçus de « &Rangs » ou de l'adaptation
};
