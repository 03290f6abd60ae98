#pragma once
// Exécution d'un appel dont aucune exception ne sort : elle est arrêtée là et signalée.

#include <QString>
#include <functional>

using SignalementException = std::function<void(const QString &message)>;

// Exécute l'appel ; une exception est arrêtée, signalée (sans signalement : journal), et
// l'appel rend faux.
bool ExecuterProtege(const std::function<bool()> &appel, const SignalementException &signaler);
