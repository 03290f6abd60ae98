/*
 * Blowfish block cipher engine. SetKey builds the subkeys and boxes from the pi constants and the
 * key, SetIV sets the chaining vector, and each entry point first checks both through Verifier.
 * Every block goes through TraiterBloc, which applies the current mode and advances vecteur_ in
 * place. Successive calls therefore continue one chain until SetIV resets it. Buffers, files and
 * strings add or strip padding around TraiterBlocs, and CBCMAC reads the vector that CBC
 * processing leaves behind.
 */
#include "core/systems/Blowfish.h"

#include "core/app/FichiersTexte.h"
#include <algorithm>

namespace
{

const QByteArray AlphabetUnite =
    QByteArrayLiteral("./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

quint32 LireMot(const quint8 *octets)
{
    return (quint32(octets[0]) << 24) | (quint32(octets[1]) << 16) | (quint32(octets[2]) << 8) |
           quint32(octets[3]);
}

void EcrireMot(quint8 *octets, quint32 mot)
{
    octets[0] = quint8(mot >> 24);
    octets[1] = quint8(mot >> 16);
    octets[2] = quint8(mot >> 8);
    octets[3] = quint8(mot);
}

quint8 *Octets(QByteArray &tampon)
{
    return reinterpret_cast<quint8 *>(tampon.data());
}

} // namespace

quint32 TBlowfish::F(quint32 x) const
{
    // The four key-dependent boxes are indexed by the four bytes of x, high byte first, and
    // combined as add, xor, add modulo 2^32.
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF]) ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void TBlowfish::Tours(quint32 &gauche, quint32 &droite, bool chiffrer) const
{
    // Le déchiffrement prend les sous-clés dans l'ordre inverse.
    const auto sousCle = [&](int i) { return p_[chiffrer ? i : 17 - i]; };
    quint32 g = gauche, d = droite;
    for (int i = 0; i < 16; ++i) {
        g ^= sousCle(i);
        d ^= F(g);
        std::swap(g, d);
    }
    // Undoes the swap of the last round before the two output subkeys are applied.
    std::swap(g, d);
    d ^= sousCle(16);
    g ^= sousCle(17);
    gauche = g;
    droite = d;
}

QString TBlowfish::SetKey(const QByteArray &cle)
{
    // This check runs before EffacerMoteur, so a rejected key leaves the previous schedule in
    // place.
    if (cle.size() < 1 || cle.size() > 56)
        return QStringLiteral("Blowfish: Key must be between 1 and 56 bytes");
    EffacerMoteur();
    std::array<quint8, 256> travail{};
    std::copy(cle.begin(), cle.end(), travail.begin());
    std::copy_n(ConstantesPi.begin(), 18, p_.begin());
    for (int b = 0; b < 4; ++b)
        std::copy_n(ConstantesPi.begin() + 18 + 256 * b, 256, s_[b].begin());
    int j = 0;
    for (quint32 &mot : p_) {
        quint32 donnee = 0;
        // The key bytes repeat cyclically across the 72 bytes of the 18 words. A 3-byte key abc
        // gives the first word from a, b, c, a, and j carries on into the next word.
        for (int k = 0; k < 4; ++k, j = (j + 1) % cle.size())
            donnee = (donnee << 8) | travail[j];
        mot ^= donnee;
    }
    // g and d are not reset between steps. Each encryption of the running block feeds the next:
    // first into the 18 subkeys, then through all four boxes, 521 encryptions in all.
    quint32 g = 0, d = 0;
    for (int i = 0; i < 18; i += 2) {
        Tours(g, d, true);
        p_[i] = g;
        p_[i + 1] = d;
    }
    for (auto &boite : s_)
        for (int i = 0; i < 256; i += 2) {
            Tours(g, d, true);
            boite[i] = g;
            boite[i + 1] = d;
        }
    // Wipes the local copy of the key bytes.
    travail.fill(0);
    cleFixee_ = true;
    return {};
}

void TBlowfish::SetIV(const QByteArray &vecteur)
{
    vecteur_.fill(0);
    for (qsizetype i = 0; i < vecteur.size(); ++i)
        vecteur_[i % 8] ^= quint8(vecteur[i]);
    vecteurFixe_ = true;
}

void TBlowfish::EffacerMoteur()
{
    p_.fill(0);
    for (auto &boite : s_)
        boite.fill(0);
    cleFixee_ = false;
}

void TBlowfish::Burn()
{
    EffacerMoteur();
    vecteurFixe_ = false;
}

QString TBlowfish::Verifier() const
{
    if (!cleFixee_)
        return QStringLiteral("Blowfish: Key not set");
    // ECB never reads the vector, so only the other modes require SetIV.
    if (CipherMode != TCipherMode::ECB && !vecteurFixe_)
        return QStringLiteral("Blowfish: IV not set");
    return {};
}

void TBlowfish::TraiterBloc(quint8 *octets, bool chiffrer)
{
    quint32 g = LireMot(octets), d = LireMot(octets + 4);
    // Both vector halves are read before any mode writes the vector back. This lets CBC decryption
    // overwrite vecteur_ with the incoming ciphertext and still xor with the previous block.
    const quint32 vg = LireMot(vecteur_.data()), vd = LireMot(vecteur_.data() + 4);
    switch (CipherMode) {
    case TCipherMode::ECB:
        Tours(g, d, chiffrer);
        break;
    case TCipherMode::CBC:
        if (chiffrer) {
            g ^= vg;
            d ^= vd;
            Tours(g, d, true);
            EcrireMot(vecteur_.data(), g);
            EcrireMot(vecteur_.data() + 4, d);
        } else {
            std::copy_n(octets, 8, vecteur_.begin());
            Tours(g, d, false);
            g ^= vg;
            d ^= vd;
        }
        break;
    case TCipherMode::CFB:
    case TCipherMode::OFB: {
        // CFB and OFB both encrypt the vector, even when decrypting, and xor that keystream onto
        // the data.
        quint32 kg = vg, kd = vd;
        Tours(kg, kd, true);
        const quint32 entreeG = g, entreeD = d;
        g ^= kg;
        d ^= kd;
        // CFB : le vecteur devient le bloc chiffré ; OFB : le flux de clé.
        const bool ofb = CipherMode == TCipherMode::OFB;
        EcrireMot(vecteur_.data(), ofb ? kg : (chiffrer ? g : entreeG));
        EcrireMot(vecteur_.data() + 4, ofb ? kd : (chiffrer ? d : entreeD));
        break;
    }
    }
    EcrireMot(octets, g);
    EcrireMot(octets + 4, d);
}

void TBlowfish::TraiterBlocs(QByteArray &octets, bool chiffrer)
{
    // A trailing partial block is left untouched; callers pad or truncate first.
    for (qsizetype i = 0; i + 8 <= octets.size(); i += 8)
        TraiterBloc(Octets(octets) + i, chiffrer);
}

QString TBlowfish::TraiterMots(quint32 &gauche, quint32 &droite, bool chiffrer)
{
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return erreur;
    quint8 bloc[8];
    EcrireMot(bloc, gauche);
    EcrireMot(bloc + 4, droite);
    TraiterBloc(bloc, chiffrer);
    gauche = LireMot(bloc);
    droite = LireMot(bloc + 4);
    return {};
}

QString TBlowfish::EncryptBlock(quint32 &gauche, quint32 &droite)
{
    return TraiterMots(gauche, droite, true);
}

QString TBlowfish::DecryptBlock(quint32 &gauche, quint32 &droite)
{
    return TraiterMots(gauche, droite, false);
}

Resultat<QByteArray> TBlowfish::EncryptBuffer(const QByteArray &clair)
{
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return Resultat<QByteArray>::Erreur(erreur);
    QByteArray octets = clair;
    // Padding is always 1 to 8 bytes. 13 bytes get 3 bytes of value 3, and 16 bytes get a whole
    // extra block of eights.
    const int bourrage = 8 - int(clair.size() % 8);
    octets.append(bourrage, char(bourrage));
    TraiterBlocs(octets, true);
    return octets;
}

Resultat<QByteArray> TBlowfish::DecryptBuffer(const QByteArray &chiffre)
{
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return Resultat<QByteArray>::Erreur(erreur);
    if (chiffre.isEmpty() || chiffre.size() % 8 != 0)
        return Resultat<QByteArray>::Erreur(
            QStringLiteral("Blowfish: Input not valid - not a whole number of blocks"));
    // Saved so that bad padding leaves the chain where it was before the call.
    const Bloc vecteurAvant = vecteur_;
    QByteArray octets = chiffre;
    TraiterBlocs(octets, false);
    // octets is not empty here, since the input held at least one whole block.
    const int bourrage = quint8(octets.back());
    const bool valide =
        bourrage >= 1 && bourrage <= 8 &&
        std::all_of(octets.end() - bourrage, octets.end(), [&](char c) { return quint8(c) == bourrage; });
    if (!valide) {
        vecteur_ = vecteurAvant;
        return Resultat<QByteArray>::Erreur(QStringLiteral("Blowfish: Input not valid - bad padding"));
    }
    octets.chop(bourrage);
    return octets;
}

QString TBlowfish::EncryptFile(const QString &entree, const QString &sortie)
{
    return TraiterFichier(entree, sortie, true);
}

QString TBlowfish::DecryptFile(const QString &entree, const QString &sortie)
{
    return TraiterFichier(entree, sortie, false);
}

QString TBlowfish::TraiterFichier(const QString &entree, const QString &sortie, bool chiffrer)
{
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return erreur;
    const Resultat<QByteArray> donnees = LireOctets(entree);
    if (!donnees)
        return QStringLiteral("Blowfish: Input file not found");
    const Resultat<QByteArray> resultat =
        chiffrer ? EncryptBuffer(donnees.valeur()) : DecryptBuffer(donnees.valeur());
    if (!resultat)
        return resultat.erreur();
    // Maps the failed stage of EcrireFichier to the unit's messages; a write failure falls through
    // to the last return.
    switch (EcrireFichier(sortie, resultat.valeur()).Manquee) {
    case IssueEcriture::Etape::Aucune:
        return {};
    case IssueEcriture::Etape::Ouverture:
        return QStringLiteral("Blowfish: Could not open output file");
    case IssueEcriture::Etape::Ecriture:
        break;
    }
    return QStringLiteral("Blowfish: Error writing output file");
}

Resultat<QByteArray> TBlowfish::EncryptString(const QByteArray &texte)
{
    // An empty string comes back empty without any key or vector check.
    if (texte.isEmpty())
        return QByteArray();
    Resultat<QByteArray> chiffre = EncryptBuffer(texte);
    if (!chiffre || StringMode == TStringMode::smNormal)
        return chiffre;
    return EncoderBase64Unite(chiffre.valeur());
}

Resultat<QByteArray> TBlowfish::DecryptString(const QByteArray &texte)
{
    if (texte.isEmpty())
        return QByteArray();
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return Resultat<QByteArray>::Erreur(erreur);
    QByteArray octets = texte;
    if (StringMode == TStringMode::smEncode) {
        Resultat<QByteArray> decode = DecoderBase64Unite(texte);
        if (!decode)
            return decode;
        octets = decode.valeur();
    }
    if (octets.size() < 8)
        return Resultat<QByteArray>::Erreur(QStringLiteral("Blowfish: Input not valid - too short"));
    // Bytes beyond the last whole block are dropped and the padding bytes are not compared. The
    // last byte's value is removed when it lies in 1 to 8, otherwise one byte is removed, and the
    // vector keeps its new state.
    octets.truncate(octets.size() - octets.size() % 8);
    TraiterBlocs(octets, false);
    const int dernier = quint8(octets.back());
    octets.chop(dernier >= 1 && dernier <= 8 ? dernier : 1);
    return octets;
}

Resultat<QByteArray> TBlowfish::CBCMAC()
{
    if (CipherMode != TCipherMode::CBC)
        return Resultat<QByteArray>::Erreur(QStringLiteral("Blowfish: Mode must be CBC for CBCMAC"));
    if (const QString erreur = Verifier(); !erreur.isEmpty())
        return Resultat<QByteArray>::Erreur(erreur);
    // After CBC processing the vector holds the last ciphertext block, which is the code returned.
    return QByteArray(reinterpret_cast<const char *>(vecteur_.data()), 8);
}

Resultat<QString> TBlowfish::CBCMACHex()
{
    const Resultat<QByteArray> code = CBCMAC();
    if (!code)
        return Resultat<QString>::Erreur(code.erreur());
    // Eight bytes give 16 uppercase hex digits.
    return QString::fromLatin1(code->toHex().toUpper());
}

QByteArray EncoderBase64Unite(const QByteArray &octets)
{
    QByteArray texte;
    // Each group of 3 bytes yields 4 characters of 6 bits, high bits first. A final group of n
    // bytes is zero-filled and yields n + 1 characters, so 1 byte gives 2 characters and 2 bytes
    // give 3.
    for (qsizetype i = 0; i < octets.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, octets.size() - i);
        quint32 groupe = 0;
        for (qsizetype j = 0; j < 3; ++j)
            groupe = (groupe << 8) | (j < n ? quint8(octets[i + j]) : 0);
        for (qsizetype j = 0; j <= n; ++j)
            texte += AlphabetUnite[(groupe >> (18 - 6 * j)) & 0x3F];
    }
    return texte;
}

Resultat<QByteArray> DecoderBase64Unite(const QByteArray &texte)
{
    const auto erreur = Resultat<QByteArray>::Erreur(
        QStringLiteral("Blowfish: Error converting from Base64 - invalid character"));
    // A lone final character carries only 6 bits, too few for a byte, so that length is refused.
    if (texte.size() % 4 == 1)
        return erreur;
    QByteArray octets;
    for (qsizetype i = 0; i < texte.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, texte.size() - i);
        quint32 groupe = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            const qsizetype valeur = j < n ? AlphabetUnite.indexOf(texte[i + j]) : 0;
            if (valeur < 0)
                return erreur;
            groupe = (groupe << 6) | quint32(valeur);
        }
        // A group of n characters yields n - 1 bytes: 4 give 3, 3 give 2 and 2 give 1. The
        // zero-filled bits beyond are dropped.
        for (qsizetype j = 0; j < n - 1; ++j)
            octets += char((groupe >> (16 - 8 * j)) & 0xFF);
    }
    return octets;
}
