/*
 * Shared libzip helpers: a check that a member name stays inside the archive, French text for a
 * libzip error code, and opening an archive on an in-memory buffer. TexteErreurZip maps each code
 * through a table indexed by that code, and OuvrirSurTampon uses it to fill its error text when
 * opening fails.
 */
#include "platform/zip/Libzip.h"

#include <array>

namespace
{

// Les textes des codes de libzip, dans l'ordre de zip.h (ZIP_ER_OK à ZIP_ER_CANCELLED).
constexpr std::array<const char *, ZIP_ER_CANCELLED + 1> TextesErreurs = {
    "aucune erreur",
    "archive en plusieurs parties, non prise en charge",
    "le fichier temporaire n'a pas pu être renommé",
    "l'archive n'a pas pu être fermée",
    "erreur de positionnement dans le fichier",
    "erreur de lecture",
    "erreur d'écriture",
    "somme de contrôle (CRC) erronée",
    "l'archive du membre a été fermée",
    "fichier absent",
    "le fichier existe déjà",
    "le fichier ne peut pas être ouvert",
    "le fichier temporaire n'a pas pu être créé",
    "erreur de décompression",
    "mémoire insuffisante",
    "le membre a été modifié",
    "méthode de compression non prise en charge",
    "fin de fichier prématurée",
    "argument invalide",
    "ce n'est pas une archive zip",
    "erreur interne de la bibliothèque zip",
    "archive incohérente",
    "le fichier ne peut pas être supprimé",
    "le membre a été supprimé",
    "méthode de chiffrement non prise en charge",
    "archive en lecture seule",
    "membre protégé par un mot de passe",
    "mot de passe erroné",
    "opération non prise en charge",
    "ressource encore utilisée",
    "erreur de lecture de la position dans le fichier",
    "données compressées invalides",
    "opération annulée",
};

} // namespace

bool NomMembreSur(const QString &nom)
{
    // Any slash, backslash or colon refuses the name, so "doc/a.txt" and "c:a" fail; apart from
    // those, only the exact names "." and ".." are refused, so "a..txt" passes.
    if (nom.isEmpty() || nom.startsWith('/') || nom.contains('\\') || nom.contains('/') || nom.contains(':'))
        return false;
    return nom != QStringLiteral(".") && nom != QStringLiteral("..");
}

QString TexteErreurZip(zip_error_t *erreur)
{
    const int code = zip_error_code_zip(erreur);
    // A code outside the table, say 99, gives "erreur zip n° 99" instead of reading past the
    // array.
    if (code < 0 || code >= int(TextesErreurs.size()))
        return QStringLiteral("erreur zip n° %1").arg(code);
    return QString::fromUtf8(TextesErreurs[std::size_t(code)]);
}

ArchiveLibzip OuvrirSurTampon(const QByteArray &octets, int drapeaux, SourceLibzip &tampon, QString &erreur)
{
    zip_error_t zerreur;
    zip_error_init(&zerreur);
    // The last argument 0 tells libzip not to free the bytes, so the caller keeps them alive.
    tampon.reset(zip_source_buffer_create(octets.constData(), zip_uint64_t(octets.size()), 0, &zerreur));
    zip_t *archive = tampon ? zip_open_from_source(tampon.get(), drapeaux, &zerreur) : nullptr;
    if (archive) {
        zip_source_keep(tampon.get()); // l'archive et l'appelant tiennent chacun le tampon
    } else {
        erreur = TexteErreurZip(&zerreur);
        // On failure the source is released here, so the caller gets an empty tampon and a null
        // archive.
        tampon.reset();
    }
    zip_error_fini(&zerreur);
    return ArchiveLibzip(archive);
}
