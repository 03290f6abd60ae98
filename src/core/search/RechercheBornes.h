#pragma once
// Recherche selon les bornes (mode « Combinaisons selon les bornes ») : une fiche pour chaque
// combinaison de K numéros dont le compte sur l'intervalle du calcul est entre les deux
// bornes (comprises, comparées en entiers signés de 16 bits), avec les écarts et suites de
// ce compte. Les fiches suivent la disposition demandée : le bloc du rang le plus haut est
// rempli, les autres portent la marque des rangs pas encore calculés.
//
// Les combinaisons examinées dépendent des numéros cochés (k) :
// - aucun, ou les 49 : toutes les combinaisons de K numéros (en « Mode Séries », les K
//   numéros consécutifs seulement) ; progression a, le premier numéro (1 à 50 - K) ;
// - moins de K : les cochés complétés par des numéros des grisés s'il y en a, sinon des
//   numéros non cochés ; progression i, l'indice (depuis 0) du premier numéro complété ;
// - K : la combinaison des cochés elle-même ; aucune progression ;
// - plus de K : les combinaisons de K numéros cochés ; progression i, la position (depuis
//   1) du premier d'entre eux.
// L'ordre de la recherche est l'ordre lexicographique des numéros ajoutés ou choisis. Arrêt
// testé après chaque pas et toutes les PasArretRecherche combinaisons examinées (jamais avant le
// premier test : le premier pas commence toujours) ; les fiches déjà trouvées restent.
//
// Une borne inférieure de 0 fait aussi remettre les combinaisons jamais sorties : tant
// qu'elles ne dépassent pas PlafondNonSorties. Au-delà, la recherche est refusée, avec un
// message qui dit combien elle en donnerait (RefusRechercheBornes, et RechercherBornes lève
// alors RefusRecherche avant de remettre quoi que ce soit).
//
// Le nombre de fiches est connu d'avance, et aussi, pour le tri simple demandé, le nombre de
// fiches de chaque clé de ce tri : celle d'une combinaison sortie vient de ses tirages, et les
// combinaisons jamais sorties ont toutes la même. La recherche dimensionne donc sa propre liste
// d'un coup et range chaque fiche trouvée à sa place dans l'ordre du tri (stable : à clé égale,
// l'ordre de la recherche) ; aucune fiche n'est déplacée après coup, et il n'y a pas de tri de
// fin. Arrêtée, elle resserre les fiches rangées. Elle ne remet la liste qu'à sa fin ; le fil
// principal la prend telle quelle pour liste en mémoire.

#include "core/lists/Combinaisons.h"
#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"
#include "core/search/TriCombinaisons.h"
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

constexpr std::uint32_t PasArretRecherche = 4096;

struct ParametresBornes {
    int BorneInf = 0;
    int BorneSup = 0;
    bool Series = false;
    DispositionFiche Disposition;      // K et mode de stockage des fiches
    std::vector<std::uint16_t> Coches; // croissants
    std::vector<std::uint16_t> Grises; // croissants, aucun n'est coché
};

constexpr std::uint64_t PlafondNonSorties = 2'000'000;

// Refus d'une recherche, avec son message en français (what() en UTF-8).
class RefusRecherche : public std::runtime_error
{
public:
    explicit RefusRecherche(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Les combinaisons examinées par la recherche : celles qui ne sont jamais sorties sur
// l'intervalle, et celles des autres dont le compte est dans les bornes.
struct DenombrementBornes {
    std::uint64_t NonSorties = 0;
    std::uint64_t SortiesDansBornes = 0;
    bool ZeroDansBornes = false;
    // Le nombre de fiches que la recherche remettra.
    std::uint64_t Fiches() const { return SortiesDansBornes + (ZeroDansBornes ? NonSorties : 0); }
};
DenombrementBornes DenombrerBornes(const InstantaneTirages &tirages, const ParametresBornes &parametres);

// Dernière position de la jauge (qui part de 0).
int PasRechercheBornes(const ParametresBornes &parametres);
// Le message du refus quand la recherche donnerait trop de combinaisons jamais sorties.
std::optional<QString> RefusRechercheBornes(const InstantaneTirages &tirages,
                                            const ParametresBornes &parametres);
// Les fiches, comptées à chaque pas (CompterFiches) ; à la fin, même arrêtée, leur liste triée
// par le tri simple donné est remise (RemettreListe) ; sans tri, dans l'ordre de la recherche.
void RechercherBornes(const InstantaneTirages &tirages, const ParametresBornes &parametres,
                      const std::optional<ParametresTri> &tri, RapportRecherche &rapport);
