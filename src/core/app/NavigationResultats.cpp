/*
 * Decides which draw the Results tab shows, from the chosen date, the number typed and the 1er/2nd
 * choice. A date is looked up with ChercherTirageParDate. A date without a draw empties the number
 * and sets dateSansTirage_, and indexTirageAffiche_ keeps the index that the search reports.
 * Number text goes through AfficherNumero, which clamps it to the table and brings the date and
 * the 1er/2nd choice into line with the record shown. Each call reads the base through
 * SourceNavigation, so the model keeps no copy of the base.
 */
#include "core/app/NavigationResultats.h"

#include "core/app/Formats.h"

#include <algorithm>
#include <cstdint>

bool PeutAvoirSecondTirage(int cle, bool baseRecente)
{
    // In a base that is not recent, dates before DateBaseRecente can have a second draw, as can
    // any date from DateSecondTirage on.
    return cle >= DateSecondTirage || (!baseRecente && cle < DateBaseRecente);
}

NavigationResultats::NavigationResultats(bool baseRecente)
    : baseRecente_(baseRecente), date_(QDate::currentDate())
{
}

bool NavigationResultats::BouleChanceVisible() const
{
    // The chance ball shows only for « 1er » on a date from DateBaseRecente on.
    return tirageDuJour_ == 0 && Cle() >= DateBaseRecente;
}

void NavigationResultats::Montrer(const BaseTirages &base, int n)
{
    tirageAffiche_ = n;
    quatreRangs_ = EstSecondTirage(base.Tirages[n]);
}

void NavigationResultats::ChoisirDate(const SourceNavigation &source, const QDate &date)
{
    const BaseTirages &base = source.Base;
    date_ = date;
    const int cle = Cle();
    int insertion = -1;
    int idx = ChercherTirageParDate(base.Tirages.data(), cle, base.NbTirages, insertion);
    if (idx == -1) {
        indexTirageAffiche_ = insertion;
        DateVide();
        return;
    }
    const auto &t = base.Tirages;
    // If « 2nd » is chosen but the found record is not a second draw, the next record is taken
    // when it has the same date; otherwise the choice falls back to « 1er ». If « 1er » is chosen,
    // the record is not a first draw and the previous record has another date, the day has only a
    // second draw, so « 2nd » is chosen.
    if (tirageDuJour_ == 1 && t[idx].TirageDuJour != 2) {
        if (idx + 1 < base.NbTirages && t[idx + 1].Date == cle)
            ++idx;
        else
            tirageDuJour_ = 0;
    } else if (tirageDuJour_ == 0 && t[idx].TirageDuJour != 1 && !(idx >= 1 && t[idx - 1].Date == cle)) {
        tirageDuJour_ = 1;
    }
    dateSansTirage_ = false;
    // The number shown is the index plus one.
    texte_ = QString::number(idx + 1);
    Montrer(base, idx);
}

void NavigationResultats::DateVide()
{
    // Le tableau des rapports reste celui du jour affiché, sauf quand « 2nd » n'a
    // pas de sens pour cette date.
    tirageAffiche_ = -1;
    texte_.clear();
    // A « 2nd » choice that the new date cannot have falls back to « 1er », with three-rank
    // prizes.
    if (tirageDuJour_ == 1 && !PeutAvoirSecondTirage(Cle(), baseRecente_)) {
        tirageDuJour_ = 0;
        quatreRangs_ = false;
    }
    dateSansTirage_ = true;
}

void NavigationResultats::EcrireNumero(const BaseTirages &base, const QString &texte)
{
    // Unchanged text leaves the display as it is.
    if (texte == texte_)
        return;
    texte_ = texte;
    AfficherNumero(base);
}

Resultat<bool> NavigationResultats::ChangerNumero(const SourceNavigation &source, const QString &texte)
{
    // Text that is not a number is refused before texte_ changes. Empty text, or any text after a
    // date without a draw, is taken without this check.
    if (!texte.trimmed().isEmpty() && !dateSansTirage_) {
        const auto valeur = LireEntier(texte);
        if (!valeur)
            return Resultat<bool>::Erreur(valeur.erreur());
    }
    texte_ = texte;
    AfficherNumero(source.Base);
    return true;
}

void NavigationResultats::AfficherNumero(const BaseTirages &base)
{
    if (dateSansTirage_) {
        dateSansTirage_ = false;
        // After a date without a draw, the number becomes the reported index plus one. With index
        // -1 the text is « 0 », which the clamp below turns into the first record.
        texte_ = QString::number(static_cast<std::int16_t>(indexTirageAffiche_ + 1));
    }
    // Empty text keeps the record already shown.
    if (texte_.trimmed().isEmpty() || base.NbTirages == 0)
        return;
    const auto valeur = LireEntier(texte_);
    if (!valeur)
        return;
    // Un numéro sous 1 montre le premier tirage, au-delà du dernier le dernier.
    const int n = std::clamp(valeur.valeur() - 1, 0, base.NbTirages - 1);
    // Rewrites the text in its clamped form: « 0 » becomes « 1 », and « 999 » with 500 records
    // becomes « 500 ».
    texte_ = QString::number(n + 1);
    // The 1er/2nd choice and the date follow the record shown.
    tirageDuJour_ = base.Tirages[n].TirageDuJour == 2 ? 1 : 0;
    Montrer(base, n);
    if (const auto date = EntierVersDate(base.Tirages[n].Date))
        date_ = *date;
}

void NavigationResultats::Reafficher(const SourceNavigation &source)
{
    AfficherNumero(source.Base);
}

void NavigationResultats::MontrerInsertion(int n)
{
    texte_ = QString::number(n + 1);
    tirageAffiche_ = n;
    dateSansTirage_ = false;
}

void NavigationResultats::PreparerSaisie(int n, bool quatreRangs)
{
    // Le tirage manquant du jour sera saisi après l'enregistrement n.
    indexTirageAffiche_ = n;
    texte_.clear();
    tirageAffiche_ = -1;
    quatreRangs_ = quatreRangs;
    dateSansTirage_ = true;
}

void NavigationResultats::EntrerNumero(const SourceNavigation &source)
{
    if (dateSansTirage_)
        AfficherNumero(source.Base);
}

void NavigationResultats::ChoisirTirageDuJour(const SourceNavigation &source, int choix)
{
    const BaseTirages &base = source.Base;
    tirageDuJour_ = choix;
    const int cle = Cle();
    const auto &t = base.Tirages;
    if (texte_.isEmpty()) {
        int insertion = -1;
        const int idx = ChercherTirageParDate(t.data(), cle, base.NbTirages, insertion);
        if (idx == -1)
            indexTirageAffiche_ = insertion;
        if (idx != -1) {
            // A record found for the date is shown only if its kind (1 or 2) matches choix + 1.
            if (t[idx].TirageDuJour == choix + 1)
                EcrireNumero(base, QString::number(idx + 1));
        } else if (choix == 1) {
            if (!PeutAvoirSecondTirage(cle, baseRecente_))
                tirageDuJour_ = 0;
            else if (cle >= DateSecondTirage)
                quatreRangs_ = true;
        } else {
            quatreRangs_ = false;
        }
        return;
    }
    const auto numero = LireEntier(texte_);
    if (!numero)
        return;
    const int n = std::clamp(numero.valeur() - 1, 0, base.NbTirages - 1);
    if (t[n].TirageDuJour == choix + 1)
        return;
    // In update mode, « 2nd » shows the next record if it shares the date. Otherwise it prepares
    // an entry where a second draw is allowed, or falls back to « 1er ». « 1er » shows the
    // previous same-date record, or prepares an entry from n.
    if (source.MiseAJour) {
        if (choix == 1 && n + 1 < base.NbTirages && t[n + 1].Date == cle)
            EcrireNumero(base, QString::number(n + 2));
        else if (choix == 1 &&
                 (cle >= DateSecondTirage || (!baseRecente_ && n + 1 < source.PremierTirageChance)))
            PreparerSaisie(n, cle >= DateSecondTirage);
        else if (choix == 1)
            tirageDuJour_ = 0;
        else if (n >= 1 && t[n - 1].Date == cle)
            EcrireNumero(base, QString::number(n));
        else
            PreparerSaisie(n, false);
        return;
    }
    // At the end of the base, m = NbTirages and the number n + 2 is written, which AfficherNumero
    // clamps back to record n and its own kind.
    if (choix == 1) {
        int m = n + 1;
        if (m < base.NbTirages && t[m].Date != cle) {
            m = n;
            tirageDuJour_ = 0;
        }
        EcrireNumero(base, QString::number(m + 1));
    } else if (n >= 1 && t[n - 1].Date == cle) {
        EcrireNumero(base, QString::number(n));
    } else {
        // The day has only a second draw, so the choice moves to « 2nd ». The text is usually
        // unchanged, so nothing is redrawn.
        tirageDuJour_ = 1;
        EcrireNumero(base, QString::number(n + 1));
    }
}
