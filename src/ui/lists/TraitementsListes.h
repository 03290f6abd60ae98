#pragma once
// Les traitements de fond des listes de l'onglet « Combinaisons N » : le chargement d'un fichier
// « .lst » dans une liste tampon, et les commandes qui changent une liste entière (tris
// lexicographiques, retrait des occurrences multiples, copie vers la liste en mémoire,
// « &Trier Liste »). Chacun est lancé par le contrôleur des traitements de la fenêtre : la garde
// d'occupation le compte de son lancement à sa fin, et il n'y en a qu'un à la fois.
//
// - Une commande prend la liste à la session (Session::PrendreListe) et la change dans son fil ;
//   à sa fin, même arrêtée ou en échec, la liste revient entière (Session::RendreListe), changée
//   ou telle qu'elle était, jamais à moitié faite (SuiviTraitement.h).
// - Le chargement lit et vérifie le fichier dans son fil ; la liste tampon n'est remplacée qu'à
//   la fin, par la liste lue entière, et un fichier refusé ou un chargement arrêté ne change rien.
// Pendant qu'il tourne, son texte d'état et sa progression sont dans la barre d'état ; Arreter
// (« STOP ») l'arrête à son prochain point d'arrêt.

#include "core/lists/EtatListes.h"
#include "core/lists/SuiviTraitement.h"
#include "platform/traitements/ControleurTraitements.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ServicesFenetre;
class Session;

// Le texte d'état des commandes qui changent une liste entière.
inline const QString TexteOperationMemoire = QStringLiteral("Opération mémoire en cours...");

class TraitementsListes : public QObject
{
    Q_OBJECT
public:
    TraitementsListes(Session &session, ServicesFenetre &services, QObject *parent = nullptr);

    // Le travail sur la liste prise : vrai quand il est allé au bout.
    using Travail = std::function<bool(ListeCombinaisons &liste, const SuiviTraitement &suivi)>;
    // Sur le fil principal, la liste rendue et annoncée : fait quand le travail est allé au bout.
    using Fin = std::function<void(bool fait)>;
    void Changer(ListeStockee quelle, const QString &statut, Travail travail, Fin fin = {});
    void Charger(Tampon tampon, const QString &chemin);

    // « STOP » : le traitement en cours s'arrête à son prochain point d'arrêt.
    void Arreter();
    bool EnCours() const { return id_ != AucunTraitement; }
    // La liste du traitement en cours, et les fiches de la liste qu'il tient (la session n'en
    // montre qu'une partie).
    std::optional<ListeStockee> ListeEnCours() const;
    qsizetype NombreEnCours() const { return nombre_; }

signals:
    // Un traitement vient de commencer ou de finir.
    void enCoursChange();

private:
    using Corps = std::function<bool(const SuiviTraitement &suivi)>;
    void Lancer(ListeStockee quelle, qsizetype nombre, const QString &statut, Corps corps,
                std::function<void(bool fait, IssueTraitement issue)> fin);

    Session &session_;
    ServicesFenetre &services_;
    IdTraitement id_ = AucunTraitement;
    ListeStockee liste_ = ListeStockee::Memoire;
    qsizetype nombre_ = 0;
};
