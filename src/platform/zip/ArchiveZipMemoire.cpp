/*
 * Builds zip bytes entirely in memory: Octets opens a libzip archive over an empty buffer source,
 * adds each member in the order it was added, lets zip_close compress and write into that buffer,
 * and then LireTampon reads the buffer back into a QByteArray.
 */
#include "platform/zip/ArchiveZipMemoire.h"

#include "platform/zip/Libzip.h"

namespace
{

// Relit tous les octets du tampon où l'archive vient d'être écrite.
QByteArray LireTampon(zip_source_t *tampon, QString &erreur)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(tampon, &stat) < 0 || zip_source_open(tampon) < 0) {
        erreur = TexteErreurZip(zip_source_error(tampon));
        return {};
    }
    QByteArray octets(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t lus = zip_source_read(tampon, octets.data(), stat.size);
    if (lus != zip_int64_t(stat.size)) {
        erreur = TexteErreurZip(zip_source_error(tampon));
        octets.clear();
    }
    zip_source_close(tampon);
    return octets;
}

// libzip reports a fraction from 0 to 1, and the opaque pointer carries the caller's function:
// 0.25 becomes 2500.
void Progression(zip_t *, double fraction, void *ud)
{
    (*static_cast<const std::function<void(int)> *>(ud))(int(fraction * 10000.0));
}

} // namespace

QByteArray ArchiveZipMemoire::Octets(QString &erreur, const std::function<void(int)> &progression) const
{
    const QByteArray vide;
    SourceLibzip tampon;
    ArchiveLibzip archive = OuvrirSurTampon(vide, ZIP_TRUNCATE, tampon, erreur);
    if (!archive)
        return {};
    for (const auto &[nom, contenu] : membres_) {
        // With a free flag of 0, libzip does not free the QByteArray data; that data is read
        // during zip_close.
        zip_source_t *membre =
            zip_source_buffer(archive.get(), contenu.constData(), zip_uint64_t(contenu.size()), 0);
        if (!membre || zip_file_add(archive.get(), nom.toUtf8().constData(), membre, ZIP_FL_ENC_UTF_8) < 0) {
            // Once zip_file_add fails, the source still belongs to this code and is freed here.
            zip_source_free(membre);
            erreur = TexteErreurZip(zip_get_error(archive.get()));
            return {};
        }
    }
    // Registered only when a function is given; with 0.01, a call comes at about every hundredth
    // of the work.
    if (progression)
        zip_register_progress_callback_with_state(archive.get(), 0.01, Progression, nullptr,
                                                  const_cast<std::function<void(int)> *>(&progression));
    if (zip_close(archive.get()) < 0) {
        erreur = TexteErreurZip(zip_get_error(archive.get()));
        return {};
    }
    // release stops the wrapper from freeing the archive a second time.
    archive.release(); // zip_close l'a libérée
    return LireTampon(tampon.get(), erreur);
}
