/*
 * Prepares what the results tab shows for one grid: its form and stake texts, a tooltip converting
 * euros to francs, and the second-draw checkbox. It also checks the grid against the displayed
 * draw, marking each matched number and chance and counting them. It then evaluates the grid with
 * the first-draw or second-draw rules and adds up the winning simple grids of each rank times that
 * rank's report. The gain picks the sound level. Tooltips for the report tables reuse the franc
 * conversion after stripping the currency and the thousands separator.
 */
#include "core/grids/AffichageGrille.h"

#include "core/grids/EvaluationGains.h"

#include <algorithm>
#include <cmath>

QString TexteFormeGrille(const TGrille &grille)
{
    return QStringLiteral("%1 + %2C").arg(grille.NbNumeros()).arg(grille.NbChances());
}

QString TexteMiseGrille(double mise, const QString &monnaie)
{
    return TexteReel(mise) + QLatin1Char(' ') + monnaie;
}

QString BulleFrancs(double euros, double tauxEuro)
{
    ConvertisseurEuro convertisseur(tauxEuro);
    convertisseur.FixerEuros(euros);
    return QStringLiteral("Montant en Francs : ") + FormatMontant(convertisseur.Francs()) +
           QStringLiteral(" F");
}

bool CaseSecondTirage(const TGrille &grille)
{
    // A stake below 1 counts as no stake and leaves the box unchecked.
    return std::trunc(grille.Mise) != 0.0 && JoueSecondTirage(grille);
}

SonGain SonDuGain(double gain)
{
    if (gain <= 0.0)
        return SonGain::Aucun;
    // For example, 300 gives Moyen and 3000 gives Fort.
    return gain < 300.0 ? SonGain::Faible : gain < 3000.0 ? SonGain::Moyen : SonGain::Fort;
}

GainsAffiches EvaluerGrilleAffichee(const TGrille &grille, const BaseTirages &base, int indexTirage)
{
    GainsAffiches gains;
    // Both vectors are sized to the grid even when no draw is shown, so callers can always index
    // them.
    gains.NumerosSortis.assign(grille.Numeros.size(), false);
    gains.ChancesSorties.assign(grille.Chances.size(), false);
    if (indexTirage < 0 || indexTirage >= base.NbTirages)
        return gains;
    const TTirage &tirage = base.Tirages[indexTirage];
    for (std::size_t k = 0; k < grille.Numeros.size(); ++k)
        gains.NumerosSortis[k] = NumeroSorti(grille.Numeros[k], tirage);
    for (std::size_t k = 0; k < grille.Chances.size(); ++k)
        gains.ChancesSorties[k] = tirage.Chance != 0 && grille.Chances[k] == tirage.Chance;
    gains.NumerosTrouves =
        static_cast<int>(std::count(gains.NumerosSortis.begin(), gains.NumerosSortis.end(), true));
    gains.ChancesTrouvees =
        static_cast<int>(std::count(gains.ChancesSorties.begin(), gains.ChancesSorties.end(), true));
    gains.SecondTirage = EstSecondTirage(tirage);
    // Here the found counts are kept but no rank or gain is filled in.
    if (EstGrilleQuatreNumeros(grille) || (gains.SecondTirage && !JoueSecondTirage(grille)))
        return gains;
    const ResultatGrille resultat =
        gains.SecondTirage ? EvaluerSecondTirage(grille, tirage) : EvaluerPremierTirage(grille, tirage);
    if (!resultat.Gagnante)
        return gains;
    const int nbRangs = gains.SecondTirage ? NbRangsSecondTirage : NbRangsPremierTirage;
    for (int r = 0; r < nbRangs; ++r) {
        gains.Gagnants[r] = resultat.Gagnants[r];
        // RapportRang is called with a 1-based draw and rank. For example, 2 simple grids at rank
        // 3 with a report of 15 add 30 to the gain.
        gains.Gain += resultat.Gagnants[r] * RapportRang(base, indexTirage + 1, r + 1);
    }
    return gains;
}

QString BulleCelluleRapport(int rangee, int colonne, const QString &texte, bool tirageAffiche,
                            const QString &monnaie, double tauxEuro)
{
    if (!tirageAffiche)
        return {};
    // A column-3 cell holds the multiplier of the consulted grid for that rank.
    if (colonne == 3 && !texte.isEmpty())
        return rangee == 0
                   ? QStringLiteral("Facteur de multiplication des gains pour un rang donné")
                   : QStringLiteral("Vous gagnez %1 fois le montant du rang %2").arg(texte).arg(rangee);
    if (colonne != 2 || rangee < 1)
        return {};
    // The currency and the thousands separator are removed so that only the number reaches
    // LireReel. Text that does not parse gives no tooltip.
    QString montant = texte;
    if (!monnaie.isEmpty())
        montant.remove(monnaie);
    montant.remove(SeparateurMilliers);
    const auto euros = LireReel(montant.trimmed());
    return euros ? BulleFrancs(euros.valeur(), tauxEuro) : QString();
}
