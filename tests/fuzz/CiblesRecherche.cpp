// Cibles de la recherche : le fichier des bornes « COMBCALC.INI », les fichiers de résultats.
#include "Cible.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Tirages.h"
#include "core/search/BornesRecherche.h"
#include "core/search/ResultatsStockes.h"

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

// Les fichiers de résultats relus par « COMB &k » : "comb<k>.dat", "cmbtmp<k>.dat",
// "succ<k>.dat". Une entrée acceptée pour une taille se réécrit et se relit à l'identique ;
// chaque ligne acceptée a son compte.
CIBLE_FUZZ(resultats)
{
    bool accepte = false;
    for (int taille = TailleMinBornes; taille <= TailleMaxBornes; ++taille) {
        const Resultat<QStringList> lignes = LignesResultats(donnees, taille);
        if (!lignes)
            continue;
        accepte = true;
        Exiger(LignesResultats(OctetsLignes(lignes.valeur()), taille).valeur() == lignes.valeur(),
               "les résultats écrits se relisent à l'identique");
        for (const QString &ligne : lignes.valeur())
            Exiger(NbFoisLigne(ligne).has_value(), "chaque ligne acceptée a son compte");
    }
    return accepte;
}
