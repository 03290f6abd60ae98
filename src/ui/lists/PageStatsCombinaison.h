#pragma once
// La page « Stats » de l'onglet « Combinaisons N » : les statistiques d'une combinaison sur
// l'intervalle du calcul (AdvStringGrid2 sous son titre Label), le ratio en barre ou en
// texte (CheckBoxRN), l'impression et « &Position » (la rangée de la combinaison dans la liste
// en mémoire).
//
// Les cellules que le dernier tri de la liste en mémoire a comparées sont surlignées quand
// la combinaison est une fiche de cette liste. Quand la liste en mémoire change, comme pour
// « &Position », la combinaison y est cherchée par pas de quelques millisecondes entre deux
// tours de la boucle d'événements : une liste de millions de fiches ne retient pas le fil principal. Un
// double-clic sur une date, un écart ou une suite demande le tirage correspondant sur « Résultats », en
// consultation, la combinaison ajoutée aux grilles au choix.

#include "core/lists/EtatListes.h"
#include "core/lists/StatsCombinaison.h"
#include "core/search/CouleursListes.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class GrilleChaines;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class ServicesFenetre;
class Session;
class ZoneListeCombinaisons;

// Un pas de la recherche de la combinaison montrée dans la liste en mémoire lit ses fiches par
// tranches de PasRechercheEnMemoire, tant qu'il n'a pas duré DureePasRechercheMs : borné par le
// temps et non par un nombre de fiches, car la première lecture de chaque page d'une liste que le
// système vient de déplacer (realloc) coûte, sur une machine virtuelle, dix fois la lecture d'une
// page déjà lue.
constexpr qsizetype PasRechercheEnMemoire = 1 << 10;
constexpr qint64 DureePasRechercheMs = 2;

class PageStatsCombinaison : public QWidget
{
    Q_OBJECT
public:
    // surlignage : l'état du tri et de l'onglet au moment de peindre.
    PageStatsCombinaison(Session &session, ServicesFenetre &services, ZoneListeCombinaisons &zone,
                         std::function<EtatSurlignage()> surlignage, QWidget *parent = nullptr);

    // Les rangées, les colonnes et les polices de la grille à l'échelle de la session.
    void MettreAEchelle();
    // AfficherStatsCombinaison : enMemoire quand la combinaison est une fiche de la liste en
    // mémoire (CombinaisonEnMemoire).
    void AfficherStatsCombinaison(std::span<const std::uint16_t> numeros, bool enMemoire);
    // La combinaison montrée, de nouveau sur l'intervalle en cours (à chaque changement de
    // l'intervalle ou de la base).
    void Recalculer();
    // La combinaison montrée cherchée dans la liste en mémoire, par pas : CombinaisonEnMemoire
    // suit la réponse.
    void ChercherEnMemoire();
    bool CombinaisonEnMemoire() const { return enMemoire_; }

    void CheckBoxRNMouseUp();
    // « &Position » : l'indice de la combinaison montrée dans la liste en mémoire, sa rangée
    // choisie dans ListBox quand elle y est montrée. La réponse vient de la recherche par pas ;
    // jusqu'à elle, le traitement n'est pas libre (la garde refuse ce qui changerait la liste).
    void ButtonPositionClick();
    void ImprimerStatsCombinaisonClick();
    void AdvStringGrid2DblClickCell(int colonne, int rangee);

signals:
    void grillesChoixAjoutees();
    void consultationDemandee(int tirage, int grille);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // La liste en mémoire a changé : la combinaison montrée en est-elle une fiche ? La recherche
    // commence, puis avance d'un pas à chaque tour de la boucle jusqu'à sa réponse.
    void SuivreListe(ListeStockee quelle);
    void PasRecherche();
    // La position demandée n'attend plus : le traitement redevient libre ; vrai quand elle
    // attendait.
    bool LacherPosition();
    void MontrerPosition(qsizetype indice);
    // Les statistiques de la combinaison montrée, sur l'intervalle en cours, dans la grille.
    void MontrerStats();
    // Les colonnes dans la largeur du cadre (celles de conception quand elles y tiennent) et
    // la grille à la taille de ses rangées et colonnes.
    void AjusterGrille();
    void FixerHauteurRangees();

    Session &session_;
    ServicesFenetre &services_;
    ZoneListeCombinaisons &zone_;
    std::function<EtatSurlignage()> surlignage_;
    QLabel *Label = nullptr;
    GrilleChaines *AdvStringGrid2 = nullptr;
    QWidget *cadreGrille_ = nullptr;
    QCheckBox *CheckBoxRN = nullptr;
    QPushButton *ImprimerStatsCombinaison = nullptr;
    QPushButton *ButtonPosition = nullptr;
    std::optional<std::vector<std::uint16_t>> numeros_; // la combinaison montrée
    bool enMemoire_ = false;
    QTimer *recherche_ = nullptr;                // la recherche en cours dans la liste en mémoire
    qsizetype ficheRecherche_ = 0;               // sa prochaine fiche
    bool positionDemandee_ = false;              // « &Position » attend sa réponse
    ModeRatio modeRatio_ = ModeRatio::Graphique; // CheckBoxRN
};
