/*
 * Opens an archive file and, on success, builds a reader for its member. LireMembreArchive reads
 * that member whole and turns any error into a failed Resultat.
 */
#include "ui/commun/LectureArchive.h"

#include "core/app/FichiersTexte.h"
#include <QFileInfo>

MembreArchive::MembreArchive(const QString &chemin, qint64 tailleMaxMembre) : fichier_(chemin)
{
    erreurOuverture_ = OuvrirEnLecture(fichier_);
    if (erreurOuverture_.isEmpty())
        lecteur_.emplace(fichier_, QFileInfo(chemin).fileName(), ArchiveZip::NomMembre(chemin),
                         tailleMaxMembre);
}

QString MembreArchive::Erreur() const
{
    return lecteur_ ? lecteur_->Erreur() : erreurOuverture_;
}

Resultat<MembreZip> LireMembreArchive(const QString &chemin, qint64 tailleMaxMembre)
{
    MembreArchive archive(chemin, tailleMaxMembre);
    // The member is read before Erreur is checked, since the reading itself can set the reader's
    // error.
    const QByteArray donnees = archive.Lecteur() ? archive.Lecteur()->Tout() : QByteArray();
    if (!archive.Erreur().isEmpty())
        return Resultat<MembreZip>::Erreur(archive.Erreur());
    return MembreZip{archive.Lecteur()->NomMembre(), donnees};
}
