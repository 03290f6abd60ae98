#include "platform/zip/ArchiveZip.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <zip.h>

namespace {

struct FermerArchive {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, FermerArchive>;

struct FermerMembre {
    void operator()(zip_file_t *fichier) const { zip_fclose(fichier); }
};

QString Nom(const QString &chemin) { return QFileInfo(chemin).fileName(); }

bool NomSur(const QString &nom)
{
    if (nom.isEmpty() || nom.startsWith('/') || nom.contains('\\') || nom.contains('/') || nom.contains(':'))
        return false;
    return nom != QStringLiteral(".") && nom != QStringLiteral("..");
}

// Ouvre une archive en mémoire depuis ses octets (la source est alors à l'archive).
Archive OuvrirEnMemoire(const QByteArray &octets, QString &erreur)
{
    zip_error_t zerreur;
    zip_error_init(&zerreur);
    zip_source_t *source = zip_source_buffer_create(octets.constData(), zip_uint64_t(octets.size()), 0, &zerreur);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerreur) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        erreur = QString::fromUtf8(zip_error_strerror(&zerreur));
    }
    zip_error_fini(&zerreur);
    return Archive(archive);
}

void Progression(zip_t *, double fraction, void *ud)
{
    const auto *evenements = static_cast<const EvenementsZip *>(ud);
    if (evenements->Progression)
        evenements->Progression(int(fraction * 10000.0));
}

} // namespace

QString ArchiveZip::LireMembreUnique(const QString &chemin, qint64 tailleMax, MembreZip &membre)
{
    const QString refus = QStringLiteral("Le fichier « %1 » n'est pas une archive valide : %2.").arg(Nom(chemin));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(Nom(chemin), fichier.errorString());
    // Une archive compressée n'est pas plus grande que son membre, à l'en-tête près.
    const QByteArray octets = fichier.read(tailleMax + 64 * 1024);
    if (!fichier.atEnd())
        return refus.arg(QStringLiteral("fichier trop grand"));
    QString erreur;
    const Archive archive = OuvrirEnMemoire(octets, erreur);
    if (!archive)
        return refus.arg(erreur);
    if (zip_get_num_entries(archive.get(), 0) != 1)
        return refus.arg(QStringLiteral("elle doit contenir un seul fichier"));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_NAME))
        return refus.arg(QStringLiteral("membre illisible"));
    const QString nom = QString::fromUtf8(stat.name);
    if (!NomSur(nom))
        return refus.arg(QStringLiteral("nom de fichier interdit « %1 »").arg(nom));
    if (stat.size > zip_uint64_t(tailleMax))
        return refus.arg(QStringLiteral("fichier contenu trop grand"));
    std::unique_ptr<zip_file_t, FermerMembre> contenu(zip_fopen_index(archive.get(), 0, 0));
    if (!contenu)
        return refus.arg(QString::fromUtf8(zip_strerror(archive.get())));
    QByteArray donnees(qsizetype(stat.size), Qt::Uninitialized);
    qint64 lus = 0;
    while (lus < donnees.size()) {
        const zip_int64_t n = zip_fread(contenu.get(), donnees.data() + lus, zip_uint64_t(donnees.size() - lus));
        if (n <= 0)
            return refus.arg(QStringLiteral("contenu endommagé"));
        lus += n;
    }
    char reste;  // la lecture jusqu'au bout vérifie le CRC
    if (zip_fread(contenu.get(), &reste, 1) != 0)
        return refus.arg(QStringLiteral("contenu endommagé"));
    membre = {nom, donnees};
    return {};
}

QString ArchiveZip::EcrireMembreUnique(const QString &chemin, const MembreZip &membre, const EvenementsZip &evenements)
{
    const QString echec = QStringLiteral("Impossible d'écrire l'archive « %1 » : %2").arg(Nom(chemin));
    if (!NomSur(membre.Nom))
        return echec.arg(QStringLiteral("nom de membre interdit"));
    zip_error_t zerreur;
    zip_error_init(&zerreur);
    zip_source_t *tampon = zip_source_buffer_create(nullptr, 0, 0, &zerreur);
    zip_error_fini(&zerreur);
    if (!tampon)
        return echec.arg(QStringLiteral("mémoire insuffisante"));
    zip_source_keep(tampon);
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t *)> garde(tampon, zip_source_free);
    zip_t *archive = zip_open_from_source(tampon, ZIP_TRUNCATE, nullptr);
    if (!archive)
        return echec.arg(QStringLiteral("archive impossible à créer"));
    zip_source_t *donnees = zip_source_buffer(archive, membre.Donnees.constData(), zip_uint64_t(membre.Donnees.size()), 0);
    const QByteArray nom = membre.Nom.toUtf8();
    if (!donnees || zip_file_add(archive, nom.constData(), donnees, ZIP_FL_ENC_UTF_8) < 0) {
        if (donnees)
            zip_source_free(donnees);
        zip_discard(archive);
        return echec.arg(QStringLiteral("membre impossible à ajouter"));
    }
    if (evenements.NouveauFichier)
        evenements.NouveauFichier(membre.Nom);
    if (evenements.TailleTotale)
        evenements.TailleTotale(membre.Donnees.size());
    zip_register_progress_callback_with_state(archive, 0.01, Progression, nullptr,
                                              const_cast<EvenementsZip *>(&evenements));
    if (zip_close(archive) != 0) {
        const QString raison = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return echec.arg(raison);
    }
    QByteArray octets;
    zip_stat_t stat;
    if (zip_source_stat(tampon, &stat) != 0 || zip_source_open(tampon) != 0)
        return echec.arg(QStringLiteral("archive illisible en mémoire"));
    octets.resize(qsizetype(stat.size));
    const zip_int64_t lus = zip_source_read(tampon, octets.data(), stat.size);
    zip_source_close(tampon);
    if (lus != zip_int64_t(stat.size))
        return echec.arg(QStringLiteral("archive illisible en mémoire"));
    QSaveFile cible(chemin);
    if (!cible.open(QIODevice::WriteOnly) || cible.write(octets) != octets.size() || !cible.commit())
        return echec.arg(cible.errorString());
    if (evenements.FinLot)
        evenements.FinLot();
    return {};
}
