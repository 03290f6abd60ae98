#pragma once
// Tableau des rapports d'un tirage de l'onglet « Résultats » : colonnes « RANGS »,
// « GAGNANTS », « RAPPORTS » et « N » (cachée), une rangée par rang de gain (neuf pour un
// premier tirage, quatre pour un second) ; la chance des rangs est dessinée par l'image « C ».
// Texte blanc en Arial sur fond sarcelle, cadré à droite ; en-têtes et noms des rangs en noir
// et gras, ces noms à gauche et en haut, en 9 points à l'échelle de l'écran. Les cellules se
// dessinent par la peinture des grilles de la plate-forme.
// Seules les cellules des gagnants et des rapports se saisissent, en mode de mise à jour, par la
// saisie de chiffres de la plate-forme.
// En consultation des grilles, la colonne « N » montre les grilles simples gagnantes de la
// grille consultée ; une rangée gagnante passe en texte noir sur dégradés. Les bulles disent
// les montants en francs et les facteurs de gain.

#include "core/app/Tirages.h"
#include "platform/grille/PeintureCellule.h"

#include <array>
#include <cstdint>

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
    // Texte d'une cellule posé par le programme (gardé à part : une saisie refusée y revient)
    // et le dernier texte ainsi posé.
    void FixerTexte(int rangee, int colonne, const QString &texte);
    QString DernierTexteFixe(int rangee, int colonne) const;
    // Une cellule des gagnants ou des rapports est-elle vide ?
    bool ChampsVides() const;
    // Les cellules des gagnants et des rapports se saisissent-elles ?
    void PermettreSaisie(bool saisie);

    // Colonne « N » de la consultation : montrée ou cachée (la grille s'élargit ou se
    // resserre d'autant), remplie (grilles simples gagnantes par rang, vide pour 0) ou vidée.
    void MontrerColonneGagnants(bool visible);
    void AfficherGagnants(const std::array<std::int32_t, NbRangsRapport> &gagnants);
    void EffacerGagnants();
    // Taux de l'euro des bulles en francs.
    void FixerTauxEuro(double taux) { tauxEuro_ = taux; }
    // La monnaie des rapports montrés.
    const QString &Monnaie() const { return monnaie_; }

    // Aspect d'une cellule : fond (ou dégradé d'une rangée gagnante), texte, police, cadrage.
    ApparenceCellule Apparence(int rangee, int colonne) const;
    // Conteneur d'images des noms des rangs (« C », la chance).
    const ImagesGrille &Images() const { return images_; }

protected:
    bool viewportEvent(QEvent *evenement) override;

private:
    // La largeur des colonnes montrées et du cadre.
    void AjusterLargeur();
    // La cellule « N » d'une rangée, et le rapport de la rangée repeint avec elle.
    void EcrireGagnants(int rangee, const QString &texte);
    // L'image « C » des noms des rangs, à la hauteur d'une ligne de leur police.
    void FixerImageChance(const QFont &policeRangs);

    ImagesGrille images_;
    QString monnaie_;
    double tauxEuro_ = 6.55957;
    bool tirageAffiche_ = false;
};
