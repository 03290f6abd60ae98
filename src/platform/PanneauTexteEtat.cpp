/*
 * Status texts mark themselves shown, and pointer help is dropped while one is shown and the
 * callback reports a process running; otherwise the latest text wins.
 */
#include "platform/PanneauTexteEtat.h"

PanneauTexteEtat::PanneauTexteEtat(std::function<bool()> traitementEnCours, QWidget *parent)
    : QLabel(parent), traitementEnCours_(std::move(traitementEnCours))
{
}

void PanneauTexteEtat::EcrireEtat(const QString &texte)
{
    etatMontre_ = true;
    setText(texte);
}

void PanneauTexteEtat::EcrireAide(const QString &texte)
{
    if (etatMontre_ && traitementEnCours_())
        return;
    etatMontre_ = false;
    setText(texte);
}
