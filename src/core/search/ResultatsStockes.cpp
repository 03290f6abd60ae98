/*
 * Names, reads, checks and writes the stored result files of the most or least drawn combinations
 * search. LignesResultats decodes the bytes, makes line endings uniform and checks each line
 * against the strict pattern before returning any. LireResultats gives it the file contents,
 * EcrireResultats writes lines back, and NbFoisLigne reads the count out of a line.
 */
#include "core/search/ResultatsStockes.h"
#include "core/app/FichiersTexte.h"
#include "core/stats/TablesTirages.h"

#include <QRegularExpression>
#include <array>

namespace
{

// Vraie quand la ligne est exactement celle que la recherche écrit pour ses numéros et son
// compte (marque " N" d'une version antérieure permise).
bool LigneResultatValide(const QString &ligne, int taille)
{
    // The pattern is one or more two-digit numbers, each followed by a blank, then one more blank
    // and 2 to 9 digits in brackets. "03 17  (05)" matches, and group 1 is "03 17 ".
    static const QRegularExpression forme(QStringLiteral("^((?:[0-9][0-9] )+) \\(([0-9]{2,9})\\)(?: N)?$"));
    const QRegularExpressionMatch trouve = forme.match(ligne);
    if (!trouve.hasMatch())
        return false;
    const QStringList numeros = trouve.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numeros.size() != taille)
        return false;
    // Starting at 0 and requiring a strict rise rejects 00, repeats and unsorted numbers. With 03
    // then 03, the check fails on the second 03.
    std::uint16_t precedent = 0;
    for (const QString &texte : numeros) {
        const auto numero = std::uint16_t(texte.toUInt());
        if (numero <= precedent || numero > NbNumeros)
            return false;
        precedent = numero;
    }
    return true;
}

} // namespace

QString NomFichierResultats(int taille, GenreResultats genre)
{
    // For example, size 3 with Intervalle gives "cmbtmp3.dat".
    const QString prefixe = genre == GenreResultats::Base         ? QStringLiteral("comb")
                            : genre == GenreResultats::Intervalle ? QStringLiteral("cmbtmp")
                                                                  : QStringLiteral("succ");
    return prefixe + QString::number(taille) + QStringLiteral(".dat");
}

GenreResultats GenreDesResultats(bool series, int longueurIntervalle, int nbTirages)
{
    // Series takes priority over the interval length. Otherwise the genre is Base only when the
    // interval covers every draw.
    if (series)
        return GenreResultats::Series;
    return longueurIntervalle == nbTirages ? GenreResultats::Base : GenreResultats::Intervalle;
}

std::optional<int> NbFoisLigne(const QString &ligne)
{
    const qsizetype ouvrante = ligne.indexOf(QLatin1Char('('));
    const qsizetype fermante = ligne.indexOf(QLatin1Char(')'));
    // When ")" is missing, indexOf gives -1, which is below any "(" found, so the line is refused.
    // "(05)" yields 5.
    if (ouvrante < 0 || fermante < ouvrante)
        return std::nullopt;
    bool ok = false;
    const int nbFois = ligne.mid(ouvrante + 1, fermante - ouvrante - 1).toInt(&ok);
    return ok ? std::optional(nbFois) : std::nullopt;
}

Resultat<QStringList> LignesResultats(const QByteArray &octets, int taille)
{
    const Resultat<QString> decode = DecoderTexte(octets);
    if (!decode)
        return Resultat<QStringList>::Erreur(decode.erreur());
    QString texte = decode.valeur();
    // CRLF must become LF before lone CRs are replaced, or each CRLF would turn into two line
    // breaks.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n')); // fins de ligne à l'ancienne mode
    const QStringList lignes = DecouperLignes(texte);
    // The first bad line rejects the whole file, and the message counts lines from 1.
    for (qsizetype i = 0; i < lignes.size(); ++i)
        if (!LigneResultatValide(lignes[i], taille))
            return Resultat<QStringList>::Erreur(
                QStringLiteral("la ligne %1 n'est pas un résultat de combinaisons de %2 numéros")
                    .arg(i + 1)
                    .arg(taille));
    return lignes;
}

Resultat<QStringList> LireResultats(const QString &chemin, int taille)
{
    return ChargerFichier(chemin,
                          [taille](const QByteArray &octets) { return LignesResultats(octets, taille); });
}

QString EcrireResultats(const QString &chemin, const QStringList &lignes)
{
    return EcrireOctets(chemin, OctetsLignes(lignes));
}
