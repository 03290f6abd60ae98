/*
 * Helpers over the draw table: they build the compiled base and test whether a draw is a first or
 * second draw around DateSecondTirage. They also convert between QDate and yyyymmdd integer keys,
 * search draws by date, and split a JOKER+ number into its digits or join them back.
 */
#include "core/app/Tirages.h"

BaseTirages BaseCompilee()
{
    BaseTirages base;
    base.Tirages = TiragesCompiles();
    base.Rapports = RapportsCompiles();
    base.NbTirages = CapaciteTirages;
    return base;
}

bool EstPremierTirage(const TTirage &tirage)
{
    // Before the cut-off date every draw counts as a first draw, whatever its TirageDuJour.
    return tirage.Date < DateSecondTirage || tirage.TirageDuJour == 1;
}

bool EstSecondTirage(const TTirage &tirage)
{
    return tirage.Date >= DateSecondTirage && tirage.TirageDuJour == 2;
}

int DateVersEntier(const QDate &date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

std::optional<QDate> EntierVersDate(int cle)
{
    const int annee = cle / 10000;
    // For example, key 20191104 splits into year 2019, month 11, day 4.
    const int mois = (cle - annee * 10000) / 100;
    const int jour = cle - annee * 10000 - mois * 100;
    const QDate date(annee, mois, jour);
    // Keys that give an impossible date, or a year below 1, produce no date.
    if (!date.isValid() || annee < 1)
        return std::nullopt;
    return date;
}

int ChercherTirageParDate(const TTirage *tirages, int cle, int n, int &insertion)
{
    // A linear scan that assumes ascending dates. It returns the first entry with an equal date
    // and stops at the first later one, so the insertion index points just before it.
    for (int i = 0; i < n; ++i) {
        if (tirages[i].Date == cle)
            return i;
        if (tirages[i].Date > cle) {
            insertion = i - 1;
            return -1;
        }
    }
    insertion = n - 1;
    return -1;
}

void DecomposerNumeroJoker(int numero, int chiffres[7])
{
    int diviseur = 1000000;
    int reste = numero;
    for (int i = 0; i < 7; ++i) {
        // The digits are taken from 10^6 downward, so 280745 gives 0,2,8,0,7,4,5.
        chiffres[i] = reste / diviseur;
        reste %= diviseur;
        diviseur /= 10;
    }
}

int ComposerNumeroJoker(const std::array<int, 7> &chiffres)
{
    int numero = 0;
    for (int chiffre : chiffres)
        numero = numero * 10 + chiffre;
    return numero;
}
