#pragma once
// Les statistiques d'une combinaison de « Combinaisons N + C » : son titre (Label70), la grille
// des douze issues de N numéros et k numéros chance (AdvStringGrid7, ses rangées à la hauteur de
// la page), le ratio graphique ou simple, les rangs « T » (toutes les issues) ou « L » (les rangs
// de gain), l'impression, l'ajout de la combinaison aux grilles au choix et, par un double-clic
// sur une cellule, la consultation du tirage qu'elle désigne.

#include "core/lists/ListeNC.h"
#include "core/lists/StatsCombinaison.h"

#include <QWidget>
#include <optional>

class GrilleChaines;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class ServicesFenetre;
class Session;

class PageStatsNC : public QWidget
{
    Q_OBJECT
public:
    PageStatsNC(Session &session, ServicesFenetre &services, QWidget *parent);

    // Les polices, les colonnes et les rangées de la grille à l'échelle.
    void MettreAEchelle(double facteurZoom);
    void AfficherStatsCombinaisonNC(const CombinaisonNC &combinaison);
    // La combinaison montrée, de nouveau sur la base et l'intervalle en cours (à chaque
    // changement de l'un ou de l'autre).
    void Recalculer();
    void CheckBoxREMouseUp();
    // « T » (0) : toutes les issues ; « L » (1) : les rangs de gain.
    void ChoixRangsClick(int choix);
    void AdvStringGrid7ClickCell(int colonne, int rangee);
    void AdvStringGrid7DblClickCell(int colonne, int rangee);
    void BitBtn5Click();  // impression
    void Button60Click(); // ajout aux grilles au choix

signals:
    // Une grille vient d'être ajoutée aux grilles au choix (Grilles en est redevenue la copie).
    void grillesChoixAjoutees();
    // Montrer le tirage (1 à NbTirages) sur « Résultats », en consultation de la grille au
    // choix d'indice grille.
    void consultationDemandee(int tirage, int grille);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void MontrerToutesRangees();
    // Les rangées des issues sans gain cachées aux rangs de gain, toutes montrées sinon.
    void FiltrerRangs();
    void AjusterHauteursGrille();

    Session &session_;
    ServicesFenetre &services_;
    int taillePoliceFixe_ = 0;                 // points des en-têtes de la grille, selon le filtre des rangs
    std::optional<CombinaisonNC> combinaison_; // la combinaison montrée
    ModeRatio modeRatio_ = ModeRatio::Graphique; // CheckBoxRE
    bool rangsDeGain_ = false;                   // ChoixRangs : « L »

    QLabel *Label70 = nullptr;
    QWidget *Notebook10 = nullptr;
    GrilleChaines *AdvStringGrid7 = nullptr;
    QCheckBox *CheckBoxRE = nullptr;
    QButtonGroup *ChoixRangs = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QPushButton *Button60 = nullptr;
};
