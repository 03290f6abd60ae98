#include "core/lists/ListeNC.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"
#include <algorithm>
#include <bit>

namespace
{

QString NumerosDeuxChiffres(std::span<const std::uint16_t> numeros)
{
    QString texte;
    for (const std::uint16_t numero : numeros)
        texte += FormatZeros(numero, 2) + ' ';
    return texte;
}

// Les valeurs "dd " qui suivent la position, de 1 à maximum, distinctes ; la position
// avance au-delà. Rien quand il n'y en a aucune ou qu'une valeur sort des limites.
std::optional<std::vector<std::uint16_t>> LireGroupes(const QString &ligne, qsizetype &position, int maximum)
{
    std::vector<std::uint16_t> valeurs;
    while (position + 3 <= ligne.size() && ligne[position].isDigit() && ligne[position + 1].isDigit() &&
           ligne[position + 2] == ' ') {
        const int valeur = ligne.mid(position, 2).toInt();
        if (valeur < 1 || valeur > maximum || std::ranges::find(valeurs, valeur) != valeurs.end() ||
            valeurs.size() == std::size_t(MaxNumerosNC))
            return std::nullopt;
        valeurs.push_back(std::uint16_t(valeur));
        position += 3;
    }
    if (valeurs.empty())
        return std::nullopt;
    return valeurs;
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
    if (k < 1 || k > NbChances)
        return lignes;
    const QString prefixe = LigneNC(numeros, {});
    // Ensembles c1 < ... < ck de 1 à 10 : la position i va de c(i-1) + 1 à 10 - k + i.
    std::vector<std::uint16_t> chances(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        chances[std::size_t(i)] = std::uint16_t(i + 1);
    while (true) {
        lignes << prefixe + NumerosDeuxChiffres(chances);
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

std::optional<LigneNCLue> LireLigneNC(const QString &ligne)
{
    if (!ligne.startsWith(QStringLiteral("N: ")))
        return std::nullopt;
    qsizetype position = 3;
    auto numeros = LireGroupes(ligne, position, NbNumeros);
    if (!numeros || ligne.mid(position, 5) != QStringLiteral("  C: "))
        return std::nullopt;
    position += 5;
    auto chances = LireGroupes(ligne, position, NbChances);
    if (!chances || position != ligne.size())
        return std::nullopt;
    return LigneNCLue{std::move(*numeros), std::move(*chances)};
}

Resultat<ListeNCLue> LireFichierNC(const QByteArray &octets)
{
    ListeNCLue liste;
    liste.Lignes = DecouperLignes(DecoderTexte(octets));
    for (qsizetype i = 0; i < liste.Lignes.size(); ++i) {
        const auto lue = LireLigneNC(liste.Lignes[i]);
        if (i == 0 && lue) {
            liste.NbNumeros = int(lue->Numeros.size());
            liste.NbChances = int(lue->Chances.size());
        }
        if (!lue || int(lue->Numeros.size()) != liste.NbNumeros ||
            int(lue->Chances.size()) != liste.NbChances)
            return Resultat<ListeNCLue>::Erreur(
                QStringLiteral("la ligne %1 (« %2 ») n'a pas la forme %3")
                    .arg(i + 1)
                    .arg(liste.Lignes[i],
                         i == 0 ? QStringLiteral("« N: 03 12 25 33 41   C: 02 07 »")
                                : QStringLiteral("des lignes de %1 numéros et %2 chances de la première")
                                      .arg(liste.NbNumeros)
                                      .arg(liste.NbChances)));
    }
    return liste;
}

FiltreJamaisSorties::FiltreJamaisSorties(const ListeCombinaisons &memoire, int capacite,
                                         const TablesTirages &tables)
{
    if (memoire.K() != 5)
        return;
    const qsizetype nombre = std::min<qsizetype>(memoire.Nombre(), capacite / 10);
    numeros_.resize(std::size_t(nombre));
    for (qsizetype i = 0; i < nombre; ++i)
        std::ranges::copy(memoire.Numeros(i), numeros_[std::size_t(i)].begin());
    for (int d = std::max(tables.TirageInf, 1) - 1; d < std::min(tables.TirageSup, tables.NbTirages); ++d)
        masquesTirages_.push_back(tables.MasquesTirages[std::size_t(d)]);
}

QStringList FiltreJamaisSorties::Avancer(qsizetype n)
{
    static const std::array<std::uint16_t, NbChances> DixChances = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QStringList lignes;
    for (; n > 0 && !Termine(); --n, ++examinees_) {
        const auto &numeros = numeros_[std::size_t(examinees_)];
        std::uint64_t masque = 0;
        for (const std::uint16_t numero : numeros)
            masque |= std::uint64_t{1} << (numero - 1);
        const bool deuxEnsemble = std::ranges::any_of(
            masquesTirages_, [masque](std::uint64_t tirage) { return std::popcount(tirage & masque) >= 2; });
        if (!deuxEnsemble)
            lignes << LigneNC(numeros, DixChances);
    }
    return lignes;
}

std::array<std::uint16_t, 5> FiltreJamaisSorties::DerniersNumeros() const
{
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
    return int(std::min<qsizetype>(100, examinees_ / (NbFiches() / 100)));
}
