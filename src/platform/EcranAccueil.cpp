/*
 * Shows a splash image that stays on top, takes no input and is centred at each display. It
 * watches every show event of the application and closes itself as soon as another top-level
 * window appears.
 */
#include "platform/EcranAccueil.h"

#include "platform/PlacementFenetre.h"

#include <QApplication>
#include <QEvent>

EcranAccueil::EcranAccueil(const QPixmap &image) : QSplashScreen(image, Qt::WindowStaysOnTopHint)
{
    setEnabled(false);
    PlacerAChaqueAffichage(this, {Ouverture::Centre});
    // Toute fenêtre qui paraît passe par l'application avant d'être montrée.
    qApp->installEventFilter(this);
}

EcranAccueil::~EcranAccueil()
{
    qApp->removeEventFilter(this);
}

bool EcranAccueil::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Show && objet != this && objet->isWidgetType() &&
        static_cast<QWidget *>(objet)->isWindow()) {
        // The filter is removed before closing, so it acts only once.
        qApp->removeEventFilter(this);
        close();
    }
    return QSplashScreen::eventFilter(objet, evenement);
}
