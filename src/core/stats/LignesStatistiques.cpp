/*
 * Turns each number's or chance number's gap and run figures over a range of draws into the texts
 * of the statistics grids, and answers the grid's questions about hints, the ratio tooltip and
 * double-clicks. CalculerRangee asks CalculerEcartsSuitesElement for one element's figures and
 * formats each column with the shared helpers; RangeesElements repeats it for every element of one
 * kind. LireTirageFin and TirageDoubleClic read back the end-draw numbers that TexteMaximumFin
 * writes.
 */
#include "core/stats/LignesStatistiques.h"

#include "core/app/Formats.h"
#include "core/stats/ComparaisonDates.h"
#include "core/stats/DatesTirages.h"
#include "core/stats/EcartsSuites.h"

#include <cmath>

namespace
{

// Indexed by grid column; columns 0 and 1 stay null because IndiceStats answers them before
// reading this table.
const char *const EntetesIndices[] = {
    nullptr,
    nullptr, // colonne 1 : selon la grille
    "Nombre de Sorties",
    "Ratio de Sorties",
    "Date de plus récente apparition",
    "Écart",
    "Écart Moyen",
    "Écart Max",
    "Suite",
    "Suite Max",
};

} // namespace

QString RangeeStats::Cellule(int colonne) const
{
    switch (colonne) {
    case ColNum:
        return Num;
    case ColNbS:
        return NbS;
    case ColRatio:
        return Ratio;
    case ColDate:
        return Date;
    case ColE:
        return E;
    case ColEM:
        return EM;
    case ColEcartMax:
        return EcartMax;
    case ColS:
        return S;
    case ColSuiteMax:
        return SuiteMax;
    default:
        return {};
    }
}

int LargeurFinTirage(int dernierNumeroTirage)
{
    if (dernierNumeroTirage < 10)
        return 1;
    if (dernierNumeroTirage < 100)
        return 2;
    return dernierNumeroTirage < 1000 ? 3 : 4;
}

QString TexteMaximumFin(int maximum, int nombre, int fin, int largeur, int largeurMaximum)
{
    return FormatZeros(maximum, largeurMaximum) + QStringLiteral("  (") + FormatZeros(nombre, 2) + ' ' +
           FormatZeros(fin, largeur) + ')';
}

QString TexteCentiemes(long long centiemes, int chiffresEntiers)
{
    // Both parts come from the absolute value so the remainder is never negative, and the sign is
    // put back in front: -677 with one digit gives "-6,77", 5 with two gives "00,05".
    const long long absolu = centiemes < 0 ? -centiemes : centiemes;
    const QString texte = QString::number(absolu / 100).rightJustified(chiffresEntiers, '0') + ',' +
                          QString::number(absolu % 100).rightJustified(2, '0');
    return centiemes < 0 ? '-' + texte : texte;
}

QString TexteRatioSimple(int nbFois, int nbTirages)
{
    // Arrondi au centième le plus proche, moitié loin de zéro.
    return TexteCentiemes(std::llround(nbFois * 10000.0 / nbTirages), 2) + QStringLiteral("% ");
}

int ValeurRatioGraphique(int nbFois, int nbTirages)
{
    // Adding 0.5 before truncating rounds non-negative values half up: 1 of 3 draws gives 3333.33
    // + 0.5, kept as 3333.
    return static_cast<int>(nbFois * 100.0 / nbTirages * 100.0 + 0.5);
}

namespace
{

// Rangée d'un élément (ligne de la table d'apparitions) sur les tirages premier à dernier
// (indices, bornes comprises). chance : la colonne « Num » s'écrit sur deux chiffres.
RangeeStats CalculerRangee(const BaseTirages &base, const TablesTirages &tables, bool chance, int ligne,
                           int premier, int dernier, ModeRatio mode)
{
    const EcartsSuites es = CalculerEcartsSuitesElement(tables, chance, ligne, premier, dernier);
    // premier and dernier are indices, so n counts the draws of the range and dernier + 1 is the
    // last draw number, whose digit count sets the end width.
    const int n = dernier - premier + 1;
    const int largeur = LargeurFinTirage(dernier + 1);
    RangeeStats l;
    l.Element = ligne + 1;
    l.Num = chance ? FormatZeros(ligne + 1, 2) : QString::number(ligne + 1);
    l.NbS = QString::number(es.NbFois);
    l.Ratio = mode == ModeRatio::Simple ? TexteRatioSimple(es.NbFois, n)
                                        : QString::number(ValeurRatioGraphique(es.NbFois, n));
    // A gap equal to the range length means no appearance in the range; otherwise the last
    // appearance lies Ecart draws before the last index.
    l.Date = es.Ecart == n ? MarqueurPasEncoreSorti + ' ' : DateLongueTirage(base, dernier - es.Ecart);
    l.E = QString::number(es.Ecart);
    // Mean gap in hundredths, SommeEcarts * 100 over NbFois + 1, rounded: a sum of 14 with 3
    // appearances gives 350, written "3,50".
    l.EM = TexteCentiemes(std::llround(es.SommeEcarts * 100.0 / (es.NbFois + 1)), 1);
    l.EcartMax = TexteMaximumFin(es.EcartMax, es.NbEcartMax, es.FinEcartMax, largeur);
    l.S = QString::number(es.Suite);
    l.SuiteMax = TexteMaximumFin(es.SuiteMax, es.NbSuiteMax, es.FinSuiteMax, largeur);
    return l;
}

// Les rangées de tous les numéros, ou de tous les numéros chance, dans l'ordre des éléments.
std::vector<RangeeStats> RangeesElements(const BaseTirages &base, const TablesTirages &tables, bool chance,
                                         int premier, int dernier, ModeRatio mode)
{
    std::vector<RangeeStats> rangees;
    for (int k = 0; k < (chance ? NbChances : NbNumeros); ++k)
        rangees.push_back(CalculerRangee(base, tables, chance, k, premier, dernier, mode));
    return rangees;
}

} // namespace

std::vector<RangeeStats> LignesStatsNumeros(const BaseTirages &base, const TablesTirages &tables, int premier,
                                            int dernier, ModeRatio mode)
{
    return RangeesElements(base, tables, false, premier, dernier, mode);
}

std::vector<RangeeStats> LignesStatsChances(const BaseTirages &base, const TablesTirages &tables, int premier,
                                            int dernier, ModeRatio mode)
{
    return RangeesElements(base, tables, true, premier, dernier, mode);
}

QString TitrePlageStats(const BaseTirages &base, int premier, int dernier)
{
    if (premier == dernier)
        return QStringLiteral("Statistiques sur 1 tirage\nle ") + DateLongueTirage(base, premier);
    return QStringLiteral("Statistiques sur %1 tirages\n").arg(dernier - premier + 1) +
           PlageDatesLongues(base, premier, dernier);
}

QString IndiceStats(int colonne, int rangee, bool chances)
{
    if (colonne == ColPos)
        return chances ? QStringLiteral("Position de la chance dans le tri actuel (clic sur l'en-tête des "
                                        "colonnes pour trier)")
                       : QStringLiteral("Position du numéro dans le tri actuel (clic sur l'en-tête des "
                                        "colonnes pour trier)");
    // Apart from the position column, hints exist only on row 0 and for columns inside the grid,
    // which also keeps the table read in range.
    if (rangee != 0 || colonne >= NbColonnesGrilleStats || colonne < 0)
        return {};
    const QString nom = colonne == ColNum ? (chances ? QStringLiteral("Chances") : QStringLiteral("Numéros"))
                                          : QString::fromUtf8(EntetesIndices[colonne]);
    return nom + QStringLiteral(": cliquez pour trier (SHIFT+CLIC=tri secondaire)");
}

QString TexteBulleRatio(const QString &valeurCellule)
{
    // The cell holds the ratio in hundredths of a percent: "1200" gives "12,00% "; text that fails
    // to parse reads as 0.
    return TexteCentiemes(valeurCellule.trimmed().toLongLong(), 1) + QStringLiteral("% ");
}

QString LireTirageFin(const QString &cellule)
{
    // With "21  (01 080)": after "(" remains "01 080)", after the blank "080)", and the part
    // before ")" is "080"; a missing ")" gives an empty result.
    QString texte = cellule.mid(cellule.indexOf('(') + 1);
    texte = texte.mid(texte.indexOf(' ') + 1).trimmed();
    return texte.left(std::max<qsizetype>(texte.indexOf(')'), 0));
}

std::optional<QString> TirageDoubleClic(int colonne, const QString &texteE, const QString &texteCellule,
                                        int premier, int dernier)
{
    bool ok = false;
    if (colonne == ColDate || colonne == ColE) {
        const int ecart = texteE.trimmed().toInt(&ok);
        // Here premier and dernier are draw numbers; a gap equal to the range length means no
        // appearance, else the last appearance is draw dernier - gap, so 100 - 7 gives "93".
        if (!ok || ecart == dernier - premier + 1)
            return std::nullopt;
        return QString::number(dernier - ecart);
    }
    if (colonne == ColEcartMax || colonne == ColSuiteMax) {
        const QString fin = LireTirageFin(texteCellule);
        const int tirage = fin.toInt(&ok);
        // An unreadable end, 0 or premier - 1 names no draw of the range; otherwise the text is
        // returned as written, leading zeros kept.
        if (!ok || tirage == 0 || tirage == premier - 1)
            return std::nullopt;
        return fin;
    }
    return std::nullopt;
}
