#pragma once
// Lecture d'une archive zip sur disque (listes « .lst », fichiers système « .syr ») : le
// fichier est lu par LireOctets (taille bornée, cause d'un échec dite en français), puis son
// membre est lu en mémoire par ArchiveZip ; rien n'est extrait sur disque.

#include "core/app/Resultat.h"
#include "platform/zip/ArchiveZip.h"
#include <QString>

// Le membre nommé d'après le fichier (ArchiveZip::NomMembre, sans casse), ou le seul membre
// de l'archive, d'au plus tailleMaxMembre octets. L'erreur est un message complet qui nomme
// le fichier.
Resultat<MembreZip> LireMembreArchive(const QString &chemin, qint64 tailleMaxMembre);
