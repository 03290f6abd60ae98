#include "core/app/NavigationResultats.h"

#include "core/app/Formats.h"

#include <algorithm>
#include <cstdint>

bool PeutAvoirSecondTirage(int cle, bool baseRecente)
{
    return cle >= DateSecondTirage || (!baseRecente && cle < DateBaseRecente);
}

NavigationResultats::NavigationResultats(const BaseTirages &base, bool baseRecente)
    : base_(base), baseRecente_(baseRecente), date_(QDate::currentDate())
{
}

bool NavigationResultats::BouleChanceVisible() const
{
    return tirageDuJour_ == 0 && Cle() >= DateBaseRecente;
}

void NavigationResultats::Montrer(int n)
{
    tirageAffiche_ = n;
    quatreRangs_ = EstSecondTirage(base_.Tirages[n]);
}

void NavigationResultats::ChoisirDate(const QDate &date)
{
    date_ = date;
    const int cle = Cle();
    int insertion = -1;
    int idx = ChercherTirageParDate(base_.Tirages.data(), cle, base_.NbTirages, insertion);
    if (idx == -1) {
        indexTirageAffiche_ = insertion;
        DateVide();
        return;
    }
    const auto &t = base_.Tirages;
    if (tirageDuJour_ == 1 && t[idx].TirageDuJour != 2) {
        if (idx + 1 < base_.NbTirages && t[idx + 1].Date == cle)
            ++idx;
        else
            tirageDuJour_ = 0;
    } else if (tirageDuJour_ == 0 && t[idx].TirageDuJour != 1 && !(idx >= 1 && t[idx - 1].Date == cle)) {
        tirageDuJour_ = 1;
    }
    dateSansTirage_ = false;
    texte_ = QString::number(idx + 1);
    Montrer(idx);
}

void NavigationResultats::DateVide()
{
    // Le tableau des rapports reste celui du jour affiché, sauf quand « 2nd » n'a
    // pas de sens pour cette date.
    tirageAffiche_ = -1;
    texte_.clear();
    if (tirageDuJour_ == 1 && !PeutAvoirSecondTirage(Cle(), baseRecente_)) {
        tirageDuJour_ = 0;
        quatreRangs_ = false;
    }
    dateSansTirage_ = true;
}

void NavigationResultats::EcrireNumero(const QString &texte)
{
    if (texte == texte_)
        return;
    texte_ = texte;
    AfficherNumero();
}

Resultat<bool> NavigationResultats::ChangerNumero(const QString &texte)
{
    if (!texte.trimmed().isEmpty() && !dateSansTirage_) {
        const auto valeur = LireEntier(texte);
        if (!valeur)
            return Resultat<bool>::Erreur(valeur.erreur());
    }
    texte_ = texte;
    AfficherNumero();
    return true;
}

void NavigationResultats::AfficherNumero()
{
    if (dateSansTirage_) {
        dateSansTirage_ = false;
        texte_ = QString::number(static_cast<std::int16_t>(indexTirageAffiche_ + 1));
    }
    if (texte_.trimmed().isEmpty() || base_.NbTirages == 0)
        return;
    const auto valeur = LireEntier(texte_);
    if (!valeur)
        return;
    // Un numéro sous 1 montre le premier tirage, au-delà du dernier le dernier.
    const int n = std::clamp(valeur.valeur() - 1, 0, base_.NbTirages - 1);
    texte_ = QString::number(n + 1);
    tirageDuJour_ = base_.Tirages[n].TirageDuJour == 2 ? 1 : 0;
    Montrer(n);
    if (const auto date = EntierVersDate(base_.Tirages[n].Date))
        date_ = *date;
}

void NavigationResultats::Reafficher()
{
    AfficherNumero();
}

void NavigationResultats::SuivreModeMiseAJour(const ModeResultats *mode, const int *premierTirageChance)
{
    mode_ = mode;
    premierTirageChance_ = premierTirageChance;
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

void NavigationResultats::EntrerNumero()
{
    if (dateSansTirage_)
        AfficherNumero();
}

void NavigationResultats::ChoisirTirageDuJour(int choix)
{
    tirageDuJour_ = choix;
    const int cle = Cle();
    const auto &t = base_.Tirages;
    if (texte_.isEmpty()) {
        int insertion = -1;
        const int idx = ChercherTirageParDate(t.data(), cle, base_.NbTirages, insertion);
        if (idx == -1)
            indexTirageAffiche_ = insertion;
        if (idx != -1) {
            if (t[idx].TirageDuJour == choix + 1)
                EcrireNumero(QString::number(idx + 1));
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
    const int n = std::clamp(numero.valeur() - 1, 0, base_.NbTirages - 1);
    if (t[n].TirageDuJour == choix + 1)
        return;
    if (mode_ && mode_->Est(ModeResultats::Etat::MiseAJour)) {
        if (choix == 1 && n + 1 < base_.NbTirages && t[n + 1].Date == cle)
            EcrireNumero(QString::number(n + 2));
        else if (choix == 1 && (cle >= DateSecondTirage || (!baseRecente_ && n + 1 < *premierTirageChance_)))
            PreparerSaisie(n, cle >= DateSecondTirage);
        else if (choix == 1)
            tirageDuJour_ = 0;
        else if (n >= 1 && t[n - 1].Date == cle)
            EcrireNumero(QString::number(n));
        else
            PreparerSaisie(n, false);
        return;
    }
    if (choix == 1) {
        int m = n + 1;
        if (m < base_.NbTirages && t[m].Date != cle) {
            m = n;
            tirageDuJour_ = 0;
        }
        EcrireNumero(QString::number(m + 1));
    } else if (n >= 1 && t[n - 1].Date == cle) {
        EcrireNumero(QString::number(n));
    } else {
        tirageDuJour_ = 1;
        EcrireNumero(QString::number(n + 1));
    }
}
