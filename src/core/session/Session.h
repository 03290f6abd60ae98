#pragma once
// La session : toutes les données partagées du programme, sous leurs noms, tenues par la
// fenêtre principale et lues ou écrites par les onglets (Qt Core seulement, aucun contrôle).
//
// Elle rassemble les données de tous les sous-systèmes : aucun autre fichier du cœur ne
// l'inclut. Seul le fil de l'interface l'écrit ; un traitement de fond reçoit des instantanés
// (les tables des tirages sont un objet immuable, remplacé à chaque reconstruction).

#include "core/app/Configuration.h"
#include "core/app/HasardRuntime.h"
#include "core/app/ModeResultats.h"
#include "core/app/PeintureTirage.h"
#include "core/app/Tirages.h"
#include "core/app/Utilitaires.h"
#include "core/grids/Bulletins.h"
#include "core/grids/Grilles.h"
#include "core/grids/PanneauSaisie.h"
#include "core/lists/EtatListes.h"
#include "core/lists/Selection.h"
#include "core/search/BornesRecherche.h"
#include "core/stats/PointsPointage.h"
#include "core/stats/TablesTirages.h"
#include "core/systems/Systeme.h"

#include <array>
#include <memory>
#include <optional>
#include <random>

// Ce qu'une reconstruction après un changement de la base a changé, pour les onglets.
struct ChangementBase {
    // L'intervalle du calcul ne couvrait pas toute la base : il y est remis, avec les bornes.
    bool IntervalleRemis = false;
};

class Session
{
public:
    Session();

    // --- Réglages et base des tirages.
    ConfigurationProgramme Config;
    BaseTirages Base;
    int PremierTirageChance = 0; // premier tirage qui peut porter une chance
    bool FiltreActif = false;    // la base est filtrée (la base totale est mise de côté)

    // --- Tables tirées de la base : un objet immuable, remplacé par chaque reconstruction ;
    // un traitement de fond garde l'instantané qu'il a reçu.
    const TablesTirages &Tables() const { return *tables_; }
    std::shared_ptr<const TablesTirages> InstantaneTables() const { return tables_; }
    // Intervalle du calcul des combinaisons (numéros de tirage, bornes comprises) et son
    // nombre de tirages.
    int TirageInf() const { return tables_->TirageInf; }
    int TirageSup() const { return tables_->TirageSup; }
    int LongueurIntervalle() const { return TirageSup() - TirageInf() + 1; }
    void ChangerIntervalle(int tirageInf, int tirageSup);
    // Toutes les tables sur la base en service, l'intervalle sur toute la base.
    void ConstruireTables();
    // Après un changement de la base (filtre, mise à jour) : l'intervalle qui ne couvrait pas
    // toute la base y revient, avec les bornes (remises à zéro sur une base filtrée, relues du
    // fichier sinon) ; puis toutes les tables sont reconstruites.
    ChangementBase ReconstruireApresBase();

    // --- Bornes des recherches (COMBCALC.INI du dossier du programme).
    BornesRecherche Bornes;
    // Un fichier absent, illisible ou abîmé laisse les bornes en mémoire, sans message.
    void LireFichierBornes();
    // La base elle-même a changé (tirage modifié, ajouté ou supprimé) : les résultats stockés
    // des recherches, comptés sur l'ancienne, sont à refaire. Les bornes sont remises en
    // mémoire et dans le fichier ; rend le message d'une écriture manquée, vide si réussie.
    QString OublierResultatsRecherches();
    bool BaseModifiee = false; // depuis le démarrage
    // Le fichier seul : aucune taille calculée (à la fermeture après un changement de la base).
    QString EcrireBornesARecalculer() const;

    // --- Onglet « Résultats » : mode et panneau de saisie.
    ModeResultats Mode;
    // Entrée dans la sélection des grilles et sortie : le mode change et les comptes de la
    // grille en saisie repartent de zéro ; refusées (faux) hors du mode attendu, sans rien changer.
    [[nodiscard]] bool EntrerSelectionGrilles(ListeTravail liste);
    [[nodiscard]] bool TerminerSelectionGrilles();
    bool RedemarrageDemande = false;
    bool FermetureDemandee = false;
    EtatsBoutons EtatBoutons{}; // 1 à 59 : la sélection libre (ou le tirage saisi en mise à jour)
    PanneauSaisie Panneau;      // aspects, boutons enfoncés, grille en saisie
    std::uint32_t CouleurBoutonsCoches = Couleurs::Noir;
    int ChiffresJoker[7] = {};

    // --- Grilles de jeu.
    EtatGrilles Grilles;             // grilles de travail, du reçu, du choix libre
    int GrilleEnSaisie = 0;          // indice de la grille en saisie
    bool OptionSecondTirage = false; // la grille en saisie joue aussi le second tirage
    // La grille que forment les boutons enfoncés du panneau de saisie.
    TGrille GrilleDuPanneau() const { return Panneau.GrilleSaisie(OptionSecondTirage); }
    EtatBulletins Bulletins; // grilles au choix disposées sur les bulletins, options des bulletins

    // --- Listes de combinaisons (onglets « Combinaisons N » et « Combinaisons N + C ») : la
    // liste en mémoire, dont l'intervalle suit toujours celui du calcul, les trois listes
    // tampons, les combinaisons extrêmes d'une recherche et l'état de tri de la liste en mémoire.
    EtatListes Listes;

    // --- Sélection de numéros de l'onglet « Combinaisons N » : cochés, grisés, cartes et
    // listes de tirages que lisent les recherches ; ses états colorent le pointage.
    SelectionNumeros Selection;

    // --- Système réducteur en mémoire (onglet « Systèmes réducteurs ») : aucun tant qu'aucun
    // fichier système n'a été ouvert ; un fichier ouvert le remplace en entier.
    std::optional<TSysteme> Systeme;

    // --- Services communs.
    std::mt19937 Hasard;            // numéro de l'historique
    HasardRuntime Aleatoire;        // générateur du runtime : grilles et sélection d'un système au hasard
    QString TexteCelluleHistorique; // dernière cellule de l'historique cliquée à droite (« Co&pier »)
    ProgressionZip Zip;             // progression des archives dans la barre d'état

private:
    // Les nouvelles tables, et l'intervalle de la liste en mémoire avec elles.
    void RemplacerTables(std::shared_ptr<const TablesTirages> tables);

    std::shared_ptr<const TablesTirages> tables_;
};
