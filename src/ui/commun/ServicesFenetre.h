#pragma once
// Les services de la fenêtre principale offerts aux onglets. Un onglet ne connaît que la
// session (les données) et cette interface (la fenêtre), jamais la fenêtre elle-même ni un
// autre onglet : ce qu'il veut voir se faire ailleurs passe par ici ou par un signal que la
// fenêtre route. Un test d'onglet en donne une version factice (tests/commun/OngletEssai.h).

#include <QString>
#include <cstddef>

enum class EvenementZip;
struct BaseTirages;
class ControleurTraitements;
class Messagerie;
class PreparationImprimante;
class QColor;
class QObject;
class QPoint;
class QUrl;
struct TTirage;

// Les pages de PageControl1, dans l'ordre des onglets. Chacune a sa ligne, à la même place,
// dans la table des pages de la fenêtre (TKenoMainForm::Pages, vérifiée à la compilation).
enum class PageFenetre {
    Resultats,
    Numeros,
    Chances,
    CombinaisonsN,
    CombinaisonsNC,
    AnalysesN,
    Graphes,
    Historiques,
    Bulletins,
    Systemes
};
constexpr std::size_t NbPagesFenetre = std::size_t(PageFenetre::Systemes) + 1;

// La plage de tirages de l'onglet « Numéros » (numéros de tirage, bornes comprises) et son
// titre, qui la nomme : le bilan des gains s'y fait.
struct PlageNumeros {
    int Premier = 1;
    int Dernier = 1;
    QString Titre;
};

class ServicesFenetre
{
public:
    virtual ~ServicesFenetre() = default;

    // Les neuf fonctions de message sur le dialogue de tâche de la fenêtre (MessageInfo ...
    // AvertissementOuiNon) et le message d'un texte qui n'est pas un nombre.
    virtual Messagerie &Messages() = 0;

    // Garde d'occupation (GardeOccupation). Vrai quand aucun traitement ne tourne ; sinon le
    // message de refus est montré et la commande ne doit rien faire. Un traitement de fond
    // compte du lancement par Traitements() à la livraison de sa fin.
    virtual bool TraitementPossible() = 0;
    // Même état, sans message : pour griser ce qui ferait la course à un traitement.
    virtual bool Occupe() const = 0;
    // TraitementLibre : faux pendant un travail qui avance par étapes sur ce fil (la construction
    // « 00! » de « Combinaisons N + C », le remplissage de la liste des grilles d'un système, la
    // recherche de « &Position ») ; la garde refuse alors comme pendant un traitement de fond. Chaque
    // travail la tient sous le nom de l'objet qui le mène (travail) et ne la rend que pour lui : le
    // traitement redevient libre à la fin du dernier. Quand il le redevient après une fermeture
    // demandée pendant ces travaux, la fenêtre redemande sa fermeture, qui prend son chemin habituel
    // (confirmation comprise).
    virtual void FixerTraitementLibre(const QObject *travail, bool libre) = 0;
    // Le contrôleur qui exécute tous les traitements de fond ; la fermeture de la fenêtre les
    // arrête et les attend tous.
    virtual ControleurTraitements &Traitements() = 0;
    // L'imprimante de la prochaine impression, préparée sur un fil à part (ImprimanteSession).
    virtual PreparationImprimante &ImprimantePreparee() = 0;

    // Barre d'état : le texte du panneau 0 et la progression du panneau 1. Le texte d'état
    // d'une opération ou d'un traitement (AfficherStatut) reste jusqu'à la fin du traitement en
    // cours ; l'aide du pointeur (AfficherAide : un lien survolé...) ne le remplace qu'après.
    virtual void AfficherStatut(const QString &texte) = 0;
    virtual void AfficherAide(const QString &texte) = 0;
    virtual void AfficherProgression(int position, int maximum) = 0;
    // Progression d'une archive zip (écriture ou lecture) : textes et position des deux
    // panneaux, selon l'état de la session (Zip).
    virtual void ZipBuilderProgress(EvenementZip evenement, qint64 taille) = 0;

    // Bulles d'information du graphique, à droite ou à gauche du pointeur (une seule montrée
    // à la fois) ; elles se cachent seules dix secondes plus tard, au changement d'onglet et
    // quand l'application perd la main.
    virtual void MontrerBulle(bool aGauche, const QPoint &positionGlobale, const QString &texte,
                              const QColor &fond) = 0;
    virtual void MasquerBulles() = 0;

    // Amène une page devant.
    virtual void MontrerPage(PageFenetre page) = 0;
    // Montre le tirage de ce numéro (1 à NbTirages) sur « Résultats », qui passe devant ; la
    // consultation des grilles et le choix libre s'y terminent d'abord. Rien pendant une
    // sélection de grilles. Hors de la mise à jour de la base, le bouton du panneau de saisie
    // (contrôle 0 à 48 : numéros 1 à 49, 49 à 58 : chances 1 à 10) est ensuite enfoncé
    // comme par un clic, s'il ne l'est pas.
    virtual void MontrerTirage(int numero, int bouton) = 0;
    // Le numéro (1 à NbTirages) du tirage montré sur « Résultats », tenu par sa navigation ; 0
    // quand sa zone de numéro est vide (une date sans tirage, ou la zone vidée).
    virtual int TirageMontre() const = 0;

    // Ouvre l'aide du programme ; quand elle ne s'ouvre pas, le message le dit.
    virtual void OuvrirAide() = 0;

    // Ouvre un rapport texte dans l'éditeur de texte du bureau ; faux quand il ne s'ouvre pas.
    virtual bool OuvrirRapport(const QString &chemin) = 0;
    // Joue un son des ressources, sans attendre (muet sans sortie audio).
    virtual void JouerSon(const QUrl &son) = 0;
    virtual PlageNumeros PlageOngletNumeros() const = 0;
};

// Le tirage de la base montré sur « Résultats » (TirageMontre) ; sans tirage montré, le
// message « Pas de tirage actif dans l'onglet Résultats... » et nullptr.
const TTirage *TirageActif(ServicesFenetre &services, const BaseTirages &base);
