// cmake/preparer-dossier.sh, que ./run lance : le dossier du programme créé depuis le modèle,
// là où le dit la destination (relative au dossier courant, comme absolue), sans rien écrire
// dans le modèle ; les fichiers de l'utilisateur gardés, ceux du programme suivis.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace
{
void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

QByteArray Lire(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("(absent)");
}

// Les chemins de tout ce qu'il y a sous un dossier, relatifs à lui, un par ligne.
std::string Contenu(const QString &dossier)
{
    QStringList chemins;
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins.append(QDir(dossier).relativeFilePath(it.next()));
    chemins.sort();
    return chemins.join('\n').toStdString();
}

class PreparerDossier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(racine_.isValid());
        Ecrire(Chemin("modele/Reglages.ini"), "[Général]\n");
        Ecrire(Chemin("modele/sys22.dat"), "catalogue de cette version");
        Ecrire(Chemin("modele/Grilles&Reçus/vide.grl"), "");
        QDir(racine_.path()).mkpath("modele/Filtres");
        modele_ = Contenu(Chemin("modele"));
    }
    QString Chemin(const QString &relatif) const { return racine_.filePath(relatif); }
    // Le script lancé depuis la racine du dossier temporaire ; son code de sortie.
    int Lancer(const QString &modele, const QString &dossier)
    {
        QProcess script;
        script.setWorkingDirectory(racine_.path());
        script.start("bash",
                     {QStringLiteral(BRISAMUND_SOURCES) + "/cmake/preparer-dossier.sh", modele, dossier});
        EXPECT_TRUE(script.waitForFinished(30000));
        return script.exitCode();
    }

    QTemporaryDir racine_;
    std::string modele_;
};
} // namespace

TEST_F(PreparerDossier, CreeLeDossierLaOuLeDitLaDestinationSansToucherAuModele)
{
    struct Cas {
        QString modele, dossier, attendu;
    };
    const Cas cas[] = {
        {"modele", "cfg/x", Chemin("cfg/x")},
        {Chemin("modele"), "cfg/y", Chemin("cfg/y")},
        {"./modele/", Chemin("abs/z"), Chemin("abs/z")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE((c.modele + " " + c.dossier).toStdString());
        EXPECT_EQ(Lancer(c.modele, c.dossier), 0);
        EXPECT_EQ(Contenu(c.attendu), modele_);
        EXPECT_EQ(Contenu(Chemin("modele")), modele_);
    }
}

TEST_F(PreparerDossier, GardeLesFichiersDeLUtilisateurEtSuitCeuxDuProgramme)
{
    Ecrire(Chemin("dossier/Reglages.ini"), "réglages de l'utilisateur");
    Ecrire(Chemin("dossier/sys22.dat"), "catalogue d'une version plus ancienne");
    EXPECT_EQ(Lancer("modele", "dossier"), 0);
    EXPECT_EQ(Lire(Chemin("dossier/Reglages.ini")), "réglages de l'utilisateur");
    EXPECT_EQ(Lire(Chemin("dossier/sys22.dat")), "catalogue de cette version");
}

TEST_F(PreparerDossier, RefuseUnDossierDansSonModele)
{
    EXPECT_NE(Lancer("modele", "modele/cfg/x"), 0);
    EXPECT_EQ(Contenu(Chemin("modele")), modele_);
}
