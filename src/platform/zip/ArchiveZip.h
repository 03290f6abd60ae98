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
    // Lit en entier, dans les octets d'une archive, le membre que LecteurMembreZip choisit et
    // vérifie (nomVoulu, ou le seul membre). La mémoire suit les octets réellement décompressés,
    // pas la taille qu'annonce l'en-tête. nomArchive : le nom du fichier, que les messages
    // citent. Rend le message d'erreur, vide si réussi.
    static QString LireMembre(const QByteArray &archive, const QString &nomArchive, const QString &nomVoulu,
                              qint64 tailleMax, MembreZip &membre);
    // Le nom du membre d'une archive nommé d'après elle : son nom sans dossier ni extension,
    // suivi de ".tmp" (Essai.lst tient Essai.tmp).
    static QString NomMembre(const QString &cheminArchive);
    // Les octets d'une archive d'un membre (compressé). En cas d'échec, octets vides et la
    // raison dans erreur (nom de membre interdit, erreur de libzip).
    static QByteArray OctetsMembreUnique(const MembreZip &membre, QString &erreur,
                                         const EvenementsZip &evenements = {});
};
