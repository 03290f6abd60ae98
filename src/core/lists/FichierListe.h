#pragma once
// Texte d'un fichier de liste de combinaisons ".lst" (le membre de son archive zip nommé d'après lui) :
// des entiers décimaux séparés par des blancs, dans cet ordre :
//   le nombre de fiches, K, le mode de stockage, le premier et le dernier tirage de
//   l'intervalle, puis chaque fiche comme ses mots de 16 bits dans l'ordre de la fiche,
//   écrits comme entiers signés (la marque 0xFFFF s'écrit -1).
// Le programme lit ces fichiers et n'en écrit aucun.

#include "core/app/AnalyseurValeurs.h"
#include "core/app/Resultat.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/lists/SuiviTraitement.h"
#include <QByteArray>

// La liste entière, de son type, ou l'erreur qui dit ce qui ne va pas : K de 2 à 10, mode
// 0 à 2 (le mode 1 seulement quand la table des gains le permet pour K), 1 <= premier
// <= dernier <= nbTirages, exactement le nombre de valeurs annoncé, chaque valeur sur
// 16 bits signés, les numéros de chaque fiche de 1 à 49 en croissant.
//
// Le texte est lu par l'analyseur, bloc par bloc s'il le faut ; tailleMaxTexte borne ce que
// le texte peut tenir, donc la réserve de la liste (chaque valeur tient au moins deux octets) :
// un texte honnête réserve la liste à sa taille exacte, sans la recopier en grandissant, et un
// nombre de fiches mensonger ne fait rien réserver au-delà de la borne.
// Arrêt testé toutes les PasArretLecture fiches (l'erreur TexteLectureArretee), progression
// en fiches lues.
Resultat<ListeCombinaisons> LireListe(AnalyseurValeurs &texte, qint64 tailleMaxTexte, const TableGains &gains,
                                      int nbTirages, const SuiviTraitement &suivi = SansSuivi);
// Le texte entier en mémoire.
Resultat<ListeCombinaisons> LireTexteListe(const QByteArray &texte, const TableGains &gains, int nbTirages);

constexpr int PasArretLecture = 1 << 14;
inline const QString TexteLectureArretee = QStringLiteral("la lecture a été arrêtée");
