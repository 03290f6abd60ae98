/*
 * Checks both sound players through their shared LecteurSons interface. The mute player records
 * every requested URL in order. The Qt player must return from Jouer for a valid WAV, for the same
 * WAV twice in a row and for a missing file, even on a machine with no audio output.
 */
#include "platform/Sons.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Un court son WAV PCM 16 bits mono de silence.
QByteArray SonWav(int echantillons)
{
    // The sound is 16-bit mono, so each sample takes two bytes: 2205 samples give 4410 data bytes,
    // a tenth of a second at 22050 Hz.
    const quint32 donnees = echantillons * 2;
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    flux.writeRawData("RIFF", 4);
    flux << quint32(36 + donnees);
    flux.writeRawData("WAVEfmt ", 8);
    flux << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
         << quint16(16);
    flux.writeRawData("data", 4);
    flux << donnees;
    for (int i = 0; i < echantillons; ++i)
        flux << qint16(0);
    return octets;
}

} // namespace

TEST(Sons, LeLecteurMuetNoteLesSonsDemandes)
{
    LecteurSonsMuet lecteur;
    LecteurSons &sons = lecteur;
    sons.Jouer(QUrl("qrc:/sons/a.wav"));
    sons.Jouer(QUrl("qrc:/sons/b.wav"));
    EXPECT_EQ(lecteur.Joues(), (QList<QUrl>{QUrl("qrc:/sons/a.wav"), QUrl("qrc:/sons/b.wav")}));
}

TEST(Sons, LeLecteurReelJoueSansBloquerMemeSansSortieAudio)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile fichier(dossier.filePath("son.wav"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(SonWav(2205));
    fichier.close();

    LecteurSonsQt lecteur;
    const QUrl son = QUrl::fromLocalFile(fichier.fileName());
    lecteur.Jouer(son);
    lecteur.Jouer(son);
    lecteur.Jouer(QUrl::fromLocalFile(dossier.filePath("absent.wav")));
}
