#include "platform/graphique/Axe.h"

#include "platform/graphique/Graphique.h"

#include <algorithm>

Axe::Axe(Graphique &graphique, PositionAxe position) : graphique_(graphique), position_(position) {}

void Axe::Redessiner()
{
    graphique_.update();
}

void Axe::DefinirTitre(const QString &titre)
{
    titre_ = titre;
    Redessiner();
}

void Axe::DefinirBornes(double minimum, double maximum)
{
    automatique_ = false;
    bornes_ = {minimum, maximum};
    vue_.reset();
    Redessiner();
}

void Axe::DefinirAutomatique(bool automatique)
{
    automatique_ = automatique;
    Redessiner();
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
    inverse_ = inverse;
    Redessiner();
}

void Axe::DefinirIncrement(double increment)
{
    increment_ = std::max(0.0, increment);
    Redessiner();
}

void Axe::DefinirStyleLibelles(StyleLibelles style)
{
    style_ = style;
    Redessiner();
}

void Axe::DefinirCouleurLibelles(const QColor &couleur)
{
    couleurLibelles_ = couleur;
    Redessiner();
}

void Axe::DefinirGraduations(bool visibles)
{
    graduations_ = visibles;
    Redessiner();
}

void Axe::DefinirGraduationsMineures(int nombre)
{
    graduationsMineures_ = std::clamp(nombre, 0, 20);
    Redessiner();
}

void Axe::DefinirGrille(bool visible)
{
    grille_ = visible;
    Redessiner();
}
