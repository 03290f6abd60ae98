#pragma once
// Mise en place d'un graphique pour une taille donnée : zone du tracé, projection,
// bornes affichées des axes et profondeur de chaque série. Interne au graphique.

#include "platform/graphique/Axe.h"
#include "platform/graphique/Projection3D.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <optional>
#include <vector>

struct DispositionGraphique {
    QRectF cadre; // tout le graphique
    QRectF zone;  // le pavé du tracé projeté y tient exactement
    double largeur = 1, hauteur = 1, profondeur = 0;
    // Où vont les bornes de chaque axe dans le repère : de debutU à debutU + longueurU (et de
    // même en v). Un axe aux bornes fixées est retiré des bords du tracé de la place des
    // pointeurs et des marques, de sorte qu'un point à sa borne y reste entier.
    double debutU = 0, longueurU = 1, debutV = 0, longueurV = 1;
    Projection3D projection;
    BornesAxe bas{0, 1}, gauche{0, 1};
    bool basInverse = false, gaucheInverse = false;
    // Profondeur du devant de la tranche de chaque série : les points de la première sont
    // sur le plan des libellés des axes, au niveau de leurs valeurs.
    std::vector<double> profondeursSeries;
    QFont policeMarques;

    // Valeur d'axe <-> coordonnée du repère (u de 0 à largeur, v de 0 à hauteur).
    double U(double x) const;
    double V(double y) const;
    double X(double u) const;
    double Y(double v) const;
    bool DansBornes(double x, double y) const;
    QPointF Ecran(double x, double y, double w) const { return projection.Projeter(U(x), V(y), w); }
    // Valeurs (x, y) sous une position de l'écran, dans le plan de profondeur w.
    std::optional<QPointF> Valeurs(const QPointF &ecran, double w) const;
};

// Place à laisser aux pointeurs et aux marques des points au bord du tracé, en unités du
// repère : de chaque côté (gauche et droite), dessous et dessus (les marques sont au-dessus).
struct RetraitsTrace {
    double cote = 0, dessous = 0, dessus = 0;
};

// Cadre voulu de la marque d'un point : son texte, avec une marge de part et d'autre, centré
// au-dessus du pointeur (de demi-hauteur donnée) de ce centre.
QRectF CadreMarque(const QFontMetricsF &mesure, const QString &texte, const QPointF &centre, int demiHauteur);

// Place les marques des points, dans l'ordre : une marque qui chevaucherait une marque déjà
// posée monte au-dessus d'elle, de sorte que les textes voisins ne se mêlent jamais.
std::vector<QRectF> PlacerMarques(const std::vector<QRectF> &voulues);
