#pragma once
// Mise à l'échelle proportionnelle d'une fenêtre et de tous ses contrôles : la police de la
// fenêtre, dont héritent ceux qui n'en fixent pas la taille, la police de ceux qui la fixent, les
// tailles fixées par le code (minimum, maximum), les marges et les espacements des mises en page
// et leurs espaces fixes, chacun au ratio donné de sa valeur de conception.
//
// Les valeurs de conception sont relevées au premier passage, sur chaque contrôle alors présent ;
// un nouveau passage repart d'elles, sans cumuler les arrondis : changer de ratio est sûr. Un
// contrôle créé après le premier passage n'est pas touché (il hérite de la police de la fenêtre ;
// le code qui le crée met à l'échelle ce qu'il fixe). Les fenêtres enfants (dialogues, bulles)
// et les contrôles internes de Qt (« qt_… ») gardent leur taille. La géométrie des contrôles hors
// des mises en page, les rangées et les colonnes des grilles et des listes restent au code qui les
// fixe. Un contrôle qui peint lui-même ce que sa police et ses tailles ne règlent pas reçoit le
// ratio à chaque passage (ControleAEchelle). Les coches que dessine le style suivent le ratio par
// le style de la fenêtre (StyleAEchelle).
#include <QFont>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

#include <concepts>

class QWidget;

void MettreFenetreAEchelle(QWidget *fenetre, double ratio);

// Un contrôle qui peint lui-même des textes ou des tailles de conception hors de sa police et de ses
// tailles de contrôle (le titre d'un graphique, les styles d'un rapport, les cases d'une liste à
// cocher, les rangées d'une grille) : chaque passage de MettreFenetreAEchelle lui donne le ratio,
// et il y met chacune de ces valeurs à partir de sa valeur de conception.
class ControleAEchelle
{
public:
    virtual void ChangerEchelle(double ratio) = 0;

protected:
    ~ControleAEchelle() = default;
};

// Le style d'une fenêtre mise à l'échelle : celui de l'application, dont les coches (case à cocher,
// bouton radio, élément d'une liste qui se coche, case d'une ListeACocher) et leur écart au texte
// suivent le ratio, comme le texte à côté d'elles. Chaque passage de MettreFenetreAEchelle donne
// le style de son ratio à chaque contrôle qui a celui de l'application (ou d'un passage d'avant) ;
// un contrôle qui a son propre style ou sa feuille de style garde le sien.
class StyleAEchelle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit StyleAEchelle(double ratio);
    double Ratio() const { return ratio_; }
    int pixelMetric(PixelMetric metrique, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    double ratio_;
};

// Une taille de conception au ratio, arrondie au pixel.
int Echelonner(int valeur, double ratio);

// Les polices qui suivent le ratio. Sous 100 %, aucune ne descend sous la plus petite police de
// l'interface (8 points, une ligne d'environ 11 pixels à 96 ppp), ni sous sa taille de conception
// quand celle-ci est plus petite.
constexpr double PlancherPolicePoints = 8;
constexpr int PlancherPolicePixels = 11;
// Une taille de police en points au ratio exact ; une police de conception au ratio, en points, ou
// en pixels arrondis.
double PointsAEchelle(double points, double ratio);
QFont PoliceAEchelle(QFont conception, double ratio);
// Une taille de police que le code fixe, en points ou en pixels, au facteur et tronquée, comme les
// autres tailles qu'il fixe (AEchelle).
int TaillePoliceAEchelle(int taille, double facteur, bool enPixels = false);

// La largeur minimale d'une étiquette ou d'un bouton (poussoir, case à cocher, bouton radio) : la
// place du plus large de ces textes (ceux qu'il montre, ou un plus long qu'eux) à sa police, reprise
// à la police de chaque mise à l'échelle, sans descendre sous la largeur minimale que le code lui
// fixe ; une étiquette garde aussi la hauteur d'une ligne de ces textes, vide ou non. Ce qui
// l'entoure ne bouge pas quand son texte change.
void ReserverLargeur(QWidget *controle, const QStringList &textes);
template <std::convertible_to<QString>... Autres>
void ReserverLargeur(QWidget *controle, const QString &texte, const Autres &...autres)
{
    ReserverLargeur(controle, QStringList{texte, QString(autres)...});
}
