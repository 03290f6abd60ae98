/*
 * Builds and parses the "N + C" text lines and filters lists of them. LigneNC writes a line
 * through NumerosDeuxChiffres, and LireLigneNC reads it back by calling LireGroupes twice, once on
 * each side of the "  C: " separator. LireFichierNC decodes the bytes, splits them into lines and
 * takes the list's shape from the first line only. Both filters reparse every line in the list's
 * shape, and leave in place and count the lines that are not of that shape. FiltreJamaisSorties
 * copies its tickets once at construction; examinees_ is then the cursor shared by Avancer,
 * Termine, DerniersNumeros and the progression.
 */
#include "core/lists/ListeNC.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"
#include <algorithm>
#include <bit>

namespace
{

// Every number, the last one included, is followed by one blank, which is why the separator "  C:
// " shows three blanks in a written line. An empty span gives an empty string.
QString NumerosDeuxChiffres(std::span<const std::uint16_t> numeros)
{
    QString texte;
    for (const std::uint16_t numero : numeros)
        texte += FormatZeros(numero, 2) + ' ';
    return texte;
}

// Les valeurs "dd " qui suivent la position, de 1 à maximum, distinctes ; la position
// avance au-delà. La dernière valeur de la ligne peut finir sans son blanc (un éditeur qui
// retire les blancs de fin de ligne). Rien quand il n'y en a aucune ou qu'une valeur sort des
// limites.
std::optional<std::vector<std::uint16_t>> LireGroupes(const QString &ligne, qsizetype &position, int maximum)
{
    std::vector<std::uint16_t> valeurs;
    // The loop stops at the first token that is not two digits followed by a blank or the end of
    // the line, for example at the first blank of "  C: ". Position is left on that blank.
    while (position + 2 <= ligne.size() && ligne[position].isDigit() && ligne[position + 1].isDigit() &&
           (position + 2 == ligne.size() || ligne[position + 2] == ' ')) {
        const int valeur = ligne.mid(position, 2).toInt();
        // A repeated value is refused. So is an eleventh value, because the size test runs before
        // push_back.
        if (valeur < 1 || valeur > maximum || std::ranges::find(valeurs, valeur) != valeurs.end() ||
            valeurs.size() == std::size_t(MaxNumerosNC))
            return std::nullopt;
        valeurs.push_back(std::uint16_t(valeur));
        // When the last value ends the line with no blank, position + 3 would pass the end.
        // Clamping it to size lets LireLigneNC test position == size.
        position = std::min(position + 3, ligne.size());
    }
    if (valeurs.empty())
        return std::nullopt;
    return valeurs;
}

// Les masques des tirages de l'intervalle du calcul (bit k : le numéro k + 1 est sorti).
std::vector<std::uint64_t> MasquesIntervalle(const TablesTirages &tables)
{
    std::vector<std::uint64_t> masques;
    // Draws are counted from 1, so draws TirageInf to TirageSup map to indices TirageInf - 1 to
    // TirageSup - 1, clipped to the first draw and to NbTirages. For example, TirageInf 0 and
    // TirageSup 3 give indices 0, 1 and 2. The list is empty when TirageInf > TirageSup.
    for (int d = std::max(tables.TirageInf, 1) - 1; d < std::min(tables.TirageSup, tables.NbTirages); ++d)
        masques.push_back(tables.MasquesTirages[std::size_t(d)]);
    return masques;
}

// Un tirage tient-il deux de ces numéros ou plus (un rang de gain autre que 1 + C et 0 + C) ?
bool DeuxNumerosEnsemble(std::uint64_t masque, std::span<const std::uint64_t> tirages)
{
    // popcount of the AND counts the shared numbers. An empty draw list gives false, so a filter
    // using it keeps every line.
    return std::ranges::any_of(
        tirages, [masque](std::uint64_t tirage) { return std::popcount(tirage & masque) >= 2; });
}

} // namespace

QString LigneNC(std::span<const std::uint16_t> numeros, std::span<const std::uint16_t> chances)
{
    return QStringLiteral("N: ") + NumerosDeuxChiffres(numeros) + QStringLiteral("  C: ") +
           NumerosDeuxChiffres(chances);
}

QStringList LignesListeNE(std::span<const std::uint16_t> numeros, int k)
{
    QStringList lignes;
    // Any k outside 1 to NbChances gives an empty list.
    if (k < 1 || k > NbChances)
        return lignes;
    const QString prefixe = LigneNC(numeros, {});
    // Ensembles c1 < ... < ck de 1 à 10 : la position i va de c(i-1) + 1 à 10 - k + i.
    std::vector<std::uint16_t> chances(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        chances[std::size_t(i)] = std::uint16_t(i + 1);
    while (true) {
        lignes << prefixe + NumerosDeuxChiffres(chances);
        // Next set: find the rightmost position below its maximum NbChances - k + i + 1, raise it,
        // and make the following positions consecutive. For k = 2, {1, 10} becomes {2, 3}, and {9,
        // 10} ends the list.
        int i = k - 1;
        while (i >= 0 && chances[std::size_t(i)] == NbChances - k + i + 1)
            --i;
        if (i < 0)
            return lignes;
        ++chances[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            chances[std::size_t(j)] = std::uint16_t(chances[std::size_t(j - 1)] + 1);
    }
}

std::optional<CombinaisonNC> LireLigneNC(const QString &ligne)
{
    if (!ligne.startsWith(QStringLiteral("N: ")))
        return std::nullopt;
    qsizetype position = 3;
    auto numeros = LireGroupes(ligne, position, NbNumeros);
    // The separator must follow at once, since the number loop left position on its first blank.
    if (!numeros || ligne.mid(position, 5) != QStringLiteral("  C: "))
        return std::nullopt;
    position += 5;
    auto chances = LireGroupes(ligne, position, NbChances);
    // Position must be exactly at the end, so anything after the last chance is refused, even a
    // second blank.
    if (!chances || position != ligne.size())
        return std::nullopt;
    return CombinaisonNC{std::move(*numeros), std::move(*chances)};
}

std::optional<CombinaisonNC> LireLigneNC(const QString &ligne, FormeNC forme)
{
    auto lue = LireLigneNC(ligne);
    // Only the counts are compared, not the values.
    if (!lue || FormeNC{int(lue->Numeros.size()), int(lue->Chances.size())} != forme)
        return std::nullopt;
    return lue;
}

Resultat<ListeNCLue> LireFichierNC(const QByteArray &octets)
{
    const Resultat<QString> texte = DecoderTexte(octets);
    if (!texte)
        return Resultat<ListeNCLue>::Erreur(texte.erreur());
    ListeNCLue liste;
    liste.Lignes = DecouperLignes(texte.valeur());
    // An empty file is not an error; the list is empty and both counts stay 0.
    if (liste.Lignes.isEmpty())
        return liste;
    const auto premiere = LireLigneNC(liste.Lignes.first());
    if (!premiere)
        return Resultat<ListeNCLue>::Erreur(
            QStringLiteral("la première ligne (« %1 ») n'a pas la forme « N: 03 12 25 33 41   C: 02 07 »")
                .arg(liste.Lignes.first()));
    // Only the first line fixes the shape; the lines after it are kept without any check.
    const FormeNC forme{int(premiere->Numeros.size()), int(premiere->Chances.size())};
    if (IndexFormeNC(forme) < 0)
        return Resultat<ListeNCLue>::Erreur(
            QStringLiteral("ses lignes sont de la forme %1, qui n'est pas une forme de la liste "
                           "(de « 05 + 01C » à « 09 + 01C »)")
                .arg(TexteFormeNC(forme)));
    liste.NbNumeros = forme.N;
    liste.NbChances = forme.K;
    return liste;
}

qsizetype FiltrerChancesCochees(QStringList &lignes, FormeNC forme,
                                const std::array<bool, NbChances> &cochees)
{
    qsizetype laissees = 0;
    // removeIf drops a line when the lambda returns true. A line of another shape returns false,
    // so it stays and is counted. A line of the shape is dropped when any of its chances is
    // unchecked. c - 1 is always within 0 to 9 because LireGroupes bounded c to 1 to NbChances.
    lignes.removeIf([&](const QString &ligne) {
        const auto lue = LireLigneNC(ligne, forme);
        laissees += lue ? 0 : 1;
        return lue &&
               !std::ranges::all_of(lue->Chances, [&cochees](std::uint16_t c) { return cochees[c - 1u]; });
    });
    return laissees;
}

qsizetype FiltrerJamaisSorties(QStringList &lignes, FormeNC forme, const TablesTirages &tables)
{
    const std::vector<std::uint64_t> tirages = MasquesIntervalle(tables);
    qsizetype laissees = 0;
    lignes.removeIf([&](const QString &ligne) {
        const auto lue = LireLigneNC(ligne, forme);
        laissees += lue ? 0 : 1;
        // A line is dropped when any draw in the interval holds two or more of its numbers. The
        // chances play no part.
        return lue && DeuxNumerosEnsemble(MasqueNumeros(lue->Numeros), tirages);
    });
    return laissees;
}

FiltreJamaisSorties::FiltreJamaisSorties(const ListeCombinaisons &memoire, int capacite,
                                         const TablesTirages &tables)
{
    // For any other K, numeros_ stays empty, so Termine is true at once and Avancer returns
    // nothing.
    if (memoire.K() != 5)
        return;
    // For example, capacite 1000 keeps at most the first 100 tickets.
    const qsizetype nombre = std::min<qsizetype>(memoire.Nombre(), capacite / 10);
    numeros_.resize(std::size_t(nombre));
    for (qsizetype i = 0; i < nombre; ++i)
        std::ranges::copy(memoire.Numeros(i), numeros_[std::size_t(i)].begin());
    masquesTirages_ = MasquesIntervalle(tables);
}

QStringList FiltreJamaisSorties::Avancer(qsizetype n)
{
    static const std::array<std::uint16_t, NbChances> DixChances = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QStringList lignes;
    // examinees_ advances on every ticket examined, kept or not, so the progression counts
    // examined tickets.
    for (; n > 0 && !Termine(); --n, ++examinees_) {
        const auto &numeros = numeros_[std::size_t(examinees_)];
        if (!DeuxNumerosEnsemble(MasqueNumeros(numeros), masquesTirages_))
            lignes << LigneNC(numeros, DixChances);
    }
    return lignes;
}

std::array<std::uint16_t, 5> FiltreJamaisSorties::DerniersNumeros() const
{
    // Returns all zeros before the first step.
    return examinees_ > 0 ? numeros_[std::size_t(examinees_ - 1)] : std::array<std::uint16_t, 5>{};
}

int FiltreJamaisSorties::ProgressionMaximum() const
{
    return NbFiches() >= 100 ? 100 : int(NbFiches());
}

int FiltreJamaisSorties::ProgressionPosition() const
{
    if (NbFiches() < 100)
        return int(examinees_);
    // For 250 tickets, each step covers 250 / 100 = 2 tickets, and 250 examined gives 125, which
    // is clamped to 100. At 100 or more tickets the divisor is at least 1.
    return int(std::min<qsizetype>(100, examinees_ / (NbFiches() / 100)));
}
