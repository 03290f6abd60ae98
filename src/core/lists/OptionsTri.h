#pragma once
// Options de tri de la liste en mémoire : disposition des contrôles du tri approfondi et
// rang de départ de ce tri.

#include <QString>

// Le rang de départ va de RangMinimum à RangMaximum (au plus 5 : un tirage tient cinq
// numéros) ; Rangs : les fiches ont des blocs sous le rang le plus haut (mode 1 au-delà de
// deux numéros, ou mode 2), et « &Rangs », « &Profondeur » et le rang ont un sens.
struct DispositionTri {
    bool Rangs = false;
    int RangMinimum = 0;
    int RangMaximum = 0;
    int RangPosition = 0;
    bool operator==(const DispositionTri &) const = default;
};
DispositionTri DispositionOptionsTri(int modeStockage, int K, int premierRangGain);

// Le rang écrit, ramené dans ses limites ; un texte qui n'est pas un nombre garde le rang
// d'avant.
int BornerRangTri(const QString &texte, int precedent, int minimum, int maximum);

// Textes du type de tri actif.
inline const QString TexteTriSimple = QStringLiteral("Tri simple des combinaisons selon le premier rang");
inline const QString TexteTriGains = QStringLiteral("Tri des combinaisons ayant le plus ou moins rapporté");
// Tri approfondi : sur les rangs de gain (mode 1) ou sur tous les rangs (mode 2) ; vide en
// mode 0 (le texte ne change pas).
QString TexteTriProfondeur(int modeStockage);
