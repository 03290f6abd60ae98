#pragma once
// Fait tourner la boucle d'événements jusqu'à ce que la condition soit vraie, ou jusqu'au
// délai (faux alors) : pour attendre ce que livre un fil de travail.

#include <QCoreApplication>
#include <QElapsedTimer>

template <class Condition> bool AttendreQue(Condition condition, int delaiMs = 10000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > delaiMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
