/*
 * The main window can minimize when it is closed, and it turns each entry into or exit from the
 * minimized state into a signal.
 */
#include "platform/TMainFormC.h"

#include <QWindowStateChangeEvent>

TMainFormC::TMainFormC(QWidget *parent) : QMainWindow(parent) {}

void TMainFormC::MinimiserApplication()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TMainFormC::RestaurerApplication()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // Focus goes back to the widget that last held it in this window.
    if (QWidget *actif = focusWidget())
        actif->setFocus();
}

bool TMainFormC::event(QEvent *evenement)
{
    // The close is ignored, so the window stays open; returning true stops further processing.
    if (evenement->type() == QEvent::Close && MinimiserSurFermeture) {
        evenement->ignore();
        MinimiserApplication();
        return true;
    }
    return QMainWindow::event(evenement);
}

void TMainFormC::changeEvent(QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowStateChange) {
        // Only crossings of the minimized bit emit a signal: going from normal to maximized emits
        // nothing.
        const bool avant =
            static_cast<QWindowStateChangeEvent *>(evenement)->oldState() & Qt::WindowMinimized;
        const bool apres = windowState() & Qt::WindowMinimized;
        if (!avant && apres)
            emit reductionApplication();
        else if (avant && !apres)
            emit restaurationApplication();
    }
    QMainWindow::changeEvent(evenement);
}
