#pragma once
// Série de points d'un graphique : chaque point a une étiquette et sa propre couleur.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

class Graphique;

// Plus petits et plus grands x et y d'un ensemble de points.
struct ExtremesPoints {
    double xMin, xMax, yMin, yMax;
};

// Ce que montre la marque d'un point.
enum class StyleMarques {
    Etiquette,        // l'étiquette seule
    Valeur,           // la valeur (y) seule
    EtiquetteEtValeur // l'étiquette suivie de la valeur
};

class Serie
{
public:
    struct Point {
        double x, y;
        QString etiquette;
        QColor couleur; // invalide : couleur de la série
    };

    Serie(const Serie &) = delete;
    Serie &operator=(const Serie &) = delete;

    QString Titre() const { return titre_; }

    // Points. Une couleur invalide suit la couleur de la série.
    void Ajouter(double x, double y, const QString &etiquette, const QColor &couleur = QColor());
    void Vider();
    int NbPoints() const { return static_cast<int>(points_.size()); }
    const Point &PointNumero(int indice) const { return points_.at(indice); }
    QColor CouleurPoint(int indice) const;
    std::optional<ExtremesPoints> Extremes() const;

    QColor Couleur() const { return couleur_; }
    void DefinirCouleur(const QColor &couleur);

    // Pointeur rectangulaire : demi-largeur et demi-hauteur en pixels.
    void DefinirTaillePointeur(int horizontale, int verticale);

    // Marques : un texte au-dessus de chaque point, sans fond ni cadre.
    void DefinirMarquesVisibles(bool visibles);
    bool MarquesVisibles() const { return marquesVisibles_; }
    void DefinirStyleMarques(StyleMarques style);
    StyleMarques Style() const { return style_; }
    QString TexteMarque(int indice) const;
    void DefinirCouleurMarques(const QColor &couleur);
    // Marques écrêtées : coupées au bord de la zone de tracé.
    void DefinirMarquesEcretees(bool ecretees);

private:
    friend class Graphique;
    Serie(Graphique &graphique, const QString &titre);

    Graphique &graphique_;
    QString titre_;
    std::vector<Point> points_;
    QColor couleur_{Qt::red};
    int demiLargeur_ = 3;
    int demiHauteur_ = 3;
    bool marquesVisibles_ = false;
    StyleMarques style_ = StyleMarques::Etiquette;
    QColor couleurMarques_{Qt::black};
    bool marquesEcretees_ = false;
};

// Texte d'une valeur d'axe ou de marque : entier sans décimales, sinon virgule décimale.
QString TexteValeurGraphique(double valeur);
