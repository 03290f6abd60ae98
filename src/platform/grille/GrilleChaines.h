#pragma once
// Grille de chaînes : une table de textes dont la rangée 0 est l'en-tête (fixe) et dont
// les premières colonnes peuvent être fixes (elles ne défilent pas horizontalement).
// Tri par clic sur l'en-tête (MAJ+clic ajoute une clé secondaire), comparaison propre
// à une colonne, colonne numérotée qui garde les rangs au tri, cellules de progression,
// dégradés, images dans les textes (<IMG src="nom">), bulles et indices par cellule,
// exports. Les coordonnées sont toujours (colonne, rangée), rangée 0 = en-tête.
// À l'échelle de la fenêtre, les rangées de données gardent la hauteur que le code leur fixe ;
// tant qu'il n'en fixe aucune, elles prennent au ratio leur hauteur de conception (ChangerEchelle).

#include "platform/MiseAEchelle.h"
#include "platform/grille/ExportGrille.h"
#include "platform/grille/ModeleGrille.h"
#include "platform/grille/PeintureCellule.h"
#include <QTableView>
#include <functional>
#include <set>
#include <vector>

class Bulle;

// Bulle d'une cellule : un titre (sa première ligne), un texte et une couleur de
// fond. Sans titre ni texte, aucune bulle ne s'affiche.
struct BulleCellule {
    QString titre;
    QString texte;
    QColor couleur{255, 255, 0};
    bool Vide() const { return titre.isEmpty() && texte.isEmpty(); }
};

class GrilleChaines : public QTableView, public ControleAEchelle
{
    Q_OBJECT
public:
    explicit GrilleChaines(QWidget *parent = nullptr);
    ~GrilleChaines() override;

    // Dimensions (rangée d'en-tête comprise dans le nombre de rangées).
    void FixerTaille(int colonnes, int rangees);
    void FixerNbRangees(int rangees);
    int NbColonnes() const;
    int NbRangees() const;
    void FixerNbColonnesFixes(int colonnes);

    // Textes et cellules de progression (le texte d'une telle cellule est sa valeur).
    QString Cellule(int colonne, int rangee) const;
    void FixerCellule(int colonne, int rangee, const QString &texte);
    void FixerProgression(int colonne, int rangee, int minimum, int maximum);
    void RetirerProgression(int colonne, int rangee);
    bool EstProgression(int colonne, int rangee) const;

    // Donnée d'une rangée, posée par qui la remplit (l'indice de sa ligne chez lui ; -1 sans) :
    // elle suit sa rangée au tri, et dit quelle ligne une rangée montre sans relire ses textes.
    void FixerDonneeRangee(int rangee, int donnee);
    int DonneeRangee(int rangee) const;

    // Colonne qui affiche le rang de chaque rangée (1, 2...) et ne bouge pas au tri.
    void FixerColonneNumerotee(int colonne);

    // Suspend les mises à jour de l'affichage (les appels s'imbriquent).
    void DebutMiseAJour();
    void FinMiseAJour();

    // Tailles en pixels : la rangée 0 est la hauteur de l'en-tête.
    void FixerLargeurColonne(int colonne, int largeur);
    int LargeurColonne(int colonne) const;
    void FixerHauteurRangee(int rangee, int hauteur);
    int HauteurRangee(int rangee) const;
    void FixerHauteurRangeesParDefaut(int hauteur); // toutes les rangées de données
    void ChangerEchelle(double ratio) override;
    int LargeurTrait() const; // épaisseur des lignes de la grille
    void MasquerColonne(int colonne, bool masquee);
    void MasquerRangee(int rangee, bool masquee);
    bool RangeeMasquee(int rangee) const;

    // Aspect : cellules normales, cellules fixes (en-tête et colonnes fixes), barres.
    void FixerApparenceNormale(const ApparenceCellule &apparence);
    const ApparenceCellule &ApparenceNormale() const { return apparenceNormale_; }
    void FixerApparenceFixe(const ApparenceCellule &apparence);
    const ApparenceCellule &ApparenceFixe() const { return apparenceFixe_; }
    void FixerSelectionVisible(bool visible);
    // Aspect final d'une cellule : aspect de base, puis SurApparence.
    ApparenceCellule Apparence(int colonne, int rangee) const;

    // Conteneur d'images des balises <IMG src="nom">.
    void AjouterImage(const QString &nom, const QImage &image, const QString &texteRemplacement = {});
    const ImagesGrille &Images() const { return images_; }

    // Tri.
    void FixerComparaison(int colonne, Comparaison comparaison); // vide : comparaison par défaut
    void FixerTriable(int colonne, bool triable);
    bool Triable(int colonne) const;
    void Trier(const std::vector<CleTri> &cles);
    const std::vector<CleTri> &IndicesTri() const;
    void FixerIndicesTri(const std::vector<CleTri> &cles); // indication seule, sans trier
    // Ce que fait un clic sur l'en-tête de la colonne (secondaire : MAJ enfoncée).
    void CliquerEnTete(int colonne, bool secondaire);

    // Rangée courante (-1 : aucune).
    void FixerRangeeCourante(int rangee);
    int RangeeCourante() const;

    // Bulles et indices.
    void FixerBullesActives(bool actives) { bullesActives_ = actives; }
    BulleCellule Bulle(int colonne, int rangee) const;
    QString Indice(int colonne, int rangee) const;
    bool BulleAffichee() const;
    QString TexteBulleAffichee() const; // lignes séparées par "\n"
    // Montre la bulle de la cellule, ou sinon son indice, au point donné de l'écran.
    void MontrerAide(const QPoint &pointEcran, int colonne, int rangee);
    // Menu contextuel demandé au point donné de l'écran, sur les cellules, les colonnes fixes
    // ou l'en-tête : avec Qt::CustomContextMenu, la grille émet customContextMenuRequested en
    // coordonnées de sa zone de cellules (viewport), comme toute zone à défilement. Faux sans
    // cette politique.
    bool DemanderMenuContextuel(const QPoint &pointEcran);

    // Redessine toute la grille (après un changement de ce que lisent les rappels).
    void Rafraichir();

    // Texte que l'écran montre d'une cellule : celui d'une barre de progression (« 75% »)
    // plutôt que sa valeur (« 7500 »).
    QString TexteAffiche(int colonne, int rangee) const;

    // Contenu exportable : rangées et colonnes visibles, en-tête compris ; les barres de
    // progression donnent leur valeur, ou le texte de l'écran quand textesAffiches.
    TableExport ContenuExport(bool textesAffiches = false) const;

    // Dessin d'une cellule (utilisé par l'en-tête et le délégué des cellules).
    void PeindreCellule(QPainter &peintre, const QRect &rect, int colonne, int rangee,
                        bool selectionnee) const;

    // Rappels, équivalents des événements de la grille ; tous facultatifs.
    std::function<void(int colonne, int rangee, ApparenceCellule &apparence)> SurApparence;
    std::function<QString(int colonne, int rangee)> SurIndice;
    std::function<BulleCellule(int colonne, int rangee)> SurBulle;

signals:
    void celluleCliquee(int colonne, int rangee);
    void celluleDoubleCliquee(int colonne, int rangee);
    void celluleCliqueeDroite(int colonne, int rangee);
    void triParClic(int colonne); // après le tri fait par un clic sur l'en-tête

protected:
    bool viewportEvent(QEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void HauteurRangeesParDefaut(int hauteur);
    void SynchroniserRangeesMasquees();
    void PlacerColonnesFixes();
    void CacherBulle();
    // Aide, clic droit, menu contextuel et sortie de la souris sur une vue de la grille (elle-même
    // ou ses colonnes fixes).
    bool TraiterEvenementVue(QTableView *vue, QEvent *evenement);

    ModeleGrille *modele_;
    QTableView *colonnesFixes_ = nullptr; // posée sur le bord gauche, ne défile pas horizontalement
    ::Bulle *bulle_;
    QPoint celluleBulle_{-1, -1};
    ApparenceCellule apparenceNormale_;
    ApparenceCellule apparenceFixe_;
    const AspectProgression aspectProgression_;
    ImagesGrille images_;
    std::set<int> nonTriables_;
    int nbColonnesFixes_ = 0;
    int hauteurRangeesConception_ = 0; // celle de la vue de Qt
    bool rangeesFixees_ = false;       // par le code (FixerHauteurRangeesParDefaut)
    bool selectionVisible_ = true;
    bool bullesActives_ = true;
};

// La ligne de lignes que montre une rangée de la grille, quel que soit son tri, quand la
// donnée de ses rangées est l'indice de leur ligne ; nulle pour une rangée sans ligne.
template <class Ligne>
const Ligne *LigneDeRangee(const GrilleChaines &grille, int rangee, const std::vector<Ligne> &lignes)
{
    const int indice = grille.DonneeRangee(rangee);
    return indice >= 0 && indice < int(lignes.size()) ? &lignes[std::size_t(indice)] : nullptr;
}
