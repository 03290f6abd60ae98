#pragma once
// Chargement d'un fichier de liste ".lst" dans une liste tampon : l'archive zip est lue en
// mémoire (rien n'est extrait sur disque), son seul membre est pris quel que soit son nom,
// et son texte est validé en entier avant que quoi que ce soit ne soit remplacé.

#include "core/app/Resultat.h"
#include "core/lists/ListeCombinaisons.h"
#include <QString>

// La liste lue, de son type ; l'erreur est un message complet qui nomme le fichier.
Resultat<ListeCombinaisons> ChargerFichierListe(const QString &chemin, const TableGains &gains,
                                                int nbTirages);
