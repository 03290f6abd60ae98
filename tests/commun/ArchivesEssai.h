/*
 * Builds test zip archives member by member through libzip, and writes or reads whole files as
 * bytes. EcrireArchive stops the calling test on any libzip failure; Ecrire returns false instead,
 * and Lire returns an empty array when the file cannot be opened.
 */
#pragma once
// Archives zip fabriquées à la main (libzip) pour les tests : archives hostiles,
// relecture d'un fichier.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

inline void EcrireArchive(const QString &chemin,
                          const std::vector<std::pair<const char *, QByteArray>> &membres)
{
    int erreur = 0;
    zip_t *archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(archive, nullptr);
    for (const auto &[nom, donnees] : membres) {
        // The source points at the caller's bytes (freep 0, so libzip does not free them); libzip
        // reads them at zip_close, before membres goes out of scope.
        zip_source_t *source =
            zip_source_buffer(archive, donnees.constData(), zip_uint64_t(donnees.size()), 0);
        ASSERT_GE(zip_file_add(archive, nom, source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

inline bool Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    // A short write also counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

inline QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
