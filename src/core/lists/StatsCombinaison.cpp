/*
 * Counts how a combination fared over the draws of the tables' interval, in a single pass. For
 * each draw, the number of hits picks one outcome state and advances it; for N + C, whether a
 * chosen lucky number came out also counts. Once every draw is fed, all states are closed.
 * RangeeIssue turns one closed state into a row of texts. StatsCombinaison and StatsCombinaisonNC
 * put the rows together with their column 0. TirageCelluleStats reads back, from the texts of a
 * cell, the draw that cell points to.
 */
#include "core/lists/StatsCombinaison.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"
#include "core/grids/TablesGains.h"
#include "core/stats/DatesTirages.h"
#include <algorithm>
#include <bit>

namespace
{

// L'image du numéro chance dans les en-têtes des issues.
const QString ImageChance = QStringLiteral("<IMG src=\"C\">");

// Les tirages d'indices premier à dernier de l'intervalle des tables.
struct Intervalle {
    int premier;
    int dernier;
};
Intervalle IntervalleTables(const TablesTirages &tables)
{
    // Turns the 1-based TirageInf and TirageSup into 0-based indices, with TirageInf raised to at
    // least 1 and TirageSup capped at NbTirages. For example, TirageInf 1, TirageSup 120 and
    // NbTirages 100 give indices 0 to 99.
    return {std::max(tables.TirageInf, 1) - 1, std::min(tables.TirageSup, tables.NbTirages) - 1};
}

template <std::size_t N> void Fermer(std::array<EtatEcartsSuites, N> &etats, const TablesTirages &tables)
{
    // Every state is closed with the interval bounds once all draws are fed, including states that
    // no draw reached.
    for (EtatEcartsSuites &etat : etats)
        TerminerEcartsSuites(etat, tables.TirageSup, tables.TirageInf);
}

} // namespace

QString TitreStatsCombinaison(std::span<const std::uint16_t> numeros)
{
    QString titre = QStringLiteral("Combinaison à %1 numéros: ").arg(numeros.size());
    for (std::size_t i = 0; i < numeros.size(); ++i)
        titre += (i == 17 ? QStringLiteral(" \n") : QStringLiteral(" ")) + QString::number(numeros[i]);
    return titre;
}

QString TitreStatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                std::span<const std::uint16_t> chances)
{
    QString titre = QStringLiteral("[%1 + %2C] -->  N: ")
                        .arg(FormatZeros(int(numeros.size()), 2), FormatZeros(int(chances.size()), 2));
    for (const std::uint16_t numero : numeros)
        titre += ' ' + QString::number(numero);
    titre += QStringLiteral("  C: ");
    for (const std::uint16_t chance : chances)
        titre += ' ' + QString::number(chance);
    return titre;
}

std::array<EtatEcartsSuites, 11> EtatsCombinaison(std::span<const std::uint16_t> numeros,
                                                  const TablesTirages &tables)
{
    std::array<EtatEcartsSuites, 11> etats{};
    // The popcount of a draw's mask ANDed with the combination's mask is the number of its numbers
    // in that draw. A draw holding 3 of them advances etats[3].
    const std::uint64_t masque = MasqueNumeros(numeros);
    const auto [premier, dernier] = IntervalleTables(tables);
    for (int d = premier; d <= dernier; ++d)
        MettreAJourEcartsSuites(
            etats[std::size_t(std::popcount(tables.MasquesTirages[std::size_t(d)] & masque))], d,
            tables.TirageInf);
    Fermer(etats, tables);
    return etats;
}

std::array<EtatEcartsSuites, NbIssuesNC> EtatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                                            std::span<const std::uint16_t> chances,
                                                            const BaseTirages &base,
                                                            const TablesTirages &tables, bool baseRecente,
                                                            int premierTirageChance)
{
    CompteursChances nbChances{};
    ListesChances listesChances;
    // With baseRecente, lucky numbers are counted and listed over the whole interval; otherwise
    // only from premierTirageChance on. Each listing uses the counts just filled.
    if (baseRecente) {
        CompterSortiesChancesIntervalle(base, nbChances, tables.TirageInf, tables.TirageSup);
        listesChances = ListerSortiesChancesIntervalle(base, nbChances, tables.TirageInf, tables.TirageSup);
    } else {
        CompterSortiesChancesIntervalleDepuisChance(base, nbChances, tables.TirageInf, tables.TirageSup,
                                                    premierTirageChance);
        listesChances = ListerSortiesChancesIntervalleDepuisChance(base, nbChances, tables.TirageInf,
                                                                   tables.TirageSup, premierTirageChance);
    }
    // There is one cursor per lucky number into its list of draws, walked in step with d. The
    // cursor moves only when its next entry equals d, so each list is read once per pass. This
    // works only if the entries are ascending and on the same 0-based scale as d.
    std::array<int, NbChances> curseurs{};
    std::array<EtatEcartsSuites, NbIssuesNC> etats{};
    const std::uint64_t masque = MasqueNumeros(numeros);
    const auto [premier, dernier] = IntervalleTables(tables);
    for (int d = premier; d <= dernier; ++d) {
        const int trouves = std::popcount(tables.MasquesTirages[std::size_t(d)] & masque);
        int chance = 0;
        for (const std::uint16_t c : chances) {
            // Values outside 1 to NbChances are ignored. If the same lucky number is given twice,
            // the second test finds the cursor already moved past d; chance is still 1.
            if (c < 1 || c > NbChances)
                continue;
            const std::size_t ligne = c - 1u;
            if (curseurs[ligne] < nbChances[ligne] &&
                listesChances[ligne][std::size_t(curseurs[ligne])] == d) {
                ++curseurs[ligne];
                chance = 1;
            }
        }
        // RangsGainNC maps the hit count and the lucky flag to the outcome state, in the order of
        // EntetesIssuesNC. For example, 3 numbers plus a lucky number advance the « 3 + C » state.
        MettreAJourEcartsSuites(etats[std::size_t(RangsGainNC[trouves][chance])], d, tables.TirageInf);
    }
    Fermer(etats, tables);
    return etats;
}

RangeeStatsCombinaison RangeeIssue(const EtatEcartsSuites &etat, const BaseTirages &base, int tirageInf,
                                   int tirageSup, ModeRatio mode)
{
    const int longueur = tirageSup - tirageInf + 1;
    const int largeur = LargeurFinTirage(tirageSup);
    // DernierTirage is a 0-based index, so adding 1 gives its draw number. With tirageSup 120 and
    // a last hit at index 109, the gap is 10. An outcome that never came out gets the interval
    // length; that value is also what marks « Jamais sorti » in the Date column and in
    // TirageCelluleStats.
    const int ecart = etat.DernierTirage == PasEncoreSorti ? longueur : tirageSup - (etat.DernierTirage + 1);
    RangeeStatsCombinaison rangee;
    rangee.ValeurRatio = ValeurRatioGraphique(etat.NbFois, longueur);
    auto &c = rangee.Colonnes;
    c[1] = QString::number(etat.NbFois);
    c[2] = mode == ModeRatio::Simple ? TexteRatioSimple(etat.NbFois, longueur)
                                     : QString::number(rangee.ValeurRatio);
    c[3] = ecart != longueur ? DateLongueTirage(base, etat.DernierTirage) : QStringLiteral("Jamais sorti ");
    c[4] = QString::number(ecart);
    c[5] = TexteMaximumFin(etat.EcartMax, etat.NbEcartMax, etat.FinEcartMax, largeur, largeur);
    c[6] = QString::number(etat.Suite);
    c[7] = TexteMaximumFin(etat.SuiteMax, etat.NbSuiteMax, etat.FinSuiteMax, largeur, largeur);
    return rangee;
}

std::vector<RangeeStatsCombinaison> StatsCombinaison(std::span<const std::uint16_t> numeros,
                                                     const BaseTirages &base, const TablesTirages &tables,
                                                     ModeRatio mode)
{
    const auto etats = EtatsCombinaison(numeros, tables);
    std::vector<RangeeStatsCombinaison> rangees;
    // Rows run from c = 0 to min(n, 5): 3 numbers give 4 rows, and 8 numbers give 6 rows.
    for (std::size_t c = 0; c <= std::min<std::size_t>(numeros.size(), 5); ++c) {
        rangees.push_back(RangeeIssue(etats[c], base, tables.TirageInf, tables.TirageSup, mode));
        rangees.back().Colonnes[0] = QString::number(c);
    }
    return rangees;
}

std::vector<RangeeStatsCombinaison> StatsCombinaisonNC(std::span<const std::uint16_t> numeros,
                                                       std::span<const std::uint16_t> chances,
                                                       const BaseTirages &base, const TablesTirages &tables,
                                                       bool baseRecente, int premierTirageChance,
                                                       ModeRatio mode)
{
    const auto etats = EtatsCombinaisonNC(numeros, chances, base, tables, baseRecente, premierTirageChance);
    std::vector<RangeeStatsCombinaison> rangees;
    for (std::size_t r = 0; r < etats.size(); ++r) {
        rangees.push_back(RangeeIssue(etats[r], base, tables.TirageInf, tables.TirageSup, mode));
        // States and fixed headers share the same order, so row r takes header r.
        rangees.back().Colonnes[0] = EntetesIssuesNC()[r];
    }
    return rangees;
}

QStringList LignesImpressionStats(const BaseTirages &base, int tirageInf, int tirageSup, const QString &titre,
                                  const QString &texteGrille)
{
    const auto titreCentre = [](const QString &texte) {
        return QStringLiteral("<center><b>") + texte + QStringLiteral("<BR><BR> </b></center>");
    };
    QStringList lignes = {
        titreCentre(QStringLiteral("Statistiques sur %1 tirages du %2 au %3")
                        .arg(tirageSup - tirageInf + 1)
                        .arg(DateLongueTirage(base, tirageInf - 1), DateLongueTirage(base, tirageSup - 1))),
        QStringLiteral(" "), titreCentre(titre), QStringLiteral(" ")};
    QString grille = texteGrille;
    // The lucky-number image cannot be printed as text, so its tag is replaced by words.
    grille.replace(ImageChance, QStringLiteral("Numéro Chance"));
    lignes += DecouperLignes(grille);
    return lignes;
}

const std::array<QString, NbIssuesNC> &EntetesIssuesNC()
{
    static const QString C = QStringLiteral(" + ") + ImageChance;
    static const std::array<QString, NbIssuesNC> entetes = {'5' + C,
                                                            QStringLiteral("5"),
                                                            '4' + C,
                                                            QStringLiteral("4"),
                                                            '3' + C,
                                                            QStringLiteral("3"),
                                                            '2' + C,
                                                            QStringLiteral("2"),
                                                            '1' + C,
                                                            '0' + C,
                                                            QStringLiteral("1"),
                                                            QStringLiteral("0")};
    return entetes;
}

std::optional<int> TirageCelluleStats(int colonne, const QString &texteEcart, const QString &texteCellule,
                                      int tirageInf, int tirageSup)
{
    bool ok = false;
    const int ecart = texteEcart.trimmed().toInt(&ok);
    // A gap equal to the interval length is how RangeeIssue writes an outcome that never came out,
    // so no draw is pointed to.
    if (!ok || ecart == tirageSup - tirageInf + 1)
        return std::nullopt;
    int tirage = 0;
    if (colonne == 3 || colonne == 4)
        tirage = tirageSup - ecart;
    else if (colonne == 5 || colonne == 7)
        tirage = LireTirageFin(texteCellule).toInt(&ok);
    // For any other column, tirage stays 0, and the range check rejects it whenever tirageInf is
    // at least 1. A failed parse of the end draw is rejected through ok.
    if (!ok || tirage < tirageInf || tirage > tirageSup)
        return std::nullopt;
    return tirage;
}
