#pragma once
// Textes et règles des commandes des quatre listes de l'onglet « Combinaisons N » (la
// liste en mémoire et les listes tampons I, II, III) : en-têtes des listes tampons, titre
// du menu, intervalle d'une liste, copie de combinaisons dans les grilles au choix.

#include "core/grids/Grilles.h"
#include "core/lists/EtatListes.h"
#include <QString>
#include <optional>
#include <span>

inline const QString TexteListeVide = QStringLiteral("liste vide...");

// "Liste Tampon I", et avec le K de la liste : "Liste Tampon I (2 numéros)".
QString TitreListeTampon(Tampon tampon);
QString TitreListeTampon(Tampon tampon, int K);
// "100 Tirages : [1, 100]".
QString TexteIntervalleListe(int tirageInf, int tirageSup);
// Titre du menu d'une liste : "1 combinaison sélectionnée", "3 combinaisons sélectionnées".
QString TitreMenuListe(qsizetype selectionnees);

// Une liste dont l'intervalle sort de la base ne peut pas donner l'intervalle du calcul (une
// liste lue avant un filtre de la base) : le message du refus, ou rien.
std::optional<QString> RefusIntervalleListe(const ListeCombinaisons &liste, int nbTirages);

// Copie des combinaisons des rangées choisies (croissantes) dans les grilles au choix, à la
// mise donnée, jusqu'à leur capacité ; Grilles en redevient la copie. Le message dit combien
// ont été copiées quand des rangées n'ont pas trouvé de place.
struct BilanCopieGrilles {
    qsizetype Copiees = 0;
    std::optional<QString> Message; // "2 combinaisons copiées...", "1 combinaison copiée..."
};
BilanCopieGrilles CopierVersGrilles(const ListeCombinaisons &liste, std::span<const int> rangees, double mise,
                                    EtatGrilles &grilles);
