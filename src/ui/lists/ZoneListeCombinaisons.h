#pragma once
// La liste de l'onglet « Combinaisons N » et ce qui l'entoure : ListBox montre les lignes de
// résultats d'une recherche ou les premières fiches de la liste en mémoire (rangées faites à la
// demande), en couleur selon les bornes sauf en manipulation de listes ; les jauges de
// progression (CGauge pour les recherches, CGauge1), le temps de calcul, les comptes « Liste : »
// et « Mémoire : », le numéro de la rangée cliquée (« ind: ») et le bouton « &Détails ».
//
// La zone suit la liste en mémoire qu'annonce la session : « Mémoire : » la compte, les
// rangées qui la montrent sont relues, et une liste vidée efface le temps de calcul, qui était
// celui d'une liste qui n'est plus. Aucun temps ne reste sous une ListBox vidée.

#include "core/lists/EtatListes.h"

#include <QStringList>
#include <QWidget>

class DelegueLignes;
class ListeLignes;
class QAbstractItemDelegate;
class QLabel;
class Jauge;
class QPushButton;
class Session;

class ZoneListeCombinaisons : public QWidget
{
    Q_OBJECT
public:
    ZoneListeCombinaisons(const Session &session, QWidget *parent);

    ListeLignes *ListBox = nullptr;
    Jauge *CGauge = nullptr;
    Jauge *CGauge1 = nullptr;
    QLabel *LabelTemps = nullptr;
    QLabel *LabelCombEnListe = nullptr;
    QLabel *LabelCombEnMemoire = nullptr;
    QLabel *RxLabelIndice = nullptr;
    QPushButton *BitBtnWithColor1 = nullptr;

    // La hauteur des rangées en couleur à l'échelle.
    void MettreAEchelle(double facteurZoom);
    // Les lignes de résultats montrées, ou les premières fiches de la liste en mémoire.
    void AfficherLignes(const QStringList &lignes);
    // Des lignes reçues d'une recherche en cours, au bout de celles montrées.
    void AjouterLignes(const QStringList &lignes);
    const QStringList &Lignes() const { return lignes_; }
    // Les rangées que ListBox montre, et le texte de chacune.
    qsizetype NbRangees() const;
    QString Ligne(qsizetype rangee) const;
    bool MontreMemoire() const { return afficheMemoire_; }
    // ListBox montre la liste en mémoire (au plus la capacité de la liste) ; sans taille, elle
    // est vidée.
    void RemplirListeMemoire();
    // ListBox vidée, « Liste : » et le temps de calcul aussi : c'était celui de ses rangées.
    void Vider();
    // « Liste : » : le nombre de rangées montrées, vide quand il n'y en a aucune.
    void AfficherCompteListe();
    // Manipulation de listes : dessin ordinaire et rangées glissables ; sinon en couleur.
    void FixerManipulation(bool manipulation);

private:
    // Une liste annoncée : la liste en mémoire est recomptée et relue.
    void SuivreListe(ListeStockee quelle);
    qsizetype RangeesMemoire() const;

    const Session &session_;
    DelegueLignes *delegueListe_ = nullptr;          // rangées en couleur (modes 0 et 1)
    QAbstractItemDelegate *standardListe_ = nullptr; // dessin ordinaire (mode 2)
    QStringList lignes_;
    bool afficheMemoire_ = false;
};
