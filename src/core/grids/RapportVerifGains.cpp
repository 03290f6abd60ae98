/*
 * Builds the verification text for one stored draw. DemandeVerifTirage gathers the inputs and
 * decodes the draw's date and JOKER+ digits. TexteVerifGains rejects a position outside
 * 1..NbTirages, lists the grids and JOKER+ entries, checks the grids against one draw or against
 * the draws of the same day, and ends with the JOKER+ part. Each per-grid check writes its lines
 * and adds stakes and gains to a shared TotauxVerif, which Recapitulatif turns into the closing
 * balance.
 */
#include "core/grids/RapportVerifGains.h"

#include "core/grids/EvaluationGains.h"

#include <cmath>

namespace
{

const QString FinGrille = QStringLiteral("\n\n");

// « Numéros sortis pour la combinaison i:  » puis les numéros sortis et le décompte,
// sans fin de ligne.
void LigneNumerosSortis(RedactionGains &r, const TGrille &grille, int i, const TTirage &tirage)
{
    // i is the 0-based index; the text numbers combinations from 1.
    r << QStringLiteral("Numéros sortis pour la combinaison ") << i + 1 << QStringLiteral(":  ");
    int trouves = 0;
    for (const int numero : grille.Numeros) {
        if (!NumeroSorti(numero, tirage))
            continue;
        // Two spaces after a one-digit number keep the columns aligned with two-digit ones.
        r << numero << (numero < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
        ++trouves;
    }
    if (trouves > 0)
        r << QStringLiteral("soit ") << trouves << QStringLiteral(" sur ") << grille.NbNumeros()
          << QStringLiteral("; ");
    else
        r << QStringLiteral("Aucun; ");
}

// Rangs gagnés listés un par ligne, puis le cumul de la grille ; rend ses gains.
double LignesRangs(RedactionGains &r, const ResultatGrille &resultat, const BaseTirages &base, int p,
                   int nbRangs, QString (*libelle)(int))
{
    double gains = 0.0;
    r << QStringLiteral("BRAVO!! Vous gagnez pour les rangs suivants:\n");
    for (int rang = 1; rang <= nbRangs; ++rang) {
        const int nombre = resultat.Gagnants[rang - 1];
        if (nombre == 0)
            continue;
        // A rank pays its count times the draw's payout for that rank, e.g. 2 combinations at a
        // rank paying 10 give 20.
        const double montant = nombre * RapportRang(base, p, rang);
        gains += montant;
        r << libelle(rang) << nombre << QStringLiteral(" fois; soit la somme de ") << r.Groupe(montant)
          << "\n";
    }
    r << QStringLiteral("Soit la somme cumulative de ") << r.Groupe(gains) << FinGrille;
    return gains;
}

// Contrôle d'une grille contre un premier tirage.
void VerifierGrillePremierTirage(RedactionGains &r, const BaseTirages &base, const TGrille &grille, int i,
                                 int p, TotauxVerif &totaux)
{
    // Draw positions are 1-based, hence p - 1.
    const TTirage &tirage = base.Tirages[p - 1];
    const ResultatGrille resultat = EvaluerPremierTirage(grille, tirage);
    LigneNumerosSortis(r, grille, i, tirage);
    r << QStringLiteral("\nChances sorties pour la combinaison ") << i + 1 << QStringLiteral(":  ");
    for (const int chance : grille.Chances)
        if (chance == tirage.Chance)
            r << chance << QStringLiteral("  ");
    if (resultat.ChancesTrouvees > 0)
        r << QStringLiteral("soit ") << resultat.ChancesTrouvees << QStringLiteral(" sur ")
          << grille.NbChances() << QStringLiteral("; \n");
    else
        r << QStringLiteral("Aucunes; \n");
    // The full stake, option included, is counted here whatever the outcome.
    totaux.Mises += grille.Mise;

    if (!EstGrilleQuatreNumeros(grille)) {
        if (resultat.Gagnante)
            totaux.Gains += LignesRangs(r, resultat, base, p, NbRangsPremierTirage, LibelleRang);
        else
            r << QStringLiteral("perdu...") << FinGrille;
        return;
    }
    // Quatre numéros sans chance : une grille simple, au plus un rang.
    double gains = 0.0;
    // Each winning rank adds its payout once, not multiplied by its count, since such a grid wins
    // at most one rank.
    for (int rang = 1; rang <= NbRangsPremierTirage; ++rang)
        if (resultat.Gagnants[rang - 1] > 0) {
            const double montant = RapportRang(base, p, rang);
            gains += montant;
            r << QStringLiteral("\nEuro Millions: Vous gagnez pour le rang ") << rang << QStringLiteral(" (")
              << resultat.NumerosTrouves << QStringLiteral("N); ") << r.Groupe(montant) << "\n";
        }
    totaux.Gains += gains;
    if (gains == 0.0)
        r << QStringLiteral("perdu...") << FinGrille;
    else
        r << QStringLiteral("BRAVO!! Vous gagnez pour cette grille un total de ") << r.Groupe(gains)
          << FinGrille;
}

void VerifierGrilleSecondTirage(RedactionGains &r, const BaseTirages &base, const TGrille &grille, int i,
                                int p, TotauxVerif &totaux)
{
    // No stake is added here; VerifierGainsTiragesJour decides whether the day's stake is already
    // counted.
    const ResultatGrille resultat = EvaluerSecondTirage(grille, base.Tirages[p - 1]);
    LigneNumerosSortis(r, grille, i, base.Tirages[p - 1]);
    if (resultat.Gagnante)
        totaux.Gains += LignesRangs(r, resultat, base, p, NbRangsSecondTirage, LibelleRang2nd);
    else
        r << QStringLiteral("perdu...") << FinGrille;
}

void Recapitulatif(RedactionGains &r, const TotauxVerif &totaux)
{
    // Only the gains go through Convertir and are read back with Euros(); the stakes are written
    // as they are with FormatMontant.
    r.Convertir(totaux.Gains);
    const double gain = r.Euros();
    const QString queue = r.Queue();
    r << QStringLiteral("Récapitulatif pour toutes les grilles:\n");
    r << QStringLiteral("Gain= ") << FormatMontant(gain) << queue << QStringLiteral(" ; Mise totale= ")
      << FormatMontant(totaux.Mises) << queue << QStringLiteral(" donc ");
    // The sign picks the label and the absolute value is written, so a loss of 3 shows as « Perte
    // effective= » followed by 3.
    const double difference = gain - totaux.Mises;
    r << (difference < 0 ? QStringLiteral("Perte effective= ") : QStringLiteral("Gain effectif= "))
      << r.Groupe(std::abs(difference), MontantEcrit::Calcule, queue, QStringLiteral(" (")) << FinGrille;
}

void EnteteTirage(RedactionGains &r, const QString &titre, int p, const QString &dateTexte)
{
    r << QStringLiteral("\n") << titre << p << QStringLiteral(" du ") << dateTexte
      << QStringLiteral(" :\n\n");
}

} // namespace

TotauxVerif VerifierGainsTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                                const QString &dateTexte, RedactionGains &redaction)
{
    TotauxVerif totaux;
    EnteteTirage(redaction, QStringLiteral("Tirage n°"), p, dateTexte);
    for (std::size_t i = 0; i < grilles.size(); ++i)
        VerifierGrillePremierTirage(redaction, base, grilles[i], static_cast<int>(i), p, totaux);
    Recapitulatif(redaction, totaux);
    return totaux;
}

TotauxVerif VerifierGainsTiragesJour(const BaseTirages &base, const ListeGrilles &grilles, int p,
                                     const QString &dateTexte, int dateCle, RedactionGains &redaction)
{
    const auto tirage = [&](int q) -> const TTirage & { return base.Tirages[q - 1]; };
    int q1 = 0;
    int q2 = 0;
    // Finds the day's pair around p. Example: p = 120 is a second draw and 119 a first draw of the
    // same date, so q1 = 119 and q2 = 120. Any TirageDuJour other than 1 is handled as a second
    // draw.
    if (tirage(p).TirageDuJour == 1) {
        q1 = p;
        // The bound checks keep p + 1 and p - 1 inside the stored draws.
        if (p < base.NbTirages && tirage(p + 1).TirageDuJour == 2 && tirage(p + 1).Date == dateCle)
            q2 = p + 1;
    } else {
        q2 = p;
        if (p > 1 && tirage(p - 1).TirageDuJour == 1 && tirage(p - 1).Date == dateCle)
            q1 = p - 1;
    }

    TotauxVerif totaux;
    if (q1 != 0) {
        EnteteTirage(redaction, QStringLiteral("1er Tirage n°"), q1, dateTexte);
        for (std::size_t i = 0; i < grilles.size(); ++i)
            VerifierGrillePremierTirage(redaction, base, grilles[i], static_cast<int>(i), q1, totaux);
    }
    if (q2 != 0) {
        EnteteTirage(redaction, QStringLiteral("2nd Tirage n°"), q2, dateTexte);
        for (std::size_t i = 0; i < grilles.size(); ++i) {
            // A grid whose stake equals its bare price does not take part and adds nothing to
            // stakes or gains.
            if (!JoueSecondTirage(grilles[i])) {
                redaction << QStringLiteral("Combinaison ") << static_cast<int>(i) + 1
                          << QStringLiteral(" non participante...") << FinGrille;
                continue;
            }
            if (q1 == 0) // sinon la mise du jour est déjà comptée au premier tirage
                totaux.Mises += grilles[i].Mise;
            VerifierGrilleSecondTirage(redaction, base, grilles[i], static_cast<int>(i), q2, totaux);
        }
    }
    Recapitulatif(redaction, totaux);
    return totaux;
}

DemandeVerifGains DemandeVerifTirage(const BaseTirages &base, const ListeGrilles &grilles,
                                     const std::vector<TJoker> &jokers, int position,
                                     const ReglagesMonnaie &monnaie)
{
    DemandeVerifGains demande;
    // Only pointers are stored: base, grilles and jokers must outlive the request until
    // TexteVerifGains has run.
    demande.Base = &base;
    demande.Grilles = &grilles;
    demande.Jokers = &jokers;
    demande.Position = position;
    demande.Monnaie = monnaie;
    // Out of range, Date and ChiffresJoker keep their defaults; TexteVerifGains then returns the
    // error before reading them.
    if (position >= 1 && position <= base.NbTirages) {
        const TTirage &tirage = base.Tirages[position - 1];
        demande.Date = EntierVersDate(tirage.Date).value_or(QDate());
        DecomposerNumeroJoker(tirage.JokerPlus, demande.ChiffresJoker.data());
    }
    return demande;
}

Resultat<QString> TexteVerifGains(const DemandeVerifGains &demande)
{
    const BaseTirages &base = *demande.Base;
    if (demande.Position < 1 || demande.Position > base.NbTirages)
        return Resultat<QString>::Erreur(
            QStringLiteral("Il faut d'abord sélectionner un tirage en mémoire..."));
    RedactionGains redaction(demande.Monnaie);
    const std::vector<TJoker> &jokers = *demande.Jokers;
    redaction << TexteGrillesVerif(*demande.Grilles, demande.Monnaie.MonnaieTexte);
    if (jokers.empty())
        redaction << QStringLiteral("\nJOKER+ non participant\n");
    else
        redaction << TexteJokersVerif(jokers);
    const QString dateTexte = DateLongue(demande.Date);
    const int dateCle = DateVersEntier(demande.Date);
    // Draws dated from DateSecondTirage on are checked as a day's pair, earlier ones on their own.
    if (dateCle >= DateSecondTirage)
        VerifierGainsTiragesJour(base, *demande.Grilles, demande.Position, dateTexte, dateCle, redaction);
    else
        VerifierGainsTirage(base, *demande.Grilles, demande.Position, dateTexte, redaction);
    // The JOKER+ part comes after the grid recap, only when entries exist, and its total stays out
    // of TotauxVerif.
    if (!jokers.empty())
        VerifierGainsJoker(jokers, demande.ChiffresJoker, redaction);
    return redaction.Texte();
}
