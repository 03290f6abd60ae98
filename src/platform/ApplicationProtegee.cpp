#include "platform/ApplicationProtegee.h"

#include <exception>

bool ExecuterProtege(const std::function<bool()> &appel, const SignalementException &signaler)
{
    QString message;
    try {
        return appel();
    } catch (const std::exception &exception) {
        message = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        message = QStringLiteral("erreur inconnue");
    }
    if (signaler)
        signaler(message);
    else
        qCritical("Exception arrêtée : %s", qUtf8Printable(message));
    return false;
}

bool ApplicationProtegee::notify(QObject *destinataire, QEvent *evenement)
{
    return ExecuterProtege([&] { return QApplication::notify(destinataire, evenement); }, SurException);
}
