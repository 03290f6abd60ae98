// Sonde de la boucle d'événements du programme en marche, chargée par LD_PRELOAD :
//
//   LD_PRELOAD=build/outils/tools/libsonde_boucle.so SONDE_JOURNAL=/tmp/sonde.txt ./brisamund
//
// Dès que l'application Qt existe, un appel passe par la boucle d'événements du fil principal
// toutes les 5 ms (minuterie précise). Chaque pas du fil principal qui retarde l'appel suivant de
// plus de SONDE_SEUIL_MS (20 ms par défaut) s'écrit dans le journal : l'heure de sa fin
// (millisecondes depuis le 1er janvier 1970, comme date +%s%3N) et sa durée. Le plus long pas
// de chaque commande se lit entre les heures où elle commence et finit.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace
{

void DemarrerSonde()
{
    const char *chemin = std::getenv("SONDE_JOURNAL");
    std::FILE *journal = chemin ? std::fopen(chemin, "w") : stderr;
    const char *seuil = std::getenv("SONDE_SEUIL_MS");
    const qint64 seuilMs = seuil ? std::atoll(seuil) : 20;
    auto *minuterie = new QTimer(QCoreApplication::instance());
    minuterie->setTimerType(Qt::PreciseTimer);
    minuterie->setInterval(5);
    auto *horloge = new QElapsedTimer;
    horloge->start();
    auto *precedent = new qint64(0);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        const qint64 maintenant = horloge->elapsed();
        // Le pas qui a retenu la boucle : ce qui dépasse l'intervalle de la minuterie.
        const qint64 pas = maintenant - *precedent - 5;
        if (pas > seuilMs) {
            std::fprintf(journal, "%lld %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                         static_cast<long long>(pas));
            std::fflush(journal);
        }
        *precedent = maintenant;
    });
    minuterie->start();
    std::fprintf(journal, "# sonde démarrée, seuil %lld ms\n", static_cast<long long>(seuilMs));
    std::fflush(journal);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(DemarrerSonde)
