#pragma once
// Bouton « lumineux » : fond en dégradé sur deux moitiés (haut : Couleur ->
// CouleurVers ; bas, le « miroir » : CouleurMiroir -> CouleurMiroirVers), bordure
// et police colorées, enfoncé ou non. L'aspect est une propriété explicite, jamais
// relue d'une couleur.

#include <QAbstractButton>
#include <QColor>

struct AspectLumineux {
    QColor police = Qt::black;
    QColor bordure = Qt::black;
    QColor couleur = QColor(0xDF, 0xDF, 0xDF);
    QColor couleurVers = QColor(0xCC, 0xCC, 0xCC);
    QColor miroir = QColor(0xC8, 0xC8, 0xC8);
    QColor miroirVers = QColor(0xEE, 0xEE, 0xEE);
    bool operator==(const AspectLumineux &) const = default;
};

class BoutonLumineux : public QAbstractButton
{
    Q_OBJECT
public:
    explicit BoutonLumineux(QWidget *parent = nullptr);

    void FixerAspect(const AspectLumineux &aspect);
    const AspectLumineux &Aspect() const { return aspect_; }
    void FixerCouleurPolice(const QColor &couleur);
    // Enfoncé (Down) : dessiné creusé, sans émettre de clic.
    void FixerEnfonce(bool enfonce);
    bool Enfonce() const { return enfonce_; }
    // Arrondi des coins : 0 pour un bouton, la moitié de la hauteur pour une boule.
    void FixerRond(bool rond);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AspectLumineux aspect_;
    bool enfonce_ = false;
    bool rond_ = false;
};
