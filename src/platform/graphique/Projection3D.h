#pragma once
// Projection du repère d'un graphique sur l'écran.
// Le repère : u vers la droite, v vers le haut, w en profondeur (0 = plan de face).
// La projection est affine : écran = origine + u·eu + v·ev + w·ew (pixels, y vers le bas).

#include <QPointF>
#include <QRectF>
#include <optional>

enum class ModeProjection {
    Plan,    // 2D : pas de profondeur
    Oblique, // 3D orthogonale : le fond décalé à 45° vers le haut et la droite
    Rotation // 3D tournée : rotation et élévation en degrés (360 = vue de face)
};

class Projection3D
{
public:
    // Projection qui fait tenir exactement le pavé [0, largeur] x [0, hauteur] x [0, profondeur]
    // dans la zone donnée.
    static Projection3D Ajustee(const QRectF &zone, double largeur, double hauteur, double profondeur,
                                ModeProjection mode, int rotation, int elevation);

    QPointF Projeter(double u, double v, double w) const;
    // (u, v) du point du plan de profondeur w qui se projette en ecran ; rien si ce plan
    // est vu par la tranche.
    std::optional<QPointF> Retrouver(const QPointF &ecran, double w) const;

private:
    QPointF origine_, eu_, ev_, ew_;
};
