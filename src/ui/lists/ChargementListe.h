#pragma once
// Chargement d'un fichier de liste ".lst" dans une liste tampon : l'archive zip est lue à mesure
// (rien n'est extrait sur disque) ; son membre nommé d'après le fichier (Essai.tmp pour
// Essai.lst, sans casse) est lu et les autres ignorés, ou son seul membre quel que soit son nom ;
// son texte est validé en entier avant que quoi que ce soit ne soit remplacé.
//
// Le membre est décompressé bloc par bloc pendant la lecture de la liste : la mémoire ne tient
// que la liste, réservée à sa taille (LireListe), et un bloc. Le chargement tourne dans un
// traitement de fond : arrêt et progression selon LireListe.

#include "core/app/Resultat.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/lists/SuiviTraitement.h"
#include <QString>

// La liste lue, de son type ; l'erreur est un message complet qui nomme le fichier.
Resultat<ListeCombinaisons> ChargerFichierListe(const QString &chemin, const TableGains &gains, int nbTirages,
                                                const SuiviTraitement &suivi = SansSuivi);
