#pragma once
// La page « Manipulation » de l'onglet « Combinaisons N » : les trois listes tampons (leurs
// en-têtes, « Ouvrir I/II/III » pour les fichiers ".lst"), la division de la liste en
// mémoire en sous-listes, et les commandes des quatre listes (la liste en mémoire de
// l'onglet et les trois tampons) : menus, glisser-déposer, copie, déplacement, suppression,
// vidage, tris, retrait des occurrences multiples, copie vers les bulletins.
//
// Les listes sont celles de la session ; la boîte de la liste en mémoire est celle de la zone
// de la liste de l'onglet, qui la montre. Le menu de la liste en mémoire ne s'ouvre qu'au mode
// « Manipulation de listes ». Toute commande qui change une liste est refusée pendant un
// traitement (« Attendez la fin du traitement en cours... »), sauf le chargement d'une liste
// tampon pendant une recherche, qui n'écrit que la liste en mémoire.
//
// Chaque commande qui lit ou change les fiches d'une liste (chargement d'un fichier, copies,
// déplacements, suppression, vidage, tris, retrait des occurrences multiples, sous-liste) est un
// traitement de fond (TraitementsListes) ; pendant qu'un traitement tient une liste tampon, son
// bouton « Ouvrir » lit « STOP » et l'arrête.

#include "core/lists/EtatListes.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

struct BilanTransfert;
class BoutonArret;
class DivisionListe;
class ListeLignes;
class ModeCombinaisons;
class QLabel;
class QMenu;
class QCheckBox;
class Jauge;
class ServicesFenetre;
class Session;
class SuiviTraitement;
class TraitementsListes;
class ZoneListeCombinaisons;

class ListesTampons : public QWidget
{
    Q_OBJECT
public:
    // mode : le mode de l'onglet, que le menu de la liste en mémoire suit.
    ListesTampons(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                  ZoneListeCombinaisons &zone, const ModeCombinaisons &mode, QWidget *parent = nullptr);

    ListeLignes *Boite(ListeStockee liste) const { return boites_[std::size_t(liste)]; }
    // « &Glisser/Déplacer verrouillé » : au mode « Manipulation de listes », un clic sur la liste
    // en mémoire ne sert qu'à choisir et glisser ses rangées (pas de statistiques).
    bool GlisserVerrouille() const { return glisserVerrouille_; }
    // Le menu de la liste en mémoire, ouvert au point donné de la zone d'une autre boîte (le
    // volet des sélections) sous les conditions de la liste en mémoire.
    void OuvrirMenuMemoire(QWidget *zone, const QPoint &point);

    // --- Commandes (la source est la liste dont le menu tient la commande).
    void Copier(ListeStockee source, ListeStockee destination, const std::vector<int> &rangees);
    void Deplacer(ListeStockee source, ListeStockee destination);
    void Supprimer(ListeStockee liste);
    void Vider(ListeStockee liste);
    void Trier(ListeStockee liste, bool croissant);
    void RetirerDoublons(ListeStockee liste);
    // « Ouvrir I/II/III » : un fichier ".lst" dans la liste tampon ; « STOP » pendant un
    // traitement de cette liste.
    void OuvrirListe(Tampon tampon);
    // « &Glisser/Déplacer verrouillé » coché ou décoché.
    void CheckBoxDragClick();
    // « Copier vers les &bulletins » : les rangées choisies de la liste en mémoire deviennent
    // des grilles au choix.
    void CopierversBulletins1Click(const std::vector<int> &rangees);

signals:
    // L'intervalle du calcul vient de changer pour celui de la liste en mémoire (l'intervalle
    // d'avant en argument) : bornes et sélection doivent suivre.
    void intervalleCalculPris(int ancienInf, int ancienSup);
    // Des grilles viennent d'être ajoutées aux grilles au choix.
    void grillesChoixAjoutees();

private:
    struct EnTete {
        QLabel *titre = nullptr;
        QLabel *nombre = nullptr;
        QLabel *memoire = nullptr;
        QLabel *intervalle = nullptr;
        Jauge *jauge = nullptr;
        BoutonArret *ouvrir = nullptr;
    };
    QWidget *ConstruireTampon(Tampon tampon);
    QMenu *ConstruireMenu(ListeStockee liste);
    // Le menu d'une liste, au point donné de la zone d'une boîte.
    void OuvrirMenu(ListeStockee liste, QWidget *zone, const QPoint &point);
    const ListeCombinaisons &Liste(ListeStockee liste) const;
    static Tampon TamponDe(ListeStockee liste) { return Tampon(int(liste) - 1); }
    // Après un transfert accepté dans la liste en mémoire : son intervalle devient celui du
    // calcul.
    void ApresEntreeMemoire(int ancienInf, int ancienSup);
    // Une liste tampon annoncée : sa boîte et son en-tête la montrent.
    void SuivreListe(ListeStockee quelle);
    void MontrerTampon(Tampon tampon);
    // Une liste qui vient de perdre des fiches : montrée (la liste en mémoire oublie son tri), ou
    // vidée quand il n'en reste pas.
    void ApresSortie(ListeStockee liste);
    // La règle du type d'une copie ou d'un déplacement, et son message quand elle le refuse.
    bool TypesAcceptes(ListeStockee source, ListeStockee destination, bool deplacement);
    // Le message d'une copie ou d'un déplacement vers une liste tampon arrivée à sa capacité.
    void MessageCapacite(const BilanTransfert &bilan, bool deplacement);
    void Depot(ListeStockee destination, const QString &source);
    // Les fiches des rangées de la source copiées dans la liste en mémoire par un traitement de
    // fond ; un déplacement les retire de la source dans le même traitement.
    void VersListeMemoire(ListeStockee source, const std::vector<int> &rangees, bool deplacement);
    // Tri lexicographique ou retrait des occurrences multiples : la liste touchée montrée ensuite
    // (la liste en mémoire oublie son tri).
    void ChangerListe(ListeStockee liste,
                      std::function<bool(ListeCombinaisons &, const SuiviTraitement &)> travail);
    // Les boutons « Ouvrir » : « STOP » sur la liste tampon que tient un traitement.
    void SuivreTraitements();

    Session &session_;
    ServicesFenetre &services_;
    TraitementsListes &traitements_;
    ZoneListeCombinaisons &zone_;
    const ModeCombinaisons &mode_;
    std::array<ListeLignes *, 4> boites_{};
    std::array<EnTete, 3> entetes_;
    std::array<QMenu *, 4> menus_{};
    std::array<QAction *, 4> titres_{};
    DivisionListe *division_ = nullptr;
    QCheckBox *CheckBoxDrag = nullptr;
    bool glisserVerrouille_ = true;
};
