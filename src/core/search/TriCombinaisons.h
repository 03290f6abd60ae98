#pragma once
// Ordre de la liste en mémoire selon les statistiques de ses fiches (mode « Combinaisons
// selon les bornes ») : tri simple, tri approfondi rang par rang, tri par gains.
//
// Les trois comparent des statistiques de 16 bits en entiers signés : a plus grand que b
// donne +1 en ordre croissant, -1 en ordre décroissant, l'inverse pour plus petit, 0 à
// égalité. Aucune ne lit hors de la fiche : le rang de départ du tri approfondi est ramené
// aux blocs de la fiche, et une disposition n'existe que pour 2 à 10 numéros (en mode 1,
// avec des rangs gagnants qui se suivent jusqu'à K).

#include "core/app/TableGains.h"
#include "core/lists/EtatListes.h"
#include "core/lists/SuiviTraitement.h"
#include <optional>
#include <span>

enum class GenreTri : std::uint16_t { Simple = 0, Profondeur = 1, Gains = 2 };

struct ParametresTri {
    int CritereTri = 0; // statistique comparée, 0 à 4 : NbFois, Ecart, EcartMax, Suite, SuiteMax
    bool OrdreCroissantTri = true;
    int RangDebutTri = 0; // rang de départ du tri approfondi
};

// Le bloc du rang le plus haut (mode 2 : le rang 5 au-delà de cinq numéros). Un critère
// hors de 0 à 4 rend toujours 0.
int ComparerCombinaisonsSimple(std::span<const std::uint16_t> fiche1, std::span<const std::uint16_t> fiche2,
                               const DispositionFiche &disposition, const ParametresTri &parametres);
// Le tri simple en clés : le mot qu'il compare dans chaque fiche (aucun pour un critère hors de 0
// à 4), et la clé d'une valeur de ce mot. Dans l'ordre du tri, la fiche de plus petite clé vient la
// première, et à clés égales l'ordre ne change pas.
std::optional<std::size_t> MotTriSimple(const DispositionFiche &disposition, const ParametresTri &parametres);
inline std::uint16_t CleTriSimple(std::uint16_t valeur, bool croissant)
{
    // Les 16 bits lus en entier signé (^ 0x8000 en garde l'ordre en non signé), retournés en
    // ordre décroissant.
    const auto cle = std::uint16_t(valeur ^ 0x8000u);
    return croissant ? cle : std::uint16_t(0xFFFFu - cle);
}
// Rang par rang, du rang de départ (5 au plus, et pas au-delà du rang le plus haut de la
// fiche) jusqu'au rang 0 (mode 2) ou au premier rang gagnant (mode 1) ; le premier qui
// diffère décide. Mode 0 : 0.
int ComparerCombinaisonsProfondeur(std::span<const std::uint16_t> fiche1,
                                   std::span<const std::uint16_t> fiche2, const DispositionFiche &disposition,
                                   const ParametresTri &parametres);
// Le tri par gains compare les gains de chaque fiche sur l'intervalle : la somme, sur les
// blocs de rangs gagnants, de leur NbFois fois le second montant de la table des gains du
// rang (mode 1 : tous les blocs ; mode 2 : les rangs du premier gagnant à K, ou 0 et 5 à K
// pour 8 à 10 numéros ; mode 0 : 0, aucun ordre).
double GainsCombinaison(std::span<const std::uint16_t> fiche, const DispositionFiche &disposition,
                        const TableGains &gains);

// Le tri qu'appliquent les options : aucun sans « tri » ; le tri approfondi, sinon celui par
// gains, seulement quand chaque fiche a ses blocs de rangs et que la disposition a des rangs
// sous le plus haut (mode 1 au-delà de deux numéros, ou mode 2) ; sinon le tri simple.
std::optional<GenreTri> ChoisirTri(bool trier, bool profondeur, bool parGains, bool rangsRemplis,
                                   const DispositionFiche &disposition);

// Le tri stable de toute la liste selon le genre (RangDebutTri ne sert qu'au tri approfondi), par
// dénombrement (OrdreStable.h) : en un temps proportionnel au nombre de fiches ; une liste déjà
// dans l'ordre ne bouge pas, les autres sont rangées sur place dans leur nouvel ordre
// (Reordonner). Rend faux, la liste inchangée, quand l'arrêt est demandé avant le rangement
// (SuiviTraitement.h).
bool TrierListe(ListeCombinaisons &liste, GenreTri genre, const ParametresTri &parametres,
                const TableGains &gains, const SuiviTraitement &suivi = SansSuivi);

// Note dans l'état le tri que la liste vient de recevoir (aucun : le type de tri devient
// « aucun »), avec son mode de stockage. Le rang de départ noté est celui donné, tel quel, quand
// un tri approfondi compare au moins deux fiches.
void NoterTriMemoire(EtatTriMemoire &etat, std::optional<GenreTri> genre, const ParametresTri &parametres,
                     const ListeCombinaisons &liste);
