/*
 * Static helpers over the zip classes: LireMembre reads a whole member through LecteurMembreZip,
 * NomMembre derives a member name from an archive path, and OctetsMembreUnique builds a one-member
 * archive in memory, reporting its events.
 */
#include "platform/zip/ArchiveZip.h"

#include "platform/zip/ArchiveZipMemoire.h"
#include "platform/zip/LecteurMembreZip.h"
#include "platform/zip/Libzip.h"

#include <QFileInfo>

QString ArchiveZip::LireMembre(const QByteArray &octets, const QString &nomArchive, const QString &nomVoulu,
                               qint64 tailleMax, MembreZip &membre)
{
    LecteurMembreZip lecteur(octets, nomArchive, nomVoulu, tailleMax);
    const QByteArray donnees = lecteur.Tout();
    // The member is filled only on success, so a failure leaves the caller's value untouched.
    if (lecteur.Erreur().isEmpty())
        membre = {lecteur.NomMembre(), donnees};
    return lecteur.Erreur();
}

QString ArchiveZip::NomMembre(const QString &cheminArchive)
{
    // completeBaseName keeps everything before the last dot: "dossier/Essai.v2.lst" gives
    // "Essai.v2.tmp".
    return QFileInfo(cheminArchive).completeBaseName() + QStringLiteral(".tmp");
}

QByteArray ArchiveZip::OctetsMembreUnique(const MembreZip &membre, QString &erreur,
                                          const EvenementsZip &evenements)
{
    if (!NomMembreSur(membre.Nom)) {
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
