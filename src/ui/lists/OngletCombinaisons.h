#pragma once
// Onglet « Combinaisons N » : les recherches de combinaisons de 2 à 10 numéros sur
// l'intervalle du calcul, dans trois modes (« Combinaisons les plus ou moins sorties »,
// « Combinaisons selon les bornes », « Manipulation de listes ») ; les bornes de chaque
// taille, le « Mode Séries », la liste des résultats ou de la liste en mémoire, ses options
// de stockage et de tri, le résumé « &Détails » et le choix de l'intervalle du calcul.
//
// Les traitements de fond sont lancés et finis par RecherchesCombinaisons, la liste et ses
// comptes montrés par ZoneListeCombinaisons.
//
// Garde d'occupation : tant qu'un traitement tourne, toute commande qui changerait la liste
// en mémoire, l'intervalle, la sélection, le mode ou les bornes est refusée avec « Attendez
// la fin du traitement en cours... ».

#include "core/lists/ModeCombinaisons.h"
#include "core/lists/Selection.h"
#include "core/search/ModeSeries.h"
#include "ui/commun/Onglet.h"
#include "ui/lists/RecherchesCombinaisons.h"

#include <QStringList>
#include <memory>

class GroupeSelectionNumeros;
class GroupeTri;
class ListeLignes;
class ListesTampons;
class PageStatsCombinaison;
class PanneauBornes;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TChoixIntervalle;
class TTriEcartAvanceBox;
class TraitementsListes;
class VoletOptions;
class VoletSelections;
class ZoneListeCombinaisons;

class OngletCombinaisons : public Onglet, private HoteRecherches
{
    Q_OBJECT
public:
    OngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Les dialogues de l'intervalle et du tri par écart avancé, créés par la fenêtre après elle.
    void FixerDialogues(TChoixIntervalle *intervalle, TTriEcartAvanceBox *triEcart);
    // Bornes et intervalle montrés ; l'onglet s'ouvre au mode « Combinaisons selon les
    // bornes » quand les bornes de 2 à 5 numéros sont calculées.
    void Initialiser() override;
    void BaseChangee() override;

    // --- Modes et options.
    void ComboBox1Change();
    void CheckBoxOptionsClick();
    // « Mode Séries » : la case cochée ou décochée passe la session dans l'autre mode.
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
    // Importation d'un système réducteur (onglet « Systèmes réducteurs ») : la liste en mémoire
    // vient d'être remplie des grilles du système, fiches marquées à calculer. L'onglet les
    // adapte à l'intervalle du calcul en arrière-plan ; à la fin, il passe devant et montre la
    // liste comme après une recherche de sa taille. Refusé (message) pendant un traitement.
    void AdapterListeImportee();
    // Le choix « Stocker en mémoire : » (RadioGroup1) : 0 « Le premier rang », 1 « Tous les rangs ».
    int ChoixStockage() const;

    // --- Bornes.
    void InitialiserBornes();
    void AfficherBornes(int taille) override;
    // --- Intervalle du calcul.
    void BitBtnWithColor4Click();
    // La liste en mémoire, vide, vient de prendre l'intervalle d'une liste tampon
    // (l'intervalle du calcul est déjà changé) : textes, bornes et sélection suivent.
    void ChangerIntervalleListe(int ancienInf, int ancienSup);

    // --- Liste affichée.
    // La liste en mémoire, triée selon les options par un traitement de fond (« &Trier Liste »
    // lit « STOP » tant qu'il tourne), dans ListBox ; ensuite, une fois la liste montrée.
    void TrierEtAfficherComb(int taille, std::function<void()> ensuite) override;
    void AfficherListeTrouvee(std::optional<ParametresTri> tri) override;

    // --- Statistiques d'une combinaison.
    // Clic sur une rangée de ListBox : les statistiques de sa combinaison (une rangée sans deux
    // numéros valides est ignorée) ; de 5 à 9 numéros, aussi ses statistiques N + C.
    void ListBoxClick();
    void AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire);
    // Une grille montrée en consultation sur « Résultats » : ses statistiques.
    void AfficherStatsGrille(const TGrille &grille);
    // « Mode » du volet des sélections : la liste à cocher des numéros ou les statistiques.
    void Button87Click();
    // Une ligne du volet des sélections cliquée, « Stats » relevé : ses numéros cochés dans la
    // liste à cocher (montrée au mode selon les bornes) et validés.
    void SelectionsPanelSelectionDemandee(const std::vector<std::uint16_t> &numeros);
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
    QWidget *ConstruirePageOptions();
    QWidget *ConstruirePageManipulation();
    void ConstruireVoletSelections();

    // Le mode changé par sa transition (un membre de ModeCombinaisons, ou une fonction qui
    // en tente une), puis appliqué ; rien pendant un traitement ni vers le mode en cours.
    template <class Transition> void ChangerMode(Transition transition);
    // Le mode en cours appliqué aux contrôles (le tableau des modes).
    void AppliquerMode();
    // Entrée dans les séries ou retour au calcul de toutes les combinaisons : bornes gardées
    // et rendues, liste vidée, sélection, puis le mode des plus ou moins sorties.
    void ChangerModeSeries(bool series);
    void ReinitialiserOptionsTri();
    // La liste en mémoire vidée, et la division en sous-listes au repos.
    void ViderListeMemoire() override;
    ModeCombinaisons::Etat ModeCourant() const override { return mode_.Valeur(); }
    std::optional<ParametresTri> TriSimpleDemande() const override;
    // Critère et ordre choisis ; un choix absent garde ceux du dernier tri.
    ParametresTri ParametresTriChoisis() const;
    void MontrerListeImportee() override;
    void AfficherIntervalle();
    // Bornes du nouvel intervalle : remises ou relues, montrées, sélection validée à nouveau.
    void BornesNouvelIntervalle();
    // Toute la base hors séries : "COMBCALC.INI" relu sur des bornes remises.
    void RelireBornesBase();
    void ArreterTriEcartAvance();
    // « &Sélectionner » forcé : la sélection en cours validée de nouveau.
    void ValiderSelection();
    // Le travail de « Mode », sans garde : le mode selon les bornes, et sa page d'options
    // montrée ou cachée.
    void BasculerPageOptions();
    bool Occupe() const { return services_.Occupe(); }

    PanneauBornes *bornes_ = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBoxSeries = nullptr;
    QPushButton *BitBtnWithColor4 = nullptr;
    QLabel *LabelTirages = nullptr;
    ZoneListeCombinaisons *zone_ = nullptr;
    ListeLignes *ListBox = nullptr;
    QCheckBox *CheckBoxOptions = nullptr;
    QStackedWidget *NotebookStats = nullptr;
    PageStatsCombinaison *pageStats_ = nullptr;
    GroupeTri *GroupBoxTri = nullptr;
    ListesTampons *listesTampons_ = nullptr;
    GroupeSelectionNumeros *GroupBoxNumeros = nullptr;
    VoletOptions *OptionsPanel = nullptr;
    VoletSelections *SelectionsPanel = nullptr;
    TChoixIntervalle *choixIntervalle_ = nullptr;
    TTriEcartAvanceBox *TriEcartAvanceBox = nullptr;

    ModeCombinaisons mode_;
    CopiesModesCalcul copiesModes_;
    int critereTri_ = 0; // CritereTri
    bool ordreCroissantTri_ = false;
    RecherchesCombinaisons *recherches_ = nullptr;
    TraitementsListes *traitementsListes_ = nullptr;
};
