#include "platform/graphique/DispositionGraphique.h"

#include "platform/graphique/Graphique.h"

#include <QFontMetricsF>
#include <QLineF>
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

constexpr double MargeMarque = 2;            // de part et d'autre du texte d'une marque
constexpr double LongueurUtileMinimale = 10; // en deçà, un axe garde toute la longueur du tracé

// Élargit des bornes automatiques des marges données sur une longueur donnée, qui les dépasse.
BornesAxe AvecMarges(BornesAxe b, double longueur, double margeBas, double margeHaut)
{
    const double parUnite = (b.maximum - b.minimum) / (longueur - margeBas - margeHaut);
    return {b.minimum - margeBas * parUnite, b.maximum + margeHaut * parUnite};
}

} // namespace

QRectF CadreMarque(const QFontMetricsF &mesure, const QString &texte, const QPointF &centre, int demiHauteur)
{
    const double largeur = mesure.horizontalAdvance(texte) + 2 * MargeMarque;
    const double bas = qRound(centre.y()) - demiHauteur - 1;
    return {qRound(centre.x()) - largeur / 2, bas - mesure.height(), largeur, mesure.height()};
}

double DispositionGraphique::U(double x) const
{
    return debutU + Fraction(x, bas, basInverse) * longueurU;
}

double DispositionGraphique::V(double y) const
{
    return debutV + Fraction(y, gauche, gaucheInverse) * longueurV;
}

double DispositionGraphique::X(double u) const
{
    return Valeur((u - debutU) / longueurU, bas, basInverse);
}

double DispositionGraphique::Y(double v) const
{
    return Valeur((v - debutV) / longueurV, gauche, gaucheInverse);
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

    // Les pointeurs et les marques des points restent dans le tracé : les bornes d'un axe
    // automatique s'élargissent de leur place, celles d'un axe fixé par le programme sont
    // retirées d'autant des bords ; un zoom montre le rectangle choisi, bord à bord.
    const RetraitsTrace r = CalculerRetraits(d, hauteurMarques);
    d.longueurU = d.largeur;
    d.longueurV = d.hauteur;
    if (!axeBas_.vue_ && d.largeur - 2 * r.cote >= LongueurUtileMinimale) {
        if (axeBas_.automatique_) {
            d.bas = AvecMarges(d.bas, d.largeur, r.cote, r.cote);
        } else {
            d.debutU = r.cote;
            d.longueurU = d.largeur - 2 * r.cote;
        }
    }
    if (!axeGauche_.vue_ && d.hauteur - r.dessous - r.dessus >= LongueurUtileMinimale) {
        if (axeGauche_.automatique_) {
            d.gauche = d.gaucheInverse ? AvecMarges(d.gauche, d.hauteur, r.dessus, r.dessous)
                                       : AvecMarges(d.gauche, d.hauteur, r.dessous, r.dessus);
        } else {
            d.debutV = r.dessous;
            d.longueurV = d.hauteur - r.dessous - r.dessus;
        }
    }
    return d;
}

RetraitsTrace Graphique::CalculerRetraits(const DispositionGraphique &d, double hauteurMarques) const
{
    // Pixels de l'écran par unité du repère, le long de u et de v.
    const QPointF origine = d.projection.Projeter(0, 0, 0);
    const double parU = QLineF(origine, d.projection.Projeter(1, 0, 0)).length();
    const double parV = QLineF(origine, d.projection.Projeter(0, 1, 0)).length();
    const auto unites = [](double pixels, double parUnite) {
        return parUnite > 1e-9 ? pixels / parUnite : 0;
    };
    // Les pointeurs : 2 pixels de plus pour l'arrondi de leur centre et leur fuite en 3D.
    double cote = 0, dessous = 0;
    for (const auto &serie : series_) {
        cote = std::max(cote, unites(serie->demiLargeur_ + 2.0, parU));
        dessous = std::max(dessous, unites(serie->demiHauteur_ + 2.0, parV));
    }
    // Une marque plus large que son pointeur, à la fraction f < 1/2 de la largeur depuis le bord
    // le plus proche, demande le retrait c tel que c + f (largeur - 2c) atteigne sa demi-largeur
    // (1 pixel de plus pour le contour de son texte) : seuls comptent les points près des bords.
    const QFontMetricsF mesure(d.policeMarques);
    for (const auto &serie : series_) {
        if (!serie->marquesVisibles_)
            continue;
        for (int i = 0; i < serie->NbPoints(); ++i) {
            const Serie::Point &p = serie->points_[i];
            const double fraction = Fraction(p.x, d.bas, d.basInverse);
            const double f = std::min(fraction, 1 - fraction);
            if (f < 0 || f >= 0.5 || (ecretage_ && !d.DansBornes(p.x, p.y)))
                continue;
            const double demiMarque =
                unites(CadreMarque(mesure, serie->TexteMarque(i), {}, 0).width() / 2 + 1, parU);
            cote = std::max(cote, (demiMarque - f * d.largeur) / (1 - 2 * f));
        }
    }
    return {cote, dessous, dessous + unites(hauteurMarques, parV)};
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
