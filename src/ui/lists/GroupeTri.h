#pragma once
// Le groupe « Options de Tri : » de l'onglet « Combinaisons N » : tri actif ou non, critère,
// ordre, type de tri actif, « &Trier Liste », tri approfondi (« &Rangs », « &Profondeur »,
// le rang de départ) et « Tri par Ecart Avancé ». Il ne décide que de ses propres
// contrôles ; trier, remplir les rangs et ouvrir le dialogue sont demandés à l'onglet.

#include "core/lists/OptionsTri.h"

#include <QGroupBox>
#include <functional>

class BoutonArret;
class GroupeRadio;
class HautBas;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Ce que les règles du groupe lisent de la liste en mémoire.
struct EtatListeTri {
    qsizetype NbFiches = 0;
    qsizetype NbRangsRemplis = 0;
    int ModeStockage = 0;
    int K = 0;
};

class GroupeTri : public QGroupBox
{
    Q_OBJECT
public:
    // etatListe : l'état de la liste en mémoire au moment d'un clic.
    GroupeTri(std::function<EtatListeTri()> etatListe, QWidget *parent = nullptr);

    // Les choix retenus, que montrent les contrôles.
    bool Trier() const { return trier_; }
    bool Profondeur() const { return profondeur_; }
    bool Gains() const { return gains_; }
    int CritereTri() const { return critere_; } // 0 à 4, -1 sans choix
    int OrdreTri() const { return ordre_; }     // 0 croissant, 1 décroissant, -1 sans choix
    int RangDebutTri() const { return rangDebutTri_; }

    // Les contrôles du tri approfondi selon la liste (mode de stockage et nombre de fiches) :
    // cachés et éteints sans rangs ; sinon montrés quand le tri est actif et qu'il y a plus
    // d'une fiche, mais éteints jusqu'au remplissage des rangs ; le rang à son plus haut.
    void Disposer(const DispositionTri &disposition, qsizetype nbFiches);
    // « &Trier Liste » et le tri approfondi cachés (une liste d'une seule combinaison).
    void MasquerTri();
    // Le texte du type de tri actif.
    void FixerTypeTri(const QString &texte);
    // « &Rangs » lit « STOP » pendant son remplissage.
    void FixerRangsEnCours(bool enCours);
    bool RangsEnCours() const { return rangsEnCours_; }
    // Le remplissage est allé au bout : « &Rangs » se cache, « &Profondeur » s'active (et le
    // rang quand le tri approfondi est choisi).
    void RangsRemplis(int modeStockage);
    // « &Trier Liste » lit « STOP » pendant qu'un traitement de fond tient la liste en mémoire.
    void FixerTriEnCours(bool enCours);
    bool TriEnCours() const { return triEnCours_; }

    void CheckBoxTriClick();
    void CheckBoxProfondeurMouseUp();
    void CheckBoxGainsClick();
    void RadioGroupTriClick(int critere);
    void RadioGroupOrdreClick(int ordre);
    void EditRangChange();

signals:
    void triDemande();    // « &Trier Liste »
    void rangsDemandes(); // « &Rangs » (ou « STOP »)
    void teaDemande();    // « Tri par Ecart Avancé »

private:
    void ConstruireControles();
    // « &Rangs », « &Profondeur », « Tri : » et le groupe du rang, montrés ou cachés ensemble.
    void MontrerProfondeur(bool visible, bool boutonRangs);
    void ActiverRang(bool actif);
    void ActiverProfondeur(bool actif);
    void PlacerRang(int rang);

    std::function<EtatListeTri()> etatListe_;

    QCheckBox *CheckBoxTri = nullptr;
    GroupeRadio *RadioGroupTri = nullptr;
    GroupeRadio *RadioGroupOrdre = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QLabel *Label25 = nullptr;
    BoutonArret *ButtonTri = nullptr;
    BoutonArret *ButtonTriProfondeur = nullptr;
    QCheckBox *CheckBoxProfondeur = nullptr;
    QCheckBox *CheckBoxGains = nullptr;
    QLabel *Label39 = nullptr;
    QGroupBox *GroupBoxRang = nullptr;
    QLineEdit *EditRang = nullptr;
    HautBas *UpDownRang = nullptr;
    QPushButton *ButtonTEA = nullptr;

    bool trier_ = true;
    bool profondeur_ = false;
    bool gains_ = false;
    int critere_ = 0;
    int ordre_ = 1;
    int rangDebutTri_ = 2;
    bool rangsEnCours_ = false; // « &Rangs » tourne (le bouton lit « STOP »)
    bool triEnCours_ =
        false; // la liste en mémoire est tenue par un traitement (« &Trier Liste » lit « STOP »)
};
