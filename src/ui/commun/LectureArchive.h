#pragma once
// Lecture d'une archive zip sur disque (listes « .lst », fichiers système « .syr ») : le fichier
// est ouvert (la cause d'un échec dite en français) puis lu à mesure, son membre bloc par bloc
// (LecteurMembreZip) ; rien n'est extrait sur disque, et la mémoire ne suit ni l'archive ni le
// membre entiers.

#include "core/app/Resultat.h"
#include "platform/zip/ArchiveZip.h"
#include "platform/zip/LecteurMembreZip.h"
#include <QFile>
#include <QString>
#include <optional>

// Le membre nommé d'après le fichier (ArchiveZip::NomMembre, sans casse), ou le seul membre de
// l'archive, d'au plus tailleMaxMembre octets, prêt à être lu.
class MembreArchive
{
public:
    MembreArchive(const QString &chemin, qint64 tailleMaxMembre);
    // Le message complet, qui nomme le fichier, d'un échec de l'ouverture ou de la lecture ;
    // vide tant que tout va bien.
    QString Erreur() const;
    // Le lecteur du membre, absent quand le fichier n'a pas pu être ouvert.
    LecteurMembreZip *Lecteur() { return lecteur_ ? &*lecteur_ : nullptr; }

private:
    QFile fichier_;
    QString erreurOuverture_;
    std::optional<LecteurMembreZip> lecteur_;
};

// Le membre lu en entier.
Resultat<MembreZip> LireMembreArchive(const QString &chemin, qint64 tailleMaxMembre);
