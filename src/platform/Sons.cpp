/*
 * Sounds play through one QSoundEffect per URL, created on first use and deleted with the player.
 */
#include "platform/Sons.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

LecteurSonsQt::LecteurSonsQt() : muet_(QMediaDevices::audioOutputs().isEmpty()) {}

LecteurSonsQt::~LecteurSonsQt()
{
    qDeleteAll(effets_);
}

void LecteurSonsQt::Jouer(const QUrl &son)
{
    if (muet_)
        return;
    // A missing URL inserts a null entry, which is filled below.
    QSoundEffect *&effet = effets_[son];
    if (!effet) {
        effet = new QSoundEffect;
        effet->setSource(son);
    }
    effet->play();
}
