#pragma once
// Archives zip sur libzip : lecture d'un membre en mémoire (rien n'est jamais extrait sur
// disque) et octets d'une archive neuve d'un membre, que l'appelant écrit. Les messages
// d'erreur sont en français.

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
    // Les octets d'une archive d'un membre (compressé). En cas d'échec, octets vides et la
    // raison dans erreur (nom de membre interdit, erreur de libzip).
    static QByteArray OctetsMembreUnique(const MembreZip &membre, QString &erreur,
                                         const EvenementsZip &evenements = {});
};
