#pragma once
// Les traitements de fond des listes de l'onglet « Combinaisons N » : toute commande qui lit,
// copie, range, retire ou libère les fiches d'une liste (chargement d'un fichier « .lst », tris
// lexicographiques, retrait des occurrences multiples, copies, déplacements, suppression,
// sous-liste, « &Trier Liste », vidage). Sur le fil principal, une commande n'échange que des
// listes entières, en un temps qui ne dépend pas de leur taille : elle n'y copie, n'y parcourt
// ni n'y libère aucun bloc de fiches. Chacune est lancée par le contrôleur des traitements de la
// fenêtre : la garde d'occupation la compte de son lancement à sa fin, et il n'y en a qu'une à
// la fois : une commande demandée pendant qu'une autre tourne (le tri qui suit une recherche,
// pendant le chargement qu'elle a laissé faire) attend sa fin pour commencer.
//
// - Changer : une commande qui change sur place une ou deux listes. Un premier traitement lit ces
//   listes dans la session, que la garde protège, et en fait les vitrines (PremieresFiches) ; le
//   fil principal échange chacune contre sa vitrine (Session::PrendreListe), si bien que les vues
//   la montrent comme avant (Prendre, que « &Rangs » et l'adaptation prennent aussi) ; le travail les change
//   dans un second traitement, où il peut aussi lire les autres listes de la session, que la garde protège de
//   même, et qui teste l'arrêt avant lui : même un travail sans point d'arrêt (une copie, une suppression)
//   obéit à un « STOP » venu depuis que ses listes sont prises. À sa fin, même arrêtée ou en échec, chaque
//   liste revient entière (Session::RendreListe), changée ou telle qu'elle était, jamais à moitié faite
//   (SuiviTraitement.h).
// - Remplacer : une liste neuve faite dans le fil (un fichier lu et vérifié, une sous-liste)
//   remplace la liste à la fin ; refusée ou arrêtée, elle ne change rien.
// - Le bloc d'une liste qui quitte la session (remplacée, vidée, ou la vitrine rendue) est libéré
//   hors du fil principal (ControleurTraitements::Liberer).
// Pendant qu'il tourne, son texte d'état et sa progression sont dans la barre d'état ; Arreter
// (« STOP ») l'arrête à son prochain point d'arrêt.

#include "core/app/Resultat.h"
#include "core/lists/EtatListes.h"
#include "core/lists/SuiviTraitement.h"
#include "platform/traitements/ControleurTraitements.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ServicesFenetre;
class Session;

// Le texte d'état des commandes qui changent une liste entière.
inline const QString TexteOperationMemoire = QStringLiteral("Opération mémoire en cours...");

// Le message d'un traitement de fond en échec (aucun pour une autre issue) : ceux des listes et
// les recherches.
void MontrerEchec(ServicesFenetre &services, const FinTraitement &fin);

class TraitementsListes : public QObject
{
    Q_OBJECT
public:
    TraitementsListes(Session &session, ServicesFenetre &services, QObject *parent = nullptr);

    // Le travail sur les listes prises, dans l'ordre où la commande les a nommées : vrai quand il
    // est allé au bout.
    using Travail =
        std::function<bool(std::span<ListeCombinaisons *const> prises, const SuiviTraitement &suivi)>;
    // Sur le fil principal, les listes rendues et annoncées : fait quand le travail est allé au bout.
    using Fin = std::function<void(bool fait)>;
    // Le « STOP » offert est celui de la première liste nommée.
    void Changer(std::vector<ListeStockee> quelles, const QString &statut, Travail travail, Fin fin = {});
    // Les listes prises, dans l'ordre où elles ont été nommées ; rien quand elles ne l'ont pas été.
    using Prises = std::shared_ptr<std::vector<ListeCombinaisons>>;
    // Le premier pas d'un traitement qui change des listes sur place, aussi pour « &Rangs » et
    // l'adaptation : leurs vitrines faites dans un traitement du contrôleur, puis, sur le fil
    // principal, chaque liste échangée contre sa vitrine (Session::PrendreListe) et suite appelée
    // avec les listes prises. Arrêté, en échec (le message montré), ou quand arrete() dit qu'un
    // « STOP » est venu depuis que ses vitrines sont faites, rien n'est pris. Rend l'identifiant de
    // ce traitement, que son « STOP » arrête ; il ne passe ni par la barre d'état ni par EnCours.
    IdTraitement Prendre(std::vector<ListeStockee> quelles, std::function<bool()> arrete,
                         std::function<void(Prises)> suite);
    // La liste neuve, ou la raison de son refus.
    using Fabrication = std::function<Resultat<ListeCombinaisons>(const SuiviTraitement &suivi)>;
    // refus : sur le fil principal, la raison d'une liste refusée (non arrêtée).
    void Remplacer(ListeStockee quelle, const QString &statut, Fabrication fabriquer,
                   std::function<void(const QString &raison)> refus = {});
    void Charger(Tampon tampon, const QString &chemin);
    // La liste vidée (Session::ViderListe) et annoncée tout de suite, son bloc libéré à part.
    void Vider(ListeStockee quelle);

    // « STOP » : le traitement en cours s'arrête à son prochain point d'arrêt.
    void Arreter();
    bool EnCours() const { return enCours_; }
    // La liste du traitement en cours, et les fiches de la liste qu'il tient (la session n'en
    // montre qu'une partie).
    std::optional<ListeStockee> ListeEnCours() const;
    qsizetype NombreEnCours() const { return nombre_; }

signals:
    // Un traitement vient de commencer ou de finir.
    void enCoursChange();

private:
    using Corps = std::function<bool(const SuiviTraitement &suivi)>;
    using Suite = std::function<void(bool fait, IssueTraitement issue)>;
    // La commande commence tout de suite, ou à la fin de celles qui attendent déjà.
    void ATonTour(std::function<void()> commande);
    void Commencer(ListeStockee quelle, const QString &statut);
    // Un traitement du contrôleur ; sa suite, sur le fil principal, après le message d'un échec.
    void Etape(Corps corps, Suite suite);
    // Le traitement fini : la barre d'état rendue, puis ce qui reste à faire, puis l'annonce.
    void Terminer(const std::function<void()> &ensuite);
    void Travailler(std::vector<ListeStockee> quelles, Prises prises, Travail travail, Fin fin);

    Session &session_;
    ServicesFenetre &services_;
    bool enCours_ = false;
    std::deque<std::function<void()>> enAttente_; // les commandes demandées pendant celle en cours
    bool arretDemande_ = false;                   // « STOP » du traitement en cours
    IdTraitement id_ = AucunTraitement;           // l'étape en cours
    ListeStockee liste_ = ListeStockee::Memoire;
    qsizetype nombre_ = 0;
};
