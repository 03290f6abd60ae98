#include "ui/app/FiltresChamps.h"

#include <QHash>
#include <QSet>
#include <QStringList>

FiltreTouches FiltreTouchesDe(const QString &nomControle)
{
    static const QHash<QString, FiltreTouches> filtres = [] {
        QHash<QString, FiltreTouches> table;
        for (const char *nom :
             {"Edit24", "Edit1", "Edit26", "Edit30", "Edit27", "Edit23", "RxSpinEditGraphe"})
            table.insert(nom, FiltreTouches::SansSuppr);
        // Les bornes des combinaisons, le rang de départ du tri et le numéro de grille d'un
        // système ne prennent que des chiffres.
        QStringList chiffres = {"EditTirGlob", "EditRang", "Edit25"};
        for (int i = 2; i <= 19; ++i)
            chiffres.append(QStringLiteral("Edit%1").arg(i));
        for (const QString &nom : chiffres)
            table.insert(nom, FiltreTouches::Chiffres);
        // Le décalage d'impression a son propre filtre, le même que celui de la plage.
        table.insert("RxSpinEditStats", FiltreTouches::Plage);
        table.insert("RxSpinEditDecalageHaut", FiltreTouches::Plage);
        return table;
    }();
    return filtres.value(nomControle, FiltreTouches::Aucun);
}

bool PorteMenuCopier(const QString &nomControle)
{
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
    return noms.contains(nomControle);
}
