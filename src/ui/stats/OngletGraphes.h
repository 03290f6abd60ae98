#pragma once
// Onglet « Graphes » : le graphique des statistiques (apparitions sur une plage, tri, bulles
// d'un point, animation de la plage) et le graphique de pointage (les derniers tirages colorés
// selon la sélection, pages de colonnes), avec la barre de vue qui agit sur celui qui est montré
// (3D, zoom, étiquettes).

#include "core/stats/AnimationGraphique.h"
#include "core/stats/LignesStats.h"
#include "core/stats/PaginationGraphique.h"
#include "ui/commun/Onglet.h"

#include <array>
#include <optional>

class EditeurNumerique;
class Graphique;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;

class OngletGraphes : public Onglet
{
    Q_OBJECT
public:
    OngletGraphes(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    void Initialiser() override;
    void BaseChangee() override;

    Graphique *GraphiqueActif() const;
    // --- Graphique des statistiques.
    void RemplirGraphiqueStats(int premier, int dernier);
    // Changement de l'une ou l'autre édition de plage, les deux étant à jour (tirages à partir de 1).
    void RxSpinEditGrapheChange(int premier, int dernier);
    void ComboBox2Change(int indice);
    void CheckBox4Click(bool coche);
    void CheckBoxLibellesClick(bool coche);
    void ComboBoxGrapheChange(int indice);
    void Chart1ClickSeries(int serie, int point, const QPoint &position);
    // --- Graphique de pointage et pages.
    void EssaiClick();
    void ColorComboBoxChange(QComboBox *combo);
    void FixerPageGraphique(int minimum, int maximum);
    void ScrollBarPointsPerPageChange(int p);
    void ButtonPreviousClick();
    void ButtonNextClick();
    void BFirstPageClick();
    void BLastPageClick();
    void AdvGlowButton2Click();
    void AdvGlowButton3Click();
    void AdvGlowButton4Click();
    // --- Barre de vue et animation.
    void CheckBox1Click(bool coche);
    void CheckBox3Click(bool coche);
    void BitBtn2Click();
    void BitBtn3Click();
    void ButtonResetZoomClick();
    void CheckBoxMarquesClick(bool coche);
    void CheckBox2Click(bool coche);
    void ScrollBar2Change(int position);
    void Timer3Timer();

private:
    static constexpr int VitesseAnimationDepart = 100; // ms, position de départ de ScrollBar2

    // Maximum des deux éditions de plage := le nombre de tirages de la base, puis plage := toute
    // la base (le dernier tirage d'abord) ; l'animation est arrêtée avant.
    void FixerPlageGraphes();
    QWidget *ConstruireBarreStats();
    QWidget *ConstruireBarrePointage();
    QWidget *ConstruireBarreVue();
    void AfficherPointsStats(int dernier);
    void AppliquerPage(std::optional<ColonnesGraphe> colonnes);
    void AfficherEtatPages();
    // Les contrôles de la barre de vue d'après le graphique montré et son zoom.
    void SynchroniserControlesVue();
    // Le graphique (0 statistiques, 1 pointage) a été zoomé ou défilé, ou son zoom annulé :
    // « Reset » le montre quand ce graphique est montré.
    void NoterZoom(int graphe, bool actif);
    void PasAnimationGraphique();

    Graphique *Chart1 = nullptr;
    Graphique *Chart2 = nullptr;
    QStackedWidget *Notebook1 = nullptr; // les deux graphiques
    QStackedWidget *Notebook9 = nullptr; // leurs pages de contrôles
    QComboBox *ComboBoxGraphe = nullptr;
    QLabel *RxLabel8 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    EditeurNumerique *RxSpinEditGraphe0 = nullptr;
    EditeurNumerique *RxSpinEditGraphe = nullptr;
    QComboBox *ColorComboBox1 = nullptr, *ColorComboBox2 = nullptr, *ColorComboBox3 = nullptr,
              *ColorComboBox4 = nullptr, *ColorComboBox5 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBoxLibelles = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr, *CheckBoxMarques = nullptr, *CheckBox2 = nullptr;
    QSlider *ScrollBarPointsPerPage = nullptr;
    QSlider *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    QPushButton *ButtonPrevious = nullptr, *ButtonNext = nullptr, *BFirstPage = nullptr, *BLastPage = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *ButtonResetZoom = nullptr;
    QLabel *LabelNumPage = nullptr, *LabelTotalPages = nullptr;
    QTimer *Timer3 = nullptr;

    TableLignesStats lignesStats_{};
    std::uint32_t CouleurNumerosSortis = CouleursGraphes::Rouge;
    std::uint32_t CouleurNumerosNonSortis = CouleursGraphes::Lime;
    std::uint32_t CouleurNumerosNeutres = CouleursGraphes::Aqua;
    std::uint32_t CouleurPrioriteAbsolue = CouleursGraphes::Rouge;
    std::uint32_t CouleurPrioriteSecondaire = CouleursGraphes::Bleu;
    PaginationGraphique pagination_;
    AnimationGraphique animation_;
    int grapheMontre_ = 0;            // page de Notebook1 : 0 statistiques, 1 pointage
    std::array<bool, 2> zoomActif_{}; // chaque graphique zoomé ou défilé depuis sa dernière annulation
    int triStats_ = 0;                // clé du tri des statistiques (ComboBox2)
    int premierStats_ = 1;            // plage des statistiques (numéros de tirage)
    int dernierStats_ = 1;
    int vitesseAnimation_ = VitesseAnimationDepart; // VitesseAnimationStats
};
