#pragma once
// Les traitements de fond de l'onglet « Combinaisons N », de leur lancement à leur fin :
// « COMB &k » au mode « Combinaisons les plus ou moins sorties » (résultats relus d'un fichier,
// mis à jour ou recherchés, bornes calculées) et au mode « Combinaisons selon les bornes »
// (la liste en mémoire remplie, triée dans le fil de la recherche), « STOP » ; « &Rangs » du tri
// approfondi ; l'adaptation de la liste en mémoire à un nouvel intervalle ou d'un système
// importé. Chaque fin montre son résultat, écrit les fichiers des résultats et "COMBCALC.INI",
// et la dernière dit le temps de calcul.
//
// « &Rangs » et l'adaptation remplissent la liste en mémoire sur place : elle leur est prise le
// temps du remplissage (Session::PrendreListe) et revient à leur fin, remplie (en partie s'ils
// sont arrêtés).

#include "core/lists/LotFiches.h"
#include "core/lists/ModeCombinaisons.h"
#include "core/search/TriCombinaisons.h"
#include "ui/lists/LanceurRecherches.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class FenetreAlerte;
class GroupeTri;
class PanneauBornes;
class QComboBox;
class ServicesFenetre;
class Session;
class VoletOptions;
class ZoneListeCombinaisons;

// Ce que les recherches demandent à l'onglet.
class HoteRecherches
{
public:
    virtual ~HoteRecherches() = default;
    // Le mode de l'onglet, qui décide de la fin d'une recherche.
    virtual ModeCombinaisons::Etat ModeCourant() const = 0;
    // Le tri simple que les options demandent (aucun sans tri) : une recherche selon les bornes
    // trie ainsi sa liste avant de la remettre.
    virtual std::optional<ParametresTri> TriSimpleDemande() const = 0;
    // La liste en mémoire, triée selon les options par un traitement de fond, dans ListBox ;
    // ensuite, une fois la liste montrée.
    virtual void TrierEtAfficherComb(int taille, std::function<void()> ensuite) = 0;
    // La liste qu'une recherche vient de remettre, triée dans son fil par le tri simple donné
    // (aucun : dans l'ordre de la recherche), dans ListBox.
    virtual void AfficherListeTrouvee(std::optional<ParametresTri> tri) = 0;
    virtual void ViderListeMemoire() = 0;
    virtual void AfficherBornes(int taille) = 0;
    // Après l'importation d'un système : l'onglet passe devant, volet des sélections refermé.
    virtual void MontrerListeImportee() = 0;
};

// Les contrôles de l'onglet que les recherches lisent ou écrivent.
struct ControlesRecherches {
    PanneauBornes *Bornes = nullptr;
    GroupeTri *GroupBoxTri = nullptr;
    ZoneListeCombinaisons *Zone = nullptr;
    QComboBox *ComboBox1 = nullptr;
    const VoletOptions *Options = nullptr; // le choix « Stocker en mémoire : »
};

class RecherchesCombinaisons : public QObject
{
    Q_OBJECT
public:
    RecherchesCombinaisons(Session &session, ServicesFenetre &services, HoteRecherches &hote,
                           const ControlesRecherches &controles, QWidget *onglet);

    // « COMB &k » au mode 0 (les plus ou moins sorties) ou 1 (selon les bornes) ; « STOP »
    // arrête la recherche en cours de cette taille.
    void LancerExtremes(int taille);
    void LancerBornes(int taille);
    // « &Rangs » : les blocs de rangs de la liste en mémoire ; « STOP » les arrête.
    void LancerRangs();
    // La liste en mémoire adaptée à l'intervalle du calcul qui vient de changer (ses blocs de
    // rangs calculés de nouveau).
    void LancerAdaptation();
    // Un système importé dans la liste en mémoire : adapté, puis montré (refusé, avec le
    // message, pendant un traitement).
    void AdapterListeImportee();
    // La fin de chaque traitement ; quand plus aucun ne tourne, FinTraitements.
    void FinRechercheComb();

    int NbEnCours() const { return lanceur_.NbEnCours(); }
    // Les fiches de la liste en mémoire, avec celles que la recherche selon les bornes en cours
    // n'a pas encore remises, ou celles de la liste prise par le remplissage des rangs.
    qsizetype NombreEnMemoire() const;
    bool ListeImporteeEnAttente() const { return listeImporteeSysteme_; }
    // Fiches de la liste en mémoire dont les rangs sont remplis (NbRangsRemplis), 0 après un
    // changement de la liste.
    qsizetype NbRangsRemplis() const { return nbRangsRemplis_; }
    void OublierRangsRemplis() { nbRangsRemplis_ = 0; }

private:
    // Le temps de calcul, puis la fin de chaque sorte de traitement qui tournait (recherches
    // de chaque taille, « &Rangs », adaptation).
    void FinTraitements();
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
    HoteRecherches &hote_;
    ControlesRecherches c_;
    FenetreAlerte *AdvAlertWindow1 = nullptr;
    LanceurRecherches lanceur_;
    LotFiches listeExtremes_;      // ListeExtremes : les fiches de la recherche des plus ou moins sorties
    qsizetype nbRangsRemplis_ = 0; // NbRangsRemplis
    qsizetype fichesEnAttente_ = 0;
    qsizetype fichesPrises_ = 0;  // les fiches de la liste en mémoire que tient le remplissage en cours
    qsizetype fichesPassees_ = 0; // les fiches que le remplissage a passées
    // Le tri simple demandé au lancement de la recherche selon les bornes : sa liste arrive triée,
    // même arrêtée.
    std::optional<ParametresTri> triRecherche_;
    int modeStockage_ = 2; // ModeStockage des recherches selon les bornes (RadioGroup1)
    bool listeImporteeSysteme_ = false;
    bool adaptationEnCours_ = false; // ComboBox1 éteinte jusqu'à la fin de l'adaptation
};
