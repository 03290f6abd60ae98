#pragma once
// Fait tourner la boucle d'événements jusqu'à ce que la condition soit vraie, ou jusqu'au
// délai (faux alors) : pour attendre ce que livre un fil de travail, le serveur X ou le
// gestionnaire de fenêtres.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// La limite d'une attente : large, pour qu'elle tienne à une charge de 20, où un fil, le serveur X
// et le gestionnaire de fenêtres attendent leur tour des secondes durant, mais finie.
constexpr int DelaiAttenteMs = 60000;

template <class Condition> bool AttendreQue(Condition condition, int delaiMs = DelaiAttenteMs)
{
    QElapsedTimer chrono;
    chrono.start();
    // Entre deux tours, la boucle dort jusqu'au prochain événement, ou jusqu'au réveil : l'attente
    // ne prend pas le processeur à ce qu'elle attend (un fil, le serveur X, le gestionnaire de
    // fenêtres), et relit une condition que rien n'annonce (une place lue au serveur X).
    QTimer reveil;
    reveil.start(5);
    while (!condition()) {
        if (chrono.elapsed() > delaiMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
