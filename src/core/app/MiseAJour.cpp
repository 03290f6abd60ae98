/*
 * Inserts, checks, builds and deletes records of the draw table, and reads the cells of the prize
 * table. InsererTirage makes room by shifting records up and renumbering the later draw days of
 * the year. The new slot keeps a copy of the record that was there until ConstruireTirage writes
 * the validated record into it. InsererTirage and SupprimerTirage both keep premierTirageChance,
 * an index into the table, in step with the shift when the base is not recent.
 * NombreCelluleRapport strips the formatting that ValiderCelluleRapport writes, so a formatted
 * cell can be read again.
 */
#include "core/app/MiseAJour.h"

#include "core/app/Formats.h"

#include <algorithm>

int NumeroJourTirage(const TTirage &tirage)
{
    // The last three digits of the identifier: 2023045 gives day 45.
    return tirage.NumeroTirage % 1000;
}

int AnneeTirage(const TTirage &tirage)
{
    // The integer date divided by 10000 gives its year, as the insertion does with the key.
    return tirage.Date / 10000;
}

bool ChancesPermises(int cle, bool second, bool baseRecente)
{
    // In a base that is not recent, no date before DateBaseRecente carries a chance.
    if (!baseRecente && cle < DateBaseRecente)
        return false;
    // A second draw on or after DateSecondTirage never carries a chance.
    return !(second && cle >= DateSecondTirage);
}

bool AjoutLibrePossible(int tirageAffiche, int nbTirages)
{
    // A shown record is modified in place, so only a new record needs a free slot.
    return tirageAffiche >= 0 || nbTirages < CapaciteTirages;
}

bool ChanceRequise(int cle, bool second, bool baseRecente, int n, int premierTirageChance)
{
    // The same rule as ChancesPermises, except that the old-base cut is by index against
    // premierTirageChance instead of by date.
    return !((second && cle >= DateSecondTirage) || (!baseRecente && n < premierTirageChance));
}

Resultat<InsertionTirage> InsererTirage(BaseTirages &base, int indexAffiche, int cle, bool second,
                                        bool baseRecente, int &premierTirageChance)
{
    // Checked before anything moves, so a refusal leaves the base untouched; the shift below also
    // writes one slot past the last record.
    if (base.NbTirages >= CapaciteTirages)
        return Resultat<InsertionTirage>::Erreur(
            QStringLiteral(
                "La table des tirages est pleine (%1 tirages) : supprimez un enregistrement avant d'en "
                "ajouter un.")
                .arg(CapaciteTirages));
    auto &t = base.Tirages;
    const int i = indexAffiche;
    InsertionTirage insertion;
    insertion.Annee = cle / 10000;
    // The shown record has the same date, so the new record is the other draw of that day and
    // shares its day number.
    const bool memeJour = i >= 0 && i < base.NbTirages && t[i].Date == cle;
    if (memeJour) {
        // Second tirage après le premier, ou premier avant le second, du même jour.
        insertion.Position = second ? i : i - 1;
        insertion.NumeroJour = NumeroJourTirage(t[i]);
    } else {
        // Un nouveau jour de tirage : le numéro suit celui du tirage d'avant dans l'année,
        // sinon il prend celui du tirage d'après dans l'année, sinon c'est le premier.
        insertion.Position = i;
        const int suivant = i + 1;
        // i is -1 when the date comes before every record; the test on i skips t[i] and only the
        // next record is looked at.
        if (i >= 0 && AnneeTirage(t[i]) == insertion.Annee)
            insertion.NumeroJour = NumeroJourTirage(t[i]) + 1;
        else if (suivant < base.NbTirages && AnneeTirage(t[suivant]) == insertion.Annee)
            insertion.NumeroJour = NumeroJourTirage(t[suivant]);
        else
            insertion.NumeroJour = 1;
    }
    const int pos = insertion.Position;
    // Walks down from the end so that each record is copied before its slot is overwritten; slot
    // pos + 1 ends up holding a copy of its old record.
    for (int k = base.NbTirages - 1; k >= pos + 1; --k) {
        t[k + 1] = t[k];
        base.Rapports[k + 1] = base.Rapports[k];
        // Checked on the moved copy: a new day shifts the number of each later draw of the same
        // year by one. A same-day partner shares its number, so nothing is renumbered.
        if (!memeJour && AnneeTirage(t[k + 1]) == insertion.Annee)
            ++t[k + 1].NumeroTirage;
    }
    ++base.NbTirages;
    // The index of the first record with a chance moves with the records above the insertion.
    if (!baseRecente && pos < premierTirageChance)
        ++premierTirageChance;
    return insertion;
}

RefusValidation VerifierValidation(const SaisieValidation &saisie)
{
    // The tests run in the order of the enum, and the first failure is the one reported.
    if (saisie.NbNumeros < 5)
        return RefusValidation::CinqNumeros;
    if (saisie.ChanceRequise && !saisie.ChancePressee)
        return RefusValidation::UneChance;
    if (saisie.ChampsRapportsVides)
        return RefusValidation::ChampsRapports;
    if (saisie.JokerIncomplet)
        return RefusValidation::Joker;
    return RefusValidation::Aucun;
}

std::pair<QString, QString> TexteRefus(RefusValidation refus)
{
    switch (refus) {
    case RefusValidation::CinqNumeros:
        return {QStringLiteral("5 numéros par tirage..."), QString()};
    case RefusValidation::UneChance:
        return {QStringLiteral("1 chance par tirage..."), QString()};
    case RefusValidation::ChampsRapports:
        return {QStringLiteral("Tous les champs du tableau des rapports ne sont pas remplis."),
                QStringLiteral("Veuillez tous les renseigner.")};
    case RefusValidation::Joker:
        return {QStringLiteral("Erreur de saisie, Numéro Joker+..."), QString()};
    case RefusValidation::Aucun:
        break;
    }
    // Aucun gives an empty pair: there is no message.
    return {};
}

TTirage ConstruireTirage(const std::array<int, 5> &numeros, int chance, const QDate &date, int annee,
                         int numeroJour, bool second, int joker)
{
    TTirage tirage{};
    std::copy(numeros.begin(), numeros.end(), tirage.Numeros);
    tirage.Chance = chance;
    // The date is counted in days from 30 December 1899 after adding two months, so 25 January
    // 2023 is counted as 25 March 2023.
    static const QDate origine(1899, 12, 30);
    tirage.DatePlusDeuxMois = static_cast<std::int32_t>(origine.daysTo(date.addMonths(2)));
    // The year 2023 with day 45 gives 2023045.
    tirage.NumeroTirage = annee * 1000 + numeroJour;
    tirage.Date = DateVersEntier(date);
    tirage.TirageDuJour = second ? 2 : 1;
    tirage.JokerPlus = joker;
    return tirage;
}

Resultat<bool> SupprimerTirage(BaseTirages &base, int n, bool baseRecente, int &premierTirageChance)
{
    // Refused when two records or fewer are left.
    if (base.NbTirages <= 2)
        return Resultat<bool>::Erreur(
            QStringLiteral("La base doit contenir au moins 2 tirages : cet enregistrement "
                           "ne peut pas être supprimé."));
    if (n < 0 || n >= base.NbTirages)
        return Resultat<bool>::Erreur(QStringLiteral("Aucun enregistrement n'est affiché."));
    // Shifts each later record down one slot, then clears the slot that is freed at the end.
    for (int k = n; k + 1 < base.NbTirages; ++k) {
        base.Tirages[k] = base.Tirages[k + 1];
        base.Rapports[k] = base.Rapports[k + 1];
    }
    --base.NbTirages;
    base.Tirages[base.NbTirages] = TTirage{};
    base.Rapports[base.NbTirages] = TRapport{};
    // The deleted record came before the first record with a chance, so that index moves down with
    // the shift.
    if (!baseRecente && n < premierTirageChance)
        --premierTirageChance;
    return true;
}

QString NombreCelluleRapport(const QString &texte, const QString &monnaie)
{
    QString nombre = texte.trimmed();
    // The currency is removed only at the end of the trimmed text. Spaces and non-breaking spaces
    // are then removed, so « 1 234,50 € » gives « 1234,50 ».
    if (!monnaie.isEmpty() && nombre.endsWith(monnaie))
        nombre.chop(monnaie.size());
    return nombre.remove(SeparateurMilliers).remove(QLatin1Char(' '));
}

Resultat<QString> ValiderCelluleRapport(TRapport &rapport, int rang, int colonne, const QString &texte,
                                        const QString &monnaie)
{
    // Le texte déjà mis en forme se relit.
    const QString nombre = NombreCelluleRapport(texte, monnaie);
    // rang must be from 1 to 9; it is not checked here.
    TRapportRang &r = rapport.Rangs[rang - 1];
    if (colonne == 1) {
        // On an error, the function returns before r is written, so the stored value is unchanged.
        const auto gagnants = LireEntierBorne(nombre, 0, MaxGagnantsRang);
        if (!gagnants)
            return Resultat<QString>::Erreur(gagnants.erreur());
        r.Gagnants = gagnants.valeur();
        const QString t = FormatEntierGroupe(r.Gagnants);
        // FormatEntierGroupe gives an empty text for 0, so the cell shows « 0 » instead.
        return t.isEmpty() ? QStringLiteral("0") : t;
    }
    const auto valeur = LireReelBorne(nombre, 0.0, MaxRapportRang);
    if (!valeur)
        return Resultat<QString>::Erreur(valeur.erreur());
    r.Rapport = valeur.valeur();
    // 1234.5 with « € » gives « 1 234,50 € ». NombreCelluleRapport turns this back into « 1234,50
    // ».
    return FormatMontant(r.Rapport) + QLatin1Char(' ') + monnaie;
}
