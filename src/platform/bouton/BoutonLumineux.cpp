/*
 * Paints a custom button as a rounded outline. Its upper half holds a gradient from couleur to
 * couleurVers and its lower half a gradient from miroir to miroirVers. Overlays show the pressed
 * or hovered state, and a border and centred text are drawn on top. Most setters return early when
 * the value is unchanged, and otherwise store it and call update(), so all drawing happens in
 * paintEvent from the stored state.
 */
#include "platform/bouton/BoutonLumineux.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

BoutonLumineux::BoutonLumineux(QWidget *parent) : QAbstractButton(parent)
{
    // Without WA_Hover, entering or leaving the widget would not repaint it, and the hover tint
    // would not follow the mouse.
    setAttribute(Qt::WA_Hover);
}

void BoutonLumineux::FixerAspect(const AspectLumineux &aspect)
{
    if (aspect == aspect_)
        return;
    aspect_ = aspect;
    update();
}

void BoutonLumineux::FixerCouleurPolice(const QColor &couleur)
{
    if (aspect_.police == couleur)
        return;
    aspect_.police = couleur;
    update();
}

void BoutonLumineux::FixerEnfonce(bool enfonce)
{
    if (enfonce_ == enfonce)
        return;
    enfonce_ = enfonce;
    update();
}

void BoutonLumineux::FixerRond(bool rond)
{
    // Unlike the other setters, this one repaints even when the value is unchanged.
    rond_ = rond;
    update();
}

QSize BoutonLumineux::sizeHint() const
{
    const QFontMetrics metriques(font());
    // Text 40 px wide with a 16 px font height gives {max(28, 52), max(24, 24)}, which is 52 by
    // 24.
    return {std::max(28, metriques.horizontalAdvance(text()) + 12), std::max(24, metriques.height() + 8)};
}

void BoutonLumineux::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres, so antialiasing does not cut it
    // at the widget edge.
    const QRectF cadre = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the shorter side turns a square widget into a circle; otherwise the corners have a 3 px
    // radius.
    const qreal rayon = rond_ ? std::min(cadre.width(), cadre.height()) / 2 : 3;
    QPainterPath contour;
    contour.addRoundedRect(cadre, rayon, rayon);

    peintre.save();
    // Clipping to the outline keeps the rectangular gradient fills out of the rounded corners.
    peintre.setClipPath(contour);
    const qreal milieu = cadre.top() + cadre.height() / 2;
    QLinearGradient haut(cadre.topLeft(), QPointF(cadre.left(), milieu));
    haut.setColorAt(0, aspect_.couleur);
    haut.setColorAt(1, aspect_.couleurVers);
    QLinearGradient bas(QPointF(cadre.left(), milieu), cadre.bottomLeft());
    bas.setColorAt(0, aspect_.miroir);
    bas.setColorAt(1, aspect_.miroirVers);
    peintre.fillRect(QRectF(cadre.left(), cadre.top(), cadre.width(), milieu - cadre.top()), haut);
    peintre.fillRect(QRectF(cadre.left(), milieu, cadre.width(), cadre.bottom() - milieu), bas);
    // Either the FixerEnfonce state or a live mouse press darkens the button, and that takes
    // priority over the hover tint.
    if (enfonce_ || isDown())
        peintre.fillRect(cadre, QColor(0, 0, 0, 60));
    else if (underMouse() && isEnabled())
        peintre.fillRect(cadre, QColor(255, 255, 255, 50));
    peintre.restore();

    // When pressed, the border is 2 px thick and the text is shifted one pixel down and right.
    peintre.setPen(QPen(aspect_.bordure, enfonce_ ? 2 : 1));
    peintre.drawPath(contour);
    peintre.setPen(isEnabled() ? aspect_.police : QColor(Qt::gray));
    peintre.drawText(rect().translated(enfonce_ ? 1 : 0, enfonce_ ? 1 : 0), Qt::AlignCenter, text());
}
