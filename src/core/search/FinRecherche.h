#pragma once
// Ce que fait la fin d'une recherche de taille k au mode « Combinaisons les plus ou moins
// sorties » : garder les combinaisons extrêmes, les enregistrer, écrire "COMBCALC.INI".
//
// La recherche est allée au bout quand le nombre de tirages de ses bornes n'est plus celui
// gardé à son départ (un arrêt le remet). Jusqu'à 250 tirages, elle a écrit ses lignes dans
// la liste (maxima seuls) ; au-delà, elle a remis ses combinaisons extrêmes en fiches.

enum class CasFinExtremes {
    Rien,        // arrêtée : la liste reste, aucun fichier n'est écrit
    BaseEntiere, // l'intervalle est toute la base
    Intervalle,  // un intervalle plus court
};

enum class ChoixExtremes {
    AfficherListeExtremes, // les fiches dont le compte est une des bornes, en lignes
    FiltrerDeuxValeurs,    // les lignes dont le compte est une des bornes
    FiltrerValeur,         // les lignes dont le compte est la borne supérieure
};

struct PlanFinExtremes {
    CasFinExtremes Cas = CasFinExtremes::Rien;
    ChoixExtremes Choix = ChoixExtremes::FiltrerDeuxValeurs;
    bool CompteSansZero = false; // aucune ligne : le compte reste vide (sinon "0")
    bool EcrireCombcalc = false; // toute la base hors « Mode Séries »
    bool operator==(const PlanFinExtremes &) const = default;
};

// taille : 2 à 5 ; inf : la borne inférieure de la taille.
PlanFinExtremes PlanFinRechercheExtremes(int taille, bool series, int longueur, int nbTirages,
                                         int tiragesBornes, int nbTiragesSauve, int inf);
