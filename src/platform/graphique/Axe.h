#pragma once
// Axe d'un graphique : bornes fixées par le programme ou automatiques, sens, libellés.

#include <QColor>
#include <QString>
#include <optional>

class Graphique;

enum class PositionAxe { Bas, Gauche };

// Libellés d'un axe : les valeurs graduées, ou les étiquettes des points de la première
// série à leur position.
enum class StyleLibelles { Valeurs, Etiquettes };

struct BornesAxe {
    double minimum, maximum;
};

class Axe
{
public:
    Axe(const Axe &) = delete;
    Axe &operator=(const Axe &) = delete;

    PositionAxe Position() const { return position_; }

    void DefinirTitre(const QString &titre);
    QString Titre() const { return titre_; }

    // Bornes fixées par le programme : l'axe cesse d'être automatique et perd son zoom. Elles
    // sont retirées des bords du tracé de la place des pointeurs et des marques : un point à
    // une borne y est dessiné entier, sa marque aussi.
    void DefinirBornes(double minimum, double maximum);
    // Automatique : les bornes suivent les points, avec une marge pour les pointeurs et les marques.
    void DefinirAutomatique(bool automatique);
    bool Automatique() const { return automatique_; }
    // Bornes affichées (zoom et défilement compris).
    double Minimum() const;
    double Maximum() const;

    // Inversé : la plus petite valeur en haut (axe gauche) ou à droite (axe du bas).
    void DefinirInverse(bool inverse);
    bool Inverse() const { return inverse_; }

    // Pas des graduations (0 : choisi selon la place) ; il grandit quand les libellés se chevauchent.
    void DefinirIncrement(double increment);
    void DefinirStyleLibelles(StyleLibelles style);
    void DefinirCouleurLibelles(const QColor &couleur);
    void DefinirGraduations(bool visibles);
    void DefinirGraduationsMineures(int nombre); // entre deux graduations

private:
    friend class Graphique;
    Axe(Graphique &graphique, PositionAxe position);

    Graphique &graphique_;
    PositionAxe position_;
    QString titre_;
    bool automatique_ = true;
    BornesAxe bornes_{0, 1};
    std::optional<BornesAxe> vue_; // bornes du zoom ou du défilement
    bool inverse_ = false;
    double increment_ = 0;
    StyleLibelles style_ = StyleLibelles::Valeurs;
    QColor couleurLibelles_{Qt::black};
    bool graduations_ = true;
    int graduationsMineures_ = 0;
};
