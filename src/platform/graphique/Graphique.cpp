/*
 * A point-chart widget: it holds the series, the two axes, the title and the 2D or 3D view
 * settings, and most setters go through Regler, which stores the value and schedules a repaint.
 * Each query recomputes a DispositionGraphique for the size in question and maps between axis
 * values and screen positions through it, so nothing positional is cached between calls. This
 * covers displayed bounds, point positions, hit tests, zooming, scrolling and painting. Zooming
 * and scrolling write each axis's vue_ override, and AnnulerZoom clears it. A mouse press chooses
 * the drag mode, moves either scroll or repaint the dashed rectangle, and the release decides
 * between zooming and cancelling.
 */
#include "platform/graphique/Graphique.h"

#include "platform/Polices.h"
#include "platform/graphique/DispositionGraphique.h"
#include "platform/graphique/Reglage.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

Graphique::Graphique(QWidget *parent) : QWidget(parent)
{
    setFont(QFont(Polices::Sans, 8));
    // The design font is kept apart from the scaled one so that each ChangerEchelle rescales from
    // the design size instead of compounding earlier ratios.
    policeTitre_ = policeTitreConception_ = QFont(Polices::Sans, 10, QFont::Bold);
    setMouseTracking(false);
}

Graphique::~Graphique() = default;

Serie &Graphique::AjouterSerie(const QString &titre)
{
    // Each Serie lives behind its own unique_ptr, so the reference returned here stays valid when
    // the vector later reallocates.
    series_.push_back(std::unique_ptr<Serie>(new Serie(*this, titre)));
    update();
    return *series_.back();
}

std::optional<ExtremesPoints> Graphique::Extremes() const
{
    // Series without points are skipped, and the first non-empty one seeds the result. For
    // example, x from 0 to 5 and x from -2 to 3 merge to -2 to 5.
    std::optional<ExtremesPoints> resultat;
    for (const auto &serie : series_) {
        const auto e = serie->Extremes();
        if (!e)
            continue;
        if (!resultat) {
            resultat = e;
            continue;
        }
        resultat->xMin = std::min(resultat->xMin, e->xMin);
        resultat->xMax = std::max(resultat->xMax, e->xMax);
        resultat->yMin = std::min(resultat->yMin, e->yMin);
        resultat->yMax = std::max(resultat->yMax, e->yMax);
    }
    return resultat;
}

void Graphique::DefinirTitre(const QStringList &lignes)
{
    Regler(*this, titre_, lignes);
}

void Graphique::DefinirPoliceTitre(const QFont &police)
{
    policeTitreConception_ = police;
    // Reapplies the current ratio so that the new design font shows at the present scale and
    // triggers a repaint.
    ChangerEchelle(ratio_);
}

void Graphique::ChangerEchelle(double ratio)
{
    ratio_ = ratio;
    Regler(*this, policeTitre_, PoliceAEchelle(policeTitreConception_, ratio));
}

void Graphique::DefinirCouleurTitre(const QColor &couleur)
{
    Regler(*this, couleurTitre_, couleur);
}

void Graphique::DefinirCouleurPanneau(const QColor &couleur)
{
    Regler(*this, couleurPanneau_, couleur);
}

void Graphique::DefinirCouleurMur(MurGraphique mur, const QColor &couleur)
{
    // The target member depends on the wall, so the repaint is requested after the switch rather
    // than through Regler.
    switch (mur) {
    case MurGraphique::Gauche:
        couleurMurGauche_ = couleur;
        break;
    case MurGraphique::Bas:
        couleurMurBas_ = couleur;
        break;
    case MurGraphique::Fond:
        couleurMurFond_ = couleur;
        break;
    }
    update();
}

void Graphique::DefinirVue3D(bool active)
{
    Regler(*this, vue3D_, active);
}

void Graphique::DefinirProfondeur3D(int pourcent)
{
    // Out-of-range input is pinned: 0 becomes 1 and 150 becomes 100.
    Regler(*this, profondeur_, std::clamp(pourcent, 1, 100));
}

void Graphique::DefinirRotation(int degres)
{
    Regler(*this, rotation_, std::clamp(degres, 0, 360));
}

void Graphique::DefinirElevation(int degres)
{
    Regler(*this, elevation_, std::clamp(degres, 0, 360));
}

void Graphique::DefinirOrthogonale(bool orthogonale)
{
    Regler(*this, orthogonale_, orthogonale);
}

void Graphique::DefinirEcretagePoints(bool ecretage)
{
    Regler(*this, ecretage_, ecretage);
}

const Axe &Graphique::AxeEn(PositionAxe position) const
{
    return position == PositionAxe::Bas ? axeBas_ : axeGauche_;
}

Axe &Graphique::AxeEn(PositionAxe position)
{
    return position == PositionAxe::Bas ? axeBas_ : axeGauche_;
}

BornesAxe Graphique::BornesAffichees(PositionAxe position) const
{
    // The bounds come from the layout computed for the current widget size, not from the axis
    // settings alone.
    const DispositionGraphique d = CalculerDisposition(size());
    return position == PositionAxe::Bas ? d.bas : d.gauche;
}

// ----- Zoom et défilement -----

void Graphique::ZoomerPourcentage(double pourcent)
{
    // A percentage of zero or less is ignored, which also avoids dividing by zero below.
    if (pourcent <= 0)
        return;
    const DispositionGraphique d = CalculerDisposition(size());
    for (PositionAxe position : {PositionAxe::Bas, PositionAxe::Gauche}) {
        const BornesAxe b = position == PositionAxe::Bas ? d.bas : d.gauche;
        const double centre = (b.minimum + b.maximum) / 2;
        // With displayed bounds 0 to 10 and 200 %, the centre is 5 and the half-span is 5·100/200
        // = 2.5, giving 2.5 to 7.5. With 50 %, the result is -5 to 15.
        const double demi = (b.maximum - b.minimum) / 2 * 100 / pourcent;
        AxeEn(position).vue_ = BornesAxe{centre - demi, centre + demi};
    }
    update();
    emit Zoome();
}

void Graphique::AnnulerZoom()
{
    axeBas_.vue_.reset();
    axeGauche_.vue_.reset();
    update();
    emit ZoomAnnule();
}

bool Graphique::EstZoome() const
{
    return axeBas_.vue_ || axeGauche_.vue_;
}

void Graphique::DefinirPermissionDefilement(PermissionDefilement permission)
{
    permission_ = std::move(permission);
}

// Zoom sur le rectangle tracé à la souris, lu dans le plan de face, celui des points de la
// première série et des libellés des axes.
void Graphique::ZoomerRectangle(const QPointF &depart, const QPointF &arrivee)
{
    const DispositionGraphique d = CalculerDisposition(size());
    // Both corners are read at depth 0. If either cannot be recovered because that plane is seen
    // edge-on, nothing changes.
    const auto a = d.Valeurs(depart, 0);
    const auto b = d.Valeurs(arrivee, 0);
    if (!a || !b)
        return;
    // Using min and max makes the order of the two corners irrelevant.
    axeBas_.vue_ = BornesAxe{std::min(a->x(), b->x()), std::max(a->x(), b->x())};
    axeGauche_.vue_ = BornesAxe{std::min(a->y(), b->y()), std::max(a->y(), b->y())};
    update();
    emit Zoome();
}

// Le tracé suit la souris ; chaque axe ne bouge que si la permission l'accepte.
void Graphique::Defiler(const QPointF &depart, const QPointF &arrivee)
{
    const DispositionGraphique d = CalculerDisposition(size());
    const auto a = d.Valeurs(depart, 0);
    const auto b = d.Valeurs(arrivee, 0);
    if (!a || !b)
        return;
    // Shifting the bounds by start minus end keeps the grabbed value under the cursor. If the
    // value under the mouse goes from 4 to 6, delta is -2, so 0 to 10 becomes -2 to 8 and 4 now
    // sits where 6 was.
    const QPointF decalage = *a - *b;
    bool defile = false;
    for (PositionAxe position : {PositionAxe::Bas, PositionAxe::Gauche}) {
        const double delta = position == PositionAxe::Bas ? decalage.x() : decalage.y();
        // An axis the mouse did not move along keeps its state, so no view override is created for
        // it.
        if (delta == 0)
            continue;
        const BornesAxe b0 = position == PositionAxe::Bas ? d.bas : d.gauche;
        const BornesAxe proposees{b0.minimum + delta, b0.maximum + delta};
        // Without a permission, every move is accepted. A refused axis is skipped, while the other
        // axis may still scroll.
        if (permission_ && !permission_(position, proposees.minimum, proposees.maximum))
            continue;
        AxeEn(position).vue_ = proposees;
        defile = true;
    }
    // The repaint and signal happen only if at least one axis actually moved.
    if (!defile)
        return;
    update();
    emit Defile();
}

// ----- Points à l'écran -----

std::optional<QPointF> Graphique::PositionPoint(int serie, int point) const
{
    const DispositionGraphique d = CalculerDisposition(size());
    // SerieNumero uses at(), so a bad series index throws.
    const Serie::Point &p = SerieNumero(serie).PointNumero(point);
    // When clipping is on, out-of-bounds points are not drawn, so they have no screen position.
    if (ecretage_ && !d.DansBornes(p.x, p.y))
        return std::nullopt;
    return d.Ecran(p.x, p.y, d.profondeursSeries[serie]);
}

std::optional<PointAtteint> Graphique::PointA(const QPointF &position) const
{
    const DispositionGraphique d = CalculerDisposition(size());
    // Du dernier dessiné au premier : la première série est dessinée en dernier, devant.
    for (int s = 0; s < NbSeries(); ++s) {
        const Serie &serie = *series_[s];
        for (int i = serie.NbPoints() - 1; i >= 0; --i) {
            const Serie::Point &p = serie.PointNumero(i);
            if (ecretage_ && !d.DansBornes(p.x, p.y))
                continue;
            const QPointF centre = d.Ecran(p.x, p.y, d.profondeursSeries[s]);
            // The hit box is the pointer's half-size plus one pixel around the rounded centre. A
            // half-width of 3 accepts the cursor up to 4 px away horizontally.
            if (std::abs(position.x() - qRound(centre.x())) <= serie.demiLargeur_ + 1 &&
                std::abs(position.y() - qRound(centre.y())) <= serie.demiHauteur_ + 1)
                return PointAtteint{s, i};
        }
    }
    return std::nullopt;
}

// ----- Rendu -----

QImage Graphique::RendreImage(const QSize &taille) const
{
    // Premultiplied ARGB filled with transparent keeps every unpainted area see-through in the
    // exported image.
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    Dessiner(peintre, CalculerDisposition(taille));
    return image;
}

void Graphique::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    Dessiner(peintre, CalculerDisposition(size()));
    // The zoom rectangle is drawn only on the widget, never in RendreImage.
    if (glissement_ == Glissement::Zoom) {
        peintre.setPen(QPen(Qt::black, 1, Qt::DashLine));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(QRectF(departGlissement_, dernierePosition_).normalized());
    }
}

// ----- Souris -----

void Graphique::mousePressEvent(QMouseEvent *evenement)
{
    const QPointF position = evenement->position();
    // Both positions are reset so that the first move's delta starts at the press point.
    departGlissement_ = dernierePosition_ = position;
    if (evenement->button() == Qt::LeftButton) {
        // A click on a point wins over starting a zoom drag. Setting Aucun makes the following
        // moves and the release do nothing.
        if (const auto atteint = PointA(position)) {
            glissement_ = Glissement::Aucun;
            emit PointClique(atteint->serie, atteint->point, position.toPoint());
            return;
        }
        glissement_ = Glissement::Zoom;
    } else if (evenement->button() == Qt::RightButton) {
        glissement_ = Glissement::Defilement;
    }
}

void Graphique::mouseMoveEvent(QMouseEvent *evenement)
{
    const QPointF position = evenement->position();
    // Scrolling from the last position, not from the start, applies only the increment since the
    // previous move.
    if (glissement_ == Glissement::Defilement)
        Defiler(dernierePosition_, position);
    dernierePosition_ = position;
    if (glissement_ == Glissement::Zoom)
        update();
}

void Graphique::mouseReleaseEvent(QMouseEvent *evenement)
{
    const Glissement fini = glissement_;
    // The mode is cleared before acting, so later events start from a clean state whatever happens
    // below.
    glissement_ = Glissement::Aucun;
    if (fini != Glissement::Zoom)
        return;
    constexpr double Seuil = 4;
    const QPointF trajet = evenement->position() - departGlissement_;
    // The threshold is 4 px. A drag down-right by more than 4 on both axes zooms, and a drag up or
    // left by more than 4 on either axis cancels. Otherwise the view just repaints to erase the
    // rectangle; for example, (10,10) to (30,8) does neither.
    if (trajet.x() > Seuil && trajet.y() > Seuil)
        ZoomerRectangle(departGlissement_, evenement->position());
    else if (trajet.x() < -Seuil || trajet.y() < -Seuil)
        AnnulerZoom();
    else
        update();
}
