/*
 * Scores JOKER+ entries against the seven drawn digits and writes the report. EvaluerJoker
 * measures the run of equal digits from the left and from the right. With the ±1 option it may
 * bridge one digit that is one step off, and it keeps that tolerance on one run only. Each run is
 * priced from the gain tables times the unit stake. VerifierGainsJoker streams the drawn digits,
 * the lines of each winning entry and a final gain, stake and net line into the RedactionGains,
 * and returns the total won.
 */
#include "core/grids/GainsJoker.h"

#include <cmath>

namespace
{

// Chiffres voisins sur le cercle 0..9 (0 et 9 sont voisins).
bool UnPas(int joue, int tire)
{
    // (joue + 9) % 10 is joue - 1 on the cycle without going negative, so for a played 0 a drawn 1
    // or 9 counts.
    return tire == (joue + 1) % 10 || tire == (joue + 9) % 10;
}

double Montant(const SerieJoker &serie, int miseUnitaire)
{
    // The payout is indexed by run length, so a run of length 0 reads entry 0 of the table.
    return serie.Tolerance ? miseUnitaire * GainsJokerPlusOuMoins1[serie.Longueur]
                           : static_cast<double>(GainsJoker[serie.Longueur]) * miseUnitaire;
}

// Montant du rapport JOKER+ : "#,##", entier groupé par milliers (0 s'écrit "0") ; un montant
// qui a des centimes (un chiffre toléré « +ou-1 » à 1 € : 1,50) garde ses deux décimales, que
// "#,##" arrondirait en un montant faux.
QString MontantJoker(double montant)
{
    // This tests for cents: 1.5 gives 150 against 200 and keeps its decimals, while 3.0 gives 300
    // twice and prints as an integer.
    if (std::round(montant * 100.0) != std::round(montant) * 100.0)
        return FormatMontant(montant);
    return std::round(montant) == 0.0 ? QStringLiteral("0") : FormatEntierGroupe(montant);
}

QString Debut(const SerieJoker &serie)
{
    return serie.Tolerance ? QStringLiteral(" GAGNANT AVEC OPTION +OU-1 ! ") : QStringLiteral(" GAGNANT! ");
}

// Fin de la parenthèse du montant ; « Euro » au singulier pour un euro gagné sur un chiffre.
QString FinMontant(double montant, bool unChiffre, const QString &monnaie)
{
    // The singular is used only when a one-digit run won exactly 1.0 and the currency text begins
    // with Euro.
    const bool singulier = unChiffre && montant == 1.0 && CommenceParEuro(monnaie);
    return (singulier ? QStringLiteral(" Euro") : QueueMonnaie(monnaie)) + ')';
}

QString LigneSerie(const SerieJoker &serie, double montant, bool gauche, const QString &monnaie)
{
    QString ligne = Debut(serie);
    if (serie.Longueur == 7)
        ligne += QStringLiteral("BRAVO! JOKER+!!!! (");
    else if (serie.Longueur == 1)
        ligne += gauche ? QStringLiteral("LE PREMIER (") : QStringLiteral("LE DERNIER (");
    else
        ligne += QStringLiteral("LES %1 %2 (").arg(serie.Longueur).arg(gauche ? "PREMIERS" : "DERNIERS");
    return ligne + MontantJoker(montant) + FinMontant(montant, serie.Longueur == 1, monnaie) + '\n';
}

} // namespace

ResultatJoker EvaluerJoker(const TJoker &joker, const ChiffresJokerTirage &tirage)
{
    const auto &joue = joker.Chiffres;
    ResultatJoker resultat;
    int &gauche = resultat.Gauche.Longueur;
    int &droite = resultat.Droite.Longueur;
    int toleranceGauche = -1; // position tolérée, de 0 à 6
    int toleranceDroite = -1;

    while (gauche < 7 && joue[gauche] == tirage[gauche])
        ++gauche;
    // The break digit, if one step off, is absorbed and counting resumes. For played 1234567 and
    // drawn 1244567, the run stops at index 2, which is tolerated, and then reaches 7.
    if (joker.PlusOuMoins1() && gauche < 7 && UnPas(joue[gauche], tirage[gauche])) {
        toleranceGauche = gauche++;
        while (gauche < 7 && joue[gauche] == tirage[gauche])
            ++gauche;
    }
    // The right run mirrors the left one, reading from index 6 downward.
    while (droite < 7 && joue[6 - droite] == tirage[6 - droite])
        ++droite;
    if (joker.PlusOuMoins1() && droite < 7 && UnPas(joue[6 - droite], tirage[6 - droite])) {
        toleranceDroite = 6 - droite++;
        while (droite < 7 && joue[6 - droite] == tirage[6 - droite])
            ++droite;
    }
    // Une seule série garde la tolérance : la plus longue, la gauche à égalité.
    if (toleranceGauche >= 0 && toleranceDroite >= 0) {
        // The shorter run is cut back to just before its tolerated digit. A left run of 5 and a
        // right run tolerated at index 4 leave the right run at 6 - 4 = 2.
        if (gauche >= droite) {
            droite = 6 - toleranceDroite;
            toleranceDroite = -1;
        } else {
            gauche = toleranceGauche;
            toleranceGauche = -1;
        }
    }
    resultat.Gauche.Tolerance = toleranceGauche >= 0;
    resultat.Droite.Tolerance = toleranceDroite >= 0;
    resultat.MontantGauche = Montant(resultat.Gauche, joker.MiseUnitaire());
    resultat.MontantDroite = Montant(resultat.Droite, joker.MiseUnitaire());
    return resultat;
}

double VerifierGainsJoker(const std::vector<TJoker> &jokers, const ChiffresJokerTirage &tirage,
                          RedactionGains &redaction)
{
    const QString &monnaie = redaction.Monnaie();
    redaction << QStringLiteral("JOKER+ DU JOUR : ");
    for (const int chiffre : tirage)
        redaction << chiffre << QStringLiteral(" ");
    redaction << QStringLiteral("\n");

    double totalGagne = 0.0;
    bool gagnant = false;
    int miseTotale = 0;
    for (std::size_t e = 0; e < jokers.size(); ++e) {
        const ResultatJoker r = EvaluerJoker(jokers[e], tirage);
        const QString tete = QStringLiteral("JOKER+ N°%1").arg(e + 1);
        miseTotale += jokers[e].MisePayee();
        // A left run of 7 covers every digit, so only it is written and paid, and the right run is
        // skipped.
        if (r.Gauche.Longueur == 7) {
            redaction << tete << LigneSerie(r.Gauche, r.MontantGauche, true, monnaie);
            totalGagne += r.MontantGauche;
            gagnant = true;
            continue;
        }
        if (r.Gauche.Longueur > 0)
            redaction << tete << LigneSerie(r.Gauche, r.MontantGauche, true, monnaie);
        if (r.Droite.Longueur > 0)
            redaction << tete << LigneSerie(r.Droite, r.MontantDroite, false, monnaie);
        // The per-entry total line appears only when both ends won.
        if (r.Gauche.Longueur > 0 && r.Droite.Longueur > 0)
            redaction << tete << QStringLiteral(" Vous gagnez ")
                      << MontantJoker(r.MontantGauche + r.MontantDroite) << redaction.Queue()
                      << QStringLiteral(" au total pour ce numéro\n");
        totalGagne += r.MontantGauche + r.MontantDroite;
        gagnant = gagnant || r.Gauche.Longueur > 0 || r.Droite.Longueur > 0;
    }

    const QString queue = redaction.Queue();
    if (!gagnant)
        redaction << QStringLiteral("Perdu...\n");
    // An exact zero prints "Gain= 0" with a space; any other total goes through MontantJoker.
    redaction << (totalGagne == 0.0 ? QStringLiteral("Gain= 0")
                                    : QStringLiteral("Gain=") + MontantJoker(totalGagne))
              << queue << QStringLiteral(" , Mise totale=") << MontantJoker(miseTotale) << queue
              << QStringLiteral(" donc ");
    const double net = totalGagne - miseTotale;
    // A negative net is written as "Perte=" with its absolute value.
    redaction << (net < 0 ? QStringLiteral("Perte=") : QStringLiteral("Gain="))
              << redaction.Groupe(std::abs(net), MontantEcrit::Calcule, queue, QStringLiteral(" ("),
                                  MontantJoker)
              << "\n\n";
    return totalGagne;
}
