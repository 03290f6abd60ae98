#pragma once
// Chiffre par blocs Blowfish (blocs de 64 bits, 16 tours, clé de 1 à 56 octets) avec les
// modes ECB, CBC, CFB et OFB, le mode fichier (bourrage de 1 à 8 octets de valeur égale
// à leur nombre), les chaînes (forme 64 caractères de l'unité) et le code CBC-MAC.
// Octets d'un bloc : deux moitiés de 32 bits gros-boutistes, la gauche d'abord.
// Les échecs rendent les messages de l'unité ; rien n'est alors modifié.

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QString>
#include <array>

enum class TCipherMode { ECB, CBC, CFB, OFB };
enum class TStringMode { smEncode, smNormal };

class TBlowfish
{
public:
    TBlowfish() = default;
    TBlowfish(const TBlowfish &) = delete;
    TBlowfish &operator=(const TBlowfish &) = delete;
    ~TBlowfish() { Burn(); }

    TCipherMode CipherMode = TCipherMode::ECB;
    TStringMode StringMode = TStringMode::smEncode;

    static QString GetVersion() { return QStringLiteral("Blowfish 1.15"); }

    // Programme de clé ; message d'erreur (vide si réussi), état intact en cas d'erreur. Le vecteur
    // et son drapeau ne changent pas : SetIV peut la précéder.
    QString SetKey(const QByteArray &cle);
    // Replie les octets sur le vecteur de 8 octets (l'octet i va sur i mod 8).
    void SetIV(const QByteArray &vecteur);
    // Efface le moteur et les deux drapeaux.
    void Burn();

    // Un bloc en place, dans le mode courant ; message d'erreur, vide si réussi.
    QString EncryptBlock(quint32 &gauche, quint32 &droite);
    QString DecryptBlock(quint32 &gauche, quint32 &droite);

    // Mode fichier sur des octets : bourrage ajouté, resp. vérifié et retiré.
    Resultat<QByteArray> EncryptBuffer(const QByteArray &clair);
    Resultat<QByteArray> DecryptBuffer(const QByteArray &chiffre);
    // Mode fichier d'un fichier à l'autre (EcrireFichier : la sortie n'est remplacée qu'une
    // fois complète).
    QString EncryptFile(const QString &entree, const QString &sortie);
    QString DecryptFile(const QString &entree, const QString &sortie);

    Resultat<QByteArray> EncryptString(const QByteArray &texte);
    Resultat<QByteArray> DecryptString(const QByteArray &texte);

    // Code d'authentification : le dernier bloc de la chaîne CBC (8 octets ou 16 chiffres).
    Resultat<QByteArray> CBCMAC();
    Resultat<QString> CBCMACHex();

    static const std::array<quint32, 18 + 4 * 256> ConstantesPi;

private:
    using Bloc = std::array<quint8, 8>;
    // Les sous-clés à zéro et le drapeau de la clé baissé ; le vecteur et son drapeau restent.
    void EffacerMoteur();
    // Les seize tours sur un bloc, dans un sens ou dans l'autre.
    void Tours(quint32 &gauche, quint32 &droite, bool chiffrer) const;
    quint32 F(quint32 x) const;
    QString Verifier() const;
    void TraiterBloc(quint8 *octets, bool chiffrer);
    // Un bloc donné par ses deux moitiés, en place ; message d'erreur, vide si réussi.
    QString TraiterMots(quint32 &gauche, quint32 &droite, bool chiffrer);
    // Chiffre ou déchiffre des blocs entiers en place (taille multiple de 8).
    void TraiterBlocs(QByteArray &octets, bool chiffrer);
    QString TraiterFichier(const QString &entree, const QString &sortie, bool chiffrer);

    std::array<quint32, 18> p_{};
    std::array<std::array<quint32, 256>, 4> s_{};
    Bloc vecteur_{};
    bool cleFixee_ = false;
    bool vecteurFixe_ = false;
};

// Forme 64 caractères propre à l'unité, sans caractère de bourrage.
QByteArray EncoderBase64Unite(const QByteArray &octets);
Resultat<QByteArray> DecoderBase64Unite(const QByteArray &texte);
