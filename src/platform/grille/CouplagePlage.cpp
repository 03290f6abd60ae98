/*
 * Keeps two numeric editors in order. Each textChanged slot clamps its own value, pushes the other
 * editor when the two cross, and rewrites its own text. Terminer then emits plageChangee once,
 * when the outermost change ends.
 */
#include "platform/grille/CouplagePlage.h"

#include "platform/grille/EditeurNumerique.h"

#include <QSignalBlocker>

CouplagePlage::CouplagePlage(EditeurNumerique *premier, EditeurNumerique *dernier, QObject *parent)
    : QObject(parent), premier_(premier), dernier_(dernier)
{
    connect(premier_, &QLineEdit::textChanged, this, &CouplagePlage::PremierChange);
    connect(dernier_, &QLineEdit::textChanged, this, &CouplagePlage::DernierChange);
}

void CouplagePlage::PremierChange()
{
    if (!premier_->Nombre())
        return;
    // FixerValeur on the other editor and setText here both emit textChanged again, which
    // re-enters these slots. The depth counter means only the outermost Terminer, on reaching
    // zero, emits.
    ++profondeur_;
    const int valeur = premier_->Borner(premier_->Valeur());
    if (valeur > dernier_->Valeur())
        dernier_->FixerValeur(valeur);
    premier_->setText(QString::number(valeur));
    Terminer();
}

void CouplagePlage::DernierChange()
{
    if (!dernier_->Nombre())
        return;
    ++profondeur_;
    const int valeur = dernier_->Borner(dernier_->Valeur());
    // The value is clamped to the last editor's bounds. When that value is below the first
    // editor's minimum, the first editor is left where it is.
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
    // Both blockers last until the end of the scope, so neither slot runs and plageChangee is not
    // emitted.
    const QSignalBlocker bloquePremier(premier);
    const QSignalBlocker bloqueDernier(dernier);
    premier->setText(QString::number(valeurPremier));
    dernier->setText(QString::number(valeurDernier));
}
