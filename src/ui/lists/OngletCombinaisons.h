#pragma once
// Onglet « Combinaisons N » : les recherches de combinaisons de 2 à 10 numéros sur
// l'intervalle du calcul, dans trois modes (« Combinaisons les plus ou moins sorties »,
// « Combinaisons selon les bornes », « Manipulation de listes »).
//
// L'onglet assemble ses parties et tient ce qui les touche toutes : le mode, la page montrée
// du cahier NotebookStats, « Mode Séries », l'intervalle du calcul et les bornes montrées. Les
// commandes sont dans les parties qui les montrent :
// - les bornes de chaque taille : PanneauBornes ;
// - « COMB &k », « &Rangs », « &Détails » et les traitements de fond des recherches :
//   RecherchesCombinaisons ;
// - la liste et ses comptes : ZoneListeCombinaisons ;
// - les pages du cahier : « Stats » (PageStatsCombinaison), « Options » (PageOptionsCalcul :
//   tri et sélection de numéros), « Manipulation » (ListesTampons : les listes tampons, leurs
//   menus et la division en sous-listes) ;
// - les volets : VoletOptions (« Stocker en mémoire : »), VoletSelections.
//
// Garde d'occupation : tant qu'un traitement tourne, toute commande qui changerait la liste
// en mémoire, l'intervalle, la sélection, le mode ou les bornes est refusée avec « Attendez
// la fin du traitement en cours... ».

#include "core/lists/ModeCombinaisons.h"
#include "core/lists/Selection.h"
#include "core/search/ModeSeries.h"
#include "ui/commun/Onglet.h"
#include "ui/lists/RecherchesCombinaisons.h"

#include <cstdint>
#include <span>
#include <vector>

class ListesTampons;
class PageOptionsCalcul;
class PageStatsCombinaison;
class PanneauBornes;
class QModelIndex;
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
struct EtatSurlignage;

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
    void MettreAEchelle(double facteurZoom) override;
    void BaseChangee() override;

    // --- Modes et pages.
    void ComboBox1Change();
    // « Options de Calcul » / « &Voir Listes Tampons » : la page du mode, ou les statistiques.
    void CheckBoxOptionsClick();
    // « Mode Séries » : la case cochée ou décochée passe la session dans l'autre mode.
    void CheckBoxSeriesClick();
    // « Mode » du volet des sélections : la liste à cocher des numéros ou les statistiques.
    void Button87Click();
    // Une ligne du volet des sélections cliquée, « Stats » relevé : ses numéros cochés dans la
    // liste à cocher (montrée au mode selon les bornes) et validés.
    void SelectionsPanelSelectionDemandee(const std::vector<std::uint16_t> &numeros);
    // « Stats » enfoncé : les statistiques de la ligne cliquée.
    void SelectionsPanelStatsDemandees(const std::vector<std::uint16_t> &numeros);

    // --- Intervalle du calcul et bornes.
    void BitBtnWithColor4Click();
    // La liste en mémoire, vide, vient de prendre l'intervalle d'une liste tampon
    // (l'intervalle du calcul est déjà changé) : bornes et sélection suivent.
    void ChangerIntervalleListe(int ancienInf, int ancienSup);
    // La rangée d'une taille montre ses bornes dans la session (à la fin de sa recherche).
    void AfficherBornes(int taille) override;

    // --- Statistiques d'une combinaison.
    // Clic sur une rangée de ListBox : les statistiques de sa combinaison (une rangée sans deux
    // numéros valides est ignorée) ; de 5 à 9 numéros, aussi ses statistiques N + C.
    void ListBoxClick(const QModelIndex &rangee);
    // Une grille montrée en consultation sur « Résultats » : ses statistiques.
    void AfficherStatsGrille(const TGrille &grille);

    // --- Demandes de la fenêtre.
    // Importation d'un système réducteur (onglet « Systèmes réducteurs ») : la liste en mémoire
    // vient d'être remplie des grilles du système, fiches marquées à calculer. L'onglet les
    // adapte à l'intervalle du calcul en arrière-plan ; à la fin, il passe devant et montre la
    // liste comme après une recherche de sa taille. Refusé (message) pendant un traitement.
    void AdapterListeImportee();
    // Le choix « Stocker en mémoire : » (RadioGroup1) : 0 « Le premier rang », 1 « Tous les rangs ».
    int ChoixStockage() const;

signals:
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
    // Les pages du cahier NotebookStats, dans son ordre.
    enum class Page { Stats, Options, Manipulation };

    QWidget *ConstruireRecherche();
    void ConstruirePages();
    void ConstruireVolets();

    // Le mode changé par sa transition (un membre de ModeCombinaisons, ou une fonction qui
    // en tente une), puis appliqué ; rien pendant un traitement ni vers le mode en cours.
    template <class Transition> void ChangerMode(Transition transition);
    // Le mode en cours appliqué aux contrôles (le tableau des modes).
    void AppliquerMode();
    // NotebookStats montre la page ; CheckBoxOptions est coché hors de « Stats ».
    void MontrerPage(Page page);
    // Le travail de « Mode », sans garde : le mode selon les bornes, et sa page d'options
    // montrée, ou les statistiques quand elle l'était.
    void BasculerPageOptions();
    // Entrée dans les séries ou retour au calcul de toutes les combinaisons : bornes gardées
    // et rendues, liste vidée, sélection, puis le mode des plus ou moins sorties.
    void ChangerModeSeries(bool series);
    // La case « Mode Séries » montre le mode de la session.
    void MontrerModeSeries(bool series);
    void AfficherIntervalle();
    // Les rangées montrent les bornes de la session sur l'intervalle du calcul (suit
    // bornesChangees et intervalleChange), sauf celles dont la recherche tourne : elles gardent
    // ce qu'elles montraient jusqu'à sa fin.
    void InitialiserBornes();
    // Bornes du nouvel intervalle : remises, ou relues sur toute la base hors séries, puis
    // sélection validée à nouveau.
    void BornesNouvelIntervalle();
    void ValiderSelection();
    // Les statistiques d'une combinaison, sur la page « Stats » ; enMemoire quand elle est une
    // fiche de la liste en mémoire.
    void AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire);
    // Ce que le surlignage des statistiques lit du mode, du tri et de la liste en mémoire.
    EtatSurlignage Surlignage() const;
    // --- HoteRecherches.
    ModeCombinaisons::Etat ModeCourant() const override { return mode_.Valeur(); }
    // La liste en mémoire vidée, et ListBox avec elle.
    void ViderListeMemoire() override;
    void MontrerListeImportee() override;
    bool Occupe() const { return services_.Occupe(); }

    PanneauBornes *bornes_ = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBoxSeries = nullptr;
    QPushButton *BitBtnWithColor4 = nullptr;
    QLabel *LabelTirages = nullptr;
    ZoneListeCombinaisons *zone_ = nullptr;
    QCheckBox *CheckBoxOptions = nullptr;
    QStackedWidget *NotebookStats = nullptr;
    PageStatsCombinaison *pageStats_ = nullptr;
    PageOptionsCalcul *pageOptions_ = nullptr;
    ListesTampons *listesTampons_ = nullptr;
    VoletOptions *OptionsPanel = nullptr;
    VoletSelections *SelectionsPanel = nullptr;
    TChoixIntervalle *choixIntervalle_ = nullptr;
    TraitementsListes *traitementsListes_ = nullptr;
    RecherchesCombinaisons *recherches_ = nullptr;

    ModeCombinaisons mode_;
    Page page_ = Page::Options; // la page que montre NotebookStats
    CopiesModesCalcul copiesModes_;
};
