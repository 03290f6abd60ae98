#pragma once
// Onglets « Numéros » et « Chances » : statistiques des 49 numéros, ou des dix numéros
// chance, sur une plage de tirages (titre, deux éditions de plage couplées, ratio simple ou
// graphique, grille triable) ; un double-clic montre le tirage d'une cellule sur « Résultats ».
// « Numéros » porte aussi « &Pointage », qui écrit la table des tirages dans un fichier.
//
// Une seule classe pour les deux pages : les noms des gestionnaires sont ceux des deux
// (RatioNumerosClick / RatioEtoilesClick, AdvStringGrid1DblClickCell / AdvStringGrid4DblClickCell).

#include "core/stats/LignesStatistiques.h"
#include "ui/commun/Onglet.h"

#include <vector>

class CouplagePlage;
class EditeurNumerique;
class GrilleChaines;
class QButtonGroup;
class QLabel;

enum class GenreStats { Numeros, Chances };

class OngletStats : public Onglet
{
    Q_OBJECT
public:
    OngletStats(Session &session, ServicesFenetre &services, GenreStats genre, QWidget *parent = nullptr);

    void Initialiser() override;
    void MettreAEchelle(double facteurZoom) override;
    void BaseChangee() override;
    // La plage remplie (numéros de tirage, bornes comprises).
    int Premier() const { return premier_; }
    int Dernier() const { return dernier_; }
    // Le titre, qui nomme la plage (RxLabelStats1 / RxLabelStatsE).
    QString Titre() const { return titrePlage_; }

    // Remplissage sur les tirages premier à dernier (indices, bornes comprises) :
    // RemplirStatsNumeros / RemplirStatsChances.
    void RemplirStats(int premier, int dernier);
    // Maxima des deux éditions de plage := nbTirages, puis la plage entière, remplie une fois.
    void FixerPlage(int nbTirages);
    // RatioNumerosClick / RatioEtoilesClick : le mode du bouton choisi.
    void RatioClick();
    // AdvStringGrid1DblClickCell / AdvStringGrid4DblClickCell.
    void DoubleClicCellule(int rangee, int colonne);
    void PointageClick();

private:
    void PlageChangee(int premier, int dernier);
    bool ElementSorti(int rangee) const;

    const GenreStats genre_;
    const int nbElements_;
    QLabel *titre_ = nullptr;                   // RxLabelStats1 / RxLabelStatsE
    EditeurNumerique *premierTirage_ = nullptr; // RxSpinEditStats / RxSpinEditStatsE
    EditeurNumerique *dernierTirage_ = nullptr; // RxSpinEditStats2 / RxSpinEditStats2E
    QButtonGroup *boutonsRatio_ = nullptr;      // RatioNumeros / RatioEtoiles
    GrilleChaines *grille_ = nullptr;           // AdvStringGrid1 / AdvStringGrid4
    int premier_ = 1, dernier_ = 1;             // plage remplie (numéros de tirage)
    QString titrePlage_;                        // le titre de cette plage
    ModeRatio modeRatio_ = ModeRatio::Graphique;
    std::vector<RangeeStats> lignes_; // les lignes de la grille, dans l'ordre des éléments
};
