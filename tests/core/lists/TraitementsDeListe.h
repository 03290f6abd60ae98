#pragma once
// Les traitements d'une liste entière qu'offre un « STOP » (tris lexicographiques, retrait des
// occurrences multiples, copie vers la liste en mémoire), en une table que parcourent l'arrêt à
// chacun de leurs points d'arrêt (test_arret_traitements.cpp) et l'arrêt venu d'un autre fil
// (TraitementsRecherche.TraitementsDeListesArretesDansLeurFil) : une fonction nouvelle des listes y
// prend sa ligne, une seule fois pour les deux.

#include "core/lists/ListeCombinaisons.h"

#include <functional>
#include <numeric>
#include <vector>

struct TraitementDeListe {
    const char *nom;
    std::function<bool(ListeCombinaisons &, const SuiviTraitement &)> faire;
    bool progression = true; // il rapporte sa progression
};

inline std::vector<TraitementDeListe> TraitementsDeListe()
{
    return {
        {"tri croissant",
         [](ListeCombinaisons &l, const SuiviTraitement &s) { return TrierLexicographique(l, true, s); }},
        {"tri décroissant",
         [](ListeCombinaisons &l, const SuiviTraitement &s) { return TrierLexicographique(l, false, s); }},
        {"occurrences multiples",
         [](ListeCombinaisons &l, const SuiviTraitement &s) {
             return RetirerOccurrencesMultiples(l, s).has_value();
         }},
        // Ses mille premières fiches copiées au bout de la liste, dont le bloc doit grandir.
        {"copie vers la liste en mémoire",
         [](ListeCombinaisons &l, const SuiviTraitement &s) {
             const ListeCombinaisons ajout = PremieresFiches(l, 1000);
             std::vector<int> rangees(std::size_t(ajout.Nombre()));
             std::iota(rangees.begin(), rangees.end(), 0);
             return AjouterVersListePrincipale(ajout, rangees, l, s);
         },
         false},
    };
}
