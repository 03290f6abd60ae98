#pragma once
// Remplissage des blocs de rangs des fiches de la liste en mémoire, sur l'intervalle du
// calcul :
// - « &Rangs » : les fiches qui portent la marque des rangs pas encore calculés reçoivent
//   leurs blocs sous le rang le plus haut (celui-ci ne change pas) ; les autres sont passées
//   sans changer. Rien à faire en mode 0 ;
// - adaptation : tous les blocs de toutes les fiches, pour un nouvel intervalle ou des
//   fiches importées.
// Le bloc i compte les tirages où la fiche a le nombre de numéros de son rang (mode 0 : les
// K ; mode 1 : PremierRang + i ; mode 2 : i). En modes 0 et 1, le parcours saute d'un tirage
// au suivant qui peut tenir assez de numéros, d'après les distances de chaque numéro à sa
// prochaine sortie ; en mode 2, il passe chaque tirage.
//
// Le traitement de fond lit une copie des numéros des fiches (FichesARemplir) et remet, fiche
// par fiche dans l'ordre, les mots des blocs calculés (rien pour une fiche passée sans
// changer) ; le fil principal les réécrit dans la liste (RetourRangs). La liste ne doit pas
// changer entre la copie et la fin du traitement.
//
// Progression, pour N fiches : avant la fiche r, quand N >= 100, un pas de plus chaque fois
// que r + 1 est un multiple de N / 100, sans dépasser 100 ; sous 100 fiches, r. Arrêt testé
// après chaque fiche.

#include "core/lists/ListeCombinaisons.h"
#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"
#include <vector>

enum class GenreRemplissage {
    Rangs,      // « &Rangs » : les fiches marquées, sous le rang le plus haut
    Adaptation, // tous les blocs de toutes les fiches
};

struct FichesARemplir {
    DispositionFiche Disposition;
    std::vector<std::uint16_t> Numeros; // K numéros par fiche
    std::vector<bool> Marquees;         // fiche dont les rangs sont à calculer
    qsizetype Nombre() const { return qsizetype(Marquees.size()); }
};

// Copie des numéros et des marques des fiches de la liste.
FichesARemplir FichesDe(const ListeCombinaisons &liste);

// Dernière position de la progression pour N fiches (100, ou N sous 100 fiches).
int PasRemplissage(qsizetype nombre);

void RemplirRangs(const InstantaneTirages &tirages, const FichesARemplir &fiches, GenreRemplissage genre,
                  RapportRecherche &rapport);

// Dans le fil principal : les blocs reçus, réécrits dans la liste (celle dont les fiches ont
// été copiées) dans l'ordre des fiches.
class RetourRangs
{
public:
    void Recevoir(ListeCombinaisons &liste, const LotFiches &lot);
    // Fiches passées (NbRangsRemplis) : égal au nombre de fiches quand le remplissage est allé
    // au bout.
    qsizetype Passees() const { return passees_; }

private:
    qsizetype passees_ = 0;
};
