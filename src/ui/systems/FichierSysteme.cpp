/*
 * Reads and writes system files whose key comes from the settings. A file is a zip archive whose
 * member holds the system's text encrypted with Blowfish. Opening reads the member into memory,
 * capped at TailleMaxMembre, decrypts it and parses the clear text. Saving encrypts the text,
 * builds a single-member archive and writes its bytes. Each function burns its Blowfish key
 * schedule as soon as its buffer is processed.
 */
#include "ui/systems/FichierSysteme.h"

#include "core/app/FichiersTexte.h"
#include "core/systems/Blowfish.h"
#include "ui/commun/LectureArchive.h"
#include <QFileInfo>

namespace
{

// Le plus grand texte clair possible (9999 grilles) tient largement dans 1 Mo.
constexpr qint64 TailleMaxMembre = 1024 * 1024;

QString MessageCle()
{
    return QStringLiteral(
               "La clé des fichiers système est absente ou invalide : le réglage %1 de la section [%2] "
               "doit compter de 1 à 56 octets.")
        .arg(QLatin1String(NomCleSystemes), QLatin1String(SectionCleSystemes));
}

} // namespace

Resultat<QByteArray> CleSystemesDesReglages(const FichierIni &reglages)
{
    // The setting is taken as UTF-8 bytes; 1 to 56 bytes is the key length Blowfish accepts.
    const QByteArray cle =
        reglages.Valeur(QLatin1String(SectionCleSystemes), QLatin1String(NomCleSystemes)).toUtf8();
    if (cle.isEmpty() || cle.size() > 56)
        return Resultat<QByteArray>::Erreur(MessageCle());
    return cle;
}

Resultat<TSysteme> OuvrirFichierSysteme(const QString &chemin, const QByteArray &cle,
                                        const SuiviTraitement &suivi)
{
    TBlowfish blowfish;
    // SetKey reports failure as a non-empty string; a bad key gets the same message as a bad
    // setting.
    if (!blowfish.SetKey(cle).isEmpty())
        return Resultat<TSysteme>::Erreur(MessageCle());
    const Resultat<MembreZip> membre = LireMembreArchive(chemin, TailleMaxMembre);
    // A missing, unreadable or oversized member ends here with the reader's own message.
    if (!membre)
        return Resultat<TSysteme>::Erreur(membre.erreur());
    const Resultat<QByteArray> clair = blowfish.DecryptBuffer(membre->Donnees);
    // Burn comes before the result is checked, so the key schedule is wiped on both paths.
    blowfish.Burn();
    if (!clair)
        return Resultat<TSysteme>::Erreur(
            QStringLiteral(
                "Le fichier « %1 » ne se déchiffre pas : il est endommagé ou a été enregistré avec une "
                "autre clé.")
                .arg(QFileInfo(chemin).fileName()));
    // The clear text is still parsed and checked here, so a decryption that succeeds can still
    // fail.
    return LireTexteSysteme(clair.valeur(), suivi);
}

QString EnregistrerFichierSysteme(const QString &chemin, const TSysteme &systeme, const QByteArray &cle,
                                  const EvenementsZip &evenements, const SuiviTraitement &suivi)
{
    TBlowfish blowfish;
    if (!blowfish.SetKey(cle).isEmpty())
        return MessageCle();
    const Resultat<QByteArray> chiffre = blowfish.EncryptBuffer(TexteSysteme(systeme, suivi));
    blowfish.Burn();
    if (!chiffre)
        return chiffre.erreur();
    QString erreur;
    // The archive builder reports through the erreur out-parameter; an empty string means success.
    const QByteArray archive =
        ArchiveZip::OctetsMembreUnique({ArchiveZip::NomMembre(chemin), chiffre.valeur()}, erreur, evenements);
    if (!erreur.isEmpty())
        return QStringLiteral("Impossible d'écrire l'archive « %1 » : %2")
            .arg(QFileInfo(chemin).fileName(), erreur);
    erreur = EcrireOctets(chemin, archive);
    // FinLot is sent only after a successful write, and only when the caller set it.
    if (erreur.isEmpty() && evenements.FinLot)
        evenements.FinLot();
    return erreur;
}
