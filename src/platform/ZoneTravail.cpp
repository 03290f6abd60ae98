/*
 * A window's frame is clamped into the available area of the screen nearest its centre, and its
 * size never changes. The rectangle overload computes the clamped top-left corner. The widget
 * overload picks the screen, calls that overload and moves the window only when the corner
 * differs.
 */
#include "platform/ZoneTravail.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

QPoint GarderDansZoneTravail(const QRect &fenetre, const QRect &zoneTravail)
{
    // Bords droit et bas exclusifs : x + largeur.
    int x = std::min(fenetre.x(), zoneTravail.x() + zoneTravail.width() - fenetre.width());
    x = std::max(x, zoneTravail.x());
    int y = std::min(fenetre.y(), zoneTravail.y() + zoneTravail.height() - fenetre.height());
    y = std::max(y, zoneTravail.y());
    return {x, y};
}

namespace
{

// L'écran qui contient le centre de la fenêtre, sinon le plus proche de ce centre.
QScreen *EcranLePlusProche(const QRect &fenetre)
{
    const QPoint centre = fenetre.center();
    // The primary screen is the fallback when the screen list is empty; it may be null.
    QScreen *choisi = QGuiApplication::primaryScreen();
    qint64 meilleureDistance = std::numeric_limits<qint64>::max();
    for (QScreen *ecran : QGuiApplication::screens()) {
        const QRect g = ecran->geometry();
        // The gap is zero when the centre lies inside the span. The squared distance is computed
        // in qint64, and strict < keeps the first screen on ties.
        const qint64 dx = std::max({g.left() - centre.x(), 0, centre.x() - g.right()});
        const qint64 dy = std::max({g.top() - centre.y(), 0, centre.y() - g.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (distance < meilleureDistance) {
            meilleureDistance = distance;
            choisi = ecran;
        }
    }
    return choisi;
}

} // namespace

QPoint GarderDansZoneTravail(QWidget *fenetre)
{
    const QRect cadre = fenetre->frameGeometry();
    QScreen *ecran = EcranLePlusProche(cadre);
    // When there is no screen at all, the window is left where it is.
    if (!ecran)
        return cadre.topLeft();
    const QPoint coin = GarderDansZoneTravail(cadre, ecran->availableGeometry());
    if (coin != cadre.topLeft())
        fenetre->move(coin);
    return coin;
}
