#include "core/app/FichiersTexte.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>

namespace
{
// Caractères de Windows-1252 pour les octets 0x80 à 0x9F (les autres valent Latin-1).
const char16_t Cp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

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

QString DecoderTexte(const QByteArray &octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        return DecoderWindows1252(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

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

QByteArray OctetsLignes(const QStringList &lignes)
{
    QByteArray octets;
    for (const QString &ligne : lignes)
        octets += ligne.toUtf8() + "\r\n";
    return octets;
}

Resultat<QByteArray> LireOctets(const QString &chemin, qint64 tailleMax)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return Resultat<QByteArray>::Erreur(
            QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2").arg(chemin, fichier.errorString()));
    const auto tropGrand = [&chemin] {
        return Resultat<QByteArray>::Erreur(QStringLiteral("Le fichier « %1 » est trop grand.").arg(chemin));
    };
    if (fichier.size() > tailleMax)
        return tropGrand();
    // Lecture à la taille du fichier (la mémoire suit le fichier, pas la borne) ; un
    // fichier qui a grandi depuis, ou un périphérique sans taille, se lit par petits
    // morceaux jusqu'à la borne.
    QByteArray octets = fichier.read(fichier.size());
    while (!fichier.atEnd() && octets.size() <= tailleMax) {
        const QByteArray morceau = fichier.read(std::min<qint64>(64 * 1024, tailleMax + 1 - octets.size()));
        if (morceau.isEmpty())
            break;
        octets += morceau;
    }
    if (octets.size() > tailleMax)
        return tropGrand();
    if (fichier.error() != QFileDevice::NoError)
        return Resultat<QByteArray>::Erreur(
            QStringLiteral("Impossible de lire le fichier « %1 » : %2").arg(chemin, fichier.errorString()));
    return octets;
}

QString MessageFichierInvalide(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Le fichier « %1 » n'est pas valide : %2.")
        .arg(QFileInfo(chemin).fileName(), raison);
}

Resultat<QString> LireTexte(const QString &chemin)
{
    auto octets = LireOctets(chemin);
    if (!octets)
        return Resultat<QString>::Erreur(octets.erreur());
    return DecoderTexte(octets.valeur());
}

QString EcrireOctets(const QString &chemin, const QByteArray &octets)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        return QStringLiteral("Impossible d'écrire le fichier « %1 » : %2")
            .arg(QFileInfo(chemin).fileName(), fichier.errorString());
    return {};
}

QString EcrireTexte(const QString &chemin, const QString &texte)
{
    return EcrireOctets(chemin, texte.toUtf8());
}
