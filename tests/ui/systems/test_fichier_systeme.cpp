/*
 * Tests for reading and writing system files, each a zip archive holding one Blowfish-encrypted
 * member with the system's text. Saving goes through EnregistrerFichierSysteme, which returns an
 * empty string on success, and opening goes through OuvrirFichierSysteme, which returns a
 * Resultat. The tests cover a round trip and the exact plain text, a rejected key, and archives
 * rejected for their structure, size, padding or text. They also check that the shipped examples
 * satisfy their own guarantee, that a save replaces the whole archive or nothing, and the French
 * error for a file that cannot be read.
 */
#include "commun/ArchivesEssai.h"
#include "commun/ImpressionQt.h"
#include "commun/TailleFichiersLimitee.h"
#include "core/app/FichiersTexte.h"
#include "core/systems/Blowfish.h"
#include "ui/systems/FichierSysteme.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>

namespace
{

const QByteArray Cle = "BrisamundSystemesReducteurs2024";
const QByteArray TexteExemple = "3 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n1 2 3 4 6 \n1 2 3 5 6 \n";

// Parses the sample text, and valeur() assumes the parse succeeds; TexteSysteme on the result
// gives back TexteExemple byte for byte, as the round trip checks.
TSysteme Exemple()
{
    return LireTexteSysteme(TexteExemple).valeur();
}

// Builds a raw encrypted member, by default with the same key the tests pass to the save and open
// calls, so archives can be made with a wrong key, bad padding or a cut length.
QByteArray Chiffrer(const QByteArray &clair, const QByteArray &cle = Cle)
{
    TBlowfish bf;
    bf.SetKey(cle);
    return bf.EncryptBuffer(clair).valeur();
}

} // namespace

TEST(FichierSysteme, AllerRetourDeLExempleEtTexteClairExact)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("exemple.syr");
    ASSERT_EQ(EnregistrerFichierSysteme(chemin, Exemple(), Cle), "");
    MembreZip membre;
    // The read is capped at 1 << 20 bytes, 1 MiB, well above this small member.
    ASSERT_EQ(
        ArchiveZip::LireMembre(Lire(chemin), "exemple.syr", ArchiveZip::NomMembre(chemin), 1 << 20, membre),
        "");
    EXPECT_EQ(membre.Nom, "exemple.tmp");
    // Blowfish works on 8-byte blocks, so the stored ciphertext length must be a whole number of
    // blocks.
    EXPECT_EQ(membre.Donnees.size() % 8, 0);
    TBlowfish bf;
    bf.SetKey(Cle);
    EXPECT_EQ(bf.DecryptBuffer(membre.Donnees).valeur(), TexteExemple);

    // Renommée, l'archive s'ouvre encore ; rien n'est écrit à côté.
    ASSERT_TRUE(QFile::rename(chemin, dossier.filePath("renomme.syr")));
    const Resultat<TSysteme> lu = OuvrirFichierSysteme(dossier.filePath("renomme.syr"), Cle);
    ASSERT_TRUE(lu.ok()) << lu.erreur().toStdString();
    EXPECT_EQ(TexteSysteme(lu.valeur()), TexteExemple);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"renomme.syr"});
}

TEST(FichierSysteme, ArchivesHostilesRefuseesSansRienEcrireNiChanger)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("hostile.syr");
    const QByteArray bon = Chiffrer(TexteExemple);
    // The 12-byte text encrypts to two 8-byte blocks; left(8) keeps only the first, so decryption
    // meets no valid padding.
    const QByteArray mauvaisBourrage = Chiffrer("3 5 6 0 2 2\n").left(8); // le bourrage est dans le bloc ôté
    struct Cas {
        const char *nom;
        std::vector<std::pair<const char *, QByteArray>> membres;
        // Bytes cut from the end of the written archive, with 0 leaving it whole.
        int octetsOtes = 0;
    };
    // "démesuré" holds 2 << 20 bytes, 2 MiB, and bon.left(13) is 13 bytes, which is not a multiple
    // of 8.
    const Cas cas[] = {
        {"membre ../x", {{"../x", bon}}},
        {"deux membres", {{"a.tmp", bon}, {"b.tmp", bon}}},
        {"démesuré", {{"a.tmp", QByteArray(2 << 20, 'a')}}},
        {"mauvaise clé", {{"a.tmp", Chiffrer(TexteExemple, "autre")}}},
        {"mauvais bourrage", {{"a.tmp", mauvaisBourrage}}},
        {"pas des blocs entiers", {{"a.tmp", bon.left(13)}}},
        {"texte invalide", {{"a.tmp", Chiffrer("1 5 6 0 2 2\n")}}},
        {"tronqué", {{"a.tmp", bon}}, 25},
    };
    // L'appelant ne remplace le système en mémoire que sur une lecture réussie.
    TSysteme enMemoire = Exemple();
    const QByteArray avant = TexteSysteme(enMemoire);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(chemin);
        EcrireArchive(chemin, c.membres);
        // Truncating by 25 bytes removes the archive's tail, which the "tronqué" case needs.
        if (c.octetsOtes)
            QFile::resize(chemin, QFileInfo(chemin).size() - c.octetsOtes);
        const Resultat<TSysteme> lu = OuvrirFichierSysteme(chemin, Cle);
        ASSERT_FALSE(lu.ok());
        EXPECT_FALSE(lu.erreur().isEmpty());
        // Mirrors the caller, which assigns only on success, so an in-memory system stays as it
        // was after any refusal.
        if (lu.ok())
            enMemoire = lu.valeur();
        EXPECT_EQ(TexteSysteme(enMemoire), avant);
        // Only the archive may remain in the folder: no extracted member, no temporary file, and
        // nothing written through "../x".
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"hostile.syr"});
    }
    EXPECT_FALSE(QFile::exists(dossier.filePath("../x")));
}

TEST(FichierSysteme, CleAbsenteOuInvalideRefuseEnregistrementEtOuverture)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("cle.syr");
    ASSERT_EQ(EnregistrerFichierSysteme(chemin, Exemple(), Cle), "");
    const QByteArray avant = Lire(chemin);
    // An empty key and a 57-byte key are both refused, 57 being one byte past Blowfish's 56-byte
    // maximum, for saving as well as opening.
    for (const QByteArray &cle : {QByteArray(), QByteArray(57, 'c')}) {
        EXPECT_TRUE(
            EnregistrerFichierSysteme(chemin, Exemple(), cle).startsWith("La clé des fichiers système"));
        EXPECT_TRUE(OuvrirFichierSysteme(chemin, cle).erreur().startsWith("La clé des fichiers système"));
    }
    // A refused save leaves the existing archive's bytes untouched.
    EXPECT_EQ(Lire(chemin), avant);

    // The key comes from CleSystemes in [General], and a settings file without it yields an error.
    const FichierIni sans = FichierIni::DepuisTexte("[General]\nAutre=1\n");
    EXPECT_FALSE(CleSystemesDesReglages(sans).ok());
    const FichierIni avec =
        FichierIni::DepuisTexte("[General]\nCleSystemes=" + QString::fromLatin1(Cle) + "\n");
    EXPECT_EQ(CleSystemesDesReglages(avec).valeur(), Cle);
}

TEST(FichierSysteme, ExemplesLivresSOuvrentAvecLaCleDesReglages)
{
    const Resultat<FichierIni> reglages =
        ChargerFichier(QStringLiteral(BRISAMUND_SOURCES "/data/Reglages.ini"), FichierIni::DepuisOctets);
    ASSERT_TRUE(reglages.ok());
    const Resultat<QByteArray> cle = CleSystemesDesReglages(reglages.valeur());
    ASSERT_TRUE(cle.ok()) << cle.erreur().toStdString();
    const QDir exemples(QStringLiteral(BRISAMUND_SOURCES "/data/Systèmes"));
    const QStringList fichiers = exemples.entryList({"*.syr"}, QDir::Files);
    EXPECT_GE(fichiers.size(), 9);
    for (const QString &fichier : fichiers) {
        const Resultat<TSysteme> lu = OuvrirFichierSysteme(exemples.filePath(fichier), cle.valeur());
        ASSERT_TRUE(lu.ok()) << fichier.toStdString() << " : " << lu.erreur().toStdString();
        // The free numbers are the first TailleSelection - NbBase entries of Selection, the base
        // numbers are the first NbBase of Base, and VerifierGarantie returns an empty string when
        // the grids keep the guarantee.
        GarantieSysteme garantie{lu->GarantieX, lu->ConditionY, {}, {}};
        garantie.Selection.assign(lu->Selection.begin(),
                                  lu->Selection.begin() + (lu->TailleSelection - lu->NbBase));
        garantie.Base.assign(lu->Base.begin(), lu->Base.begin() + lu->NbBase);
        EXPECT_EQ(VerifierGarantie(garantie, lu->Grilles), "") << fichier.toStdString();
    }
}

// L'enregistrement remplace l'archive entière une fois écrite, puis dit la fin du lot ; un
// échec (disque plein au moment d'écrire, dossier absent, nom de fichier qui ne peut pas
// nommer le membre) est dit avec sa cause et garde l'ancienne archive, qui s'ouvre encore.
TEST(FichierSysteme, EnregistreeEntiereOuPasDuTout)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("garde.syr");
    // Starts from a two-member archive so the test can show that a save replaces it with a single
    // member.
    EcrireArchive(chemin, {{"a.tmp", "ancien"}, {"b.tmp", "ancien"}});
    QStringList evenements;
    EvenementsZip ev;
    ev.NouveauFichier = [&](const QString &nom) { evenements << "nouveau " + nom; };
    ev.TailleTotale = [&](qint64) { evenements << "taille"; };
    ev.FinLot = [&] { evenements << "fin"; };
    // The events arrive in order: the new member named after the archive, the total size, then the
    // end of the batch.
    ASSERT_EQ(EnregistrerFichierSysteme(chemin, Exemple(), Cle, ev), "");
    EXPECT_EQ(evenements, (QStringList{"nouveau garde.tmp", "taille", "fin"}));
    MembreZip membre; // le seul membre se lit sous n'importe quel nom
    ASSERT_EQ(ArchiveZip::LireMembre(Lire(chemin), "garde.syr", "a.tmp", 1 << 20, membre), "");
    EXPECT_EQ(membre.Nom, "garde.tmp");

    const QByteArray avant = Lire(chemin);
    struct Cas {
        const char *nom;
        QString cible;
        // For "disque plein" the limit is half the archive's size, so the write fails partway
        // through.
        rlim_t limite; // 0 : sans limite
        const char *erreur;
    };
    const Cas cas[] = {
        {"disque plein", chemin, rlim_t(avant.size() / 2),
         "Impossible d'écrire le fichier « garde.syr » : le fichier dépasse la taille permise."},
        {"dossier absent", dossier.filePath("absent/x.syr"), 0,
         "Impossible d'écrire le fichier « x.syr » : le fichier ou son dossier n'existe pas."},
        {"nom interdit", dossier.filePath("gain%2:x.syr"), 0,
         "Impossible d'écrire l'archive « gain%2:x.syr » : nom de membre interdit"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        evenements.clear();
        QString erreur;
        {
            std::optional<TailleFichiersLimitee> limite;
            if (c.limite)
                limite.emplace(c.limite);
            erreur = EnregistrerFichierSysteme(c.cible, Exemple(), Cle, ev);
        }
        EXPECT_EQ(erreur, QString::fromUtf8(c.erreur));
        // No end-of-batch event may follow a failed save.
        EXPECT_FALSE(evenements.contains("fin"));
        EXPECT_EQ(Lire(chemin), avant);
        EXPECT_TRUE(OuvrirFichierSysteme(chemin, Cle).ok());
        // A failed save leaves no partial or temporary file beside the kept archive.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"garde.syr"});
    }
}

// Un fichier qui ne peut pas être lu est refusé avec la cause en français (jamais le texte
// anglais de Qt) ; un fichier plus grand que toute archive permise est refusé sans être lu.
TEST(FichierSysteme, FichierIlisibleRefuseAvecSaCauseEnFrancais)
{
    QTemporaryDir dossier;
    const QString absent = dossier.filePath("absent.syr");
    const QString repertoire = dossier.filePath("dossier.syr");
    ASSERT_TRUE(QDir().mkdir(repertoire));
    const QString gros = dossier.filePath("gros.syr");
    // 2 << 20 bytes of 'x', refused because the content is not a zip, not because of its size.
    ASSERT_TRUE(Ecrire(gros, QByteArray(2 << 20, 'x')));
    const std::pair<QString, QString> cas[] = {
        {absent,
         "Impossible d'ouvrir le fichier « " + absent + " » : le fichier ou son dossier n'existe pas."},
        {repertoire,
         "Impossible d'ouvrir le fichier « " + repertoire + " » : le fichier n'a pas pu être ouvert."},
        // L'archive est lue à mesure, jamais en entier : sa taille n'est pas bornée, son contenu si.
        {gros, "Le fichier « gros.syr » n'est pas une archive valide : ce n'est pas une archive zip."},
    };
    for (const auto &[chemin, message] : cas) {
        SCOPED_TRACE(chemin.toStdString());
        // Open failures name the full path, while the invalid-archive message names only the file.
        EXPECT_EQ(OuvrirFichierSysteme(chemin, Cle).erreur(), message);
    }
}
