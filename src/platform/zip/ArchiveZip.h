#pragma once
// Archives zip sur libzip : lecture d'un membre en mémoire (rien n'est jamais extrait sur
// disque) et écriture d'une archive neuve d'un membre, qui ne remplace la cible qu'une fois
// complète (QSaveFile). Les messages d'erreur sont en français.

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
    // Lit le membre nommé nomVoulu (noms comparés sans casse) ; les autres membres sont
    // ignorés, et le seul membre d'une archive qui n'en tient qu'un est lu quel que soit son
    // nom. Refuse une archive illisible ou tronquée, une archive de plusieurs membres sans
    // celui-là, un nom avec dossier ou "..", un membre de plus de tailleMax octets. La mémoire
    // suit les octets réellement décompressés, pas la taille qu'annonce l'en-tête. Rend le
    // message d'erreur, vide si réussi.
    static QString LireMembre(const QString &chemin, const QString &nomVoulu, qint64 tailleMax,
                              MembreZip &membre);
    // Le nom du membre d'une archive nommé d'après elle : son nom sans dossier ni extension,
    // suivi de ".tmp" (Essai.lst tient Essai.tmp).
    static QString NomMembre(const QString &cheminArchive);
    // Écrit une archive d'un membre (compressé) ; l'ancienne cible reste intacte en cas
    // d'échec. Rend le message d'erreur, vide si réussi.
    static QString EcrireMembreUnique(const QString &chemin, const MembreZip &membre,
                                      const EvenementsZip &evenements = {});
};
