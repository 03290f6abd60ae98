/*
 * Builds the texts of the statistics graph: the title from the draw range and, on a click, a
 * bubble whose figures come from CalculerEcartsSuitesElement and whose layout depends on the
 * point's height between the lowest and highest counts in the table of lines.
 */
#include "core/stats/TextesGraphes.h"

#include "core/stats/DatesTirages.h"
#include <algorithm>

namespace
{

// Formats a maximum as value, then count and end in parentheses; 12, 3 and 140 give "12  (3
// 140)".
QString Max(std::uint16_t valeur, std::uint16_t nombre, std::uint16_t fin)
{
    return QStringLiteral("%1  (%2  %3)").arg(valeur).arg(nombre).arg(fin);
}

} // namespace

QString TitreGraphiqueStats(const BaseTirages &base, int premier, int dernier)
{
    const int n = dernier - premier + 1;
    // A single draw gets a singular wording with one date.
    if (n == 1)
        return QStringLiteral("Graphe de Statistiques (sur 1 tirage, le %1)")
            .arg(DateLongueTirage(base, premier - 1));
    return QStringLiteral("Graphe de Statistiques (sur %1 tirages, du %2 au %3)")
        .arg(n)
        .arg(DateLongueTirage(base, premier - 1), DateLongueTirage(base, dernier - 1));
}

TextesBulle TextesBulleGraphique(bool chance, int etiquette, const EcartsSuites &r)
{
    const QString tete =
        (chance ? QStringLiteral("Chance ") : QStringLiteral("Numéro ")) + QString::number(etiquette);
    const QString sorties = QStringLiteral("Sorties ->   %1").arg(r.NbFois);
    const QString ecart = QStringLiteral("Ecart ->     %1").arg(r.Ecart);
    const QString ecartMax = QStringLiteral("EcartMax ->  ") + Max(r.EcartMax, r.NbEcartMax, r.FinEcartMax);
    const QString suite = QStringLiteral("Suite ->     %1").arg(r.Suite);
    const QString suiteMax = QStringLiteral("SuiteMax ->  ") + Max(r.SuiteMax, r.NbSuiteMax, r.FinSuiteMax);
    // '@' marks a line break in the bubble, so this piece already takes two lines.
    const QString fin = QStringLiteral("Suite précédente ->  %1@Ecart précédent ->    %2")
                            .arg(r.SuitePrecedente)
                            .arg(r.EcartPrecedent);
    const QString barre = QStringLiteral("   |   ");
    // The tall text gives each figure its own line after the heading and a blank line; the compact
    // text pairs figures with the bar to fit in five lines.
    return {tete + QStringLiteral("  ! @@") + sorties + '@' + ecart + '@' + ecartMax + '@' + suite + '@' +
                suiteMax + '@' + fin,
            tete + barre + sorties + '@' + ecart + barre + ecartMax + '@' + suite + barre + suiteMax + '@' +
                fin};
}

int PourcentageHauteur(int nbFois, int yMin, int yMax)
{
    // The quotient is truncated: 12 on a range of 5 to 20 gives 7 * 100 / 15 = 46; equal bounds
    // return 0 instead of dividing by zero.
    return yMax == yMin ? 0 : (nbFois - yMin) * 100 / (yMax - yMin);
}

BulleGraphe DecrireBulleGraphique(const TableLignesStats &lignes, const TablesTirages &tables, int premier,
                                  int dernier, int position)
{
    // Positions 49 to 58 are the chance numbers, after the 49 numbers.
    const bool chance = position >= NbNumeros;
    // The label is read from the line's number column, not derived from the position.
    const int numero = lignes[position][ColonneNumero];
    const EcartsSuites r = CalculerEcartsSuitesElement(tables, chance, numero - 1, premier, dernier);
    // The scale is taken from every line of the table, numbers and chances alike.
    const auto [plusBas, plusHaut] =
        std::minmax_element(lignes.begin(), lignes.end(), [](const LigneStats &a, const LigneStats &b) {
            return a[ColonneNbFois] < b[ColonneNbFois];
        });
    const int pct = PourcentageHauteur(r.NbFois, (*plusBas)[ColonneNbFois], (*plusHaut)[ColonneNbFois]);
    const TextesBulle textes = TextesBulleGraphique(chance, numero, r);
    // Positions 0 to 29 use bubble 1; a pct of 95 at position 40 gives bubble 2 with the compact
    // text.
    return {position < 30 ? 1 : 2, pct > 90 ? textes.compact : textes.haut};
}
