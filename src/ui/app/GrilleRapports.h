#pragma once
// Tableau des rapports d'un tirage de l'onglet « Résultats » : colonnes « RANGS »,
// « GAGNANTS », « RAPPORTS » et « N » (cachée), une rangée par rang de gain (neuf pour un
// premier tirage, quatre pour un second) ; la chance des rangs est dessinée par l'image « C ».
// Seules les cellules des gagnants et des rapports se saisissent, en mode de mise à jour.

#include "core/app/Tirages.h"

#include <QTableWidget>

class GrilleRapports : public QTableWidget
{
    Q_OBJECT
public:
    GrilleRapports(const char *nom, int nbRangs, QWidget *parent = nullptr);

    int NbRangs() const { return rowCount() - 1; }
    // Largeurs et hauteurs de conception à l'échelle de l'écran.
    void MettreAEchelle(double facteurZoom);
    // Gagnants et rapports des rangs du tirage ; sans signal itemChanged.
    void AfficherRapport(const TRapport &rapport, const QString &monnaie);
    // Vide les gagnants et les rapports.
    void Effacer();
    // Une cellule des gagnants ou des rapports est-elle vide ?
    bool ChampsVides() const;
    // Les cellules des gagnants et des rapports se saisissent-elles ?
    void PermettreSaisie(bool saisie);
};
