/*
 * Each setter stores one axis property through Regler, with the owning Graphique passed in. The
 * displayed bounds are always read back from that Graphique, which also builds the Axe.
 */
#include "platform/graphique/Axe.h"

#include "platform/graphique/Graphique.h"
#include "platform/graphique/Reglage.h"

#include <algorithm>

Axe::Axe(Graphique &graphique, PositionAxe position) : graphique_(graphique), position_(position) {}

void Axe::DefinirTitre(const QString &titre)
{
    Regler(graphique_, titre_, titre);
}

void Axe::DefinirBornes(double minimum, double maximum)
{
    // Fixed bounds switch off automatic mode and drop the zoom view, so they show at once; the
    // repaint is requested directly.
    automatique_ = false;
    bornes_ = {minimum, maximum};
    vue_.reset();
    graphique_.update();
}

void Axe::DefinirAutomatique(bool automatique)
{
    Regler(graphique_, automatique_, automatique);
}

double Axe::Minimum() const
{
    return graphique_.BornesAffichees(position_).minimum;
}

double Axe::Maximum() const
{
    return graphique_.BornesAffichees(position_).maximum;
}

void Axe::DefinirInverse(bool inverse)
{
    Regler(graphique_, inverse_, inverse);
}

void Axe::DefinirIncrement(double increment)
{
    // A negative increment becomes 0, the automatic step.
    Regler(graphique_, increment_, std::max(0.0, increment));
}

void Axe::DefinirStyleLibelles(StyleLibelles style)
{
    Regler(graphique_, style_, style);
}

void Axe::DefinirCouleurLibelles(const QColor &couleur)
{
    Regler(graphique_, couleurLibelles_, couleur);
}

void Axe::DefinirGraduations(bool visibles)
{
    Regler(graphique_, graduations_, visibles);
}

void Axe::DefinirGraduationsMineures(int nombre)
{
    // The number of minor ticks per interval is kept between 0 and 20.
    Regler(graphique_, graduationsMineures_, std::clamp(nombre, 0, 20));
}
