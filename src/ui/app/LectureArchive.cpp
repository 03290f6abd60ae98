/*
 * Reads the whole zip file into memory, capped at the archive size that ArchiveZip allows for the
 * given member limit, then reads one member from those bytes; a failure at either step becomes the
 * Resultat error.
 */
#include "ui/app/LectureArchive.h"

#include "core/app/FichiersTexte.h"
#include <QFileInfo>

Resultat<MembreZip> LireMembreArchive(const QString &chemin, qint64 tailleMaxMembre)
{
    const Resultat<QByteArray> octets = LireOctets(chemin, ArchiveZip::TailleArchiveMax(tailleMaxMembre));
    if (!octets)
        return Resultat<MembreZip>::Erreur(octets.erreur());
    MembreZip membre;
    if (const QString erreur = ArchiveZip::LireMembre(octets.valeur(), QFileInfo(chemin).fileName(),
                                                      ArchiveZip::NomMembre(chemin), tailleMaxMembre, membre);
        !erreur.isEmpty())
        return Resultat<MembreZip>::Erreur(erreur);
    return membre;
}
