#include "platform/traitements/ExecutionProtegee.h"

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
