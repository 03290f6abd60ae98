/*
 * Renames the result files listed in FichiersMisDeCote to their set-aside names before the base is
 * filtered, and puts them back afterwards. Setting them aside is all or nothing: on the first
 * failure, the files already renamed are renamed back. Restoring first deletes the filtered base's
 * files, then renames the set-aside copies into place, and names every file that could not be
 * handled.
 */
#include "core/app/FichiersResultats.h"

#include <QFile>

const QList<FichierMisDeCote> &FichiersMisDeCote()
{
    static const QList<FichierMisDeCote> fichiers = {
        {FichierCombcalc, FichierCombcalcDeCote},
        {QStringLiteral("comb2.dat"), QStringLiteral("comb2.~da")},
        {QStringLiteral("comb3.dat"), QStringLiteral("comb3.~da")},
        {QStringLiteral("comb4.dat"), QStringLiteral("comb4.~da")},
        {QStringLiteral("comb5.dat"), QStringLiteral("comb5.~da")},
    };
    return fichiers;
}

QString MettreDeCoteFichiersResultats(const QDir &dossier)
{
    QList<FichierMisDeCote> faits;
    QString erreur;
    for (const auto &f : FichiersMisDeCote()) {
        // A missing file is skipped and not recorded, so the undo does not touch it.
        if (!QFile::exists(dossier.filePath(f.nom)))
            continue;
        // An existing set-aside copy stops the whole operation instead of being overwritten.
        if (QFile::exists(dossier.filePath(f.deCote)))
            erreur = QStringLiteral("Le fichier « %1 » existe déjà dans le dossier du programme : "
                                    "déplacez-le ou effacez-le avant de filtrer la base.")
                         .arg(f.deCote);
        else if (!QFile::rename(dossier.filePath(f.nom), dossier.filePath(f.deCote)))
            erreur =
                QStringLiteral("Le fichier « %1 » n'a pas pu être renommé en « %2 ».").arg(f.nom, f.deCote);
        if (!erreur.isEmpty())
            break;
        faits.append(f);
    }
    // The undo reports nothing: a failure of these renames is ignored.
    if (!erreur.isEmpty())
        for (const auto &f : faits)
            QFile::rename(dossier.filePath(f.deCote), dossier.filePath(f.nom));
    return erreur;
}

QString RemettreFichiersResultats(const QDir &dossier)
{
    // Une copie absente veut dire que la base totale n'avait pas ce fichier : le
    // fichier de la base filtrée ne vaut rien pour elle et disparaît aussi.
    QStringList echecs;
    // Deletions all run before the renames, because QFile::rename fails when the target name
    // already exists.
    for (const auto &f : FichiersMisDeCote())
        if (QFile::exists(dossier.filePath(f.nom)) && !QFile::remove(dossier.filePath(f.nom)))
            echecs.append(f.nom);
    for (const auto &f : FichiersMisDeCote())
        if (QFile::exists(dossier.filePath(f.deCote)) &&
            !QFile::rename(dossier.filePath(f.deCote), dossier.filePath(f.nom)))
            echecs.append(f.deCote);
    if (echecs.isEmpty())
        return {};
    return QStringLiteral("Ces fichiers de résultats n'ont pas pu être remis en place : %1.")
        .arg(echecs.join(QStringLiteral(", ")));
}

bool FichiersResultatsDeCote(const QDir &dossier)
{
    // True as soon as any one set-aside copy is present, whichever others are missing.
    for (const auto &f : FichiersMisDeCote())
        if (QFile::exists(dossier.filePath(f.deCote)))
            return true;
    return false;
}
