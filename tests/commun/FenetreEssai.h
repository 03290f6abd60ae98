#pragma once
// Une fenêtre principale créée dans un dossier de programme temporaire, copie du modèle,
// avec les dialogues en mode script.

#include "commun/ImpressionQt.h"
#include "platform/CoutureDialogues.h"
#include "ui/app/KenoMain.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

class FenetreEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        QFile::copy(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini",
                    dossier_.filePath("Reglages.ini"));
        QDir(dossier_.path()).mkdir("Filtres");
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dossier_.path());
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
        fenetre_ = std::make_unique<TKenoMainForm>();
        ASSERT_TRUE(fenetre_->FormCreate());
        fenetre_->CreerDialogues();
        fenetre_->show();
        CoutureDialogues::Instance().EffacerJournaux();
    }
    void TearDown() override
    {
        fenetre_.reset();
        QDir::setCurrent(ancien_);
    }
    template <typename T> T *Controle(const char *nom) { return fenetre_->findChild<T *>(nom); }
    QString Chemin(const QString &nom) const { return dossier_.filePath(nom); }
    const QList<MessageAffiche> &Messages() { return CoutureDialogues::Instance().MessagesAffiches(); }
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
