#pragma once
// La session : toutes les données partagées du programme, sous leurs noms, tenues par la
// fenêtre principale et lues ou écrites par les onglets (Qt Core seulement, aucun contrôle).
//
// Elle rassemble les données que les sous-systèmes partagent ; les analyses n'en ont pas (leur
// rapport n'appartient qu'à leur onglet), et core/analyses n'est pas sous elle dans le graphe
// des couches. Aucun autre fichier du cœur ne l'inclut. Seul le fil de l'interface l'écrit ;
// un traitement de fond reçoit des instantanés (les tables des tirages sont un objet immuable,
// remplacé à chaque reconstruction).

#include "core/app/Configuration.h"
#include "core/app/HasardRuntime.h"
#include "core/app/MiseAJour.h"
#include "core/app/ModeResultats.h"
#include "core/app/PeintureTirage.h"
#include "core/app/ReglagesImpression.h"
#include "core/app/Tirages.h"
#include "core/grids/Bulletins.h"
#include "core/grids/FormesNC.h"
#include "core/grids/Grilles.h"
#include "core/grids/PanneauSaisie.h"
#include "core/grids/SelectionGrilles.h"
#include "core/lists/EtatListes.h"
#include "core/lists/Selection.h"
#include "core/search/BornesRecherche.h"
#include "core/search/TriCombinaisons.h"
#include "core/stats/PointsPointage.h"
#include "core/stats/TablesTirages.h"
#include "core/systems/Systeme.h"

#include <QObject>
#include <QScopeGuard>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

// La session annonce chacun des changements de ce qu'elle garde privé (la base, l'intervalle
// du calcul, les bornes des recherches, le « Mode Séries », les listes de combinaisons, la
// forme de la liste N + C, la sélection de numéros, le système réducteur) : ces états ne se lisent qu'en
// lecture seule et ne changent que par ses opérations, qui émettent le signal du changement une fois l'état
// nouveau entier. Chaque vue qui montre des chiffres tirés de ces états se rafraîchit elle-même sur
// l'annonce.
class Session : public QObject
{
    Q_OBJECT
public:
    Session();

    // --- Réglages. Au démarrage, avant qu'aucune vue ne les montre, sans annonce : les réglages
    // lus, puis l'échelle de l'écran ; rien ne les change ensuite.
    const ConfigurationProgramme &Config() const { return config_; }
    void ChargerReglages(ConfigurationProgramme config);
    void FixerEchelle(const EchelleEcran &echelle);

    // --- Base des tirages.
    const BaseTirages &Base() const { return base_; }
    // Premier tirage qui peut porter une chance (suivi par la navigation de « Résultats »).
    int PremierTirageChance() const { return premierTirageChance_; }
    bool FiltreActif() const { return filtreActif_; } // la base est filtrée (la base totale est mise de côté)
    // Au démarrage, avant qu'aucune vue ne la montre : la base et toutes ses tables,
    // l'intervalle sur toute la base (au moins deux tirages), sans annonce.
    void ChargerBase(BaseTirages base);
    // Mise à jour : la place d'un tirage inséré, copie de l'enregistrement qui y était, en
    // attendant son écriture par EcrireTirage, qui annonce le changement (MiseAJour.h).
    Resultat<InsertionTirage> ReserverTirage(int indexAffiche, int cle, bool second);
    // Une cellule du tableau des rapports de l'enregistrement n en édition, annoncée avec lui
    // par EcrireTirage (ValiderCelluleRapport) ; ViderRapports le remet à zéro.
    Resultat<QString> EcrireCelluleRapport(int n, int rang, int colonne, const QString &texte);
    void ViderRapports(int n);
    // Le tirage n écrit, ou supprimé (refusé, sans rien changer, quand il resterait moins de
    // deux tirages) : les résultats stockés des recherches sont oubliés (OublierResultatsRecherches,
    // dont le message d'une écriture manquée est rendu, vide si réussie), puis la base est
    // reconstruite et annoncée.
    [[nodiscard]] QString EcrireTirage(int n, const TTirage &tirage);
    Resultat<QString> SupprimerTirage(int n);
    // Le filtre posé (les tirages gardés, indices croissants) ou retiré : la base est
    // reconstruite et annoncée.
    void AppliquerFiltre(const std::vector<int> &gardes);
    void RetirerFiltre();

    // --- Tables tirées de la base : un objet immuable, remplacé par chaque reconstruction ;
    // un traitement de fond garde l'instantané qu'il a reçu.
    const TablesTirages &Tables() const { return *tables_; }
    std::shared_ptr<const TablesTirages> InstantaneTables() const { return tables_; }
    // Intervalle du calcul des combinaisons (numéros de tirage, bornes comprises) et son
    // nombre de tirages.
    int TirageInf() const { return tables_->TirageInf; }
    int TirageSup() const { return tables_->TirageSup; }
    int LongueurIntervalle() const { return TirageSup() - TirageInf() + 1; }
    // Le nouvel intervalle et ses tables, annoncés (intervalleChange).
    void ChangerIntervalle(int tirageInf, int tirageSup);

    // --- Bornes des recherches (COMBCALC.INI du dossier du programme). Chaque changement est
    // annoncé (bornesChangees) une fois les bornes entières.
    const BornesRecherche &Bornes() const { return bornes_; }
    // Les bornes remplacées (recherche, mode séries, nouvel intervalle, fichier écrit).
    void ChangerBornes(const BornesRecherche &bornes);
    // Ces bornes, remplacées taille par taille par celles du fichier (LireBornes) ; un fichier
    // absent ou illisible les laisse telles quelles, sans message.
    BornesRecherche BornesDuFichier(BornesRecherche bornes) const;
    bool BaseModifiee() const { return baseModifiee_; } // un tirage écrit ou supprimé depuis le démarrage
    // Le fichier seul : aucune taille calculée (à la fermeture après un changement de la base).
    QString EcrireBornesARecalculer() const;

    // --- Onglet « Résultats » : le mode, annoncé à chaque changement (modeResultatsChange).
    // Chaque transition est refusée (faux) hors du mode d'où elle part, sans rien changer ni
    // rien annoncer (ModeResultats.h).
    const ModeResultats &Mode() const { return mode_; }
    [[nodiscard]] bool OuvrirChoixLibre();
    [[nodiscard]] bool FermerChoixLibre();
    [[nodiscard]] bool EntrerConsultation(ListeTravail liste);
    [[nodiscard]] bool ConsulterListe(ListeTravail liste);
    [[nodiscard]] bool QuitterConsultation();
    // Entrée dans la sélection des grilles et sortie : les comptes de la grille en saisie
    // repartent de zéro.
    [[nodiscard]] bool EntrerSelectionGrilles(ListeTravail liste);
    // La fin d'un reçu, étape par étape : le nombre de ses numéros JOKER+, ces numéros, sa date.
    [[nodiscard]] bool PasserAuJoker();
    [[nodiscard]] bool OuvrirNumerosJoker();
    [[nodiscard]] bool RevenirAuNombreJoker();
    [[nodiscard]] bool PasserALaDateRecu();
    [[nodiscard]] bool TerminerSelectionGrilles();
    [[nodiscard]] bool EntrerMiseAJour(bool ajoutLibre);
    [[nodiscard]] bool QuitterMiseAJour();
    // En mise à jour, l'ajout libre suit le tirage affiché ; hors d'elle, rien ne change.
    void PermettreAjoutLibre(bool permis);

    // --- Panneau de saisie : aspects, boutons enfoncés, comptes de la grille en saisie
    // (PanneauSaisie.h). Le panneau qui les montre les change lui-même, sans annonce.
    const PanneauSaisie &Panneau() const { return panneau_; }
    void DonnerAspectBouton(int controle, AspectBouton aspect);
    void EnfoncerBoutonPanneau(int controle, bool enfonce);
    // Button1Click : le bouton mis dans l'état enfonce, au mode de « Résultats ».
    ReponsePression PresserBoutonPanneau(int controle, bool enfonce);
    // La sélection libre (ou le tirage saisi en mise à jour) : 1 à 59, 1 quand le bouton est
    // coché. Les commandes qui la changent montrent elles-mêmes les boutons et le tirage, sans
    // annonce.
    const EtatsBoutons &EtatBoutons() const { return etatBoutons_; }
    void CocherBouton(int controle, bool coche); // controle de 0 à 58
    // La sélection libre mise de côté par le panneau (PanneauSaisie::SauverSelection), puis
    // vidée, ses boutons relâchés sur le panneau : rend ces boutons, à montrer relâchés.
    std::vector<int> MettreDeCoteSelectionLibre();
    // La sélection mise de côté revient (PanneauSaisie::ReappliquerSelection) : rend les boutons à
    // presser.
    std::vector<int> ReprendreSelectionLibre();

    // --- Grilles de jeu : la liste de travail, celles du reçu et ses JOKER+, les grilles au
    // choix. La liste de travail et le reçu ne sont montrés que par « Résultats », dont les
    // commandes qui les changent les montrent elles-mêmes ; quand les grilles des bulletins en
    // sont changées, elles le sont comme par ModifierGrillesBulletins, et annoncées.
    const EtatGrilles &Grilles() const { return grilles_; }
    // Un reçu ouvert ou saisi (RemplacerParRecu) : la liste de travail en est la copie.
    void OuvrirRecu(ContenuRecu recu);
    // La liste consultée : la liste de travail devient la copie du reçu ou des grilles au choix.
    void PreparerListeConsultee(ListeTravail liste);

    // --- Bulletins : les grilles au choix disposées six par bulletin (pendant leur sélection,
    // la liste de travail), le bulletin montré, la plage d'impression et les options de chaque
    // bulletin (Bulletins.h). Chaque opération qui change les grilles des bulletins recompte
    // les bulletins ; le changement des grilles des bulletins ou des bulletins est annoncé une
    // fois (bulletinsChanges), et seulement quand il a eu lieu.
    const EtatBulletins &Bulletins() const { return bulletins_; }
    // Les grilles changées en place hors de la sélection des grilles (grilles au choix ouvertes
    // ou ajoutées) ou par les grilles au hasard de la sélection : les bulletins suivent le
    // nombre de leurs grilles, le dernier montré, tous à imprimer. Rend ce que rend modification.
    template <class F> decltype(auto) ModifierGrillesBulletins(F &&modification)
    {
        return ChangerBulletins([&] {
            auto recompter = qScopeGuard([this] { RecompterBulletins(); });
            return std::forward<F>(modification)(grilles_);
        });
    }
    void MontrerBulletin(int bulletin);                          // borné de 1 au nombre de bulletins
    void ChoisirBulletinsAImprimer(int premier, int dernier);    // RxSpinEdit1, RxSpinEdit2
    void ChangerOptionsBulletin(const OptionsBulletin &options); // du bulletin montré
    // « 2ND TIRAGE » de la grille g des bulletins, et « &Tous » (FixerSecondTirageBulletin,
    // AppliquerATousLesBulletins).
    void FixerSecondTirageBulletin(int g, bool second);
    void AppliquerATousLesBulletins(const std::array<bool, GrillesParBulletin> &secondTirage);

    // --- Sélection des grilles (« Mode Sélection ») : la liste de travail et sa grille
    // courante, la grille en saisie (SelectionGrilles.h) ; les bulletins la suivent pendant la
    // sélection des grilles au choix, et leur changement est annoncé.
    const SelectionGrilles &GrillesEnSelection() const { return selectionGrilles_; }
    int GrilleEnSaisie() const { return selectionGrilles_.Courante(); }
    void PreparerGrillesSelection(); // la liste de travail à l'entrée dans la sélection
    void AllerALaGrille(int indice);
    void RangerGrille(const TGrille &grille);
    SelectionGrilles::Ajout AjouterGrille(const TGrille &panneau);
    void SupprimerGrille();
    void SupprimerToutesLesGrilles();
    bool TerminerGrilles(const TGrille &panneau, bool incomplete);
    bool ConserverGrilles();
    // « Option 2nd Tirage » : la grille en saisie joue aussi le second tirage. Annoncée
    // (optionSecondTirageChangee) : la case la montre.
    bool OptionSecondTirage() const { return optionSecondTirage_; }
    void ChoisirSecondTirage(bool second);
    // La grille que forment les boutons enfoncés du panneau de saisie.
    TGrille GrilleDuPanneau() const { return panneau_.GrilleSaisie(optionSecondTirage_); }

    // --- « Mode Séries » de l'onglet « Combinaisons N » : les recherches ne portent que sur
    // des numéros consécutifs. Le changement est annoncé (modeSeriesChange).
    bool ModeSeries() const { return modeSeries_; }
    void ChangerModeSeries(bool series);

    // --- Listes de combinaisons (onglets « Combinaisons N » et « Combinaisons N + C ») : la
    // liste en mémoire, dont l'intervalle suit toujours celui du calcul, les trois listes
    // tampons et l'état de tri de la liste en mémoire. Chaque liste changée est annoncée
    // (listeChangee).
    const EtatListes &Listes() const { return listes_; }
    const ListeCombinaisons &Liste(ListeStockee quelle) const { return listes_.Liste(quelle); }
    // Chaque opération qui ôte une liste à la session la rend, pour que son bloc, qui peut tenir
    // des centaines de mégaoctets, soit libéré hors du fil principal.
    // La liste remplacée entière (recherche finie, fichier lu, système importé, sous-liste) ;
    // la liste en mémoire oublie son tri.
    ListeCombinaisons RemplacerListe(ListeStockee quelle, ListeCombinaisons liste);
    // La liste vidée, sans type (ListeCombinaisons::Vider) ; la liste en mémoire perd aussi son
    // tri, son intervalle reste celui du calcul.
    ListeCombinaisons ViderListe(ListeStockee quelle);
    // Un traitement de fond qui change une liste entière (tri, retrait des occurrences
    // multiples, rangs remplis, copie vers la liste en mémoire) la prend pour lui seul le temps
    // qu'il tourne : à sa place, la session garde sa vitrine, ses premières fiches (autant qu'une
    // boîte de liste en montre, PremieresFiches), sans rien annoncer, si bien que les vues la
    // montrent comme avant. RendreListe la remet, changée ou telle qu'elle était, l'annonce et rend
    // la vitrine.
    ListeCombinaisons PrendreListe(ListeStockee quelle, ListeCombinaisons vitrine);
    ListeCombinaisons RendreListe(ListeStockee quelle, ListeCombinaisons liste);
    // Un petit changement en place d'une liste (sa disposition) : modification ne reçoit que la
    // liste nommée ; la liste en mémoire oublie son tri, puis la liste est annoncée. Rend ce que
    // rend modification.
    template <class F> decltype(auto) ModifierListe(ListeStockee quelle, F &&modification)
    {
        return Modifier(std::forward<F>(modification), quelle);
    }
    // Le tri que la liste en mémoire vient de recevoir (aucun : genre absent), ou plus de tri
    // (ses fiches ont changé d'ordre) : annoncé quand il change.
    void NoterTriMemoire(std::optional<GenreTri> genre, const ParametresTri &parametres);
    void OublierTriMemoire();

    // --- Forme de la liste de « Combinaisons N + C » (N numéros, k chances par ligne ;
    // « 05 + 01C » au départ), annoncée à chaque changement (formeNCChangee).
    FormeNC FormeListeNC() const { return formeNC_; }
    void ChangerFormeNC(FormeNC forme);

    // --- Réglages d'impression du lancement (l'imprimante, le papier et l'orientation choisis
    // à la dernière impression, que la suivante reprend). Aucune vue ne les montre : chaque
    // impression les lit à son départ, sans annonce.
    const ReglagesImpression &Impression() const { return impression_; }
    void ChangerReglagesImpression(const ReglagesImpression &reglages);

    // --- Sélection de numéros de l'onglet « Combinaisons N » : cochés, grisés, cartes et
    // listes de tirages que lisent les recherches ; ses états colorent le pointage. Chaque
    // changement est annoncé (selectionChangee).
    const SelectionNumeros &Selection() const { return selection_; }
    // Les états des cases validés sur l'intervalle du calcul (Selection.h) ; refusée, la
    // sélection ne change pas.
    BilanValidation ValiderSelection(const CasesSelection &cases);
    // La sélection du dernier fichier ".slt" lu ou écrit (FichierSelection.h).
    void RetenirSelectionFichier(const CasesSelection &cases, int compte);

    // --- Système réducteur en mémoire (onglet « Systèmes réducteurs ») : aucun tant qu'aucun
    // fichier système n'a été ouvert ; un fichier ouvert le remplace en entier, annoncé
    // (systemeChange).
    const std::optional<TSysteme> &Systeme() const { return systeme_; }
    void RemplacerSysteme(TSysteme systeme);

    // --- Le générateur pseudo-aléatoire du runtime, amorcé une fois au démarrage : grilles,
    // sélections et numéro de l'historique au hasard. Tirer rend la valeur suivante de 0 à
    // n - 1 (n de 1 à 32768).
    void AmorcerHasard(std::uint32_t graine);
    int Tirer(int n);

    // --- La dernière cellule de l'historique cliquée à droite, que « Co&pier » copie. Aucune
    // vue ne la montre : le menu la lit quand il copie, sans annonce.
    const QString &TexteCelluleHistorique() const { return texteCelluleHistorique_; }
    void RetenirCelluleHistorique(const QString &texte);

signals:
    // La base a changé et ses tables sont reconstruites, l'intervalle du calcul sur toute la
    // base (intervalleChange émis avant).
    void baseChangee();
    // L'intervalle du calcul et ses tables ont été remplacés (aussi par un changement de la base).
    void intervalleChange();
    void modeSeriesChange(bool series);
    void listeChangee(ListeStockee quelle);
    void formeNCChangee(FormeNC forme);
    void bornesChangees();
    void selectionChangee();
    void systemeChange();
    void modeResultatsChange();
    void optionSecondTirageChangee(bool second);
    void bulletinsChanges();

private:
    // Toutes les tables sur la base en service, l'intervalle sur toute la base.
    void ConstruireTables();
    // Les nouvelles tables, et l'intervalle de la liste en mémoire avec elles.
    void RemplacerTables(std::shared_ptr<const TablesTirages> tables);
    // La base elle-même a changé (tirage écrit ou supprimé) : les résultats stockés des
    // recherches, comptés sur l'ancienne, sont à refaire. Les bornes sont remises en mémoire et
    // dans le fichier ; rend le message d'une écriture manquée, vide si réussie.
    QString OublierResultatsRecherches();
    // Après un changement de la base : l'intervalle qui ne couvrait pas toute la base y
    // revient, avec les bornes (remises à zéro sur une base filtrée, relues du fichier sinon) ;
    // puis toutes les tables sont reconstruites et le changement annoncé, avec celui des
    // bornes quand elles ne sont plus celles d'avant.
    void ReconstruireApresBase(BornesRecherche bornesAvant);
    template <class F, class... Listes> decltype(auto) Modifier(F &&modification, Listes... quelles)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F, decltype(listes_.Liste(quelles))...>>) {
            std::forward<F>(modification)(listes_.Liste(quelles)...);
            ApresModification({quelles...});
        } else {
            auto resultat = std::forward<F>(modification)(listes_.Liste(quelles)...);
            ApresModification({quelles...});
            return resultat;
        }
    }
    void ApresModification(std::initializer_list<ListeStockee> touchees);
    void ChangerTriMemoire(const EtatTriMemoire &tri);
    void ChangerSelection(SelectionNumeros selection);
    // La transition du mode de « Résultats », annoncée quand elle l'a changé.
    template <class... Arguments>
    bool Transiter(bool (ModeResultats::*transition)(Arguments...), Arguments... arguments);
    // Le changement des grilles des bulletins ou des bulletins, annoncé quand il a eu lieu.
    template <class F> decltype(auto) ChangerBulletins(F &&changement)
    {
        const EtatBulletins avant = bulletins_;
        const ListeGrilles grillesAvant = GrillesBulletins(grilles_, mode_);
        auto annoncer = qScopeGuard([&] {
            if (bulletins_ != avant || GrillesBulletins(grilles_, mode_) != grillesAvant)
                emit bulletinsChanges();
        });
        return std::forward<F>(changement)();
    }
    void RecompterBulletins();

    ConfigurationProgramme config_;
    BaseTirages base_;
    int premierTirageChance_ = 0;
    bool filtreActif_ = false;
    bool baseModifiee_ = false;
    std::shared_ptr<const TablesTirages> tables_;
    BornesRecherche bornes_;
    bool modeSeries_ = false;
    EtatListes listes_;
    FormeNC formeNC_{5, 1};
    ReglagesImpression impression_;
    SelectionNumeros selection_;
    std::optional<TSysteme> systeme_;
    HasardRuntime hasard_;
    QString texteCelluleHistorique_;
    ModeResultats mode_;
    PanneauSaisie panneau_;
    EtatGrilles grilles_;
    EtatsBoutons etatBoutons_{};
    bool optionSecondTirage_ = false;
    EtatBulletins bulletins_;
    SelectionGrilles selectionGrilles_{grilles_, bulletins_, mode_};
};
