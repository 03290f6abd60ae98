#include "core/grids/RapportBilanGains.h"

namespace {

// Taille approchée du texte : en-tête et bloc d'une grille (une quarantaine de lignes au plus).
constexpr qsizetype CaracteresEntete = 512;
constexpr qsizetype CaracteresParGrille = 1100;

void LignesRangs(RedactionGains &r, const BilanRangs &rangs, int nbRangs, QString (*libelle)(int))
{
    for (int rang = 1; rang <= nbRangs; ++rang)
        r << libelle(rang) << QString::number(rangs.Gagnants[rang - 1]) << QStringLiteral(" fois ; gain= ")
          << FormatMontant(rangs.Montants[rang - 1]) << r.Queue() << QStringLiteral("\n");
}

// Montant converti : euros gardés par le convertisseur, queue, puis francs.
QString MontantConverti(RedactionGains &r, double montant, const QString &queue)
{
    r.Convertir(montant);
    return FormatMontant(r.Euros()) + queue + QStringLiteral("  (") + FormatMontant(r.Francs()) +
           QStringLiteral(" F)");
}

} // namespace

QString TexteBilanGains(const QString &titre, const ListeGrilles &grilles, const BilanGains &bilan,
                        const ReglagesMonnaie &monnaie)
{
    RedactionGains r(monnaie);
    r.Reserver(CaracteresEntete + static_cast<qsizetype>(grilles.size()) * CaracteresParGrille);
    const bool euro = EstEuro(monnaie.MonnaieTexte);
    const QString queue = euro ? QStringLiteral(" Euros") : ' ' + monnaie.MonnaieTexte;
    r << titre << QStringLiteral("\n\n\n\n")
      << QStringLiteral("BILAN DES GAINS (pour toutes les combinaisons et tous les rangs de gain) :\n\n");

    double investissementTotal = 0.0;
    double gainsTotaux = 0.0;
    for (std::size_t i = 0; i < grilles.size(); ++i) {
        const TGrille &grille = grilles[i];
        const BilanGrille &cumul = bilan.Grilles[i];
        const int g = static_cast<int>(i) + 1;
        r << LigneGrilleVerif(g, grille, monnaie.MonnaieTexte, euro) << QStringLiteral("\n");

        const QString investissement = MontantConverti(r, Investissement(grille, bilan), queue);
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
        gainsTotaux += total;
        r.Convertir(total);
        r << QStringLiteral("Total des gains pour tous les rangs de la grille ") << g << QStringLiteral(" = ")
          << FormatMontant(total) << queue << QStringLiteral("  (") << FormatMontant(r.Francs())
          << QStringLiteral(" F)\n\n");
    }

    if (grilles.size() > 1) {
        r << QStringLiteral("\nInvestissement total pour toutes les grilles = ")
          << MontantConverti(r, investissementTotal, queue) << QStringLiteral("\n\n\n")
          << QStringLiteral("Cumul des gains de toutes les grilles = ")
          << MontantConverti(r, gainsTotaux, queue);
    }
    return r.Texte();
}
