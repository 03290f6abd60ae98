#include "platform/graphique/DispositionGraphique.h"

#include "platform/graphique/Graphique.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace
{

constexpr double Marge = 8;
constexpr double Graduation = 4;

double Etendue(const BornesAxe &b)
{
    const double e = b.maximum - b.minimum;
    return std::abs(e) < 1e-12 ? 1 : e;
}

double Fraction(double valeur, const BornesAxe &b, bool inverse)
{
    const double f = (valeur - b.minimum) / Etendue(b);
    return inverse ? 1 - f : f;
}

double Valeur(double fraction, const BornesAxe &b, bool inverse)
{
    return b.minimum + (inverse ? 1 - fraction : fraction) * Etendue(b);
}

// Élargit des bornes automatiques de marges données en pixels sur une longueur donnée.
BornesAxe AvecMarges(BornesAxe b, double longueur, double margeBas, double margeHaut)
{
    const double utile = longueur - margeBas - margeHaut;
    if (utile < 10)
        return b;
    const double parPixel = (b.maximum - b.minimum) / utile;
    return {b.minimum - margeBas * parPixel, b.maximum + margeHaut * parPixel};
}

} // namespace

double DispositionGraphique::U(double x) const
{
    return Fraction(x, bas, basInverse) * largeur;
}

double DispositionGraphique::V(double y) const
{
    return Fraction(y, gauche, gaucheInverse) * hauteur;
}

double DispositionGraphique::X(double u) const
{
    return Valeur(u / largeur, bas, basInverse);
}

double DispositionGraphique::Y(double v) const
{
    return Valeur(v / hauteur, gauche, gaucheInverse);
}

bool DispositionGraphique::DansBornes(double x, double y) const
{
    const auto dans = [](double valeur, const BornesAxe &b) {
        const double tolerance = 1e-9 * std::abs(Etendue(b));
        return valeur >= std::min(b.minimum, b.maximum) - tolerance &&
               valeur <= std::max(b.minimum, b.maximum) + tolerance;
    };
    return dans(x, bas) && dans(y, gauche);
}

std::optional<QPointF> DispositionGraphique::Valeurs(const QPointF &ecran, double w) const
{
    const auto uv = projection.Retrouver(ecran, w);
    if (!uv)
        return std::nullopt;
    return QPointF(X(uv->x()), Y(uv->y()));
}

DispositionGraphique Graphique::CalculerDisposition(const QSizeF &taille) const
{
    DispositionGraphique d;
    d.cadre = QRectF(QPointF(0, 0), taille);
    d.basInverse = axeBas_.inverse_;
    d.gaucheInverse = axeGauche_.inverse_;
    d.policeMarques = font();
    d.policeMarques.setPointSizeF(std::max(5.0, font().pointSizeF() - 1));

    // Bornes avant les marges : zoom, sinon programme, sinon points.
    const auto extremes = Extremes();
    const auto bornesBrutes = [&extremes](const Axe &axe, bool horizontal) -> BornesAxe {
        if (axe.vue_)
            return *axe.vue_;
        if (!axe.automatique_)
            return axe.bornes_;
        if (!extremes)
            return {0, 1};
        BornesAxe b = horizontal ? BornesAxe{extremes->xMin, extremes->xMax}
                                 : BornesAxe{extremes->yMin, extremes->yMax};
        if (b.maximum - b.minimum < 1e-12)
            b = {b.minimum - 1, b.maximum + 1};
        return b;
    };
    d.bas = bornesBrutes(axeBas_, true);
    d.gauche = bornesBrutes(axeGauche_, false);

    // Place des titres et des libellés autour de la zone.
    const QFontMetricsF mesure(font());
    const QFontMetricsF mesureTitre(policeTitre_);
    double largeurLibellesGauche = 0;
    if (axeGauche_.style_ == StyleLibelles::Valeurs) {
        for (double v : {d.gauche.minimum, d.gauche.maximum, (d.gauche.minimum + d.gauche.maximum) / 2})
            largeurLibellesGauche =
                std::max(largeurLibellesGauche, mesure.horizontalAdvance(TexteValeurGraphique(v)));
    } else if (!series_.empty()) {
        const Serie &premiere = *series_.front();
        for (int i = 0; i < premiere.NbPoints(); ++i)
            largeurLibellesGauche =
                std::max(largeurLibellesGauche, mesure.horizontalAdvance(premiere.PointNumero(i).etiquette));
    }
    // Sous le titre, la place des marques des points du haut du tracé.
    const bool marques = std::any_of(series_.begin(), series_.end(),
                                     [](const auto &serie) { return serie->marquesVisibles_; });
    const double hauteurMarques = marques ? QFontMetricsF(d.policeMarques).height() + 2 : 0;
    const double haut =
        Marge + titre_.size() * mesureTitre.height() + (titre_.isEmpty() ? 0 : Marge) + hauteurMarques;
    const double gauche = Marge + (axeGauche_.titre_.isEmpty() ? 0 : mesure.height() + Marge) +
                          largeurLibellesGauche + Graduation + 4;
    const double basZone = Marge + (axeBas_.titre_.isEmpty() ? 0 : mesure.height() + Marge / 2) +
                           mesure.height() + Graduation + 4;
    const double droite = Marge + mesure.horizontalAdvance(QStringLiteral("000")) / 2;
    d.zone = QRectF(gauche, haut, std::max(20.0, taille.width() - gauche - droite),
                    std::max(20.0, taille.height() - haut - basZone));

    // Repère et projection.
    d.largeur = d.zone.width();
    d.hauteur = d.zone.height();
    d.profondeur = vue3D_ ? profondeur_ / 100.0 * std::min(d.largeur, d.hauteur) : 0;
    const ModeProjection mode = !vue3D_        ? ModeProjection::Plan
                                : orthogonale_ ? ModeProjection::Oblique
                                               : ModeProjection::Rotation;
    d.projection =
        Projection3D::Ajustee(d.zone, d.largeur, d.hauteur, d.profondeur, mode, rotation_, elevation_);
    const int nbSeries = std::max(1, NbSeries());
    for (int i = 0; i < NbSeries(); ++i)
        d.profondeursSeries.push_back(i * d.profondeur / nbSeries);

    // Marges des axes automatiques : les pointeurs et les marques restent dans le tracé.
    int demiLargeur = 0, demiHauteur = 0;
    for (const auto &serie : series_) {
        demiLargeur = std::max(demiLargeur, serie->demiLargeur_);
        demiHauteur = std::max(demiHauteur, serie->demiHauteur_);
    }
    if (!axeBas_.vue_ && axeBas_.automatique_)
        d.bas = AvecMarges(d.bas, d.largeur, demiLargeur + 2, demiLargeur + 2);
    if (!axeGauche_.vue_ && axeGauche_.automatique_) {
        const double dessous = demiHauteur + 2;
        const double dessus = dessous + hauteurMarques;
        d.gauche = d.gaucheInverse ? AvecMarges(d.gauche, d.hauteur, dessus, dessous)
                                   : AvecMarges(d.gauche, d.hauteur, dessous, dessus);
    }
    return d;
}

std::vector<QRectF> PlacerMarques(const std::vector<QRectF> &voulues)
{
    std::vector<QRectF> posees;
    posees.reserve(voulues.size());
    for (QRectF marque : voulues) {
        for (bool deplacee = true; deplacee;) {
            deplacee = false;
            for (const QRectF &posee : posees)
                if (marque.intersects(posee)) {
                    marque.moveBottom(posee.top());
                    deplacee = true;
                }
        }
        posees.push_back(marque);
    }
    return posees;
}
