/*
 * Works out which tri controls apply from the storage mode and K, clamps the typed start rank, and
 * gives the text for the deep sort.
 */
#include "core/lists/OptionsTri.h"

#include <algorithm>

DispositionTri DispositionOptionsTri(int modeStockage, int K, int premierRangGain)
{
    DispositionTri d;
    const int haut = std::min(K, 5);
    // Mode 2 always has ranks; mode 1 has them only above two numbers.
    d.Rangs = (modeStockage == 1 && K > 2) || modeStockage == 2;
    d.RangMaximum = d.RangPosition = haut;
    // For mode 1, K 5 and premierRangGain 3, the range is 3 to 5; mode 2 gives 0 to 5. Without
    // ranks, minimum equals maximum, so the rank is fixed.
    d.RangMinimum = !d.Rangs ? haut : modeStockage == 1 ? std::min(premierRangGain, haut) : 0;
    return d;
}

int BornerRangTri(const QString &texte, int precedent, int minimum, int maximum)
{
    bool ok = false;
    const int rang = texte.trimmed().toInt(&ok);
    if (!ok)
        return precedent;
    // std::max keeps clamp's lower bound at or below its upper bound; when maximum < minimum, the
    // result is minimum.
    return std::clamp(rang, minimum, std::max(minimum, maximum));
}

QString TexteTriProfondeur(int modeStockage)
{
    if (modeStockage == 1)
        return QStringLiteral("Tri approfondi des combinaisons sur les rangs de gain uniquement");
    if (modeStockage == 2)
        return QStringLiteral("Tri approfondi des combinaisons sur tous les rangs");
    return {};
}
