#pragma once
// Une fenêtre principale créée dans un dossier de programme temporaire, copie du modèle,
// avec les dialogues en mode script.

#include "commun/Clavier.h"
#include "commun/Gestes.h"
#include "commun/ImpressionQt.h"
#include "commun/TraitementRetenu.h"
#include "core/lists/ModeCombinaisons.h"
#include "platform/CoutureDialogues.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/fenetre/KenoMain.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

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
        fenetre_ = CreerFenetre();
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
    // La fenêtre essayée (une dérivée, pour simuler ce que le gestionnaire de fenêtres lui laisse).
    virtual std::unique_ptr<TKenoMainForm> CreerFenetre() { return std::make_unique<TKenoMainForm>(); }
    template <typename T> T *Controle(const char *nom) { return fenetre_->findChild<T *>(nom); }
    Session &Donnees() { return fenetre_->SessionEnCours(); }
    QString Chemin(const QString &nom) const { return dossier_.filePath(nom); }
    const QList<MessageAffiche> &Messages() { return CoutureDialogues::Instance().MessagesAffiches(); }
    CoutureDialogues &Couture() { return CoutureDialogues::Instance(); }
    // La page montrée, comme par son onglet.
    void Page(PageFenetre page) { Controle<QTabWidget>("PageControl1")->setCurrentIndex(int(page)); }
    // Le mode de « Combinaisons N », choisi dans sa liste comme par l'utilisateur.
    void ChoisirMode(ModeCombinaisons::Etat mode) { Choisir(Controle<QComboBox>("ComboBox1"), int(mode)); }

    QTemporaryDir dossier_;
    QString ancien_;
    std::unique_ptr<TKenoMainForm> fenetre_;
};
