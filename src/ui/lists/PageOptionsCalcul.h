#pragma once
// La page « Options » de l'onglet « Combinaisons N » (mode « Combinaisons selon les bornes ») :
// les options de tri de la liste en mémoire (GroupBoxTri) et la sélection de numéros des
// recherches (GroupBoxNumeros).
//
// Elle trie la liste en mémoire selon les options, par un traitement de fond (« &Trier
// Liste », qui lit « STOP » tant qu'un traitement tient la liste en mémoire), et garde ce qui
// décide du tri suivant : le critère et l'ordre du dernier tri, les fiches dont les rangs sont
// remplis. Elle tient aussi le tri par écart avancé (son dialogue, et l'étiquette « TEA » des
// bornes). Ses commandes qui touchent la liste en mémoire sont refusées pendant un traitement.

#include "core/search/TriCombinaisons.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class GroupeSelectionNumeros;
class GroupeTri;
class PanneauBornes;
class ServicesFenetre;
class Session;
class TTriEcartAvanceBox;
class TraitementsListes;
class ZoneListeCombinaisons;
struct EtatListeTri;

class PageOptionsCalcul : public QWidget
{
    Q_OBJECT
public:
    PageOptionsCalcul(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                      ZoneListeCombinaisons &zone, PanneauBornes &bornes, QWidget *parent = nullptr);

    // Le dialogue du tri par écart avancé, créé par la fenêtre après l'onglet.
    void FixerDialogue(TTriEcartAvanceBox *triEcart) { TriEcartAvanceBox = triEcart; }

    GroupeTri *GroupBoxTri = nullptr;
    GroupeSelectionNumeros *GroupBoxNumeros = nullptr;

    // « &Trier Liste » ; « STOP » arrête le traitement qui tient la liste en mémoire.
    void ButtonTriClick();
    // « Tri par Ecart Avancé » : le dialogue, puis l'étiquette « TEA » de la taille choisie.
    void ButtonTEAClick();

    // --- Pour l'onglet et ses recherches.
    // Les deux groupes montrés (mode selon les bornes) ou cachés.
    void MontrerGroupes(bool visibles);
    // Les options de tri remises d'après la liste en mémoire (type de tri simple, tri
    // approfondi disposé selon son mode de stockage).
    void ReinitialiserOptionsTri();
    // Un changement d'intervalle éteint le tri par écart avancé.
    void ArreterTriEcartAvance();
    // La liste en mémoire, triée selon les options par un traitement de fond, dans ListBox ;
    // ensuite, une fois la liste montrée.
    void TrierEtAfficherComb(int taille, std::function<void()> ensuite);
    // La liste qu'une recherche vient de remettre, triée dans son fil par le tri simple donné
    // (aucun : dans l'ordre de la recherche), dans ListBox.
    void AfficherListeTrouvee(std::optional<ParametresTri> tri);
    // Le tri simple que les options demandent (aucun sans tri) : une recherche selon les bornes
    // trie ainsi sa liste avant de la remettre.
    std::optional<ParametresTri> TriSimpleDemande() const;
    // Le critère et l'ordre du dernier tri de la liste en mémoire (surlignage des statistiques,
    // « &Détails »), notés quand elle est triée.
    int CritereTriMemoire() const { return critereTri_; }
    bool OrdreCroissantTriMemoire() const { return ordreCroissantTri_; }
    // Fiches de la liste en mémoire dont les rangs sont remplis (« &Rangs » allé au bout).
    qsizetype NbRangsRemplis() const { return nbRangsRemplis_; }
    void NoterRangsRemplis(qsizetype nombre) { nbRangsRemplis_ = nombre; }
    // Une ligne du volet des sélections : ses numéros cochés dans la liste à cocher et validés.
    void ChoisirSelection(const std::vector<std::uint16_t> &numeros);

private:
    // Critère et ordre choisis ; un choix absent garde ceux du dernier tri.
    ParametresTri ParametresTriChoisis() const;
    EtatListeTri EtatListe() const;
    // « &Trier Liste » lit « STOP » pendant qu'un traitement tient la liste en mémoire.
    void SuivreTraitements();

    Session &session_;
    ServicesFenetre &services_;
    TraitementsListes &traitements_;
    ZoneListeCombinaisons &zone_;
    PanneauBornes &bornes_;
    TTriEcartAvanceBox *TriEcartAvanceBox = nullptr;
    int critereTri_ = 0; // CritereTri
    bool ordreCroissantTri_ = false;
    qsizetype nbRangsRemplis_ = 0; // NbRangsRemplis
};
