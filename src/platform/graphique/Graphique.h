#pragma once
// Graphique de points dessiné au QPainter : séries de points étiquetés et colorés un à un,
// marques, lignes de titre, deux axes (bas et gauche), vue 2D ou 3D (oblique ou tournée),
// zoom, défilement et test d'atteinte des points. Se rend aussi dans une QImage.
//
// Souris : clic gauche sur un point -> PointClique ; glisser du bouton gauche vers le bas
// à droite -> zoom sur le rectangle, vers le haut à gauche -> annulation du zoom ;
// glisser du bouton droit -> défilement, axe par axe, soumis à la permission.
//
// À l'échelle de la fenêtre : les libellés, les titres des axes et les marques sont à la police du
// graphique, que la mise à l'échelle règle comme celle de tout contrôle ; le titre, à sa police à
// lui, la suit par ChangerEchelle.

#include "platform/MiseAEchelle.h"
#include "platform/graphique/Axe.h"
#include "platform/graphique/Projection3D.h"
#include "platform/graphique/Serie.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct DispositionGraphique;
struct RetraitsTrace;

enum class MurGraphique { Gauche, Bas, Fond };

struct PointAtteint {
    int serie, point;
};

class Graphique : public QWidget, public ControleAEchelle
{
    Q_OBJECT
public:
    // Permission de défilement : axe, minimum et maximum proposés ; faux refuse ce défilement.
    using PermissionDefilement = std::function<bool(PositionAxe axe, double minimum, double maximum)>;

    explicit Graphique(QWidget *parent = nullptr);
    ~Graphique() override;

    // Séries, dessinées de la première (devant) à la dernière (au fond).
    Serie &AjouterSerie(const QString &titre);
    int NbSeries() const { return static_cast<int>(series_.size()); }
    Serie &SerieNumero(int indice) { return *series_.at(indice); }
    const Serie &SerieNumero(int indice) const { return *series_.at(indice); }
    // Extrêmes des points de toutes les séries ; rien sans aucun point.
    std::optional<ExtremesPoints> Extremes() const;

    // Titre : une ou plusieurs lignes centrées en haut, à sa police de conception au ratio.
    void DefinirTitre(const QStringList &lignes);
    QStringList Titre() const { return titre_; }
    void DefinirPoliceTitre(const QFont &police);
    void ChangerEchelle(double ratio) override;
    void DefinirCouleurTitre(const QColor &couleur);

    Axe &AxeBas() { return axeBas_; }
    Axe &AxeGauche() { return axeGauche_; }
    const Axe &AxeBas() const { return axeBas_; }
    const Axe &AxeGauche() const { return axeGauche_; }

    // Couleurs : le panneau autour du tracé et les murs (Qt::transparent : pinceau clair).
    // En 2D seul le mur du fond est dessiné.
    void DefinirCouleurPanneau(const QColor &couleur);
    void DefinirCouleurMur(MurGraphique mur, const QColor &couleur);

    // Vue 3D : profondeur en pour cent de la taille du tracé (1 à 100), rotation et élévation
    // en degrés (0 à 360, 360 = de face) ; orthogonale : simple décalage oblique du fond.
    void DefinirVue3D(bool active);
    bool Vue3D() const { return vue3D_; }
    void DefinirProfondeur3D(int pourcent);
    int Profondeur3D() const { return profondeur_; }
    void DefinirRotation(int degres);
    int Rotation() const { return rotation_; }
    void DefinirElevation(int degres);
    int Elevation() const { return elevation_; }
    void DefinirOrthogonale(bool orthogonale);
    bool Orthogonale() const { return orthogonale_; }

    // Écrêtage : les points hors des bornes des axes ne sont pas dessinés.
    void DefinirEcretagePoints(bool ecretage);

    // Zoom autour du centre : plus de 100 grossit, moins de 100 réduit. Émet Zoome.
    void ZoomerPourcentage(double pourcent);
    // Retour aux bornes du programme (ou automatiques). Émet ZoomAnnule.
    void AnnulerZoom();
    bool EstZoome() const;
    void DefinirPermissionDefilement(PermissionDefilement permission);

    // Position à l'écran d'un point (taille actuelle du graphique) ; rien s'il n'est pas dessiné.
    std::optional<QPointF> PositionPoint(int serie, int point) const;
    // Le point dessiné sous cette position (le dernier dessiné s'ils se chevauchent).
    std::optional<PointAtteint> PointA(const QPointF &position) const;

    QImage RendreImage(const QSize &taille) const;

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

signals:
    void PointClique(int serie, int point, QPoint position);
    void Defile();
    void Zoome();
    void ZoomAnnule();

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    friend class Axe;
    enum class Glissement { Aucun, Zoom, Defilement };

    const Axe &AxeEn(PositionAxe position) const;
    Axe &AxeEn(PositionAxe position);
    BornesAxe BornesAffichees(PositionAxe position) const;
    DispositionGraphique CalculerDisposition(const QSizeF &taille) const;
    RetraitsTrace CalculerRetraits(const DispositionGraphique &d, double hauteurMarques) const;
    void Dessiner(QPainter &peintre, const DispositionGraphique &d) const;
    void DessinerMurs(QPainter &peintre, const DispositionGraphique &d) const;
    void DessinerAxe(QPainter &peintre, const DispositionGraphique &d, const Axe &axe) const;
    void DessinerSerie(QPainter &peintre, const DispositionGraphique &d, int indice) const;
    void DessinerMarques(QPainter &peintre, const DispositionGraphique &d, int indice) const;
    void DessinerTitres(QPainter &peintre, const DispositionGraphique &d) const;
    void ZoomerRectangle(const QPointF &depart, const QPointF &arrivee);
    void Defiler(const QPointF &depart, const QPointF &arrivee);

    std::vector<std::unique_ptr<Serie>> series_;
    QStringList titre_;
    QFont policeTitreConception_;
    QFont policeTitre_; // policeTitreConception_ au ratio
    double ratio_ = 1;
    QColor couleurTitre_{Qt::darkBlue};
    Axe axeBas_{*this, PositionAxe::Bas};
    Axe axeGauche_{*this, PositionAxe::Gauche};
    QColor couleurPanneau_{240, 240, 240};
    QColor couleurMurGauche_{Qt::lightGray};
    QColor couleurMurBas_{Qt::lightGray};
    QColor couleurMurFond_{Qt::white};
    bool vue3D_ = false;
    int profondeur_ = 10;
    int rotation_ = 350;
    int elevation_ = 340;
    bool orthogonale_ = true;
    bool ecretage_ = true;
    PermissionDefilement permission_;
    Glissement glissement_ = Glissement::Aucun;
    QPointF departGlissement_, dernierePosition_;
};
