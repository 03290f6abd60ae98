#pragma once
// Le mode de mise à jour de la table des tirages, sur l'onglet « Résultats » : « Mise à &jour »
// y entre et en sort ; « &Modifier » (AjoutLibre) ouvre l'édition de l'enregistrement affiché,
// ou d'un nouvel enregistrement sur une date sans tirage, et « &Valider » l'écrit en mémoire ;
// « &Vider les rapports » et « &Supprimer » agissent sur l'enregistrement affiché. En édition,
// le panneau des numéros se saisit (cinq numéros, une chance), le JOKER+ et les cellules du
// tableau des rapports aussi ; la navigation est figée et aucun autre tirage ne prend la place
// de celui qui est édité.
//
// L'onglet prête ses contrôles de consultation (VueTirage) et fait le reste (HoteMiseAJour).

#include "core/app/TextesResultats.h"

#include <QDate>
#include <QObject>

#include <array>
#include <optional>

class BoutonLumineux;
class GrilleRapports;
class NavigationResultats;
class PanneauNumeros;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class ServicesFenetre;
class Session;

// Les contrôles de l'onglet que la saisie d'un enregistrement lit ou écrit.
struct VueTirage {
    PanneauNumeros *Panel1 = nullptr;
    std::array<BoutonLumineux *, 6> Boules{};
    QLineEdit *MaskEdit1 = nullptr;
    std::array<GrilleRapports *, 2> Rapports{}; // AdvStringGrid6, AdvStringGrid8
};

// Ce que le mode demande à l'onglet.
class HoteMiseAJour
{
public:
    virtual ~HoteMiseAJour() = default;
    virtual const NavigationResultats &Navigation() const = 0;
    // AdvStringGrid6 ou AdvStringGrid8, selon le tirage de la date choisie.
    virtual GrilleRapports *GrilleRapportsVisible() const = 0;
    // Le tirage de la navigation montré de nouveau, peint en entier.
    virtual void ReafficherTirage() = 0;
    // Le tirage peint sur le panneau est oublié (le panneau sert à la saisie).
    virtual void OublierPeinture() = 0;
    // L'édition d'un enregistrement commence ou finit : le panneau, la navigation, MaskEdit1
    // (modifiable en édition), DeSelect, SupprGrille et « &Quitter » la suivent.
    virtual void SuivreEdition() = 0;
    // Le tirage numero (1 à NbTirages) montré.
    virtual void MontrerTirage(int numero) = 0;
    // L'enregistrement inséré à l'indice n, en attente de sa saisie, montré sous son numéro et
    // l'identifiant qu'il recevra.
    virtual void MontrerEnregistrementInsere(int n, const JourEtAnnee &identite) = 0;
};

class MiseAJourResultats : public QObject
{
    Q_OBJECT
public:
    // Les boutons du mode sont créés dans commandes ; l'onglet les dispose.
    MiseAJourResultats(Session &session, ServicesFenetre &services, HoteMiseAJour &hote, const VueTirage &vue,
                       QWidget *commandes);

    QPushButton *BoutonMiseAJour = nullptr;
    QPushButton *AjoutLibre = nullptr;
    QPushButton *VideRapports = nullptr;

    // « Mise à &jour » : entre dans le mode ou en sort (refusé avec un message, le bouton
    // revenant à son état, pendant un traitement, sur une base filtrée, en sélection ou en
    // consultation de grilles, et en sortie pendant l'édition d'un enregistrement).
    void BoutonMiseAJourClick(bool enfonce);
    void EntrerModeMiseAJour();
    void SortirModeMiseAJour();
    void AjoutLibreClick();
    // « &Supprimer » en mode de mise à jour : l'enregistrement affiché, après confirmation.
    void SupprimerEnregistrement();
    void VideRapportsClick();
    void ValiderCelluleRapports(GrilleRapports *grille, int rang, int colonne);
    void ChargerTirageSaisie(int n);
    // Presse ou relâche un bouton du panneau de saisie.
    void PresserBoutonSaisie(int controle, bool enfonce);
    // Un clic sur un bouton du panneau : pris en édition seulement.
    void BoutonPanneauClique(int controle);
    void ViderSaisie();
    // Boutons chance permis ou non pour un tirage de cette date et de ce genre.
    bool PermettreChances(int cle, bool second);
    bool EditionEnregistrement() const { return edition_.has_value(); }
    // Après chaque affichage en mise à jour : « &Modifier » est offert ou non selon le tirage
    // affiché et la place dans la table (« Mode Ajout Libre » ou « Mode Mise à jour »).
    void SuivreTirageAffiche();
    // Vrai, avec le message, quand un enregistrement est en cours de modification.
    bool EditionEnCoursOuMessage();

private:
    // L'enregistrement en édition, fixé à l'ouverture de l'édition (la navigation est alors
    // figée) : sa place dans la table, sa date et son genre, l'année et le numéro du jour de
    // son identifiant.
    struct EnregistrementEdite {
        int Indice = -1;
        QDate Date;
        bool Second = false;
        JourEtAnnee Identite;
    };

    // « &Modifier » : l'édition du tirage montré, ou d'un enregistrement inséré à une date sans
    // tirage ; « &Valider » : l'enregistrement écrit.
    void OuvrirEdition();
    void ValiderEdition();
    // Un tirage écrit ou supprimé (la session a annoncé la nouvelle base, que toute la fenêtre
    // a suivie) : le tirage à montrer, puis le message d'une écriture manquée des bornes.
    void BaseModifiee(const QString &erreurBornes, int tirageAMontrer);
    void FixerEdition(std::optional<EnregistrementEdite> edition);
    // Le bouton « Mise à &jour » dans l'état du mode de la session, sans relancer son
    // gestionnaire, et « &Modifier » montré quand le mode offre l'ajout libre ; à chaque
    // annonce du mode, et quand le clic a changé le bouton.
    void AfficherEtatMiseAJour();
    bool AjoutLibreOffert() const;
    std::array<int, 5> NumerosSaisis() const;
    // L'enregistrement (indice) sur lequel agissent la suppression et les rapports : celui en
    // édition, sinon le tirage montré par la navigation (-1 sans tirage montré).
    int EnregistrementAffiche() const;

    Session &session_;
    ServicesFenetre &services_;
    HoteMiseAJour &hote_;
    VueTirage vue_;
    std::optional<EnregistrementEdite> edition_;
    int chanceSaisie_ = 0;
};
