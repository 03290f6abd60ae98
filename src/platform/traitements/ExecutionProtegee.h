#pragma once
// Exécution d'un appel dont aucune exception ne sort : elle est arrêtée là et signalée par
// sa cause en français.

#include <QString>
#include <exception>
#include <functional>

using SignalementException = std::function<void(const QString &message)>;

// La cause d'une exception, en français : mémoire épuisée, ressource refusée par le système,
// ou le message d'une erreur d'exécution (les erreurs du programme sont écrites en
// français) ; une erreur de logique ou inconnue est une erreur interne, dont le détail
// technique va au journal et non au message.
QString CauseException(const std::exception_ptr &exception);

// Exécute l'appel ; une exception est arrêtée, signalée par sa cause (sans signalement :
// journal), et l'appel rend faux.
bool ExecuterProtege(const std::function<bool()> &appel, const SignalementException &signaler);
