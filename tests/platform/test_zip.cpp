/*
 * Exercises the single-member zip files the program reads and writes.
 * ArchiveZip::OctetsMembreUnique builds the archive bytes and reports events, and Ecrire stores
 * them. LireMembre reads them back from the file bytes, the file's displayed name and the member
 * name that NomMembre derives from the path. The tests check that the member is picked by name
 * without regard to case. They check that malformed or oversized archives fail with a French
 * message naming the file and leave the output member untouched. They also check that reading adds
 * nothing to the directory.
 */
#include "commun/ArchivesEssai.h"
#include "platform/zip/ArchiveZip.h"
#include "platform/zip/Libzip.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// Le membre de l'archive du fichier, lu comme le programme le lit : les octets du fichier,
// puis le membre nommé d'après lui.
QString LireMembreDuFichier(const QString &chemin, qint64 tailleMax, MembreZip &membre)
{
    // The file name serves only in messages. The member name comes from the full path, so a
    // renamed archive asks for a different member.
    return ArchiveZip::LireMembre(Lire(chemin), QFileInfo(chemin).fileName(), ArchiveZip::NomMembre(chemin),
                                  tailleMax, membre);
}

} // namespace

TEST(ArchiveZip, EcritPuisRelitUnMembreAvecSesEvenements)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("essai.syr");
    QStringList evenements;
    EvenementsZip ev;
    ev.NouveauFichier = [&](const QString &nom) { evenements << "nouveau " + nom; };
    ev.TailleTotale = [&](qint64 taille) { evenements << "taille " + QString::number(taille); };
    // Progression values must stay within 0 to 10000; they are not added to the event list.
    ev.Progression = [&](int p) { EXPECT_TRUE(p >= 0 && p <= 10000); };
    ev.FinLot = [&] { evenements << "fin"; };
    const QByteArray donnees(5000, 'z');
    QString erreur;
    ASSERT_TRUE(Ecrire(chemin, ArchiveZip::OctetsMembreUnique({"essai.tmp", donnees}, erreur, ev)));
    EXPECT_EQ(erreur, "");
    EXPECT_EQ(evenements, (QStringList{"nouveau essai.tmp", "taille 5000"})); // la fin est à l'écrivain
    // Five thousand identical bytes compress to well under 1000.
    EXPECT_LT(QFileInfo(chemin).size(), 1000);                                // compressé

    // Renommée, l'archive s'ouvre encore : le membre est lu quel que soit son nom.
    ASSERT_TRUE(QFile::rename(chemin, dossier.filePath("autre.syr")));
    MembreZip membre;
    const QString renommee = dossier.filePath("autre.syr");
    // The 1 << 20 bound, 1 MiB, is far above the 5000 bytes stored.
    ASSERT_EQ(LireMembreDuFichier(renommee, 1 << 20, membre), "");
    EXPECT_EQ(membre.Nom, "essai.tmp");
    EXPECT_EQ(membre.Donnees, donnees);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"autre.syr"}); // rien d'extrait
}

TEST(ArchiveZip, ArchivesHostilesRefusees)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("hostile.zip");
    const QByteArray petit("contenu");
    struct Cas {
        const char *nom;
        std::function<void()> fabriquer;
    };
    const Cas cas[] = {
        {"membre ../x",
         [&] {
             EcrireArchive(chemin, {{"../x", petit}});
         }},
        {"membre dans un dossier",
         [&] {
             EcrireArchive(chemin, {{"d/x", petit}});
         }},
        {"deux membres, aucun du nom de l'archive",
         [&] {
             EcrireArchive(chemin, {{"a", petit}, {"b", petit}});
         }},
        {"membre du nom de l'archive dans un dossier",
         [&] {
             EcrireArchive(chemin, {{"d/hostile.tmp", petit}, {"b", petit}});
         }},
        {"aucun membre",
         [&] {
             QFile f(chemin); // fin de répertoire central seule
             f.open(QIODevice::WriteOnly);
             // This writes a bare end-of-central-directory record: its 4-byte signature followed
             // by 18 zero bytes, which declare no entries.
             f.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, 0));
         }},
        {"démesuré",
         [&] {
             // The 2000 bytes exceed the 1000-byte bound passed to the reader below.
             EcrireArchive(chemin, {{"a", QByteArray(2000, 'a')}});
         }},
        {"tronqué",
         [&] {
             EcrireArchive(chemin, {{"a", QByteArray(500, 'a')}});
             // Cutting the last 30 bytes removes the 22-byte end record and part of the central
             // directory before it.
             QFile::resize(chemin, QFileInfo(chemin).size() - 30);
         }},
        {"pas une archive",
         [&] {
             QFile f(chemin);
             f.open(QIODevice::WriteOnly);
             f.write("PK pas du tout");
         }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(chemin);
        c.fabriquer();
        // The member starts with known values, so the test can see that a refused read leaves it
        // as it was.
        MembreZip membre{"avant", "inchangé"};
        const QString erreur = LireMembreDuFichier(chemin, 1000, membre);
        EXPECT_TRUE(erreur.startsWith("Le fichier « hostile.zip » n'est pas une archive valide"))
            << erreur.toStdString();
        EXPECT_EQ(membre.Donnees, "inchangé");
        // Only the archive itself may remain: no member was extracted beside it.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"hostile.zip"});
    }
    // The "../x" case must not have written outside the temporary directory either.
    EXPECT_FALSE(QFile::exists(QDir(dossier.path()).absoluteFilePath("../x")));
}

// Plusieurs membres : celui du nom de l'archive (sans casse) est lu, les autres ignorés, rien
// n'est extrait.
TEST(ArchiveZip, MembreDuNomDeLArchiveParmiDAutres)
{
    QTemporaryDir dossier;
    struct Cas {
        const char *archive;
        std::vector<std::pair<const char *, QByteArray>> membres;
        const char *lu;
    };
    // Only the last suffix gives way to .tmp. So Été.v2.syr matches été.V2.tmp but not Été.tmp,
    // and Essai.lst matches ESSAI.TMP despite the case.
    const Cas cas[] = {
        {"Essai.lst",
         {{"lisez-moi.txt", "texte"}, {"ESSAI.TMP", "voulu"}, {"autre.tmp", "autre"}},
         "ESSAI.TMP"},
        {"Essai.lst", {{"../evasion.tmp", "hostile"}, {"essai.tmp", "voulu"}}, "essai.tmp"},
        {"Été.v2.syr", {{"Été.tmp", "autre"}, {"été.V2.tmp", "voulu"}}, "été.V2.tmp"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.archive);
        const QString chemin = dossier.filePath(QString::fromUtf8(c.archive));
        EcrireArchive(chemin, c.membres);
        MembreZip membre;
        ASSERT_EQ(LireMembreDuFichier(chemin, 1000, membre), "");
        EXPECT_EQ(membre.Nom, QString::fromUtf8(c.lu));
        EXPECT_EQ(membre.Donnees, "voulu");
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QString::fromUtf8(c.archive)});
        QFile::remove(chemin);
    }
    EXPECT_FALSE(QFile::exists(QDir(dossier.path()).absoluteFilePath("../evasion.tmp")));
}

TEST(ArchiveZip, LueALaTailleDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("petit.syr");
    EcrireArchive(chemin, {{"petit.tmp", "contenu"}});
    // La borne ne dit que ce qui est refusé : la lecture ne réserve pas sa taille.
    MembreZip membre;
    // qint64(1) << 40 is 1 099 511 627 776 bytes, far beyond any memory the test could reserve.
    ASSERT_EQ(LireMembreDuFichier(chemin, qint64(1) << 40, membre), "");
    EXPECT_EQ(membre.Donnees, "contenu");
}

// Un membre au nom qui sortirait du dossier n'est pas mis en archive.
TEST(ArchiveZip, NomDeMembreInterditRefuse)
{
    // Each name climbs out, names a subfolder, is empty, or is the parent folder itself; none of
    // them yields bytes.
    for (const char *nom : {"../evasion", "d/x", "", ".."}) {
        QString erreur;
        EXPECT_TRUE(ArchiveZip::OctetsMembreUnique({nom, "nouveau"}, erreur).isEmpty()) << nom;
        EXPECT_EQ(erreur, "nom de membre interdit") << nom;
    }
}

TEST(ArchiveZip, LeNomDuFichierResteTelQuelDansLesMessages)
{
    QTemporaryDir dossier;
    // QString::arg replaces %N markers, so a name containing %2 would change if it entered a
    // message before a later arg call.
    const QString chemin = dossier.filePath("gain%2.syr");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("PK pas du tout");
    fichier.close();
    MembreZip membre;
    EXPECT_TRUE(LireMembreDuFichier(chemin, 1000, membre)
                    .startsWith("Le fichier « gain%2.syr » n'est pas une archive valide : "));
}

// Chaque erreur de libzip a son texte français, jamais l'anglais de la bibliothèque.
TEST(ArchiveZip, ErreursEnFrancais)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("liste.lst");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // The file holds 200 bytes with no zip signature.
    fichier.write(QByteArray(200, 'x'));
    fichier.close();
    MembreZip membre;
    EXPECT_EQ(LireMembreDuFichier(chemin, 1000, membre),
              "Le fichier « liste.lst » n'est pas une archive valide : ce n'est pas une archive zip.");

    QStringList textes;
    // The loop covers every code from ZIP_ER_OK through one past ZIP_ER_CANCELLED.
    for (int code = ZIP_ER_OK; code <= ZIP_ER_CANCELLED + 1; ++code) {
        SCOPED_TRACE(code);
        zip_error_t erreur;
        zip_error_init_with_code(&erreur, code);
        const QString anglais = QString::fromUtf8(zip_error_strerror(&erreur));
        const QString texte = TexteErreurZip(&erreur);
        zip_error_fini(&erreur);
        EXPECT_FALSE(texte.isEmpty());
        // The French text must not contain libzip's English message, compared without case. It
        // must also not repeat a text already given for another code.
        EXPECT_FALSE(texte.contains(anglais, Qt::CaseInsensitive)) << texte.toStdString();
        EXPECT_FALSE(textes.contains(texte)) << texte.toStdString();
        textes << texte;
    }
}
