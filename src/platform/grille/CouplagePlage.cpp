#include "platform/grille/CouplagePlage.h"

#include "platform/grille/EditeurNumerique.h"

#include <QSignalBlocker>

CouplagePlage::CouplagePlage(EditeurNumerique *premier, EditeurNumerique *dernier, QObject *parent)
    : QObject(parent), premier_(premier), dernier_(dernier)
{
    connect(premier_, &QLineEdit::textChanged, this, &CouplagePlage::PremierChange);
    connect(dernier_, &QLineEdit::textChanged, this, &CouplagePlage::DernierChange);
}

std::optional<int> CouplagePlage::Lire(const QString &texte)
{
    if (texte.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok);
    if (!ok) {
        emit texteInvalide(texte);
        return std::nullopt;
    }
    return valeur;
}

void CouplagePlage::PremierChange(const QString &texte)
{
    const auto lue = Lire(texte);
    if (!lue)
        return;
    ++profondeur_;
    const int valeur = premier_->Borner(*lue);
    if (valeur > dernier_->Valeur())
        dernier_->FixerValeur(valeur);
    premier_->setText(QString::number(valeur));
    Terminer();
}

void CouplagePlage::DernierChange(const QString &texte)
{
    const auto lue = Lire(texte);
    if (!lue)
        return;
    ++profondeur_;
    const int valeur = dernier_->Borner(*lue);
    if (valeur < premier_->Valeur() && valeur >= premier_->Minimum())
        premier_->FixerValeur(valeur);
    dernier_->setText(QString::number(valeur));
    Terminer();
}

void CouplagePlage::Terminer()
{
    if (--profondeur_ == 0)
        emit plageChangee(premier_->Valeur(), dernier_->Valeur());
}

void EcrirePlageSansSignal(EditeurNumerique *premier, EditeurNumerique *dernier, int valeurPremier,
                           int valeurDernier)
{
    const QSignalBlocker bloquePremier(premier);
    const QSignalBlocker bloqueDernier(dernier);
    premier->setText(QString::number(valeurPremier));
    dernier->setText(QString::number(valeurDernier));
}
