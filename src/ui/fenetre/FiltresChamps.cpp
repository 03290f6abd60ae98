/*
 * Looks up a control name in two fixed sets: the fields where Suppr is refused, and the fields
 * that carry the copy/paste menu.
 */
#include "ui/fenetre/FiltresChamps.h"

#include <QSet>

FiltreTouches FiltreTouchesDe(const QString &nomControle)
{
    // Les champs où la fenêtre refuse Suppr ; les autres filtres (chiffres seuls, plages) sont
    // ceux que l'onglet pose sur son champ.
    static const QSet<QString> sansSuppr = [] {
        QSet<QString> noms = {"EditTirGlob", "EditRang", "Edit24", "Edit1",  "Edit26",
                              "Edit30",      "Edit27",   "Edit23", "Edit25", "RxSpinEditGraphe"};
        for (int i = 2; i <= 19; ++i)
            noms.insert(QStringLiteral("Edit%1").arg(i));
        return noms;
    }();
    // Any name not in the set gets FiltreTouches::Aucun, and the match is exact and
    // case-sensitive.
    return sansSuppr.contains(nomControle) ? FiltreTouches::SansSuppr : FiltreTouches::Aucun;
}

bool PorteMenuCopier(const QString &nomControle)
{
    // This set holds every name of the Suppr set plus MaskEdit1, the other RxSpinEdit fields and
    // AdvStringGrid3; the loop again adds Edit2 to Edit19.
    static const QSet<QString> noms = [] {
        QSet<QString> table = {"Edit24",
                               "EditTirGlob",
                               "Edit1",
                               "MaskEdit1",
                               "Edit26",
                               "EditRang",
                               "Edit30",
                               "Edit27",
                               "Edit23",
                               "Edit25",
                               "RxSpinEditStats",
                               "RxSpinEditStats2",
                               "RxSpinEditStatsE",
                               "RxSpinEditStats2E",
                               "RxSpinEdit3",
                               "RxSpinEdit4",
                               "RxSpinEdit5",
                               "RxSpinEditDivListMem",
                               "RxSpinEditStats3",
                               "RxSpinEditStats32",
                               "RxSpinEditGraphe",
                               "RxSpinEditGraphe0",
                               "RxSpinEditDecalageHaut",
                               "RxSpinEditDecalageGauche",
                               "AdvStringGrid3"};
        for (int i = 2; i <= 19; ++i)
            table.insert(QStringLiteral("Edit%1").arg(i));
        return table;
    }();
    // Only a control name listed here gets the Copier/Coller menu, and the check is exact and
    // case-sensitive.
    return noms.contains(nomControle);
}
