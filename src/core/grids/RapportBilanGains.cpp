/*
 * Writes the period summary text. For each grid it gives a heading line, the investment over the
 * range, one line per rank for each draw type present, and the grid's total; totals across grids
 * follow only when there are several. bilan.Grilles is read by the same index as the grids, so
 * both must have the same order and size.
 */
#include "core/grids/RapportBilanGains.h"

namespace
{

// Taille approchée du texte : en-tête et bloc d'une grille (une quarantaine de lignes au plus).
constexpr qsizetype CaracteresEntete = 512;
// Sizes the reservation made below: 512 plus 1100 per grid, so 3 grids reserve 3812 characters.
constexpr qsizetype CaracteresParGrille = 1100;

void LignesRangs(RedactionGains &r, const BilanRangs &rangs, int nbRangs, QString (*libelle)(int))
{
    // Ranks run from 1 but the arrays from 0, hence rang - 1.
    for (int rang = 1; rang <= nbRangs; ++rang)
        r << libelle(rang) << QString::number(rangs.Gagnants[rang - 1]) << QStringLiteral(" fois ; gain= ")
          << FormatMontant(rangs.Montants[rang - 1]) << r.Queue() << QStringLiteral("\n");
}

// Groupe monétaire du bilan : queue du texte entier, deux blancs avant la parenthèse.
QString GroupeBilan(RedactionGains &r, double montant, MontantEcrit ecrit, const QString &queue)
{
    return r.Groupe(montant, ecrit, queue, QStringLiteral("  ("));
}

} // namespace

QString TexteBilanGains(const QString &titre, const ListeGrilles &grilles, const BilanGains &bilan,
                        const ReglagesMonnaie &monnaie)
{
    RedactionGains r(monnaie);
    r.Reserver(CaracteresEntete + static_cast<qsizetype>(grilles.size()) * CaracteresParGrille);
    const bool euro = EstEuro(monnaie.MonnaieTexte);
    const QString queue = QueueMonnaie(monnaie.MonnaieTexte, euro);
    r << titre << QStringLiteral("\n\n\n\n")
      << QStringLiteral("BILAN DES GAINS (pour toutes les combinaisons et tous les rangs de gain) :\n\n");

    double investissementTotal = 0.0;
    double gainsTotaux = 0.0;
    for (std::size_t i = 0; i < grilles.size(); ++i) {
        const TGrille &grille = grilles[i];
        const BilanGrille &cumul = bilan.Grilles[i];
        const int g = static_cast<int>(i) + 1;
        r << LigneGrilleVerif(g, grille, monnaie.MonnaieTexte, euro) << QStringLiteral("\n");

        const QString investissement =
            GroupeBilan(r, Investissement(grille, bilan), MontantEcrit::Converti, queue);
        // Euros() is read right after this grid's investment goes through GroupeBilan, and the
        // running total depends on that order.
        investissementTotal += r.Euros();
        r << QStringLiteral("Pour ") << TexteReel(grille.Mise) << queue
          << QStringLiteral(" sur toute la période; Investissement= ") << investissement
          << QStringLiteral("\n");

        r << QStringLiteral("\nDétail des rangs de gain :\n");
        if (bilan.AvecPremierTirage)
            LignesRangs(r, cumul.PremierTirage, NbRangsPremierTirage, LibelleRang);
        if (bilan.AvecSecondTirage) {
            r << QStringLiteral("Option 2nd Tirage :\n");
            LignesRangs(r, cumul.SecondTirage, NbRangsSecondTirage, LibelleRang2nd);
        }

        const double total = cumul.Total();
        // Gains are summed raw; the grid line writes them as Calcule, the final total as Converti.
        gainsTotaux += total;
        r << QStringLiteral("Total des gains pour tous les rangs de la grille ") << g << QStringLiteral(" = ")
          << GroupeBilan(r, total, MontantEcrit::Calcule, queue) << QStringLiteral("\n\n");
    }

    // With a single grid these totals would only repeat its own lines.
    if (grilles.size() > 1) {
        r << QStringLiteral("\nInvestissement total pour toutes les grilles = ")
          << GroupeBilan(r, investissementTotal, MontantEcrit::Converti, queue) << QStringLiteral("\n\n\n")
          << QStringLiteral("Cumul des gains de toutes les grilles = ")
          << GroupeBilan(r, gainsTotaux, MontantEcrit::Converti, queue);
    }
    return r.Texte();
}
