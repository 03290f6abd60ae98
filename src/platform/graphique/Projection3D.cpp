/*
 * Builds an affine mapping from the chart's (u, v, w) frame to screen pixels. BaseDuMode picks a
 * direction vector per axis for the mode, Ajustee projects the eight corners of the box and scales
 * and offsets the result to fill the zone, and Projeter applies the mapping. Retrouver inverts it
 * for a fixed depth by solving a 2×2 system.
 */
#include "platform/graphique/Projection3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

struct Base {
    QPointF eu, ev, ew; // y vers le haut, avant mise à l'échelle
};

Base BaseDuMode(ModeProjection mode, int rotation, int elevation)
{
    switch (mode) {
    case ModeProjection::Plan:
        return {{1, 0}, {0, 1}, {0, 0}};
    case ModeProjection::Oblique: {
        // cos 45° ≈ 0.707 on both components, so depth moves equally right and up.
        const double c = std::cos(std::numbers::pi / 4);
        return {{1, 0}, {0, 1}, {c, c}};
    }
    case ModeProjection::Rotation:
        break;
    }
    // Rotation autour de la verticale (l'observateur passe à droite), puis élévation
    // (l'observateur monte) : le fond part vers le haut et la droite.
    const double a = (360 - rotation) * std::numbers::pi / 180;
    const double b = (360 - elevation) * std::numbers::pi / 180;
    return {{std::cos(a), -std::sin(a) * std::sin(b)},
            {0, std::cos(b)},
            {std::sin(a), std::cos(a) * std::sin(b)}};
}

} // namespace

Projection3D Projection3D::Ajustee(const QRectF &zone, double largeur, double hauteur, double profondeur,
                                   ModeProjection mode, int rotation, int elevation)
{
    const Base base = BaseDuMode(mode, rotation, elevation);
    // Corner (0,0,0) always projects to 0, so starting the extents at 0 is exact.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (double u : {0.0, largeur})
        for (double v : {0.0, hauteur})
            for (double w : {0.0, profondeur}) {
                const QPointF p = u * base.eu + v * base.ev + w * base.ew;
                xMin = std::min(xMin, p.x());
                xMax = std::max(xMax, p.x());
                yMin = std::min(yMin, p.y());
                yMax = std::max(yMax, p.y());
            }
    constexpr double Minuscule = 1e-9;
    // A flat extent falls back to scale 1 to avoid dividing by almost zero. Scaling x and y
    // separately lets the box fill the zone exactly.
    const double sx = xMax - xMin > Minuscule ? zone.width() / (xMax - xMin) : 1;
    const double sy = yMax - yMin > Minuscule ? zone.height() / (yMax - yMin) : 1;
    // y is negated because screen y grows downward.
    const auto versEcran = [sx, sy](QPointF e) { return QPointF(e.x() * sx, -e.y() * sy); };
    Projection3D projection;
    // This origin puts the lowest projected x at zone.left and the lowest y at zone.bottom, so the
    // highest y lands on zone.top.
    projection.origine_ = QPointF(zone.left() - xMin * sx, zone.bottom() + yMin * sy);
    projection.eu_ = versEcran(base.eu);
    projection.ev_ = versEcran(base.ev);
    projection.ew_ = versEcran(base.ew);
    return projection;
}

QPointF Projection3D::Projeter(double u, double v, double w) const
{
    return origine_ + u * eu_ + v * ev_ + w * ew_;
}

std::optional<QPointF> Projection3D::Retrouver(const QPointF &ecran, double w) const
{
    // The determinant of the projected u and v vectors is zero when the plane is seen edge-on, for
    // example elevation 270, where cos b = 0 flattens ev.
    const double determinant = eu_.x() * ev_.y() - ev_.x() * eu_.y();
    if (std::abs(determinant) < 1e-9)
        return std::nullopt;
    // The depth offset is removed first, then Cramer's rule gives u and v.
    const QPointF d = ecran - origine_ - w * ew_;
    return QPointF((d.x() * ev_.y() - ev_.x() * d.y()) / determinant,
                   (eu_.x() * d.y() - d.x() * eu_.y()) / determinant);
}
