#pragma once
// Application dont aucune exception ne sort d'un gestionnaire d'événement : une
// exception levée pendant le traitement d'un événement (slot, gestionnaire, rappel)
// est arrêtée là et signalée, et le programme continue.

#include "platform/traitements/ExecutionProtegee.h"
#include <QApplication>

class ApplicationProtegee : public QApplication
{
public:
    ApplicationProtegee(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *destinataire, QEvent *evenement) override;

    SignalementException SurException;
};
