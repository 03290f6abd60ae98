/*
 * Registry, hard check and shared fixtures for the fuzz targets. The registry is a function-local
 * static that is built on its first call, so a registration made during the static initialisation
 * of another file finds it ready. The shipped settings are read once and then cached, and each
 * test file replaces the previous one in a single temporary folder.
 */
#include "Cible.h"

#include "core/app/FichiersTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

std::vector<CibleFuzz> &CiblesFuzz()
{
    static std::vector<CibleFuzz> cibles;
    return cibles;
}

void Exiger(bool condition, const char *propriete)
{
    if (condition)
        return;
    std::fprintf(stderr, "Propriété non tenue : %s\n", propriete);
    std::abort();
}

const FichierIni &ReglagesLivres()
{
    static const FichierIni reglages = [] {
        const auto lus =
            ChargerFichier(QStringLiteral(BRISAMUND_SOURCES "/data/Reglages.ini"), FichierIni::DepuisOctets);
        Exiger(lus.ok(), "les réglages livrés se lisent");
        return lus.valeur();
    }();
    return reglages;
}

QString FichierEssai(const QString &nom, const QByteArray &donnees)
{
    static QTemporaryDir dossier;
    for (const QString &autre : QDir(dossier.path()).entryList(QDir::Files))
        QFile::remove(dossier.filePath(autre));
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    Exiger(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               fichier.write(donnees) == donnees.size(),
           "le fichier d'essai s'écrit");
    return chemin;
}
