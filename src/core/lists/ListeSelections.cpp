/*
 * Writes selection lines, reads the numbers back before the "(", rejects a whole ".sel" file at
 * its first unreadable line, and draws random selections. LigneSelection and
 * NumerosAvantParenthese share the 2 to 35 bounds, so any line written here reads back.
 * LireFichierSelections runs NumerosAvantParenthese only as a check and returns the lines
 * unchanged.
 */
#include "core/lists/ListeSelections.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"
#include <algorithm>

std::optional<QString> LigneSelection(std::span<const std::uint16_t> numeros)
{
    const auto n = int(numeros.size());
    if (n < MinNumerosLigneSelection || n > MaxNumerosLigneSelection)
        return std::nullopt;
    QString ligne;
    for (const std::uint16_t numero : numeros)
        ligne += FormatZeros(numero, 2) + ' ';
    // {3, 17, 25} gives "03 17 25 " plus " (3 N°)", which is "03 17 25  (3 N°)".
    return ligne + QStringLiteral(" (%1 N°)").arg(n);
}

Resultat<std::vector<std::uint16_t>> NumerosAvantParenthese(const QString &ligne)
{
    using R = Resultat<std::vector<std::uint16_t>>;
    const qsizetype parenthese = ligne.indexOf('(');
    if (parenthese < 0)
        return R::Erreur(QStringLiteral("la parenthèse qui suit les numéros manque"));
    // SkipEmptyParts lets any run of blanks separate the numbers, including the double blank
    // before "(".
    const QStringList mots = ligne.left(parenthese).split(' ', Qt::SkipEmptyParts);
    if (mots.isEmpty())
        return R::Erreur(QStringLiteral("aucun numéro avant la parenthèse"));
    if (mots.size() < MinNumerosLigneSelection)
        return R::Erreur(QStringLiteral("moins de %1 numéros").arg(MinNumerosLigneSelection));
    if (mots.size() > MaxNumerosLigneSelection)
        return R::Erreur(QStringLiteral("plus de %1 numéros").arg(MaxNumerosLigneSelection));
    std::vector<std::uint16_t> numeros;
    std::uint64_t vus = 0;
    for (const QString &mot : mots) {
        bool ok = false;
        const int numero = mot.toInt(&ok);
        if (!ok || numero < 1 || numero > NbNumeros)
            return R::Erreur(QStringLiteral("« %1 » n'est pas un numéro de 1 à 49").arg(mot));
        // Each number from 1 to 49 is its own bit position, which fits in 64 bits, so a repeat is
        // caught in one test.
        const std::uint64_t bit = std::uint64_t(1) << numero;
        if (vus & bit)
            return R::Erreur(QStringLiteral("le numéro %1 est écrit deux fois").arg(numero));
        vus |= bit;
        numeros.push_back(std::uint16_t(numero));
    }
    return numeros;
}

Resultat<QStringList> LireFichierSelections(const QByteArray &octets)
{
    const Resultat<QString> texte = DecoderTexte(octets);
    if (!texte)
        return Resultat<QStringList>::Erreur(texte.erreur());
    const QStringList lignes = DecouperLignes(texte.valeur());
    for (qsizetype i = 0; i < lignes.size(); ++i)
        if (const auto numeros = NumerosAvantParenthese(lignes[i]); !numeros)
            return Resultat<QStringList>::Erreur(
                QStringLiteral("ligne %1 (« %2 ») : %3").arg(i + 1).arg(lignes[i], numeros.erreur()));
    return lignes;
}

int CorrigerNbAbsolus(int absolus, int secondaires)
{
    // S is first held to 0 to 48, so the upper bound for A is at least 1. Secondaires 10 gives an
    // upper bound of 39, and absolus 0 becomes 1.
    return std::clamp(absolus, 1, std::max(1, NbNumeros - std::clamp(secondaires, 0, NbNumeros - 1)));
}

int CorrigerNbSecondaires(int secondaires, int absolus)
{
    // A is held to 1 to 49 first, so absolus 5 lets S range from 0 to 44.
    return std::clamp(secondaires, 0, NbNumeros - std::clamp(absolus, 1, NbNumeros));
}

CasesSelection CasesAleatoires(int absolus, int secondaires, const std::function<int(int)> &tirer)
{
    // A is corrected as if S were 0, then S is corrected against A. When A + S exceeds 49, A is
    // kept and S is reduced.
    const int a = CorrigerNbAbsolus(absolus, 0);
    const int s = CorrigerNbSecondaires(secondaires, a);
    CasesSelection cases{};
    const auto placer = [&](EtatCase etat) {
        std::size_t i;
        // Draws again until the box is empty. Since A + S is at most 49, an empty box remains for
        // each placement.
        do
            i = std::size_t(tirer(NbNumeros));
        while (cases[i] != EtatCase::Vide);
        cases[i] = etat;
    };
    for (int j = 0; j < a; ++j)
        placer(EtatCase::Cochee);
    for (int j = 0; j < s; ++j)
        placer(EtatCase::Grisee);
    return cases;
}
