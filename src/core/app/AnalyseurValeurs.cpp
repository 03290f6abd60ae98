/*
 * Splits whitespace-separated text into tokens, taken from one buffer or from blocks pulled
 * through lire_, and reads them as bounded integers. Jeton skips blanks across block boundaries. A
 * token that reaches the end of a block is copied into jeton_ and extended with the start of the
 * following blocks. Suivante, Entier and Termine build on Jeton and report through Echec, which
 * keeps only the first message; once erreur_ is set, every reader returns nothing.
 */
#include "core/app/AnalyseurValeurs.h"

#include <charconv>

namespace
{

bool Blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// Replaces octets_ with the next block and rewinds position_. An empty block marks the end and
// clears lire_, so later calls return false without calling the reader again. A failed read
// records its error.
bool AnalyseurValeurs::Recharger()
{
    if (!lire_ || EnErreur())
        return false;
    const Resultat<QByteArrayView> bloc = lire_();
    if (!bloc) {
        Echec(bloc.erreur());
        return false;
    }
    octets_ = bloc.valeur();
    position_ = 0;
    if (octets_.isEmpty())
        lire_ = nullptr; // la fin du texte
    return !octets_.isEmpty();
}

std::optional<QByteArrayView> AnalyseurValeurs::Jeton()
{
    // Loops because a block may hold only blanks: once one block is used up, the next is loaded
    // and its blanks are skipped in turn.
    do {
        while (position_ < octets_.size() && Blanc(octets_[position_]))
            ++position_;
    } while (position_ >= octets_.size() && Recharger());
    if (position_ >= octets_.size())
        return std::nullopt;
    const qsizetype debut = position_;
    while (position_ < octets_.size() && !Blanc(octets_[position_]))
        ++position_;
    // Either the token ends inside the block or there is no reader (the whole text was given, or
    // the end was reached), so a view into octets_ is enough.
    if (position_ < octets_.size() || !lire_)
        return octets_.sliced(debut, position_ - debut);
    // Le jeton touche la fin du bloc : il peut se poursuivre dans les suivants.
    jeton_ = octets_.sliced(debut).toByteArray();
    // Each following block adds its leading non-blank bytes; the loop stops at the first blank or
    // when the blocks run out.
    while (Recharger()) {
        while (position_ < octets_.size() && !Blanc(octets_[position_]))
            ++position_;
        jeton_.append(octets_.first(position_));
        if (position_ < octets_.size())
            break;
    }
    // A read failure in the middle of a token discards the partial token.
    if (EnErreur())
        return std::nullopt;
    return QByteArrayView(jeton_);
}

std::optional<QByteArrayView> AnalyseurValeurs::Suivante(const QString &quoi)
{
    if (EnErreur())
        return std::nullopt;
    if (auto jeton = Jeton())
        return jeton;
    return Echec(QStringLiteral("le fichier s'arrête avant %1").arg(quoi));
}

std::optional<int> AnalyseurValeurs::EntierDans(QByteArrayView jeton, int minimum, int maximum)
{
    // Un signe « + » est permis comme « - », suivi de chiffres seulement.
    const char *debut = jeton.data(), *fin = debut + jeton.size();
    // "+5" becomes "5", since from_chars refuses a leading plus; "+-5" keeps its plus and fails,
    // and so does a lone "+".
    if (jeton.size() > 1 && debut[0] == '+' && debut[1] != '-')
        ++debut;
    long long valeur = 0;
    const auto [suite, erreur] = std::from_chars(debut, fin, valeur);
    // "12a" fails because suite stops before fin; a value outside the bounds, or too large for
    // long long, fails here as well.
    if (erreur != std::errc() || suite != fin || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return int(valeur);
}

std::optional<int> AnalyseurValeurs::Entier(const QString &quoi, int minimum, int maximum)
{
    const auto jeton = Suivante(quoi);
    if (!jeton)
        return std::nullopt;
    if (const auto valeur = EntierDans(*jeton, minimum, maximum))
        return valeur;
    return Echec(QStringLiteral("%1 : « %2 » n'est pas un entier de %3 à %4")
                     .arg(quoi, QString::fromLatin1(*jeton))
                     .arg(minimum)
                     .arg(maximum));
}

bool AnalyseurValeurs::Termine()
{
    if (EnErreur())
        return false;
    if (const auto reste = Jeton())
        Echec(QStringLiteral("contenu inattendu après la fin des données (« %1 »)")
                  .arg(QString::fromLatin1(*reste)));
    return !EnErreur();
}

std::nullopt_t AnalyseurValeurs::Echec(const QString &message)
{
    // Only the first failure is kept, so a later message cannot hide the cause.
    if (erreur_.isEmpty())
        erreur_ = message;
    return std::nullopt;
}
