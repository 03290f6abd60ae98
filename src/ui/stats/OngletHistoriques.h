#pragma once
// Onglet « Historiques » : les sorties d'un numéro sur une plage de tirages (celle de
// « Numéros »), ses deux vues (sorties, tout), son résumé et son export en cinq formats.

#include "core/stats/HistoriqueNumero.h"
#include "ui/commun/Onglet.h"

class GrilleChaines;
class QLabel;
class QPushButton;
class QRadioButton;

class OngletHistoriques : public Onglet
{
    Q_OBJECT
public:
    OngletHistoriques(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    void MettreAEchelle(double facteurZoom) override;
    // L'historique montré est refait sur la nouvelle base, sur la plage de « Numéros » ; quand
    // son numéro n'y est plus sorti, un autre numéro sorti est tiré au hasard.
    void BaseChangee() override;
    // L'histoire du numéro sur la plage premier à dernier (numéros de tirage), avec ses écarts
    // et suites sur cette plage.
    void MontrerHistoriqueNumero(int numero, int premier, int dernier);
    // L'histoire d'un numéro tiré au hasard parmi ceux qui sont sortis sur la plage (rien
    // quand aucun ne l'est).
    void MontrerHistoriqueNumeroHasard(int premier, int dernier);
    int NumeroHistorique() const { return historique_.Numero; }
    int NbSortiesHistorique() const { return nbSorties_; }
    void RadioButton3Click();
    void RadioButton4Click();
    void AdvStringGrid3RightClickCell(int rangee, int colonne);
    void BitBtnWithColor16Click();

private:
    // L'histoire de numero s'il est sorti sur la plage, sinon d'un numéro sorti tiré au hasard
    // (NumeroSortiSurPlage) ; rien quand aucun ne l'est.
    void MontrerNumeroSorti(int numero, int premier, int dernier);
    // Les valeurs d'une rangée de la grille de « Numéros » sur la plage premier à dernier.
    void RemplirHistoriqueNumero(int numero, int nbSorties, int ecartActuel, int ecartMax, int suiteActuelle,
                                 int suiteMax, int premier, int dernier);
    QWidget *ConstruireResume(QWidget *parent);
    // Les lignes de la vue, montrées dans la grille (le dernier tirage en tête).
    void EcrireLignesHistorique(std::vector<LigneHistorique> lignes);

    QString ExporterHistorique(const QString &chemin, int format) const;

    QLabel *Label51 = nullptr;
    QLabel *RxLabel20 = nullptr;
    QWidget *Notebook5 = nullptr;
    GrilleChaines *AdvStringGrid3 = nullptr;
    QLabel *Label41 = nullptr, *Label43 = nullptr, *Label45 = nullptr, *Label47 = nullptr, *Label49 = nullptr;
    QLabel *Label50 = nullptr;
    QPushButton *BitBtnWithColor16 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;

    HistoriqueNumero historique_; // numéro, plage et tirages de l'historique montré
    int nbSorties_ = 0;
    ResumeHistorique resume_;             // écarts et suites du numéro, sous la grille
    std::vector<LigneHistorique> lignes_; // les lignes de la vue montrée (sorties ou tout)
    QString fichierExport_;               // fichier du dernier export (proposé au suivant)
};
