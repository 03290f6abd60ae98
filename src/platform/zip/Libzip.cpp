#include "platform/zip/Libzip.h"

QString TexteErreurZip(zip_error_t *erreur)
{
    return QString::fromUtf8(zip_error_strerror(erreur));
}

ArchiveLibzip OuvrirSurTampon(const QByteArray &octets, int drapeaux, SourceLibzip &tampon, QString &erreur)
{
    zip_error_t zerreur;
    zip_error_init(&zerreur);
    tampon.reset(zip_source_buffer_create(octets.constData(), zip_uint64_t(octets.size()), 0, &zerreur));
    zip_t *archive = tampon ? zip_open_from_source(tampon.get(), drapeaux, &zerreur) : nullptr;
    if (archive) {
        zip_source_keep(tampon.get()); // l'archive et l'appelant tiennent chacun le tampon
    } else {
        erreur = TexteErreurZip(&zerreur);
        tampon.reset();
    }
    zip_error_fini(&zerreur);
    return ArchiveLibzip(archive);
}
