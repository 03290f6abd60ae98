/*
 * Builds the display texts of the list commands and applies two rules. The first checks whether a
 * list's draw interval fits the base in service. The second copies the combinations of the
 * selected rows into the chosen grids until the grids reach their capacity.
 */
#include "core/lists/CommandesListes.h"

namespace
{

QString NomTampon(Tampon tampon)
{
    return tampon == Tampon::I    ? QStringLiteral("I")
           : tampon == Tampon::II ? QStringLiteral("II")
                                  : QStringLiteral("III");
}

} // namespace

QString TitreListeTampon(Tampon tampon)
{
    return QStringLiteral("Liste Tampon ") + NomTampon(tampon);
}

QString TitreListeTampon(Tampon tampon, int K)
{
    return TitreListeTampon(tampon) + QStringLiteral(" (%1 numéros)").arg(K);
}

QString TexteIntervalleListe(int tirageInf, int tirageSup)
{
    return QStringLiteral("%1 Tirages : [%2, %3]")
        .arg(tirageSup - tirageInf + 1)
        .arg(tirageInf)
        .arg(tirageSup);
}

QString TitreMenuListe(qsizetype selectionnees)
{
    if (selectionnees == 1)
        return QStringLiteral("1 combinaison sélectionnée");
    return QStringLiteral("%1 combinaisons sélectionnées").arg(selectionnees);
}

std::optional<QString> RefusIntervalleListe(const ListeCombinaisons &liste, int nbTirages)
{
    // An interval is accepted only when it starts at draw 1 or later, ends within nbTirages and is
    // not reversed. For example, [90, 110] against 100 draws is refused.
    if (liste.TirageInf() >= 1 && liste.TirageSup() <= nbTirages && liste.TirageInf() <= liste.TirageSup())
        return std::nullopt;
    return QStringLiteral("Cette liste a été calculée sur les tirages %1 à %2, que la base en service ne "
                          "contient pas (%3 tirages) : elle ne peut pas devenir la liste en mémoire.")
        .arg(liste.TirageInf())
        .arg(liste.TirageSup())
        .arg(nbTirages);
}

BilanCopieGrilles CopierVersGrilles(const ListeCombinaisons &liste, std::span<const int> rangees, double mise,
                                    EtatGrilles &grilles)
{
    BilanCopieGrilles bilan;
    for (const int rangee : rangees) {
        // Rows outside the list are skipped and are not counted.
        if (rangee < 0 || rangee >= liste.Nombre())
            continue;
        // Once the grids are full the loop stops, and the message counts only the copies made by
        // this call. For example, three copies before the limit give "3 combinaisons copiées...".
        if (int(grilles.GrillesChoix.size()) >= CapaciteGrilles) {
            bilan.Message = bilan.Copiees == 1
                                ? QStringLiteral("1 combinaison copiée...")
                                : QStringLiteral("%1 combinaisons copiées...").arg(bilan.Copiees);
            break;
        }
        const auto numeros = liste.Numeros(rangee);
        grilles.GrillesChoix.push_back({mise, std::vector<int>(numeros.begin(), numeros.end()), {}});
        ++bilan.Copiees;
    }
    // Grilles is replaced by the whole choice list, even when no row was copied.
    grilles.Grilles = grilles.GrillesChoix;
    return bilan;
}
