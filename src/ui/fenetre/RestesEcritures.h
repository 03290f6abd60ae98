#pragma once
// Les restes d'écritures interrompues par un arrêt brutal, retirés au démarrage.

#include <QDir>
#include <QStringList>

// Retire (RetirerRestesEcritures) les restes des fichiers que le programme écrit sous un nom à
// lui : ceux du dossier du programme, et la sauvegarde des grilles de « Grilles&Reçus ». Les
// fichiers que l'utilisateur nomme dans un dialogue ne sont jamais touchés. Rend les chemins
// retirés, relatifs au dossier du programme.
QStringList RetirerRestesEcrituresDuProgramme(const QDir &programme);
