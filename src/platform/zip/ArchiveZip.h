#pragma once
// Archive zip à un seul membre, sur libzip : lecture du membre en mémoire (rien n'est
// jamais extrait sur disque) et écriture d'une archive neuve qui ne remplace la cible
// qu'une fois complète (QSaveFile). Les messages d'erreur sont en français.

#include <QByteArray>
#include <QString>
#include <functional>

// Événements de l'écriture, tous facultatifs.
struct EvenementsZip {
    std::function<void(const QString &nomMembre)> NouveauFichier;
    std::function<void(qint64 tailleTotale)> TailleTotale;
    std::function<void(int pourDixMille)> Progression; // de 0 à 10000
    std::function<void()> FinLot;
};

struct MembreZip {
    QString Nom;
    QByteArray Donnees;
};

class ArchiveZip
{
public:
    // Lit le seul membre de l'archive, quel que soit son nom. Refuse une archive
    // illisible ou tronquée, plusieurs membres, un nom avec dossier ou "..", un membre
    // de plus de tailleMax octets. La mémoire suit les octets réellement décompressés, pas la
    // taille qu'annonce l'en-tête. Rend le message d'erreur, vide si réussi.
    static QString LireMembreUnique(const QString &chemin, qint64 tailleMax, MembreZip &membre);
    // Écrit une archive d'un membre (compressé) ; l'ancienne cible reste intacte en cas
    // d'échec. Rend le message d'erreur, vide si réussi.
    static QString EcrireMembreUnique(const QString &chemin, const MembreZip &membre,
                                      const EvenementsZip &evenements = {});
};
