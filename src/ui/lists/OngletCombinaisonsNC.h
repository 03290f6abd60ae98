#pragma once
// Onglet « Combinaisons N + C » : une sélection de numéros et de numéros chance, la liste
// N + C (ListBox4 : les mêmes numéros avec chaque ensemble de k numéros chance, ou la
// construction « 00! » tirée de la liste en mémoire), ses filtres, ses fichiers ".dat", et
// les statistiques de la combinaison choisie (PageStatsNC : grille, impression, ajout aux
// grilles au choix).
//
// La liste ne tient que des lignes de texte (ListeNC.h) ; elle et la combinaison qu'elle
// décline (NumerosNC) sont l'état de l'onglet, sa forme (N numéros, k chances) celui de la
// session, que ComboBox6 montre.
//
// « 00! » avance par étapes d'une minuterie, sur ce fil, à partir d'un instantané de la
// liste en mémoire pris au départ ; TraitementLibre est faux pendant ce temps (la garde
// refuse alors les commandes des autres onglets) et les commandes qui changeraient la forme
// de la liste (« &Valider », ComboBox6, « Ouvrir », les filtres, une combinaison reçue de
// « Combinaisons N ») sont grisées ou ignorées.

#include "core/grids/FormesNC.h"
#include "core/lists/ListeNC.h"
#include "platform/liste/ListeACocher.h"
#include "ui/commun/Onglet.h"

#include <array>
#include <memory>
#include <vector>

class BoutonArret;
class FiltreJamaisSorties;
class ListeLignes;
class QComboBox;
class QLabel;
class PageStatsNC;
class QPushButton;
class QTimer;

class OngletCombinaisonsNC : public Onglet
{
    Q_OBJECT
public:
    OngletCombinaisonsNC(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);
    ~OngletCombinaisonsNC() override;

    void Initialiser() override;
    void MettreAEchelle(double facteurZoom) override;

    // --- La liste N + C.
    // Les lignes de NumerosNC avec chaque ensemble de NbChancesNC numéros chance.
    void AfficherListeNE();
    // Une combinaison de 5 à 9 numéros cliquée dans la liste en mémoire de « Combinaisons N » :
    // la liste la décline, avec le même nombre de chances quand N ne change pas, sinon avec
    // une chance. Ignorée pendant « 00! ».
    void RecevoirCombinaison(const std::vector<std::uint16_t> &numeros);
    // « 00! » : commence la construction, ou l'arrête quand elle tourne (« STOP »).
    void Button67Click();
    bool ConstructionEnCours() const { return construction_ != nullptr; }
    // La construction « 00! » arrêtée là où elle en est (fermeture de la fenêtre) ; rien
    // quand elle ne tourne pas.
    void ArreterConstruction();
    void ComboBox6Change();
    void ListBox4Click();
    void Button64Click(); // « Filtre C »
    void Button65Click(); // « Filtre 0 »
    void Button69Click(); // « Sauver »
    void Button68Click(); // « Ouvrir »

    // --- La sélection.
    void RxCheckListBox3StateChange(int index, ListeACocher::Etat etat);
    // La forme des grilles que tire « &Aléatoire ».
    void ComboBox5Change(int choix);
    void Button61Click(); // « V&ider »
    void Button63Click(); // « &Aléatoire »
    void Button62Click(); // « &Valider »

    // --- Les statistiques de la combinaison.
    void AfficherStatsCombinaisonNC(const CombinaisonNC &combinaison);
    // Une grille consultée sur « Résultats » : ses statistiques N + C, si sa forme se joue.
    void AfficherStatsGrille(const TGrille &grille);
    PageStatsNC &Stats() { return *stats_; }

signals:
    // Une grille vient d'être ajoutée aux grilles au choix (Grilles en est redevenue la copie) :
    // les bulletins et la consultation de « Résultats » doivent suivre.
    void grillesChoixAjoutees();
    // Montrer le tirage (1 à NbTirages) sur « Résultats », en consultation de la grille au
    // choix d'indice grille.
    void consultationDemandee(int tirage, int grille);

private:
    // RxLabel23 : l'intervalle du calcul.
    void AfficherIntervalle();
    // ComboBox6 : la forme de la liste.
    void MontrerFormeNC(FormeNC forme);
    QWidget *ConstruireSelection();
    QWidget *ConstruireListe();
    void EtapeConstruction();
    void TerminerConstruction();
    void ActiverCommandesForme(bool actives);
    // Les lignes ont changé : la boîte est relue, Label74 compte, Label81 est vidé.
    void ListeChangee();
    // La forme des lignes que lisent les commandes (NbNumerosNC, NbChancesNC).
    FormeNC FormeListe() const { return session_.FormeListeNC(); }
    // Après un filtre : le nombre de lignes d'une autre forme qu'il a laissées telles quelles.
    void SignalerLignesLaissees(qsizetype laissees);
    CombinaisonNC CombinaisonCochee() const;
    void Cocher(int index, bool coche);
    bool Coche(int index) const { return cochees_[std::size_t(index)]; }

    // État de la liste : ses lignes et la combinaison déclinée.
    QStringList lignes_;
    std::vector<std::uint16_t> numerosNC_; // NumerosNC
    // Cases cochées de la sélection, suivies et comptées à chaque changement.
    static constexpr int NbCases = 60; // 49 numéros, un séparateur, 10 numéros chance
    std::array<bool, NbCases> cochees_{};
    int nbNumerosCoches_ = 0;
    int nbChancesCochees_ = 0;
    FormeNC formeAleatoire_ = FormesNC()[0]; // ComboBox5
    std::unique_ptr<FiltreJamaisSorties> construction_;

    ListeACocher *RxCheckListBox3 = nullptr;
    QLabel *Label73 = nullptr;
    QLabel *Label71 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QPushButton *Button63 = nullptr;
    QPushButton *Button61 = nullptr;
    QPushButton *Button62 = nullptr;
    QLabel *RxLabel23 = nullptr;
    QComboBox *ComboBox6 = nullptr;
    ListeLignes *ListBox4 = nullptr;
    QLabel *Label74 = nullptr;
    QLabel *Label81 = nullptr;
    QPushButton *Button64 = nullptr;
    QPushButton *Button65 = nullptr;
    BoutonArret *Button67 = nullptr;
    QPushButton *Button68 = nullptr;
    QPushButton *Button69 = nullptr;
    QTimer *TimerConstruction = nullptr;
    PageStatsNC *stats_ = nullptr;
};
