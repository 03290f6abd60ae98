#pragma once
// Lecture, bloc par bloc, d'un membre d'une archive zip : l'archive est un fichier ouvert, lu à
// mesure, ou des octets en mémoire ; rien n'est extrait sur disque, et la mémoire suit un bloc,
// pas le membre. Les messages d'erreur sont en français et nomment l'archive.
//
// Le membre lu est celui du nom voulu (noms comparés sans casse), ou le seul membre d'une
// archive qui n'en tient qu'un, quel que soit son nom. Sont refusés : une archive illisible ou
// tronquée, une archive de plusieurs membres sans celui-là, un nom avec dossier ou "..", un
// membre de plus de tailleMax octets, un contenu plus long ou plus court que l'en-tête ne
// l'annonce, ou dont la somme de contrôle ne va pas (vérifiée à la fin de la lecture).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

class QFile;

class LecteurMembreZip
{
public:
    // L'archive d'un fichier ouvert en lecture (il doit survivre au lecteur) ; nomArchive : le nom
    // que les messages citent. Ouvert() dit si le membre est prêt, Erreur() pourquoi sinon.
    LecteurMembreZip(QFile &fichier, const QString &nomArchive, const QString &nomVoulu, qint64 tailleMax);
    // L'archive d'octets en mémoire (ils doivent survivre au lecteur).
    LecteurMembreZip(const QByteArray &archive, const QString &nomArchive, const QString &nomVoulu,
                     qint64 tailleMax);
    ~LecteurMembreZip();
    LecteurMembreZip(const LecteurMembreZip &) = delete;
    LecteurMembreZip &operator=(const LecteurMembreZip &) = delete;

    bool Ouvert() const;
    // Le message du refus, vide tant que tout va bien.
    const QString &Erreur() const { return erreur_; }
    // Le nom du membre, et sa taille selon l'en-tête.
    const QString &NomMembre() const { return nomMembre_; }
    qint64 Taille() const { return taille_; }
    // Ce que le membre peut tenir au plus, d'après ce que l'archive donne vraiment : la taille de
    // l'en-tête, bornée par la taille compressée fois le plus fort taux de la compression
    // (un en-tête mensonger ne fait rien réserver de sa taille).
    qint64 TailleSure() const { return tailleSure_; }

    // Le bloc suivant, valable jusqu'au prochain appel ; vide une fois tout le membre lu et
    // vérifié. nullopt sur une erreur (Erreur() la dit), et ensuite toujours.
    std::optional<QByteArrayView> Bloc();
    // Tout le reste du membre, ou rien sur une erreur.
    QByteArray Tout();

private:
    struct Etat;
    void OuvrirMembre(const QString &nomVoulu, qint64 tailleMax);
    std::unique_ptr<Etat> etat_;
    QString nomArchive_;
    QString erreur_;
    QString nomMembre_;
    qint64 taille_ = 0;
    qint64 tailleSure_ = 0;
    qint64 lus_ = 0;
};
