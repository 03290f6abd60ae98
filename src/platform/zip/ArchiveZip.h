#pragma once
// Archives zip sur libzip, sans fichier : lecture d'un membre depuis les octets d'une archive
// (rien n'est jamais extrait sur disque) et octets d'une archive neuve d'un membre ;
// l'appelant lit et écrit le fichier. Les messages d'erreur sont en français.

#include <QByteArray>
#include <QString>
#include <functional>

// Événements de l'écriture, tous facultatifs : les trois premiers pendant la construction
// des octets, FinLot par celui qui les écrit, une fois l'archive écrite.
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
    // Lit, dans les octets d'une archive (le fichier que l'appelant a lu), le membre nommé
    // nomVoulu (noms comparés sans casse) ; les autres membres sont ignorés, et le seul membre
    // d'une archive qui n'en tient qu'un est lu quel que soit son nom. Refuse une archive
    // illisible ou tronquée, une archive de plusieurs membres sans celui-là, un nom avec
    // dossier ou "..", un membre de plus de tailleMax octets. La mémoire suit les octets
    // réellement décompressés, pas la taille qu'annonce l'en-tête. nomArchive : le nom du
    // fichier, que les messages citent. Rend le message d'erreur, vide si réussi.
    static QString LireMembre(const QByteArray &archive, const QString &nomArchive, const QString &nomVoulu,
                              qint64 tailleMax, MembreZip &membre);
    // La taille au-delà de laquelle un fichier ne peut pas être l'archive d'un membre de
    // tailleMaxMembre octets : compressé, il n'est pas plus grand, à l'en-tête près. Le
    // fichier est lu avec cette borne.
    static qint64 TailleArchiveMax(qint64 tailleMaxMembre);
    // Le nom du membre d'une archive nommé d'après elle : son nom sans dossier ni extension,
    // suivi de ".tmp" (Essai.lst tient Essai.tmp).
    static QString NomMembre(const QString &cheminArchive);
    // Les octets d'une archive d'un membre (compressé). En cas d'échec, octets vides et la
    // raison dans erreur (nom de membre interdit, erreur de libzip).
    static QByteArray OctetsMembreUnique(const MembreZip &membre, QString &erreur,
                                         const EvenementsZip &evenements = {});
};
