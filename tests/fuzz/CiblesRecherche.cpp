// Cible de la recherche : le fichier des bornes « COMBCALC.INI ».
#include "Cible.h"

#include "core/app/Tirages.h"
#include "core/search/BornesRecherche.h"

CIBLE_FUZZ(combcalc)
{
    BornesRecherche bornes;
    LireBornes(donnees, CapaciteTirages, bornes);
    // Relues, les bornes prennent le nombre de tirages de la base pour les tailles 6 à
    // 10 ; réécrites ensuite, elles se relisent à l'identique.
    BornesRecherche relues;
    LireBornes(TexteBornes(bornes), CapaciteTirages, relues);
    BornesRecherche encore;
    LireBornes(TexteBornes(relues), CapaciteTirages, encore);
    Exiger(TexteBornes(encore) == TexteBornes(relues), "les bornes écrites se relisent à l'identique");
    return true;
}
