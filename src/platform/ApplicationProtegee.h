#pragma once
// Application dont aucune exception ne sort d'un gestionnaire d'événement : une
// exception levée pendant le traitement d'un événement (slot, gestionnaire, rappel)
// est arrêtée là et signalée, et le programme continue.

#include <QApplication>
#include <QString>
#include <functional>

using SignalementException = std::function<void(const QString &message)>;

// Exécute l'appel ; une exception est arrêtée, signalée, et l'appel rend faux.
bool ExecuterProtege(const std::function<bool()> &appel, const SignalementException &signaler);

class ApplicationProtegee : public QApplication
{
public:
    ApplicationProtegee(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *destinataire, QEvent *evenement) override;

    SignalementException SurException;
};
