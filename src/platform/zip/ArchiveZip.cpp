#include "platform/zip/ArchiveZip.h"

#include "platform/zip/ArchiveZipMemoire.h"
#include "platform/zip/Libzip.h"

#include <QFileInfo>
#include <memory>

namespace
{

struct FermerMembre {
    void operator()(zip_file_t *fichier) const { zip_fclose(fichier); }
};

// Un membre est lu par blocs : la mémoire suit les octets décompressés.
constexpr qsizetype TailleBloc = 64 * 1024;

bool NomSur(const QString &nom)
{
    if (nom.isEmpty() || nom.startsWith('/') || nom.contains('\\') || nom.contains('/') || nom.contains(':'))
        return false;
    return nom != QStringLiteral(".") && nom != QStringLiteral("..");
}

// L'indice du membre à lire : le seul de l'archive, sinon celui du nom voulu (sans casse) ;
// -1 quand il n'y est pas.
zip_int64_t IndexMembre(zip_t *archive, const QString &nomVoulu)
{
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

QString ArchiveZip::LireMembre(const QByteArray &octets, const QString &nomArchive, const QString &nomVoulu,
                               qint64 tailleMax, MembreZip &membre)
{
    // Les deux parties en un seul arg : un nom qui contient « %2 » reste tel quel.
    const auto refus = [&nomArchive](const QString &raison) {
        return QStringLiteral("Le fichier « %1 » n'est pas une archive valide : %2.").arg(nomArchive, raison);
    };
    QString erreur;
    SourceLibzip tampon;
    const ArchiveLibzip archive = OuvrirSurTampon(octets, ZIP_RDONLY | ZIP_CHECKCONS, tampon, erreur);
    if (!archive)
        return refus(erreur);
    const zip_int64_t index = IndexMembre(archive.get(), nomVoulu);
    if (index < 0)
        return refus(QStringLiteral("elle ne contient pas le fichier « %1 »").arg(nomVoulu));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_NAME))
        return refus(QStringLiteral("membre illisible"));
    const QString nom = QString::fromUtf8(stat.name);
    if (!NomSur(nom))
        return refus(QStringLiteral("nom de fichier interdit « %1 »").arg(nom));
    if (stat.size > zip_uint64_t(tailleMax))
        return refus(QStringLiteral("fichier contenu trop grand"));
    std::unique_ptr<zip_file_t, FermerMembre> contenu(zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
    if (!contenu)
        return refus(TexteErreurZip(zip_get_error(archive.get())));
    // La taille annoncée par l'en-tête ne sert qu'à refuser : un en-tête mensonger ne fait
    // rien réserver de plus que ce que le membre donne vraiment. La lecture jusqu'au bout
    // vérifie le CRC.
    QByteArray donnees;
    QByteArray bloc(TailleBloc, Qt::Uninitialized);
    for (zip_int64_t n; (n = zip_fread(contenu.get(), bloc.data(), zip_uint64_t(bloc.size()))) != 0;) {
        if (n < 0 || zip_uint64_t(donnees.size() + n) > stat.size)
            return refus(QStringLiteral("contenu endommagé"));
        donnees.append(bloc.constData(), qsizetype(n));
    }
    if (zip_uint64_t(donnees.size()) != stat.size)
        return refus(QStringLiteral("contenu endommagé"));
    membre = {nom, donnees};
    return {};
}

qint64 ArchiveZip::TailleArchiveMax(qint64 tailleMaxMembre)
{
    return tailleMaxMembre + 64 * 1024;
}

QString ArchiveZip::NomMembre(const QString &cheminArchive)
{
    return QFileInfo(cheminArchive).completeBaseName() + QStringLiteral(".tmp");
}

QByteArray ArchiveZip::OctetsMembreUnique(const MembreZip &membre, QString &erreur,
                                          const EvenementsZip &evenements)
{
    if (!NomSur(membre.Nom)) {
        erreur = QStringLiteral("nom de membre interdit");
        return {};
    }
    ArchiveZipMemoire archive;
    archive.Ajouter(membre.Nom, membre.Donnees);
    if (evenements.NouveauFichier)
        evenements.NouveauFichier(membre.Nom);
    if (evenements.TailleTotale)
        evenements.TailleTotale(membre.Donnees.size());
    return archive.Octets(erreur, evenements.Progression);
}
