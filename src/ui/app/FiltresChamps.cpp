/*
 * Maps a control's object name to the extra key filter the main window adds to it and to whether
 * it carries the copy/paste menu. Each answer comes from a lookup table built once, on the first
 * call, and reused afterwards. Names that are not in a table get FiltreTouches::Aucun or false.
 */
#include "ui/app/FiltresChamps.h"

#include <QHash>
#include <QSet>
#include <QStringList>

FiltreTouches FiltreTouchesDe(const QString &nomControle)
{
    // The immediately invoked lambda fills a function-local static, so the table is built on the
    // first call only.
    static const QHash<QString, FiltreTouches> filtres = [] {
        // S'ajoutent aux filtres que les onglets posent sur leurs champs (les chiffres seuls,
        // les plages).
        QHash<QString, FiltreTouches> table;
        QStringList sansSuppr = {"EditTirGlob", "EditRang", "Edit24", "Edit1",  "Edit26",
                                 "Edit30",      "Edit27",   "Edit23", "Edit25", "RxSpinEditGraphe"};
        // Adds Edit2 through Edit19, 18 names, to the ten listed, so 28 names get SansSuppr.
        for (int i = 2; i <= 19; ++i)
            sansSuppr.append(QStringLiteral("Edit%1").arg(i));
        for (const QString &nom : sansSuppr)
            table.insert(nom, FiltreTouches::SansSuppr);
        // RxSpinEditStats is the only name that gets Plage.
        table.insert("RxSpinEditStats", FiltreTouches::Plage);
        return table;
    }();
    // Matching is exact and case-sensitive; an unknown name falls back to Aucun.
    return filtres.value(nomControle, FiltreTouches::Aucun);
}

bool PorteMenuCopier(const QString &nomControle)
{
    // Holds 25 listed names plus Edit2 to Edit19, 43 in all; every name that FiltreTouchesDe
    // filters is also in this set.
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
    // An unlisted name, including an empty one, gives false.
    return noms.contains(nomControle);
}
