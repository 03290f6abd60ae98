// « Analyses N » dans la fenêtre : plage après un filtre de la base, « C&oller » permis par la
// copie du rapport, dialogue d'impression de la fenêtre, fichier proposé à chaque impression.
#include "commun/FenetreEssai.h"
#include "core/app/FiltreBase.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/rapport/VueRapport.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/analyses/OngletAnalyses.h"
#include "ui/app/OngletResultats.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

TEST_F(FenetreEssai, AnalysesSuiventLaBaseFiltreeEtRetablie)
{
    auto *analyses = Controle<OngletAnalyses>("Keno6");
    ASSERT_TRUE(analyses);
    EXPECT_EQ(analyses->Rapport().premier, 71);
    EXPECT_EQ(analyses->Rapport().dernier, 100);

    FiltreBase janvier;
    janvier.Genre = 0;
    janvier.Mois[0] = true;
    Controle<OngletResultats>("Keno1")->AppliquerFiltre(janvier);
    const int n = Donnees().Base().NbTirages;
    ASSERT_LT(n, 30);
    EXPECT_EQ(analyses->Rapport().premier, 1);
    EXPECT_EQ(analyses->Rapport().dernier, n);
    EXPECT_EQ(analyses->findChild<EditeurNumerique *>("RxSpinEditStats32")->Maximum(), n);

    Controle<OngletResultats>("Keno1")->RetirerFiltre();
    EXPECT_EQ(analyses->Rapport().premier, 71);
    EXPECT_EQ(analyses->Rapport().dernier, 100);
}

TEST_F(FenetreEssai, CopieDuRapportEtDialogueDImpression)
{
    auto *analyses = Controle<OngletAnalyses>("Keno6");
    auto *coller = Controle<QMenu>("PopupMenu1")->findChild<QAction *>("Coller1");
    ASSERT_TRUE(coller);
    EXPECT_FALSE(coller->isEnabled());
    auto *vue = analyses->findChild<VueRapport *>("RichView1");
    emit vue->clicDroit("40", QPoint(10, 10));
    analyses->findChild<QMenu *>("PopupMenu2")->close();
    analyses->mitCopyClick();
    EXPECT_TRUE(coller->isEnabled());

    // Le bouton montre, après le choix de l'imprimante, le dialogue de la fenêtre, fermé ici
    // sans rien imprimer.
    Couture().AjouterChoixImprimante(Chemin("Analyses.pdf"));
    auto *dialogue = Controle<TImprimerBox>("ImprimerBox");
    QString pages;
    QTimer::singleShot(0, dialogue, [&] {
        pages = dialogue->findChild<QLabel *>("Label1")->text();
        dialogue->findChild<QPushButton *>("btnCancel")->click();
    });
    analyses->findChild<QPushButton *>("BoutonImprimer")->click();
    EXPECT_TRUE(pages.startsWith("sur ")) << pages.toStdString();
}

// Chaque impression propose un fichier PDF au nom de son propre document, dans le dossier du
// dernier fichier choisi : après les Analyses imprimées dans un fichier, l'impression d'une
// grille de statistiques ne propose pas le fichier des Analyses.
TEST_F(FenetreEssai, ChaqueImpressionProposeLeNomDeSonDocument)
{
    Couture().AjouterChoixImprimante(Chemin("Analyses diverses appliquées au loto.pdf"));
    auto *dialogue = Controle<TImprimerBox>("ImprimerBox");
    QTimer::singleShot(0, dialogue, [&] { dialogue->findChild<QPushButton *>("btnOk")->click(); });
    Controle<OngletAnalyses>("Keno6")->findChild<QPushButton *>("BoutonImprimer")->click();
    EXPECT_TRUE(QFile::exists(Chemin("Analyses diverses appliquées au loto.pdf")));

    Couture().AjouterAnnulationImprimante();
    Controle<QPushButton>("BitBtn5")->click();
    const QList<DialogueImprimanteAffiche> &dialogues = Couture().DialoguesImprimantesAffiches();
    ASSERT_EQ(dialogues.size(), 2);
    EXPECT_EQ(dialogues[1].document, "Statistiques sur les Numéros");
    EXPECT_EQ(dialogues[1].fichierPdf, Chemin("Statistiques sur les Numéros.pdf"));
    EXPECT_TRUE(Messages().isEmpty());
}
