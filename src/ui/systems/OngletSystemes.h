#pragma once
// Onglet « Systèmes réducteurs » : les catalogues de systèmes par type de garantie et
// l'entrée choisie, la sélection de numéros avec numéros de base (et ses fichiers ".slt"),
// le système en mémoire avec ses grilles et ses fichiers ".syr".

#include "core/systems/CatalogueSystemes.h"
#include "core/systems/SelectionBase.h"
#include "platform/liste/ListeACocher.h"
#include "ui/commun/Onglet.h"

#include <QByteArray>
#include <QString>

#include <deque>

class GroupeRadio;
class HautBas;
class QLabel;
class QLineEdit;
class QListWidget;
class Jauge;
class QPushButton;
class QTimer;

// Un pas du remplissage de ListBox6 ajoute des lignes tant qu'il n'a pas duré DureePasRemplissageMs :
// les 9999 grilles d'un système retiendraient le fil principal plus d'une image, et la jauge de
// finalisation, dessinée au tour suivant de la boucle, ne se verrait pas avancer.
constexpr qint64 DureePasRemplissageMs = 4;

class OngletSystemes : public Onglet
{
    Q_OBJECT
public:
    OngletSystemes(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);

    // Création de la fenêtre : le catalogue de la première garantie, sa première entrée choisie.
    void Initialiser() override;
    void MettreAEchelle(double facteurZoom) override;

    // --- Catalogues et système en mémoire.
    // Charge le catalogue de la garantie choisie, montre son compte et choisit sa première entrée.
    void RadioGroup2Click();
    // L'entrée du catalogue à la ligne courante (lue et vérifiée avec tout le catalogue)
    // devient l'entrée choisie.
    void ListBox5Click();
    // Un pas du remplissage : les lignes des grilles suivantes du système en mémoire, avec la jauge de
    // finalisation, tant que le pas n'a pas duré DureePasRemplissageMs ; le pas qui met la dernière
    // finit le remplissage.
    void ListBoxSystemeUpdate();
    void ListBox6Click();
    // Va à la grille dont le numéro est tapé, ramené entre 1 et G.
    void Edit25Change();
    const EntreeCatalogue &EntreeChoisie() const { return entree_; }

    // --- Sélection de numéros.
    // Chaque changement d'état d'une case : la limite de deux numéros de base, puis Label88.
    void RxCheckListBox6StateChange(int index, ListeACocher::Etat etat);
    void Button80Click();          // « &Vider »
    void Button81Click();          // « &Aléatoire », à la taille de l'entrée choisie
    void BitBtnWithColor21Click(); // « Choix Libre »
    void BitBtnWithColor20Click(); // « Tirage »
    void BitBtn6Click();           // « &Ouvrir » une sélection ".slt"
    void BitBtn7Click();           // « &Sauver » la sélection
    EtatsSelection EtatsCases() const;

    // --- Fichiers système.
    // « &Sauver le système » : le fichier choisi s'écrit dans un traitement de fond ; un échec se
    // montre à sa fin. Demandé pendant un autre enregistrement, il s'écrit à la fin de celui-ci : un
    // seul à la fois mène la jauge de la barre d'état, qu'aucun autre ne remet à zéro en cours de route.
    void BitBtn10Click();
    // À la fermeture de la fenêtre, les traitements de fond arrêtés : les enregistrements qui
    // attendaient la fin d'un autre s'écrivent tout de suite, aucun n'est perdu.
    void FinirEnregistrements();
    // « &Ouvrir un système » : le fichier choisi se lit dans un traitement de fond, puis les grilles du
    // système lu remplissent ListBox6 par pas, la garde levée ; gardé, il attend la fin de tout autre
    // traitement.
    void BitBtn8Click();

    // --- Import vers la liste en mémoire.
    // « &Importer vers Statistiques » : avec un système en mémoire et aucun traitement en
    // cours, demande l'import (importationDemandee).
    void Button84Click();
    // Les grilles du système deviennent la liste en mémoire, sans statistiques, dans le
    // mode de stockage du choix « Stocker en mémoire : » de « Combinaisons N » (0 « Le
    // premier rang », 1 « Tous les rangs ») ; faux, avec le message, quand ce mode est
    // impossible : la liste en mémoire reste alors telle quelle.
    bool ImporterVersListeMemoire(int choixStockage);

signals:
    // L'import est accepté : la fenêtre fait remplir la liste en mémoire
    // (ImporterVersListeMemoire) avec le choix de stockage de « Combinaisons N », puis fait
    // calculer ses statistiques à cet onglet, qui passe devant à la fin.
    void importationDemandee();

private:
    QWidget *ConstruireCatalogues();
    QWidget *ConstruireSelection();
    QWidget *ConstruireSysteme();
    // Le catalogue de la garantie choisie dans ListBox5, sa première entrée choisie. Faux quand
    // il est refusé (le message) : la liste, son compte, l'entrée choisie et ses textes restent
    // ceux d'avant, et RadioGroup2 revient sur la garantie de ce catalogue-là.
    bool ChargerCatalogue();
    // ListBox5 à la largeur de sa plus longue ligne, ou d'une ligne de catalogue quand elle est vide.
    void ElargirListeCatalogue();
    // Vide la sélection, puis pose les choisis (grisés) et les numéros de base (grisés puis
    // cochés), chacun par un changement d'état ; au-delà de deux numéros de base, les suivants
    // restent choisis et le message des numéros de base se montre une fois.
    void PoserSelection(NumerosSelection numeros);
    // « Pas plus de 2 numéros de base... »
    void MessageBaseDeTrop();
    // Le système de la session (suit systemeChange) : ListBox6 se remplit de ses grilles par pas, un à
    // chaque tour de la boucle, la garde levée jusqu'au dernier ; un remplissage en cours repart du
    // nouveau système. Le numéro de grille reste éteint jusqu'à la fin.
    void AfficherSysteme();
    // La dernière grille mise : la liste se dessine, la jauge revient à 0, le résumé, les bornes du
    // numéro de grille et la grille 1 se montrent.
    void FinirRemplissage();
    void MontrerPremiereGrille();
    void MontrerGrille(int index);
    // Le système lu par « &Ouvrir un système » : sa sélection posée, puis il remplace celui de la
    // session ; un fichier refusé le dit et ne change rien.
    void MontrerSystemeLu(Resultat<TSysteme> systeme);
    // Le système écrit dans le fichier, tout de suite ou à la fin de l'enregistrement en cours.
    void Enregistrer(const QString &chemin, const TSysteme &systeme, const QByteArray &cle);
    // Le texte d'état effacé et le message de l'échec.
    void EnregistrementRate(const QString &erreur);
    // Aucun système en mémoire : le message, et le catalogue reprend la main.
    bool SystemeAbsent();
    QString DossierSystemes() const;

    CatalogueSystemes catalogue_; // celui que montre ListBox5
    int typeCatalogue_ = 0;       // sa garantie, dans RadioGroup2
    EntreeCatalogue entree_;
    QTimer *remplissage_ = nullptr; // les pas du remplissage de ListBox6
    int grillesMises_ = 0;          // les lignes de ListBox6 déjà mises
    // Un enregistrement demandé pendant celui en cours : le fichier choisi, le système tel qu'il était.
    struct EnregistrementEnAttente {
        QString chemin;
        TSysteme systeme;
        QByteArray cle;
    };
    bool enregistrementEnCours_ = false;
    std::deque<EnregistrementEnAttente> enregistrementsEnAttente_;

    GroupeRadio *RadioGroup2 = nullptr;
    QListWidget *ListBox5 = nullptr;
    QLabel *Label83 = nullptr;
    QLabel *RxLabel22 = nullptr;
    QLabel *RxLabel21 = nullptr;

    ListeACocher *RxCheckListBox6 = nullptr;
    QLabel *Label88 = nullptr;
    QPushButton *Button80 = nullptr;
    QPushButton *Button81 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QPushButton *BitBtnWithColor21 = nullptr;
    QPushButton *BitBtnWithColor20 = nullptr;

    QLabel *Label84 = nullptr;
    QListWidget *ListBox6 = nullptr;
    QLabel *Label86 = nullptr;
    QLineEdit *Edit25 = nullptr;
    HautBas *UpDown23 = nullptr;
    Jauge *CGauge5 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn10 = nullptr;
    QPushButton *Button84 = nullptr;
};
