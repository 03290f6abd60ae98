/*
 * Reads one member of a zip archive, from an open file or from bytes in memory, in blocks, while
 * refusing damaged or oversized content. Both constructors open the archive with consistency
 * checks, then OuvrirMembre chooses and checks the member. Any failure sets erreur_, after which
 * Ouvert is false and Bloc yields nothing. Bloc reads up to 64 KiB at a time and checks the
 * running count against the announced size; Tout gathers blocks until an empty one.
 */
#include "platform/zip/LecteurMembreZip.h"

#include "platform/zip/Libzip.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace
{

struct FermerMembre {
    void operator()(zip_file_t *fichier) const { zip_fclose(fichier); }
};

constexpr qsizetype TailleBloc = 64 * 1024;
// Un octet compressé par « deflate » donne au plus 1032 octets.
constexpr qint64 TauxDeflateMax = 1032;

// L'indice du membre à lire : le seul de l'archive, sinon celui du nom voulu (sans casse) ;
// -1 quand il n'y est pas.
zip_int64_t IndexMembre(zip_t *archive, const QString &nomVoulu)
{
    // A lone member is taken whatever its name; nomVoulu matters only with several members. A
    // negative count on error skips the loop and gives -1.
    const zip_int64_t nombre = zip_get_num_entries(archive, 0);
    if (nombre == 1)
        return 0;
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const char *nom = zip_get_name(archive, zip_uint64_t(i), 0);
        if (nom && QString::fromUtf8(nom).compare(nomVoulu, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

// Détruits dans l'ordre inverse : le membre, l'archive, puis le tampon des octets.
struct LecteurMembreZip::Etat {
    SourceLibzip tampon;
    ArchiveLibzip archive;
    std::unique_ptr<zip_file_t, FermerMembre> membre;
    QByteArray bloc;
};

LecteurMembreZip::LecteurMembreZip(QFile &fichier, const QString &nomArchive, const QString &nomVoulu,
                                   qint64 tailleMax)
    : etat_(std::make_unique<Etat>()), nomArchive_(nomArchive)
{
    // libzip lit une copie du descripteur du fichier, qu'il ferme avec sa source.
    const int descripteur = ::dup(fichier.handle());
    FILE *flux = descripteur >= 0 ? ::fdopen(descripteur, "rb") : nullptr;
    if (!flux) {
        // fdopen failed, so no stream owns the duplicated descriptor and it is closed here.
        if (descripteur >= 0)
            ::close(descripteur);
        erreur_ = QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(nomArchive_);
        return;
    }
    zip_error_t zerreur;
    zip_error_init(&zerreur);
    zip_source_t *source = zip_source_filep_create(flux, 0, -1, &zerreur);
    // Without a source, nothing will close the stream, so it is closed here.
    if (!source)
        std::fclose(flux);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerreur) : nullptr;
    if (!archive) {
        // On an opening failure, the source is freed here; when no source was created, this
        // pointer is null.
        zip_source_free(source);
        erreur_ = QStringLiteral("Le fichier « %1 » n'est pas une archive valide : %2.")
                      .arg(nomArchive_, TexteErreurZip(&zerreur));
    }
    // Finished only after the message above has read its text.
    zip_error_fini(&zerreur);
    etat_->archive.reset(archive);
    if (archive)
        OuvrirMembre(nomVoulu, tailleMax);
}

LecteurMembreZip::LecteurMembreZip(const QByteArray &octets, const QString &nomArchive,
                                   const QString &nomVoulu, qint64 tailleMax)
    : etat_(std::make_unique<Etat>()), nomArchive_(nomArchive)
{
    QString erreur;
    etat_->archive = OuvrirSurTampon(octets, ZIP_RDONLY | ZIP_CHECKCONS, etat_->tampon, erreur);
    if (!etat_->archive) {
        erreur_ =
            QStringLiteral("Le fichier « %1 » n'est pas une archive valide : %2.").arg(nomArchive_, erreur);
        return;
    }
    OuvrirMembre(nomVoulu, tailleMax);
}

LecteurMembreZip::~LecteurMembreZip() = default;

void LecteurMembreZip::OuvrirMembre(const QString &nomVoulu, qint64 tailleMax)
{
    // Les deux parties en un seul arg : un nom qui contient « %2 » reste tel quel.
    const auto refus = [this](const QString &raison) {
        erreur_ =
            QStringLiteral("Le fichier « %1 » n'est pas une archive valide : %2.").arg(nomArchive_, raison);
    };
    zip_t *archive = etat_->archive.get();
    const zip_int64_t index = IndexMembre(archive, nomVoulu);
    if (index < 0)
        return refus(QStringLiteral("elle ne contient pas le fichier « %1 »").arg(nomVoulu));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return refus(QStringLiteral("membre illisible"));
    nomMembre_ = QString::fromUtf8(stat.name);
    if (!NomMembreSur(nomMembre_))
        return refus(QStringLiteral("nom de fichier interdit « %1 »").arg(nomMembre_));
    // Checks the size the header announces; Bloc then enforces that exact size on the real bytes.
    if (stat.size > zip_uint64_t(tailleMax))
        return refus(QStringLiteral("fichier contenu trop grand"));
    taille_ = qint64(stat.size);
    const bool stocke = (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE;
    // For a deflated member, 10 compressed bytes announcing 100000 give min(100000, 10 × 1032) =
    // 10320; for a stored member, the bound is the compressed size itself.
    tailleSure_ = std::min(taille_, qint64(stat.comp_size) * (stocke ? 1 : TauxDeflateMax));
    etat_->membre.reset(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!etat_->membre)
        refus(TexteErreurZip(zip_get_error(archive)));
}

bool LecteurMembreZip::Ouvert() const
{
    // Both conditions are needed: Bloc resets the member on damaged content, and a constructor
    // failure leaves no member.
    return erreur_.isEmpty() && etat_->membre;
}

std::optional<QByteArrayView> LecteurMembreZip::Bloc()
{
    if (!Ouvert())
        return std::nullopt;
    QByteArray &bloc = etat_->bloc;
    // The buffer is allocated once and reused, so each returned view stays valid only until the
    // next call.
    if (bloc.isEmpty())
        bloc.resize(TailleBloc);
    // La lecture jusqu'au bout vérifie la somme de contrôle ; la taille annoncée ne sert qu'à
    // refuser un contenu qui la dépasse ou n'y arrive pas.
    const zip_int64_t n = zip_fread(etat_->membre.get(), bloc.data(), zip_uint64_t(bloc.size()));
    // Refused: a read error, more bytes than announced (taille_ 100, lus_ 64, n 40 gives 104), or
    // an end of data before the announced size.
    if (n < 0 || lus_ + n > taille_ || (n == 0 && lus_ != taille_)) {
        erreur_ = QStringLiteral("Le fichier « %1 » n'est pas une archive valide : contenu endommagé.")
                      .arg(nomArchive_);
        etat_->membre.reset();
        return std::nullopt;
    }
    lus_ += n;
    return QByteArrayView(bloc.constData(), qsizetype(n));
}

QByteArray LecteurMembreZip::Tout()
{
    QByteArray donnees;
    // Stops on nullopt (an error) or on an empty view (the end, reached only once lus_ equals
    // taille_).
    for (std::optional<QByteArrayView> bloc; (bloc = Bloc()) && !bloc->isEmpty();)
        donnees.append(*bloc);
    // After an error, the partial data is dropped and the caller reads the cause through Erreur.
    return Ouvert() ? donnees : QByteArray();
}
