// Onglet « Graphes » dans la vraie fenêtre : plage, tri, bulles, pointage et pages,
// barre de vue, animation.
#include "commun/FenetreEssai.h"
#include "platform/bulle/Bulle.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/app/KenoMain.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace
{

class Graphes : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        f = fenetre_.get();
        f->PageControl1->setCurrentIndex(6);
    }
    const Serie &Sorties() const { return f->Chart1->SerieNumero(0); }
    const Serie &Pointage() const { return f->Chart2->SerieNumero(0); }
    std::vector<int> Hauteurs() const
    {
        std::vector<int> hauteurs;
        for (int i = 0; i < Sorties().NbPoints(); ++i)
            hauteurs.push_back(static_cast<int>(Sorties().PointNumero(i).y));
        return hauteurs;
    }
    void Pointer() { f->ComboBoxGraphe->setCurrentIndex(1); }
    ColonnesGraphe Colonnes() const
    {
        const Axe &bas = f->Chart2->AxeBas();
        return {static_cast<int>(bas.Minimum()), static_cast<int>(bas.Maximum())};
    }
    QString Page() const { return f->LabelNumPage->text() + "/" + f->LabelTotalPages->text(); }

    TKenoMainForm *f = nullptr;
};

} // namespace

TEST_F(Graphes, DepartSurToutLaBase)
{
    EXPECT_EQ(f->RxSpinEditGraphe0->text(), "1");
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "100");
    EXPECT_EQ(f->RxSpinEditGraphe->Maximum(), 100);
    EXPECT_EQ(
        f->Chart1->Titre().value(0),
        "Graphe de Statistiques (sur 100 tirages, du lundi 3 octobre 2022 au mercredi 25 janvier 2023)");
    ASSERT_EQ(Sorties().NbPoints(), 59);
    EXPECT_EQ(Sorties().PointNumero(6).etiquette, "7");
    EXPECT_EQ(Sorties().PointNumero(6).y, 12);
    // Dernier tirage : 9 13 19 33 39, sans chance.
    EXPECT_EQ(Sorties().CouleurPoint(8), QColor(Qt::red));
    EXPECT_EQ(Sorties().CouleurPoint(7), QColor(Qt::green));
    EXPECT_EQ(Sorties().CouleurPoint(50), QColor(Qt::yellow));
    // Pointage : les 30 derniers tirages, chances en jaune, numéros neutres (aucune sélection).
    EXPECT_EQ(f->Chart2->AxeGauche().Minimum(), 71);
    EXPECT_EQ(f->Chart2->AxeGauche().Maximum(), 100);
    for (int i = 0; i < Pointage().NbPoints(); ++i) {
        const Serie::Point &p = Pointage().PointNumero(i);
        EXPECT_GE(p.y, 71);
        EXPECT_EQ(Pointage().CouleurPoint(i), p.x > 49 ? QColor(Qt::yellow) : QColor(Qt::cyan));
    }
    EXPECT_EQ(Page(), "1/1");
    EXPECT_FALSE(f->ButtonNext->isEnabled());
}

TEST_F(Graphes, PlageDUnTirageEtTexteInvalide)
{
    f->RxSpinEditGraphe0->setText("2");
    f->RxSpinEditGraphe->setText("2");
    EXPECT_EQ(f->Chart1->Titre().value(0), "Graphe de Statistiques (sur 1 tirage, le lundi 3 octobre 2022)");
    // Tirage 2 : 6 25 33 41 48, sans chance.
    const std::vector<int> hauteurs = Hauteurs();
    EXPECT_EQ(std::count(hauteurs.begin(), hauteurs.end(), 1), 5);
    EXPECT_EQ(hauteurs[5], 1);
    EXPECT_EQ(Sorties().CouleurPoint(5), QColor(Qt::red));

    // Un texte qui n'est pas un entier : message, titre et points inchangés.
    const QStringList titre = f->Chart1->Titre();
    CoutureDialogues::Instance().EffacerJournaux();
    f->RxSpinEditGraphe->setText("4x");
    ASSERT_EQ(CoutureDialogues::Instance().MessagesAffiches().size(), 1);
    EXPECT_TRUE(CoutureDialogues::Instance().MessagesAffiches()[0].instruction.contains("4x"));
    EXPECT_EQ(f->Chart1->Titre(), titre);
    EXPECT_EQ(Hauteurs(), hauteurs);

    // Hors des bornes : ramené au maximum ; le premier suit le dernier vers le bas.
    f->RxSpinEditGraphe->setText("500");
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "100");
    f->RxSpinEditGraphe->setText("1");
    EXPECT_EQ(f->RxSpinEditGraphe0->text(), "1");
}

TEST_F(Graphes, LeTriChangeLOrdreMaisPasLesHauteurs)
{
    std::map<QString, int> avant;
    for (int i = 0; i < 59; ++i)
        avant[(i < 49 ? "N" : "C") + Sorties().PointNumero(i).etiquette] =
            static_cast<int>(Sorties().PointNumero(i).y);
    f->ComboBox2->setCurrentIndex(1); // NbFois
    const std::vector<int> hauteurs = Hauteurs();
    EXPECT_TRUE(std::is_sorted(hauteurs.begin(), hauteurs.begin() + 49));
    EXPECT_TRUE(std::is_sorted(hauteurs.begin() + 49, hauteurs.end()));
    for (int i = 0; i < 59; ++i) {
        EXPECT_EQ(Sorties().PointNumero(i).x, i + 1);
        EXPECT_EQ(avant[(i < 49 ? "N" : "C") + Sorties().PointNumero(i).etiquette],
                  Sorties().PointNumero(i).y);
    }
    f->ComboBox2->setCurrentIndex(0);
    EXPECT_EQ(Sorties().PointNumero(6).etiquette, "7");
}

TEST_F(Graphes, BullesDUnPointEtMinuterie)
{
    f->Chart1ClickSeries(0, 6, QPoint(10, 10));
    EXPECT_TRUE(f->BulleGraphique1->isVisible());
    EXPECT_FALSE(f->BulleGraphique2->isVisible());
    EXPECT_EQ(f->BulleGraphique1->Texte().left(30), "Numéro 7  ! \n\nSorties ->   12\n");
    EXPECT_TRUE(f->Timer4->isActive());
    f->Chart1ClickSeries(0, 40, QPoint(10, 10)); // le 41, à gauche, remplace la première
    EXPECT_FALSE(f->BulleGraphique1->isVisible());
    EXPECT_TRUE(f->BulleGraphique2->isVisible());
    for (int tic = 0; tic < 9; ++tic)
        f->Timer4Timer();
    EXPECT_TRUE(f->BulleGraphique2->isVisible());
    f->Timer4Timer();
    EXPECT_FALSE(f->BulleGraphique2->isVisible());
    EXPECT_FALSE(f->Timer4->isActive());

    f->Chart1ClickSeries(0, 50, QPoint(10, 10));
    Pointer();
    EXPECT_FALSE(f->BulleGraphique2->isVisible());
}

TEST_F(Graphes, PagesDuPointage)
{
    Pointer();
    EXPECT_EQ(f->GraphiqueActif(), f->Chart2);
    f->ScrollBarPointsPerPage->setValue(10);
    EXPECT_EQ(Page(), "1/6");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 10}));
    f->BLastPage->click();
    EXPECT_EQ(Page(), "6/6");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{51, 59}));
    EXPECT_FALSE(f->ButtonNext->isEnabled());
    f->ButtonPrevious->click();
    EXPECT_EQ(Page(), "5/6");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{41, 50}));
    // Un changement de page annule le zoom.
    f->BitBtn2Click();
    EXPECT_TRUE(f->ButtonResetZoom->isEnabled());
    f->BFirstPage->click();
    EXPECT_FALSE(f->Chart2->EstZoome());
    EXPECT_FALSE(f->ButtonResetZoom->isEnabled());
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 10}));
    f->AdvGlowButton3Click();
    EXPECT_EQ(f->ScrollBarPointsPerPage->value(), 49);
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{50, 59}));
    // Le graphique des statistiques garde ses colonnes.
    EXPECT_EQ(f->Chart1->AxeBas().Minimum(), 1);
    EXPECT_EQ(f->Chart1->AxeBas().Maximum(), 59);
}

TEST_F(Graphes, LaSelectionEtLesCouleursReconstruisentLePointage)
{
    Pointer();
    f->ScrollBarPointsPerPage->setValue(20);
    f->EtatsSelection[24 - 1] = 0;
    f->ColorComboBox1->setCurrentIndex(f->ColorComboBox1->findData(0x008000u)); // vert foncé
    bool vu = false;
    for (int i = 0; i < Pointage().NbPoints(); ++i)
        if (Pointage().PointNumero(i).etiquette == "24" && Pointage().PointNumero(i).x == 24) {
            vu = true;
            EXPECT_EQ(Pointage().CouleurPoint(i), QColor(0, 128, 0));
        }
    EXPECT_TRUE(vu);
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 20})); // la page montrée reste
}

TEST_F(Graphes, ChaqueGraphiqueGardeSaVue)
{
    f->BitBtn2Click();
    f->CheckBox3->setChecked(false); // « &Init » décoché : rotation et élévation actives
    EXPECT_TRUE(f->ScrollBar3->isEnabled());
    f->ScrollBar3->setValue(300);
    EXPECT_EQ(f->Chart1->Rotation(), 300);
    Pointer();
    EXPECT_FALSE(f->ButtonResetZoom->isEnabled());
    EXPECT_TRUE(f->CheckBox3->isChecked());
    EXPECT_FALSE(f->ScrollBar3->isEnabled());
    EXPECT_FALSE(f->CheckBox2->isEnabled());
    f->CheckBox1->setChecked(false); // le pointage en 2D
    EXPECT_FALSE(f->Chart2->Vue3D());
    EXPECT_FALSE(f->CheckBox3->isEnabled());
    f->ComboBoxGraphe->setCurrentIndex(0);
    EXPECT_TRUE(f->ButtonResetZoom->isEnabled());
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->CheckBox3->isChecked());
    EXPECT_EQ(f->ScrollBar3->value(), 300);
    EXPECT_TRUE(f->Chart1->Vue3D());
    f->ButtonResetZoomClick();
    EXPECT_FALSE(f->Chart1->EstZoome());
    EXPECT_FALSE(f->ButtonResetZoom->isEnabled());
}

TEST_F(Graphes, AnimationDeUnACent)
{
    f->ScrollBar2->setEnabled(true);
    f->CheckBox2->setChecked(true);
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "1");
    EXPECT_FALSE(f->RxSpinEditGraphe->isEnabled());
    EXPECT_FALSE(f->ComboBoxGraphe->isEnabled());
    EXPECT_TRUE(f->ScrollBar2->isEnabled());
    EXPECT_TRUE(f->Timer3->isActive());
    f->ScrollBar2->setValue(250);
    EXPECT_EQ(f->Timer3->interval(), 250);
    for (int tic = 1; tic <= 99; ++tic)
        f->Timer3Timer();
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "100");
    EXPECT_TRUE(f->CheckBox2->isChecked());
    f->Timer3Timer();
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->Timer3->isActive());
    EXPECT_TRUE(f->RxSpinEditGraphe->isEnabled());
    EXPECT_TRUE(f->ComboBoxGraphe->isEnabled());
    EXPECT_FALSE(f->ScrollBar2->isEnabled());
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "100");
    EXPECT_EQ(f->Animation.TirageFinAnimation(), 0);

    // La vitesse choisie reste pour la suivante ; un arrêt en cours remet la plage.
    f->RxSpinEditGraphe0->setText("30");
    f->CheckBox2->setChecked(true);
    EXPECT_EQ(f->Timer3->interval(), 250);
    f->Timer3Timer();
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "31");
    f->CheckBox2->setChecked(false);
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "100");
    EXPECT_EQ(f->Chart1->Titre().value(0).left(40), "Graphe de Statistiques (sur 71 tirages, ");
}

TEST_F(Graphes, UneReconstructionArreteLAnimation)
{
    f->CheckBox2->setChecked(true);
    f->Timer3Timer();
    f->FixerPlageGraphes(40);
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->Timer3->isActive());
    EXPECT_EQ(f->RxSpinEditGraphe->text(), "40");
    EXPECT_EQ(f->RxSpinEditGraphe0->text(), "1");
}

TEST_F(Graphes, EtiquettesEtValeurs)
{
    EXPECT_EQ(Sorties().TexteMarque(6), "7");
    f->CheckBoxLibelles->setChecked(true);
    EXPECT_EQ(Sorties().Style(), StyleMarques::EtiquetteEtValeur);
    f->CheckBox4->setChecked(false);
    EXPECT_FALSE(Sorties().MarquesVisibles());
    EXPECT_FALSE(f->CheckBoxLibelles->isEnabled());
    f->CheckBox4->setChecked(true);
    EXPECT_TRUE(Sorties().MarquesVisibles());
    EXPECT_TRUE(f->CheckBoxLibelles->isEnabled());
    f->CheckBoxLibelles->setChecked(false);
    EXPECT_EQ(Sorties().Style(), StyleMarques::Etiquette);
}
