// Onglet « Graphes » seul : plage, tri, bulles, pointage et pages, barre de vue, animation.
#include "commun/OngletEssai.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/OngletGraphes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <numeric>

namespace
{

// Fixture for the charts tab alone. SetUp builds the tab, then looks up each control by its object
// name. The helpers read the first series of each chart and the page labels, so each test checks
// what the tab draws rather than its internal state.
class Graphes : public OngletEssai
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because Creer and Controle rely on the window it
        // prepares.
        OngletEssai::SetUp();
        onglet = Creer<OngletGraphes>();
        Chart1 = Controle<Graphique>("Chart1");
        Chart2 = Controle<Graphique>("Chart2");
        ComboBoxGraphe = Controle<QComboBox>("ComboBoxGraphe");
        ComboBox2 = Controle<QComboBox>("ComboBox2");
        ColorComboBox1 = Controle<QComboBox>("ColorComboBox1");
        RxSpinEditGraphe0 = Controle<EditeurNumerique>("RxSpinEditGraphe0");
        RxSpinEditGraphe = Controle<EditeurNumerique>("RxSpinEditGraphe");
        ScrollBarPointsPerPage = Controle<QSlider>("ScrollBarPointsPerPage");
        ScrollBar2 = Controle<QSlider>("ScrollBar2");
        ScrollBar3 = Controle<QSlider>("ScrollBar3");
        LabelNumPage = Controle<QLabel>("LabelNumPage");
        LabelTotalPages = Controle<QLabel>("LabelTotalPages");
        ButtonNext = Controle<QPushButton>("ButtonNext");
        ButtonPrevious = Controle<QPushButton>("ButtonPrevious");
        BFirstPage = Controle<QPushButton>("BFirstPage");
        BLastPage = Controle<QPushButton>("BLastPage");
        ButtonResetZoom = Controle<QPushButton>("ButtonResetZoom");
        CheckBox1 = Controle<QCheckBox>("CheckBox1");
        CheckBox2 = Controle<QCheckBox>("CheckBox2");
        CheckBox3 = Controle<QCheckBox>("CheckBox3");
        CheckBox4 = Controle<QCheckBox>("CheckBox4");
        CheckBoxLibelles = Controle<QCheckBox>("CheckBoxLibelles");
        Timer3 = Controle<QTimer>("Timer3");
    }
    const Serie &Sorties() const { return Chart1->SerieNumero(0); }
    // The tracking series of Chart2. Each point has x as the number or chance column and y as the
    // draw.
    const Serie &Pointage() const { return Chart2->SerieNumero(0); }
    // Heights of the statistics bars in point order, truncated to int. Tests compare them as a
    // whole or count the values in them.
    std::vector<int> Hauteurs() const
    {
        std::vector<int> hauteurs;
        for (int i = 0; i < Sorties().NbPoints(); ++i)
            hauteurs.push_back(static_cast<int>(Sorties().PointNumero(i).y));
        return hauteurs;
    }
    // Index 1 of ComboBoxGraphe shows the tracking chart. DepartSurToutLaBase and PagesDuPointage
    // confirm that Chart2 becomes the active chart.
    void Pointer() { ComboBoxGraphe->setCurrentIndex(1); }
    // Columns shown on the current page, taken from the bottom axis bounds of Chart2. For example,
    // 10 points per page on page 5 gives {41, 50}.
    ColonnesGraphe Colonnes() const
    {
        const Axe &bas = Chart2->AxeBas();
        return {static_cast<int>(bas.Minimum()), static_cast<int>(bas.Maximum())};
    }
    // Page text as "current/total", built from the two labels.
    QString Page() const { return LabelNumPage->text() + "/" + LabelTotalPages->text(); }

    OngletGraphes *onglet = nullptr;
    Graphique *Chart1 = nullptr, *Chart2 = nullptr;
    QComboBox *ComboBoxGraphe = nullptr, *ComboBox2 = nullptr, *ColorComboBox1 = nullptr;
    EditeurNumerique *RxSpinEditGraphe0 = nullptr, *RxSpinEditGraphe = nullptr;
    QSlider *ScrollBarPointsPerPage = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLabel *LabelNumPage = nullptr, *LabelTotalPages = nullptr;
    QPushButton *ButtonNext = nullptr, *ButtonPrevious = nullptr, *BFirstPage = nullptr, *BLastPage = nullptr,
                *ButtonResetZoom = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBoxLibelles = nullptr;
    QTimer *Timer3 = nullptr;
};

} // namespace

TEST_F(Graphes, DepartSurToutLaBase)
{
    EXPECT_EQ(RxSpinEditGraphe0->text(), "1");
    EXPECT_EQ(RxSpinEditGraphe->text(), "100");
    EXPECT_EQ(RxSpinEditGraphe->Maximum(), 100);
    EXPECT_EQ(
        Chart1->Titre().value(0),
        "Graphe de Statistiques (sur 100 tirages, du lundi 3 octobre 2022 au mercredi 25 janvier 2023)");
    // 49 numbers plus 10 chances.
    ASSERT_EQ(Sorties().NbPoints(), 59);
    // Index 6 is number 7, which appears 12 times over the 100 draws.
    EXPECT_EQ(Sorties().PointNumero(6).etiquette, "7");
    EXPECT_EQ(Sorties().PointNumero(6).y, 12);
    // Dernier tirage : 9 13 19 33 39, sans chance.
    EXPECT_EQ(Sorties().CouleurPoint(8), QColor(Qt::red));
    EXPECT_EQ(Sorties().CouleurPoint(7), QColor(Qt::green));
    EXPECT_EQ(Sorties().CouleurPoint(50), QColor(Qt::yellow));
    // Pointage : les 30 derniers tirages, chances en jaune, numéros neutres (aucune sélection).
    EXPECT_EQ(Chart2->AxeGauche().Minimum(), 71);
    EXPECT_EQ(Chart2->AxeGauche().Maximum(), 100);
    for (int i = 0; i < Pointage().NbPoints(); ++i) {
        const Serie::Point &p = Pointage().PointNumero(i);
        EXPECT_GE(p.y, 71);
        // Points with x past 49 are chances.
        EXPECT_EQ(Pointage().CouleurPoint(i), p.x > 49 ? QColor(Qt::yellow) : QColor(Qt::cyan));
    }
    // All 59 points fit on one page, so Next is disabled.
    EXPECT_EQ(Page(), "1/1");
    EXPECT_FALSE(ButtonNext->isEnabled());
}

TEST_F(Graphes, TirageModifieSansChangerLeNombreDeTiragesRefaitLeGraphique)
{
    // Le 9 du dernier tirage devient un 7 : les textes de la plage restent 1 et 100.
    TTirage tirage = session_.Base().Tirages[99];
    tirage.Numeros[0] = 7;
    EXPECT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    // Number 7 gains one appearance (12 to 13), and the red mark moves from 9 (index 8) to 7
    // (index 6).
    EXPECT_EQ(Sorties().PointNumero(6).y, 13);
    EXPECT_EQ(Sorties().CouleurPoint(6), QColor(Qt::red));
    EXPECT_EQ(Sorties().CouleurPoint(8), QColor(Qt::green));
}

TEST_F(Graphes, PlageDUnTirageEtTexteInvalide)
{
    // First and last both set to draw 2 make a one-draw range, and the title switches to the
    // singular form.
    RxSpinEditGraphe0->setText("2");
    RxSpinEditGraphe->setText("2");
    EXPECT_EQ(Chart1->Titre().value(0), "Graphe de Statistiques (sur 1 tirage, le lundi 3 octobre 2022)");
    // Tirage 2 : 6 25 33 41 48, sans chance.
    const std::vector<int> hauteurs = Hauteurs();
    // Five numbers were drawn once, so five bars have height 1. Index 5 is number 6, which is one
    // of them and is red.
    EXPECT_EQ(std::count(hauteurs.begin(), hauteurs.end(), 1), 5);
    EXPECT_EQ(hauteurs[5], 1);
    EXPECT_EQ(Sorties().CouleurPoint(5), QColor(Qt::red));

    // Un texte collé qui n'est pas un nombre : refusé par le champ, titre et points inchangés.
    const QStringList titre = Chart1->Titre();
    Couture().EffacerJournaux();
    QGuiApplication::clipboard()->setText("4x");
    RxSpinEditGraphe->selectAll();
    RxSpinEditGraphe->paste();
    // The pasted "4x" is refused, so the field keeps "2" and no message is shown.
    EXPECT_EQ(RxSpinEditGraphe->text(), "2");
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
    EXPECT_EQ(Chart1->Titre(), titre);
    EXPECT_EQ(Hauteurs(), hauteurs);

    // Hors des bornes : ramené au maximum ; le premier suit le dernier vers le bas.
    RxSpinEditGraphe->setText("500");
    // 500 is above the maximum of 100 and is clamped to it.
    EXPECT_EQ(RxSpinEditGraphe->text(), "100");
    RxSpinEditGraphe->setText("1");
    // Setting the last draw below the first (2) pulls the first down to 1.
    EXPECT_EQ(RxSpinEditGraphe0->text(), "1");
}

TEST_F(Graphes, LeTriChangeLOrdreMaisPasLesHauteurs)
{
    // The map is keyed by an "N" or "C" prefix plus the label, so a number and a chance with the
    // same label do not overwrite each other.
    std::map<QString, int> avant;
    for (int i = 0; i < 59; ++i)
        avant[(i < 49 ? "N" : "C") + Sorties().PointNumero(i).etiquette] =
            static_cast<int>(Sorties().PointNumero(i).y);
    ComboBox2->setCurrentIndex(1); // NbFois
    const std::vector<int> hauteurs = Hauteurs();
    // Sorting by count sorts the numbers and the chances separately, each group ascending.
    EXPECT_TRUE(std::is_sorted(hauteurs.begin(), hauteurs.begin() + 49));
    EXPECT_TRUE(std::is_sorted(hauteurs.begin() + 49, hauteurs.end()));
    for (int i = 0; i < 59; ++i) {
        // Positions stay 1 to 59: only the labels move, and each label keeps its height from
        // before the sort.
        EXPECT_EQ(Sorties().PointNumero(i).x, i + 1);
        EXPECT_EQ(avant[(i < 49 ? "N" : "C") + Sorties().PointNumero(i).etiquette],
                  Sorties().PointNumero(i).y);
    }
    ComboBox2->setCurrentIndex(0);
    // Index 0 of ComboBox2 restores the order by number.
    EXPECT_EQ(Sorties().PointNumero(6).etiquette, "7");
}

TEST_F(Graphes, BulleDUnPointParLesServicesDeLaFenetre)
{
    // A click on point 6 (number 7) asks the window's services to hide the bubbles, then to show a
    // bubble on the right. The bubble text begins with the number and its count.
    onglet->Chart1ClickSeries(0, 6, QPoint(10, 10));
    EXPECT_EQ(services_.demandes, QStringList({"MasquerBulles", "Bulle droite"}));
    EXPECT_EQ(services_.bulle.left(30), "Numéro 7  ! @@Sorties ->   12@");
    // Point 40 is number 41, further right on the chart, so its bubble opens on the left.
    onglet->Chart1ClickSeries(0, 40, QPoint(10, 10)); // le 41, à gauche
    EXPECT_EQ(services_.demandes.last(), "Bulle gauche");
    services_.demandes.clear();
    Pointer();
    // Switching to the tracking chart only hides the bubbles.
    EXPECT_EQ(services_.demandes, QStringList({"MasquerBulles"}));
}

TEST_F(Graphes, PagesDuPointage)
{
    Pointer();
    EXPECT_EQ(onglet->GraphiqueActif(), Chart2);
    // 59 columns at 10 per page give 6 pages.
    ScrollBarPointsPerPage->setValue(10);
    EXPECT_EQ(Page(), "1/6");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 10}));
    BLastPage->click();
    EXPECT_EQ(Page(), "6/6");
    // The last page holds the 9 remaining columns, 51 to 59.
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{51, 59}));
    EXPECT_FALSE(ButtonNext->isEnabled());
    ButtonPrevious->click();
    EXPECT_EQ(Page(), "5/6");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{41, 50}));
    // Un changement de page annule le zoom.
    onglet->BitBtn2Click();
    EXPECT_TRUE(ButtonResetZoom->isEnabled());
    BFirstPage->click();
    // Moving to another page cancels the zoom and disables Reset again.
    EXPECT_FALSE(Chart2->EstZoome());
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 10}));
    // This button shows 49 columns per page and jumps to the second page, columns 50 to 59, which
    // are the chances.
    onglet->AdvGlowButton3Click();
    EXPECT_EQ(ScrollBarPointsPerPage->value(), 49);
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{50, 59}));
    // Le graphique des statistiques garde ses colonnes.
    EXPECT_EQ(Chart1->AxeBas().Minimum(), 1);
    EXPECT_EQ(Chart1->AxeBas().Maximum(), 59);
}

// Le pointage suit la sélection validée ailleurs (« Combinaisons N ») et les couleurs choisies.
TEST_F(Graphes, LaSelectionEtLesCouleursReconstruisentLePointage)
{
    Pointer();
    // 20 per page puts column 24 on page 1.
    ScrollBarPointsPerPage->setValue(20);
    const auto couleur24 = [this] {
        for (int i = 0; i < Pointage().NbPoints(); ++i)
            if (Pointage().PointNumero(i).etiquette == "24" && Pointage().PointNumero(i).x == 24)
                return Pointage().CouleurPoint(i);
        return QColor();
    };
    // The colour stored as 0x008000 is QColor(0, 128, 0). It is chosen before any selection
    // exists, so number 24 must not use it yet.
    ColorComboBox1->setCurrentIndex(ColorComboBox1->findData(0x008000u)); // vert foncé
    const QColor neutre = couleur24();
    ASSERT_TRUE(neutre.isValid());
    EXPECT_NE(neutre, QColor(0, 128, 0));
    // Value-initialised boxes leave all 49 unchecked. Index 23 is number 24.
    CasesSelection cases{};
    cases[24 - 1] = EtatCase::Cochee;
    ASSERT_FALSE(session_.ValiderSelection(cases).Refusee);
    // Validating the selection redraws the tracking chart with the chosen colour, and the page
    // stays on 1 to 20.
    EXPECT_EQ(couleur24(), QColor(0, 128, 0));
    EXPECT_EQ(Colonnes(), (ColonnesGraphe{1, 20})); // la page montrée reste
}

TEST_F(Graphes, ChaqueGraphiqueGardeSaVue)
{
    // The zoom and the rotation are set on Chart1, then the test switches charts and comes back.
    // Each chart must get back its own zoom, 3D, Init and rotation state.
    onglet->BitBtn2Click();
    CheckBox3->setChecked(false); // « &Init » décoché : rotation et élévation actives
    EXPECT_TRUE(ScrollBar3->isEnabled());
    ScrollBar3->setValue(300);
    EXPECT_EQ(Chart1->Rotation(), 300);
    Pointer();
    // Chart2 is not zoomed, Init is checked and rotation is disabled, so none of Chart1's settings
    // carry over.
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
    EXPECT_TRUE(CheckBox3->isChecked());
    EXPECT_FALSE(ScrollBar3->isEnabled());
    EXPECT_FALSE(CheckBox2->isEnabled());
    // The tracking chart switches to 2D, which disables the Init box.
    CheckBox1->setChecked(false); // le pointage en 2D
    EXPECT_FALSE(Chart2->Vue3D());
    EXPECT_FALSE(CheckBox3->isEnabled());
    ComboBoxGraphe->setCurrentIndex(0);
    // Back on Chart1, its zoom, its 3D view, its unchecked Init and its rotation of 300 all
    // return.
    EXPECT_TRUE(ButtonResetZoom->isEnabled());
    EXPECT_TRUE(CheckBox1->isChecked());
    EXPECT_FALSE(CheckBox3->isChecked());
    EXPECT_EQ(ScrollBar3->value(), 300);
    EXPECT_TRUE(Chart1->Vue3D());
    // Reset acts on the chart shown, here Chart1.
    onglet->ButtonResetZoomClick();
    EXPECT_FALSE(Chart1->EstZoome());
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
}

TEST_F(Graphes, ResetMontreLeZoomDuGraphiqueMontreAussitotQuIlChange)
{
    // Défilement du graphique des statistiques à la souris (bouton droit, vers le bas).
    const QPoint centre = Chart1->rect().center();
    // A right-button drag of 40 pixels downward scrolls Chart1, which counts as zoomed.
    QTest::mousePress(Chart1, Qt::RightButton, {}, centre);
    QTest::mouseMove(Chart1, centre + QPoint(0, 40));
    QTest::mouseRelease(Chart1, Qt::RightButton, {}, centre + QPoint(0, 40));
    ASSERT_TRUE(Chart1->EstZoome());
    EXPECT_TRUE(ButtonResetZoom->isEnabled());

    // Le pointage n'est ni zoomé ni défilé ; zoomé, puis son zoom annulé par un tracé de la
    // souris vers le haut à gauche.
    Pointer();
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
    Controle<QPushButton>("BitBtn2")->click();
    EXPECT_TRUE(ButtonResetZoom->isEnabled());
    // A left-button drag toward the top left undoes the zoom of Chart2, and Reset is disabled at
    // once.
    QTest::mousePress(Chart2, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(Chart2, QPoint(10, 10));
    QTest::mouseRelease(Chart2, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Chart2->EstZoome());
    EXPECT_FALSE(ButtonResetZoom->isEnabled());

    // Le graphique des statistiques revient défilé ; « Reset » annule son défilement.
    ComboBoxGraphe->setCurrentIndex(0);
    // Chart1 is still scrolled, so Reset is enabled again as soon as it is shown.
    EXPECT_TRUE(ButtonResetZoom->isEnabled());
    ButtonResetZoom->click();
    EXPECT_FALSE(Chart1->EstZoome());
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
    Pointer();
    // Resetting Chart1 leaves Chart2, which is not zoomed, with Reset still disabled.
    EXPECT_FALSE(ButtonResetZoom->isEnabled());
}

TEST_F(Graphes, AnimationDeUnACent)
{
    ScrollBar2->setEnabled(true);
    CheckBox2->setChecked(true);
    // Starting the animation sets the last draw to the first (1) and locks the range field and the
    // chart choice.
    EXPECT_EQ(RxSpinEditGraphe->text(), "1");
    EXPECT_FALSE(RxSpinEditGraphe->isEnabled());
    EXPECT_FALSE(ComboBoxGraphe->isEnabled());
    EXPECT_TRUE(ScrollBar2->isEnabled());
    EXPECT_TRUE(Timer3->isActive());
    ScrollBar2->setValue(250);
    // The slider value becomes the timer interval in milliseconds.
    EXPECT_EQ(Timer3->interval(), 250);
    for (int tic = 1; tic <= 99; ++tic)
        onglet->Timer3Timer();
    EXPECT_EQ(RxSpinEditGraphe->text(), "100");
    EXPECT_TRUE(CheckBox2->isChecked());
    // The tick after reaching 100 stops the animation: the box is unchecked, the timer stops and
    // the controls return to their earlier state.
    onglet->Timer3Timer();
    EXPECT_FALSE(CheckBox2->isChecked());
    EXPECT_FALSE(Timer3->isActive());
    EXPECT_TRUE(RxSpinEditGraphe->isEnabled());
    EXPECT_TRUE(ComboBoxGraphe->isEnabled());
    EXPECT_FALSE(ScrollBar2->isEnabled());
    EXPECT_EQ(RxSpinEditGraphe->text(), "100");

    // La vitesse choisie reste pour la suivante ; un arrêt en cours remet la plage.
    RxSpinEditGraphe0->setText("30");
    CheckBox2->setChecked(true);
    EXPECT_EQ(Timer3->interval(), 250);
    onglet->Timer3Timer();
    EXPECT_EQ(RxSpinEditGraphe->text(), "31");
    CheckBox2->setChecked(false);
    // Stopping early restores the full range: draws 30 to 100, that is 100 − 30 + 1 = 71 draws.
    EXPECT_EQ(RxSpinEditGraphe->text(), "100");
    EXPECT_EQ(Chart1->Titre().value(0).left(40), "Graphe de Statistiques (sur 71 tirages, ");
}

TEST_F(Graphes, UneBaseReduitePendantLAnimationLArreteSurLaNouvelleBase)
{
    RxSpinEditGraphe0->setText("30");
    CheckBox2->setChecked(true);
    onglet->Timer3Timer();
    // Le filtre garde les 40 premiers tirages : l'animation s'arrête et le graphique montre
    // toute la nouvelle base.
    std::vector<int> gardes(40);
    // Indexes 0 to 39 keep the first 40 draws.
    std::iota(gardes.begin(), gardes.end(), 0);
    session_.AppliquerFiltre(gardes);
    // Shrinking the base stops the running animation and resets the range to the whole new base, 1
    // to 40.
    EXPECT_FALSE(CheckBox2->isChecked());
    EXPECT_FALSE(Timer3->isActive());
    EXPECT_EQ(RxSpinEditGraphe->text(), "40");
    EXPECT_EQ(RxSpinEditGraphe0->text(), "1");
    EXPECT_EQ(Chart1->Titre().value(0).left(40), "Graphe de Statistiques (sur 40 tirages, ");
    // Les apparitions des numéros comptées sur les 40 tirages : cinq par tirage.
    const std::vector<int> hauteurs = Hauteurs();
    // Each draw has five numbers, so the 49 number heights add up to 40 × 5 = 200.
    EXPECT_EQ(std::accumulate(hauteurs.begin(), hauteurs.begin() + 49, 0), 40 * 5);
}

TEST_F(Graphes, EtiquettesEtValeurs)
{
    // By default a mark shows only the label.
    EXPECT_EQ(Sorties().TexteMarque(6), "7");
    // The labels box switches the marks to label plus value.
    CheckBoxLibelles->setChecked(true);
    EXPECT_EQ(Sorties().Style(), StyleMarques::EtiquetteEtValeur);
    // Hiding the marks disables the labels box. Showing them enables it again.
    CheckBox4->setChecked(false);
    EXPECT_FALSE(Sorties().MarquesVisibles());
    EXPECT_FALSE(CheckBoxLibelles->isEnabled());
    CheckBox4->setChecked(true);
    EXPECT_TRUE(Sorties().MarquesVisibles());
    EXPECT_TRUE(CheckBoxLibelles->isEnabled());
    CheckBoxLibelles->setChecked(false);
    EXPECT_EQ(Sorties().Style(), StyleMarques::Etiquette);
}

TEST_F(Graphes, LEtiquetteDesPointsParPageSuitLeCurseur)
{
    Pointer();
    // The label has no object name to look it up by, so the test finds it by its "PPP: " prefix
    // among the tab's labels.
    QLabel *ppp = nullptr;
    for (QLabel *etiquette : onglet->findChildren<QLabel *>())
        if (etiquette->text().startsWith("PPP: "))
            ppp = etiquette;
    ASSERT_NE(ppp, nullptr);
    // By default one page holds all 59 columns.
    EXPECT_EQ(ppp->text(), "PPP: 59");
    ScrollBarPointsPerPage->setValue(20);
    EXPECT_EQ(ppp->text(), "PPP: 20");
    // 59 columns at 20 per page make 3 pages.
    EXPECT_EQ(Page(), "1/3");
    onglet->AdvGlowButton3Click(); // « C »
    EXPECT_EQ(ScrollBarPointsPerPage->value(), 49);
    EXPECT_EQ(ppp->text(), "PPP: 49");
    EXPECT_EQ(Page(), "2/2");
    // This button keeps 49 per page and goes back to page 1, the numbers.
    onglet->AdvGlowButton2Click(); // « N° »
    EXPECT_EQ(ppp->text(), "PPP: 49");
    EXPECT_EQ(Page(), "1/2");
    onglet->AdvGlowButton4Click(); // « N° + C »
    // This button shows all 59 columns on a single page.
    EXPECT_EQ(ScrollBarPointsPerPage->value(), 59);
    EXPECT_EQ(ppp->text(), "PPP: 59");
    EXPECT_EQ(Page(), "1/1");
}
