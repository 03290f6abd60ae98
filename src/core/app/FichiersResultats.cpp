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

void MettreDeCoteFichiersResultats(const QDir &dossier)
{
    for (const auto &f : FichiersMisDeCote()) {
        QFile::remove(dossier.filePath(f.deCote));
        QFile::rename(dossier.filePath(f.nom), dossier.filePath(f.deCote));
    }
}

void RemettreFichiersResultats(const QDir &dossier)
{
    // Une copie absente veut dire que la base totale n'avait pas ce fichier : le
    // fichier de la base filtrée ne vaut rien pour elle et disparaît aussi.
    for (const auto &f : FichiersMisDeCote())
        QFile::remove(dossier.filePath(f.nom));
    for (const auto &f : FichiersMisDeCote())
        QFile::rename(dossier.filePath(f.deCote), dossier.filePath(f.nom));
}

bool FichiersResultatsDeCote(const QDir &dossier)
{
    for (const auto &f : FichiersMisDeCote())
        if (QFile::exists(dossier.filePath(f.deCote)))
            return true;
    return false;
}
