// Dessin du graphique : panneau, murs, grille, axes, séries, marques et titres.

#include "platform/graphique/DispositionGraphique.h"
#include "platform/graphique/Graphique.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace
{

// Pixels between the frame edge and the titles.
constexpr double Marge = 8;
constexpr double LongueurGraduation = 4;
// Écart le plus petit entre deux libellés d'un axe : le pas des graduations le laisse, et un
// libellé qui le mordrait n'est pas dessiné.
constexpr double EcartLibelles = 4;
// Caps the number of ticks per axis, both when the step is chosen and in the tick loop.
constexpr int MaxGraduations = 1000;
const QColor CouleurTraits(64, 64, 64);
const QColor CouleurGrille(128, 128, 128);

struct Graduation {
    double valeur;
    QString texte;
};

// Pas « rond » suivant : 1, 2, 5 fois une puissance de dix, au-dessus du pas donné.
double PasSuivant(double pas)
{
    // A step of 0.37 gives puissance 0.1 and mantisse 3.7, so 0.5; a step of 2 gives 5. The result
    // is always larger than the input, which lets the step loop end.
    const double puissance = std::pow(10.0, std::floor(std::log10(pas)));
    const double mantisse = pas / puissance;
    if (mantisse < 2 - 1e-9)
        return 2 * puissance;
    if (mantisse < 5 - 1e-9)
        return 5 * puissance;
    return 10 * puissance;
}

// Graduations principales d'un axe gradué en valeurs, espacées d'au moins ecartMinimal pixels.
std::vector<Graduation> GraduationsValeurs(BornesAxe b, double increment, double longueur,
                                           double ecartMinimal)
{
    // The bounds are put in order first, so a reversed pair gives the same ticks.
    const double bas = std::min(b.minimum, b.maximum), haut = std::max(b.minimum, b.maximum);
    const double etendue = haut - bas;
    // A zero, negative or infinite span yields a single tick at bas.
    if (etendue <= 0 || !std::isfinite(etendue))
        return {{bas, TexteValeurGraphique(bas)}};
    // Un pas demandé qui ne laisserait pas deux graduations dans l'étendue (25 pour des
    // valeurs de 0 à 5) cède au pas automatique : l'axe se lit quelles que soient ses valeurs.
    const bool pasDansEtendue =
        increment > 0 && (std::ceil(bas / increment - 1e-9) + 1) * increment <= haut + 1e-9;
    // The automatic start is span/20 rounded up to a round step; a span of 5 gives 0.25, then 0.5.
    double pas = pasDansEtendue ? increment : PasSuivant(etendue / 20);
    // With a length of 300 px and a span of 5, a step of 0.5 spaces ticks 30 px apart; if 40 px is
    // required, the step grows to 1, giving 60 px.
    while (pas * longueur / etendue < ecartMinimal || etendue / pas > MaxGraduations)
        pas = PasSuivant(pas);
    std::vector<Graduation> graduations;
    const double tolerance = pas * 1e-9;
    // The tolerance stops a quotient such as 3.0000000001 from rounding up to the next multiple.
    const double premiere = std::ceil(bas / pas - 1e-9) * pas;
    for (int k = 0; k <= MaxGraduations; ++k) {
        const double v = premiere + k * pas;
        if (v > haut + tolerance)
            break;
        // A value within rounding of zero is written as exactly 0, so no tiny residue appears in
        // its label.
        const double arrondie = std::abs(v) < tolerance ? 0 : v;
        graduations.push_back({arrondie, TexteValeurGraphique(arrondie)});
    }
    return graduations;
}

void DessinerPolygone(QPainter &peintre, std::initializer_list<QPointF> sommets, const QColor &fond)
{
    // A fully transparent colour draws only the outline.
    peintre.setBrush(fond.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fond));
    peintre.drawPolygon(QPolygonF(sommets));
}

} // namespace

void Graphique::Dessiner(QPainter &peintre, const DispositionGraphique &d) const
{
    // Each layer covers the previous one: panel, walls, axes with their grid, titles, and then the
    // series.
    peintre.fillRect(d.cadre, couleurPanneau_);
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setRenderHint(QPainter::TextAntialiasing, true);
    DessinerMurs(peintre, d);
    DessinerAxe(peintre, d, axeGauche_);
    DessinerAxe(peintre, d, axeBas_);
    DessinerTitres(peintre, d);
    // Les points en dernier : un point non écrêté reste visible même hors du tracé.
    for (int s = NbSeries() - 1; s >= 0; --s) {
        DessinerSerie(peintre, d, s);
        DessinerMarques(peintre, d, s);
    }
}

void Graphique::DessinerMurs(QPainter &peintre, const DispositionGraphique &d) const
{
    // u runs along the width, v along the height and w into the depth of the plot frame.
    const auto P = [&d](double u, double v, double w) { return d.projection.Projeter(u, v, w); };
    const double L = d.largeur, H = d.hauteur, D = d.profondeur;
    peintre.setPen(QPen(CouleurTraits, 1));
    DessinerPolygone(peintre, {P(0, 0, D), P(L, 0, D), P(L, H, D), P(0, H, D)}, couleurMurFond_);
    // Without depth the back wall is the plot area itself, and the side and floor walls would have
    // no area.
    if (D <= 0)
        return;
    DessinerPolygone(peintre, {P(0, 0, 0), P(0, 0, D), P(0, H, D), P(0, H, 0)}, couleurMurGauche_);
    DessinerPolygone(peintre, {P(0, 0, 0), P(L, 0, 0), P(L, 0, D), P(0, 0, D)}, couleurMurBas_);
}

void Graphique::DessinerAxe(QPainter &peintre, const DispositionGraphique &d, const Axe &axe) const
{
    const bool horizontal = axe.position_ == PositionAxe::Bas;
    const BornesAxe bornes = horizontal ? d.bas : d.gauche;
    const double longueur = horizontal ? d.largeur : d.hauteur;
    const double D = d.profondeur;
    const QFontMetricsF mesure(font());
    // Coordonnée du repère le long de l'axe.
    const auto position = [&](double valeur) { return horizontal ? d.U(valeur) : d.V(valeur); };
    const auto pied = [&](double t, double w) {
        return horizontal ? d.projection.Projeter(t, 0, w) : d.projection.Projeter(0, t, w);
    };

    std::vector<Graduation> graduations;
    if (axe.style_ == StyleLibelles::Valeurs) {
        // On the horizontal axis the minimum gap is the wider of the minimum and maximum labels
        // plus EcartLibelles; on the vertical axis it is 1.3 font heights.
        const double ecart = horizontal
                                 ? std::max(mesure.horizontalAdvance(TexteValeurGraphique(bornes.minimum)),
                                            mesure.horizontalAdvance(TexteValeurGraphique(bornes.maximum))) +
                                       EcartLibelles
                                 : mesure.height() * 1.3;
        graduations = GraduationsValeurs(bornes, axe.increment_, longueur, ecart);
    } else if (!series_.empty()) {
        const Serie &premiere = *series_.front();
        for (int i = 0; i < premiere.NbPoints(); ++i) {
            const Serie::Point &p = premiere.PointNumero(i);
            const double valeur = horizontal ? p.x : p.y;
            if (d.DansBornes(horizontal ? valeur : bornes.minimum, horizontal ? d.gauche.minimum : valeur))
                graduations.push_back({valeur, p.etiquette});
        }
    }

    // Libellés (sautés quand ils chevaucheraient le précédent), graduations et grille.
    peintre.setFont(font());
    // This stays null until the first label is drawn, so the first label is never skipped.
    QRectF precedent;
    for (const Graduation &g : graduations) {
        const double t = position(g.valeur);
        const QPointF p = pied(t, 0);
        const QSizeF taille(mesure.horizontalAdvance(g.texte), mesure.height());
        const QRectF cadre =
            horizontal ? QRectF(QPointF(p.x() - taille.width() / 2, p.y() + LongueurGraduation + 1), taille)
                       : QRectF(QPointF(p.x() - LongueurGraduation - 3 - taille.width(),
                                        p.y() - taille.height() / 2),
                                taille);
        const double demi = EcartLibelles / 2;
        // A label whose box, widened by half of EcartLibelles on each side, meets the previous
        // drawn label is skipped along with its grid line and tick.
        if (!precedent.isNull() && cadre.adjusted(-demi, 0, demi, 0).intersects(precedent))
            continue;
        precedent = cadre;
        peintre.setPen(QPen(CouleurGrille, 1, Qt::DotLine));
        const double bout = horizontal ? d.hauteur : d.largeur;
        // The grid line runs along the back wall; in 3D a second line joins it to the foot of the
        // tick at the front.
        const QPointF fondDebut = pied(t, D);
        const QPointF fondFin =
            horizontal ? d.projection.Projeter(t, bout, D) : d.projection.Projeter(bout, t, D);
        peintre.drawLine(fondDebut, fondFin);
        if (D > 0)
            peintre.drawLine(p, fondDebut);
        if (axe.graduations_) {
            peintre.setPen(QPen(CouleurTraits, 1));
            peintre.drawLine(p, horizontal ? p + QPointF(0, LongueurGraduation)
                                           : p - QPointF(LongueurGraduation, 0));
        }
        peintre.setPen(axe.couleurLibelles_);
        peintre.drawText(cadre, Qt::AlignCenter, g.texte);
    }

    // Graduations mineures entre les principales (axe gradué en valeurs).
    if (axe.style_ == StyleLibelles::Valeurs && axe.graduations_ && axe.graduationsMineures_ > 0 &&
        graduations.size() >= 2) {
        peintre.setPen(QPen(CouleurTraits, 1));
        // With 4 minor ticks and main ticks at 0, 10 and 20, pas is 2, depart is -10 and nombre is
        // 20. k from 1 to 19 gives -8 to 28, with multiples of 5 and values outside the bounds
        // skipped.
        const int parIntervalle = axe.graduationsMineures_ + 1;
        const double pas = (graduations[1].valeur - graduations[0].valeur) / parIntervalle;
        const double bas = std::min(bornes.minimum, bornes.maximum),
                     haut = std::max(bornes.minimum, bornes.maximum);
        // De l'intervalle avant la première graduation à celui après la dernière.
        const double depart = graduations[0].valeur - parIntervalle * pas;
        const int nombre = (static_cast<int>(graduations.size()) + 1) * parIntervalle;
        for (int k = 1; k < nombre; ++k) {
            const double v = depart + k * pas;
            if (k % parIntervalle == 0 || v < bas || v > haut)
                continue;
            const QPointF p = pied(position(v), 0);
            peintre.drawLine(p, horizontal ? p + QPointF(0, LongueurGraduation / 2)
                                           : p - QPointF(LongueurGraduation / 2, 0));
        }
    }

    peintre.setPen(QPen(CouleurTraits, 1));
    // The axis line is drawn last, over the grid, along the full length at depth 0.
    peintre.drawLine(pied(0, 0), pied(longueur, 0));
}

void Graphique::DessinerSerie(QPainter &peintre, const DispositionGraphique &d, int indice) const
{
    const Serie &serie = *series_[indice];
    // Each series sits at its own depth taken from profondeursSeries.
    const double w = d.profondeursSeries[indice];
    const int dl = serie.demiLargeur_, dh = serie.demiHauteur_;
    peintre.save();
    // Antialiasing is off so the pointer rectangles stay crisp on whole pixels.
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < serie.NbPoints(); ++i) {
        const Serie::Point &p = serie.points_[i];
        // With clipping on, points outside the displayed bounds are skipped; with it off, they are
        // drawn even outside the plot.
        if (ecretage_ && !d.DansBornes(p.x, p.y))
            continue;
        const QPointF centre = d.Ecran(p.x, p.y, w);
        const QColor couleur = serie.CouleurPoint(i);
        // The face is 2·dl+1 by 2·dh+1 pixels around the rounded centre; dl 3 gives 7 px.
        const QRect face(qRound(centre.x()) - dl, qRound(centre.y()) - dh, 2 * dl + 1, 2 * dh + 1);
        if (d.profondeur > 0) {
            // Pointeur en petit cube : dessus et côté droit fuient vers le fond.
            const QPointF fuite = d.Ecran(p.x, p.y, w + dl) - centre;
            const QPointF hg = face.topLeft(), hd = QPointF(face.right() + 1, face.top());
            const QPointF bd = QPointF(face.right() + 1, face.bottom() + 1);
            peintre.setPen(Qt::NoPen);
            DessinerPolygone(peintre, {hg, hd, hd + fuite, hg + fuite}, couleur.darker(120));
            DessinerPolygone(peintre, {hd, bd, bd + fuite, hd + fuite}, couleur.darker(160));
        }
        peintre.fillRect(face, couleur);
        peintre.setPen(couleur.darker(170));
        peintre.setBrush(Qt::NoBrush);
        // Shrinking the box by one pixel keeps the 1 px outline inside the filled face.
        peintre.drawRect(face.adjusted(0, 0, -1, -1));
    }
    peintre.restore();
}

void Graphique::DessinerMarques(QPainter &peintre, const DispositionGraphique &d, int indice) const
{
    const Serie &serie = *series_[indice];
    if (!serie.marquesVisibles_)
        return;
    peintre.save();
    if (serie.marquesEcretees_)
        peintre.setClipRect(d.zone);
    peintre.setFont(d.policeMarques);
    const QFontMetricsF mesure(d.policeMarques);
    const double w = d.profondeursSeries[indice];
    // Chaque texte au-dessus de son point ; un texte qui toucherait un voisin monte au-dessus de lui.
    std::vector<QString> textes;
    std::vector<QRectF> voulues;
    for (int i = 0; i < serie.NbPoints(); ++i) {
        const Serie::Point &p = serie.points_[i];
        if (ecretage_ && !d.DansBornes(p.x, p.y))
            continue;
        textes.push_back(serie.TexteMarque(i));
        // textes and voulues stay index-aligned, and PlacerMarques returns one box per input in
        // order, so marques[k] goes with textes[k].
        voulues.push_back(CadreMarque(mesure, textes.back(), d.Ecran(p.x, p.y, w), serie.demiHauteur_));
    }
    const std::vector<QRectF> marques = PlacerMarques(voulues);
    // Le texte, sans cadre, est cerné d'un contour qui tranche sur sa couleur : il se lit sur
    // n'importe quel mur (du jaune sur du blanc).
    const QColor contour = serie.couleurMarques_.lightness() > 127 ? Qt::black : Qt::white;
    for (std::size_t k = 0; k < marques.size(); ++k) {
        peintre.setPen(contour);
        // Four copies offset by one pixel make the outline, and the coloured text is then drawn
        // over them.
        for (const QPointF decalage : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            peintre.drawText(marques[k].translated(decalage), Qt::AlignCenter, textes[k]);
        peintre.setPen(serie.couleurMarques_);
        peintre.drawText(marques[k], Qt::AlignCenter, textes[k]);
    }
    peintre.restore();
}

void Graphique::DessinerTitres(QPainter &peintre, const DispositionGraphique &d) const
{
    const QFontMetricsF mesureTitre(policeTitre_);
    peintre.setFont(policeTitre_);
    peintre.setPen(couleurTitre_);
    // Each title line gets its own row, stacked down from Marge and centred across the whole
    // frame.
    for (int i = 0; i < titre_.size(); ++i)
        peintre.drawText(
            QRectF(d.cadre.left(), Marge + i * mesureTitre.height(), d.cadre.width(), mesureTitre.height()),
            Qt::AlignCenter, titre_[i]);

    const QFontMetricsF mesure(font());
    peintre.setFont(font());
    if (!axeBas_.titre_.isEmpty()) {
        peintre.setPen(axeBas_.couleurLibelles_);
        // The bottom-axis title is centred under the plot zone, one text height above the bottom
        // margin.
        peintre.drawText(QRectF(d.zone.left(), d.cadre.bottom() - Marge - mesure.height(), d.zone.width(),
                                mesure.height()),
                         Qt::AlignCenter, axeBas_.titre_);
    }
    if (!axeGauche_.titre_.isEmpty()) {
        peintre.save();
        peintre.setPen(axeGauche_.couleurLibelles_);
        // The origin moves to the left margin at the zone's vertical centre and rotates -90°, so
        // the text reads upward, centred on the zone's height.
        peintre.translate(Marge, d.zone.center().y());
        peintre.rotate(-90);
        peintre.drawText(QRectF(-d.zone.height() / 2, 0, d.zone.height(), mesure.height()), Qt::AlignCenter,
                         axeGauche_.titre_);
        peintre.restore();
    }
}
