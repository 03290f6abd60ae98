// Chargement d'une liste ".lst" : l'archive est lue en mémoire, jamais extraite.

#include "commun/ArchivesEssai.h"
#include "ui/lists/ChargementListe.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace
{

TableGains Gains()
{
    TableGains gains;
    for (int k = 2; k <= 10; ++k) {
        gains.NbRangsGain[std::size_t(k)] = std::int16_t(k - 1);
        gains.PremierRangGain[std::size_t(k)] = 2;
    }
    return gains;
}

QByteArray Paires(int nombre)
{
    QByteArray texte = QByteArray::number(nombre) + " 2 0 1 100\r\n";
    for (int i = 0; i < nombre; ++i)
        texte += QByteArray::number(i % 90) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + ' ' +
                 QByteArray::number(49) + "\r\n";
    return texte;
}

} // namespace

TEST(ChargementListe, ArchivesChargeesOuRefuseesSansRienEcrire)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Essai.lst");
    struct Cas {
        const char *nom;
        std::vector<std::pair<const char *, QByteArray>> membres;
        qsizetype fiches; // -1 : refusé
    };
    const Cas cas[] = {
        {"membre du nom de la liste", {{"Essai.tmp", Paires(3)}}, 3},
        {"autre nom et autre casse", {{"ANCIEN NOM.TMP", Paires(2)}}, 2},
        {"aucune combinaison", {{"Essai.tmp", Paires(0)}}, 0},
        {"plus que la capacité", {{"Essai.tmp", Paires(40000)}}, 40000},
        {"membre de plus ../evil.tmp", {{"Essai.tmp", Paires(3)}, {"../evil.tmp", Paires(1)}}, -1},
        {"membre seul ../evil.tmp", {{"../evil.tmp", Paires(1)}}, -1},
        {"contenu tronqué", {{"Essai.tmp", Paires(3).chopped(6)}}, -1},
        {"K = 11", {{"Essai.tmp", "1 11 0 1 100 0 0 0 0 0 1 2 3 4 5 6 7 8 9 10 11"}}, -1},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireArchive(chemin, c.membres);
        const auto liste = ChargerFichierListe(chemin, Gains(), 100);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Essai.lst"});
        EXPECT_FALSE(QFile::exists(dossier.filePath("../evil.tmp")));
        if (c.fiches < 0) {
            ASSERT_FALSE(liste.ok());
            EXPECT_TRUE(liste.erreur().contains("Essai.lst")) << liste.erreur().toStdString();
            continue;
        }
        ASSERT_TRUE(liste.ok()) << liste.erreur().toStdString();
        EXPECT_EQ(liste->Nombre(), c.fiches);
        EXPECT_EQ(liste->Type(), (TypeListe{2, 0, 1, 100}));
    }
    EXPECT_FALSE(ChargerFichierListe(dossier.filePath("absent.lst"), Gains(), 100).ok());
}
