/*
 * Picks the colour of a list row from its text and the bounds, and decides which statistics cell
 * the last in-memory sort compared.
 */
#include "core/search/CouleursListes.h"

#include "core/search/ResultatsStockes.h"

#include <array>

CouleurLigne CouleurLigneListe(const QString &ligne, const BornesRecherche &bornes)
{
    if (ligne.contains(QLatin1Char('N')))
        return CouleurLigne::Rouge;
    const qsizetype ouvrante = ligne.indexOf(QLatin1Char('('));
    // The size comes from where the "(" sits: an index of 8 gives (8 + 1) / 3 = 3; with no "(" the
    // index is -1, K is 0, and the row is blue.
    const int K = int(ouvrante + 1) / 3;
    if (K < MinNumerosCombinaison || K > MaxNumerosCombinaison)
        return CouleurLigne::Bleu;
    const std::optional<int> compte = NbFoisLigne(ligne);
    if (!compte)
        return CouleurLigne::Noir;
    // Sup is tested first, so when Inf equals Sup the row is blue.
    if (*compte == bornes.Bornes[std::size_t(K - MinNumerosCombinaison)].Sup)
        return CouleurLigne::Bleu;
    if (*compte == bornes.Bornes[std::size_t(K - MinNumerosCombinaison)].Inf)
        return CouleurLigne::Vert;
    return CouleurLigne::Noir;
}

Surlignage SurlignageStats(const EtatSurlignage &e, int colonne, int rangee, const QString &sortis)
{
    // CritereTri 0 to 4 selects the column that the criterion highlights.
    static constexpr std::array<int, 5> ColonneCritere = {1, 4, 5, 6, 7};
    const int type = e.Tri.TypeTriMemoire;
    if (e.Mode == ModeCombinaisons::Etat::PlusOuMoinsSorties || (type != 0 && type != 1) ||
        !e.CombinaisonEnMemoire || e.CritereTri < 0 || e.CritereTri > 4 ||
        colonne != ColonneCritere[std::size_t(e.CritereTri)] || rangee <= 0)
        return Surlignage::Aucun;
    bool ok = false;
    // A cell that is not a number becomes -1.
    int s = sortis.trimmed().toInt(&ok);
    if (!ok)
        s = -1;
    if (type == 0)
        return s == (e.K <= 5 ? e.K : 5) ? Surlignage::RangDepart : Surlignage::Aucun;
    // The stored start rank is read as a signed 16-bit value.
    const int depart = std::int16_t(e.Tri.RangDebutTriMemoire);
    bool compare = false;
    // Mode 2 compares ranks 0 to depart. Mode 1 compares ranks from PremierRangGain to depart when
    // K is below 8, and for K from 8 to 10 it compares rank 0 and ranks 5 to depart, so with
    // depart 5 only ranks 0 and 5 are compared.
    if (e.Tri.ModeStockageTriMemoire == 2)
        compare = s >= 0 && s <= depart;
    else if (e.Tri.ModeStockageTriMemoire == 1 && e.K < 8)
        compare = s >= e.PremierRangGain && s <= depart;
    else if (e.Tri.ModeStockageTriMemoire == 1 && e.K <= 10)
        compare = s == 0 || (s >= 5 && s <= depart);
    if (!compare)
        return Surlignage::Aucun;
    return s == depart ? Surlignage::RangDepart : Surlignage::RangInferieur;
}
