#include "platform/TraductionsQt.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{

// Installé avant les autres, il n'est consulté qu'en dernier : il note chaque texte qu'aucune
// traduction n'a couvert, donc montré en anglais.
class TextesNonTraduits : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        // Le sens d'écriture, demandé à chaque installation, n'est pas un texte montré.
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") != 0)
            textes << QStringLiteral("%1 | %2").arg(QLatin1String(contexte), QString::fromUtf8(source));
        return {};
    }
    mutable QStringList textes;
};

void RetirerTraductions()
{
    for (QTranslator *traduction : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}

} // namespace

TEST(TraductionsQt, DialoguesStandardEnFrancais)
{
    ASSERT_TRUE(InstallerTraductionsQt(*qApp)) << "catalogue qtbase_fr introuvable";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QString::fromUtf8("&Nom de fichier :"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Voir dans :");
    // Le texte que le catalogue ne couvre pas.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Dossier");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Autre"), "Autre");
    RetirerTraductions();
}

TEST(TraductionsQt, DialogueDImpressionEtSesProprietesSansTexteAnglais)
{
    auto *nonTraduits = new TextesNonTraduits(qApp);
    QCoreApplication::installTranslator(nonTraduits);
    ASSERT_TRUE(InstallerTraductionsQt(*qApp));
    {
        QPrinter imprimante;
        QPrintDialog dialogue(&imprimante);
        dialogue.show();
        auto *proprietes = dialogue.findChild<QPushButton *>("properties");
        ASSERT_NE(proprietes, nullptr);
        // Le dialogue des propriétés, modal, se referme dès qu'il est ouvert.
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        proprietes->click();
    }
    EXPECT_EQ(nonTraduits->textes.join('\n').toStdString(), "");
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesDialog", "Printer Properties"),
              QString::fromUtf8("Propriétés de l'imprimante"));
    RetirerTraductions();
}
