#pragma once
// Couleurs de la liste de l'onglet « Combinaisons N » et des statistiques d'une combinaison.

#include "core/lists/EtatListes.h"
#include "core/lists/ModeCombinaisons.h"
#include "core/search/BornesRecherche.h"
#include <QString>

// Le texte d'une rangée de la liste : rouge quand elle porte la marque "N" d'une mise à jour ;
// sinon, pour la taille K qu'annonce la place de sa "(", bleu quand son compte est la borne
// supérieure de K, vert quand c'est l'inférieure, noir autrement (bleu hors de 2 à 10).
enum class CouleurLigne { Noir, Rouge, Bleu, Vert };
CouleurLigne CouleurLigneListe(const QString &ligne, const BornesRecherche &bornes);

// Les cellules des statistiques d'une combinaison de la liste en mémoire que le dernier tri
// a comparées : la colonne de son critère, sur le rang le plus haut (tri simple) ou sur les
// rangs de départ et d'en dessous (tri approfondi ; le rang de départ plus fort).
enum class Surlignage { Aucun, RangDepart, RangInferieur };
struct EtatSurlignage {
    ModeCombinaisons::Etat Mode = ModeCombinaisons::Etat::PlusOuMoinsSorties;
    EtatTriMemoire Tri;
    int CritereTri = 0;
    bool CombinaisonEnMemoire = false;
    int K = 0;               // NbNumerosMemoire
    int PremierRangGain = 0; // de K
};
// sortis : le texte de la colonne « Sortis » de la rangée.
Surlignage SurlignageStats(const EtatSurlignage &etat, int colonne, int rangee, const QString &sortis);
