/*
 * Helpers for typing a play receipt: the JOKER+ option code, the remaining-numbers prompt, the
 * draw-day test, and merging a new receipt after a saved one.
 */
#include "core/grids/SaisieRecu.h"

int OptionJoker(int indiceMise, bool plusOuMoins1)
{
    // The first term is the checked-stake index plus one, and +ou-1 adds two, so codes run 1 to 4;
    // for example, index 1 with +ou-1 gives 1 + 1 + 2 = 4.
    return indiceMise + 1 + (plusOuMoins1 ? 2 : 0);
}

QString TexteNumerosRestants(int restants)
{
    // Only exactly 1 takes the singular; 0 gives "0 Numéros restant à saisir".
    return restants == 1 ? QStringLiteral("1 Numéro restant à saisir")
                         : QStringLiteral("%1 Numéros restant à saisir").arg(restants);
}

bool JourDeTirage(const QDate &date)
{
    // dayOfWeek gives 1 for Monday to 7 for Sunday, and 0 for an invalid date, which matches no
    // draw day.
    const int jour = date.dayOfWeek();
    return jour == Qt::Monday || jour == Qt::Wednesday || jour == Qt::Saturday;
}

Resultat<ContenuRecu> FusionnerRecus(const ContenuRecu &existant, const ContenuRecu &nouveau)
{
    // The combined sizes are checked before anything is copied, so a refused merge changes neither
    // receipt; a total exactly equal to the capacity is accepted.
    if (existant.Grilles.size() + nouveau.Grilles.size() > static_cast<std::size_t>(CapaciteGrilles) ||
        existant.Jokers.size() + nouveau.Jokers.size() > static_cast<std::size_t>(CapaciteJokers))
        return Resultat<ContenuRecu>::Erreur(MessageCapaciteGrilles);
    // Starting from a copy of the existing receipt keeps its grids and entries ahead of the new
    // ones.
    ContenuRecu fusion = existant;
    fusion.Grilles.insert(fusion.Grilles.end(), nouveau.Grilles.begin(), nouveau.Grilles.end());
    fusion.Jokers.insert(fusion.Jokers.end(), nouveau.Jokers.begin(), nouveau.Jokers.end());
    return fusion;
}
