#pragma once
// Les recherches et traitements de fond de l'onglet « Combinaisons N », de leur lancement à
// leur fin : « COMB &k » au mode « Combinaisons les plus ou moins sorties » (résultats relus
// d'un fichier, mis à jour ou recherchés, bornes calculées) et au mode « Combinaisons selon les
// bornes » (la liste en mémoire remplie, triée dans le fil de la recherche), « STOP » ; « &Rangs »
// du tri approfondi ; l'adaptation de la liste en mémoire à un nouvel intervalle ou d'un système
// importé ; « &Détails », le résumé de la liste en mémoire ou le compte du traitement en cours
// et son arrêt. Chaque fin montre son résultat, écrit les fichiers des résultats et
// "COMBCALC.INI", et la dernière dit le temps de calcul.
//
// « &Rangs » et l'adaptation remplissent la liste en mémoire sur place : elle leur est prise le
// temps du remplissage (TraitementsListes::Prendre, sa vitrine faite hors du fil principal) et
// revient à leur fin, remplie (en partie s'ils sont arrêtés).

#include "core/lists/LotFiches.h"
#include "core/lists/ModeCombinaisons.h"
#include "core/search/TriCombinaisons.h"
#include "ui/lists/LanceurRecherches.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class FenetreAlerte;
class PageOptionsCalcul;
class PanneauBornes;
class QComboBox;
class ServicesFenetre;
class Session;
class TraitementsListes;
class VoletOptions;
class ZoneListeCombinaisons;

// Ce que les recherches demandent à l'onglet.
class HoteRecherches
{
public:
    virtual ~HoteRecherches() = default;
    // Le mode de l'onglet, qui décide du lancement et de la fin d'une recherche.
    virtual ModeCombinaisons::Etat ModeCourant() const = 0;
    virtual void ViderListeMemoire() = 0;
    virtual void AfficherBornes(int taille) = 0;
    // Après l'importation d'un système : l'onglet passe devant, volet des sélections refermé.
    virtual void MontrerListeImportee() = 0;
};

// Les parties de l'onglet que les recherches lisent ou écrivent.
struct ControlesRecherches {
    PanneauBornes *Bornes = nullptr;
    PageOptionsCalcul *PageOptions = nullptr; // le tri de la liste trouvée et ses options
    ZoneListeCombinaisons *Zone = nullptr;
    QComboBox *ComboBox1 = nullptr;
    const VoletOptions *Volet = nullptr; // le choix « Stocker en mémoire : »
};

class RecherchesCombinaisons : public QObject
{
    Q_OBJECT
public:
    RecherchesCombinaisons(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                           HoteRecherches &hote, const ControlesRecherches &controles, QWidget *onglet);

    // « COMB &k » : au mode des plus ou moins sorties, les combinaisons les plus ou moins
    // sorties ; au mode selon les bornes, celles dont le compte est entre les bornes ; « STOP »
    // arrête la recherche en cours de cette taille.
    void CombSearchClick(int taille);
    // « &Rangs » : les blocs de rangs de la liste en mémoire pour le tri approfondi ; « STOP »
    // les arrête.
    void ButtonTriProfondeurClick();
    // « &Détails » : le résumé de la liste en mémoire ; pendant un traitement, son compte suivi
    // en direct et « Stopper le calcul en cours ».
    void BitBtnWithColor1Click();
    // La liste en mémoire adaptée à l'intervalle du calcul qui vient de changer (ses blocs de
    // rangs calculés de nouveau).
    void LancerAdaptation();
    // Un système importé dans la liste en mémoire : adapté, puis montré (refusé, avec le
    // message, pendant un traitement).
    void AdapterListeImportee();
    // La fin de chaque traitement ; quand plus aucun ne tourne, FinTraitements.
    void FinRechercheComb();

    bool ListeImporteeEnAttente() const { return listeImporteeSysteme_; }

private:
    // Le temps de calcul, puis la fin de chaque sorte de traitement qui tournait (recherches
    // de chaque taille, « &Rangs », adaptation).
    void FinTraitements();
    void LancerExtremes(int taille);
    void LancerBornes(int taille);
    // Les fiches de la liste en mémoire, avec celles que la recherche selon les bornes en cours
    // n'a pas encore remises, ou celles de la liste prise par le remplissage des rangs.
    qsizetype NombreEnMemoire() const;
    // Six numéros et plus ne sortent jamais ensemble : le message, et les bornes {0, 0}.
    void TailleSansTirage(int taille, const QString &message);
    std::uint64_t &ReferenceExtremes(int taille);
    std::uint64_t &ReferenceBornes(int taille, qsizetype coches, bool grises);
    void FinExtremes(int taille);
    void FinBornes(int taille);
    void FinRangs();
    void FinAdaptation();
    // « &Rangs » ou l'adaptation, sur la liste en mémoire prise le temps du remplissage.
    template <class Tache> void LancerRemplissage(RecepteurRecherche recepteur, std::uint64_t &reference);
    // "COMBCALC.INI" écrit ; les tailles encore en cours y gardent leur nombre de départ.
    void EcrireFichierBornes();
    QString CheminProgramme(const QString &nom) const;

    Session &session_;
    ServicesFenetre &services_;
    TraitementsListes &traitements_;
    HoteRecherches &hote_;
    ControlesRecherches c_;
    FenetreAlerte *AdvAlertWindow1 = nullptr;
    LanceurRecherches lanceur_;
    LotFiches listeExtremes_; // ListeExtremes : les fiches de la recherche des plus ou moins sorties
    qsizetype fichesEnAttente_ = 0;
    qsizetype fichesPrises_ = 0;    // les fiches de la liste en mémoire que tient le remplissage en cours
    qsizetype fichesPassees_ = 0;   // les fiches que le remplissage a passées
    bool arretRemplissage_ = false; // « STOP » de « &Rangs » demandé
    // Le tri simple demandé au lancement de la recherche selon les bornes : sa liste arrive triée,
    // même arrêtée.
    std::optional<ParametresTri> triRecherche_;
    int modeStockage_ = 2; // ModeStockage des recherches selon les bornes (RadioGroup1)
    bool listeImporteeSysteme_ = false;
    bool adaptationEnCours_ = false; // ComboBox1 éteinte jusqu'à la fin de l'adaptation
};
