#pragma once
// Fenêtre principale réelle, créée dans un dossier de programme temporaire, pour les tests
// des onglets de statistiques ; frappe de touches simulée.

#include "commun/ImpressionQt.h"
#include "platform/CoutureDialogues.h"
#include "ui/app/KenoMain.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

class FenetreStats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        QFile::copy(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini",
                    dossier_.filePath("Reglages.ini"));
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dossier_.path());
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
        fenetre_ = std::make_unique<TKenoMainForm>();
        ASSERT_TRUE(fenetre_->FormCreate());
        fenetre_->CreerDialogues();
        fenetre_->show();
    }
    void TearDown() override
    {
        fenetre_.reset();
        QDir::setCurrent(ancien_);
    }
    template <typename T> T *Controle(const char *nom) { return fenetre_->findChild<T *>(nom); }
    CoutureDialogues &Couture() { return CoutureDialogues::Instance(); }

    static void Touche(QWidget *champ, int touche, const QString &caractere = {})
    {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, caractere);
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, caractere);
        QApplication::sendEvent(champ, &relache);
    }
    // Tape des chiffres par-dessus tout le texte du champ, comme après un clic qui le sélectionne.
    template <typename Champ> static void TaperSurTout(Champ *champ, const QString &chiffres)
    {
        champ->selectAll();
        for (const QChar c : chiffres)
            Touche(champ, Qt::Key_0 + (c.unicode() - u'0'), QString(c));
    }

    QTemporaryDir dossier_;
    QString ancien_;
    std::unique_ptr<TKenoMainForm> fenetre_;
};
