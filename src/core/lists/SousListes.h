#pragma once
// Division de la liste en mémoire en sous-listes numérotées de M fiches consécutives au
// plus, chacune copiée à la demande dans une liste tampon.

#include "core/lists/ListeCombinaisons.h"
#include <QString>

// Le nombre de sous-listes de C fiches par M : C / M arrondi au-dessus (0 quand C ou M est nul).
qsizetype NbSousListes(qsizetype nbFiches, qsizetype parSousListe);

// Fiches [Debut, Fin) de la sous-liste N (à partir de 1), bornées par la liste : vide quand
// la sous-liste commence après la dernière fiche (la liste a pu raccourcir depuis).
struct PlageFiches {
    qsizetype Debut = 0;
    qsizetype Fin = 0;
    bool operator==(const PlageFiches &) const = default;
};
PlageFiches PlageSousListe(qsizetype numero, qsizetype parSousListe, qsizetype nbFiches);

// Le maximum et la valeur de départ de M au premier clic : toute la liste, au plus la capacité.
qsizetype MaximumParSousListe(qsizetype nbFiches, int capacite);
// Valeurs de départ des trois numéros de sous-liste : 1, le milieu, la dernière.
struct NumerosDepart {
    qsizetype I = 1, II = 1, III = 1;
};
NumerosDepart NumerosSousListesDepart(qsizetype nbSousListes);
// « 1 sous-liste a été générée... » ou « n sous-listes ont été générées... », puis le
// conseil de passer au mode « Manipulation de Listes ».
QString TexteSousListesGenerees(qsizetype nbSousListes);

// La sous-liste copiée dans la liste tampon, qui prend le type de la liste en mémoire ; ses
// fiches d'avant sont détruites.
void CopierSousListe(const ListeCombinaisons &memoire, qsizetype numero, qsizetype parSousListe,
                     ListeCombinaisons &tampon);
