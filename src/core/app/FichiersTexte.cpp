/*
 * Reads and writes the program's files. Bytes are read up to a size bound, decoded as UTF-8 or
 * else as Windows-1252, split into lines, and written back through QSaveFile. Each file operation
 * runs through Tenter, which clears errno first, so the code captured afterwards belongs to that
 * operation alone. CauseEchecFichier then turns that code into a French reason, or uses Qt's own
 * error when the code is 0 or not listed. RetirerRestesEcritures deletes the temporary files that
 * an interrupted QSaveFile leaves behind.
 */
#include "core/app/FichiersTexte.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace
{
// Caractères de Windows-1252 pour les octets 0x80 à 0x9F (les autres valent Latin-1).
const char16_t Cp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Fait une opération sur un fichier ; en cas d'échec, code reçoit le code d'erreur du
// système qu'elle a laissé (0 quand elle n'en a laissé aucun).
template <typename Operation> bool Tenter(Operation operation, int &code)
{
    // errno is cleared first so that a failure which sets no system code reports 0 instead of a
    // code left by an earlier call.
    errno = 0;
    const bool faite = operation();
    // On success the code is forced to 0, even if the operation changed errno along the way.
    code = faite ? 0 : errno;
    return faite;
}

// CauseEchecFichier falls back to this mapping. Any Qt error not listed here, including NoError,
// reads as a write failure.
QString CauseErreurQt(QFileDevice::FileError erreur)
{
    switch (erreur) {
    case QFileDevice::ResourceError:
        return QStringLiteral("le disque est plein ou le système manque de ressources");
    case QFileDevice::PermissionsError:
        return QStringLiteral("l'accès est refusé (droits insuffisants)");
    case QFileDevice::OpenError:
        return QStringLiteral("le fichier n'a pas pu être ouvert");
    case QFileDevice::ReadError:
        return QStringLiteral("la lecture a échoué");
    case QFileDevice::RenameError:
        return QStringLiteral("l'ancien fichier n'a pas pu être remplacé");
    default:
        return QStringLiteral("l'écriture a échoué");
    }
}

} // namespace

// System codes are tried before Qt's categories because they are more precise. For example, ENOSPC
// gives "disk full", while Qt's ResourceError only gives the combined "disk full or lacking
// resources".
QString CauseEchecFichier(int codeSysteme, QFileDevice::FileError erreur)
{
    switch (codeSysteme) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("le quota d'espace disque est atteint");
    case EACCES:
    case EPERM:
        return QStringLiteral("l'accès est refusé (droits insuffisants)");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOENT:
        return QStringLiteral("le fichier ou son dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier est trop long");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers sont ouverts");
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EIO:
        return QStringLiteral("erreur matérielle de lecture ou d'écriture sur le disque");
    case ENOMEM:
        return QStringLiteral("la mémoire est épuisée");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est occupé");
    default:
        return CauseErreurQt(erreur);
    }
}

// Each byte becomes exactly one character, so the text keeps the byte count. Bytes 0x80 to 0x9F go
// through the table, and every other byte keeps its Latin-1 value; for example, 0x41 becomes 'A'.
QString DecoderWindows1252(const QByteArray &octets)
{
    QString texte;
    texte.reserve(octets.size());
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        texte += (octet >= 0x80 && octet < 0xA0) ? QChar(Cp1252[octet - 0x80]) : QChar(octet);
    }
    return texte;
}

namespace
{

// Longueur de la séquence UTF-8 qui commence à l'octet i (non ASCII) : 0 quand elle n'est pas
// valide, -1 quand le texte s'arrête avant sa fin.
int LongueurSequenceUtf8(const QByteArray &octets, qsizetype i)
{
    // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF fall through to the final else and count as
    // invalid. 0xC0 and 0xC1 could only start overlong two-byte forms.
    const auto tete = static_cast<unsigned char>(octets[i]);
    int longueur = 0;
    // Only the second byte's bounds depend on the lead byte. The third and fourth bytes always use
    // 0x80 to 0xBF.
    unsigned char min = 0x80, max = 0xBF; // bornes du deuxième octet
    if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3;
        min = tete == 0xE0 ? 0xA0 : min; // pas de forme trop longue
        max = tete == 0xED ? 0x9F : max; // pas de demi-paire UTF-16
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4;
        min = tete == 0xF0 ? 0x90 : min;
        max = tete == 0xF4 ? 0x8F : max; // pas au-delà de U+10FFFF
    } else {
        return 0;
    }
    // Bytes are checked in order, so -1 is returned only when every byte present so far is valid.
    // For example, E2 82 at the end of the data gives -1, while E2 41 gives 0.
    for (int k = 1; k < longueur; ++k) {
        if (i + k >= octets.size())
            return -1;
        const auto suite = static_cast<unsigned char>(octets[i + k]);
        if (suite < (k == 1 ? min : 0x80) || suite > (k == 1 ? max : 0xBF))
            return 0;
    }
    return longueur;
}

qsizetype NumeroLigne(const QByteArray &octets, qsizetype position)
{
    return octets.left(position).count('\n') + 1;
}

} // namespace

Resultat<QString> DecoderTexte(const QByteArray &octets)
{
    using R = Resultat<QString>;
    // UTF-16 is caught first by its byte order mark and then by any NUL byte. Without these checks
    // it could pass as Windows-1252, since every byte decodes there.
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF"))
        return R::Erreur(
            QStringLiteral("il est écrit en UTF-16 ; il doit l'être en UTF-8 ou en Windows-1252"));
    if (const qsizetype nul = octets.indexOf('\0'); nul >= 0)
        return R::Erreur(QStringLiteral("la ligne %1 contient un octet nul : ce n'est pas un texte en UTF-8 "
                                        "ou en Windows-1252 (de l'UTF-16 sans marque d'ordre ?)")
                             .arg(NumeroLigne(octets, nul)));
    // Counts valid and invalid non-ASCII sequences to choose between UTF-8, Windows-1252 and a
    // refusal. ASCII bytes count toward neither.
    qsizetype valides = 0, invalides = 0, premierInvalide = -1;
    bool coupe = false;
    for (qsizetype i = 0; i < octets.size();) {
        if (static_cast<unsigned char>(octets[i]) < 0x80) {
            ++i;
            continue;
        }
        const int longueur = LongueurSequenceUtf8(octets, i);
        if (longueur > 0) {
            ++valides;
            i += longueur;
            continue;
        }
        ++invalides;
        if (premierInvalide < 0)
            premierInvalide = i;
        // A cut sequence can only occur at the end of the data, so the scan stops there.
        coupe = longueur < 0;
        if (coupe)
            break;
        ++i;
    }
    // When every sequence is valid, the text is decoded as UTF-8 and a leading U+FEFF byte order
    // mark is dropped.
    if (invalides == 0) {
        QString texte = QString::fromUtf8(octets);
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte;
    }
    // Mostly invalid sequences mean Windows-1252. With 3 invalid and 2 valid the text is decoded
    // as Windows-1252. With 2 and 2 it is refused, because decoding valid UTF-8 that way would
    // turn each character into several.
    if (valides == 0 || invalides > valides)
        return DecoderWindows1252(octets);
    // A single invalid sequence that is the cut at the end is reported as a truncated file, not as
    // a stray byte.
    if (coupe && invalides == 1)
        return R::Erreur(QStringLiteral("il s'arrête au milieu d'un caractère UTF-8, à la ligne %1 : il a "
                                        "été coupé")
                             .arg(NumeroLigne(octets, premierInvalide)));
    // Otherwise the message names the first bad byte and its line, for example a lone 0xE9 in text
    // that is otherwise UTF-8.
    const auto octet = static_cast<unsigned char>(octets[premierInvalide]);
    return R::Erreur(QStringLiteral("l'octet 0x%1 de la ligne %2 n'est pas de l'UTF-8, alors que le reste du "
                                    "texte en est")
                         .arg(QString::number(octet, 16).toUpper())
                         .arg(NumeroLigne(octets, premierInvalide)));
}

// Splitting on '\n' and then trimming trailing '\r' handles both line endings. A final terminator
// yields one empty last item, which is dropped: "a\r\nb\r\n" gives [a, b], and empty text gives an
// empty list.
QStringList DecouperLignes(const QString &texte)
{
    QStringList lignes = texte.split('\n');
    for (QString &ligne : lignes) {
        qsizetype fin = ligne.size();
        while (fin > 0 && ligne[fin - 1] == QLatin1Char('\r'))
            --fin;
        ligne.truncate(fin);
    }
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// Every line, the last one included, ends with CR LF.
QByteArray OctetsLignes(const QStringList &lignes)
{
    QByteArray octets;
    for (const QString &ligne : lignes)
        octets += ligne.toUtf8() + "\r\n";
    return octets;
}

// Returns an empty string on success, so callers test isEmpty(). The message names the file
// exactly as it was given to QFile.
QString OuvrirEnLecture(QFile &fichier)
{
    int code = 0;
    if (Tenter([&fichier] { return fichier.open(QIODevice::ReadOnly); }, code))
        return {};
    return QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.")
        .arg(fichier.fileName(), CauseEchecFichier(code, fichier.error()));
}

Resultat<QByteArray> LireOctets(const QString &chemin, qint64 tailleMax)
{
    QFile fichier(chemin);
    if (const QString erreur = OuvrirEnLecture(fichier); !erreur.isEmpty())
        return Resultat<QByteArray>::Erreur(erreur);
    int code = 0;
    const auto tropGrand = [&chemin] {
        return Resultat<QByteArray>::Erreur(QStringLiteral("Le fichier « %1 » est trop grand.").arg(chemin));
    };
    // Checking the size before reading refuses a file that is already over the bound without
    // allocating memory for it.
    if (fichier.size() > tailleMax)
        return tropGrand();
    // Lecture à la taille du fichier (la mémoire suit le fichier, pas la borne) ; un
    // fichier qui a grandi depuis, ou un périphérique sans taille, se lit par petits
    // morceaux jusqu'à la borne.
    errno = 0;
    // The loop asks for at most tailleMax + 1 - size bytes, so it reads just one byte past the
    // bound to detect overflow. For example, with tailleMax 10 and 10 bytes already read, it
    // requests 1 more byte.
    QByteArray octets = fichier.read(fichier.size());
    while (!fichier.atEnd() && octets.size() <= tailleMax) {
        const QByteArray morceau = fichier.read(std::min<qint64>(64 * 1024, tailleMax + 1 - octets.size()));
        // An empty read ends the loop even when atEnd() stays false, so a device that returns
        // nothing cannot loop forever.
        if (morceau.isEmpty())
            break;
        octets += morceau;
    }
    // errno was cleared before the first read, so this value covers the whole read sequence.
    code = errno;
    // The size is checked before the error, so a file that grew past the bound is reported as too
    // large.
    if (octets.size() > tailleMax)
        return tropGrand();
    if (fichier.error() != QFileDevice::NoError)
        return Resultat<QByteArray>::Erreur(QStringLiteral("Impossible de lire le fichier « %1 » : %2.")
                                                .arg(chemin, CauseEchecFichier(code, fichier.error())));
    return octets;
}

QString MessageFichierInvalide(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Le fichier « %1 » n'est pas valide : %2.")
        .arg(QFileInfo(chemin).fileName(), raison);
}

// Errors from DecoderTexte come back through ChargerFichier, wrapped in the MessageFichierInvalide
// sentence.
Resultat<QString> LireTexte(const QString &chemin)
{
    return ChargerFichier(chemin, DecoderTexte);
}

// Opening and the later steps are reported as separate stages, so a file that could not be created
// can be told apart from one that failed during writing.
IssueEcriture EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    QSaveFile fichier(chemin);
    int code = 0;
    if (!Tenter([&fichier] { return fichier.open(QIODevice::WriteOnly); }, code))
        return {IssueEcriture::Etape::Ouverture, CauseEchecFichier(code, fichier.error())};
    // Le tampon est vidé à part : un échec à ce moment-là (disque plein) ne serait pas vu
    // par commit(), qui mettrait alors un fichier tronqué à la place de l'ancien.
    if (Tenter([&] { return fichier.write(octets) == octets.size(); }, code) &&
        Tenter([&fichier] { return fichier.flush(); }, code) &&
        Tenter([&fichier] { return fichier.commit(); }, code))
        return {};
    // A failure in write, flush or commit lands here. Because && short-circuits, code holds the
    // errno of the first step that failed. A partial write also counts as a failure. Without
    // commit, QSaveFile discards its temporary file and the old file stays in place.
    return {IssueEcriture::Etape::Ecriture, CauseEchecFichier(code, fichier.error())};
}

// Turns the stage result into one message, empty on success. The stage itself does not appear in
// the text.
QString EcrireOctets(const QString &chemin, const QByteArray &octets)
{
    const IssueEcriture issue = EcrireFichier(chemin, octets);
    if (issue.Manquee == IssueEcriture::Etape::Aucune)
        return {};
    return QStringLiteral("Impossible d'écrire le fichier « %1 » : %2.")
        .arg(QFileInfo(chemin).fileName(), issue.Cause);
}

// Text is written as UTF-8 with no byte order mark added and with its line endings unchanged.
QString EcrireTexte(const QString &chemin, const QString &texte)
{
    return EcrireOctets(chemin, texte.toUtf8());
}

QStringList RetirerRestesEcritures(const QDir &dossier, const QStringList &nomsDuProgramme)
{
    // The pattern captures the name before a final dot followed by six letters or digits. The
    // captured name must then match one of the given patterns in full: "notes.txt.a1B2c3" is
    // removed only if some pattern matches all of "notes.txt".
    static const QRegularExpression reste(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    QList<QRegularExpression> motifs;
    for (const QString &nom : nomsDuProgramme)
        motifs << QRegularExpression(QRegularExpression::anchoredPattern(nom));
    QStringList retires;
    // The Files flag excludes directories and NoSymLinks excludes links. Hidden is included so
    // that leftovers with dot-names are also found.
    for (const QString &nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch trouve = reste.match(nom);
        if (!trouve.hasMatch())
            continue;
        const QString ecrit = trouve.captured(1);
        const bool duProgramme =
            std::any_of(motifs.begin(), motifs.end(),
                        [&ecrit](const QRegularExpression &motif) { return motif.match(ecrit).hasMatch(); });
        // A removal that fails is skipped silently, and its name is not reported.
        if (duProgramme && QFile::remove(dossier.filePath(nom)))
            retires << nom;
    }
    return retires;
}
