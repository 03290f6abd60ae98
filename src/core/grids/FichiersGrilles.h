#pragma once
// Fichiers de grilles « *.grl » (dont la sauvegarde « Grlbak.grl ») et reçus de jeu
// « aaaammjj.rdj ». Octets exacts : valeurs séparées par un blanc, fins de ligne
// CR LF, point décimal ; une grille sans chance finit par « 0 » et un blanc, sans
// fin de ligne ; une ligne JOKER+ finit par un blanc avant la fin de ligne.
// Les lecteurs acceptent toute suite de blancs (LF seul compris), valident tout le
// contenu et rendent soit le contenu entier, soit un message d'erreur en français.

#include "core/app/Resultat.h"
#include "core/grids/Grilles.h"

#include <QByteArray>
#include <QString>

inline const QString NomSauvegardeGrilles = QStringLiteral("Grlbak.grl");
inline const QString ExtensionGrilles = QStringLiteral(".grl");
inline const QString ExtensionRecu = QStringLiteral(".rdj");

// « 20230125.rdj » pour la clé de date 20230125.
QString NomFichierRecu(int dateCle);

// Bloc de grilles : le nombre de grilles, CR LF, puis une grille par ligne.
QByteArray EcrireGrilles(const ListeGrilles &grilles);
// Bloc JOKER+ : le nombre d'entrées, CR LF, puis une entrée par ligne.
QByteArray EcrireJokers(const std::vector<TJoker> &jokers);
// Reçu : bloc de grilles puis bloc JOKER+.
QByteArray EcrireRecu(const ContenuRecu &recu);

Resultat<ListeGrilles> LireGrilles(const QByteArray &octets);
Resultat<ContenuRecu> LireGrillesEtJokers(const QByteArray &octets);

// Écriture par QSaveFile : message d'erreur, vide en cas de succès.
QString EnregistrerGrilles(const QString &chemin, const ListeGrilles &grilles);
QString EnregistrerRecu(const QString &chemin, const ContenuRecu &recu);
// Lecture complète et validée ; le message nomme le fichier.
Resultat<ListeGrilles> ChargerGrilles(const QString &chemin);
Resultat<ContenuRecu> ChargerRecu(const QString &chemin);
