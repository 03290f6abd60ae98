/*
 * Turns any exception that escapes a call into a French message: CauseException rethrows the
 * captured exception so catch clauses can sort it by type, and ExecuterProtege runs the call,
 * hands that message to the reporting function (or to the critical log without one), then returns
 * false.
 */
#include "platform/traitements/ExecutionProtegee.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace
{
const QString ErreurInterne = QStringLiteral("Une erreur interne du programme s'est produite.");
} // namespace

QString CauseException(const std::exception_ptr &exception)
{
    try {
        // Rethrowing is how an exception_ptr gets matched by type; the first matching catch below
        // wins.
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc &) {
        return QStringLiteral("La mémoire de l'ordinateur est épuisée.");
    } catch (const std::system_error &erreur) {
        qWarning("Erreur du système : %s", erreur.what());
        return QStringLiteral("Le système a refusé une ressource au programme (mémoire, fichier ou "
                              "fil d'exécution).");
    } catch (const std::runtime_error &erreur) {
        return QString::fromUtf8(erreur.what());
    } catch (const std::exception &erreur) {
        qWarning("Erreur interne : %s", erreur.what());
        return ErreurInterne;
    } catch (...) {
        qWarning("Erreur interne : exception inconnue");
        return ErreurInterne;
    }
}

bool ExecuterProtege(const std::function<bool()> &appel, const SignalementException &signaler)
{
    QString message;
    try {
        return appel();
    } catch (...) {
        message = CauseException(std::current_exception());
    }
    if (signaler)
        signaler(message);
    else
        qCritical("Exception arrêtée : %s", qUtf8Printable(message));
    return false;
}
