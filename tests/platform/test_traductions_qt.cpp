#include "platform/TraductionsQt.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(TraductionsQt, DialoguesStandardEnFrancais)
{
    ASSERT_TRUE(InstallerTraductionsQt(*qApp)) << "catalogue qtbase_fr introuvable";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QString::fromUtf8("&Nom de fichier :"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Voir dans :");
    // Le texte que le catalogue ne couvre pas.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Dossier");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Autre"), "Autre");
    for (QTranslator *traduction : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}
