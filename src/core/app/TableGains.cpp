/*
 * Builds the prize table from the settings file. The five reference stakes are parsed from a
 * semicolon list. Then, for each count K of numbers played and each count r found, an integer
 * multiplier read from section GainsK, key Trouves r, is multiplied by every stake. From the
 * first-stake column it derives, for each K, how many ranks pay and the lowest paying r, and from
 * those counts the word layout of the rank-sorted combination sheets. The first unreadable value
 * stops the build and returns that error, so no partial table ever comes back.
 */
#include "core/app/TableGains.h"

#include "core/app/Formats.h"

#include <cmath>

QString SectionGains(int k)
{
    return QStringLiteral("Gains%1").arg(k);
}
QString CleTrouves(int r)
{
    return QStringLiteral("Trouves%1").arg(r);
}

Resultat<std::array<double, NbValeursGain>> LireValeursGain(const QString &liste)
{
    using R = Resultat<std::array<double, NbValeursGain>>;
    // The split is on ';' because the stakes themselves contain commas, as in ListeMises
    // "2,2;4,4;6,6;11;22", which gives exactly five pieces.
    const QStringList morceaux = liste.split(';');
    if (morceaux.size() != NbValeursGain)
        return R::Erreur(QStringLiteral("La liste des mises « %1 » doit contenir %2 valeurs.")
                             .arg(liste)
                             .arg(NbValeursGain));
    std::array<double, NbValeursGain> valeurs{};
    for (int v = 0; v < NbValeursGain; ++v) {
        const auto valeur = LireReel(morceaux[v]);
        if (!valeur)
            return R::Erreur(valeur.erreur());
        valeurs[v] = valeur.valeur();
    }
    return valeurs;
}

Resultat<TableGains> ConstruireTableGains(const FichierIni &reglages, const QString &listeMises)
{
    using R = Resultat<TableGains>;
    const auto valeurs = LireValeursGain(listeMises);
    if (!valeurs)
        return R::Erreur(valeurs.erreur());

    TableGains table;
    table.ValeursGain = valeurs.valeur();
    for (int k = 1; k <= 10; ++k) {
        for (int r = 0; r <= k; ++r) {
            // A missing key comes back as an error Resultat whose message is passed through
            // unchanged.
            const Resultat<QString> texte = reglages.ValeurExigee(SectionGains(k), CleTrouves(r));
            if (!texte)
                return R::Erreur(texte.erreur());
            const auto multiplicateur = LireEntier(texte.valeur());
            if (!multiplicateur)
                return R::Erreur(QStringLiteral("section [%1], clé %2 : %3")
                                     .arg(SectionGains(k), CleTrouves(r), multiplicateur.erreur()));
            // Every stake column scales the same multiplier: with multiplier 3, the stakes 2,2 and
            // 11 give 6,6 and 33.
            for (int v = 0; v < NbValeursGain; ++v)
                table.GainsRangs[k][r][v] = multiplicateur.valeur() * table.ValeursGain[v];
        }
    }

    // Seul le gain à la première mise décide d'un rang gagnant ; r = 0 ne l'est jamais.
    for (int k = 0; k <= 10; ++k) {
        // Row K = 0 is never filled, so it ends with PremierRangGain -1 and NbRangsGain 0. Entries
        // with r > K stay zero and are never counted.
        std::int16_t n = 0;
        table.PremierRangGain[k] = -1;
        for (int r = 1; r <= 10; ++r) {
            // Truncation means a first-stake gain below 1 does not make a rank winning.
            if (std::trunc(table.GainsRangs[k][r][0]) == 0.0)
                continue;
            if (n == 0)
                table.PremierRangGain[k] = static_cast<std::int16_t>(r);
            ++n;
        }
        table.NbRangsGain[k] = n;
    }
    // For example, K = 6 with 4 paying ranks gives NbMots 5×4+6 = 26 and DebutDernierBloc 5×4−5 =
    // 15.
    for (int k = 2; k <= 10; ++k)
        table.FormatsRangsGain[k - 2] = {static_cast<std::int16_t>(5 * table.NbRangsGain[k] + k),
                                         static_cast<std::int16_t>(5 * table.NbRangsGain[k] - 5)};
    return table;
}
