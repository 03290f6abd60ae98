/*
 * A series stores points (x, y, label, optional colour) together with its display settings, and
 * every change asks the owning chart to repaint. Extremes scans the points, TexteMarque builds a
 * point's mark according to the style, and TexteValeurGraphique formats numbers for marks.
 */
#include "platform/graphique/Serie.h"

#include "platform/graphique/Graphique.h"
#include "platform/graphique/Reglage.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

Serie::Serie(Graphique &graphique, const QString &titre) : graphique_(graphique), titre_(titre) {}

void Serie::Ajouter(double x, double y, const QString &etiquette, const QColor &couleur)
{
    points_.push_back({x, y, etiquette, couleur});
    graphique_.update();
}

void Serie::Vider()
{
    points_.clear();
    graphique_.update();
}

QColor Serie::CouleurPoint(int indice) const
{
    const QColor &propre = points_.at(indice).couleur;
    // A default, invalid QColor on the point falls back to the series colour.
    return propre.isValid() ? propre : couleur_;
}

std::optional<ExtremesPoints> Serie::Extremes() const
{
    if (points_.empty())
        return std::nullopt;
    // Seeding with the first point avoids any sentinel value.
    ExtremesPoints e{points_[0].x, points_[0].x, points_[0].y, points_[0].y};
    for (const Point &p : points_) {
        e.xMin = std::min(e.xMin, p.x);
        e.xMax = std::max(e.xMax, p.x);
        e.yMin = std::min(e.yMin, p.y);
        e.yMax = std::max(e.yMax, p.y);
    }
    return e;
}

void Serie::DefinirCouleur(const QColor &couleur)
{
    Regler(graphique_, couleur_, couleur);
}

void Serie::DefinirTaillePointeur(int horizontale, int verticale)
{
    // Sizes are floored at 1, so 0 becomes 1 and the pointer and its hit zone never vanish.
    demiLargeur_ = std::max(1, horizontale);
    demiHauteur_ = std::max(1, verticale);
    graphique_.update();
}

void Serie::DefinirMarquesVisibles(bool visibles)
{
    Regler(graphique_, marquesVisibles_, visibles);
}

void Serie::DefinirStyleMarques(StyleMarques style)
{
    Regler(graphique_, style_, style);
}

QString Serie::TexteMarque(int indice) const
{
    const Point &p = points_.at(indice);
    const QString valeur = TexteValeurGraphique(p.y);
    // An empty label falls back to the value whatever the style. Any style other than the two
    // tested shows the label alone.
    if (style_ == StyleMarques::Valeur || p.etiquette.isEmpty())
        return valeur;
    if (style_ == StyleMarques::EtiquetteEtValeur)
        return p.etiquette + ' ' + valeur;
    return p.etiquette;
}

void Serie::DefinirCouleurMarques(const QColor &couleur)
{
    Regler(graphique_, couleurMarques_, couleur);
}

void Serie::DefinirMarquesEcretees(bool ecretees)
{
    Regler(graphique_, marquesEcretees_, ecretees);
}

QString TexteValeurGraphique(double valeur)
{
    // Near-integers below 1e15 print without decimals, so 3.0000000001 gives "3". Other values use
    // French formatting with 6 significant digits and no grouping: 1234.5678 gives "1234,57".
    if (std::abs(valeur - std::round(valeur)) < 1e-9 && std::abs(valeur) < 1e15)
        return QString::number(static_cast<long long>(std::round(valeur)));
    QLocale francais(QLocale::French, QLocale::France);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    return francais.toString(valeur, 'g', 6);
}
