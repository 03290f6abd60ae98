/*
 * Exercises the TBlowfish engine on raw blocks, buffers, strings and files, with errors reported
 * as text that is empty on success. The helpers convert hex to bytes and feed 8-byte blocks to
 * EncryptBlock or DecryptBlock as two big-endian 32-bit halves, so the bare cipher is checked
 * without the buffer padding. The tests rely on the order the engine needs: a key before any
 * encryption, an IV for chained modes, and the IV set again before decrypting a chain it has just
 * encrypted.
 */
#include "commun/TailleFichiersLimitee.h"
#include "core/app/FichiersTexte.h"
#include "core/systems/Blowfish.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

QByteArray Hex(const char *texte)
{
    return QByteArray::fromHex(texte);
}

quint32 Mot(const QByteArray &octets, int i)
{
    // Reads four bytes at offset i as a big-endian word; the caller keeps i + 4 within the array.
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(octets.constData()) + i);
}

// Chiffre ou déchiffre des blocs entiers un à un par EncryptBlock / DecryptBlock.
QByteArray ParBlocs(TBlowfish &bf, const QByteArray &entree, bool chiffrer)
{
    QByteArray sortie;
    // Each step reads 8 bytes from i, so the input size must be a multiple of 8.
    for (int i = 0; i < entree.size(); i += 8) {
        quint32 g = Mot(entree, i), d = Mot(entree, i + 4);
        // A failure is recorded but the loop continues, so one test can report several blocks.
        EXPECT_TRUE((chiffrer ? bf.EncryptBlock(g, d) : bf.DecryptBlock(g, d)).isEmpty());
        uchar bloc[8];
        qToBigEndian(g, bloc);
        // Writing back in the same big-endian order keeps the output byte layout aligned with the
        // input.
        qToBigEndian(d, bloc + 4);
        sortie.append(reinterpret_cast<const char *>(bloc), 8);
    }
    return sortie;
}

} // namespace

TEST(Blowfish, VecteursEcbPublies)
{
    const char *table[][3] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
        {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
        {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
        {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
        {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
        {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
        {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
        {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
        {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
        {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
        {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
        {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
        {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
        {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
        {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
        {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
        {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
        {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
        {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
        {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
        {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
        {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
        {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
        {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
    };
    // One engine is reused, so each SetKey must fully replace the previous key schedule.
    TBlowfish bf;
    for (const auto &ligne : table) {
        SCOPED_TRACE(ligne[0]);
        ASSERT_TRUE(bf.SetKey(Hex(ligne[0])).isEmpty());
        EXPECT_EQ(ParBlocs(bf, Hex(ligne[1]), true), Hex(ligne[2]));
        // Decrypting the expected ciphertext must give the plaintext back.
        EXPECT_EQ(ParBlocs(bf, Hex(ligne[2]), false), Hex(ligne[1]));
    }
}

TEST(Blowfish, VecteursPubliesDesModesChaines)
{
    // "7654321 Now is the time for " et son zéro final, complété de zéros.
    const QByteArray clair = Hex("37363534333231204E6F77206973207468652074696D6520666F722000000000");
    const QByteArray cle = Hex("0123456789ABCDEFF0E1D2C3B4A59687"), vecteur = Hex("FEDCBA9876543210");
    struct Cas {
        TCipherMode mode;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {TCipherMode::CBC, Hex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC")},
        {TCipherMode::CFB, Hex("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200")},
        {TCipherMode::OFB, Hex("E73214A2822139CA62B343CC5B65587310DD908D0C241B22")},
    };
    for (const Cas &c : cas) {
        TBlowfish bf;
        bf.CipherMode = c.mode;
        ASSERT_TRUE(bf.SetKey(cle).isEmpty());
        bf.SetIV(vecteur);
        // The CBC vector covers all 32 bytes; the CFB and OFB ones only the first 24, so the input
        // is cut to the expected size.
        const QByteArray chiffre = ParBlocs(bf, clair.left(c.attendu.size()), true);
        EXPECT_EQ(chiffre, c.attendu);
        if (c.mode == TCipherMode::CBC) {
            // The CBC-MAC equals the last ciphertext block, the final 8 bytes of the CBC result.
            EXPECT_EQ(bf.CBCMACHex().valeur(), QStringLiteral("59F1652BD5FF92CC"));
        }
        // Encryption has advanced the chain, so the IV is set again before decrypting.
        bf.SetIV(vecteur);
        EXPECT_EQ(ParBlocs(bf, chiffre, false), clair.left(c.attendu.size()));
    }
}

TEST(Blowfish, BourrageDuModeFichierEtAllersRetours)
{
    TBlowfish bf;
    ASSERT_TRUE(bf.SetKey("Brisamund").isEmpty());
    for (const int taille : {0, 13, 4096}) {
        QByteArray clair(taille, Qt::Uninitialized);
        for (int i = 0; i < taille; ++i)
            clair[i] = char(i * 7 + 3);
        const QByteArray chiffre = bf.EncryptBuffer(clair).valeur();
        // Padding always adds 1 to 8 bytes up to the next block: 0 gives 8, 13 gives 16, 4096
        // gives 4104.
        EXPECT_EQ(chiffre.size(), taille + 8 - taille % 8);
        EXPECT_EQ(bf.DecryptBuffer(chiffre).valeur(), clair);
    }
    // Les 3 derniers octets clairs d'un texte de 13 octets valent 3.
    const QByteArray chiffre = bf.EncryptBuffer(QByteArray(13, 'a')).valeur();
    bf.DecryptBuffer(chiffre); // laisse le moteur tel quel en ECB
    // Bytes 8 to 15 form the second block: the last 5 data bytes followed by 3 padding bytes.
    quint32 g = Mot(chiffre, 8), d = Mot(chiffre, 12);
    ASSERT_TRUE(bf.DecryptBlock(g, d).isEmpty());
    // The low 24 bits of the right half are the last three plaintext bytes.
    EXPECT_EQ(d & 0xFFFFFF, 0x030303u);
}

TEST(Blowfish, DechiffrementRefuseLesDonneesInvalides)
{
    TBlowfish bf;
    ASSERT_TRUE(bf.SetKey("cle").isEmpty());
    EXPECT_FALSE(bf.DecryptBuffer(QByteArray()).ok());
    // An empty input and a size that is not a multiple of 8 are both refused.
    EXPECT_FALSE(bf.DecryptBuffer(QByteArray(12, 'x')).ok());
    // Un bloc dont le dernier octet clair vaut 0 : bourrage invalide.
    quint32 g = 0, d = 0;
    // Encrypting a zero block yields a block whose decryption ends in a zero byte, which cannot be
    // a padding length.
    bf.EncryptBlock(g, d);
    QByteArray bloc(8, 0);
    qToBigEndian(g, reinterpret_cast<uchar *>(bloc.data()));
    qToBigEndian(d, reinterpret_cast<uchar *>(bloc.data()) + 4);
    EXPECT_EQ(bf.DecryptBuffer(bloc).erreur(), QStringLiteral("Blowfish: Input not valid - bad padding"));
}

TEST(Blowfish, CleHorsLimitesRefuseeEtatIntact)
{
    TBlowfish bf;
    ASSERT_TRUE(bf.SetKey("premiere").isEmpty());
    const QByteArray attendu = bf.EncryptBuffer("abc").valeur();
    for (const QByteArray &cle : {QByteArray(), QByteArray(57, 'k')})
        EXPECT_EQ(bf.SetKey(cle), QStringLiteral("Blowfish: Key must be between 1 and 56 bytes"));
    // The refused keys left the first key in place, so the ciphertext is unchanged.
    EXPECT_EQ(bf.EncryptBuffer("abc").valeur(), attendu);
    // 56 bytes is the upper limit and is accepted.
    EXPECT_TRUE(bf.SetKey(QByteArray(56, 'k')).isEmpty());

    TBlowfish neuf;
    EXPECT_EQ(neuf.SetKey(QByteArray(57, 'k')),
              QStringLiteral("Blowfish: Key must be between 1 and 56 bytes"));
    // An engine whose only key was refused has no key at all.
    EXPECT_EQ(neuf.EncryptBuffer("abc").erreur(), QStringLiteral("Blowfish: Key not set"));
}

TEST(Blowfish, DrapeauxVecteurEtEffacement)
{
    TBlowfish bf;
    EXPECT_EQ(TBlowfish::GetVersion(), QStringLiteral("Blowfish 1.15"));
    ASSERT_TRUE(bf.SetKey("cle").isEmpty());
    // ECB encrypts without any IV.
    EXPECT_TRUE(bf.EncryptBuffer("x").ok()); // ECB : pas de vecteur
    bf.CipherMode = TCipherMode::CBC;
    EXPECT_EQ(bf.EncryptBuffer("x").erreur(), QStringLiteral("Blowfish: IV not set"));
    bf.CipherMode = TCipherMode::OFB;
    EXPECT_EQ(bf.CBCMAC().erreur(), QStringLiteral("Blowfish: Mode must be CBC for CBCMAC"));

    // Un vecteur de 10 octets : les octets 8 et 9 se replient sur les octets 0 et 1.
    TBlowfish a, b;
    for (TBlowfish *x : {&a, &b}) {
        x->CipherMode = TCipherMode::CBC;
        x->SetKey("cle");
    }
    a.SetIV(Hex("01020304050607080A0B"));
    b.SetIV(Hex("0B09030405060708"));
    // The 10-byte IV folds onto the 8-byte one by XOR: 01 ^ 0A = 0B and 02 ^ 0B = 09. The equal
    // CBC-MAC values show the same chain state.
    EXPECT_EQ(a.CBCMAC().valeur(), b.CBCMAC().valeur());

    // Le vecteur puis la clé (l'ordre des fichiers système) : la clé ne touche pas au vecteur.
    TBlowfish cleApres, cleAvant;
    for (TBlowfish *x : {&cleApres, &cleAvant})
        x->CipherMode = TCipherMode::CBC;
    cleApres.SetIV("vecteur");
    ASSERT_TRUE(cleApres.SetKey("cle").isEmpty());
    ASSERT_TRUE(cleAvant.SetKey("cle").isEmpty());
    cleAvant.SetIV("vecteur");
    const Resultat<QByteArray> chiffre = cleApres.EncryptBuffer("abc");
    ASSERT_TRUE(chiffre.ok()) << qPrintable(chiffre.erreur());
    // The key set before or after the IV gives the same ciphertext.
    EXPECT_EQ(chiffre.valeur(), cleAvant.EncryptBuffer("abc").valeur());

    bf.Burn();
    bf.CipherMode = TCipherMode::ECB;
    // Burn erases the key, so even ECB reports it missing.
    EXPECT_EQ(bf.EncryptBuffer("x").erreur(), QStringLiteral("Blowfish: Key not set"));
}

TEST(Blowfish, ChainesEtFormeSoixanteQuatre)
{
    TBlowfish bf;
    ASSERT_TRUE(bf.SetKey("cle des chaines").isEmpty());
    // An empty string encrypts to an empty result.
    EXPECT_EQ(bf.EncryptString("").valeur(), QByteArray());
    for (const QByteArray &texte : {QByteArray("a"), QByteArray("Systèmes réducteurs, 49 numéros")}) {
        const QByteArray code = bf.EncryptString(texte).valeur();
        // The default string mode emits its encoding without '=' padding.
        EXPECT_FALSE(code.contains('='));
        EXPECT_EQ(bf.DecryptString(code).valeur(), texte);
    }
    EXPECT_EQ(bf.DecryptString("abc!").erreur(),
              QStringLiteral("Blowfish: Error converting from Base64 - invalid character"));
    // Three characters decode to fewer than 8 bytes, which is less than one block.
    EXPECT_EQ(bf.DecryptString("abc").erreur(), QStringLiteral("Blowfish: Input not valid - too short"));
    bf.StringMode = TStringMode::smNormal;
    // In smNormal mode the result is raw bytes, so 5 bytes pad to one 8-byte block.
    EXPECT_EQ(bf.EncryptString("12345").valeur().size(), 8);
    // Forme 64 : 1 et 2 octets donnent 2 et 3 caractères, sans bourrage.
    EXPECT_EQ(EncoderBase64Unite("\x01").size(), 2);
    EXPECT_EQ(EncoderBase64Unite("\x01\x02").size(), 3);
    const QByteArray octets("\xFF\x00\x80\x7F", 4);
    // Zero bytes and bytes with the high bit set must survive the encoding round trip.
    EXPECT_EQ(DecoderBase64Unite(EncoderBase64Unite(octets)).valeur(), octets);
}

TEST(Blowfish, FichiersChiffresEtDechiffres)
{
    QTemporaryDir dossier;
    const QString clair = dossier.filePath("clair"), chiffre = dossier.filePath("chiffre"),
                  retour = dossier.filePath("retour");
    QFile f(clair);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TBlowfish bf;
    bf.SetKey("cle");
    ASSERT_TRUE(bf.EncryptFile(clair, chiffre).isEmpty());
    // An empty file encrypts to a single block made only of padding.
    EXPECT_EQ(QFileInfo(chiffre).size(), 8);
    ASSERT_TRUE(bf.DecryptFile(chiffre, retour).isEmpty());
    EXPECT_EQ(QFileInfo(retour).size(), 0);
    EXPECT_EQ(bf.EncryptFile(dossier.filePath("absent"), chiffre),
              QStringLiteral("Blowfish: Input file not found"));
    EXPECT_EQ(bf.EncryptFile(clair, dossier.filePath("absent/sortie")),
              QStringLiteral("Blowfish: Could not open output file"));
    // Disque plein : l'erreur d'écriture, et l'ancienne sortie reste.
    const QString gros = dossier.filePath("gros");
    // The 5000-byte input exceeds the 1000-byte limit set below, so encrypting it fails while
    // writing.
    ASSERT_TRUE(EcrireOctets(gros, QByteArray(5000, 'g')).isEmpty());
    QString erreur;
    {
        // The limit applies only inside this block and is lifted when limite goes out of scope.
        const TailleFichiersLimitee limite(1000);
        erreur = bf.EncryptFile(gros, chiffre);
    }
    EXPECT_EQ(erreur, QStringLiteral("Blowfish: Error writing output file"));
    // The failed write leaves the earlier 8-byte output untouched.
    EXPECT_EQ(QFileInfo(chiffre).size(), 8);
}
