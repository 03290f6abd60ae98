#include "platform/zip/ArchiveZipMemoire.h"

#include <zip.h>

namespace
{

QString MessageZip(zip_error_t *erreur)
{
    return QStringLiteral("Impossible de construire l'archive : %1")
        .arg(QString::fromLocal8Bit(zip_error_strerror(erreur)));
}

// Lit tout le contenu d'une source libzip.
QByteArray LireSource(zip_source_t *source, QString &erreur)
{
    QByteArray octets;
    if (zip_source_open(source) < 0) {
        erreur = MessageZip(zip_source_error(source));
        return {};
    }
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t taille = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    if (taille > 0) {
        octets.resize(taille);
        if (zip_source_read(source, octets.data(), zip_uint64_t(taille)) != taille) {
            erreur = MessageZip(zip_source_error(source));
            octets.clear();
        }
    }
    zip_source_close(source);
    return octets;
}

void Progression(zip_t *, double fraction, void *ud)
{
    (*static_cast<const std::function<void(int)> *>(ud))(int(fraction * 10000.0));
}

} // namespace

QByteArray ArchiveZipMemoire::Octets(QString &erreur, const std::function<void(int)> &progression) const
{
    zip_error_t erreurZip;
    zip_error_init(&erreurZip);
    zip_source_t *tampon = zip_source_buffer_create(nullptr, 0, 0, &erreurZip);
    if (!tampon) {
        erreur = MessageZip(&erreurZip);
        zip_error_fini(&erreurZip);
        return {};
    }
    zip_t *archive = zip_open_from_source(tampon, ZIP_TRUNCATE, &erreurZip);
    if (!archive) {
        erreur = MessageZip(&erreurZip);
        zip_error_fini(&erreurZip);
        zip_source_free(tampon);
        return {};
    }
    zip_source_keep(tampon); // l'archive fermée, le tampon garde les octets écrits
    for (const auto &[nom, contenu] : membres_) {
        zip_source_t *membre =
            zip_source_buffer(archive, contenu.constData(), zip_uint64_t(contenu.size()), 0);
        if (!membre || zip_file_add(archive, nom.toUtf8().constData(), membre, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(membre);
            erreur = MessageZip(zip_get_error(archive));
            zip_discard(archive);
            zip_source_free(tampon);
            return {};
        }
    }
    if (progression)
        zip_register_progress_callback_with_state(archive, 0.01, Progression, nullptr,
                                                  const_cast<std::function<void(int)> *>(&progression));
    if (zip_close(archive) < 0) {
        erreur = MessageZip(zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(tampon);
        return {};
    }
    const QByteArray octets = LireSource(tampon, erreur);
    zip_source_free(tampon);
    return octets;
}
