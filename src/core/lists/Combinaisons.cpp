/*
 * Turns a count K and a storage mode into the word layout of a combination record, then reads and
 * writes records through that layout. It marks rank blocks as not computed and tests for that
 * mark. It builds a record's list line from its numbers and the NbFois of its top block, and it
 * orders two records by their numbers alone.
 */
#include "core/lists/Combinaisons.h"

#include "core/app/Formats.h"

QString TexteModeStockage(int mode)
{
    switch (mode) {
    case PremierRangStocke:
        return QStringLiteral("Premier rang stocké");
    case RangsGainStockes:
        return QStringLiteral("Rangs de gain stockés");
    case TousRangsStockes:
        return QStringLiteral("Tous les rangs stockés");
    default:
        return {};
    }
}

Resultat<DispositionFiche> CalculerDisposition(int K, int mode, const TableGains &gains)
{
    using R = Resultat<DispositionFiche>;
    if (K < MinNumerosCombinaison || K > MaxNumerosCombinaison)
        return R::Erreur(
            QStringLiteral("le nombre de numéros par combinaison (%1) doit être compris entre 2 et 10")
                .arg(K));
    DispositionFiche d;
    d.K = K;
    d.Mode = mode;
    switch (mode) {
    case PremierRangStocke:
        d.NbBlocs = 1;
        d.PremierRang = K;
        break;
    case RangsGainStockes: {
        // Les rangs qui paient, tous entre 1 et K, se suivent jusqu'à K quand il y en a
        // K - premier + 1.
        const int nbRangs = gains.NbRangsGain[std::size_t(K)];
        const int premier = gains.PremierRangGain[std::size_t(K)];
        if (nbRangs < 1 || premier < 1 || premier + nbRangs - 1 != K)
            return R::Erreur(
                QStringLiteral("le mode de stockage 1 (rangs de gain) est impossible pour des "
                               "combinaisons de %1 numéros : la table des gains ne donne pas des "
                               "rangs gagnants qui se suivent jusqu'à %1 numéros trouvés")
                    .arg(K));
        d.NbBlocs = nbRangs;
        d.PremierRang = premier;
        break;
    }
    case TousRangsStockes:
        d.NbBlocs = K + 1;
        d.PremierRang = 0;
        break;
    default:
        return R::Erreur(QStringLiteral("le mode de stockage (%1) doit valoir 0, 1 ou 2").arg(mode));
    }
    // Worked numbers for mode 2 with K = 6: there are 7 blocks, the top block starts at word 30,
    // the numbers start at word 35, and the record holds 41 words, which matches 6 K + 5.
    d.DebutBlocHaut = NbMotsBloc * (d.NbBlocs - 1);
    d.DebutNumeros = NbMotsBloc * d.NbBlocs;
    d.NbMots = d.DebutNumeros + K;
    return d;
}

void MarquerBlocsRangs(std::span<std::uint16_t> fiche, const DispositionFiche &disposition,
                       bool blocHautCompris)
{
    const int fin = blocHautCompris ? disposition.DebutNumeros : disposition.DebutBlocHaut;
    // Word 1 of each five-word block is its Ecart, so each marked block becomes {0, 0xFFFF, 0, 0,
    // 0}. When blocHautCompris is false, the loop stops before the top block and leaves its counts
    // untouched.
    for (int mot = 0; mot < fin; ++mot)
        fiche[std::size_t(mot)] = mot % NbMotsBloc == 1 ? MarqueBlocNonCalcule : 0;
}

bool RangsACalculer(std::span<const std::uint16_t> fiche, const DispositionFiche &disposition)
{
    // Only word 1 is read, because marking always covers block 0, so its Ecart stands for the
    // whole record. In mode 0 the single block is the top one, so the answer there is always
    // false.
    return disposition.NbBlocs > 1 && fiche[1] == MarqueBlocNonCalcule;
}

QString TexteLigneCombinaison(std::span<const std::uint16_t> numeros, int nbFois)
{
    QString ligne;
    ligne.reserve(int(numeros.size()) * 3 + 6);
    for (const std::uint16_t numero : numeros)
        ligne += FormatZeros(numero, 2) + ' ';
    return ligne + QStringLiteral(" (") + FormatZeros(nbFois, 2) + ')';
}

QString TexteLigneFiche(std::span<const std::uint16_t> fiche, const DispositionFiche &disposition)
{
    return TexteLigneCombinaison(
        fiche.subspan(std::size_t(disposition.DebutNumeros), std::size_t(disposition.K)),
        fiche[std::size_t(disposition.DebutBlocHaut)]);
}

int ComparerLexicographique(std::span<const std::uint16_t> fiche1, std::span<const std::uint16_t> fiche2,
                            const DispositionFiche &disposition, bool croissant)
{
    for (int j = 0; j < disposition.K; ++j) {
        // The words are compared as signed values, so a stored -1 sorts below 1 rather than above
        // 49.
        const auto a = std::int16_t(fiche1[std::size_t(disposition.DebutNumeros + j)]);
        const auto b = std::int16_t(fiche2[std::size_t(disposition.DebutNumeros + j)]);
        if (a != b)
            return (a < b) == croissant ? -1 : 1;
    }
    return 0;
}
