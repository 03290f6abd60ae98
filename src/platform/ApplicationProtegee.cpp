/*
 * Routes each Qt event delivery through ExecuterProtege, reporting exceptions to SurException.
 */
#include "platform/ApplicationProtegee.h"

bool ApplicationProtegee::notify(QObject *destinataire, QEvent *evenement)
{
    return ExecuterProtege([&] { return QApplication::notify(destinataire, evenement); }, SurException);
}
